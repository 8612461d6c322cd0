// The price-change and demand-change editors: year, resource, rise or fall,
// and the amount of a price change or the route of a demand change.
#include "ui/window_city.h"
#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {

constexpr int32_t RESOURCE_CHOICES = 16;

// An index outside 0..19 falls back to row 0, so that the column pointers built from it stay
// within the twenty rows.
int32_t row_of(int32_t row) { return row >= 0 && row < SCHEDULE_ROWS ? row : 0; }

// One trade change: its columns in the scenario copy.
struct TradeChange {
    // Pointers into the scenario's parallel columns, all at the same row. Writing through them
    // edits the scenario at once; there is no separate buffer to commit or discard.
    int16_t* year;
    uint8_t* resource;
    uint8_t* value;  // price: the amount; demand: the route
    uint8_t* is_rise;
};

// Looks the row up from editor_price_row at each call, so a click or a redraw works on the row
// selected at that moment.
TradeChange price_change() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t p = row_of(editor_price_row);
    return {&s.price_change_year[p], &s.price_change_resource[p], &s.price_change_amount[p],
            &s.price_change_is_rise[p]};
}

// The demand counterpart of price_change. It fills the same struct in the same order, with the
// route in the value slot, which lets the click and drawing helpers serve both editors.
TradeChange demand_change() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t d = row_of(editor_demand_row);
    return {&s.demand_change_year[d], &s.demand_change_resource[d], &s.demand_change_route[d],
            &s.demand_change_is_rise[d]};
}

// Handles the four value buttons of either editor, by button_param1: year, resource, direction and
// value. The last three arguments are the only difference between the editors: where the value
// popup opens, how many digits it takes and its limit.
void value_click(const TradeChange& c, int32_t value_x, int32_t value_digits, int32_t value_max) {
    switch (button_param1) {
    case 0: editor_popup_number(200, 50, c.year, 3, 999); break;
    case 1: editor_popup_list(50, 40, RESOURCE_CHOICES, TEXT_GROUP_RESOURCES, c.resource); break;
    case 2:
        *c.is_rise = *c.is_rise ? 0 : 1;
        // The toggle writes the field itself and so reports the change here; the other cases hand
        // the field to a popup.
        editor_dialog_changed();
        break;
    case 3: editor_popup_number(value_x, 50, c.value, value_digits, value_max); break;
    default: break;
    }
}

// Zeroes the row in all four columns but leaves it in its place; the sort in close_to runs
// afterwards.
void clear(const TradeChange& c) { *c.year = *c.resource = *c.value = *c.is_rise = 0; }

// Common way out of both editors. The sort comes before the list is opened, so the list shows the
// rows in their new order. The row index may then stand for another entry, so a TradeChange taken
// earlier must not be used after this.
void close_to(void (*sort)(), uint8_t list) {
    sort();
    editor_dialog_changed();
    editor_dialog_open(list);
}

void draw_panel(int32_t title, const TextButton* b) {
    ui_draw_panel(screen_ui_x, screen_ui_y + 100, 38, 11);
    text_draw_string(TEXT_GROUP_SCENARIO, title, screen_ui_x + 20, screen_ui_y + 114, FONT_LARGE_TITLE, 0);
    editor_dialog_frames(b, TRADE_CHANGE_EDIT_BUTTONS);
}

// Draws what both editors share. It relies on the button order: 0 year, 1 resource, 2 direction, 3
// value, 4 delete, 5 OK.
void draw_common(const TradeChange& c, const TextButton* b, int32_t rise_item, int32_t delete_item) {
    text_draw_number_centred(*c.year, '+', " ", screen_ui_x + b[0].x1, screen_ui_y + b[0].y1 + 7, b[0].x2 - b[0].x1,
                             FONT_NORMAL_BODY, 0);
    // The stored year is an offset from the start of the scenario, so the calendar year is drawn
    // beside it: a start year of -300 with offset 20 shows the year for -280.
    text_draw_year(0, scenario_map_settings.start_year + *c.year, screen_ui_x + b[0].x2 + 10, screen_ui_y + b[0].y1 + 7,
                   FONT_NORMAL_BODY, 0);
    editor_dialog_text_in(b[1], TEXT_GROUP_RESOURCES, *c.resource, FONT_NORMAL_BODY);
    editor_dialog_text_in(b[2], TEXT_GROUP_SCENARIO, rise_item, FONT_NORMAL_BODY);
    text_draw_number_centred(*c.value, ' ', " ", screen_ui_x + b[3].x1, screen_ui_y + b[3].y1 + 7, b[3].x2 - b[3].x1,
                             FONT_NORMAL_BODY, 0);
    editor_dialog_text_in(b[4], TEXT_GROUP_SCENARIO, delete_item, FONT_NORMAL_BODY);
    editor_dialog_text_in(b[5], TEXT_GROUP_ANSWERS, TEXT_OK, FONT_NORMAL_BODY);
}

}  // namespace

