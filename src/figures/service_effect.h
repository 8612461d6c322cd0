// The service pass: whenever a walking figure reaches a tile, the buildings
// around it get what its type brings, and the houses reached are booked to
// its home building. Called by the route walk and the roaming walk.
#pragma once
#include <cstdint>

inline constexpr int32_t HOUSES_COVERED_MAX = 300;

// 1 when a rioter's action ended its walk on this tile, else 0.
int figure_serve_tile(int32_t id);
