#include "info/debug.h"

// stub: replaced when its module is built
void debug_network_info_draw() {}
// stub: replaced when its module is built
int32_t debug_evolve_info_on;
int32_t debug_building_info_on;
int32_t debug_figure_info_on;
