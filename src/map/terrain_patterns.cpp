/*
 * Chooses a tile's image from the state of its eight neighbours. A caller puts the tile in
 * map_scan_offset, runs one of the fills to write map_neighbours, may invert or edit the entries,
 * then calls terrain_pattern_match and reads the three terrain_match results. All of this is
 * shared global state, so the entries must be used before the next fill and the results read
 * before the next match. The side and diagonal tests at the end take an offset of their own and
 * leave that state alone.
 */
#include "map/terrain_patterns.h"

#include "map/grid.h"
#include "map/terrain.h"

int32_t map_scan_offset;
std::array<int32_t, 8> map_neighbours;
int32_t terrain_match_offset;
int32_t terrain_match_shape;
int32_t terrain_match_variant;

static int record_matches(const TerrainPattern& p) {
    for (int i = 0; i < 8; i++) {
        uint8_t need = p.requirements[i];
        if (need == 2) continue;
        if ((need == 1) != (map_neighbours[i] != 0)) return 0;
    }
    return 1;
}

void (*terrain_match_observer)(const TerrainPattern* record, int32_t variant);

int terrain_pattern_match(TerrainPattern* table, int count) {
    const uint8_t* first = terrain_pattern_first_matches(table);
    int from = 0;
    // An indexed table starts at the record found by mask: N, E and S present give 1 + 4 + 16 =
    // 21, for which the water index holds 2, so the walk starts at record 1. A 0 starts it at
    // count, which leads to the zero results. A table with no index is walked from record 0.
    if (first) {
        int mask = 0;
        for (int i = 0; i < 8; i++) mask |= (map_neighbours[i] != 0) << i;
        from = first[mask] ? first[mask] - 1 : count;
    }
    for (int r = from; r < count; r++) {
        TerrainPattern& p = table[r];
        if (!record_matches(p)) continue;
        terrain_match_offset = p.offsets[map_wrap(map_geometry.map_rotation / 2, 4)];
        terrain_match_shape = p.shape;
        // The variant cycles per record across every tile that matches it.
        p.counter = static_cast<uint8_t>(p.counter + 1);
        // The step comes before the use, so after a reset a record with 4 variants gives 1, 2, 3,
        // 0; one with 0 or 1 variants stays at 0.
        if (p.counter >= p.variants) p.counter = 0;
        terrain_match_variant = p.counter;
        if (terrain_match_observer) terrain_match_observer(&p, p.counter);
        return r + 1;
    }
    terrain_match_offset = 0;
    terrain_match_shape = 0;
    terrain_match_variant = 0;
    return 0;
}

void terrain_patterns_reset(TerrainPattern* table, int count) {
    for (int r = 0; r < count; r++) table[r].counter = 0;
}

void terrain_patterns_reset_all() {
    terrain_patterns_reset(terrain_patterns_water);
    terrain_patterns_reset(terrain_patterns_wall);
    terrain_patterns_reset(terrain_patterns_wall_end);
    terrain_patterns_reset(terrain_patterns_elevation);
    terrain_patterns_reset(terrain_patterns_crack);
    terrain_patterns_reset(terrain_patterns_dirt_road);
    terrain_patterns_reset(terrain_patterns_paved_road);
    terrain_patterns_reset(terrain_patterns_aqueduct);
}

void terrain_neighbours_bits(uint16_t mask) {
    int32_t o = map_scan_offset;
    if (map_offset_interior(o)) {
        // Entries keep the masked bits, not 1; terrain_neighbours_normalise makes them 0 or 1.
        for (int i = 0; i < 8; i++) map_neighbours[i] = map_terrain[o + map_neighbour_offsets[i]] & mask;
        return;
    }
    for (int i = 0; i < 8; i++) map_neighbours[i] = map_terrain_at(map_offset_step(o, i)) & mask;
}

void terrain_neighbours_cracks() {
    for (int i = 0; i < 8; i++) {
        int32_t n = map_offset_step(map_scan_offset, i);
        // The tile bit serves plazas as well as cracks, so rock is required too.
        map_neighbours[i] = n >= 0 && (map_terrain[n] & TERRAIN_ROCK) && (map_tile_bits[n] & TILE_PLAZA_OR_CRACK);
    }
}

void terrain_neighbours_elevation(int32_t height) {
    for (int i = 0; i < 8; i++) {
        int32_t n = map_offset_step(map_scan_offset, i);
        // A neighbour off the grid has height 0 here, so it is present only for a height of 0 or
        // less.
        map_neighbours[i] = (n >= 0 ? map_elevation[n] : 0) >= height;
    }
}

void terrain_neighbours_invert() {
    for (int32_t& e : map_neighbours) e = e == 0;
}

void terrain_neighbours_normalise() {
    for (int32_t& e : map_neighbours) e = e != 0;
}

int terrain_neighbours_count() {
    int n = 0;
    for (int32_t e : map_neighbours) n += e != 0;
    return n;
}

static int has_bits(int32_t offset, int dir, uint16_t bits) {
    return (map_terrain_at(map_offset_step(offset, dir)) & bits) != 0;
}

int map_bits_east_or_west(int32_t offset, uint16_t bits) {
    return has_bits(offset, DIR_EAST, bits) || has_bits(offset, DIR_WEST, bits);
}

int map_bits_north_or_south(int32_t offset, uint16_t bits) {
    return has_bits(offset, DIR_NORTH, bits) || has_bits(offset, DIR_SOUTH, bits);
}

int map_water_on_four_sides(int32_t offset) {
    return map_count_sides_with_bits(offset, TERRAIN_WATER) == 4;
}

int map_count_sides_with_bits(int32_t offset, uint16_t bits) {
    return has_bits(offset, DIR_NORTH, bits) + has_bits(offset, DIR_EAST, bits) + has_bits(offset, DIR_SOUTH, bits) +
           has_bits(offset, DIR_WEST, bits);
}

int map_count_diagonals_with_bits(int32_t offset, uint16_t bits) {
    return has_bits(offset, DIR_NORTHEAST, bits) + has_bits(offset, DIR_SOUTHEAST, bits) +
           has_bits(offset, DIR_SOUTHWEST, bits) + has_bits(offset, DIR_NORTHWEST, bits);
}
