/*
 * Turns the difference between two tiles into a compass step, either by signs or by the percentage
 * from axis_ratio. That helper divides by the shorter distance, so its callers deal with a zero
 * axis first.
 */
#include "map/direction.h"

// Both tables must hold the same steps, or the build stops here.
static_assert(route_dir_offset == map_neighbour_offsets);

int32_t route_direction(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t dx = x2 - x1, dy = y2 - y1;
    if (dx < 0) return dy < 0 ? DIR_NORTHWEST : dy == 0 ? DIR_WEST : DIR_SOUTHWEST;
    if (dx == 0) return dy < 0 ? DIR_NORTH : dy == 0 ? DIR_NONE : DIR_SOUTH;
    return dy < 0 ? DIR_NORTHEAST : dy == 0 ? DIR_EAST : DIR_SOUTHEAST;
}

namespace {

int32_t abs32(int32_t v) { return v < 0 ? -v : v; }

// Positive: x dominates by that many percent; negative: y dominates.
int32_t axis_ratio(int32_t ax, int32_t ay) {
    // 7 tiles across and 2 down give 350; 2 across and 7 down give -350.
    if (ax > ay) return ax * 100 / ay;
    if (ay > ax) return -(ay * 100 / ax);
    return 100;
}

}  // namespace

int32_t route_direction_16(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t ax = abs32(x1 - x2), ay = abs32(y1 - y2);
    if (ax == 0) return y2 < y1 ? 0 : y2 > y1 ? 8 : 0;
    if (ay == 0) return x2 < x1 ? 12 : 4;
    int32_t r = axis_ratio(ax, ay);
    int east = x2 > x1, north = y2 < y1;
    // A target 7 east and 2 north has ratio 350 and gives step 3, between northeast and east.
    if (r >= 500) return east ? 4 : 12;
    if (r >= 200) return east ? (north ? 3 : 5) : (north ? 13 : 11);
    if (r > -200) return east ? (north ? 2 : 6) : (north ? 14 : 10);
    if (r > -500) return east ? (north ? 1 : 7) : (north ? 15 : 9);
    return north ? 0 : 8;
}

int32_t route_direction_ratio(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t ax = abs32(x1 - x2), ay = abs32(y1 - y2);
    if (ax == 0) return y2 > y1 ? DIR_SOUTH : DIR_NORTH;
    if (ay == 0) return x2 < x1 ? DIR_WEST : DIR_EAST;
    int32_t r = axis_ratio(ax, ay);
    int east = x2 > x1, north = y2 < y1;
    if (r >= 400) return east ? DIR_EAST : DIR_WEST;
    if (r > -400) return east ? (north ? DIR_NORTHEAST : DIR_SOUTHEAST) : (north ? DIR_NORTHWEST : DIR_SOUTHWEST);
    return north ? DIR_NORTH : DIR_SOUTH;
}

int32_t route_direction_4_near(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t near) {
    int32_t ax = abs32(x1 - x2), ay = abs32(y1 - y2);
    // With near 2, a target at (2, 2) counts as reached, one at (3, 0) does not.
    if ((ax > ay ? ax : ay) <= near) return DIR_NONE;
    if (ax > ay) return x2 > x1 ? DIR_EAST : DIR_WEST;
    return y2 > y1 ? DIR_SOUTH : DIR_NORTH;
}
