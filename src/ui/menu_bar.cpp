/*
 * Lays out, draws and hit-tests the row of menu titles, and runs the open drop-down as a window of
 * its own. Drawing the bar writes each title's x range, which the hit test and the drop-down then
 * read, so the bar must have been drawn before the mouse can find a title. Opening saves the
 * current window id and puts WINDOW_MENU_DROPDOWN in its place. Closing, or choosing an item,
 * restores the saved id. The open entry and the hovered item are numbered from 1, so array
 * accesses subtract 1.
 */
#include "ui/menu_bar.h"

#include "graphics/shapes.h"
#include "graphics/text.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/topbar.h"
#include "ui/window.h"

int32_t menu_open_index;
int32_t menu_open_entry;
int32_t menu_hover_item;
int32_t menu_saved_window;
int32_t menu_stay_open;

inline constexpr int32_t MENU_TITLE_HEIGHT = 12;
inline constexpr int32_t MENU_ITEM_WIDTH = 160;
inline constexpr int32_t MENU_ITEM_HEIGHT = 15;
inline constexpr int32_t MENU_HIGHLIGHT = 0xFAC1;

MenuBarEntry* menu_bar_current() { return editor_mode ? editor_menu_bar : game_menu_bar; }
int32_t menu_bar_current_count() { return editor_mode ? EDITOR_MENU_ENTRIES : GAME_MENU_ENTRIES; }

// Reads the low 16 bits as a signed number, so 0x8000 and above come out negative and the item
// loops run zero times. An entry without items counts as 0 whatever its item_count.
static int32_t item_count(const MenuBarEntry& entry) {
    return entry.items ? static_cast<int16_t>(entry.item_count & 0xFFFF) : 0;
}

void menu_bar_entry_items(MenuBarEntry& entry, MenuItem* items, int32_t count) {
    entry.items = items;
    entry.item_count = items ? count : 0;
}

void menu_item_run(const MenuItem& item) {
    button_param1 = item.param;
    if (item.callback) item.callback();
}

void menu_bar_draw(MenuBarEntry* entries, int32_t count) {
    int32_t x = entries[0].x_left;
    for (int32_t i = 0; i < count; i++) {
        MenuBarEntry& e = entries[i];
        e.x_left = static_cast<int16_t>(x);
        // Zeroed so that after the draw it gives this title's width alone. With x 10 and a width
        // of 30, x_right becomes 40 and the next title starts at 72.
        text_advance = 0;
        text_draw_string(e.text_group, 0, x - 7, e.y, FONT_NORMAL_PANEL, menu_open_index == i + 1 ? MENU_HIGHLIGHT : 0);
        e.x_right = static_cast<int16_t>(x + text_advance);
        x = e.x_right + 32;
    }
}

int menu_bar_hit(const MenuBarEntry* entries, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const MenuBarEntry& e = entries[i];
        // The right and bottom edges are outside, and the 32-pixel gap between titles hits
        // nothing.
        if (e.x_left <= mouse_x && mouse_x < e.x_right && e.y <= mouse_y && mouse_y < e.y + MENU_TITLE_HEIGHT)
            return i + 1;
    }
    return 0;
}

static void switch_to(int32_t entry) {
    menu_open_index = entry;
    menu_open_entry = entry;
    // The hovered number counts items of the previous drop-down and would light a wrong row in the
    // new one.
    menu_hover_item = 0;
    topbar_redraw = 1;
    ui_redraw = 1;
}

int menu_bar_open(MenuBarEntry*) {
    if (!mouse_left_pressed || menu_bar_hover <= 0) return 0;
    // Must be read before ui_window_id is overwritten, or closing would return to the drop-down
    // itself.
    menu_saved_window = ui_window_id;
    ui_window_id = WINDOW_MENU_DROPDOWN;
    switch_to(menu_bar_hover);
    return 1;
}

int menu_bar_input() {
    menu_bar_hover = menu_bar_hit(menu_bar_current(), menu_bar_current_count());
    return menu_bar_open(menu_bar_current());
}

static const MenuBarEntry* open_entry() {
    // Also catches a number too large for the current bar: 5 exists in the editor's bar but not in
    // the game's.
    if (menu_open_entry < 1 || menu_open_entry > menu_bar_current_count()) return nullptr;
    return &menu_bar_current()[menu_open_entry - 1];
}

