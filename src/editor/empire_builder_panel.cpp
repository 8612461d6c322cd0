/*
 * Draws the builder's panel at the bottom of the empire window and routes the mouse through it.
 * Drawing paints the tabs and the save button from one table, then hands over to the page that
 * empire_editor_page names. Input clears the shared hover number, tests the panel's own table
 * first and turns to the page's rows when that misses. A changed page or hover sets ui_redraw, so
 * the next drawing shows the new state.
 */
#include "editor/empire_builder_panel.h"

#include "editor/empire_builder.h"
#include "editor/empire_editor.h"
#include "graphics/text.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/window.h"

int32_t empire_builder_hover;

namespace {

constexpr int32_t PAGE_COUNT = 4;
constexpr int32_t TEXT_PAGES = 0;  // the page tabs' labels, pages 1..4
constexpr int32_t TEXT_SAVE = 4;
constexpr int32_t PANEL_HOVER = 100;
constexpr uint16_t COLOUR_RED = 0xF800;

// The tab's number arrives in button_param1 from the table below; a value outside 1..4 leaves the
// page as it was.
void page_click() {
    if (button_param1 < 1 || button_param1 > PAGE_COUNT) return;
    empire_editor_page = button_param1;
    ui_redraw = 1;
}

// The four tabs must stay first and save right after them: drawing indexes the tabs as 0..3 and
// save as PAGE_COUNT.
TextButton panel_buttons[] = {
    builder_button(136, BUILDER_ROW_A, 84, page_click, 1),
    builder_button(224, BUILDER_ROW_A, 84, page_click, 2),
    builder_button(312, BUILDER_ROW_A, 84, page_click, 3),
    builder_button(400, BUILDER_ROW_A, 84, page_click, 4),
    builder_button(504, BUILDER_ROW_A, 100, empire_builder_save_click),
};
constexpr int32_t PANEL_BUTTONS = sizeof panel_buttons / sizeof panel_buttons[0];

}  // namespace

// Row offsets are negative, counted from the bottom edge: on a screen 768 high, row A at -103 puts
// the frame's top at 665.
void empire_builder_frame(const TextButton& b, int32_t n, int lit) {
    ui_draw_button_frame(0, b.x1, screen_height + b.y1, b.x2 - b.x1, b.y2 - b.y1, lit || empire_builder_hover == n);
}

void empire_builder_text_in(const TextButton& b, int32_t group, int32_t item) {
    text_draw_string_centred(group, item, b.x1, screen_height + b.y1 + 6, b.x2 - b.x1, FONT_NORMAL_PANEL, 0);
}

void empire_builder_label(int32_t group, int32_t item, int32_t x, int32_t row) {
    text_draw_string(group, item, x, screen_height + row + 6, FONT_NORMAL_PANEL, 0);
}

void empire_builder_label_number_in(const TextButton& b, int32_t item, int32_t value, const char* suffix) {
    const int32_t y = screen_height + b.y1 + 6;
    // Text drawing adds its width to text_advance, so it must start from 0 to measure this label
    // alone. The label starts at +8 and the number at +12 plus that width, which leaves a gap of 4
    // px.
    text_advance = 0;
    text_draw_string(TEXT_GROUP_SCENARIO, item, b.x1 + 8, y, FONT_NORMAL_PANEL, 0);
    const int32_t after = text_advance;
    text_draw_number(value, '@', suffix, b.x1 + 12 + after, y, FONT_NORMAL_PANEL, 0);
}

int empire_builder_rows_input(TextButton* rows, int32_t count) {
    const int32_t hit = button_text_hit(0, screen_height, rows, count);
    // A miss leaves the hover untouched; clearing it is the job of empire_builder_panel_input,
    // before the page's rows are tested.
    if (hit) empire_builder_hover = hit;
    return hit && button_text_mouse(0, screen_height, rows, count);
}

void empire_builder_panel_draw() {
    const int32_t h = screen_height;
    text_draw("Empire builder.", BUILDER_LEFT, h + BUILDER_ROW_A + 6, FONT_NORMAL_PANEL, 0);
    for (int32_t p = 0; p < PAGE_COUNT; p++) {
        empire_builder_frame(panel_buttons[p], PANEL_HOVER + p + 1, empire_editor_page == p + 1);
        empire_builder_text_in(panel_buttons[p], TEXT_GROUP_SCENARIO, TEXT_PAGES + p);
    }
    const TextButton& save = panel_buttons[PAGE_COUNT];
    // Save is the fifth button of the table, so its hover number is 105, the same 100 + hit that
    // the input code stores.
    empire_builder_frame(save, PANEL_HOVER + PAGE_COUNT + 1);
    empire_builder_text_in(save, TEXT_GROUP_SCENARIO, TEXT_SAVE);
    if (!empire_saved) text_draw("UNSAVED DATA ", save.x1, h + BUILDER_ROW_B + 6, FONT_NORMAL_PANEL, COLOUR_RED);
    switch (empire_editor_page) {
    case 1: empire_builder_objects_draw(); break;
    case 2: empire_builder_edit_draw(); break;
    case 3: empire_builder_about_draw(); break;
    default: empire_builder_empire_draw(); break;
    }
}

int empire_builder_panel_input() {
    // A hover that comes or goes lights or darkens a frame: the panel is drawn again.
    const int32_t before = empire_builder_hover;
    // Cleared before the tests because they store hits but no misses; otherwise a frame would stay
    // lit after the mouse had left it.
    empire_builder_hover = 0;
    int taken = 0;
    const int32_t hit = button_text_hit(0, screen_height, panel_buttons, PANEL_BUTTONS);
    if (hit) {
        empire_builder_hover = PANEL_HOVER + hit;
        taken = button_text_mouse(0, screen_height, panel_buttons, PANEL_BUTTONS) != 0;
    } else if (empire_editor_page == 1) {
        taken = empire_builder_objects_input();
    } else if (empire_editor_page == 2) {
        taken = empire_builder_edit_input();
    } else if (empire_editor_page == 4) {
        taken = empire_builder_empire_input();
    }
    if (empire_builder_hover != before) ui_redraw = 1;
    // Page 3 has no input branch, so over it the result stays 0 and the caller goes on to the map.
    return taken;
}
