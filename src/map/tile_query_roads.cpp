// Roads, walls and water beside and near footprints: the entrance tile ranked
// by the city's largest road networks, and the tests of the shore buildings.
#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "map/terrain_patterns.h"
#include "map/tile_query.h"

namespace {

// Ranks run from 0 to 9 for listed networks and lower is better. An unlisted road gets 11, which
// still beats the 12 that means no road was found.
constexpr int32_t RANK_UNLISTED = 11;
constexpr int32_t RANK_NONE = 12;

// Tiles beyond the map read as off the map, so no search leaves the grid.
uint16_t terrain_of(int32_t x, int32_t y) {
    return map_tile_inside(x, y) ? map_terrain[map_grid_offset(x, y)] : TERRAIN_OFF_MAP;
}

// The rank is the position among the ten networks, whose ids stand at the even indices of the
// list: rank 3 is read from entry 6.
int32_t network_rank(int32_t offset) {
    const CityRecord& city = city_current_record();
    for (int32_t j = 0; j < 10; j++)
        if (city.road_networks[2 * j] == map_road_network[offset]) return j;
    return RANK_UNLISTED;
}

// Visits the tiles in the clockwise order of map_adjacent_tiles. The visitor gets offset -1 for a
// tile beyond the map, so it must test this before reading a grid; a nonzero return stops the
// walk.
template <typename Visit>
void each_adjacent(int32_t x, int32_t y, int32_t size, Visit visit) {
    AdjacentTiles a = map_adjacent_tiles(size);
    for (int32_t i = 0; i < a.count; i++) {
        int32_t tx = x + a.tiles[i].dx, ty = y + a.tiles[i].dy;
        if (visit(tx, ty, map_tile_inside(tx, ty) ? map_grid_offset(tx, ty) : -1)) return;
    }
}

// Square of radius d around the footprint, clamped, row by row.
template <typename Test>
int scan_square(int32_t x, int32_t y, int32_t size, int32_t d, Test test) {
    // The whole square is scanned, footprint included, not just the ring: size 3 at (10, 10) with
    // d = 2 covers 8 to 14 both ways before clipping.
    int32_t x1 = x - d, y1 = y - d, x2 = x + size - 1 + d, y2 = y + size - 1 + d;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    for (int32_t ty = y1; ty <= y2; ty++)
        for (int32_t tx = x1; tx <= x2; tx++)
            if (test(map_grid_offset(tx, ty))) {
                map_result_x = tx;
                map_result_y = ty;
                return 1;
            }
    return 0;
}

int is_gatehouse(int32_t offset) {
    const BuildingRecord* b = building_get(map_building_ids[offset]);
    return b && b->type == BUILDING_GATEHOUSE;
}

// Best ranked road beside the footprint shifted by dx; improves *best only.
void rank_pass(int32_t x, int32_t y, int32_t size, int32_t shift, int gate_excluded, int need_distance, int32_t* best,
               int32_t* bx, int32_t* by) {
    each_adjacent(x + shift, y, size, [&](int32_t tx, int32_t ty, int32_t o) {
        if (o < 0 || !(map_terrain[o] & TERRAIN_ROAD)) return 0;
        if (gate_excluded && is_gatehouse(o)) return 0;
        // Distances of 0 or less count as not reached, so the caller must have run the flood this
        // question is about.
        if (need_distance && route_distance[o] <= 0) return 0;
        int32_t rank = network_rank(o);
        // Strictly better only, so among equal ranks the first tile in clockwise order wins, and
        // an earlier pass wins over a later one.
        if (rank < *best) {
            *best = rank;
            *bx = tx;
            *by = ty;
        }
        // Always 0, since every side must be seen before the best is known.
        return 0;
    });
}

// Two stages: first the best ranked road the flood reached, then, if there is none, the reached
// tile of any kind with the smallest distance.
int32_t reachable(int32_t x, int32_t y, int32_t size, int32_t passes) {
    int32_t best = RANK_NONE, bx = 0, by = 0;
    // The passes share one best value and step 5 tiles along x, so three passes from x = 20 look
    // around footprints at 20, 25 and 30.
    for (int32_t p = 0; p < passes; p++) rank_pass(x, y, size, 5 * p, 0, 1, &best, &bx, &by);
    if (best == RANK_NONE) {
        int32_t nearest = 0;
        for (int32_t p = 0; p < passes; p++)
            each_adjacent(x + 5 * p, y, size, [&](int32_t tx, int32_t ty, int32_t o) {
                // nearest is 0 until the first hit; after that only a smaller distance replaces
                // it.
                if (o < 0 || route_distance[o] <= 0 || (nearest && route_distance[o] >= nearest)) return 0;
                nearest = route_distance[o];
                bx = tx;
                by = ty;
                return 0;
            });
        if (!nearest) return 0;
    }
    map_result_x = bx;
    map_result_y = by;
    // One is added so that grid offset 0 is not taken for the 0 of a failed search.
    return map_grid_offset(bx, by) + 1;
}

}  // namespace

// Corners are left out. Size 2 gives (0,-1), (1,-1), (2,0), (2,1), (1,2), (0,2), (-1,1), (-1,0);
// size 5 fills all 20 entries, so a larger size would overrun the array.
AdjacentTiles map_adjacent_tiles(int32_t size) {
    AdjacentTiles a{};
    if (size < 1 || size > MAP_RING_SIZES) return a;
    auto add = [&](int32_t dx, int32_t dy) { a.tiles[a.count++] = {static_cast<int8_t>(dx), static_cast<int8_t>(dy)}; };
    for (int32_t i = 0; i < size; i++) add(i, -1);
    for (int32_t i = 0; i < size; i++) add(size, i);
    for (int32_t i = size - 1; i >= 0; i--) add(i, size);
    for (int32_t i = size - 1; i >= 0; i--) add(-1, i);
    return a;
}

