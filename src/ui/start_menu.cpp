/*
 * Runs the screens before play: the start menu, the entry of the player's name and the list of
 * single maps. Each has functions that draw it and one that handles its input, and changing
 * ui_window_id moves between them. The map list works on the shared file dialog state, which
 * start_menu_click fills before the list is shown. Picking a row loads the map at once, so that
 * its details can stand beside the list, and map_list_selected_ok then decides whether the start
 * button may begin it. Positions are relative to screen_ui_x and screen_ui_y.
 */
#include "ui/start_menu.h"

#include <algorithm>
#include <cstring>

#include "city/victory.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "platform/keys.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/option_windows.h"
#include "ui/mission_screens.h"
#include "ui/panel.h"
#include "ui/textinput.h"
#include "ui/window.h"
#include "ui/window_frame.h"

// Index in the whole file list, not a row on the screen. It outlasts the window, so the list
// reopens on the same entry.
int32_t map_list_selected;
// Non-zero when the selected map could be read; scenario_settings was then filled from it.
int32_t map_list_selected_ok;

namespace {

// Has to agree with the rectangles in start_rows: 192 + 256 = 448.
constexpr int32_t START_ROW_X = 192, START_ROW_W = 256;
constexpr int32_t PLAYER_NAME_SLOT = 1;
// The player name's sunken box: 20 x 2 blocks.
constexpr int32_t NAME_BOX_X = 160, NAME_BOX_Y = 208, NAME_BOX_BLOCKS = 20;
constexpr int32_t MAP_PICTURES = 16;  // pictures 0..15 of the map-picture group
// Passed as the first parameter of start_rows and told apart in start_menu_click.
constexpr int32_t MENU_START = 1, MENU_LOAD_GAME = 2, MENU_LOAD_MAP = 3, MENU_EXIT = 4;

TextButton start_rows[4] = {
    {192, 100, 448, 120, start_menu_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, MENU_START, 0},
    {192, 140, 448, 160, start_menu_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, MENU_LOAD_GAME, 0},
    {192, 180, 448, 200, start_menu_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, MENU_LOAD_MAP, 0},
    {192, 220, 448, 240, start_menu_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, MENU_EXIT, 0},
};
// The exit row uses text 5, so a text number cannot be worked out from the row.
constexpr int32_t start_row_texts[4] = {1, 2, 3, 5};
// Row under the mouse counted from 1, 0 for none; set by the input step and read by the drawing.
int32_t start_hover;

ImageButton player_start[1] = {
    {464, 249, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_BUILD_BUTTONS, 56, mission_start_click, ui_callback_none, 1, 0, 0, 1, 0},
};

// The rows touch, 16 px each from 220 to 460, so there is no dead gap between them. The parameter
// is the row on the screen; map_list_row_click adds the scroll position.
TextButton map_rows[MAP_LIST_ROWS] = {
    {24, 220, 280, 236, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {24, 236, 280, 252, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {24, 252, 280, 268, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 2, 0},
    {24, 268, 280, 284, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 3, 0},
    {24, 284, 280, 300, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 4, 0},
    {24, 300, 280, 316, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 5, 0},
    {24, 316, 280, 332, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 6, 0},
    {24, 332, 280, 348, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 7, 0},
    {24, 348, 280, 364, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 8, 0},
    {24, 364, 280, 380, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 9, 0},
    {24, 380, 280, 396, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 10, 0},
    {24, 396, 280, 412, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 11, 0},
    {24, 412, 280, 428, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 12, 0},
    {24, 428, 280, 444, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 13, 0},
    {24, 444, 280, 460, map_list_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 14, 0},
};
// Parameter 0 scrolls up and 1 down; the third button starts the map.
ImageButton map_buttons[3] = {
    {276, 210, 34, 34, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 8, map_list_scroll_click, ui_callback_none, 1, 0, 0, 0, 0},
    {276, 440, 34, 34, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 12, map_list_scroll_click, ui_callback_none, 1, 0, 0, 1, 0},
    {600, 440, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_BUILD_BUTTONS, 56, map_list_start_click, ui_callback_none, 1, 0, 0, 1, 0},
};
int32_t map_hover;

// 1 makes the map list paint its background again; scrolling and hovering set 2, which leaves the
// background out.
void full_redraw() { ui_redraw = 1; }

void start_picture_at_origin() { image_draw(image_group_start[IMAGE_GROUP_START_MENU], screen_ui_x, screen_ui_y); }

// The name of a list entry (listed without its extension), inside the entry's bytes.
void entry_name(int32_t i, char* out, size_t size) {
    // Clearing first gives an empty name for an index that is refused, and it ends every copied
    // name, as at most size - 1 bytes follow.
    std::memset(out, 0, size);
    // Entries from 100 on are refused even when file_list_count is higher; the list's drawing and
    // clicking use the same limit.
    if (i < 0 || i >= file_list_count || i >= 100) return;
    std::memcpy(out, file_list_names[i], std::min(size - 1, sizeof file_list_names[0] - 1));
}

int32_t size_text(int32_t width) {
    switch (width) {
    case 40: return 121;
    case 60: return 122;
    case 80: return 123;
    case 100: return 124;
    case 120: return 125;
    default: return 126;
    }
}

int32_t invasion_text(const ScenarioSettings& s) {
    int32_t n = 0;
    // Only entries with a non-zero type count as invasions: 3 of them give text 114, 10 give 115
    // and 11 give 116.
    for (int16_t type : s.invasion_type) n += type != 0;
    return n == 0 ? 112 : n <= 2 ? 113 : n <= 4 ? 114 : n <= 10 ? 115 : 116;
}

void draw_goal(int32_t value, int32_t label, int32_t y) {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    // text_advance is cleared so that it holds just the number's width when the label's x is
    // worked out from it.
    text_advance = 0;
    text_draw_number(value, '@', " ", x0 + 410, y0 + y, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT_GROUP_SCENARIO, label, x0 + 410 + text_advance, y0 + y, FONT_NORMAL_BODY, 0);
}

void draw_map_details() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    const ScenarioSettings& s = scenario_settings;
    // Values from a file index tables: each is checked where it is used.
    const int32_t picture = s.map_picture >= 0 && s.map_picture < MAP_PICTURES ? s.map_picture : 0;
    image_draw(image_group_start[IMAGE_GROUP_MAP_PICTURES] + picture, x0 + 78, y0 + 16);
    // One byte longer than the field and zeroed, so a name that fills the field without a
    // terminator still ends. The description is treated the same way.
    char name[sizeof s.scenario_name + 1] = {};
    std::memcpy(name, s.scenario_name, sizeof s.scenario_name);
    text_draw_centred(name, x0 + 335, y0 + 25, 260, FONT_LARGE_TITLE, 0);
    char description[sizeof s.scenario_description + 1] = {};
    std::memcpy(description, s.scenario_description, sizeof s.scenario_description);
    text_draw_centred(description, x0 + 335, y0 + 60, 260, FONT_NORMAL_TEXT, 0);
    text_draw_year(1, s.start_year, x0 + 410, y0 + 90, FONT_LARGE_TITLE, 0);
    // Climates 0 to 2 show texts 77 to 79; one above 2 is shown as 0.
    const int32_t climate = s.climate <= 2 ? s.climate : 0;
    text_draw_string_centred(TEXT_GROUP_SCENARIO, climate + 77, x0 + 335, y0 + 150, 260, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, size_text(s.map_width), x0 + 335, y0 + 170, 260, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, invasion_text(s), x0 + 335, y0 + 190, 260, FONT_NORMAL_BODY, 0);
    // Ranks 0 to 9 show texts 11 to 20, and a value outside that range shows text 11.
    const int32_t rank = s.start_rank >= 0 && s.start_rank <= 9 ? s.start_rank : 0;
    text_draw_string_centred(TEXT_GROUP_RANKS, rank + 11, x0 + 335, y0 + 210, 260, FONT_NORMAL_BODY, 0);
    // open_play is a flag and a text number in one: 3 shows text 3 and 12 is held at 9. Such a map
    // lists no goals.
    if (s.open_play) {
        text_draw_wrapped(TEXT_GROUP_OPEN_PLAY, std::clamp<int32_t>(s.open_play, 0, 9), x0 + 345, y0 + 270, 260,
                          FONT_NORMAL_BODY, 0);
    } else {
        text_draw_string_centred(TEXT_GROUP_SCENARIO, 127, x0 + 335, y0 + 262, 260, FONT_NORMAL_BODY, 0);
        static constexpr int32_t labels[4] = {129, 130, 131, 132};
        // The four ratings stand at y 290, 306, 322 and 338. The goals below keep fixed places, so
        // one that is not enabled leaves its line empty.
        for (int32_t g = 0; g < 4; g++) draw_goal(s.rating_goal[g], labels[g], 290 + 16 * g);
        if (s.population_goal_enabled) draw_goal(s.population_goal, 133, 354);
        if (s.time_limit_enabled) draw_goal(s.time_limit_years, 134, 370);
        if (s.survival_enabled) draw_goal(s.survival_years, 135, 386);
    }
    text_draw_string(TEXT_GROUP_SCENARIO, 136, x0 + 420, y0 + 446, FONT_NORMAL_BODY, 0);
}

}  // namespace

void start_menu_click() {
    scenario_mission_index = mission_pair_first(scenario_rank);
    switch (button_param1) {
    // Exit is passed on as a press of Escape, and the return skips the redraw.
    case MENU_EXIT: ui_post_key_down(KEY_ESCAPE); return;
    case MENU_START:
        editor_mode = 0;
        victory_career_reset();
        ui_window_id = WINDOW_PLAYER_NAME;
        // window_player_name_input starts the mission when this flag is set, so an entry left from
        // another field must not reach it.
        textinput_entered = 0;
        // The name offered is typed on from its end.
        textinput_activate_at_end(PLAYER_NAME_SLOT);
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        break;
    case MENU_LOAD_MAP:
        ui_window_id = WINDOW_MAP_LIST;
        // Fills file_list_count and the names, so it precedes the copy of the count.
        file_list("*.map");
        file_dialog_count = file_list_count;
        file_dialog_error_countdown = 0;
        file_dialog_scroll = 0;
        file_dialog_map_list = 1;
        file_dialog_load = 1;
        // map_list_row_click reads its row from button_param1. The scroll position was just set to
        // 0, so a row equals a list index and the last choice is loaded again, even beyond the
        // rows on the screen. If the list has become too short for it, the call changes nothing.
        button_param1 = map_list_selected;
        map_list_row_click();
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
        break;
    case MENU_LOAD_GAME: {
        // The File menu's Load game, whose owner gives the load.
        const MenuBarEntry& file = game_menu_bar[MENU_FILE_ENTRY];
        // Without that menu entry the click does nothing, not even a redraw.
        if (!file.items || file.item_count <= GAME_FILE_LOAD_ITEM) return;
        menu_item_run(file.items[GAME_FILE_LOAD_ITEM]);
        // Written after the menu item has run, so that the start menu is the window that remains
        // stored.
        savegame_dialog_saved_window = WINDOW_START_MENU;
        break;
    }
    default: return;
    }
    full_redraw();
}

void window_start_menu_draw_background() {
    screen_clear();
    start_picture_at_origin();
    window_open_anim[6] = 100;
}

void window_start_menu_draw_buttons() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    for (int32_t i = 0; i < 4; i++) {
        // Works out the y values that start_rows holds as numbers: the third row is 100 + 80 =
        // 180. Both have to change together.
        const int32_t y = 100 + 40 * i;
        // start_hover counts from 1, hence i + 1.
        const int32_t style = start_hover == i + 1 ? 1 : 0;
        ui_draw_menu_row(6, x0 + START_ROW_X, y0 + y, 16, style);
        text_draw_string_centred(TEXT_GROUP_START_MENU, start_row_texts[i], x0 + START_ROW_X, y0 + y + 6, START_ROW_W,
                                 FONT_NORMAL_PANEL, ui_menu_row_ink(style));
    }
}