// The first four entries carry the parameters value_click switches on. The order also has to suit
// draw_common, which addresses the buttons by index.
TextButton editor_price_edit_buttons[TRADE_CHANGE_EDIT_BUTTONS] = {
    editor_row(30, 152, 60, 25, editor_price_value_click, 0),
    editor_row(240, 152, 120, 25, editor_price_value_click, 1),
    editor_row(100, 192, 200, 25, editor_price_value_click, 2),
    editor_row(350, 192, 100, 25, editor_price_value_click, 3),
    editor_row(30, 230, 260, 25, editor_price_delete_click),
    editor_row(320, 230, 100, 25, editor_price_edit_close),
};

TextButton editor_demand_edit_buttons[TRADE_CHANGE_EDIT_BUTTONS] = {
    editor_row(30, 152, 60, 25, editor_demand_value_click, 0),
    editor_row(240, 152, 120, 25, editor_demand_value_click, 1),
    editor_row(130, 192, 200, 25, editor_demand_value_click, 2),
    editor_row(450, 152, 60, 25, editor_demand_value_click, 3),
    editor_row(30, 230, 260, 25, editor_demand_delete_click),
    editor_row(320, 230, 100, 25, editor_demand_edit_close),
};

// A price amount may have two digits, up to 99.
void editor_price_value_click() { value_click(price_change(), 500, 2, 99); }

// Clearing comes first, so that the sort already sees the emptied row.
void editor_price_delete_click() {
    clear(price_change());
    close_to(scenario_sort_price_changes, WINDOW_EDITOR_PRICE_CHANGES);
}

void editor_price_edit_close() { close_to(scenario_sort_price_changes, WINDOW_EDITOR_PRICE_CHANGES); }

// Routes are numbered 0..19: the popup stops at the last one.
void editor_demand_value_click() { value_click(demand_change(), 400, 2, DEMAND_ROUTE_MAX); }

void editor_demand_delete_click() {
    clear(demand_change());
    close_to(scenario_sort_demand_changes, WINDOW_EDITOR_DEMAND_CHANGES);
}

void editor_demand_edit_close() { close_to(scenario_sort_demand_changes, WINDOW_EDITOR_DEMAND_CHANGES); }

void editor_price_change_edit_draw() {
    const TradeChange c = price_change();
    draw_panel(95, editor_price_edit_buttons);
    // Item 103 stands for a fall and 104 for a rise; any nonzero is_rise counts as a rise.
    draw_common(c, editor_price_edit_buttons, 103 + (*c.is_rise ? 1 : 0), 105);
}

void editor_demand_change_edit_draw() {
    const TradeChange c = demand_change();
    const TextButton* b = editor_demand_edit_buttons;
    draw_panel(94, b);
    // The route's label hangs 50 pixels left of its button, so it follows if the button is moved.
    text_draw_string(TEXT_GROUP_SCENARIO, 97, screen_ui_x + b[3].x1 - 50, screen_ui_y + b[3].y1 + 7, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT_GROUP_SCENARIO, 100, screen_ui_x + 30, screen_ui_y + b[2].y1 + 7, FONT_NORMAL_BODY, 0);
    draw_common(c, b, *c.is_rise ? 99 : 98, 101);
}

void window_price_change_edit_input() {
    // The way out given here is the same function the OK button calls, so leaving either way sorts
    // the list.
    editor_dialog_input(editor_price_edit_buttons, TRADE_CHANGE_EDIT_BUTTONS, editor_price_edit_close);
}

void window_demand_change_edit_input() {
    editor_dialog_input(editor_demand_edit_buttons, TRADE_CHANGE_EDIT_BUTTONS, editor_demand_edit_close);
}

// The list is painted over the city first, and the edit panel then goes on top of it.
void window_price_change_edit_background() {
    window_city_draw_background();
    editor_price_changes_draw();
}

void window_demand_change_edit_background() {
    window_city_draw_background();
    editor_demand_changes_draw();
}
