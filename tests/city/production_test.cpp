// The week's production of farms, raw-material sites and workshops, the
// market's choice of where its buyer fetches goods, the docks' reach from
// the river entry, and fire spreading downwind from burning ruins, on a city
// started from a plain map.
#include <gtest/gtest.h>

#include "city/building_update.h"
#include "city/industry.h"
#include "city/market.h"
#include "city/risk.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "play_scene.h"
#include "scenario/trade.h"
#include "shell/random.h"

namespace {

// A producer in use with workers, walkers that reached houses, and a start.
int32_t producer(int32_t type, int32_t workers, int32_t progress) {
    int32_t id = building_create(CITY_PLAYER, type, 10, 10);
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    b.num_workers = static_cast<int16_t>(workers);
    b.houses_covered = 10;
    b.industry_progress = static_cast<int16_t>(progress);
    return id;
}

TEST(Production, AWeekOfProductionByKindWorkersAndTheGods) {
    struct Case {
        const char* what;
        int32_t type, workers, progress, loads, blessing, curse;
        int32_t progress_after, blessing_after, curse_after;
    };
    const Case cases[] = {
        {"a quarry with 5 workers gains 2", BUILDING_QUARRY, 5, 0, 0, 0, 0, 2, 0, 0},
        {"a clay pit gains its workers", BUILDING_CLAY_PIT, 8, 10, 0, 0, 0, 18, 0, 0},
        {"a farm under blight stands, its blessing waits", BUILDING_WHEAT_FARM, 10, 50, 0, 3, 2, 50, 3, 1},
        {"a blessed farm grows twice", BUILDING_VEGETABLE_FARM, 10, 50, 0, 3, 0, 70, 2, 0},
        {"a farm stops when ripe", BUILDING_FIG_FARM, 10, 195, 0, 0, 0, 200, 0, 0},
        {"a workshop with no raw loads stands", BUILDING_POTTERY_WORKSHOP, 10, 100, 0, 0, 0, 100, 0, 0},
        {"a workshop with a load works to 400", BUILDING_POTTERY_WORKSHOP, 10, 395, 1, 0, 0, 400, 0, 0},
        {"no workers, no progress", BUILDING_TIMBER_YARD, 0, 30, 0, 0, 0, 30, 0, 0},
    };
    for (const Case& k : cases) {
        PlayScene scene;
        int32_t id = producer(k.type, k.workers, k.progress);
        BuildingRecord& b = building_records[id];
        b.loads_stored = static_cast<int16_t>(k.loads);
        b.industry_blessing_weeks = static_cast<uint8_t>(k.blessing);
        b.industry_curse_weeks = static_cast<uint8_t>(k.curse);
        industry_update_production();
        EXPECT_EQ(b.industry_progress, k.progress_after) << k.what;
        EXPECT_EQ(b.industry_blessing_weeks, k.blessing_after) << k.what;
        EXPECT_EQ(b.industry_curse_weeks, k.curse_after) << k.what;
    }
}

TEST(Production, AFinishedWorkshopStartsAgainOnOneOfItsLoads) {
    PlayScene scene;
    int32_t id = producer(BUILDING_FURNITURE_WORKSHOP, 10, WORKSHOP_PROGRESS_MAX);
    building_records[id].loads_stored = 2;
    EXPECT_EQ(industry_production_done(id), 1);
    industry_start_new_cycle(id);
    EXPECT_EQ(building_records[id].industry_progress, 0);
    EXPECT_EQ(building_records[id].loads_stored, 1);
    EXPECT_EQ(building_records[id].industry_has_raw_materials, 1);
    EXPECT_EQ(industry_production_done(id), 0);
}

// A store standing by the roads of network 1, reached from the entry.
int32_t store(int32_t type, int32_t x, int32_t y, int32_t network) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    b.has_road_access = 1;
    b.distance_from_entry = 5;
    b.road_network_id = static_cast<uint8_t>(network);
    return id;
}