void window_start_menu_input() {
    const int32_t hover = button_text_hit(screen_ui_x, screen_ui_y, start_rows, 4);
    // The buttons are painted again only when the mouse reaches another row.
    if (hover != start_hover) ui_buttons_redraw = 1;
    start_hover = button_hover_text = hover;
    button_text_mouse(screen_ui_x, screen_ui_y, start_rows, 4);
}

void window_player_name_draw_background() {
    screen_clear();
    start_picture_at_origin();
    window_open_anim[6] = 100;
}

void window_player_name_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_buttons_redraw = 1;
    // 24 blocks of 16 px make the 384 px in which the title is centred.
    ui_draw_panel(x0 + 128, y0 + 160, 24, 8);
    text_draw_string_centred(TEXT_GROUP_PLAYER_NAME, 0, x0 + 128, y0 + 172, 384, FONT_LARGE_TITLE, 0);
    text_draw_string(TEXT_GROUP_TITLE, 5, x0 + 352, y0 + 256, FONT_NORMAL_BODY, 0);
    ui_draw_inner_panel(x0 + NAME_BOX_X, y0 + NAME_BOX_Y, NAME_BOX_BLOCKS, 2);
    // The text input calls below work on the active slot. The name's slot is made active just for
    // them and the former one put back, so that drawing does not change which field is active.
    const int32_t active = textinput_active;
    textinput_active = PLAYER_NAME_SLOT;
    textinput_reset_state();
    text_draw(settings_player_name, x0 + 176, y0 + 216, FONT_NORMAL_TEXT, 0);
    textinput_draw_cursor(x0 + 176, y0 + 217, 0xFFFF);
    textinput_active = active;
    button_image_draw(x0, y0, player_start, 1);
}

