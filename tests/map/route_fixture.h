// Small hand-drawn maps for the routing tests: one character a tile.
#pragma once
#include <cstdint>

// Starts a width x height map (map_fixture_new) and draws rows from (0, 0):
// '.' clear, '#' wall, '~' water, 'R' rock, '=' road, 'T' tree, 'G' garden,
// 'A' aqueduct; the rest of the map is rock. Then rebuilds all four routing grids.
void route_fixture_draw(int32_t width, int32_t height, const char* const* rows, int32_t row_count);
void route_fixture_rebuild();
// route_distance of a tile.
int32_t dist(int32_t x, int32_t y);
// A building of a type on a size x size footprint from (x, y), written
// straight into the grids (gatehouses get their terrain bit too).
int32_t place(int32_t type, int32_t x, int32_t y, int32_t size, int32_t sub_type = 0);
