// Neighbour patterns: the static pattern tables of shores, cracks, cliffs,
// walls, roads and aqueducts, their matcher with its running variant counters,
// and the neighbour fills for the tile in map_scan_offset. Used by the terrain,
// wall, road and aqueduct images and by the construction preview.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

struct TerrainPattern {
    uint8_t requirements[8];  // N NE E SE S SW W NW: 0 absent, 1 present, 2 any
    uint8_t offsets[4];       // image offset for map_rotation 0, 2, 4, 6
    uint8_t shape;
    uint8_t variants;
    uint8_t counter;  // the only field that changes
};
static_assert(sizeof(TerrainPattern) == 15);

inline constexpr int TERRAIN_PATTERNS_WATER = 48;
inline constexpr int TERRAIN_PATTERNS_WALL = 48;
inline constexpr int TERRAIN_PATTERNS_WALL_END = 10;
inline constexpr int TERRAIN_PATTERNS_ELEVATION = 14;
inline constexpr int TERRAIN_PATTERNS_CRACK = 17;
inline constexpr int TERRAIN_PATTERNS_DIRT_ROAD = 17;
inline constexpr int TERRAIN_PATTERNS_PAVED_ROAD = 48;
inline constexpr int TERRAIN_PATTERNS_AQUEDUCT = 16;

// Constant-initialised from the rows of terrain_patterns_tables.cpp; only the
// counters change afterwards.
extern std::array<TerrainPattern, TERRAIN_PATTERNS_WATER> terrain_patterns_water;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_WALL> terrain_patterns_wall;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_WALL_END> terrain_patterns_wall_end;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_ELEVATION> terrain_patterns_elevation;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_CRACK> terrain_patterns_crack;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_DIRT_ROAD> terrain_patterns_dirt_road;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_PAVED_ROAD> terrain_patterns_paved_road;
extern std::array<TerrainPattern, TERRAIN_PATTERNS_AQUEDUCT> terrain_patterns_aqueduct;

// Shared scratch of the map layer: the tile being worked on and its eight
// neighbour entries N, NE, E, SE, S, SW, W, NW (non-zero = present).
extern int32_t map_scan_offset;
extern std::array<int32_t, 8> map_neighbours;

// Results of the last terrain_pattern_match (all 0 when nothing matched).
extern int32_t terrain_match_offset;
extern int32_t terrain_match_shape;
extern int32_t terrain_match_variant;

// While set (null otherwise), told of every match: the record and the
// variant it gave the tile in map_scan_offset.
extern void (*terrain_match_observer)(const TerrainPattern* record, int32_t variant);

// Index + 1 of the first record matching map_neighbours, 0 when none; steps
// that record's variant counter.
int terrain_pattern_match(TerrainPattern* table, int count);
void terrain_patterns_reset(TerrainPattern* table, int count);
template <size_t N>
int terrain_pattern_match(std::array<TerrainPattern, N>& table) { return terrain_pattern_match(table.data(), N); }
template <size_t N>
void terrain_patterns_reset(std::array<TerrainPattern, N>& table) { terrain_patterns_reset(table.data(), N); }
void terrain_patterns_reset_all();
// The first matching record (index + 1, 0 none) for each of the 256 sets of
// present neighbours of one of the tables above; nullptr for any other table.
const uint8_t* terrain_pattern_first_matches(const TerrainPattern* table);

// Fills of map_neighbours for map_scan_offset. A neighbour outside the grid
// square reads as an off-map tile.
void terrain_neighbours_bits(uint16_t mask);
void terrain_neighbours_cracks();
void terrain_neighbours_elevation(int32_t height);
void terrain_neighbours_invert();
void terrain_neighbours_normalise();
int terrain_neighbours_count();

// Side tests of a grid offset.
int map_bits_east_or_west(int32_t offset, uint16_t bits);
int map_bits_north_or_south(int32_t offset, uint16_t bits);
int map_water_on_four_sides(int32_t offset);
int map_count_sides_with_bits(int32_t offset, uint16_t bits);
int map_count_diagonals_with_bits(int32_t offset, uint16_t bits);
