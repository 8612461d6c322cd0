// Every query and setter at every edge tile of the largest map and on the
// off-map ring around it. Run under AddressSanitizer, a read outside the
// 162 x 162 grids fails the test.
#include <gtest/gtest.h>

#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/tile_query.h"
#include "map_fixture.h"

namespace {

// Makes the neighbour queries around one offset, which may lie off the map. The sum only gives the
// results a use and a loose check; the real test is that no read leaves the grids.
void query_offset(int32_t o) {
    int sum = 0;
    sum += map_bits_east_or_west(o, 0xffff) + map_bits_north_or_south(o, 0xffff) + map_water_on_four_sides(o);
    sum += map_count_sides_with_bits(o, TERRAIN_WATER) + map_count_diagonals_with_bits(o, TERRAIN_TREE);
    sum += map_road_sides_count(o) + map_road_exits(o) + map_road_neighbour_run(o);
    // The terrain functions below take no offset and work on this shared one, so it has to be set
    // before them.
    map_scan_offset = o;
    terrain_neighbours_bits(0xffff);
    terrain_neighbours_cracks();
    terrain_neighbours_elevation(1);
    terrain_neighbours_gatehouses();
    terrain_neighbours_add_walls();
    terrain_neighbours_road_gates();
    terrain_aqueduct_neighbours();
    // The offset -162 is the tile one row up, since a grid row is 162 tiles long.
    sum += terrain_gatehouse_beside(-162) + terrain_wall_gate_junction(1, 1) + terrain_road_is_paved();
    EXPECT_GE(sum, 0);
}

// Tiles of the border ring and the outermost rows and columns of the map.
template <typename F>
void each_edge_tile(F f) {
    // On a map 160 wide x runs from -1 to 160, so the callback gets the off-map ring as well as
    // the outermost tiles.
    int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    for (int32_t y = -1; y <= h; y++)
        for (int32_t x = -1; x <= w; x++)
            if (x <= 0 || y <= 0 || x >= w - 1 || y >= h - 1) f(x, y);
}

}  // namespace

TEST(MapEdges, QueriesOnEveryEdgeTileOfTheLargestMap) {
    // With its ring of one tile this map fills the 162 x 162 grid completely, so a step beyond the
    // ring can leave the array.
    map_fixture_new(160, 160);
    each_edge_tile([](int32_t x, int32_t y) { query_offset(map_grid_offset(x, y)); });
    // Offsets a caller might pass that are not tiles at all.
    for (int32_t o : {-163, -1, 0, 161, 26243, 26244, 40000}) query_offset(o);
    each_edge_tile([](int32_t x, int32_t y) {
        // The wider rings reach several tiles beyond the map. The results are dropped, as only the
        // memory access matters here.
        for (int d = 1; d <= 6; d++) {
            map_ring_all_tree_or_rock(x, y, d);
            map_ring_all_meadow(x, y, d);
        }
        map_ramp_fit(x, y, 0);
        map_area_is_free(x, y, 5, 5, 0xffff, 1);
        map_area_is_kind(x, y, 3, 3, TERRAIN_ROCK, 0);
    });
}

