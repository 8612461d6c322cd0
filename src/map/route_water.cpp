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

// The queue's ends and the grids the water floods touch, held in registers
// for the flood (the byte stores of the wait counts would otherwise make
// every step reload the globals); a border tile waits by going to the back
// again, so the queue can wrap.
struct WaterQueue {
    int16_t* queue = route_queue.data();
    int16_t* distance = route_distance.data();
    const uint8_t* grid = route_grid_water.data();
    int32_t head = route_queue_head, tail = route_queue_tail;
    int32_t pop() {
        int32_t cur = queue[head];
        if (++head == ROUTE_QUEUE_SIZE) head = 0;
        return cur;
    }
    void push(int32_t n) {
        queue[tail] = static_cast<int16_t>(n);
        if (++tail == ROUTE_QUEUE_SIZE) tail = 0;
    }
    void store() const {
        route_queue_head = head;
        route_queue_tail = tail;
    }
};

}  // namespace

int route_flood_water(int32_t x, int32_t y) {
    if (water_begin(x, y) < 0) return 0;
    route_requeue_count.fill(0);
    WaterQueue q;
    uint8_t* waits = route_requeue_count.data();
    for (int32_t taken = 0; taken < ROUTE_WATER_TAKE_MAX && q.head != q.tail; taken++) {
        int32_t cur = q.pop();
        if (q.grid[cur] == ROUTE_WATER_BORDER && waits[cur]++ < ROUTE_WATER_BORDER_WAITS) {
            q.push(cur);
            continue;
        }
        int16_t d = q.distance[cur];
        auto visit = [&](int32_t n) {
            uint8_t v = q.grid[n];
            if (q.distance[n] != 0 || v == ROUTE_BLOCKED || v == ROUTE_WATER_LOW_BRIDGE) return;
            q.distance[n] = static_cast<int16_t>(d + (v == ROUTE_WATER_BORDER ? 5 : 1));
            q.push(n);
        };
        visit(cur + four_ways[0]);
        visit(cur + four_ways[1]);
        visit(cur + four_ways[2]);
        visit(cur + four_ways[3]);
    }
    q.store();
    return 1;
}

int route_flood_water_8(int32_t x, int32_t y) {
    if (water_begin(x, y) < 0) return 0;
    // No tile waits here and each enters the queue once at most (its
    // distance is set first), so the queue cannot wrap: its ends step
    // without the wrap test, as a plain search's do.
    // The sides are written out one by one rather than looped over a table:
    // each then has its own branches, which the processor learns apart (in
    // one loop they mix and the flood ran at about 1.45x a plain search).
    WaterQueue q;
    for (int32_t taken = 0; taken < ROUTE_WATER_TAKE_MAX && q.head != q.tail; taken++) {
        int32_t cur = q.queue[q.head++];
        int16_t d = static_cast<int16_t>(q.distance[cur] + 1);
        auto visit = [&](int32_t n) {
            if (q.distance[n] != 0 || q.grid[n] == ROUTE_BLOCKED) return;
            q.distance[n] = d;
            q.queue[q.tail++] = static_cast<int16_t>(n);
        };
        visit(cur + eight_ways[0]);
        visit(cur + eight_ways[1]);
        visit(cur + eight_ways[2]);
        visit(cur + eight_ways[3]);
        visit(cur + eight_ways[4]);
        visit(cur + eight_ways[5]);
        visit(cur + eight_ways[6]);
        visit(cur + eight_ways[7]);
    }
    if (q.head == ROUTE_QUEUE_SIZE) q.head = 0;
    if (q.tail == ROUTE_QUEUE_SIZE) q.tail = 0;
    q.store();
    return 1;
}

int32_t route_path_build_water(int32_t route_id, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t tile_random) {
    RouteTieRule rule{1, rand_a_bits7 & 3, tile_random == 1};
    return route_path_store(route_id, route_path_read_back(1, sx, sy, dx, dy, rule, -1));
}
