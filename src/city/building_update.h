// Weekly building updates that are not houses, stores or figures: labour
// access decay (tick 12), the boat reach of docks (tick 19) and the road
// access of every building with the rule that keeps the map's exit reachable
// from its entry (tick 21 and after a saved game is loaded).
#pragma once
#include <cstdint>

// Production and water have modules of their own; the gods and the tick
// schedule reach them through this header.
#include "city/industry.h"
#include "city/water_supply.h"

void building_decay_houses_covered();
void building_update_dock_reach();
int building_dock_site_reachable(int32_t x, int32_t y);
void building_update_road_access();
// After a saved game is loaded: the road fields of the buildings that are not
// houses, without counting a week of the houses' lost contact.
void building_refresh_road_access();
void building_remove_newest();
