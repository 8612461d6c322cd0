// Developer overlays, each drawn only while its switch is on. Drawn by the
// frame driver and the city view.
#pragma once
#include <cstdint>

void debug_network_info_draw();
// Switches of the evolve, building and figure overlays (0 off); the interface
// reset turns them off.
extern int32_t debug_evolve_info_on;
extern int32_t debug_building_info_on;
extern int32_t debug_figure_info_on;
