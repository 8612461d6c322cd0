/*
 * Gives the scenario dialogs their common window switch, row drawing, input pass and value popups.
 * The input pass stores the row under the mouse in button_hover_text, and the frame calls compare
 * their 1-based row number with it to light that row. Edits go through editor_dialog_changed or a
 * popup's after action. The drawing helpers add the screen origin themselves, but the popup
 * openers pass their positions on unchanged.
 */
#include "editor/editor_dialog.h"

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "editor/editor_popups.h"
#include "editor/empire_editor_window.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/panel.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {
constexpr int32_t RESOURCE_ICON_LAST = 17;

}  // namespace

void editor_dialog_open(uint8_t window) {
    ui_window_id = window;
    ui_redraw = 1;
}

void editor_dialog_changed() {
    // With the mark cleared, editor_discard_ok asks before a new or loaded map replaces this one.
    mapfile_saved = 0;
    ui_redraw = 1;
}

void editor_dialog_back_to_city() { editor_dialog_open(WINDOW_CITY); }

void editor_dialog_frame(const TextButton& b, int32_t row) {
    ui_draw_button_frame(0, screen_ui_x + b.x1, screen_ui_y + b.y1, b.x2 - b.x1, b.y2 - b.y1,
                         button_hover_text == row);
}

void editor_dialog_frames(const TextButton* rows, int32_t count) {
    for (int32_t i = 0; i < count; i++) editor_dialog_frame(rows[i], i + 1);
}

void editor_dialog_text_in(const TextButton& b, int32_t group, int32_t item, Font font) {
    const int32_t h = b.y2 - b.y1;
    // Centres a text line taken as 10 px high: a row 18 px high puts it 4 px down.
    text_draw_string_centred(group, item, screen_ui_x + b.x1, screen_ui_y + b.y1 + (h - 10) / 2, b.x2 - b.x1, font, 0);
}

void editor_dialog_yes_no_in(const TextButton& b, int32_t value) {
    editor_dialog_text_in(b, TEXT_GROUP_ANSWERS, value ? 1 : 0, FONT_NORMAL_BODY);
}

void editor_dialog_draw_year_offset(int32_t offset, int32_t x, int32_t y, Font font) {
    // Cleared first so that after holds the width of this number alone, which places the year 4 px
    // behind it.
    text_advance = 0;
    text_draw_number(offset, '+', " ", screen_ui_x + x, screen_ui_y + y, font, 0);
    const int32_t after = text_advance;
    text_draw_year(0, scenario_map_settings.start_year + offset, screen_ui_x + x + after + 4, screen_ui_y + y, font, 0);
}

void editor_dialog_draw_resource(int32_t resource, int32_t x, int32_t y) {
    // Nothing has no picture.
    if (resource <= 0 || resource > RESOURCE_ICON_LAST) return;
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource, screen_ui_x + x, screen_ui_y + y);
}

void editor_dialog_draw_hint(int32_t x, int32_t y, int32_t width) {
    text_draw_string_centred(TEXT_GROUP_TITLE, TEXT_HINT_BACK, screen_ui_x + x, screen_ui_y + y, width,
                             FONT_NORMAL_BODY, 0);
}

void editor_dialog_input(TextButton* rows, int32_t count, void (*back)()) {
    // Going back ends the pass, so no row can fire for a dialog that has just been left.
    if (mouse_right_pressed) {
        back();
        return;
    }
    button_hover_text = button_text_hit(screen_ui_x, screen_ui_y, rows, count);
    button_text_mouse(screen_ui_x, screen_ui_y, rows, count);
}

// The third argument is the field's size in bytes and matches the one target pointer that is not
// null; the overloads pick both from the field's type.
void editor_popup_number(int32_t x, int32_t y, uint8_t* target, int32_t digits, int32_t max_value) {
    popup_number_open(x, y, 1, target, nullptr, nullptr, digits, max_value, EDITOR_VALUE_CHANGED);
}

void editor_popup_number(int32_t x, int32_t y, int16_t* target, int32_t digits, int32_t max_value) {
    popup_number_open(x, y, 2, nullptr, target, nullptr, digits, max_value, EDITOR_VALUE_CHANGED);
}

void editor_popup_number(int32_t x, int32_t y, int32_t* target, int32_t digits, int32_t max_value) {
    popup_number_open(x, y, 4, nullptr, nullptr, target, digits, max_value, EDITOR_VALUE_CHANGED);
}

void editor_popup_list(int32_t x, int32_t y, int32_t count, int32_t group, uint8_t* target) {
    editor_list_open(x, y, count, group, target, nullptr, nullptr, 1, EDITOR_VALUE_CHANGED);
}

void editor_popup_list(int32_t x, int32_t y, int32_t count, int32_t group, int16_t* target) {
    editor_list_open(x, y, count, group, nullptr, target, nullptr, 2, EDITOR_VALUE_CHANGED);
}

// Exactly one target is given, and width must be its size in bytes, as in the new-map list with
// target32 and 4. The choice comes after this call has returned, so the target must live longer
// than the caller's locals.
void editor_list_open(int32_t x, int32_t y, int32_t count, int32_t group, uint8_t* target8, int16_t* target16,
                      int32_t* target32, int32_t width, PopupAction after) {
    popup_list_open(x, y, count, group, target8, target16, target32, width, after, LIST_ROWS_NUMBERED,
                    LIST_PANEL_BLOCKS, &empire_window_input_delay);
}
