// The scenario page of the editor's side panel: the scenario's name, ten rows
// that open the scenario dialogs or step a value (climate, enemy), and the
// map picture with its two arrows. Drawn over the map view while the panel
// shows its scenario page; its input takes the mouse from the map.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t SCENARIO_PANEL_ROWS = 10;
inline constexpr int32_t MAP_PICTURE_COUNT = 16;

extern TextButton editor_scenario_buttons[SCENARIO_PANEL_ROWS];
extern ArrowButton editor_scenario_arrows[2];

void editor_scenario_panel_draw();
// 1 when a row or arrow took the mouse.
int editor_scenario_panel_input();

// Row callbacks (button_param1 is the row's window where it opens one).
void editor_scenario_open_click();
void editor_scenario_climate_click();
void editor_scenario_enemy_click();
// Arrows: button_param1 1 steps back, 0 forward.
void editor_map_picture_click();
