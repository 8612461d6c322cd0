// Fire and collapse by risk, burning ruins and the nearest fire, crime,
// destruction, the commerce god's effects, and road access with the rule
// that keeps the exit reachable.
#include <gtest/gtest.h>

#include "map/building.h"
#include "city/building_update.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/destruction.h"
#include "city/granary.h"
#include "city/risk.h"
#include "city/tutorial.h"
#include "city/water_supply.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "play_scene.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/frame_clock.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

struct RiskTest : ::testing::Test {
    PlayScene scene;
    void SetUp() override {
        tutorial_fire_done = tutorial_collapse_done = 1;
        frame_now_ms = 1000000;
        alert_time_fire = alert_time_collapse = alert_time_riot = 0;
        scenario_settings.climate = 0;
        game_type = scenario_game_type;
    }
    void TearDown() override { scenario_game_type = game_type; }
    int32_t game_type = 0;
};

// The week's r and a building whose value v matches it or not.
void set_week_random(int32_t id, bool match) {
    const BuildingRecord& b = building_records[id];
    int32_t v = (map_random[b.grid_offset] + id) & 7;
    rand_a_bits7 = match ? v : (v + 1) & 7;
}

TEST_F(RiskTest, DamageAndFireRiskGrowByWeekAndClimate) {
    int32_t id = play_place(BUILDING_SCHOOL, 10, 10);
    play_settle_buildings();
    BuildingRecord& b = building_records[id];
    struct Case {
        int fire_done, collapse_done, climate;
        bool match;
        int16_t damage, fire;
    };
    const Case cases[] = {
        {1, 1, 0, false, 1, 0}, {1, 1, 0, true, 3, 5},  {1, 0, 0, false, 6, 0},
        {0, 0, 0, true, 3, 10}, {0, 0, 1, true, 3, 0},  {0, 0, 2, true, 3, 15},
    };
    for (const Case& k : cases) {
        tutorial_fire_done = k.fire_done;
        tutorial_collapse_done = k.collapse_done;
        scenario_settings.climate = static_cast<uint8_t>(k.climate);
        b.damage_risk = b.fire_risk = 0;
        set_week_random(id, k.match);
        risk_update_fire_and_collapse();
        EXPECT_EQ(b.damage_risk, k.damage) << k.fire_done << k.collapse_done << k.climate << k.match;
        EXPECT_EQ(b.fire_risk, k.fire) << k.fire_done << k.collapse_done << k.climate << k.match;
    }
}