TEST(MarketSupplier, AnEmptyWheatSlotFetchesFromTheNearestGranaryOnItsRoads) {
    struct Case {
        const char* what;
        int32_t granary_x, network, wheat_in_market;
        int expect_granary;
    };
    const Case cases[] = {
        {"39 tiles away on its roads", 49, 1, 0, 1},
        {"40 tiles away", 50, 1, 0, 0},
        {"on other roads", 30, 2, 0, 0},
        {"whatever the market's other stocks", 30, 1, 0, 1},
        {"a well-stocked market still tops up its wheat", 30, 1, 500, 1},
        {"but not past 600", 30, 1, 600, 0},
    };
    for (const Case& k : cases) {
        PlayScene scene;
        scenario_settings.rome_supplies_wheat = 0;
        int32_t market = store(BUILDING_MARKET, 10, 10, 1);
        building_records[market].market_inventory[0] = static_cast<int16_t>(k.wheat_in_market);
        for (int32_t slot = 1; slot < 4; slot++) building_records[market].market_inventory[slot] = 700;
        int32_t granary = store(BUILDING_GRANARY, k.granary_x, 10, k.network);
        building_records[granary].granary_stock[RESOURCE_WHEAT] = 800;
        int32_t chosen = market_choose_supplier(market);
        EXPECT_EQ(chosen, k.expect_granary ? granary : 0) << k.what;
        if (k.expect_granary) {
            EXPECT_EQ(building_records[market].market_fetch_slot, 0) << k.what;
        }
    }
}

TEST(MarketSupplier, GoodsAreFetchedOnlyWhileHousesAskForThem) {
    PlayScene scene;
    int32_t market = store(BUILDING_MARKET, 10, 10, 1);
    for (int32_t slot = 0; slot < 4; slot++) building_records[market].market_inventory[slot] = 700;
    int32_t warehouse = play_place(BUILDING_WAREHOUSE, 20, 10);
    ASSERT_NE(warehouse, 0);
    play_settle_buildings();
    BuildingRecord& w = building_records[warehouse];
    w.has_road_access = 1;
    w.distance_from_entry = 5;
    w.road_network_id = 3;  // a warehouse's network is not compared
    // One load of wine in a space of the warehouse.
    int32_t space = w.next_part_building_id;
    ASSERT_NE(space, 0);
    building_records[space].sub_type = RESOURCE_WINE;
    building_records[space].loads_stored = 1;
    EXPECT_EQ(market_choose_supplier(market), 0);  // nobody asked for wine
    building_records[market].market_demand_wine = 10;
    EXPECT_EQ(market_choose_supplier(market), warehouse);
    EXPECT_EQ(building_records[market].market_fetch_slot, 4);  // the wine slot
    EXPECT_EQ(building_records[market].market_demand_wine, 9);
}

TEST(DockReach, ADockIsReachedWhenTheRiverLeadsToItsSide) {
    PlayScene scene;
    // A river nine tiles wide from the map's west edge to x = 35, and a lake
    // apart from it; the docks stand on piles over the water.
    auto water = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        for (int32_t y = y1; y <= y2; y++)
            for (int32_t x = x1; x <= x2; x++) map_terrain[map_grid_offset(x, y)] = TERRAIN_WATER;
    };
    water(0, 16, 35, 24);
    water(44, 40, 54, 50);
    route_grid_build_water();
    scenario_settings.river_entry_x = 0;
    scenario_settings.river_entry_y = 20;
    int32_t on_river = building_create(CITY_PLAYER, BUILDING_DOCK, 20, 19);
    int32_t on_lake = building_create(CITY_PLAYER, BUILDING_DOCK, 48, 44);
    building_records[on_river].state = building_records[on_lake].state = BUILDING_STATE_IN_USE;
    building_records[on_lake].has_water_access = 1;
    building_update_dock_reach();
    EXPECT_EQ(building_records[on_river].has_water_access, 1);
    EXPECT_EQ(building_records[on_lake].has_water_access, 0);
    EXPECT_EQ(building_dock_site_reachable(10, 19), 1);
    EXPECT_EQ(building_dock_site_reachable(47, 43), 0);
}

