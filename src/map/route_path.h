// Paths read back from the last flood into a route of the figures' route
// store, and the construction routes of road, wall and aqueduct drags: their
// floods, the walk that lays the pieces and the crossing rules of roads and
// aqueducts. Called by the figures' routing, the construction tools and the
// construction preview, right after the flood whose distances they read.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t ROUTE_PATH_MAX = 500;    // a path of this many steps fails
inline constexpr int32_t ROUTE_DISTANCE_MAX = 998;  // destinations this far fail
inline constexpr int32_t ROUTE_WALK_MAX = 399;    // tiles a construction walk may visit

extern std::array<uint8_t, ROUTE_PATH_MAX> route_path_scratch;  // last step first

// directions 8: all eight steps; any other value: the orthogonal four. Writes
// the steps from the source (where the flood started) to the destination into
// route route_id of figure_route_dirs and returns their count 1..499, or 0.
int32_t route_path_build(int32_t directions, int32_t route_id, int32_t sx, int32_t sy, int32_t dx, int32_t dy);
// Walks back from the destination like route_path_build; 1 with the first
// tile at most distance from the source in map_result_x, map_result_y.
int route_path_tile_at_distance(int32_t directions, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t distance);

// The read-back shared with the boats' paths: from the destination down
// route_distance into route_path_scratch, steps of step (1 or 2) directions.
// Ties of equal distance: with water 0 the direction toward the source wins,
// else the first; with water 1 the last tied direction wins, and a step to an
// equal distance is allowed, where tie_random equals the tile's value (tile
// random 1: map_random & 3, else tie_random itself). Returns the step count,
// 0 on failure. stop_at >= 0: returns -1 at the first tile that close to the
// source, its coordinates in map_result_x, map_result_y.
struct RouteTieRule {
    int32_t water;
    int32_t tie_random;
    int32_t tile_random;
};
int32_t route_path_read_back(int32_t step, int32_t sx, int32_t sy, int32_t dx, int32_t dy, RouteTieRule rule, int32_t stop_at);
// Copies the scratch steps, first step first, into a route; n, or 0 for a
// route id outside the store.
int32_t route_path_store(int32_t route_id, int32_t n);

inline constexpr int32_t ROUTE_CONSTRUCTION_ROAD = 0;
inline constexpr int32_t ROUTE_CONSTRUCTION_AQUEDUCT = 1;

// Mode 0 road, 1 aqueduct; 0 when the drag cannot start on that tile.
int route_flood_construction(int32_t x, int32_t y, int32_t mode);
// Over clear land only, for walls; always 1.
int route_flood_clear_land(int32_t x, int32_t y);
// Kind 0 road, 1 wall, 2 aqueduct mark, 3 aqueduct piece, 4 count only, on
// every tile from the end back to the start; 1 when the start was reached.
int route_walk_apply(int32_t sx, int32_t sy, int32_t ex, int32_t ey, int32_t kind);
int route_aqueduct_crossable(int32_t offset);
int route_road_crossable_by_aqueduct(int32_t offset);
// The aqueduct piece the construction preview draws for the tile.
int32_t route_aqueduct_piece_kind(int32_t offset);
