/*
 * Lets the player choose the overlay shown on the map from a main list and a second list beside
 * it. Hovering drives the state: resting on a main row sets the group, row and length of the
 * second list, and drawing, clicks and the second list's pick read those shared variables. A pick
 * leaves the menu even when it changes nothing. An entry's table value is its text number and,
 * where it can be picked, also the map_style it sets.
 */
#include "ui/overlay_menu.h"

#include "city/problems.h"
#include "cityview/overlay.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "shell/frame_clock.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/build_menu_list.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "ui/window_frame.h"

int32_t overlay_menu_subgroup;
int32_t overlay_menu_subcount;
int32_t overlay_menu_subrow;
int32_t overlay_menu_last_hover_ms;
int32_t overlay_menu_list_top;

inline constexpr int32_t OVERLAY_ANIM_SLOT = 8;
inline constexpr int32_t OVERLAY_MAIN_ROWS = 8;
inline constexpr int32_t OVERLAY_SUB_CLOSE_MS = 500;

// A group outside the table counts as empty. The limit of 30 is tested before the read, so a list
// without an end mark stays inside its array.
int32_t overlay_menu_sub_count(int32_t group) {
    if (group < 0 || group >= static_cast<int32_t>(overlay_menu_sublists.size())) return 0;
    int32_t n = 0;
    while (n < 30 && overlay_menu_sublists[group][n] > 0) n++;
    return n;
}

static void close_sub_list() {
    overlay_menu_subgroup = 0;
    overlay_menu_subcount = 0;
}

void overlay_menu_open() {
    ui_window_id = WINDOW_OVERLAY_MENU;
    overlay_menu_list_top = 40;
    buildmenu_count = 20;
    close_sub_list();
    window_open_anim[OVERLAY_ANIM_SLOT] = 0;
    ui_redraw = 1;
}

void overlay_menu_pick() {
    int32_t row = button_param1;
    if (row >= 0 && row < OVERLAY_MAIN_ROWS) {
        // Only the values 0, 2 and 4 take effect from the main list; with another value map_style
        // is kept and the click just closes the menu.
        int32_t value = overlay_menu_values[row];
        if (value == 0) map_style = 0;
        if (value == 2 || value == 4) map_style = value;
    }
    window_back_to_city();
}

void overlay_menu_pick_sub() {
    int32_t row = button_param1;
    if (row >= 0 && row < overlay_menu_subcount) {
        int32_t value = overlay_menu_sublists[overlay_menu_subgroup][row];
        if (value != 0) map_style = value;
        // The marks are kept weekly; the view shows them at once.
        if (map_style == OVERLAY_PROBLEMS) building_mark_problems();
    }
    window_back_to_city();
}

static int32_t menu_x() { return sidepanel_collapsed ? sidepanel_x_collapsed : side_panel_x1; }

void sidepanel_overlay_menu_hover() {
    int32_t main = button_text_hit(side_panel_x1 - 170, overlay_menu_list_top + 32, overlay_menu_entries, OVERLAY_MAIN_ROWS);
    int32_t sub = overlay_menu_subcount > 0
                      ? button_text_hit(side_panel_x1 - 348, overlay_menu_list_top + 24 * overlay_menu_subrow + 32,
                                        overlay_menu_subentries, overlay_menu_subcount)
                      : 0;
    button_hover_text = main;
    button_hover_text2 = sub;
    if (main == 0 && sub == 0) {
        // Leaves time to move the mouse between the lists: with the last hover at 10000 ms the
        // second list is kept at 10500 and closed at 10501.
        if (static_cast<int32_t>(frame_now_ms) - overlay_menu_last_hover_ms > OVERLAY_SUB_CLOSE_MS) close_sub_list();
        return;
    }
    overlay_menu_last_hover_ms = static_cast<int32_t>(frame_now_ms);
    // Over the second list alone only the time above is renewed, so the open group stays.
    if (main > 0) {
        overlay_menu_subrow = main - 1;
        overlay_menu_subgroup = overlay_menu_groups[main];
        overlay_menu_subcount = overlay_menu_sub_count(overlay_menu_subgroup);
        // The second list has ten buttons, while a group may hold up to 30 entries.
        if (overlay_menu_subcount > 10) overlay_menu_subcount = 10;
    }
}

void window_overlay_menu_draw_items() {
    int32_t x = menu_x(), top = overlay_menu_list_top;
    for (int32_t n = 0; n < OVERLAY_MAIN_ROWS; n++) {
        // While a group is open no main row is highlighted; the arrow picture marks the group's
        // row instead.
        int32_t style = button_hover_text == n + 1 && overlay_menu_subgroup == 0 ? 1 : 2;
        ui_draw_menu_row(OVERLAY_ANIM_SLOT, x - 170, top + 24 * n + 34, 10, style);
        text_draw_string_centred(TEXT_GROUP_OVERLAYS, overlay_menu_values[n], x - 175, top + 24 * n + 37, 160, FONT_NORMAL_PANEL,
                                 ui_menu_row_ink(style));
    }
    if (overlay_menu_subcount <= 0) return;
    image_draw(image_group_start[IMAGE_GROUP_LIST_ARROW], x - 185, top + 24 * overlay_menu_subrow + 40);
    for (int32_t j = 0; j < overlay_menu_subcount; j++) {
        // The second list starts level with its main row: main row 3 gives subrow 2, so 48 pixels
        // down.
        int32_t y = top + 24 * (j + overlay_menu_subrow);
        const int32_t style = button_hover_text2 == j + 1 ? 1 : 2;
        ui_draw_menu_row(OVERLAY_ANIM_SLOT, x - 348, y + 34, 10, style);
        text_draw_string_centred(TEXT_GROUP_OVERLAYS, overlay_menu_sublists[overlay_menu_subgroup][j], x - 353, y + 37, 160,
                                 FONT_NORMAL_PANEL, ui_menu_row_ink(style));
    }
}

// As the build menu's: a list-only redraw lets the rows grow in again.
void window_overlay_menu_draw_background() { window_build_menu_draw_background(); }

void window_overlay_menu_draw_foreground() { buildmenu_list_foreground(window_overlay_menu_draw_items); }

void window_overlay_menu_input() {
    if (mouse_right_pressed) {
        window_back_to_city();
        return;
    }
    if (button_text_mouse(side_panel_x1 - 170, overlay_menu_list_top + 32, overlay_menu_entries, OVERLAY_MAIN_ROWS)) return;
    // Runs before the second list is tested, so that its row and length fit this frame's mouse
    // position.
    sidepanel_overlay_menu_hover();
    if (overlay_menu_subcount > 0)
        button_text_mouse(side_panel_x1 - 348, overlay_menu_list_top + 24 * overlay_menu_subrow + 32,
                          overlay_menu_subentries, overlay_menu_subcount);
}