// A map without a river entry (its point unset, -1, or off the map) has no
// water a boat comes in by: no dock is reached and no flood is started.
TEST(DockReach, WithoutARiverEntryNoDockIsReached) {
    PlayScene scene;
    for (int32_t y = 16; y <= 24; y++)
        for (int32_t x = 0; x <= 35; x++) map_terrain[map_grid_offset(x, y)] = TERRAIN_WATER;
    route_grid_build_water();
    int32_t dock = building_create(CITY_PLAYER, BUILDING_DOCK, 20, 19);
    building_records[dock].state = BUILDING_STATE_IN_USE;
    const int16_t entries[][2] = {{-1, -1}, {-1, 20}, {0, -1}, {0, 1000}, {1000, 20}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e[0] * 10000 + e[1]);
        // A flood that ran before leaves its distances behind.
        scenario_settings.river_entry_x = 0;
        scenario_settings.river_entry_y = 20;
        ASSERT_EQ(building_dock_site_reachable(10, 19), 1);
        scenario_settings.river_entry_x = e[0];
        scenario_settings.river_entry_y = e[1];
        building_records[dock].has_water_access = 1;
        building_update_dock_reach();
        EXPECT_EQ(building_records[dock].has_water_access, 0);
        EXPECT_EQ(building_dock_site_reachable(10, 19), 0);
    }
}

TEST(FireSpread, ABurningRuinSetsFireDownwindElseToEitherSide) {
    // The wind blows east (direction 2): east first, then north-east, then
    // south-east; never west, and never into a fire-proof building.
    struct Case {
        const char* what;
        int32_t houses[3][2];  // tiles of up to three houses beside the ruin at (20, 20)
        int32_t fire_proof;    // index of a fire-proof one, or -1
        int32_t burns;         // index of the house that burns, or -1
    };
    const Case cases[] = {
        {"downwind", {{21, 20}, {21, 19}, {21, 21}}, -1, 0},
        {"the side before the wind", {{21, 19}, {21, 21}, {19, 20}}, -1, 0},
        {"the side after it", {{21, 21}, {19, 20}, {0, 0}}, -1, 0},
        {"not upwind", {{19, 20}, {20, 19}, {0, 0}}, -1, -1},
        {"past a fire-proof one", {{21, 20}, {21, 19}, {0, 0}}, 0, 1},
    };
    for (const Case& k : cases) {
        PlayScene scene;
        int32_t ruin = building_create(CITY_PLAYER, BUILDING_RUINS, 20, 20);
        building_records[ruin].state = BUILDING_STATE_IN_USE;
        building_records[ruin].fire_duration = 7;  // its eighth week
        building_records[ruin].house_random = 0;
        int32_t ids[3] = {0, 0, 0};
        for (int32_t i = 0; i < 3; i++) {
            if (k.houses[i][0] == 0) continue;
            ids[i] = play_place(BUILDING_HOUSE_L0, k.houses[i][0], k.houses[i][1]);
            ASSERT_NE(ids[i], 0) << k.what;
        }
        play_settle_buildings();
        if (k.fire_proof >= 0) building_records[ids[k.fire_proof]].fire_proof = 1;
        fire_spread_direction = 2;
        rand_a_bits7 = 4;  // & 3 matches the ruin's house_random
        risk_update_burning_ruins();
        for (int32_t i = 0; i < 3; i++) {
            if (!ids[i]) continue;
            EXPECT_EQ(building_records[ids[i]].type == BUILDING_RUINS, i == k.burns) << k.what << " house " << i;
        }
    }
}

}  // namespace