TEST_F(RiskTest, CollapseAboveTwoHundredAndQuietRepeats) {
    int32_t a = play_place(BUILDING_SCHOOL, 10, 10);
    int32_t b = play_place(BUILDING_SCHOOL, 20, 10);
    play_settle_buildings();
    building_records[a].damage_risk = 200;
    building_records[b].damage_risk = 200;
    rand_a_bits7 = 0;
    play_notices.clear();
    risk_update_fire_and_collapse();
    EXPECT_EQ(building_records[a].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(building_records[b].state, BUILDING_STATE_DESTROYED);
    EXPECT_NE(map_terrain[map_grid_offset(10, 10)] & TERRAIN_RUBBLE, 0);
    ASSERT_EQ(play_notices.size(), 2u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_COLLAPSE);
    EXPECT_EQ(play_notices[0].sound, 1);
    EXPECT_EQ(play_notices[1].sound, 0);  // within 15 seconds of the first
    EXPECT_EQ(play_notices[1].popup, 0);  // the cooldown of the first
}

TEST_F(RiskTest, SmallHousesNeverCollapseAndEmptyHousesNeverBurn) {
    int32_t small = building_create(CITY_PLAYER, BUILDING_HOUSE_L1, 10, 10);
    int32_t empty = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 20, 10);
    play_settle_buildings();
    building_records[small].damage_risk = 300;
    for (int week = 0; week < 40; week++) {
        set_week_random(empty, true);
        risk_update_fire_and_collapse();
    }
    EXPECT_EQ(building_records[small].state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(building_records[small].damage_risk, 0);
    EXPECT_EQ(building_records[empty].state, BUILDING_STATE_IN_USE);
    EXPECT_LE(building_records[empty].fire_risk, 5);
}

TEST_F(RiskTest, NearestFireSkipsPlagueRuinsAndReusedRecords) {
    int32_t near = building_create(CITY_PLAYER, BUILDING_RUINS, 12, 10);
    int32_t plague = building_create(CITY_PLAYER, BUILDING_RUINS, 11, 10);
    int32_t far = building_create(CITY_PLAYER, BUILDING_RUINS, 30, 10);
    play_settle_buildings();
    for (int32_t id : {near, plague, far}) building_records[id].distance_from_entry = 3;
    building_records[plague].ruin_plague = 1;
    risk_update_burning_ruins();
    EXPECT_EQ(burning_ruins, 2);
    EXPECT_EQ(risk_burning_ruin_count, 2);
    EXPECT_EQ(risk_find_nearest_fire(10, 10), near);
    EXPECT_EQ(risk_nearest_fire_distance, 2);
    building_records[near].type = BUILDING_SCHOOL;  // cleared and built over since the list was made
    EXPECT_EQ(risk_find_nearest_fire(10, 10), far);

    // A loaded game keeps the list but not its length.
    risk_burning_ruin_count = 0;
    risk_list_burning_ruins();
    EXPECT_EQ(risk_burning_ruin_count, 2);
    EXPECT_EQ(risk_find_nearest_fire(10, 10), far);
}

TEST_F(RiskTest, RuinsBurnOutAfterThirtyTwoWeeks) {
    int32_t ruin = building_create(CITY_PLAYER, BUILDING_RUINS, 12, 10);
    play_settle_buildings();
    building_records[ruin].fire_duration = 32;
    risk_update_burning_ruins();
    EXPECT_EQ(building_records[ruin].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(burning_ruins, 0);
}

TEST_F(RiskTest, TheftStealsAQuarterOfTaxesUpToFourHundred) {
    play_place(BUILDING_ROAD, 10, 12, 14, 12);
    struct Case {
        int32_t tax, roll;
        int32_t stolen;
    };
    const Case cases[] = {{20, 100, 0}, {1000, 100, 250}, {4000, 100, 350}, {4000, 127, 337}};
    scenario_game_type = 1;
    for (const Case& k : cases) {
        int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 11, 11);
        play_settle_buildings();
        building_records[h].sentiment = 20;  // 11..29: steals
        CityRecord& c = city_current_record();
        c.sentiment = 40;
        c.tax_income_this_year = k.tax;
        c.stolen_this_year = 0;
        c.criminals_this_year = 0;
        int32_t treasury = c.treasury;
        rand_a_bits7 = k.roll;
        risk_update_crime();
        EXPECT_EQ(c.criminals_this_year, 1) << k.tax;  // the criminal goes out either way
        EXPECT_EQ(c.stolen_this_year, k.stolen) << k.tax;
        EXPECT_EQ(c.treasury, treasury - k.stolen);
        building_free(h);
    }
}

TEST_F(RiskTest, RiotSendsRioterByPopulationAndBurnsTheHouse) {
    play_place(BUILDING_ROAD, 10, 12, 14, 12);
    int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 11, 11);
    play_settle_buildings();
    building_records[h].sentiment = 5;
    CityRecord& c = city_current_record();
    c.sentiment = 10;
    c.population = 1000;
    scenario_game_type = 1;
    rand_a_bits7 = 100;
    play_notices.clear();
    risk_update_crime();
    int32_t rioters = 0;
    for (const FigureRecord& f : figure_records) rioters += f.type == FIGURE_RIOTER;
    EXPECT_EQ(rioters, 4);
    // The target is chosen before the house burns: the only building, the house itself.
    for (const FigureRecord& f : figure_records)
        if (f.type == FIGURE_RIOTER) {
            EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
            EXPECT_EQ(f.action_state, 120);
            EXPECT_EQ(f.destination_building, h);
        }
    EXPECT_EQ(c.riots_this_year, 1);
    ASSERT_EQ(play_notices.size(), 1u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_RIOT);
}

