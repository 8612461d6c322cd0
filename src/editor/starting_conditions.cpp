/*
 * Runs two linked dialogs over scenario_map_settings: a page of nine starting conditions and a
 * small one for the start year. The page's second row opens the year dialog, which is drawn on top
 * of the page and leads back to it. Clicks either change a field in place and report the change,
 * or hand the field's address to a number popup. Rows count from 1 in the layout and drawing code,
 * while the tables and the milestones count from 0.
 */
#include "editor/starting_conditions.h"

#include "ui/window_city.h"
#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {
constexpr int32_t ROW_X = 262, ROW_Y = 76, ROW_STEP = 40, ROW_W = 200, ROW_H = 30;
constexpr int32_t LABEL_X = 32;
// Text items by row, at index n - 1; they must stay in the order of the button table and of the
// cases in draw_value.
constexpr int32_t row_labels[STARTING_CONDITION_ROWS] = {108, 89, 39, 68, 43, 80, 91, 92, 93};

// n counts from 1, so row 1 sits at 76 and row 9 at 76 + 40 * 8 = 396.
constexpr TextButton row(int32_t n, ButtonCallback cb, int32_t param) {
    return editor_row(ROW_X, ROW_Y + ROW_STEP * (n - 1), ROW_W, ROW_H, cb, param);
}

// Shows the current value of row n inside its button b. The case numbers have to match the order
// of editor_starting_conditions_buttons, since nothing else ties a value to its button.
void draw_value(int32_t n, const TextButton& b) {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t x = screen_ui_x + b.x1, y = screen_ui_y + b.y1 + 8;
    switch (n) {
    case 1:
        editor_dialog_text_in(b, TEXT_GROUP_RANKS, s.start_rank, FONT_NORMAL_BODY);
        break;
    case 2:
        text_draw_year(0, s.start_year, x + 60, y, FONT_NORMAL_BODY, 0);
        break;
    case 3:
        text_draw_number_centred(s.initial_funds, ' ', " ", x, y, ROW_W, FONT_NORMAL_BODY, 0);
        break;
    case 4:
        text_draw_number_centred(s.rescue_loan, ' ', " ", x, y, ROW_W, FONT_NORMAL_BODY, 0);
        break;
    case 5:
        editor_dialog_yes_no_in(b, s.rome_supplies_wheat);
        break;
    case 6:
        editor_dialog_yes_no_in(b, s.river_drifters);
        break;
    default:
        // Rows 7 to 9 are the milestones, so n - 7 gives 0 to 2. A row added before them would
        // shift this index.
        editor_dialog_draw_year_offset(s.milestone_years[n - 7], b.x1 + 30, b.y1 + 8, FONT_NORMAL_BODY);
        break;
    }
}

// The year dialog's way out: it reopens the conditions page, where the page itself goes back to
// the city.
void back_to_conditions() { editor_dialog_open(WINDOW_EDITOR_STARTING_CONDITIONS); }

}  // namespace

TextButton editor_starting_conditions_buttons[STARTING_CONDITION_ROWS] = {
    row(1, editor_start_rank_click, 0),     row(2, editor_start_year_open_click, 0),
    row(3, editor_money_click, 0),          row(4, editor_money_click, 1),
    row(5, editor_start_toggle_click, 0),   row(6, editor_start_toggle_click, 1),
    row(7, editor_milestone_click, 0),      row(8, editor_milestone_click, 1),
    row(9, editor_milestone_click, 2),
};

TextButton editor_start_year_buttons[2] = {
    editor_row(158, 100, 100, 30, editor_start_era_click),
    editor_row(278, 100, 120, 30, editor_start_year_click),
};

void editor_start_rank_click() {
    int16_t& r = scenario_map_settings.start_rank;
    // Cycles through 0 to 9: at 9, r + 1 reaches RANK_COUNT and the rank returns to 0, as it does
    // from a negative value.
    r = static_cast<int16_t>(r + 1 >= RANK_COUNT || r < 0 ? 0 : r + 1);
    // The rank travels with the map like every other field here.
    editor_dialog_changed();
}

