#include "map/routing.h"

#include <cstring>

#include "map/building.h"
#include "map/view_orientation.h"
#include "map/routing_orphans.h"
#include "map/terrain.h"
#include "map/terrain_images.h"

MapGrid<uint8_t> route_grid_citizen;
MapGrid<uint8_t> route_grid_noncitizen;
MapGrid<uint8_t> route_grid_water;
MapGrid<uint8_t> route_grid_walls;
int32_t map_orphan_tiles_removed;

namespace {

constexpr uint16_t PATH_BITS = TERRAIN_GARDEN | TERRAIN_ACCESS_RAMP | TERRAIN_RUBBLE;

// Footprint place of a tile: x in bits 0-2, y in bits 3-5.
int32_t foot_x(int32_t o) { return map_footprint_pos[o] & 7; }
int32_t foot_y(int32_t o) { return (map_footprint_pos[o] >> 3) & 7; }
// The five tiles of a 3 x 3 footprint's middle row and column.
int on_middle_cross(int32_t o) { return foot_x(o) == 1 || foot_y(o) == 1; }
int is_side_middle(int32_t o) { return on_middle_cross(o) && !(foot_x(o) == 1 && foot_y(o) == 1); }

// What a grid gives a tile with none of its `involved` terrain bits: `closed`
// when the tile has one of the `blocking` bits, else `open`. Such tiles need
// no look at buildings, images or neighbours.
struct PlainTiles {
    uint16_t involved, blocking;
    uint8_t closed, open;
};

using Terrain8 = uint16_t __attribute__((vector_size(16)));
using Cells16 = uint8_t __attribute__((vector_size(16)));

// The plain values of sixteen tiles from their terrain: closed where a
// blocking bit is set, else open.
Cells16 plain_cells(const uint16_t* terrain, PlainTiles plain) {
    Terrain8 lo, hi;
    std::memcpy(&lo, terrain, sizeof lo);
    std::memcpy(&hi, terrain + 8, sizeof hi);
    const uint16_t flip = static_cast<uint16_t>(plain.open ^ plain.closed);
    const Terrain8 open_lo = reinterpret_cast<Terrain8>((lo & plain.blocking) == 0);
    const Terrain8 open_hi = reinterpret_cast<Terrain8>((hi & plain.blocking) == 0);
    const Terrain8 value_lo = plain.closed ^ (open_lo & flip), value_hi = plain.closed ^ (open_hi & flip);
    return __builtin_shufflevector(reinterpret_cast<Cells16>(value_lo), reinterpret_cast<Cells16>(value_hi), 0, 2, 4,
                                   6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// 1 when one of the sixteen tiles has a bit of `bits`.
int any_bits(const uint16_t* terrain, uint16_t bits) {
    Terrain8 lo, hi;
    std::memcpy(&lo, terrain, sizeof lo);
    std::memcpy(&hi, terrain + 8, sizeof hi);
    const Terrain8 both = (lo | hi) & bits;
    uint64_t words[2];
    std::memcpy(words, &both, sizeof words);
    return (words[0] | words[1]) != 0;
}

// Every cell to blocked, then fn(offset) for each tile of the playable map.
// Most of a map is plain: sixteen tiles at a time get their plain values, and
// only the tiles with an involved bit ask fn.
template <typename Fn>
void build_grid(MapGrid<uint8_t>& grid, Fn fn, PlainTiles plain) {
    // The cells off the map are blocked: those between the map's rows are
    // filled row by row when the rows lie in order inside the grid.
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    const bool rows_in_order = h <= 0 || (map_grid_offset(0, 0) >= 0 && w >= 0 && w <= MAP_GRID_SIDE &&
                                          map_grid_offset(w, h - 1) <= MAP_GRID_TILES);
    if (!rows_in_order) grid.fill(ROUTE_BLOCKED);
    int32_t blocked_from = 0;
    auto block_up_to = [&](int32_t end) {
        if (!rows_in_order || end <= blocked_from) return;
        std::memset(&grid[static_cast<size_t>(blocked_from)], ROUTE_BLOCKED, static_cast<size_t>(end - blocked_from));
    };
    constexpr int32_t RUN = 16;
    for (int32_t y = 0; y < map_geometry.map_height; y++) {
        block_up_to(map_grid_offset(0, y));
        blocked_from = map_grid_offset(w, y);
        int32_t o = map_grid_offset(0, y), x = 0;
        for (; x + RUN <= map_geometry.map_width; x += RUN, o += RUN) {
            const Cells16 cells = plain_cells(&map_terrain[o], plain);
            std::memcpy(&grid[o], &cells, sizeof cells);
            if (!any_bits(&map_terrain[o], plain.involved)) continue;
            for (int32_t k = 0; k < RUN; k++)
                if (map_terrain[o + k] & plain.involved) grid[o + k] = fn(o + k);
        }
        for (; x < map_geometry.map_width; x++, o++) grid[o] = fn(o);
    }
    block_up_to(MAP_GRID_TILES);
}

// A building bit with no building behind it becomes clear land again.
uint8_t repair_orphan(int32_t o) {
    map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_BUILDING);
    map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_GRASS) + (map_random[o] & 7));
    map_footprint_pos[o] = FOOTPRINT_ANCHOR;
    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_SIZE_MASK);
    map_orphan_tiles_removed++;
    return ROUTE_CITIZEN_CLEAR;
}

