/*
 * Picks the image of wall tiles from what stands around them. Every refresh ends in refresh_rect,
 * which clips the square and hands each wall tile to wall_image; that function puts the tile in
 * map_scan_offset, and the neighbour fills and gatehouse tests read it from there. The fills
 * overwrite map_neighbours and the pattern matches leave their result in terrain_match_offset and
 * terrain_match_variant, so fill, match and image have to follow each other directly.
 */
#include "map/terrain_walls.h"

#include "map/construction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"

namespace {

uint16_t terrain_toward(int32_t dir) { return map_terrain_at(map_offset_step(map_scan_offset, dir)); }

// Yields -1 for a delta that is no neighbour step; the gatehouse lookup then answers 0, and the
// junction rule finds no row for it.
int dir_of_delta(int32_t delta) {
    for (int d = 0; d < 8; d++)
        if (map_neighbour_offsets[d] == delta) return d;
    return -1;
}

// One row of the junction rule: which diagonal holds the rest of the gatehouse,
// the class it starts with, and the tiles of the four checks.
struct JunctionRow {
    int8_t side, gate_diagonal, start, must_be_wall, both_wall_a, both_wall_b, both_class, open_a, open_b;
};
// Each side has two rows, told apart by the diagonal that holds the same gatehouse: one leads to
// class 1 or 2, its mirror image to class 3 or 4.
constexpr JunctionRow junction_rows[8] = {
    {DIR_NORTH, DIR_NORTHEAST, 1, DIR_EAST, DIR_WEST, DIR_SOUTHWEST, 2, DIR_SOUTH, DIR_SOUTHEAST},
    {DIR_NORTH, DIR_NORTHWEST, 3, DIR_WEST, DIR_EAST, DIR_SOUTHEAST, 4, DIR_SOUTH, DIR_SOUTHWEST},
    {DIR_WEST, DIR_SOUTHWEST, 1, DIR_SOUTH, DIR_NORTH, DIR_NORTHEAST, 2, DIR_EAST, DIR_SOUTHEAST},
    {DIR_WEST, DIR_NORTHWEST, 3, DIR_NORTH, DIR_SOUTH, DIR_SOUTHEAST, 4, DIR_EAST, DIR_NORTHEAST},
    {DIR_SOUTH, DIR_SOUTHEAST, 1, DIR_EAST, DIR_WEST, DIR_NORTHWEST, 2, DIR_NORTH, DIR_NORTHEAST},
    {DIR_SOUTH, DIR_SOUTHWEST, 3, DIR_WEST, DIR_EAST, DIR_NORTHEAST, 4, DIR_NORTH, DIR_NORTHWEST},
    {DIR_EAST, DIR_SOUTHEAST, 1, DIR_SOUTH, DIR_NORTH, DIR_NORTHWEST, 2, DIR_WEST, DIR_SOUTHWEST},
    {DIR_EAST, DIR_NORTHEAST, 3, DIR_NORTH, DIR_SOUTH, DIR_SOUTHWEST, 4, DIR_WEST, DIR_NORTHWEST},
};

// Per map_rotation / 2: the two sides looked at and their offsets for the
// junction classes 1..4.
struct JunctionSide {
    int8_t side;
    uint8_t offsets[4];
};
constexpr JunctionSide junction_sides[4][2] = {
    {{DIR_NORTH, {29, 29, 31, 33}}, {DIR_WEST, {30, 30, 32, 33}}},
    {{DIR_NORTH, {32, 33, 30, 30}}, {DIR_EAST, {29, 29, 31, 33}}},
    {{DIR_SOUTH, {31, 33, 29, 29}}, {DIR_EAST, {32, 33, 30, 30}}},
    {{DIR_SOUTH, {30, 30, 32, 33}}, {DIR_WEST, {31, 33, 29, 29}}},
};

// Acts only when exactly one of the two sides for this rotation has a gatehouse; with none or both
// the image stays. For example, at rotation 0 with a gatehouse to the north only, class 3 takes
// offsets[2] = 31. Class 0 also leaves the image alone, and g - 1 must not index the table then.
void wall_gate_junction() {
    const JunctionSide* sides = junction_sides[map_wrap(map_geometry.map_rotation / 2, 4)];
    int32_t id0 = terrain_gatehouse_beside(map_neighbour_offsets[sides[0].side]);
    int32_t id1 = terrain_gatehouse_beside(map_neighbour_offsets[sides[1].side]);
    if ((id0 != 0) == (id1 != 0)) return;
    const JunctionSide& s = id0 ? sides[0] : sides[1];
    int32_t g = terrain_wall_gate_junction(map_neighbour_offsets[s.side], id0 ? id0 : id1);
    if (g >= 1 && g <= 4) terrain_set_single_image(map_scan_offset, terrain_group(IMAGE_GROUP_WALLS) + s.offsets[g - 1]);
}

// Sets the ordinary wall image first, so a tile beside a gatehouse still has a valid one when
// neither an end pattern nor a junction applies.
void wall_image(int32_t o) {
    map_scan_offset = o;
    terrain_neighbours_bits(TERRAIN_WALL);
    terrain_neighbours_invert();
    terrain_pattern_match(terrain_patterns_wall);
    terrain_set_single_image(o, terrain_group(IMAGE_GROUP_WALLS) + terrain_match_offset + terrain_match_variant);
    terrain_neighbours_gatehouses();
    if (terrain_neighbours_count() == 0) return;
    terrain_neighbours_add_walls();
    if (terrain_pattern_match(terrain_patterns_wall_end))
        terrain_set_single_image(o, terrain_group(IMAGE_GROUP_WALLS) + terrain_match_offset + terrain_match_variant);
    else
        wall_gate_junction();
}

// Wall tiles that also carry the building bit are passed over and keep their image.
int is_wall_tile(int32_t o) { return (map_terrain[o] & TERRAIN_WALL) && !(map_terrain[o] & TERRAIN_BUILDING); }

void refresh_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) {
            int32_t o = map_grid_offset(x, y);
            if (is_wall_tile(o)) wall_image(o);
        }
}

}  // namespace

