/*
 * Reads and writes the road bits under gatehouses and arches, walks multi-part chains back to
 * their first record, and marks or queries water supply in a square around a building. The axis
 * functions inspect the terrain from a cursor tile and change nothing; the road functions take the
 * resulting axis and write it to map_terrain. Both water functions share square_around, which
 * clips to the map and visits nothing for an invalid id.
 */
#include "map/building_parts.h"

#include "map/building.h"
#include "map/construction.h"
#include "map/grid.h"

namespace {

// Lets the axis tests probe neighbours past the map edge without reading outside map_terrain.
uint16_t terrain_of(int32_t x, int32_t y) {
    return map_tile_inside(x, y) ? map_terrain[map_grid_offset(x, y)] : TERRAIN_OFF_MAP;
}

int road(int32_t x, int32_t y) { return (terrain_of(x, y) & TERRAIN_ROAD) != 0; }

void set_road(int32_t x, int32_t y, int on) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    if (on) map_terrain[o] |= TERRAIN_ROAD;
    else map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_ROAD);
}

void road_if_free(int32_t x, int32_t y) {
    if (map_tile_inside(x, y) && !(terrain_of(x, y) & TERRAIN_MASK_BLOCKING)) set_road(x, y, 1);
}

// The square is centred on the record's own x and y, not on the middle of a larger footprint.
// Radius 2 visits up to 25 tiles.
template <typename Visit>
void square_around(int32_t building_id, int32_t radius, Visit visit) {
    const BuildingRecord* b = building_get(building_id);
    if (!b) return;
    int32_t x1 = b->x - radius, y1 = b->y - radius, x2 = b->x + radius, y2 = b->y + radius;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) visit(map_grid_offset(x, y));
}

}  // namespace

int32_t build_gatehouse_axis(int32_t x, int32_t y) {
    build_anchor_by_rotation(map_geometry.map_rotation, 2, &x, &y);
    int a = road(x, y), b = road(x + 1, y), c = road(x, y + 1), d = road(x + 1, y + 1);
    int n = a + b + c + d;
    // Two road tiles must form a straight side: a and c are the western column, giving axis 1. A
    // diagonal pair gives 0.
    if (n == 2) {
        if ((a && c) || (b && d)) return 1;
        if ((a && b) || (c && d)) return 2;
        return 0;
    }
    // With all four tiles road the footprint shows no direction, so the roads leading up to it
    // decide; those beside it win over those above and below.
    if (n != 4) return 0;
    int above_below = road(x, y - 1) || road(x + 1, y - 1) || road(x, y + 2) || road(x + 1, y + 2);
    int beside = road(x - 1, y) || road(x - 1, y + 1) || road(x + 2, y) || road(x + 2, y + 1);
    if (above_below && !beside) return 1;
    return beside ? 2 : 0;
}

int32_t build_arch_axis(int32_t x, int32_t y) {
    build_anchor_by_rotation(map_geometry.map_rotation, 3, &x, &y);
    for (int32_t dy = 0; dy < 3; dy++)
        for (int32_t dx = 0; dx < 3; dx++) {
            uint16_t t = terrain_of(x + dx, y + dy) & TERRAIN_MASK_BLOCKING;
            // The four corners must be free of anything blocking, while the other five tiles may
            // hold road and nothing else.
            int corner = dx != 1 && dy != 1;
            if (corner ? t != 0 : (t != 0 && t != TERRAIN_ROAD)) return 0;
        }
    int m = road(x + 1, y) + road(x + 1, y + 2);
    int n = road(x, y + 1) + road(x + 2, y + 1);
    if (m == 2 && n == 0) return 1;
    if (m == 0 && n == 2) return 2;
    return 0;
}

void build_gatehouse_roads(int32_t x, int32_t y, int32_t axis) {
    for (int32_t i = 0; i < 4; i++) set_road(x + i % 2, y + i / 2, 1);
    if (axis == 1) {
        road_if_free(x, y - 1);
        road_if_free(x + 1, y - 1);
        road_if_free(x, y + 2);
        road_if_free(x + 1, y + 2);
    } else if (axis == 2) {
        road_if_free(x - 1, y);
        road_if_free(x - 1, y + 1);
        road_if_free(x + 2, y);
        road_if_free(x + 2, y + 1);
    }
}

void build_arch_roads(int32_t x, int32_t y, int32_t axis) {
    if (axis != 1 && axis != 2) return;
    for (int32_t dy = 0; dy < 3; dy++)
        for (int32_t dx = 0; dx < 3; dx++) set_road(x + dx, y + dy, axis == 1 ? dx == 1 : dy == 1);
}

int32_t building_main_part(int32_t building_id) {
    int32_t id = building_id;
    for (int32_t i = 0; i < BUILDING_PART_CHAIN_MAX; i++) {
        const BuildingRecord* b = building_get(id);
        if (!b) return 0;
        if (b->prev_part_building_id <= 0) return id;
        id = b->prev_part_building_id;
    }
    return 0;
}

void map_mark_well_supply(int32_t building_id, int32_t radius) {
    square_around(building_id, radius, [](int32_t o) {
        if (BuildingRecord* b = building_get(map_building_ids[o])) b->has_well_access = 1;
    });
}

int32_t map_houses_in_range_watered(int32_t building_id, int32_t radius) {
    int houses = 0, dry = 0;
    square_around(building_id, radius, [&](int32_t o) {
        const BuildingRecord* b = building_get(map_building_ids[o]);
        if (!b || !b->house_size) return;
        houses = 1;
        if (!(map_terrain[o] & TERRAIN_FOUNTAIN_RANGE)) dry = 1;
    });
    // A single dry tile outweighs any number of watered ones.
    if (dry) return 0;
    return houses ? 1 : 2;
}