uint8_t citizen_building(int32_t o) {
    const BuildingRecord* b = building_get(map_building_ids[o]);
    if (!b) return repair_orphan(o);
    switch (b->type) {
        case BUILDING_WAREHOUSE:
        case BUILDING_GATEHOUSE: return ROUTE_CITIZEN_ROAD;
        case BUILDING_ARCH:
            if (b->sub_type == 3) return foot_y(o) == 1 ? ROUTE_CITIZEN_ROAD : ROUTE_BLOCKED;
            return foot_x(o) == 1 ? ROUTE_CITIZEN_ROAD : ROUTE_BLOCKED;
        case BUILDING_GRANARY: return on_middle_cross(o) ? ROUTE_CITIZEN_ROAD : ROUTE_BLOCKED;
        case BUILDING_FORT_GROUND: return ROUTE_CITIZEN_PATH;
        case BUILDING_RESERVOIR: return is_side_middle(o) ? ROUTE_CITIZEN_RESERVOIR_SIDE : ROUTE_BLOCKED;
        default: return ROUTE_BLOCKED;
    }
}

// Straight aqueduct pieces (and their dry forms) that a road may cross.
int aqueduct_image_crossable(int32_t o) {
    int32_t d = map_images[o] - terrain_group(IMAGE_GROUP_AQUEDUCT);
    return (d >= 0 && d <= 3) || d == 8 || d == 9 || (d >= 15 && d <= 18) || d == 23 || d == 24;
}

uint8_t citizen_value(int32_t o) {
    uint16_t terrain = map_terrain[o];
    uint16_t t = terrain & TERRAIN_MASK_BLOCKING;
    if (t & TERRAIN_ROAD) return ROUTE_CITIZEN_ROAD;
    if (terrain & PATH_BITS) return ROUTE_CITIZEN_PATH;
    if (t & (TERRAIN_BUILDING | TERRAIN_GATEHOUSE)) return citizen_building(o);
    if (t & TERRAIN_AQUEDUCT) return aqueduct_image_crossable(o) ? ROUTE_CITIZEN_AQUEDUCT : ROUTE_BLOCKED;
    return t ? ROUTE_BLOCKED : ROUTE_CITIZEN_CLEAR;
}

uint8_t noncitizen_building(int32_t o) {
    const BuildingRecord* b = building_get(map_building_ids[o]);
    if (!b) return ROUTE_ENEMY_BUILDING;
    switch (b->type) {
        case BUILDING_WAREHOUSE:
        case BUILDING_FORT_GROUND: return 0;
        case BUILDING_RUINS:
        case BUILDING_NATIVE_HUT:
        case BUILDING_NATIVE_CENTRE:
        case BUILDING_NATIVE_CROPS: return ROUTE_BLOCKED;
        case BUILDING_FORT: return 5;
        case BUILDING_GRANARY: return on_middle_cross(o) ? 0 : ROUTE_ENEMY_BUILDING;
        default: return ROUTE_ENEMY_BUILDING;
    }
}

