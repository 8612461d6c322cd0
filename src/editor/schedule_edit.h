// The edit windows of one schedule entry: a request, an invasion, a price
// change and a demand change, each with its values, a delete button and OK.
// Closing one sorts its schedule, so the entry may move to another row.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t REQUEST_EDIT_BUTTONS = 7;
inline constexpr int32_t INVASION_EDIT_BUTTONS = 7;
inline constexpr int32_t TRADE_CHANGE_EDIT_BUTTONS = 6;
// Longest deadline that its months still fit in their byte (12 a year).
inline constexpr int32_t REQUEST_DEADLINE_YEARS_MAX = 21;
inline constexpr int32_t DEMAND_ROUTE_MAX = 19;
inline constexpr int32_t INVASION_AMOUNT_MAX = 120;

extern TextButton editor_request_edit_buttons[REQUEST_EDIT_BUTTONS];
extern TextButton editor_invasion_edit_buttons[INVASION_EDIT_BUTTONS];
extern TextButton editor_price_edit_buttons[TRADE_CHANGE_EDIT_BUTTONS];
extern TextButton editor_demand_edit_buttons[TRADE_CHANGE_EDIT_BUTTONS];

void editor_request_edit_draw();
void editor_invasion_edit_draw();
void editor_price_change_edit_draw();
void editor_demand_change_edit_draw();
void window_request_edit_input();
void window_invasion_edit_input();
void window_price_change_edit_input();
void window_demand_change_edit_input();
// Backgrounds: the list each editor is drawn over.
void window_request_edit_background();
void window_invasion_edit_background();
void window_price_change_edit_background();
void window_demand_change_edit_background();

// button_param1 picks the value: 0 year, 1 amount, 2 resource, 3 deadline, 4 favour.
void editor_request_value_click();
void editor_request_delete_click();
void editor_request_edit_close();
// 0 year, 1 amount, 2 kind, 3 landing point, 4 target.
void editor_invasion_value_click();
void editor_invasion_delete_click();
void editor_invasion_edit_close();
// 0 year, 1 resource, 2 rise or fall, 3 amount (price) or route (demand).
void editor_price_value_click();
void editor_price_delete_click();
void editor_price_edit_close();
void editor_demand_value_click();
void editor_demand_delete_click();
void editor_demand_edit_close();
