// Tile queries over the grids: the square rings around footprints of every
// size (as coordinate and grid-offset lists) and the ring tests of tree, rock
// and meadow density. Ring offsets are built once at start-up; read by the
// terrain images and the desirability update.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int MAP_RING_SIZES = 5;  // footprints 1..5
inline constexpr int MAP_RINGS = 6;       // rings 1..6
inline constexpr int MAP_RING_ENTRIES = 264;  // the longest list, size 5

struct RingCoord {
    int8_t dx, dy;
};

// Ring d around a footprint of size s: map_ring_count[s][d] tiles from entry
// map_ring_start[s][d] of that size's list, clockwise from (0, -d).
extern const std::array<std::array<RingCoord, MAP_RING_ENTRIES>, MAP_RING_SIZES + 1> map_ring_coords;
extern const std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> map_ring_count;
extern const std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> map_ring_start;
extern std::array<std::array<int32_t, MAP_RING_ENTRIES>, MAP_RING_SIZES + 1> map_ring_offsets;

void map_build_ring_tables();
// 1 when ring tile index of ring d around the size-s footprint at (x, y) lies
// more than one tile beyond the map (the border ring counts as inside).
int map_ring_tile_outside(int32_t x, int32_t y, int32_t size, int32_t d, int32_t index);
// Ring d (1..6) around the single tile (x, y): 1 when every ring tile not
// outside has tree or rock, respectively meadow.
int map_ring_all_tree_or_rock(int32_t x, int32_t y, int32_t d);
int map_ring_all_meadow(int32_t x, int32_t y, int32_t d);

// 1 when a tile next to the size x size footprint at (x, y) has TERRAIN_WATER.
int map_water_beside(int32_t x, int32_t y, int32_t size);

// Coordinates found by the tile searches and the path walks, read by the
// caller right after a true result.
extern int32_t map_result_x;
extern int32_t map_result_y;
