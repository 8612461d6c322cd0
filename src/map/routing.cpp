#include "map/routing.h"

// stub: replaced when its module is built (the grid is defined; its builder is not yet)
MapGrid<uint8_t> route_grid_citizen;
void route_grid_build_citizen() {}  // stub: replaced when its module is built
void route_grid_build_noncitizen() {}  // stub: replaced when its module is built
