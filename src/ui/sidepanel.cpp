/*
 * Draws the panel at the right of the map view, expanded, collapsed or sliding between the two,
 * and turns mouse input on it into calls. sidepanel_draw paints the whole background, while the
 * foreground functions repaint the changing parts over a view drawn before them.
 * sidepanel_collapsed picks the button tables and the left x for drawing and input alike, so the
 * two always agree on where a button stands. A slide switches ui_window_id to its own window,
 * advances in sidepanel_slide_step and turns sidepanel_collapsed over only at its end. The click
 * functions take their arguments from button_param1 and button_param2.
 */
#include "ui/sidepanel.h"

#include <algorithm>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/draw_passes.h"
#include "cityview/minimap.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "graphics/image_groups.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "map/construction.h"
#include "map/bridge.h"
#include "map/grid.h"
#include "map/rotation.h"
#include "map/undo.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/build_menu_list.h"
#include "ui/construction_mouse.h"
#include "ui/editor_panel.h"
#include "ui/message_list.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/panel.h"
#include "ui/rich_text.h"
#include "ui/ui_hooks.h"
#include "ui/warnings.h"
#include "ui/window.h"

// Both x values start as those of the 640 layout; a screen width missing from panel_layouts leaves
// them unchanged.
int32_t side_panel_x1 = 478;
int32_t sidepanel_x_collapsed = 598;
int32_t sidepanel_collapsed;
// Steps done in the current slide. It may pass 47, since one call adds up to 4.
int32_t sidepanel_slide_counter;
// Pixels right of side_panel_x1 for each step: neighbours lie 1 apart at first, 8 apart in the
// middle and 2 or 3 at the end. The last offset, 165, puts the panel's left edge at 643, 763 or
// 1003 in the three layouts, past the right limit of drawing in each.
const std::array<int32_t, 47> sidepanel_slide_offsets = {
    1,  2,  3,  4,  5,  6,  7,  8,  10, 12, 14, 16, 18, 21, 24, 27, 30, 33, 37, 41, 45, 49, 54, 59,
    64, 70, 76, 83, 91, 99, 106, 113, 119, 125, 130, 135, 139, 143, 146, 149, 152, 154, 156, 158, 160, 162, 165,
};
int32_t sidepanel_message_count_drawn;
// Read by minimap_click, so minimap_hover_update has to run before it in the same input step.
int32_t minimap_hovered;

inline constexpr int32_t IMAGE_GROUP_BUILD_PICTURES = IMAGE_GROUP_PORTRAITS;
// Has to equal the entry count of sidepanel_slide_offsets, because the step is clamped with it
// before the table is read.
inline constexpr int32_t SLIDE_STEPS = 47;

namespace {

// In each row the two x values lie 120 px apart, the width a collapsed panel gives to the map.
struct PanelLayout {
    int32_t width, expanded_x, collapsed_x;
};
constexpr PanelLayout panel_layouts[] = {{640, 478, 598}, {800, 598, 718}, {1024, 838, 958}};

int32_t image_of(int32_t group, int32_t offset) { return image_group_start[group] + offset; }

// Drawing and picking both take the minimap's y from here, so a click is looked up in the box that
// was painted.
int32_t minimap_y() { return editor_mode ? 30 : 59; }

// A window that nothing draws yet would leave the user without a way back.
int window_is_built(uint8_t window) { return ui_hooks.window_built && ui_hooks.window_built(window); }

// The panel's lower part on screens taller than 480 rows.
void draw_lower_extension(int32_t offset_1024, int32_t offset_800, int32_t x) {
    // Each wide layout has its own picture in the group; at 640 neither test holds and nothing is
    // drawn.
    if (screen_width == 1024) image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, offset_1024), x, SIDEPANEL_LOWER_Y);
    if (screen_width == 800) image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, offset_800), x, SIDEPANEL_LOWER_Y);
}

// The counts are the lengths of the tables and are repeated in sidepanel_input. x is a parameter
// because the slide draws these buttons at a moving position.
void draw_expanded_buttons(int32_t x) {
    button_image_draw(x, SIDEPANEL_TOP, sidepanel_top_buttons, 2);
    button_image_draw(x, SIDEPANEL_TOP, sidepanel_main_buttons, 15);
    button_image_draw(x, SIDEPANEL_TOP, sidepanel_view_buttons, 6);
}

