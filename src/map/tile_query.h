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
// The same test for any terrain bits: 1 when every such ring tile has one of them.
int map_ring_all(int32_t x, int32_t y, int32_t d, uint16_t bits);

// 1 when a tile next to the size x size footprint at (x, y) has TERRAIN_WATER.
int map_water_beside(int32_t x, int32_t y, int32_t size);

// Coordinates found by the tile searches and the path walks, read by the
// caller right after a true result.
extern int32_t map_result_x;
extern int32_t map_result_y;

// The 4 x size tiles touching the sides of the footprint at (x, y), clockwise
// from the tile above the anchor; count 0 for a size outside 1..5.
struct AdjacentTiles {
    RingCoord tiles[20];
    int32_t count;
};
AdjacentTiles map_adjacent_tiles(int32_t size);

// Roads, walls and water around footprints. Searches that name a tile leave
// it in map_result_x / map_result_y.
int map_has_road_near(int32_t x, int32_t y, int32_t size, int32_t max_distance);
int map_road_in_square(int32_t x, int32_t y, int32_t size, int32_t d, int32_t flag);
int map_wall_top_near(int32_t x, int32_t y, int32_t size, int32_t max_distance);
int map_best_road_tile(int32_t x, int32_t y, int32_t size);
int map_best_road_tile_triple(int32_t x, int32_t y);
int map_road_at_side_middle(int32_t x, int32_t y);
// From the distances of the last flood: the grid offset + 1 of the chosen tile, or 0.
int32_t map_reachable_road_beside(int32_t x, int32_t y, int32_t size);
int32_t map_reachable_road_beside_triple(int32_t x, int32_t y, int32_t size);
int map_free_or_road_beside(int32_t x, int32_t y, int32_t size);
int map_wall_beside(int32_t x, int32_t y, int32_t size);
int map_water_reached_beside(int32_t x, int32_t y, int32_t size);
int map_open_water_beside(int32_t x, int32_t y, int32_t size);

// Boats: docks and wharves with their mooring tiles, the berth where a boat
// waits, fishing points and open water.
int32_t map_find_free_dock(int32_t ship_id);
int32_t map_find_free_wharf(int32_t boat_id);
int32_t map_find_dock_berth();
int map_nearest_fishing_point(int32_t figure_id);
int map_boat_settled(int32_t boat_id);
int map_find_open_water(int32_t boat_id);
int map_find_quiet_tile(int32_t x, int32_t y, int strict);

// A building's desirability over the rings around it, clamped to -100..100.
void map_desirability_add(int32_t x, int32_t y, int32_t size, int32_t value, int32_t rings_per_step, int32_t step,
                          int32_t range);
void map_desirability_add_ring(int32_t x, int32_t y, int32_t size, int32_t d, int32_t value);
