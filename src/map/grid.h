// The tile grids of the map and the MapGeometry that places the playable
// rectangle inside them. Owns every per-tile grid, the geometry block stored in
// zvmap.inf, off-map and edge marking and the edge-safe tile reads; reset by
// new maps, template imports and map loads, read by all of the map layer.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "map/terrain.h"

inline constexpr int32_t MAP_GRID_SIDE = 162;
inline constexpr int32_t MAP_GRID_TILES = MAP_GRID_SIDE * MAP_GRID_SIDE;  // 26244
inline constexpr int32_t MAP_SIZE_MIN = 40;
inline constexpr int32_t MAP_SIZE_MAX = 160;

// Stored byte for byte in zvmap.inf and used by the terrain templates.
struct MapGeometry {
    int32_t map_template_index;
    int32_t camera_x;
    int32_t camera_y;  // always even, keeps the diamond rows aligned
    int32_t cursor_grid_offset;
    int32_t cursor_x;
    int32_t cursor_y;
    int32_t map_width;
    int32_t map_height;
    int32_t map_start_offset;
    int32_t map_row_skip;
    int32_t map_rotation;  // 0, 2, 4 or 6
    int32_t cursor_last_grid_offset;
};
static_assert(sizeof(MapGeometry) == 48);
static_assert(offsetof(MapGeometry, cursor_grid_offset) == 12);
static_assert(offsetof(MapGeometry, map_width) == 24);
static_assert(offsetof(MapGeometry, map_start_offset) == 32);
static_assert(offsetof(MapGeometry, map_rotation) == 40);
static_assert(offsetof(MapGeometry, cursor_last_grid_offset) == 44);

extern MapGeometry map_geometry;

// Steps between grid directions, numbered as Direction.
enum Direction : uint8_t {
    DIR_NORTH = 0,
    DIR_NORTHEAST = 1,
    DIR_EAST = 2,
    DIR_SOUTHEAST = 3,
    DIR_SOUTH = 4,
    DIR_SOUTHWEST = 5,
    DIR_WEST = 6,
    DIR_NORTHWEST = 7,
    DIR_NONE = 8,
};
inline constexpr std::array<int32_t, 8> map_neighbour_offsets = {-162, -161, 1, 163, 162, 161, -1, -163};
inline constexpr std::array<int8_t, 8> map_neighbour_dx = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr std::array<int8_t, 8> map_neighbour_dy = {-1, -1, 0, 1, 1, 1, 0, -1};

// value mod n in 0..n-1 for negative values too (C++ % keeps the sign).
constexpr int32_t map_wrap(int32_t value, int32_t n) { return ((value % n) + n) % n; }

template <typename T>
using MapGrid = std::array<T, MAP_GRID_TILES>;

extern MapGrid<uint16_t> map_terrain;
extern MapGrid<uint16_t> map_images;
extern MapGrid<int16_t> map_building_ids;
extern MapGrid<int16_t> map_figure_ids;
extern MapGrid<uint8_t> map_tile_bits;
extern MapGrid<uint8_t> map_footprint_pos;
extern MapGrid<uint8_t> map_random;
extern MapGrid<uint8_t> map_elevation;
extern MapGrid<uint8_t> map_aqueduct_shape;
extern MapGrid<uint8_t> map_bridge;
extern MapGrid<int8_t> map_desirability;
extern MapGrid<uint8_t> map_rubble_type;
extern MapGrid<uint8_t> map_road_network;
extern MapGrid<uint8_t> map_road_network_band;
extern MapGrid<uint8_t> map_tile_damage;
extern MapGrid<int8_t> map_legion_presence;

// map_tile_bits
inline constexpr uint8_t TILE_SIZE_MASK = 0x0f;
inline constexpr uint8_t TILE_PREVIEW = 0x10;
inline constexpr uint8_t TILE_ALT_GRASS = 0x20;
inline constexpr uint8_t TILE_BRIDGE_REMOVE = 0x40;
inline constexpr uint8_t TILE_PLAZA_OR_CRACK = 0x80;
// map_footprint_pos
inline constexpr uint8_t FOOTPRINT_POS_MASK = 0x3f;
inline constexpr uint8_t FOOTPRINT_ANCHOR = 0x40;
inline constexpr uint8_t FOOTPRINT_UNREST = 0x80;

// Sets width and height (each brought into 40..160, with a log line when it
// was not) and the start offset and row skip that follow from them.
void map_geometry_set_size(int32_t width, int32_t height);
// Reads the 48-byte block; a short buffer leaves the geometry as it was and
// returns 0. Sizes, offsets and rotation that could not come from this program
// are replaced by safe values with a log line.
int map_geometry_from_bytes(const uint8_t* bytes, size_t size);
// Brings a camera read from a file near the grid (the view then clamps it exactly),
// so no camera arithmetic can overflow; logs once and returns how many it moved.
int32_t map_camera_mend(int32_t* camera_x, int32_t* camera_y, const char* file);
void map_geometry_to_bytes(uint8_t out[48]);

inline int32_t map_grid_offset(int32_t x, int32_t y) {
    return map_geometry.map_start_offset + x + MAP_GRID_SIDE * y;
}
inline int map_tile_inside(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < map_geometry.map_width && y < map_geometry.map_height;
}
inline int map_offset_valid(int32_t offset) { return offset >= 0 && offset < MAP_GRID_TILES; }
// Map coordinates of a grid offset (may lie outside the map for border tiles).
inline int32_t map_offset_x(int32_t offset) {
    return offset % MAP_GRID_SIDE - map_geometry.map_start_offset % MAP_GRID_SIDE;
}
inline int32_t map_offset_y(int32_t offset) {
    return offset / MAP_GRID_SIDE - map_geometry.map_start_offset / MAP_GRID_SIDE;
}
// Clips each bound of a rectangle to the map; 0 when nothing of it remains.
int map_clip_rect(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);

// Grid offset of the neighbour in direction dir (0..7), or -1 when that step
// leaves the 162 x 162 square (or the offset is not in it).
int32_t map_offset_step(int32_t offset, int32_t dir);
// 1 when all eight neighbours of the offset lie inside the square, so they
// may be read by adding map_neighbour_offsets.
inline int map_offset_interior(int32_t offset) {
    int32_t gx = offset % MAP_GRID_SIDE;
    return offset >= MAP_GRID_SIDE + 1 && offset < MAP_GRID_TILES - MAP_GRID_SIDE - 1 && gx != 0 && gx != MAP_GRID_SIDE - 1;
}
// Reads that answer for a tile outside the square as if it were off the map.
inline uint16_t map_terrain_at(int32_t offset) {
    return map_offset_valid(offset) ? map_terrain[offset] : TERRAIN_OFF_MAP;
}
inline int16_t map_building_at(int32_t offset) {
    return map_offset_valid(offset) ? map_building_ids[offset] : int16_t{0};
}

// Zeroes all grids, resets the neighbour-pattern counters, then marks the
// off-map ring, fills the random grid and lays the first grass.
void map_grids_clear();
void map_mark_off_map();
void map_random_fill();
void map_mark_edges();