// The collapsed panel keeps only the expand arrow and the twelve build categories; undo, messages
// and the view buttons need the expanded one.
void draw_collapsed_buttons(int32_t x) {
    button_image_draw(x, SIDEPANEL_TOP, sidepanel_expand_button, 1);
    button_image_draw(x, SIDEPANEL_TOP, sidepanel_collapsed_buttons, 12);
}

// Turns the view one step each for the given directions, then rebuilds.
void rotate_finish() {
    // The turns must have run by now, since their result is taken from cityview_orientation. It
    // goes into map_geometry before the rebuild is called.
    map_geometry.map_rotation = cityview_orientation;
    map_rebuild_after_rotation();
    camera_clamp();
    warning_show(1);
    ui_redraw = 1;
}

// 0 turns right and any other value left, the coding of button_param1 on the two rotate buttons.
// It only turns the view, so that a double turn can share one rotate_finish.
void rotate_step(int32_t dir) {
    if (dir == 0) cityview_rotate_right();
    else cityview_rotate_left();
}

}  // namespace

void sidepanel_set_layout() {
    for (const PanelLayout& l : panel_layouts) {
        if (l.width != screen_width) continue;
        side_panel_x1 = l.expanded_x;
        sidepanel_x_collapsed = l.collapsed_x;
    }
}

void sidepanel_draw() {
    if (screen_width == 1024) ui_draw_side_strip_1024();
    if (screen_width == 800) ui_draw_side_strip_800();
    int32_t bar = screen_width == 1024 ? 9 : 6;
    // With 768 rows, for example, the 9-px bar covers rows 759 to 767.
    shape_fill_rect(0, screen_height - bar, screen_width, bar, SHAPE_BLACK);
    ui_buttons_redraw = 1;
    // In game mode the city view is drawn after the panel, in the foreground:
    // the minimap frames where the camera is now (a load or a jump moved it),
    // not where the last frame drew.
    if (!editor_mode) cityview_place_at_camera();
    if (editor_mode) {
        // Drawn here too the view would be painted over unseen, and its
        // animations would step twice in the frame.
        if (editor_panel_foreground_follows()) cityview_place_at_camera();
        else cityview_draw_at_camera();
        editor_panel_draw();
    } else if (sidepanel_collapsed) {
        image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, 0), sidepanel_x_collapsed, SIDEPANEL_TOP);
        sidepanel_draw_game_buttons();
        sidepanel_draw_minimap(1);
        draw_lower_extension(5, 3, sidepanel_x_collapsed);
    } else {
        // The panel picture goes first, because the buttons, the overlay name and the build
        // picture all lie on top of it. Image 0 of the group is the collapsed panel, image 1 the
        // expanded one.
        image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, 1), side_panel_x1, SIDEPANEL_TOP);
        sidepanel_draw_game_buttons();
        sidepanel_draw_overlay_name(side_panel_x1 + 4);
        sidepanel_draw_build_picture(0, side_panel_x1 + 6);
        sidepanel_draw_minimap(1);
        draw_lower_extension(4, 2, side_panel_x1);
    }
    topbar_draw(1);
    sidepanel_draw_message_count(1);
}

void sidepanel_draw_map_foreground() {
    // On editor page 1 the view is left out. In the other cases it comes first, as the panel parts
    // are painted over it.
    if (!editor_mode || editor_panel_page != 1) cityview_draw_at_camera();
    sidepanel_draw_foreground();
    city_message_popup_next();
}

void sidepanel_draw_foreground() {
    if (editor_mode) {
        editor_panel_draw_foreground();
        return;
    }
    sidepanel_draw_game_buttons();
    sidepanel_draw_overlay_name(side_panel_x1 + 4);
    // Not forced: in game mode the minimap is painted here only after a refresh request or during
    // edge scrolling.
    sidepanel_draw_minimap(0);
    window_city_draw_status_texts();
}

void sidepanel_draw_game_buttons() {
    // The undo button needs both flags, and its state is set before the drawing that shows it.
    sidepanel_main_buttons[12].enabled = undo_ready && undo_valid;
    if (sidepanel_collapsed) draw_collapsed_buttons(sidepanel_x_collapsed);
    else draw_expanded_buttons(side_panel_x1);
}

