// Road networks numbered in row order, the list of the largest, the fill
// bands; the desirability grid from buildings and terrain.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "city/desirability.h"
#include "city/road_network.h"
#include "city_scene.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/model.h"

namespace {

// 0 means the tile belongs to no road network.
int32_t network_at(int32_t x, int32_t y) { return map_road_network[map_grid_offset(x, y)]; }

// Numbers follow the scan by rows, so the roads starting in rows 2, 10, 20 and 30 become 1 to 4.
// The list is ordered by size instead: network 4 with 45 tiles leads, and the three of 40 stay in
// number order.
TEST(RoadNetworks, EqualSizesKeepTheRowScanOrderAndLargerGoFirst) {
    city_scene(60, 60);
    city_road(0, 2, 39, 2);    // 40 tiles, met first
    city_road(0, 10, 39, 10);  // 40 tiles
    city_road(50, 20, 50, 59);  // 40 tiles, column
    city_road(0, 30, 44, 30);   // 45 tiles
    network_update_roads();
    const CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_EQ(network_at(0, 2), 1);
    EXPECT_EQ(network_at(39, 10), 2);
    EXPECT_EQ(network_at(50, 20), 3);
    EXPECT_EQ(network_at(50, 59), 3);
    EXPECT_EQ(network_at(0, 30), 4);
    EXPECT_EQ(network_at(40, 2), 0);
    // Pairs of network number and size, stored flat in the record: entry i is at 2 * i and 2 * i +
    // 1. The last pair checks that unused entries are zero.
    const int32_t list[][2] = {{4, 45}, {1, 40}, {2, 40}, {3, 40}, {0, 0}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(c.road_networks[2 * i], list[i][0]) << i;
        EXPECT_EQ(c.road_networks[2 * i + 1], list[i][1]) << i;
    }
}

// The fill starts at (0, 2) and runs along the road, so x is also the number of steps taken: 31 is
// still band 1, 32 is the first of band 2.
TEST(RoadNetworks, BandRisesAfterThirtyFills) {
    city_scene(60, 60);
    city_road(0, 2, 39, 2);
    network_update_roads();
    EXPECT_EQ(map_road_network_band[map_grid_offset(0, 2)], 1);
    EXPECT_EQ(map_road_network_band[map_grid_offset(31, 2)], 1);
    EXPECT_EQ(map_road_network_band[map_grid_offset(32, 2)], 2);
    EXPECT_EQ(map_road_network_band[map_grid_offset(39, 2)], 2);
}

TEST(RoadNetworks, ListKeepsTheTenLargest) {
    city_scene(60, 60);
    // Road i has i + 1 tiles and is the (i + 1)th met, so number and size are equal. Entry 0 is 12
    // and entry 9 is 3; sizes 1 and 2 fall off the list.
    for (int32_t i = 0; i < 12; i++) city_road(0, 2 * i, i, 2 * i);  // sizes 1..12
    network_update_roads();
    const CityRecord& c = city_records[CITY_PLAYER];
    for (int32_t i = 0; i < 10; i++) {
        EXPECT_EQ(c.road_networks[2 * i], 12 - i);
        EXPECT_EQ(c.road_networks[2 * i + 1], 12 - i);
    }
}

// Past 255 networks the byte saturates: no network reads as none, none is
// numbered again, and the first ones keep their numbers.
TEST(RoadNetworks, NumbersBeyondTheByteSaturate) {
    city_scene(60, 60);
    // Roads on every second tile both ways never touch, not even at corners, which gives 30 * 30 =
    // 900 networks of one tile each.
    for (int32_t y = 0; y < 60; y += 2)
        for (int32_t x = 0; x < 60; x += 2) {
            int32_t o = map_grid_offset(x, y);
            map_terrain[o] = static_cast<uint16_t>(map_terrain[o] | TERRAIN_ROAD);
        }
    // The road bits were written straight into the terrain, so the routes are rebuilt before the
    // networks are counted.
    city_routes_rebuild();
    network_update_roads();
    EXPECT_EQ(network_at(0, 0), 1);
    EXPECT_EQ(network_at(2, 0), 2);
    EXPECT_EQ(network_at(26, 16), 254);  // network 8 * 30 + 13 + 1
    EXPECT_EQ(network_at(28, 16), 255);
    EXPECT_EQ(network_at(30, 16), 255);  // 256 would have wrapped to none
    EXPECT_EQ(network_at(34, 16), 255);  // 258 would have merged with network 2
    EXPECT_EQ(network_at(58, 58), 255);
    const CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_EQ(c.road_networks[0], 1);
    EXPECT_EQ(c.road_networks[1], 1);
    // Index 18 is the number in the tenth and last entry; with all sizes equal the first ten
    // networks hold the list.
    EXPECT_EQ(c.road_networks[18], 10);
}

struct Desirability : ::testing::Test {
    void SetUp() override {
        city_scene(40, 40);
        // The second number is the value beside the building, the fourth the change from ring to
        // ring, the fifth the reach. The well gives 4, 3 and 2 in rings 1 to 3 and nothing in ring
        // 4; the plaza gives 3, then 3 - 2 = 1.
        building_model[BUILDING_WELL] = {0, 4, 1, -1, 3, 0, 0, 0};
        building_model[BUILDING_PLAZA] = {0, 3, 1, -2, 2, 0, 0, 0};
        building_model[BUILDING_GARDENS] = {0, 2, 1, 0, 1, 0, 0, 0};
        building_model[BUILDING_HOUSE_L0] = {0, -5, 1, 0, 1, 0, 0, 0};
    }
    static int32_t at(int32_t x, int32_t y) { return map_desirability[map_grid_offset(x, y)]; }
    // Replaces the tile's whole terrain value but only ever adds the mark; the same bit is a plaza
    // on a road and a crack on rock.
    static void terrain(int32_t x, int32_t y, uint16_t bits, int marked) {
        int32_t o = map_grid_offset(x, y);
        map_terrain[o] = bits;
        if (marked) map_tile_bits[o] = static_cast<uint8_t>(map_tile_bits[o] | TILE_PLAZA_OR_CRACK);
    }
};

TEST_F(Desirability, BuildingInfluenceFallsRingByRing) {
    city_place(BUILDING_WELL, 20, 20);
    map_desirability[map_grid_offset(5, 5)] = 50;  // last week's value is forgotten
    desirability_update_buildings();
    EXPECT_EQ(at(5, 5), 0);
    EXPECT_EQ(at(21, 20), 4);
    // Rings are square: the diagonal tile (22, 22) is in ring 2, like (22, 20).
    EXPECT_EQ(at(22, 22), 3);
    EXPECT_EQ(at(17, 20), 2);
    EXPECT_EQ(at(16, 20), 0);
    EXPECT_EQ(at(20, 20), 0);  // not its own tile
}

TEST_F(Desirability, TerrainMarksGardensAndRubble) {
    // The sources stand far enough apart that no two reach the same tile, so each value below
    // comes from one source.
    terrain(10, 10, TERRAIN_RUBBLE, 0);
    terrain(30, 10, TERRAIN_ROAD, 1);   // plaza
    terrain(10, 30, TERRAIN_ROCK, 1);   // rock edge: the lowest house's row
    terrain(30, 30, TERRAIN_GARDEN, 0);
    terrain(20, 35, 0, 1);              // a stale mark on grass goes
    // The building pass has to come first, since it clears the grid; run second, it would wipe
    // what the terrain pass added.
    desirability_update_buildings();
    desirability_update_terrain();
    EXPECT_EQ(at(11, 10), -2);
    EXPECT_EQ(at(12, 12), -1);
    EXPECT_EQ(at(13, 10), 0);
    EXPECT_EQ(at(31, 10), 3);
    EXPECT_EQ(at(32, 10), 1);
    EXPECT_EQ(at(33, 10), 0);
    EXPECT_EQ(at(11, 31), -5);
    EXPECT_EQ(at(31, 31), 2);
    EXPECT_EQ(at(32, 31), 0);
    EXPECT_EQ(map_tile_bits[map_grid_offset(20, 35)] & TILE_PLAZA_OR_CRACK, 0);
    EXPECT_NE(map_tile_bits[map_grid_offset(30, 10)] & TILE_PLAZA_OR_CRACK, 0);
}

}  // namespace
