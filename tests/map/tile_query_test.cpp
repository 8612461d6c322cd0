// Rings, desirability over rings, the road ranking, the bridge scan, and the
// searches at the edges of the largest map.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "map/building.h"
#include "map/city_record.h"
#include "construction_fixture.h"
#include "figures/figure.h"
#include "map/bridge.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map_fixture.h"

namespace {

using TileQuery = ConstructionTest;

// Ring d around an s x s footprint is the outline of a square of side s + 2d, which has 4 * (s +
// 2d - 1) tiles: 12 for s = 2 and d = 1.
TEST_F(TileQuery, EveryRingHoldsItsDistinctTilesAtTheRightDistance) {
    for (int32_t s = 1; s <= 5; s++)
        for (int32_t d = 1; d <= 6; d++) {
            ASSERT_EQ(map_ring_count[s][d], 4 * (s + 2 * d - 1)) << s << " " << d;
            std::set<std::pair<int, int>> seen;
            for (int32_t i = 0; i < map_ring_count[s][d]; i++) {
                const RingCoord& c = map_ring_coords[s][map_ring_start[s][d] + i];
                // The footprint covers 0 to s - 1 on both axes, so the largest overshoot past any
                // side is the ring number. For s = 3, the tile (4, 1) gives 4 - 2 = 2.
                int32_t dist = std::max({-c.dx, c.dx - (s - 1), -c.dy, c.dy - (s - 1)});
                EXPECT_EQ(dist, d);
                seen.insert({c.dx, c.dy});
            }
            // A tile listed twice would make the set smaller than the count.
            EXPECT_EQ(static_cast<int32_t>(seen.size()), map_ring_count[s][d]);
        }
}

// Reads the column straight above the footprint, where the tile d rows up lies on ring d. Starting
// at 10 and changing by -2 out to range 4 gives 10, 8, 6, 4 and then 0.
TEST_F(TileQuery, DesirabilityStepsByRingStopsAfterSixAndClamps) {
    construction_scene();
    map_desirability_add(10, 10, 2, 10, 1, -2, 4);
    const int32_t expected[] = {0, 10, 8, 6, 4, 0};
    for (int32_t d = 1; d <= 5; d++) EXPECT_EQ(map_desirability[at(10, 10 - d)], expected[d]) << d;
    construction_scene();
    // The range asks for 9 rings, yet row 4 (ring 6) is the last to change and row 3 (ring 7)
    // stays 0.
    map_desirability_add(10, 10, 1, 1, 1, 0, 9);
    EXPECT_EQ(map_desirability[at(10, 4)], 1);
    EXPECT_EQ(map_desirability[at(10, 3)], 0);
    // 100 + 20 would still fit an int8_t, so that case shows the limit is 100 and not the type's
    // own. 100 + 50 would not fit, so the sum has to be limited before it is narrowed.
    const struct {
        int8_t before;
        int32_t add;
        int8_t after;
    } clamps[] = {{100, 20, 100}, {100, 50, 100}, {-90, -30, -100}};
    for (const auto& c : clamps) {
        map_desirability[at(20, 19)] = c.before;
        map_desirability_add_ring(20, 20, 1, 1, c.add);
        EXPECT_EQ(map_desirability[at(20, 19)], c.after);
    }
    // At the left edge the border column gets its share, nothing beyond.
    construction_scene();
    // Range 3 would reach x = -3, so the zero at x = -2 comes from the map edge and not from the
    // range.
    map_desirability_add(0, 10, 1, 5, 1, 0, 3);
    EXPECT_EQ(map_desirability[at(-1, 10)], 5);
    EXPECT_EQ(map_desirability[at(-2, 10) ], 0);
}

TEST_F(TileQuery, BestRoadTilePrefersTheLargestNetworkThenClockwiseOrder) {
    construction_scene();
    map_terrain[at(10, 9)] = TERRAIN_ROAD;   // above: first in order
    map_terrain[at(12, 10)] = TERRAIN_ROAD;  // right
    map_road_network[at(10, 9)] = 7;
    map_road_network[at(12, 10)] = 3;
    // Slot 0 names the network that should win, so the tile on the right beats the one met first.
    // Once slot 0 holds 9, which neither tile belongs to, the order around the footprint decides.
    city_current_record().road_networks[0] = 3;
    ASSERT_TRUE(map_best_road_tile(10, 10, 2));
    EXPECT_EQ(map_result_x, 12);
    city_current_record().road_networks[0] = 9;
    ASSERT_TRUE(map_best_road_tile(10, 10, 2));
    EXPECT_EQ(map_result_x, 10);
    EXPECT_EQ(map_result_y, 9);
    EXPECT_TRUE(map_has_road_near(12, 10, 1, 1));
}

TEST_F(TileQuery, BridgeScanFindsShoreToShoreStretchesOnly) {
    // A river of water rows 10..10+width-1 across the map.
    const struct {
        int32_t width;
        uint16_t obstacle;
        int32_t length;  // 0: none
    } cases[] = {{3, 0, 3}, {40, 0, 40}, {41, 0, 41}, {42, 0, 0}, {5, TERRAIN_TREE, 0}, {5, TERRAIN_ROAD, 0}};
    // Even the widest river ends at row 51 of 80, so its refusal comes from the length limit and
    // not from the map edge.
    for (const auto& c : cases) {
        construction_scene(80, 80);
        for (int32_t y = 10; y < 10 + c.width; y++)
            for (int32_t x = 0; x < 80; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
        // The obstacle stands in the scanned column, two tiles south of the start.
        if (c.obstacle) map_terrain[at(30, 12)] = TERRAIN_WATER | c.obstacle;
        build_bridge_scan(30, 10);
        // A zero end offset means no far shore was found, so the length counts only when there is
        // an end.
        EXPECT_EQ(bridge_end_offset != 0 ? bridge_length : 0, c.length) << c.width << " " << c.obstacle;
        if (c.length) {
            // Directions run clockwise from north in eighths, so 4 is south, from the near shore
            // at row 10 across the river.
            EXPECT_EQ(bridge_direction, 4);
            build_bridge(30, 10, 1);
            // A tall bridge refused for being too short shows as a length reset to 0.
            EXPECT_EQ(bridge_length, c.length < TALL_BRIDGE_MIN ? 0 : c.length);
        }
    }
    // Two or four water sides start nothing.
    construction_scene();
    map_terrain[at(10, 10)] = TERRAIN_WATER;
    map_terrain[at(11, 10)] = TERRAIN_WATER;
    build_bridge_scan(10, 10);
    EXPECT_EQ(bridge_length, 0);
}

// Most calls here have their results ignored: they are made so that searches start where
// neighbours and rings fall off the map, and a bad index would show as a crash or in a memory
// checker.
TEST_F(TileQuery, SearchesOnTheBorderRowsOfTheLargestMapStayInside) {
    construction_scene(160, 160);
    for (int32_t i = 0; i < 160; i++)
        for (int32_t y : {0, 1, 158, 159}) {
            map_terrain[at(i, y)] = TERRAIN_WATER;
            map_terrain[at(y, i)] = TERRAIN_WATER;
        }
    CityRecord& city = city_current_record();
    city.nof_docks = 2;
    int32_t a = building_create(city_current, BUILDING_DOCK, 0, 0);
    int32_t b = building_create(city_current, BUILDING_DOCK, 157, 157);
    city.docks_list[0] = static_cast<int16_t>(a);
    city.docks_list[1] = static_cast<int16_t>(b);
    building_records[a].dock_orientation = 0;
    building_records[b].dock_orientation = 1;
    EXPECT_EQ(map_find_dock_berth(), 0);  // both waiting tiles lie beyond the map
    int32_t boat = 1;
    figure_records[boat].state = 1;
    figure_records[boat].x = 0;
    figure_records[boat].y = 159;
    map_boat_settled(boat);
    map_find_open_water(boat);
    for (int32_t x : {0, 159})
        for (int32_t y : {0, 159}) {
            build_bridge_scan(x, y);
            EXPECT_EQ(bridge_end_offset, 0);
            map_open_water_beside(x, y, 1);
            // These searches also begin on the corner tiles, and a footprint of 3 at 159 already
            // reaches past the last row and column.
            map_best_road_tile(x, y, 3);
            map_find_quiet_tile(x, y, 1);
        }
    // Releases the record set up by hand above. The checks in this test are EXPECTs, so a failed
    // one still gets here.
    figure_records[boat].state = 0;
}

}  // namespace