void sidepanel_draw_overlay_name(int32_t x) {
    if (sidepanel_collapsed) return;
    // Without an overlay the name is text 4 of the top bar group; otherwise map_style itself is
    // the text's number in the overlay group.
    if (map_style == 0) text_draw_string_centred(TEXT_GROUP_TOP_BAR, 4, x, 32, 117, FONT_NORMAL_PANEL, 0xFFFF);
    else text_draw_string_centred(TEXT_GROUP_OVERLAYS, map_style, x - 5, 32, 117, FONT_NORMAL_PANEL, 0xFFFF);
}

void sidepanel_draw_build_picture(int32_t force, int32_t x) {
    // force is for the slide, which needs the picture while sidepanel_collapsed is still set.
    if (!force && sidepanel_collapsed) return;
    // Picture by build category, of which only 1 to 12 are looked up. Category 3 gives picture 10;
    // under climate 2 the southern table turns that into picture 1 of the south group, while
    // category 4 becomes picture 2 and category 5, marked -1, keeps its 3.
    static constexpr int32_t by_category[13] = {0, 0, 11, 10, 3, 5, 1, 6, 4, 2, 7, 8, 9};
    int32_t group = IMAGE_GROUP_BUILD_PICTURES, picture = 12;
    // Without a tool picture 12 stays; a tool with a category outside 1 to 12 shows picture 0.
    if (build_tool != 0) {
        int32_t c = buildmenu_category;
        picture = c >= 1 && c <= 12 ? by_category[c] : 0;
        // The southern climate has its own pictures of four groups.
        static constexpr int32_t southern[13] = {-1, -1, 0, 1, 2, -1, -1, -1, -1, -1, -1, 3, -1};
        if (scenario_settings.climate == 2 && c >= 1 && c <= 12 && southern[c] >= 0) {
            group = IMAGE_GROUP_BUILD_PICTURES_SOUTH;
            picture = southern[c];
        }
    }
    image_draw(image_of(group, picture), x, 239);
}

void sidepanel_draw_minimap(int32_t force) {
    // Returns before sim_minimap_refresh is cleared, so a refresh requested while the panel is
    // collapsed is still pending when it opens again.
    if (!editor_mode && sidepanel_collapsed) return;
    int due = sim_minimap_refresh || (editor_mode && building_in_progress);
    // Cleared before the test below, so a forced draw uses up the request as well.
    sim_minimap_refresh = 0;
    if (!force && !due && !mouse_edge_scroll) return;
    int32_t x1 = side_panel_x1, y = minimap_y();
    // minimap_click passes the same x, y and size to minimap_pick; a change here has to be made
    // there too. The side lines at x1 + 7 and x1 + 153 enclose 145 px, the width the slide starts
    // its black box with.
    minimap_draw(x1 + 8, y, 73, 111);
    shape_draw_line(x1 + 7, y - 1, x1 + 153, y - 1, 0x4208);
    shape_draw_line(x1 + 7, y, x1 + 7, y + 111, 0x4208);
    shape_draw_line(x1 + 153, y, x1 + 153, y + 111, 0xC618);
}

void sidepanel_draw_message_count(int32_t force) {
    if (editor_mode || ui_window_id != WINDOW_CITY || sidepanel_collapsed) return;
    if (city_message_count == sidepanel_message_count_drawn && !force) return;
    // Fewer digits than last time: the panel is painted again under them.
    if (city_message_count != sidepanel_message_count_drawn) ui_redraw = 1;
    // Stored before the return for a count of 0, so a fall to 0 is remembered too. The repaint
    // that ui_redraw asks for then calls with force, finds equal counts and asks for no further
    // one.
    sidepanel_message_count_drawn = city_message_count;
    sidepanel_main_buttons[12].enabled = undo_ready && undo_valid;
    // Entries 13 and 14 are the messages and problems buttons of the main table, found by their
    // index.
    sidepanel_main_buttons[13].enabled = city_message_count > 0;
    sidepanel_main_buttons[14].enabled = city_message_problem_flag > 0;
    if (city_message_count <= 0) return;
    // Once in the font's own colours, then in white one pixel up and left: a shadow.
    text_draw_number_centred(city_message_count, '@', "", side_panel_x1 + 72, 452, 32, FONT_SMALL, 0);
    // The white copy lies one pixel left of the first and one below it: 71, 453 against 72, 452.
    text_draw_number_centred(city_message_count, '@', "", side_panel_x1 + 71, 453, 32, FONT_SMALL, 0xFFFF);
}

