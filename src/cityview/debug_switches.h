// Switches of the developer overlays the city view draws (0 off): the
// evolve, building and figure overlays. The debug screen turns them on;
// the interface reset turns them off.
#pragma once
#include <cstdint>

extern int32_t debug_evolve_info_on;
extern int32_t debug_building_info_on;
extern int32_t debug_figure_info_on;
