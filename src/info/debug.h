// Developer overlays that print internal values over the map view under
// their own labels: the city, evolve, building, figure and network screens,
// each drawn only while its switch is on (nothing in the program turns one
// on; a developer build binds them). The frame driver calls them.
#pragma once
#include <cstdint>

#include "cityview/debug_switches.h"

extern int32_t debug_city_info_on;
extern int32_t debug_network_info_on;
extern int32_t debug_watched_figure;
// Spare values of the city screen that nothing writes.
extern int32_t debug_test_value1, debug_test_value2, debug_test_value3, debug_test_value4;

void debug_city_info_draw();
void debug_evolve_info_draw();
void debug_building_info_draw();
void debug_figure_info_draw();
void debug_network_info_draw();
// The overlays of the city view in their order: all four in game mode, the
// building screen alone in the editor.
void debug_city_overlays_draw(int32_t editor);
// The figure the figure screen follows after a pick of grid offset g (-1 off the map).
void debug_watch_pick(int32_t g);
