// Water floods and boat paths: the open-sea border costs more and waits in
// the queue, and the read-back breaks ties by a random value. Used by the
// figures' routing of boats and river drifters.
#pragma once
#include <cstdint>

#include "map/grid.h"

inline constexpr int32_t ROUTE_WATER_TAKE_MAX = 50000;  // tiles taken from the queue per flood
inline constexpr int32_t ROUTE_WATER_BORDER_WAITS = 4;

// How often route_flood_water put a border tile back into the queue.
extern MapGrid<uint8_t> route_requeue_count;

// Both flood the whole map from the tile; 0 when it is blocked water.
// Ordinary boats: four directions, low bridges closed, border tiles +5 a step.
int route_flood_water(int32_t x, int32_t y);
// River drifters: eight directions over every water value but blocked.
int route_flood_water_8(int32_t x, int32_t y);
// Eight-direction read-back of a water flood; ties by rand_a_bits7 & 3 taken
// once, compared per tile with map_random & 3 when tile_random is 1.
int32_t route_path_build_water(int32_t route_id, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t tile_random);
