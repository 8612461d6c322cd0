// A city run headless from a map: a wheat farm at harvest, a granary, a
// market and a street of houses; within a simulated month the farm's cart
// brings the wheat to the granary, the market's buyer fetches it with his
// delivery boys and the market's trader carries it to the houses.
#include <gtest/gtest.h>

#include <algorithm>

#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/terrain.h"
#include "play_fixture.h"
#include "play_scene.h"
#include "scenario/trade.h"

namespace {

// What the labour and road jobs would give the buildings of a city with
// people at work, houses enough in reach and a road to the entry.
void staff_and_connect() {
    for (int32_t o = 0; o < MAP_GRID_TILES; o++)
        if (map_terrain[o] & TERRAIN_ROAD) map_road_network[o] = 1;
    for (BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE) continue;
        if (!b.house_size) {
            b.num_workers = 10;
            b.houses_covered = 100;
        }
        b.distance_from_entry = 5;
        b.road_network_id = 1;
        b.has_road_access = 1;
    }
}

TEST(FoodChain, WheatGoesFromTheFieldToTheHousesWithinAMonth) {
    PlayScene scene;
    play_place(BUILDING_ROAD, 2, 10, 40, 10);
    for (int32_t y = 7; y < 10; y++)
        for (int32_t x = 4; x < 7; x++) map_terrain[map_grid_offset(x, y)] |= TERRAIN_MEADOW;
    int32_t farm = play_place(BUILDING_WHEAT_FARM, 4, 7);
    int32_t granary = play_place(BUILDING_GRANARY, 12, 7);
    int32_t market = play_place(BUILDING_MARKET, 20, 8);
    int32_t houses[6];
    for (int32_t i = 0; i < 6; i++) houses[i] = play_place(BUILDING_HOUSE_L0, 24 + i, 11);
    play_settle_buildings();
    ASSERT_NE(farm, 0);
    ASSERT_NE(granary, 0);
    ASSERT_NE(market, 0);
    // Tents hold five and aim at the next level, which eats one kind of
    // food; the market hands a house 4 per person it has held.
    house_model[0].max_people = 5;
    house_model[1].food_types = 1;
    for (int32_t h : houses) {
        ASSERT_NE(h, 0);
        building_records[h].house_population = 5;
        building_records[h].house_max_population = 5;
    }
    city_current_record().population = 30;
    // The harvest is due.
    building_records[farm].industry_progress = 1000;
    int32_t granary_most = 0, market_most = 0, fed = 0;
    for (int32_t t = 0; t < TICKS_PER_MONTH; t++) {
        staff_and_connect();
        sim_tick_run();
        figure_update_all();
        granary_most = std::max<int32_t>(granary_most, building_records[granary].granary_stock[RESOURCE_WHEAT]);
        market_most = std::max<int32_t>(market_most, building_records[market].market_inventory[0]);
        int32_t n = 0;
        for (int32_t h : houses) n += building_records[h].house_food[0] > 0;
        fed = std::max(fed, n);
    }
    EXPECT_GE(granary_most, 100);
    EXPECT_GE(market_most, 100);
    // One harvest of 100 feeds five tents of five people at 4 a person; the
    // sixth waits for the next load.
    EXPECT_EQ(fed, 5);
}

}  // namespace
