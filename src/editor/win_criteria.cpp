/*
 * Runs the dialog that sets a scenario's winning conditions. Seven rows each have a switch button
 * and a value button, and a further pair for open play is offered in the empire builder's mode
 * only. The button table is shared and writable: its rows are moved to suit the mode before
 * drawing and before input, so that clicks land where the rows were drawn. Switches flip fields of
 * scenario_map_settings directly, while values go through a number popup.
 */
#include "editor/win_criteria.h"

#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"

namespace {

constexpr int32_t RATINGS = 4;
// The rows start under the open-play row where it is shown, else in its place.
constexpr int32_t OPEN_PLAY_Y = 101, ROW_Y = 141, ROW_STEP = 40;
constexpr int32_t LABEL_X = 66, SWITCH_X = 316, VALUE_X = 416;
// Counts the switches and values together, 14 buttons; it is also the index of the first open-play
// button.
constexpr int32_t ROW_TABLE = 2 * WIN_CRITERIA_ROWS;
constexpr int32_t TIME_LIMIT_ROW = 4, SURVIVAL_ROW = 5, POPULATION_ROW = 6;

// The heights given here are only the places without the open-play row;
// editor_win_criteria_place_rows overwrites them before use.
constexpr TextButton switch_row(int32_t k) {
    return editor_row(SWITCH_X, OPEN_PLAY_Y + ROW_STEP * k, 80, 30, editor_win_switch_click, k);
}
constexpr TextButton value_row(int32_t k) {
    return editor_row(VALUE_X, OPEN_PLAY_Y + ROW_STEP * k, 180, 30, editor_win_value_click, k);
}

// The switch of row k in the scenario copy.
int32_t switch_value(int32_t k) {
    const ScenarioSettings& s = scenario_map_settings;
    if (k < RATINGS) return s.rating_goal_enabled[k];
    if (k == TIME_LIMIT_ROW) return s.time_limit_enabled;
    if (k == SURVIVAL_ROW) return s.survival_enabled;
    // The population row is what remains: callers pass rows 0..6, and the others have returned by
    // now.
    return s.population_goal_enabled;
}

// The open-play pair stands last in the table, so passing 14 instead of 16 is enough to leave it
// out of both frames and input.
int32_t visible_buttons() { return empire_builder_mode ? ROW_TABLE + 2 : ROW_TABLE; }

}  // namespace

// Without the open-play row the criteria move up into its place, so that no
// empty band is left under the title.
void editor_win_criteria_place_rows() {
    const int32_t top = empire_builder_mode ? ROW_Y : OPEN_PLAY_Y;
    for (int32_t i = 0; i < ROW_TABLE; i++) {
        TextButton& b = editor_win_criteria_buttons[i];
        // The remainder gives a switch and its value the same height. Entry 9 is the value of row
        // 2: it gets 141 + 80 = 221 in the builder's mode and 101 + 80 = 181 otherwise. Heights
        // are set outright, not shifted, so repeated calls do no harm.
        b.y1 = static_cast<int16_t>(top + ROW_STEP * (i % WIN_CRITERIA_ROWS));
        b.y2 = static_cast<int16_t>(b.y1 + 30);
    }
}

// The drawing code finds the value of row k at WIN_CRITERIA_ROWS + k, so the two blocks of seven
// must stay in the same row order.
TextButton editor_win_criteria_buttons[2 * WIN_CRITERIA_ROWS + 2] = {
    switch_row(0), switch_row(1), switch_row(2), switch_row(3), switch_row(4), switch_row(5), switch_row(6),
    value_row(0),  value_row(1),  value_row(2),  value_row(3),  value_row(4),  value_row(5),  value_row(6),
    editor_row(SWITCH_X, OPEN_PLAY_Y, 80, 30, editor_open_play_click),
    editor_row(VALUE_X, OPEN_PLAY_Y, 180, 30, editor_open_play_text_click),
};