void window_player_name_input() {
    // Repeated in every input step, so the name field stays active without a click into it.
    textinput_activate(PLAYER_NAME_SLOT);
    // The same box as drawn: 16 * 20 = 320 px wide and two blocks high.
    if (textinput_click(PLAYER_NAME_SLOT, screen_ui_x + NAME_BOX_X, screen_ui_y + NAME_BOX_Y, 16 * NAME_BOX_BLOCKS, 32)) return;
    if (button_image_mouse(screen_ui_x, screen_ui_y, player_start, 1)) return;
    if (textinput_entered) {
        // Cleared before the mission begins, so one entry acts once.
        textinput_entered = 0;
        window_mission_begin();
        full_redraw();
    }
}

void map_list_scroll_click() {
    // With no more maps than rows there is nothing to scroll.
    if (file_dialog_count <= MAP_LIST_ROWS) return;
    if (button_param1 == 0) {
        if (file_dialog_scroll > 0) file_dialog_scroll--;
    } else if (file_dialog_scroll + MAP_LIST_ROWS < file_dialog_count) {
        file_dialog_scroll++;
    }
    ui_redraw = 2;
}

int window_map_list_drag() {
    if (file_dialog_count <= MAP_LIST_ROWS || !mouse_left_down) return 0;
    // The strip lies between the two scroll buttons. Outside it 0 is returned and the input step
    // goes on to buttons and rows.
    const int32_t x = mouse_x - screen_ui_x, y = mouse_y - screen_ui_y;
    if (x < 280 || x > 312 || y < 245 || y > 434) return 0;
    // The track is 164 px long, and everything from y 409 down to 434 counts as its end. With 20
    // maps, y 327 gives t = 82, 50 percent and scroll position 5 * 50 / 100 = 2; the end gives 5.
    const int32_t t = std::min(y - 245, 164);
    file_dialog_scroll = (file_dialog_count - MAP_LIST_ROWS) * (t * 100 / 164) / 100;
    ui_redraw = 2;
    return 1;
}

