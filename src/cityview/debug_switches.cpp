/*
 * Static storage starts the switches at 0, so the overlays begin off.
 */
#include "cityview/debug_switches.h"

int32_t debug_evolve_info_on;
int32_t debug_building_info_on;
int32_t debug_figure_info_on;
