// The lists of the scenario's four schedules (requests, invasions, price and
// demand changes): twenty rows each, empty entries shown as such; a click
// opens the entry in its edit window. Owns the rows being edited.
#pragma once
#include <array>
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t SCHEDULE_ROWS = 20;

extern int32_t editor_request_row;
extern int32_t editor_invasion_row;
extern int32_t editor_price_row;
extern int32_t editor_demand_row;

// One table for all four lists; button_param1 is the entry.
extern std::array<TextButton, SCHEDULE_ROWS> editor_schedule_list_buttons;

// The text item of an invasion kind in its text group.
int32_t editor_invasion_kind_text(int32_t kind);

void editor_requests_draw();
void editor_invasions_draw();
void editor_price_changes_draw();
void editor_demand_changes_draw();
void window_requests_input();
void window_invasions_input();
void window_price_changes_input();
void window_demand_changes_input();