TEST(MapEdges, SettersAndRefreshesOnEveryEdgeTile) {
    using Setter = void (*)(int32_t, int32_t);
    // Each entry is a lambda without captures, so it converts to a plain function pointer. The
    // setters are called with off-map coordinates on purpose and have to cope with them.
    Setter setters[] = {
        [](int32_t x, int32_t y) { terrain_set_water(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_tree(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_meadow(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_crack(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_shrub(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_rubble_image(x, y); },
        [](int32_t x, int32_t y) { terrain_set_road(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_wall(x, y, 1); },
        [](int32_t x, int32_t y) { terrain_set_aqueduct_bit(x, y); terrain_set_aqueduct_image(x, y, 0); },
        [](int32_t x, int32_t y) { terrain_set_road(x, y, 1); terrain_set_aqueduct_bit(x, y); terrain_set_road(x, y, 1); },
        [](int32_t x, int32_t y) {
            // This entry writes the grids directly, so it needs its own bounds check. Heights
            // alternate between 1 and 2, which puts uneven ground next to every ramp.
            if (map_tile_inside(x, y)) {
                map_elevation[map_grid_offset(x, y)] = static_cast<uint8_t>(1 + ((x + y) & 1));
                map_terrain[map_grid_offset(x, y)] |= TERRAIN_ACCESS_RAMP;
            }
        },
    };
    for (Setter set : setters) {
        // A fresh map for each setter keeps the terrain of one from hiding the effect of another.
        map_fixture_new(160, 160);
        each_edge_tile(set);
        int32_t w = map_geometry.map_width, h = map_geometry.map_height;
        // The areas reach five tiles over each side, so every refresh has to clip them to the map.
        terrain_refresh_elevation(-5, -5, w + 5, h + 5);
        terrain_refresh_water(-5, -5, w + 5, h + 5);
        terrain_refresh_cracks(-5, -5, w + 5, h + 5);
        terrain_refresh_rocks();
        terrain_refresh_gardens();
        terrain_refresh_grass(-5, -5, w + 5, h + 5);
        terrain_refresh_trees(-5, -5, w + 5, h + 5);
        terrain_refresh_meadow(-5, -5, w + 5, h + 5);
        terrain_refresh_shrub(-5, -5, w + 5, h + 5);
        terrain_refresh_rubble(-5, -5, w + 5, h + 5);
        terrain_refresh_roads();
        terrain_refresh_roads_area(-3, -3, 9);
        terrain_refresh_walls();
        terrain_refresh_walls_area(w - 2, h - 2, 9);
        // The corners come in reverse order here, and both lie off the map.
        terrain_refresh_aqueducts(w + 3, h + 3, -3, -3, 0);
        terrain_gardens_from_images();
        // The off-map ring keeps its value whatever was painted beside it.
        for (int32_t x = -1; x <= w; x++) {
            EXPECT_EQ(map_terrain[map_grid_offset(x, -1)], TERRAIN_OFF_MAP);
            EXPECT_EQ(map_terrain[map_grid_offset(x, h)], TERRAIN_OFF_MAP);
        }
    }
}

TEST(MapEdges, WaterAtTheEdgeHasNoShoreTowardIt) {
    map_fixture_new(40, 40);
    for (int32_t y = 0; y < 40; y++) map_terrain[at(0, y)] |= TERRAIN_WATER;
    terrain_refresh_water(0, 0, 39, 39);
    // Land only to the east: the shore record with its land side east.
    map_scan_offset = at(0, 20);
    terrain_neighbours_bits(TERRAIN_WATER);
    // After the inversion 1 marks a neighbour without water. The off-map tiles to the west must
    // read 0 like the water to the north and south, or a shore would be drawn toward the edge.
    terrain_neighbours_invert();
    for (int d : {DIR_NORTH, DIR_SOUTH, DIR_WEST, DIR_NORTHWEST, DIR_SOUTHWEST}) EXPECT_EQ(map_neighbours[d], 0) << d;
    EXPECT_EQ(map_neighbours[DIR_EAST], 1);
}

TEST(MapEdges, RoadNeighbourRunStaysWithinEightEntries) {
    map_fixture_new(40, 40);
    // Centre and all eight neighbours become road. Exits count only the four sides, while the run
    // counts the full circle and must stop at 8 although it has no gap to end it.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) map_terrain[at(10 + dx, 10 + dy)] |= TERRAIN_ROAD;
    EXPECT_EQ(map_road_exits(at(10, 10)), 4);
    EXPECT_EQ(map_road_neighbour_run(at(10, 10)), 8);
    EXPECT_EQ(terrain_neighbours_count(), 8);
    // South-west, west, north-west, north, north-east, east: one run across the wrap.
    map_terrain[at(11, 11)] &= static_cast<uint16_t>(~TERRAIN_ROAD);
    map_terrain[at(10, 11)] &= static_cast<uint16_t>(~TERRAIN_ROAD);
    map_road_exits(at(10, 10));
    EXPECT_EQ(map_road_neighbour_run(at(10, 10)), 6);
}
