// Distance floods over the routing grids: the shared distance grid, the flood
// queue and the land floods of every walker class. Run by the figures'
// routing, the city's road-access and entry checks and the construction
// tools; not reentrant: read route_distance before anything else floods.
#pragma once
#include <cstdint>

#include "map/grid.h"

inline constexpr int32_t ROUTE_QUEUE_SIZE = MAP_GRID_TILES;

// 0 not reached, 1 the start tile, one more per step (the construction flood
// marks refused tiles -1).
extern MapGrid<int16_t> route_distance;
extern MapGrid<int16_t> route_queue;
extern int32_t route_queue_head;
extern int32_t route_queue_tail;
extern int32_t route_source;
extern int32_t routings;  // land and construction floods run, never reset
extern int32_t barb;      // non-citizen floods run, never reset

// Each floods from (src x, src y) toward (dst x, dst y) and returns 1 when the
// destination was reached. A destination off the playable map, such as
// (-2, -2), is never reached: the flood covers everything it can and returns 0.
int route_flood_citizen(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
// Stops and returns 0 as soon as it has broken one blocking wall or aqueduct
// tile down to its kept terrain bits; images and grids are the caller's.
int route_flood_citizen_break_walls(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
// Around tiles where the city's own figures are fighting.
int route_flood_citizen_avoid(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
// Roads, walk-through building tiles, gardens, ramps, rubble and fort ground.
int route_flood_roads(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
int route_flood_walls(int32_t sx, int32_t sy, int32_t dx, int32_t dy);
// With a target building: free tiles, gardens and that building's tiles, no
// step limit. Without (0): everything but forts and blocked tiles, at most
// max_steps tiles expanded. Both around tiles where invaders fight.
int route_flood_noncitizen(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t target, int32_t max_steps);
int route_flood_noncitizen_any(int32_t sx, int32_t sy, int32_t dx, int32_t dy);

// The floods of a RouteClass in their order until one reaches the destination.
int route_flood_for_class(int32_t route_class, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t target);

// 1 when no figure of that side fights on the tile.
int route_tile_no_fighting_friend(int32_t offset);
int route_tile_no_fighting_invader(int32_t offset);

// Start of every flood: route_distance cleared. Returns the start's grid
// offset and sets route_source, or -1 (logged) for a start off the map.
int32_t route_flood_begin(int32_t x, int32_t y);
// Grid offset of a playable tile, -1 for any other.
int32_t route_tile_offset(int32_t x, int32_t y);
inline void route_queue_push(int32_t offset) {
    route_queue[route_queue_tail] = static_cast<int16_t>(offset);
    if (++route_queue_tail == ROUTE_QUEUE_SIZE) route_queue_tail = 0;
}
inline int32_t route_queue_pop() {
    int32_t cur = route_queue[route_queue_head];
    if (++route_queue_head == ROUTE_QUEUE_SIZE) route_queue_head = 0;
    return cur;
}

// Breadth-first from the queued start to the north, east, south and west,
// until the queue is empty or dest (-1: none) is taken from it; at most
// max_steps tiles expanded (< 0: no limit). enter(n) for each unreached
// neighbour: positive enters it at one more than the current distance, 0
// skips it, negative ends the flood with result 0 (else 1).
template <typename Enter>
int route_flood_spread(int32_t dest, int32_t max_steps, Enter enter) {
    constexpr int32_t orthogonal[4] = {-MAP_GRID_SIDE, 1, MAP_GRID_SIDE, -1};
    // A tile enters the queue once at most (its distance is set first), so
    // the queue cannot wrap here; the ends stay in registers while the
    // entry test runs and go back to the globals at the end.
    int16_t* queue = route_queue.data();
    int16_t* distance = route_distance.data();
    int32_t head = route_queue_head, tail = route_queue_tail;
    int32_t steps = 0;
    int result = 1;
    while (head != tail) {
        int32_t cur = queue[head];
        if (cur == dest) break;
        if (max_steps >= 0 && ++steps > max_steps) break;
        int16_t d = static_cast<int16_t>(distance[cur] + 1);
        // 0 when the entry test ends the flood. The four sides are written
        // out, not looped over, so that each side's branches are learnt apart.
        auto visit = [&](int32_t n) {
            if (distance[n] != 0) return 1;
            int e = enter(n);
            if (e > 0) {
                distance[n] = d;
                queue[tail++] = static_cast<int16_t>(n);
            }
            return e >= 0 ? 1 : 0;
        };
        if (!visit(cur + orthogonal[0]) || !visit(cur + orthogonal[1]) || !visit(cur + orthogonal[2]) ||
            !visit(cur + orthogonal[3])) {
            result = 0;
            break;
        }
        head++;
    }
    route_queue_head = head == ROUTE_QUEUE_SIZE ? 0 : head;
    route_queue_tail = tail == ROUTE_QUEUE_SIZE ? 0 : tail;
    return result;
}