TEST_F(RiskTest, EnemiesLeavePrefecturesOutOfTheirCount) {
    int32_t prefecture = play_place(BUILDING_PREFECTURE, 10, 10);
    int32_t school = play_place(BUILDING_SCHOOL, 20, 10);
    play_settle_buildings();
    for (int k = 0; k < 6; k++) risk_damage_tile(map_grid_offset(10, 10), 5);
    for (int k = 0; k < 6; k++) risk_damage_tile(map_grid_offset(20, 10), 5);
    EXPECT_EQ(building_records[prefecture].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(building_records[school].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(city_current_record().buildings_destroyed_by_enemies, 1);
}

TEST_F(RiskTest, CommerceGodFillsTheEmptiestGranary) {
    int32_t full = play_place(BUILDING_GRANARY, 10, 10);
    int32_t empty = play_place(BUILDING_GRANARY, 20, 10);
    play_settle_buildings();
    building_records[full].granary_stock[RESOURCE_WHEAT] = 500;
    building_records[full].granary_stock[0] = 1900;
    storage_god_blessing();
    for (int32_t f : {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT})
        EXPECT_EQ(building_records[empty].granary_stock[f], 600);
    EXPECT_EQ(building_records[empty].granary_stock[0], 0);
    storage_god_curse(0);  // the fullest loses up to 1600 units, wheat first
    EXPECT_EQ(building_records[empty].granary_stock[RESOURCE_WHEAT], 0);
    EXPECT_EQ(building_records[empty].granary_stock[RESOURCE_VEGETABLES], 0);
    EXPECT_EQ(building_records[empty].granary_stock[RESOURCE_FIGS], 200);
}

TEST_F(RiskTest, HouseOnUnconnectedRoadsGoesInTheNinthWeek) {
    play_place(BUILDING_ROAD, 10, 12, 14, 12);
    int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 11, 11);
    play_settle_buildings();
    // Water all around: nobody from the entry reaches this street.
    for (int32_t x = 8; x <= 16; x++)
        for (int32_t y = 9; y <= 15; y++)
            if (x == 8 || x == 16 || y == 9 || y == 15) map_terrain[map_grid_offset(x, y)] = TERRAIN_WATER;
    route_grid_build_citizen();
    building_records[h].house_population = 5;
    for (int week = 1; week <= 8; week++) {
        building_update_road_access();
        ASSERT_EQ(building_records[h].state, BUILDING_STATE_IN_USE) << week;
    }
    building_update_road_access();
    EXPECT_EQ(building_records[h].state, BUILDING_STATE_TO_REMOVE);
    EXPECT_EQ(building_records[h].house_population, 5);  // its people are not sent away
}

TEST_F(RiskTest, ConnectedBuildingsLearnTheirEntryDistance) {
    const CityRecord& c = city_current_record();
    play_place(BUILDING_ROAD, 30, c.entry_point_y, c.entry_point_x, c.entry_point_y);
    int32_t school = play_place(BUILDING_SCHOOL, 40, c.entry_point_y + 1);
    int32_t w = play_place(BUILDING_WAREHOUSE, 33, c.entry_point_y + 1);
    play_settle_buildings();
    building_update_road_access();
    const BuildingRecord& s = building_records[school];
    EXPECT_GT(s.distance_from_entry, 0);
    EXPECT_EQ(s.road_access_y, c.entry_point_y);
    EXPECT_EQ(city_current_record().trade_centre_id, w);
    int32_t space = building_records[w].next_part_building_id;
    EXPECT_EQ(building_records[space].distance_from_entry, building_records[w].distance_from_entry);
}

TEST_F(RiskTest, AqueductNetworkPastAThousandTilesIsWatered) {
    // A reservoir by the water and a serpentine aqueduct of more than a thousand tiles.
    for (int32_t y = 0; y < 3; y++) map_terrain[map_grid_offset(2, 2 + y)] |= TERRAIN_WATER;
    int32_t r = building_create(CITY_PLAYER, BUILDING_RESERVOIR, 3, 2);
    play_settle_buildings();
    int32_t tiles = 0;
    for (int32_t x = 6; x < 58; x++)
        for (int32_t y = 1; y < 58; y++) {
            bool wall = (x % 2 == 1) && !((x / 2) % 2 == 0 ? y == 57 : y == 1);
            if (wall) continue;
            map_terrain[map_grid_offset(x, y)] |= TERRAIN_AQUEDUCT;
            tiles++;
        }
    // The inlet at the middle of the reservoir's east side.
    map_terrain[map_grid_offset(6, 3)] |= TERRAIN_AQUEDUCT;
    ASSERT_GT(tiles, 1000);
    building_update_water_supply();
    EXPECT_EQ(building_records[r].has_water_access, 1);
    int32_t dry = 0;
    for (int32_t o = 0; o < MAP_GRID_TILES; o++)
        if ((map_terrain[o] & TERRAIN_AQUEDUCT) && map_aqueduct_shape[o] != 1) dry++;
    EXPECT_EQ(dry, 0);
}

}  // namespace
