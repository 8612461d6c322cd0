/*
 * Runs the dialog where a scenario's special events are switched on or off and dated. A table of
 * thirteen buttons drives it: ten for the rows' own setting, then three for the years of the first
 * three rows. Clicks and drawing both turn a row number into a field of scenario_map_settings
 * through event_switch and event_year, so the two lookup tables, the button order and the text
 * items must keep the same row order.
 */
#include "editor/special_events.h"

#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"

namespace {
constexpr int32_t TEXT_AT_RANDOM = 13;
constexpr int32_t EARTHQUAKE_SIZES = 4;
constexpr int32_t ROW_Y = 112, ROW_STEP = 30;
constexpr int32_t LABEL_X = 32, FIRST_X = 216, SECOND_X = 326;

constexpr TextButton first(int32_t k) {
    return editor_row(FIRST_X, ROW_Y + ROW_STEP * k, 100, 24, editor_special_event_click, k);
}
constexpr TextButton second(int32_t k) {
    return editor_row(SECOND_X, ROW_Y + ROW_STEP * k, 150, 24, editor_special_event_year_click, k);
}

// The on/off field of rows 1..9 and the year of rows 0..2.
int32_t* event_switch(int32_t k) {
    // Row 0 has no on/off field, since its button steps through sizes instead, so it gives null
    // just as a row out of range does. Callers must handle row 0 before they dereference the
    // result.
    ScenarioSettings& s = scenario_map_settings;
    int32_t* switches[SPECIAL_EVENT_ROWS] = {
        nullptr,                     &s.gladiator_revolt_enabled, &s.dated_message_enabled,
        &s.event_sea_trade_problem,  &s.event_land_trade_problem, &s.event_wage_rise,
        &s.event_wage_fall,          &s.event_contaminated_water, &s.event_iron_mine_collapse,
        &s.event_clay_pit_flood,
    };
    return k >= 0 && k < SPECIAL_EVENT_ROWS ? switches[k] : nullptr;
}

int32_t* event_year(int32_t k) {
    ScenarioSettings& s = scenario_map_settings;
    int32_t* years[DATED_EVENT_ROWS] = {&s.earthquake_year, &s.gladiator_revolt_year, &s.dated_message_year};
    return k >= 0 && k < DATED_EVENT_ROWS ? years[k] : nullptr;
}

}  // namespace

// The position in this table and button_param1 differ for the year buttons: entry 11 is second(1)
// and passes 1, the row whose year it edits.
TextButton editor_special_events_buttons[SPECIAL_EVENT_ROWS + DATED_EVENT_ROWS] = {
    first(0), first(1), first(2), first(3), first(4), first(5), first(6),
    first(7), first(8), first(9), second(0), second(1), second(2),
};

void editor_special_event_click() {
    const int32_t k = button_param1;
    if (k == 0) {
        int32_t& size = scenario_map_settings.earthquake_severity;
        // Steps 0, 1, 2, 3 and back to 0: at 3, size + 1 is 4 and wraps. A negative value also
        // restarts at 0.
        size = size + 1 >= EARTHQUAKE_SIZES || size < 0 ? 0 : size + 1;
    } else if (int32_t* on = event_switch(k)) {
        *on = *on ? 0 : 1;
    } else {
        // An unknown row leaves before the call below, so the scenario is not reported as changed
        // when nothing was.
        return;
    }
    editor_dialog_changed();
}

void editor_special_event_year_click() {
    if (int32_t* year = event_year(button_param1)) editor_popup_number(300, 100, year, 3, 999);
}

void editor_special_events_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 16, y0 + 32, 30, 26);
    text_draw_string_centred(TEXT_GROUP_SPECIAL_EVENTS, 0, x0 + 16, y0 + 46, 480, FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_SPECIAL_EVENTS, 11, x0 + FIRST_X, y0 + 88, 100, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(TEXT_GROUP_SPECIAL_EVENTS, 12, x0 + SECOND_X, y0 + 88, 150, FONT_NORMAL_BODY, 0);
    editor_dialog_frames(editor_special_events_buttons, SPECIAL_EVENT_ROWS + DATED_EVENT_ROWS);
    for (int32_t k = 0; k < SPECIAL_EVENT_ROWS; k++) {
        // The 6 sets the text below the button's top edge: row 2 has its button at 172 and its
        // text at 178.
        const int32_t y = y0 + ROW_Y + ROW_STEP * k + 6;
        text_draw_string(TEXT_GROUP_SPECIAL_EVENTS, k + 1, x0 + LABEL_X, y, FONT_NORMAL_BODY, 0);
        const TextButton& b = editor_special_events_buttons[k];
        // Row 0 is taken out first because event_switch gives null for it; rows 1 to 9 have a
        // field, so the dereference in the other branch holds.
        if (k == 0) editor_dialog_text_in(b, TEXT_GROUP_EARTHQUAKES, s.earthquake_severity, FONT_NORMAL_BODY);
        else editor_dialog_yes_no_in(b, *event_switch(k));
        if (k < DATED_EVENT_ROWS) {
            // Year buttons follow the ten row buttons, so row 1 finds its year button at entry 11.
            const TextButton& v = editor_special_events_buttons[SPECIAL_EVENT_ROWS + k];
            editor_dialog_draw_year_offset(*event_year(k), v.x1 + 20, v.y1 + 6, FONT_NORMAL_BODY);
        } else {
            text_draw_string_centred(TEXT_GROUP_SPECIAL_EVENTS, TEXT_AT_RANDOM, x0 + SECOND_X, y, 150, FONT_NORMAL_BODY, 0);
        }
    }
    editor_dialog_draw_hint(16, 420, 480);
}

void window_special_events_input() {
    editor_dialog_input(editor_special_events_buttons, SPECIAL_EVENT_ROWS + DATED_EVENT_ROWS,
                        editor_dialog_back_to_city);
}
