/*
 * Reads or changes the map grids over a square footprint with a margin. Most operations build a
 * clamped Square with grown and pass scan a small visitor, whose non-zero result stops the walk
 * and becomes the answer. The scan position lives in the globals map_result_x and map_result_y, so
 * a visitor must not start another scan, and callers must read the position before the next one.
 */
#include "map/tile_area.h"

#include "map/building.h"
#include "map/grid.h"
#include "map/tile_query.h"

namespace {

struct Square {
    int32_t x1, y1, x2, y2;
};

// At (0, 5) with size 2 and r 1 the columns -1 to 2 become 0 to 2 and the rows are 4 to 7. A
// footprint wholly off the map gives an empty square.
Square grown(int32_t x, int32_t y, int32_t size, int32_t r) {
    Square s{x - r, y - r, x + size - 1 + r, y + size - 1 + r};
    if (s.x1 < 0) s.x1 = 0;
    if (s.y1 < 0) s.y1 = 0;
    if (s.x2 > map_geometry.map_width - 1) s.x2 = map_geometry.map_width - 1;
    if (s.y2 > map_geometry.map_height - 1) s.y2 = map_geometry.map_height - 1;
    return s;
}

// Visits the square row by row until visit returns non-zero (its value is
// the result); the scan position is left where it stopped, else past the end.
template <typename Visit>
int scan(const Square& s, Visit visit) {
    for (map_result_y = s.y1; map_result_y <= s.y2; map_result_y++)
        for (map_result_x = s.x1; map_result_x <= s.x2; map_result_x++)
            if (int r = visit(map_grid_offset(map_result_x, map_result_y))) return r;
    return 0;
}

}  // namespace

void map_area_set_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits) {
    scan(grown(x, y, size, r), [&](int32_t o) {
        map_terrain[o] = static_cast<uint16_t>(map_terrain[o] | bits);
        return 0;
    });
}

void map_area_and_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t mask) {
    // The mask names the bits that stay; to remove a bit, pass its complement.
    scan(grown(x, y, size, r), [&](int32_t o) {
        map_terrain[o] = static_cast<uint16_t>(map_terrain[o] & mask);
        return 0;
    });
}

int map_area_any_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits) {
    return scan(grown(x, y, size, r), [&](int32_t o) { return (map_terrain[o] & bits) ? 1 : 0; });
}

int map_area_all_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits) {
    // Looks for a tile with none of the bits and negates the answer, so an empty square counts as
    // 1.
    return !scan(grown(x, y, size, r), [&](int32_t o) { return (map_terrain[o] & bits) ? 0 : 1; });
}

int map_area_has_bare_tile(int32_t x, int32_t y, int32_t size, int32_t r, int32_t skip_offset) {
    return scan(grown(x, y, size, r), [&](int32_t o) { return o != skip_offset && map_terrain[o] == 0 ? 1 : 0; });
}

void map_area_mark_unrest(int32_t x, int32_t y, int32_t size, int32_t r) {
    scan(grown(x, y, size, r), [](int32_t o) {
        map_footprint_pos[o] |= FOOTPRINT_UNREST;
        return 0;
    });
}

void map_area_unmark_unrest(int32_t x, int32_t y, int32_t size, int32_t r) {
    scan(grown(x, y, size, r), [](int32_t o) {
        map_footprint_pos[o] &= static_cast<uint8_t>(~FOOTPRINT_UNREST);
        return 0;
    });
}

// Never stops early, so the scan position ends past the square and does not point at the building
// found.
int map_area_has_settler_building(int32_t x, int32_t y, int32_t size, int32_t r) {
    int found = 0;
    scan(grown(x, y, size, r), [&](int32_t o) {
        const BuildingRecord* b = building_get(map_building_ids[o]);
        if (b && b->type != BUILDING_MISSION_POST && b->type != BUILDING_NATIVE_HUT &&
            b->type != BUILDING_NATIVE_CENTRE && b->type != BUILDING_NATIVE_CROPS)
            found = 1;
        return 0;
    });
    return found;
}

int map_area_has_bits(int32_t x, int32_t y, int32_t size, uint16_t bits) {
    // The square is not clamped here, so the inside test must come before the grid is indexed.
    for (map_result_y = y; map_result_y < y + size; map_result_y++)
        for (map_result_x = x; map_result_x < x + size; map_result_x++)
            if (map_tile_inside(map_result_x, map_result_y) &&
                (map_terrain[map_grid_offset(map_result_x, map_result_y)] & bits))
                return 1;
    return 0;
}