int map_road_in_square(int32_t x, int32_t y, int32_t size, int32_t d, int32_t flag) {
    // A nonzero flag answers 0 without looking at the map.
    if (flag) return 0;
    return scan_square(x, y, size, d, [](int32_t o) { return (map_terrain[o] & TERRAIN_ROAD) != 0; });
}

int map_has_road_near(int32_t x, int32_t y, int32_t size, int32_t max_distance) {
    // The distance grows from 1, so the coordinates left behind belong to the smallest square that
    // holds a road.
    for (int32_t d = 1; d <= max_distance; d++)
        if (map_road_in_square(x, y, size, d, 0)) return 1;
    return 0;
}

int map_wall_top_near(int32_t x, int32_t y, int32_t size, int32_t max_distance) {
    // The same growing search, matching tiles whose entry in the wall routing grid is exactly 0.
    for (int32_t d = 1; d <= max_distance; d++)
        if (scan_square(x, y, size, d, [](int32_t o) { return route_grid_walls[o] == 0; })) return 1;
    return 0;
}

int map_best_road_tile(int32_t x, int32_t y, int32_t size) {
    int32_t best = RANK_NONE, bx = 0, by = 0;
    // Gatehouse roads are excluded and flood distances ignored, so no flood is needed first. The
    // result coordinates stay untouched when no road is found.
    rank_pass(x, y, size, 0, 1, 0, &best, &bx, &by);
    if (best == RANK_NONE) return 0;
    map_result_x = bx;
    map_result_y = by;
    return 1;
}

int map_best_road_tile_triple(int32_t x, int32_t y) {
    int32_t best = RANK_NONE, bx = 0, by = 0;
    // One best value runs through the three 5 x 5 footprints side by side along x, so the rank
    // decides across all of them.
    for (int32_t p = 0; p < 3; p++) rank_pass(x, y, 5, 5 * p, 1, 0, &best, &bx, &by);
    if (best == RANK_NONE) return 0;
    map_result_x = bx;
    map_result_y = by;
    return 1;
}

int map_road_at_side_middle(int32_t x, int32_t y) {
    // Middle tiles of the sides of a 3 x 3 footprint, tried above, right, below, left; the first
    // road wins, without ranking.
    const int32_t sides[4][2] = {{x + 1, y - 1}, {x + 3, y + 1}, {x + 1, y + 3}, {x - 1, y + 1}};
    for (const auto& s : sides)
        if (map_tile_inside(s[0], s[1]) && (terrain_of(s[0], s[1]) & TERRAIN_ROAD)) {
            map_result_x = s[0];
            map_result_y = s[1];
            return 1;
        }
    return 0;
}

int32_t map_reachable_road_beside(int32_t x, int32_t y, int32_t size) { return reachable(x, y, size, 1); }
int32_t map_reachable_road_beside_triple(int32_t x, int32_t y, int32_t size) { return reachable(x, y, size, 3); }

int map_free_or_road_beside(int32_t x, int32_t y, int32_t size) {
    int found = 0;
    each_adjacent(x, y, size, [&](int32_t tx, int32_t ty, int32_t o) {
        if (o < 0) return 0;
        uint16_t t = map_terrain[o] & TERRAIN_MASK_BLOCKING;
        // A road is accepted even when other blocking bits are set beside it; without a road, no
        // blocking bit may remain.
        if (t && !(t & TERRAIN_ROAD)) return 0;
        map_result_x = tx;
        map_result_y = ty;
        return found = 1;
    });
    return found;
}

int map_water_beside(int32_t x, int32_t y, int32_t size) {
    int found = 0;
    // The assignment is also the return value, so the walk stops at the first hit and found keeps
    // the outcome of the last tile visited.
    each_adjacent(x, y, size, [&](int32_t, int32_t, int32_t o) { return found = o >= 0 && (map_terrain[o] & TERRAIN_WATER); });
    return found;
}

int map_wall_beside(int32_t x, int32_t y, int32_t size) {
    int found = 0;
    each_adjacent(x, y, size, [&](int32_t, int32_t, int32_t o) { return found = o >= 0 && (map_terrain[o] & TERRAIN_WALL); });
    return found;
}

int map_water_reached_beside(int32_t x, int32_t y, int32_t size) {
    int found = 0;
    each_adjacent(x, y, size, [&](int32_t, int32_t, int32_t o) {
        // Reads the last flood, so it must have run before; any nonzero distance counts as
        // reached.
        return found = o >= 0 && (map_terrain[o] & TERRAIN_WATER) && route_distance[o] != 0;
    });
    return found;
}

int map_open_water_beside(int32_t x, int32_t y, int32_t size) {
    int found = 0;
    each_adjacent(x, y, size, [&](int32_t tx, int32_t ty, int32_t o) {
        if (o < 0 || !(map_terrain[o] & TERRAIN_WATER) || (map_terrain[o] & TERRAIN_BUILDING)) return 0;
        // Beyond the map's edge is no open water.
        for (int32_t dir = 0; dir < 8; dir++) {
            int32_t nx = tx + map_neighbour_dx[static_cast<size_t>(dir)], ny = ty + map_neighbour_dy[static_cast<size_t>(dir)];
            // All eight neighbours must be water, and some of them lie inside the footprint
            // itself, so the footprint's tiles there need the water bit too.
            if (!map_tile_inside(nx, ny) || !(map_terrain[map_grid_offset(nx, ny)] & TERRAIN_WATER)) return 0;
        }
        map_result_x = tx;
        map_result_y = ty;
        return found = 1;
    });
    return found;
}