void editor_win_switch_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t k = button_param1;
    if (k >= 0 && k < RATINGS) {
        s.rating_goal_enabled[k] = s.rating_goal_enabled[k] ? 0 : 1;
    } else if (k == TIME_LIMIT_ROW) {
        s.time_limit_enabled = s.time_limit_enabled ? 0 : 1;
        // Only switching on clears the other one. Switching the time limit off leaves survival as
        // it is, so both may be off but a click cannot leave both on.
        if (s.time_limit_enabled) s.survival_enabled = 0;
    } else if (k == SURVIVAL_ROW) {
        s.survival_enabled = s.survival_enabled ? 0 : 1;
        if (s.survival_enabled) s.time_limit_enabled = 0;
    } else if (k == POPULATION_ROW) {
        s.population_goal_enabled = s.population_goal_enabled ? 0 : 1;
    } else {
        // An unknown row changes nothing and so must not mark the scenario as changed.
        return;
    }
    editor_dialog_changed();
}

void editor_win_value_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t k = button_param1;
    // The limits differ by kind: ratings stop at 100, years at 999 and population at 99999. The
    // value can be edited while its switch is off.
    if (k >= 0 && k < RATINGS) editor_popup_number(300, 200, &s.rating_goal[k], 3, 100);
    else if (k == TIME_LIMIT_ROW) editor_popup_number(300, 200, &s.time_limit_years, 3, 999);
    else if (k == SURVIVAL_ROW) editor_popup_number(300, 200, &s.survival_years, 3, 999);
    else if (k == POPULATION_ROW) editor_popup_number(300, 200, &s.population_goal, 5, 99999);
}

void editor_open_play_click() {
    int16_t& o = scenario_map_settings.open_play;
    o = o ? 0 : 1;
    editor_dialog_changed();
}

void editor_open_play_text_click() { editor_popup_number(300, 200, &scenario_map_settings.open_play_text, 2, 50); }

void editor_win_criteria_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    // Has to come before anything reads a button's position, because the frames and the texts
    // below all take their places from the table.
    editor_win_criteria_place_rows();
    ui_draw_panel(x0 + 16, y0 + 32, 38, 26);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, 48, x0 + 16, y0 + 46, 608, FONT_LARGE_TITLE, 0);
    editor_dialog_frames(editor_win_criteria_buttons, visible_buttons());
    for (int32_t k = 0; k < WIN_CRITERIA_ROWS; k++) {
        const int32_t y = y0 + editor_win_criteria_buttons[k].y1 + 8;
        text_draw_string(TEXT_GROUP_SCENARIO, 50 + k, x0 + LABEL_X, y, FONT_NORMAL_BODY, 0);
        // Open play has no targets: its switches read off, whatever they hold.
        editor_dialog_yes_no_in(editor_win_criteria_buttons[k], s.open_play ? 0 : switch_value(k));
        const TextButton& v = editor_win_criteria_buttons[WIN_CRITERIA_ROWS + k];
        if (k < RATINGS) {
            text_draw_number_centred(s.rating_goal[k], ' ', " ", x0 + v.x1, y, 180, FONT_NORMAL_BODY, 0);
        } else if (k == POPULATION_ROW) {
            text_draw_number_centred(s.population_goal, ' ', " ", x0 + v.x1, y, 180, FONT_NORMAL_BODY, 0);
        } else {
            // Rows 4 and 5 are the only ones left here, and both hold a number of years.
            const int32_t years = k == TIME_LIMIT_ROW ? s.time_limit_years : s.survival_years;
            editor_dialog_draw_year_offset(years, v.x1 + 20, v.y1 + 8, FONT_NORMAL_BODY);
        }
    }
    if (empire_builder_mode) {
        // 109 is the open-play button's top of 101 plus the 8 by which the other rows set their
        // text lower.
        text_draw_string(TEXT_GROUP_SCENARIO, 107, x0 + LABEL_X, y0 + 109, FONT_NORMAL_BODY, 0);
        editor_dialog_yes_no_in(editor_win_criteria_buttons[ROW_TABLE], s.open_play);
        const TextButton& t = editor_win_criteria_buttons[ROW_TABLE + 1];
        text_draw_number_centred(s.open_play_text, ' ', " ", x0 + t.x1, y0 + 109, 180, FONT_NORMAL_BODY, 0);
    }
    editor_dialog_draw_hint(16, 420, 608);
}

void window_win_criteria_input() {
    // Placed again here, so that hit testing matches the present mode even if nothing has been
    // drawn since it changed.
    editor_win_criteria_place_rows();
    editor_dialog_input(editor_win_criteria_buttons, visible_buttons(), editor_dialog_back_to_city);
}