void menu_dropdown_draw() {
    const MenuBarEntry* e = open_entry();
    if (!e) return;
    int32_t x = e->x_left - 7;
    int32_t pieces = e->text_group == TEXT_GROUP_HELP_MENU ? 13 : 11;
    // Panel sizes are in 16-pixel pieces, rounded down: 3 items give 80 / 16 = 5, 4 items give 100
    // / 16 = 6.
    ui_fill_panel_centre(x, e->y + 18, pieces, (item_count(*e) * 20 + 20) / 16);
    for (int32_t i = 0; i < item_count(*e); i++) {
        const MenuItem& item = e->items[i];
        int32_t y = e->y + item.y_offset + 30;
        if (menu_hover_item == i + 1) {
            shape_fill_rect(x, y - 2, pieces * 16, 16, SHAPE_BLACK);
            text_draw_string(e->text_group, item.text, x + 8, y, FONT_NORMAL_SPACED, MENU_HIGHLIGHT);
        } else {
            text_draw_string(e->text_group, item.text, x + 8, y, FONT_NORMAL_BODY, 0);
        }
    }
}

static void menu_clear() {
    menu_hover_item = 0;
    menu_open_index = 0;
    menu_open_entry = 0;
    topbar_redraw = 1;
    ui_redraw = 1;
}

void menu_dropdown_close() {
    ui_window_id = static_cast<uint8_t>(menu_saved_window);
    menu_clear();
}

// 1-based item of the entry's drop-down under the mouse, 0 none.
static int32_t item_under_mouse(const MenuBarEntry& shown) {
    for (int32_t i = 0; i < item_count(shown); i++) {
        int32_t top = shown.y + shown.items[i].y_offset + 30;
        // Rows are 20 apart but only 15 high, so the 5 pixels between two items hit none. With y
        // 6, the item at offset 20 covers 56 to 70.
        if (shown.x_left <= mouse_x && mouse_x < shown.x_left + MENU_ITEM_WIDTH && top <= mouse_y &&
            mouse_y < top + MENU_ITEM_HEIGHT)
            return i + 1;
    }
    return 0;
}

int menu_dropdown_mouse(MenuBarEntry* entries, int32_t count) {
    // Cleared before the callback runs, so a request left by an earlier item can't hold the menu
    // open.
    menu_stay_open = 0;
    if (menu_open_entry < 1 || menu_open_entry > count) {
        menu_dropdown_close();
        return 1;
    }
    const MenuBarEntry& e = entries[menu_open_entry - 1];
    if (mouse_left_pressed) {
        // The pointer may have moved onto the item in the same frame as the
        // press: the item under it now is the one chosen.
        menu_hover_item = item_under_mouse(e);
        // A press on a bar title ends here too, as no item lies under it: it closes the menu.
        if (menu_hover_item < 1 || menu_hover_item > item_count(e)) {
            menu_dropdown_close();
            return 1;
        }
        const MenuItem& item = e.items[menu_hover_item - 1];
        // Restored before the callback, which may then set a window of its own without it being
        // overwritten.
        ui_window_id = static_cast<uint8_t>(menu_saved_window);
        menu_item_run(item);
        if (menu_stay_open == 1) {
            ui_redraw = 1;
            topbar_redraw = 1;
            ui_window_id = WINDOW_MENU_DROPDOWN;
        } else {
            menu_clear();
            // The window the item opened may leave the bar in view without drawing it: the
            // title lit for the drop-down must not stay lit there.
            if (!topbar_shown_on(ui_window_id)) topbar_paint();
        }
        return 1;
    }
    int32_t hit = menu_bar_hit(entries, count);
    if (hit != 0 && hit != menu_open_index) switch_to(hit);
    // Looks the entry up again because switch_to may just have changed menu_open_entry; e would
    // still be the old one.
    menu_hover_item = item_under_mouse(entries[menu_open_entry - 1]);
    return 0;
}

void window_menu_dropdown_draw_background() { sidepanel_draw(); }

void window_menu_dropdown_draw_foreground() {
    sidepanel_draw_map_foreground();
    menu_dropdown_draw();
}

void window_menu_dropdown_input() { menu_dropdown_mouse(menu_bar_current(), menu_bar_current_count()); }