uint8_t noncitizen_value(int32_t o) {
    uint16_t terrain = map_terrain[o];
    uint16_t t = terrain & TERRAIN_MASK_BLOCKING;
    if (t & TERRAIN_GATEHOUSE) return ROUTE_ENEMY_GATEHOUSE;
    if (t & TERRAIN_ROAD) return 0;
    if (terrain & PATH_BITS) return 2;
    if (t & TERRAIN_BUILDING) return noncitizen_building(o);
    if (t & TERRAIN_AQUEDUCT) return 2;
    if (t & TERRAIN_WALL) return 3;
    return t ? ROUTE_BLOCKED : 0;
}

uint8_t water_value(int32_t o) {
    for (int32_t d = 0; d < 8; d += 2)
        if (!(map_terrain_at(o + map_neighbour_offsets[d]) & TERRAIN_WATER)) return ROUTE_BLOCKED;
    if (!(map_terrain[o] & TERRAIN_WATER)) return ROUTE_BLOCKED;
    int32_t x = map_offset_x(o), y = map_offset_y(o);
    if (x == 0 || y == 0 || x == map_geometry.map_width - 1 || y == map_geometry.map_height - 1)
        return ROUTE_WATER_BORDER;
    uint8_t bridge = map_bridge[o];
    if (bridge == 13) return ROUTE_BLOCKED;  // beside the pillars at each end of a tall bridge
    if (bridge == 5 || bridge == 6) return ROUTE_WATER_LOW_BRIDGE;
    return 0;
}

// The three tiles that close a 2 x 2 block toward the viewer, per orientation / 2.
constexpr int32_t wall_block[4][3] = {
    {MAP_GRID_SIDE, MAP_GRID_SIDE + 1, 1},
    {MAP_GRID_SIDE, MAP_GRID_SIDE - 1, -1},
    {-MAP_GRID_SIDE, -MAP_GRID_SIDE - 1, -1},
    {-MAP_GRID_SIDE, -MAP_GRID_SIDE + 1, 1},
};

uint8_t walls_value(int32_t o) {
    if (map_terrain[o] & TERRAIN_WALL) {
        const int32_t* block = wall_block[(cityview_orientation >> 1) & 3];
        for (int i = 0; i < 3; i++)
            if (!(map_terrain_at(o + block[i]) & (TERRAIN_WALL | TERRAIN_GATEHOUSE))) return ROUTE_BLOCKED;
        return 0;
    }
    return (map_terrain[o] & TERRAIN_GATEHOUSE) ? 0 : ROUTE_BLOCKED;
}

}  // namespace

void route_grid_build_citizen() {
    constexpr uint16_t involved = TERRAIN_ROAD | PATH_BITS | TERRAIN_BUILDING | TERRAIN_GATEHOUSE | TERRAIN_AQUEDUCT;
    build_grid(route_grid_citizen, citizen_value, {involved, TERRAIN_MASK_BLOCKING, ROUTE_BLOCKED, ROUTE_CITIZEN_CLEAR});
}
void route_grid_build_noncitizen() {
    constexpr uint16_t involved =
        TERRAIN_GATEHOUSE | TERRAIN_ROAD | PATH_BITS | TERRAIN_BUILDING | TERRAIN_AQUEDUCT | TERRAIN_WALL;
    build_grid(route_grid_noncitizen, noncitizen_value, {involved, TERRAIN_MASK_BLOCKING, ROUTE_BLOCKED, 0});
}
// Land is closed to boats whatever lies around it.
void route_grid_build_water() {
    build_grid(route_grid_water, water_value, {TERRAIN_WATER, 0, ROUTE_BLOCKED, ROUTE_BLOCKED});
}
void route_grid_build_walls() {
    build_grid(route_grid_walls, walls_value, {TERRAIN_WALL | TERRAIN_GATEHOUSE, 0, ROUTE_BLOCKED, ROUTE_BLOCKED});
}
void route_grid_clear_citizen() { route_grid_citizen.fill(ROUTE_BLOCKED); }
