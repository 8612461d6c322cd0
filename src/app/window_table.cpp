// The window dispatch table: for each WindowId the background (drawn on a
// redraw request), the foreground (every frame) and the input handler (every
// frame). One row per window; a window not built yet has nullptr and shows
// nothing. Whether the simulation runs is window_pauses_sim in shell/frame.
#include "app/window_table.h"

#include "app/frame_windows.h"
#include "ui/window_city.h"
#include "info/info_window.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "editor/allowed_buildings.h"
#include "editor/city_goods.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "editor/special_events.h"
#include "editor/starting_conditions.h"
#include "editor/win_criteria.h"
#include "ui/build_menu_list.h"
#include "ui/file_dialog.h"
#include "ui/legion_orders.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"
#include "ui/message_list.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/option_windows.h"
#include "ui/overlay_menu.h"
#include "ui/popup_confirm.h"
#include "ui/popup_value.h"
#include "ui/resolution_confirm.h"
#include "ui/sidepanel.h"
#include "ui/start_menu.h"
#include "ui/title.h"
#include "ui/window.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_window.h"

namespace {

// The information window lies over the city view beside the side panel.
void window_info_draw_background() {
    // Row 9 takes a single background function, so this wrapper joins two painters into one. Both
    // run together on a redraw request, while info_window_draw_foreground sits in its own slot and
    // repeats every frame. Without the panel call here, a redraw request for row 9 would repaint
    // the information window alone, since nothing else in that row names the side panel.
    sidepanel_draw();
    // Comes second on purpose: where the two painters touch the same pixels, the later one stays
    // visible, so the information window keeps its edge over the panel. Anything added to this
    // background that must lie beneath the window belongs before this call, and anything meant to
    // cover it belongs after.
    info_window_draw_background();
}

}  // namespace

