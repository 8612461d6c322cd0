// The allowed-buildings dialog: entries 1..47 of the scenario's list in three
// columns, each a switch between allowed and forbidden. Entry 48 (a building
// type the game never offers) and the unused entries 0 and 49 are not shown.
#pragma once
#include <array>
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t ALLOWED_BUILDING_FIRST = 1;
inline constexpr int32_t ALLOWED_BUILDING_ROWS = 47;

extern std::array<TextButton, ALLOWED_BUILDING_ROWS> editor_allowed_buildings_buttons;

void editor_allowed_buildings_draw();
void window_allowed_buildings_input();
// button_param1: the entry 1..47.
void editor_allowed_building_click();