void window_city_draw_status_texts() {
    if (editor_mode) return;
    const ScenarioSettings& s = scenario_settings;
    if (s.time_limit_enabled || s.survival_enabled) {
        // Months up to the start of the end year. With year 10, month 3 and end year 12 it gives
        // 12 * 1 + 12 - 3 = 21. In the last year before the end the first part is 0 and 12 - month
        // remains; max keeps later years from making it negative.
        const int32_t months_left = 12 * std::max(0, scenario_end_year - year - 1) + 12 - month;
        // Applied before the texts, which would otherwise go through the mask too.
        shape_and_rect(1, 25, 200, 14, 0x1FE3);
        // Cleared because the number's x is taken from text_advance after the label is drawn. With
        // both limits enabled the label is the time limit's, text 2.
        text_advance = 0;
        text_draw_string(TEXT_GROUP_TOP_BAR, s.time_limit_enabled ? 2 : 3, 2, 26, FONT_NORMAL_SPACED, 0xF800);
        text_draw_number(months_left, '@', " ", text_advance + 2, 26, FONT_NORMAL_SPACED, 0xF800);
    }
    if (scenario_game_type == GAME_TYPE_EDITOR)
        text_draw("Map creation mode ", text_advance + 10, 41, FONT_NORMAL_SPACED, 0xFFFF);
}

void minimap_hover_update() {
    // The left and top edges belong to the box, the right and bottom ones do not.
    minimap_hovered = minimap_x0 <= mouse_x && mouse_x < minimap_x1 && minimap_y0 <= mouse_y && mouse_y < minimap_y1;
}

// The result is both the picked map offset and the sign that the mouse was taken. With 0
// sidepanel_input goes on to the buttons; only a positive offset moves the view.
int minimap_click() {
    if (minimap_hovered != 1 || !(mouse_left_pressed || mouse_right_pressed)) return 0;
    int32_t offset = minimap_pick(side_panel_x1 + 8, minimap_y(), 73, 111);
    if (offset > 0) cityview_centre_on(offset);
    return offset;
}

int sidepanel_input() {
    // A collapsed game panel shows no map: where it stood is city view.
    if (editor_mode || !sidepanel_collapsed) {
        minimap_hover_update();
        if (minimap_click()) return 1;
    } else {
        // The hover test is skipped in this branch, so a 1 from the expanded panel would otherwise
        // stay.
        minimap_hovered = 0;
    }
    if (editor_mode) return editor_panel_input();
    // Runs before topbar_hover_field is read just below.
    topbar_field_hit();
    if (topbar_hover_field && mouse_right_released) {
        topbar_field_help();
        return 1;
    }
    if (sidepanel_collapsed) {
        button_image_hover(sidepanel_x_collapsed, SIDEPANEL_TOP, sidepanel_expand_button, 1, 10);
        if (button_image_mouse(sidepanel_x_collapsed, SIDEPANEL_TOP, sidepanel_expand_button, 1)) return 1;
        button_image_hover(sidepanel_x_collapsed, SIDEPANEL_TOP, sidepanel_collapsed_buttons, 12, 30);
        return button_image_mouse(sidepanel_x_collapsed, SIDEPANEL_TOP, sidepanel_collapsed_buttons, 12);
    }
    // From here the tables are tried in turn, and the first one to take the mouse ends the step,
    // so one click cannot run two buttons.
    int32_t x = side_panel_x1;
    button_image_hover(x, SIDEPANEL_TOP, sidepanel_top_buttons, 2, 10);
    if (button_image_mouse(x, SIDEPANEL_TOP, sidepanel_top_buttons, 2)) return 1;
    // Covers the same rectangle as entry 14 of the main table and is asked first.
    if (button_text_mouse(x, SIDEPANEL_TOP, sidepanel_problems_button, 1)) return 1;
    button_image_hover(x, SIDEPANEL_TOP, sidepanel_main_buttons, 15, 30);
    if (button_image_mouse(x, SIDEPANEL_TOP, sidepanel_main_buttons, 15)) return 1;
    button_image_hover(x, SIDEPANEL_TOP, sidepanel_view_buttons, 6, 50);
    return button_image_mouse(x, SIDEPANEL_TOP, sidepanel_view_buttons, 6);
}