// Rows are found by position alone: the number and name in front of each are plain comments the
// compiler does not check, so a row inserted or removed in the middle shifts every later window
// onto the wrong handlers. One row too many fails to compile, but one too few leaves the last
// entry silently filled with null pointers. The empty rows, such as 18, 35 and 47 to 50, therefore
// have to stay as placeholders. Each slot may be nullptr on its own, as in row 4 without a
// foreground or row 64 with input only, so a caller must test a handler before calling it.
const std::array<WindowHandlers, WINDOW_COUNT> window_handlers = {{
    /* 0  START_MENU */ {window_start_menu_draw_background, window_start_menu_draw_buttons, window_start_menu_input},
    /* 1  CITY */ {window_city_draw_background, window_city_draw_foreground, window_city_handle_input},
    /* 2  SIDEPANEL_SLIDE */ {nullptr, sidepanel_slide_step, window_sidepanel_slide_input},
    /* 3  MENU_DROPDOWN */ {window_menu_dropdown_draw_background, window_menu_dropdown_draw_foreground, window_menu_dropdown_input},
    /* 4  PICTURE */ {window_picture_draw, nullptr, window_picture_tick},
    /* 5  MESSAGE */ {msgwin_draw_background, msgwin_draw_foreground, msgwin_mouse},
    /* 6  BUILD_MENU */ {window_build_menu_draw_background, window_build_menu_draw_foreground, window_build_menu_input},
    /* 7  ADVISORS */ {advisor_draw, advisor_draw_foreground, advisor_input},
    /* 8  OVERLAY_MENU */ {window_overlay_menu_draw_background, window_overlay_menu_draw_foreground, window_overlay_menu_input},
    /* 9  INFO */ {window_info_draw_background, info_window_draw_foreground, info_window_handle_mouse},
    /* 10 DISPLAY_OPTIONS */ {nullptr, window_display_options_draw, window_display_options_input},
    /* 11 SOUND_OPTIONS */ {nullptr, window_sound_options_draw_foreground, window_sound_options_input},
    /* 12 SPEED_OPTIONS */ {nullptr, window_speed_options_draw_foreground, window_speed_options_input},
    /* 13 SAVEGAME_DIALOG */ {nullptr, window_savegame_dialog_draw, window_savegame_dialog_input},
    /* 14 NUMBER_POPUP */ {nullptr, window_number_popup_draw, window_number_popup_input},
    /* 15 LIST_POPUP */ {nullptr, window_list_popup_draw, window_list_popup_input},
    /* 16 MAPFILE_DIALOG */ {nullptr, window_mapfile_dialog_draw, window_mapfile_dialog_input},
    /* 17 MESSAGE_LIST */ {city_message_list_draw_background, city_message_list_draw_foreground, city_message_list_mouse},
    /* 18 WINDOW_18 */ {nullptr, nullptr, nullptr},
    /* 19 VIDEO */ {nullptr, window_video_foreground, window_video_input},
    /* 20 EMPIRE */ {empire_window_draw, empire_window_draw_foreground, empire_window_input},
    /* 21 EMPIRE_EDITOR */ {empire_editor_window_draw, empire_editor_window_draw_foreground, empire_editor_window_input},
    /* 22 EDITOR_START_YEAR */ {window_start_year_background, editor_start_year_draw, window_start_year_input},
    /* 23 EDITOR_REQUESTS */ {window_city_draw_background, editor_requests_draw, window_requests_input},
    /* 24 EDITOR_REQUEST_EDIT */ {window_request_edit_background, editor_request_edit_draw, window_request_edit_input},
    /* 25 EDITOR_INVASIONS */ {window_city_draw_background, editor_invasions_draw, window_invasions_input},
    /* 26 EDITOR_INVASION_EDIT */ {window_invasion_edit_background, editor_invasion_edit_draw, window_invasion_edit_input},
    /* 27 EDITOR_ALLOWED_BUILDINGS */ {window_city_draw_background, editor_allowed_buildings_draw, window_allowed_buildings_input},
    /* 28 EDITOR_WIN_CRITERIA */ {window_city_draw_background, editor_win_criteria_draw, window_win_criteria_input},
    /* 29 EDITOR_SPECIAL_EVENTS */ {window_city_draw_background, editor_special_events_draw, window_special_events_input},
    /* 30 LEGION_SELECTED */ {window_city_draw_background, window_legion_selected_draw_foreground, window_legion_selected_input},
    /* 31 EDITOR_DEMAND_CHANGES */ {window_city_draw_background, editor_demand_changes_draw, window_demand_changes_input},
    /* 32 EDITOR_DEMAND_CHANGE_EDIT */ {window_demand_change_edit_background, editor_demand_change_edit_draw, window_demand_change_edit_input},
    /* 33 EDITOR_PRICE_CHANGES */ {window_city_draw_background, editor_price_changes_draw, window_price_changes_input},
    /* 34 EDITOR_PRICE_CHANGE_EDIT */ {window_price_change_edit_background, editor_price_change_edit_draw, window_price_change_edit_input},
    /* 35 WINDOW_35 */ {nullptr, nullptr, nullptr},
    /* 36 EDITOR_CITY_GOODS */ {nullptr, editor_city_goods_draw, window_city_goods_input},
    /* 37 EDITOR_STARTING_CONDITIONS */ {window_city_draw_background, editor_starting_conditions_draw, window_starting_conditions_input},
    /* 38 TRADE_ROUTE_OPENED */ {trade_route_opened_notice_draw, trade_route_opened_notice_draw_foreground, trade_route_opened_notice_input},
    /* 39 WINDOW_39 */ {nullptr, nullptr, nullptr},
    /* 40 TRADE_GOOD */ {advisor_trade_good_dialog_draw, advisor_trade_good_dialog_foreground, advisor_trade_good_input},
    /* 41 TRADE_PRICES */ {advisor_trade_prices_dialog_draw, nullptr, advisor_trade_prices_input},
    /* 42 LABOUR_PRIORITY */ {advisor_labour_priority_dialog_draw, advisor_labour_priority_dialog_hover, advisor_labour_priority_input},
    /* 43 FESTIVAL */ {advisor_festival_dialog_draw, advisor_festival_dialog_sizes, advisor_festival_input},
    /* 44 SALARY */ {advisor_salary_dialog_draw, nullptr, advisor_salary_input},
    /* 45 DONATION */ {advisor_donation_dialog_draw, advisor_donation_dialog_buttons, advisor_donation_input},
    /* 46 GIFTS */ {advisor_gifts_dialog_draw, advisor_gifts_dialog_options, advisor_gifts_input},
    /* 47 WINDOW_47 */ {nullptr, nullptr, nullptr},
    /* 48 WINDOW_48 */ {nullptr, nullptr, nullptr},
    /* 49 WINDOW_49 */ {nullptr, nullptr, nullptr},
    /* 50 WINDOW_50 */ {nullptr, nullptr, nullptr},
    /* 51 MISSION_END */ {window_mission_end_draw, window_mission_end_draw_buttons, window_mission_end_input},
    /* 52 MISSION_CHOICE */ {window_mission_choice_draw_background, window_mission_choice_draw, window_mission_choice_input},
    /* 53 BRIEFING */ {window_briefing_draw, window_briefing_draw_foreground, window_briefing_input},
    /* 54 PLAYER_NAME */ {window_player_name_draw_background, window_player_name_draw, window_player_name_input},
    /* 55 EXIT_PICTURE_1 */ {window_exit_picture_draw, nullptr, window_exit_picture_1_input},
    /* 56 EXIT_PICTURE_2 */ {window_exit_picture_draw, nullptr, window_exit_picture_2_input},
    /* 57 EXIT_PICTURE_3 */ {window_exit_picture_draw, nullptr, window_exit_picture_3_input},
    /* 58 WINDOW_58 */ {window_58_draw, nullptr, window_58_input},
    /* 59 BRIEFING_REVIEW */ {window_briefing_draw, window_briefing_draw_foreground, window_briefing_input},
    /* 60 EDITOR_TITLE */ {window_editor_title_draw, nullptr, window_editor_title_input},
    /* 61 MAP_LIST */ {window_map_list_draw, window_map_list_draw_foreground, window_map_list_input},
    /* 62 RESOLUTION_CONFIRM */ {window_resolution_confirm_draw, window_resolution_confirm_draw_button, window_resolution_confirm_input},
    /* 63 POPUP_CONFIRM */ {popup_confirm_draw_background, popup_confirm_draw_foreground, popup_confirm_mouse},
    /* 64 VIDEO_INTRO */ {nullptr, nullptr, window_video_intro_input},
    /* 65 VIDEO_CREDITS */ {nullptr, nullptr, window_video_credits_input},
    /* 66 VICTORY_TRANSITION */ {nullptr, nullptr, window_victory_transition_input},
    /* 67 MISSION_WON */ {window_mission_won_draw, window_mission_won_draw_buttons, window_mission_won_input},
    /* 68 VIDEO_LOGO */ {nullptr, nullptr, window_video_logo_input},
    /* 69 MAP_SAVE_QUESTION */ {window_map_save_question_draw, window_map_save_question_draw_buttons, window_map_save_question_input},
}};

// Answers 1 or 0 from the table itself, so filling in a row is enough to make its window count as
// built, with no second list to keep in step. For example, 18 gives 0 because its row is empty, 2
// gives 1 through its slide step and input, and 64 gives 1 although it draws nothing. A number at
// or beyond WINDOW_COUNT also gives 0, which lets a caller pass a raw byte without checking its
// range first.
int window_table_built(uint8_t window) {
    // The range test has to stay first: && stops there, so an index past the end never reaches the
    // array, whose operator[] does no checking. The background slot is left out of the test, so a
    // row holding just a background would be reported as not built. No present row is like that,
    // because each row with a background also has an input handler. In fact every filled row has
    // input today, and the foreground test matters only for a window that would draw each frame
    // without taking input.
    return window < WINDOW_COUNT && (window_handlers[window].input || window_handlers[window].foreground);
}
