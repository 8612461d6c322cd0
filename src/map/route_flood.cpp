#include "map/route_flood.h"

#include <array>
#include <cstring>

#include "map/map_hooks.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "shell/log.h"

MapGrid<int16_t> route_distance;
MapGrid<int16_t> route_queue;
int32_t route_queue_head;
int32_t route_queue_tail;
int32_t route_source;
int32_t routings;
int32_t barb;

int32_t route_tile_offset(int32_t x, int32_t y) { return map_tile_inside(x, y) ? map_grid_offset(x, y) : -1; }

int32_t route_flood_begin(int32_t x, int32_t y) {
    route_distance.fill(0);
    int32_t start = route_tile_offset(x, y);
    if (start < 0) {
        // Every playable tile has its neighbours inside the grids; a start
        // beyond the map would spread outside them. A figure stuck there
        // asks again and again, so the log hears of it once.
        static int logged = 0;
        if (!logged) log_line("ERR:Route start off the map", nullptr, log_number(x));
        logged = 1;
        return -1;
    }
    route_source = start;
    route_distance[start] = 1;
    route_queue[0] = static_cast<int16_t>(start);
    route_queue_head = 0;
    route_queue_tail = 1;
    return start;
}

namespace {

// The common flood of the land variants; enter(n) is the variant's entry test.
template <typename Enter>
int flood(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t max_steps, Enter enter) {
    if (route_flood_begin(sx, sy) < 0) return 0;
    routings++;
    int32_t dest = route_tile_offset(dx, dy);
    if (!route_flood_spread(dest, max_steps, enter)) return 0;
    return dest >= 0 && route_distance[dest] != 0;
}

int passable(uint8_t v) { return v < 128; }

// Walks the tile's figure list (bounded, a damaged list may loop) for a
// figure of that side in melee.
int no_fighting(int32_t offset, uint8_t friendly) {
    if (!map_offset_valid(offset)) return 1;
    int32_t id = map_figure_ids[offset];
    for (int32_t guard = 0; id > 0 && guard < MAP_FIGURE_LIST_GUARD; guard++) {
        MapFigureFacts f;
        if (!map_figure_facts(id, &f)) return 1;
        if (f.fighting && f.friendly == friendly) return 0;
        id = f.next_on_tile;
    }
    return 1;
}

}  // namespace

int route_tile_no_fighting_friend(int32_t offset) { return no_fighting(offset, 1); }
int route_tile_no_fighting_invader(int32_t offset) { return no_fighting(offset, 0); }

int route_flood_citizen(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    return flood(sx, sy, dx, dy, -1, [](int32_t n) { return passable(route_grid_citizen[n]); });
}

namespace {

// The tiles where the city's own figures fight are few and fixed while a
// flood runs: they are found in one pass over the figure grid (four tiles a
// read where none has a figure) and held as reached (-1) for the flood, so
// its entry test reads the routing grid alone.
std::array<int16_t, MAP_GRID_TILES> fight_tiles;

int32_t hold_fight_tiles(int32_t start) {
    static_assert(MAP_GRID_TILES % 4 == 0);
    const int16_t* ids = map_figure_ids.data();
    int32_t fights = 0;
    for (int32_t block = 0; block < MAP_GRID_TILES; block += 4) {
        uint64_t four;
        std::memcpy(&four, ids + block, sizeof four);
        if (four == 0) continue;
        for (int32_t o = block; o < block + 4; o++) {
            if (ids[o] <= 0 || o == start || route_tile_no_fighting_friend(o)) continue;
            route_distance[static_cast<size_t>(o)] = -1;
            fight_tiles[static_cast<size_t>(fights++)] = static_cast<int16_t>(o);
        }
    }
    return fights;
}

}  // namespace

int route_flood_citizen_avoid(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    int32_t start = route_flood_begin(sx, sy);
    if (start < 0) return 0;
    routings++;
    int32_t fights = hold_fight_tiles(start);
    int32_t dest = route_tile_offset(dx, dy);
    route_flood_spread(dest, -1, [](int32_t n) { return passable(route_grid_citizen[n]); });
    for (int32_t i = 0; i < fights; i++) route_distance[static_cast<size_t>(fight_tiles[static_cast<size_t>(i)])] = 0;
    return dest >= 0 && route_distance[static_cast<size_t>(dest)] != 0;
}

int route_flood_roads(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    return flood(sx, sy, dx, dy, -1, [](int32_t n) { return route_grid_citizen[n] <= 2; });
}

int route_flood_walls(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    return flood(sx, sy, dx, dy, -1, [](int32_t n) { return route_grid_walls[n] <= 2; });
}

int route_flood_noncitizen_any(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    return flood(sx, sy, dx, dy, -1, [](int32_t n) { return passable(route_grid_noncitizen[n]); });
}

int route_flood_noncitizen(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t target, int32_t max_steps) {
    barb++;
    auto clear = [](int32_t n) { return map_figure_ids[n] <= 0 || route_tile_no_fighting_invader(n); };
    if (target) {
        return flood(sx, sy, dx, dy, -1, [target, clear](int32_t n) {
            uint8_t v = route_grid_noncitizen[n];
            return (v == 0 || v == 2 || (v == ROUTE_ENEMY_BUILDING && map_building_ids[n] == target)) && clear(n);
        });
    }
    return flood(sx, sy, dx, dy, max_steps < 0 ? 0 : max_steps,
                 [clear](int32_t n) { return route_grid_noncitizen[n] <= ROUTE_ENEMY_GATEHOUSE && clear(n); });
}

int route_flood_citizen_break_walls(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    return flood(sx, sy, dx, dy, -1, [](int32_t n) {
        if (passable(route_grid_citizen[n])) return 1;
        if (!(map_terrain[n] & (TERRAIN_WALL | TERRAIN_AQUEDUCT))) return 0;
        map_terrain[n] &= TERRAIN_MASK_KEPT;
        return -1;
    });
}

int route_flood_for_class(int32_t route_class, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t target) {
    switch (route_class) {
        case ROUTE_CLASS_ROADS: return route_flood_roads(sx, sy, dx, dy);
        case ROUTE_CLASS_ENEMY:
            return route_flood_noncitizen(sx, sy, dx, dy, target, 5000) ||
                   route_flood_noncitizen(sx, sy, dx, dy, 0, 25000) || route_flood_noncitizen_any(sx, sy, dx, dy);
        case ROUTE_CLASS_ROADS_FIRST: return route_flood_roads(sx, sy, dx, dy) || route_flood_citizen_avoid(sx, sy, dx, dy);
        case ROUTE_CLASS_WALLS: return route_flood_walls(sx, sy, dx, dy);
        case ROUTE_CLASS_ANIMAL: return route_flood_noncitizen(sx, sy, dx, dy, 10000, 5000);
        default: return route_flood_citizen_avoid(sx, sy, dx, dy);
    }
}
