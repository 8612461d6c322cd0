/*
 * Draws the editor's four schedule lists and opens the edit window of the row that is clicked. The
 * lists share one table of row buttons with one callback, so each window's input function first
 * records its list in list_shown, and schedule_row_click uses that to choose the row variable and
 * the window to open. The chosen row is left in a global for the edit window to read. The draw
 * functions place an entry's parts relative to its button, so moving a row moves its contents too.
 */
#include "editor/schedule_lists.h"

#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"
#include "ui/window.h"

// The row last clicked in each list, 0 until then. These are positions, not entries: once a
// schedule is sorted, the same number may mean another entry.
int32_t editor_request_row;
int32_t editor_invasion_row;
int32_t editor_price_row;
int32_t editor_demand_row;

namespace {
constexpr int32_t INVASION_KIND_IMPERIAL = 3;
constexpr int32_t TEXT_IMPERIAL_ARMY = 5;
constexpr int32_t TEXT_EMPTY_ROW = 23;

// Which list is shown: the one the input step fires for.
enum ScheduleList { LIST_REQUESTS, LIST_INVASIONS, LIST_PRICES, LIST_DEMANDS };
// The row buttons carry just a row number, so this is the one thing that tells the callback which
// schedule the row belongs to.
ScheduleList list_shown;

// Declared ahead because make_rows stores its address in the table.
void schedule_row_click();

// Lays the rows out in two columns, ten to the first: row 13 gets x 320 and y 42 + 30 * 3 = 132.
// The index is also the button's parameter and the entry's index in the settings arrays.
constexpr std::array<TextButton, SCHEDULE_ROWS> make_rows() {
    std::array<TextButton, SCHEDULE_ROWS> rows{};
    for (int32_t i = 0; i < SCHEDULE_ROWS; i++)
        rows[static_cast<size_t>(i)] =
            editor_row(i < 10 ? 20 : 320, 42 + 30 * (i % 10), 290, 25, schedule_row_click, i);
    return rows;
}

void schedule_row_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t i = button_param1;
    // The number goes on to index the settings arrays, so one outside them is dropped before
    // anything is stored or opened.
    if (i < 0 || i >= SCHEDULE_ROWS) return;
    switch (list_shown) {
    case LIST_REQUESTS:
        editor_request_row = i;
        editor_dialog_open(WINDOW_EDITOR_REQUEST_EDIT);
        break;
    case LIST_INVASIONS:
        editor_invasion_row = i;
        // An empty entry opens clean, so that its old year and size never play.
        if (s.invasion_type[i] == 0) s.invasion_year[i] = s.invasion_amount[i] = 0;
        editor_dialog_changed();
        editor_dialog_open(WINDOW_EDITOR_INVASION_EDIT);
        break;
    case LIST_PRICES:
        editor_price_row = i;
        editor_dialog_changed();
        editor_dialog_open(WINDOW_EDITOR_PRICE_CHANGE_EDIT);
        break;
    case LIST_DEMANDS:
        editor_demand_row = i;
        editor_dialog_open(WINDOW_EDITOR_DEMAND_CHANGE_EDIT);
        break;
    }
}

// The panel, title, hint and note of a list, and the frames of its rows.
void draw_list(int32_t height, int32_t title, int32_t note) {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0, y0, 40, height);
    text_draw_string(TEXT_GROUP_SCENARIO, title, x0 + 20, y0 + 12, FONT_LARGE_TITLE, 0);
    // Note 0 means none. The demand list passes 0 with its panel of 23 blocks, which ends at 23 *
    // 16 = 368, above the note's y of 376.
    if (note) text_draw_wrapped(TEXT_GROUP_SCHEDULE_NOTES, note, x0 + 32, y0 + 376, 576, FONT_NORMAL_BODY, 0);
    // The hint keeps 24 pixels from the panel's bottom edge: a height of 30 blocks puts it at 480
    // - 24 = 456.
    editor_dialog_draw_hint(0, 16 * height - 24, 640);
    editor_dialog_frames(editor_schedule_list_buttons.data(), SCHEDULE_ROWS);
}

// dx counts from the button's left edge, which makes the same columns work on both sides of the
// list.
void draw_text_at(int32_t group, int32_t item, const TextButton& b, int32_t dx) {
    text_draw_string(group, item, screen_ui_x + b.x1 + dx, screen_ui_y + b.y1 + 7, FONT_NORMAL_BODY, 0);
}

void draw_number_at(int32_t value, const TextButton& b, int32_t dx) {
    text_draw_number(value, ' ', " ", screen_ui_x + b.x1 + dx, screen_ui_y + b.y1 + 7, FONT_NORMAL_BODY, 0);
}

void draw_empty(const TextButton& b, int32_t item) {
    editor_dialog_text_in(b, TEXT_GROUP_SCENARIO, item, FONT_NORMAL_BODY);
}

