#include "map/route_water.h"

#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "shell/random.h"

MapGrid<uint8_t> route_requeue_count;

namespace {

constexpr int32_t four_ways[4] = {-MAP_GRID_SIDE, 1, MAP_GRID_SIDE, -1};
constexpr int32_t eight_ways[8] = {-MAP_GRID_SIDE,     1, MAP_GRID_SIDE,     -1,
                                   -MAP_GRID_SIDE + 1, MAP_GRID_SIDE + 1, MAP_GRID_SIDE - 1, -MAP_GRID_SIDE - 1};

// The start, or -1 when it is off the map or blocked water.
int32_t water_begin(int32_t x, int32_t y) {
    int32_t start = route_flood_begin(x, y);
    if (start < 0) return -1;
    if (route_grid_water[start] == ROUTE_BLOCKED) {
        route_distance[start] = 0;
        return -1;
    }
    return start;
}

}  // namespace

int route_flood_water(int32_t x, int32_t y) {
    if (water_begin(x, y) < 0) return 0;
    route_requeue_count.fill(0);
    for (int32_t taken = 0; taken < ROUTE_WATER_TAKE_MAX && route_queue_head != route_queue_tail; taken++) {
        int32_t cur = route_queue_pop();
        if (route_grid_water[cur] == ROUTE_WATER_BORDER && route_requeue_count[cur]++ < ROUTE_WATER_BORDER_WAITS) {
            route_queue_push(cur);
            continue;
        }
        for (int32_t step : four_ways) {
            int32_t n = cur + step;
            uint8_t v = route_grid_water[n];
            if (route_distance[n] != 0 || v == ROUTE_BLOCKED || v == ROUTE_WATER_LOW_BRIDGE) continue;
            route_distance[n] = static_cast<int16_t>(route_distance[cur] + (v == ROUTE_WATER_BORDER ? 5 : 1));
            route_queue_push(n);
        }
    }
    return 1;
}

int route_flood_water_8(int32_t x, int32_t y) {
    if (water_begin(x, y) < 0) return 0;
    for (int32_t taken = 0; taken < ROUTE_WATER_TAKE_MAX && route_queue_head != route_queue_tail; taken++) {
        int32_t cur = route_queue_pop();
        for (int32_t step : eight_ways) {
            int32_t n = cur + step;
            if (route_distance[n] != 0 || route_grid_water[n] == ROUTE_BLOCKED) continue;
            route_distance[n] = static_cast<int16_t>(route_distance[cur] + 1);
            route_queue_push(n);
        }
    }
    return 1;
}

int32_t route_path_build_water(int32_t route_id, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t tile_random) {
    RouteTieRule rule{1, rand_a_bits7 & 3, tile_random == 1};
    return route_path_store(route_id, route_path_read_back(1, sx, sy, dx, dy, rule, -1));
}