void terrain_neighbours_gatehouses() {
    map_neighbours.fill(0);
    for (int d = DIR_NORTH; d <= DIR_WEST; d += 2) map_neighbours[d] = terrain_toward(d) & TERRAIN_GATEHOUSE;
}

void terrain_neighbours_add_walls() {
    for (int d = DIR_NORTH; d <= DIR_WEST; d += 2) map_neighbours[d] += terrain_toward(d) & TERRAIN_WALL;
}

int32_t terrain_gatehouse_beside(int32_t delta) {
    int d = dir_of_delta(delta);
    if (d < 0) return 0;
    int32_t n = map_offset_step(map_scan_offset, d);
    return (map_terrain_at(n) & TERRAIN_GATEHOUSE) ? map_building_at(n) : 0;
}

// Uses the first row whose diagonal tile belongs to the same gatehouse. The order of the checks
// matters: two walls on the far side give the second class even if the first check had set 0,
// while an open tile opposite the gatehouse clears either class. With the gatehouse to the north
// and northeast, walls to the east, south and southeast give 1; adding west and southwest gives 2.
int32_t terrain_wall_gate_junction(int32_t delta, int32_t gatehouse_id) {
    int side = dir_of_delta(delta);
    for (const JunctionRow& row : junction_rows) {
        if (row.side != side) continue;
        int32_t n = map_offset_step(map_scan_offset, row.gate_diagonal);
        if (!(map_terrain_at(n) & TERRAIN_GATEHOUSE) || map_building_at(n) != gatehouse_id) continue;
        auto wall = [](int dir) { return (terrain_toward(dir) & TERRAIN_WALL) != 0; };
        auto open = [](int dir) { return (terrain_toward(dir) & (TERRAIN_WALL | TERRAIN_GATEHOUSE)) == 0; };
        int32_t g = row.start;
        if (!wall(row.must_be_wall)) g = 0;
        if (wall(row.both_wall_a) && wall(row.both_wall_b)) g = row.both_class;
        if (open(row.open_a)) g = 0;
        if (open(row.open_b)) g = 0;
        return g;
    }
    return 0;
}

void terrain_set_wall(int32_t x, int32_t y, int set) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    // Tested before the word changes, so setting a tile that is already wall does not count it
    // again.
    if (!(map_terrain[o] & TERRAIN_WALL)) build_tile_count++;
    if (set) map_terrain[o] = TERRAIN_WALL;
    else map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_WALL);
    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PREVIEW);
    refresh_rect(x - 1, y - 1, x + 1, y + 1);
}

void terrain_refresh_walls_area(int32_t x, int32_t y, int32_t size) {
    // Both corners are inclusive: x = 5 and size = 4 cover columns 4 to 7.
    refresh_rect(x - 1, y - 1, x - 2 + size, y - 2 + size);
}

void terrain_refresh_walls() { refresh_rect(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1); }