void map_list_start_click() {
    if (map_list_selected_ok) {
        mission_start_click();
        return;
    }
    sound_stream_stop(1);  // the start click stops the music, readable map or not
}

void map_list_row_click() {
    const int32_t n = button_param1;
    // Both this row and the sum below are checked, because start_menu_click passes a list index
    // here that can exceed the rows shown.
    if (n < 0 || n >= file_dialog_count) return;
    const int32_t i = file_dialog_scroll + n;
    if (i >= file_dialog_count || i >= 100) return;
    map_list_selected = i;
    // The field gets the bare name, takes the extension for the load and loses it again
    // afterwards, whether the load worked or not.
    std::memset(mapfile_name_field, 0, sizeof mapfile_name_field);
    entry_name(i, mapfile_name_field, sizeof mapfile_name_field);
    file_name_with_ext(mapfile_name_field, "map");
    // A file that cannot be read keeps the play settings as they were and
    // shows no details rather than those of the last map.
    map_list_selected_ok = mapfile_load(mapfile_name_field) == 0;
    if (map_list_selected_ok) scenario_settings = scenario_map_settings;
    file_name_cut_this_ext(mapfile_name_field, "map");
    full_redraw();
}

void window_map_list_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    mission_picture_view();
    // Skipped when only the scroll position or the hovered row changed.
    if (ui_redraw == 1) image_draw(image_group_start[IMAGE_GROUP_MAP_LIST_BACKGROUND], 0, 0);
    ui_buttons_redraw = 1;
    // 2 x 12 blocks from 280, 242 end at 312, 434, the right and lower limits tested in
    // window_map_list_drag.
    ui_draw_inner_panel(x0 + 280, y0 + 242, 2, 12);
    window_map_list_draw_foreground();
    if (map_list_selected_ok) draw_map_details();
    else if (file_dialog_count > 0)
        text_draw_string_centred(TEXT_GROUP_SCENARIO, 139, x0 + 335, y0 + 150, 260, FONT_NORMAL_BODY, 0);
}

