/*
 * Shows the scenario's building list as a table of switches built at compile time. A click arrives
 * through button_param1, which is the entry's index in allowed_buildings, and the draw pass reads
 * the same index back from the button, so a row's place, text and setting stay together.
 */
#include "editor/allowed_buildings.h"

#include <array>

#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"

namespace {
constexpr int32_t COLUMN_ROWS = 16;
constexpr int32_t FIRST_ROW_Y = 76;
constexpr std::array<int32_t, 3> column_x = {25, 224, 423};

// Fills column by column, 16 rows each and 15 in the last: i = 20 lands in column 1, row 4, at x
// 224, y 76 + 80 = 156, with param 21.
constexpr std::array<TextButton, ALLOWED_BUILDING_ROWS> make_rows() {
    std::array<TextButton, ALLOWED_BUILDING_ROWS> rows{};
    for (int32_t i = 0; i < ALLOWED_BUILDING_ROWS; i++) {
        rows[static_cast<size_t>(i)] =
            editor_row(column_x[static_cast<size_t>(i / COLUMN_ROWS)], FIRST_ROW_Y + 20 * (i % COLUMN_ROWS), 190, 18,
                       editor_allowed_building_click, ALLOWED_BUILDING_FIRST + i);
    }
    return rows;
}

}  // namespace

std::array<TextButton, ALLOWED_BUILDING_ROWS> editor_allowed_buildings_buttons = make_rows();

void editor_allowed_building_click() {
    const int32_t n = button_param1;
    if (n < ALLOWED_BUILDING_FIRST || n >= ALLOWED_BUILDING_FIRST + ALLOWED_BUILDING_ROWS) return;
    int16_t& entry = scenario_map_settings.allowed_buildings[n];
    // Any nonzero entry counts as allowed and goes to 0, so a click leaves only 0 or 1.
    entry = entry ? 0 : 1;
    editor_dialog_changed();
}

void editor_allowed_buildings_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 16, y0 + 32, 38, 26);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, 47, x0 + 16, y0 + 46, 608, FONT_LARGE_TITLE, 0);
    for (int32_t i = 0; i < ALLOWED_BUILDING_ROWS; i++) {
        const TextButton& b = editor_allowed_buildings_buttons[static_cast<size_t>(i)];
        // The frame call adds the screen origin itself, while the text below needs x0 and y0
        // added.
        editor_dialog_frame(b, i + 1);
        const int32_t n = b.param1;
        const int allowed = scenario_map_settings.allowed_buildings[n] != 0;
        text_draw_string_centred(TEXT_GROUP_ALLOWED_BUILDINGS, n, x0 + b.x1, y0 + b.y1 + 4, b.x2 - b.x1,
                                 allowed ? FONT_NORMAL_BODY : FONT_NORMAL_SPACED, allowed ? 0 : EDITOR_RED);
    }
    editor_dialog_draw_hint(16, 420, 608);
}

void window_allowed_buildings_input() {
    editor_dialog_input(editor_allowed_buildings_buttons.data(), ALLOWED_BUILDING_ROWS, editor_dialog_back_to_city);
}
