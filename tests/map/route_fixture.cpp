/*
 * Turns rows of characters into terrain on a new test map and derives the routing grids from it,
 * so a test can flood a picture. Drawing ends with a rebuild, but stamping a building or editing
 * terrain afterwards does not, so the test must rebuild before it reads the grids. Everything
 * lives in global map arrays shared by the tests.
 */
#include "route_fixture.h"

#include <cstring>

#include "map/building.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map_fixture.h"

void route_fixture_rebuild() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_water();
    route_grid_build_walls();
}

void route_fixture_draw(int32_t width, int32_t height, const char* const* rows, int32_t row_count) {
    map_fixture_new(width, height);
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = 0; x < width; x++) map_terrain[at(x, y)] = TERRAIN_ROCK;
    for (int32_t y = 0; y < row_count && y < height; y++) {
        // A row shorter than the map leaves rock to its right; a longer one is cut at the width.
        int32_t n = static_cast<int32_t>(std::strlen(rows[y]));
        for (int32_t x = 0; x < n && x < width; x++) {
            uint16_t bits = 0;
            switch (rows[y][x]) {
                case '#': bits = TERRAIN_WALL; break;
                case '~': bits = TERRAIN_WATER; break;
                case 'R': bits = TERRAIN_ROCK; break;
                case '=': bits = TERRAIN_ROAD; break;
                case 'T': bits = TERRAIN_TREE; break;
                case 'G': bits = TERRAIN_GARDEN; break;
                case 'A': bits = TERRAIN_AQUEDUCT; break;
                default: break;
            }
            map_terrain[at(x, y)] = bits;
        }
    }
    route_fixture_rebuild();
}

int32_t dist(int32_t x, int32_t y) { return route_distance[at(x, y)]; }

int32_t place(int32_t type, int32_t x, int32_t y, int32_t size, int32_t sub_type) {
    int32_t id = building_create(1, type, x, y);
    building_get(id)->sub_type = static_cast<int16_t>(sub_type);
    for (int32_t dy = 0; dy < size; dy++)
        for (int32_t dx = 0; dx < size; dx++) {
            int32_t o = at(x + dx, y + dy);
            map_terrain[o] = TERRAIN_BUILDING | (type == BUILDING_GATEHOUSE ? TERRAIN_GATEHOUSE : 0);
            map_building_ids[o] = static_cast<int16_t>(id);
            // The column goes in the low three bits and the row above them: dx 2, dy 1 gives 2 | 8
            // = 10.
            map_footprint_pos[o] = static_cast<uint8_t>(dx | dy << 3);
        }
    return id;
}