void window_map_list_draw_foreground() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_buttons_redraw = 1;
    button_image_draw(x0, y0, map_buttons, 3);
    ui_draw_inner_panel(x0 + 16, y0 + 210, 16, 16);
    for (int32_t n = 1; n <= MAP_LIST_ROWS; n++) {
        // n counts from 1 like map_hover; row 1 is drawn at 204 + 16 = 220, the top of the first
        // map_rows entry.
        const int32_t i = file_dialog_scroll + n - 1;
        if (i >= file_dialog_count || i >= 100) break;
        char name[sizeof file_list_names[0]];
        entry_name(i, name, sizeof name);
        // One row at most is lit: the one under the mouse, or the selected one when the mouse is
        // on none.
        const bool lit = map_hover == n || (map_hover == 0 && i == map_list_selected);
        text_draw(name, x0 + 24, y0 + 204 + 16 * n, lit ? FONT_NORMAL_TEXT : FONT_NORMAL_PANEL, 0);
    }
    file_dialog_draw_thumb();
}

void window_map_list_input() {
    // Comes first, so that a drag along the track does not also press a button or pick a row.
    if (window_map_list_drag()) return;
    if (button_image_mouse(screen_ui_x, screen_ui_y, map_buttons, 3)) return;
    const int32_t hover = button_text_hit(screen_ui_x, screen_ui_y, map_rows, MAP_LIST_ROWS);
    if (hover != map_hover) ui_redraw = 2;
    map_hover = button_hover_text = hover;
    button_text_mouse(screen_ui_x, screen_ui_y, map_rows, MAP_LIST_ROWS);
    // Tested after the rows, so a right release leads back to the start menu whatever was hit in
    // the same step.
    if (mouse_right_released) {
        ui_window_id = WINDOW_START_MENU;
        full_redraw();
    }
}
