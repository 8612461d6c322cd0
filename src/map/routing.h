// Routing grids: the passability of every tile for citizens, other walkers,
// boats and wall sentries. Rebuilt whole after terrain or building changes;
// read by figures, construction routes and the road queries.
#pragma once
#include <cstdint>

#include "map/grid.h"

extern MapGrid<uint8_t> route_grid_citizen;
void route_grid_build_citizen();
void route_grid_build_noncitizen();