// Serves both arrows: the direction follows from sidepanel_collapsed, which keeps its old value
// during the slide. The wide view is set either way, because the map shows behind the moving
// panel; the camera is clamped after that change.
void sidepanel_slide_start() {
    sidepanel_slide_counter = 0;
    ui_window_id = WINDOW_SIDEPANEL_SLIDE;
    cityview_setup_wide();
    camera_clamp();
    sound_effect_play(SOUND_EFFECT_PANEL3);
}

void sidepanel_slide_step() {
    int32_t t = timing_calibration_ms;
    // A larger timing_calibration_ms gives a longer stride: 24 gives 1, 25 gives 2, 61 gives 3 and
    // 97 gives 4. With stride 1 the slide ends on the 47th call, with stride 4 on the 12th.
    sidepanel_slide_counter += t <= 24 ? 1 : t <= 60 ? 2 : t <= 96 ? 3 : 4;
    if (sidepanel_slide_counter >= SLIDE_STEPS) {
        if (sidepanel_collapsed) {
            sidepanel_collapsed = 0;
            cityview_setup_normal();
        } else {
            sidepanel_collapsed = 1;
            cityview_setup_wide();
        }
        // Set before the redraw, since sidepanel_draw_message_count, for one, paints nothing under
        // another window id.
        ui_window_id = WINDOW_CITY;
        camera_clamp();
        ui_screen_redraw(1);
        return;
    }
    // Expanding reads the offsets backwards; the first step would index one
    // past the table, so it starts at the last entry.
    int32_t step = sidepanel_collapsed ? SLIDE_STEPS - sidepanel_slide_counter : sidepanel_slide_counter;
    if (step > SLIDE_STEPS - 1) step = SLIDE_STEPS - 1;
    // The counter is 1 to 46 here. Expanding at 1 reads entry 46, offset 165, and at 46 entry 1,
    // offset 2; collapsing reads the same entries upwards.
    int32_t offset = sidepanel_slide_offsets[step];
    cityview_draw_at_camera();
    // Keeps the moving panel off the columns right of its place at 1024 and 800; at 640 the screen
    // edge does that. The last line of the function restores the full width.
    if (screen_width == 1024) screen_clip_right = 1000;
    if (screen_width == 800) screen_clip_right = 760;
    ui_buttons_redraw = 1;
    // The collapsed panel lies underneath, and the expanded one slides over it.
    image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, 0), sidepanel_x_collapsed, SIDEPANEL_TOP);
    draw_collapsed_buttons(sidepanel_x_collapsed);
    int32_t x = side_panel_x1 + offset;
    image_draw(image_of(IMAGE_GROUP_SIDE_PANEL, 1), x, SIDEPANEL_TOP);
    draw_expanded_buttons(x);
    // The overlay name is not drawn while the flag is set, so it is cleared for that one call. It
    // has to be restored, because the next step takes its direction from it.
    int32_t saved = sidepanel_collapsed;
    sidepanel_collapsed = 0;
    sidepanel_draw_overlay_name(x + 4);
    sidepanel_collapsed = saved;
    sidepanel_draw_build_picture(1, x + 6);
    // A black box stands in for the minimap. It narrows as the panel moves, so that its right end
    // stays at most 161 px from side_panel_x1: at offset 20 it starts at 28 and is 145 - 20 + 8 =
    // 133 wide.
    shape_fill_rect(x + 8, 59, 145 - offset + (offset < 8 ? offset : 8), 111, SHAPE_BLACK);
    draw_lower_extension(5, 3, sidepanel_x_collapsed);
    draw_lower_extension(4, 2, x);
    screen_clip_right = screen_width;
}