void input_for(ScheduleList list) {
    // Has to be set before the input call, since a click handled there runs schedule_row_click,
    // which reads it.
    list_shown = list;
    editor_dialog_input(editor_schedule_list_buttons.data(), SCHEDULE_ROWS, editor_dialog_back_to_city);
}

}  // namespace

std::array<TextButton, SCHEDULE_ROWS> editor_schedule_list_buttons = make_rows();

// Kind 3 has its name at item 5 of the group; other kinds are their own item number, so 2 stays 2.
int32_t editor_invasion_kind_text(int32_t kind) {
    return kind == INVASION_KIND_IMPERIAL ? TEXT_IMPERIAL_ARMY : kind;
}

void editor_requests_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    draw_list(30, 14, 1);
    for (int32_t i = 0; i < SCHEDULE_ROWS; i++) {
        const TextButton& b = editor_schedule_list_buttons[static_cast<size_t>(i)];
        // The resource alone marks an empty request, so one with year offset 0 is still listed.
        if (s.request_resource[i] == 0) {
            draw_empty(b, TEXT_EMPTY_ROW);
            continue;
        }
        editor_dialog_draw_year_offset(s.request_year[i], b.x1 + 8, b.y1 + 7, FONT_NORMAL_BODY);
        draw_number_at(s.request_amount[i], b, 170);
        editor_dialog_draw_resource(s.request_resource[i], b.x1 + 230, b.y1 + 2);
    }
}

void editor_invasions_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    draw_list(30, 15, 2);
    for (int32_t i = 0; i < SCHEDULE_ROWS; i++) {
        const TextButton& b = editor_schedule_list_buttons[static_cast<size_t>(i)];
        // For invasions the type is the mark, and neither year nor amount is looked at.
        if (s.invasion_type[i] == 0) {
            draw_empty(b, TEXT_EMPTY_ROW);
            continue;
        }
        editor_dialog_draw_year_offset(s.invasion_year[i], b.x1 + 8, b.y1 + 7, FONT_NORMAL_BODY);
        draw_number_at(s.invasion_amount[i], b, 145);
        draw_text_at(TEXT_GROUP_INVASION_KINDS, editor_invasion_kind_text(s.invasion_type[i]), b, 180);
    }
}

void editor_price_changes_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    draw_list(30, 95, 3);
    for (int32_t i = 0; i < SCHEDULE_ROWS; i++) {
        const TextButton& b = editor_schedule_list_buttons[static_cast<size_t>(i)];
        // Price changes are marked by the year instead: an offset of 0 or less shows as empty, so
        // the earliest one listed is a year after the start.
        if (s.price_change_year[i] <= 0) {
            draw_empty(b, 102);
            continue;
        }
        editor_dialog_draw_year_offset(s.price_change_year[i], b.x1 + 8, b.y1 + 7, FONT_NORMAL_BODY);
        editor_dialog_draw_resource(s.price_change_resource[i], b.x1 + 135, b.y1 + 2);
        // The flag is reduced to 0 or 1 first, so a nonzero value other than 1 still gives item
        // 104 and not one beyond it.
        draw_text_at(TEXT_GROUP_SCENARIO, 103 + (s.price_change_is_rise[i] ? 1 : 0), b, 162);
        draw_number_at(s.price_change_amount[i], b, 255);
    }
}

void editor_demand_changes_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    draw_list(23, 94, 0);
    for (int32_t i = 0; i < SCHEDULE_ROWS; i++) {
        const TextButton& b = editor_schedule_list_buttons[static_cast<size_t>(i)];
        // As with prices, the year offset must be above 0 for the entry to be listed.
        if (s.demand_change_year[i] <= 0) {
            draw_empty(b, 96);
            continue;
        }
        editor_dialog_draw_year_offset(s.demand_change_year[i], b.x1 + 8, b.y1 + 7, FONT_NORMAL_BODY);
        editor_dialog_draw_resource(s.demand_change_resource[i], b.x1 + 135, b.y1 + 2);
        // Route and direction follow each other, so longer words still fit.
        text_advance = 0;
        draw_text_at(TEXT_GROUP_SCENARIO, 97, b, 162);
        // The advance is the width of the text just drawn. If the word takes 40 pixels, the route
        // number starts at 162 + 40 = 202, and if the number takes 20, the direction starts at
        // 222.
        int32_t x = 162 + text_advance;
        // Cleared again so that the next reading holds the number's width alone; otherwise the
        // word's width would be added to x twice.
        text_advance = 0;
        draw_number_at(s.demand_change_route[i], b, x);
        x += text_advance;
        draw_text_at(TEXT_GROUP_SCENARIO, s.demand_change_is_rise[i] ? 99 : 98, b, x);
    }
}

void window_requests_input() { input_for(LIST_REQUESTS); }
void window_invasions_input() { input_for(LIST_INVASIONS); }
void window_price_changes_input() { input_for(LIST_PRICES); }
void window_demand_changes_input() { input_for(LIST_DEMANDS); }