void editor_start_year_open_click() { editor_dialog_open(WINDOW_EDITOR_START_YEAR); }

void editor_money_click() {
    ScenarioSettings& s = scenario_map_settings;
    // The popup gets the address of the field itself, with five digits and 99999 as the limit. Any
    // nonzero parameter picks the rescue loan.
    editor_popup_number(screen_ui_x + 140, screen_ui_y + 56, button_param1 ? &s.rescue_loan : &s.initial_funds, 5,
                        99999);
}

void editor_start_toggle_click() {
    ScenarioSettings& s = scenario_map_settings;
    if (button_param1) s.river_drifters = s.river_drifters ? 0 : 1;
    else s.rome_supplies_wheat = s.rome_supplies_wheat ? 0 : 1;
    editor_dialog_changed();
}

void editor_milestone_click() {
    // A parameter outside 0..2 falls back to the first milestone, which keeps the index inside the
    // three used here.
    const int32_t k = button_param1 >= 0 && button_param1 < 3 ? button_param1 : 0;
    editor_popup_number(300, 100, &scenario_map_settings.milestone_years[k], 3, 999);
}

void editor_start_era_click() {
    int16_t& y = scenario_map_settings.start_year;
    // The sign of the year is its era, so changing era is a negation: -350 becomes 350 and the
    // next click restores it. Year 0 stays 0.
    y = static_cast<int16_t>(-y);
    editor_dialog_changed();
}

void editor_start_year_click() { editor_popup_number(240, 180, &scenario_map_settings.start_year, 3, 999); }

void editor_starting_conditions_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0, y0 + 28, 30, 28);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, 88, x0, y0 + 42, 480, FONT_LARGE_TITLE, 0);
    for (int32_t n = 1; n <= STARTING_CONDITION_ROWS; n++) {
        const TextButton& b = editor_starting_conditions_buttons[n - 1];
        editor_dialog_frame(b, n);
        text_draw_string(TEXT_GROUP_SCENARIO, row_labels[n - 1], x0 + LABEL_X, y0 + b.y1 + 8, FONT_NORMAL_BODY, 0);
        draw_value(n, b);
    }
    editor_dialog_draw_hint(0, 446, 480);
}

void window_starting_conditions_input() {
    editor_dialog_input(editor_starting_conditions_buttons, STARTING_CONDITION_ROWS, editor_dialog_back_to_city);
}

void editor_start_year_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    const int16_t year = scenario_map_settings.start_year;
    ui_draw_panel(x0 + 128, y0 + 44, 20, 10);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, 13, x0 + 128, y0 + 58, 320, FONT_LARGE_TITLE, 0);
    editor_dialog_frames(editor_start_year_buttons, 2);
    // Zero counts with the positive years, so it shows era item 1; negative years show item 0.
    editor_dialog_text_in(editor_start_year_buttons[0], TEXT_GROUP_ERAS, year >= 0 ? 1 : 0, FONT_NORMAL_BODY);
    const TextButton& b = editor_start_year_buttons[1];
    // The era button already tells the sign, so the number is drawn without it: -350 reads as 350.
    text_draw_number_centred(year < 0 ? -year : year, ' ', " ", x0 + b.x1, y0 + b.y1 + 8, b.x2 - b.x1,
                             FONT_NORMAL_BODY, 0);
    editor_dialog_draw_hint(128, 170, 320);
}

void window_start_year_input() { editor_dialog_input(editor_start_year_buttons, 2, back_to_conditions); }

void window_starting_conditions_background() { window_city_draw_background(); }

void window_start_year_background() {
    // Painted from back to front: the city first, then the conditions page, so that the page stays
    // visible behind the year dialog.
    window_city_draw_background();
    editor_starting_conditions_draw();
}