// Only edge scrolling works during a slide. No button is tested, so a second slide cannot start in
// the middle of one.
void window_sidepanel_slide_input() { camera_scroll(mouse_edge_scroll_step()); }

void sidepanel_rotate_click() {
    rotate_step(button_param1);
    cityview_last_rotation_dir = button_param1;
    rotate_finish();
}

void sidepanel_rotate_north_click() {
    // The rotation runs in twos and a right turn adds 2 modulo 8: from 6 one right turn reaches 0,
    // from 4 two do, from 2 one left turn does. At 0 the function returns without a rebuild or a
    // warning.
    switch (map_geometry.map_rotation) {
    case 2:
        rotate_step(1);
        cityview_last_rotation_dir = 1;
        break;
    case 4:
        rotate_step(0);
        rotate_step(0);
        cityview_last_rotation_dir = 0;
        // The bridge pieces turn one step per turn of the view; the rebuild
        // turns them for the second.
        bridges_rotate_pieces(0);
        break;
    case 6:
        rotate_step(0);
        cityview_last_rotation_dir = 0;
        break;
    default:
        return;
    }
    rotate_finish();
}

void sidepanel_advisors_click() {
    // The hook may be unset; the click then does nothing.
    if (ui_hooks.advisor_open_last) ui_hooks.advisor_open_last();
}

void window_advisors_open() {
    if (ui_hooks.advisor_open) ui_hooks.advisor_open();
}

void window_empire_toggle() {
    // Only the game asks for the campaign lock; the editor always gets through.
    if (!editor_mode && warning_campaign_locked()) return;
    // The question before saving a map without an empire opens it as well.
    if (ui_window_id == WINDOW_CITY || ui_window_id == WINDOW_MAP_SAVE_QUESTION) window_empire_open();
    else window_empire_close();
}

void window_empire_open() {
    uint8_t window = editor_mode ? WINDOW_EMPIRE_EDITOR : WINDOW_EMPIRE;
    // Tested before anything is changed, so a refusal leaves the current window and scroll
    // position alone.
    if (!window_is_built(window)) return;
    // The range test guards the header index. With no valid empire the scroll position stays as it
    // was, and it is clamped below in either case.
    if (editor_mode && empire_current >= 0 && empire_current < EMPIRE_COUNT) {
        empire_selected_object = 0;
        empire_scroll_x = empire_file_header[size_t(empire_current)].scroll_x;
        empire_scroll_y = empire_file_header[size_t(empire_current)].scroll_y;
    }
    empire_clamp_scroll();
    if (editor_mode && ui_hooks.empire_editor_opened) ui_hooks.empire_editor_opened();
    ui_window_id = window;
    ui_redraw = 1;
}

void window_empire_close() {
    // Counterpart of window_empire_open: the scroll position stored here is the one the editor
    // starts from when it next opens this empire.
    if (editor_mode && empire_current >= 0 && empire_current < EMPIRE_COUNT) {
        scenario_map_settings.empire_id = static_cast<int16_t>(empire_current);
        empire_file_header[size_t(empire_current)].scroll_x = static_cast<int16_t>(empire_scroll_x);
        empire_file_header[size_t(empire_current)].scroll_y = static_cast<int16_t>(empire_scroll_y);
    }
    window_back_to_city();
}

void sidepanel_briefing_click() {
    if (scenario_game_type != GAME_TYPE_CAMPAIGN) return;
    // The review shows the briefing of the mission under way: it must never
    // start the mission's map again, not even after a saved game was loaded.
    briefing_started = 1;
    // The text area is shared with other windows, so the scroll position and line count they left
    // are dropped and the briefing is measured anew from its top.
    msgwin_scroll = 0;
    msgwin_line_count = 0;
    window_picture_start(PICTURE_MISSION, WINDOW_BRIEFING_REVIEW, MISSION_PICTURE_MS);
    ui_redraw = 1;
}
void sidepanel_undo_click() {
    undo_perform();
    ui_redraw = 1;
}
void sidepanel_messages_click() { city_message_list_open(); }
void sidepanel_problems_click() { city_message_problems_click(); }
// button_param2 is the message record from the last field of the button's row, such as 34 for the
// messages button.
void sidepanel_help_click() { msgwin_open(button_param2, 0); }
