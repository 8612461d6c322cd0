// Road images (dirt or paved by the tile's desirability, joining gatehouses
// along their road axis) and the road-neighbour queries of the construction
// preview and of roaming walkers. Called by the road drags, construction, the
// desirability update and the rebuild after a turn.
#pragma once
#include <cstdint>

inline constexpr int32_t ROAD_UNPAVED_FIRST = 49;  // unpaved pieces follow the paved ones in their group

void terrain_set_road(int32_t x, int32_t y, int set);
// The size x size square from (x - 1, y - 1), clipped.
void terrain_refresh_roads_area(int32_t x, int32_t y, int32_t size);
void terrain_refresh_roads();
// Image of the road at map_scan_offset, its neighbours already filled.
void terrain_road_image();
int terrain_road_is_paved();
// Adds the sides that are gatehouses whose road runs toward map_scan_offset.
void terrain_neighbours_road_gates();

// Queries on a grid offset; each leaves its entries in map_neighbours.
int map_road_sides_count(int32_t offset);
int map_road_exits(int32_t offset);
// After map_road_exits: the longest run of consecutive road-or-ramp tiles
// going round the eight neighbours (0..8).
int map_road_neighbour_run(int32_t offset);
