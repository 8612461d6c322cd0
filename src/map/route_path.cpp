/*
 * Turns the distances of the last flood into a list of steps. The read-back descends from the
 * destination toward the start, whose distance is 1, and leaves the steps last first in the shared
 * scratch; the store reverses them into a route. Path building and the distance query share this
 * walk, and both overwrite the scratch.
 */
#include "map/route_path.h"

#include "map/route_table.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/tile_query.h"

std::array<uint8_t, ROUTE_PATH_MAX> route_path_scratch;

int32_t route_path_read_back(int32_t step, int32_t sx, int32_t sy, int32_t dx, int32_t dy, RouteTieRule rule,
                             int32_t stop_at) {
    int32_t cur = route_tile_offset(dx, dy);
    if (cur < 0) return 0;
    route_source = cur;
    int32_t g = route_distance[cur];
    if (g <= 0 || g >= ROUTE_DISTANCE_MAX) return 0;
    int32_t x = dx, y = dy, back = DIR_NONE, n = 0;
    while (g > 1) {
        g = route_distance[cur];
        // The destination is tested first, so it is itself the answer when already close enough.
        if (stop_at >= 0 && g <= stop_at) {
            map_result_x = x;
            map_result_y = y;
            return -1;
        }
        int32_t pref = route_direction(x, y, sx, sy);
        int32_t t = rule.tile_random ? (map_random[cur] & 3) : rule.tie_random;
        int32_t best = DIR_NONE;
        for (int32_t d = 0; d < 8; d += step) {
            if (d == back) continue;
            int32_t v = route_distance[cur + route_dir_offset[d]];
            if (v <= 0) continue;
            // g falls with each better neighbour: with water 0, from 7 with neighbours 7, 6, 6,
            // the first 6 replaces the 7 and the second wins only in direction pref.
            int take = v < g;
            if (v == g) take = rule.water ? rule.tie_random == t : (d == pref || best == DIR_NONE);
            if (take) {
                best = d;
                g = v;
            }
        }
        if (best == DIR_NONE) return 0;
        cur += route_dir_offset[best];
        x += route_dir_delta[best].x;
        y += route_dir_delta[best].y;
        back = route_dir_opposite(best);
        route_path_scratch[n++] = static_cast<uint8_t>(back);
        // The cap also ends a walk that circles over equal distances.
        if (n >= ROUTE_PATH_MAX) return 0;
    }
    return stop_at >= 0 ? 0 : n;
}

int32_t route_path_store(int32_t route_id, int32_t n) {
    // A failed read-back (0) leaves the route's old steps in place.
    if (route_id <= 0 || route_id >= ROUTE_CAPACITY || n <= 0) return 0;
    for (int32_t k = 0; k < n; k++) figure_route_dirs[route_id][k] = route_path_scratch[n - 1 - k];
    return n;
}

int32_t route_path_build(int32_t directions, int32_t route_id, int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
    int32_t n = route_path_read_back(directions == 8 ? 1 : 2, sx, sy, dx, dy, RouteTieRule{0, 0, 0}, -1);
    return route_path_store(route_id, n);
}

int route_path_tile_at_distance(int32_t directions, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t distance) {
    if (distance < 0) return 0;
    return route_path_read_back(directions == 8 ? 1 : 2, sx, sy, dx, dy, RouteTieRule{0, 0, 0}, distance) < 0;
}
