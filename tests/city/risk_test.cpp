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
    // Puts every test past the tutorial, in climate 0. The clock stands at 1000 seconds with the
    // last alerts at 0, so the first alert of a test falls outside the 15-second quiet time and is
    // heard.
    void SetUp() override {
        tutorial_fire_done = tutorial_collapse_done = 1;
        frame_now_ms = 1000000;
        alert_time_fire = alert_time_collapse = alert_time_riot = 0;
        scenario_settings.climate = 0;
        // The crime tests change the game type, a global that outlives the scene, so TearDown puts
        // it back.
        game_type = scenario_game_type;
    }
    void TearDown() override { scenario_game_type = game_type; }
    int32_t game_type = 0;
};

// The week's r and a building whose value v matches it or not.
void set_week_random(int32_t id, bool match) {
    // The building's own value is the low three bits of its tile's random number plus its id.
    // Setting the week's number equal to it makes a matching week; adding one, wrapped to 0..7,
    // makes a sure mismatch. For a value of 7 the mismatch is 0.
    const BuildingRecord& b = building_records[id];
    int32_t v = (map_random[b.grid_offset] + id) & 7;
    rand_a_bits7 = match ? v : (v + 1) & 7;
}

// Damage grows by 1 in a plain week and by 3 in a matching one; fire risk moves only in a matching
// week. Before the tutorial's first fire the fire gain is 10 instead of 5. Climate 1 then takes it
// down to 0 and climate 2 raises it to 15.
TEST_F(RiskTest, DamageAndFireRiskGrowByWeekAndClimate) {
    int32_t id = play_place(BUILDING_SCHOOL, 10, 10);
    play_settle_buildings();
    BuildingRecord& b = building_records[id];
    struct Case {
        int fire_done, collapse_done, climate;
        bool match;
        int16_t damage, fire;
    };
    // The third row has the fire done and the collapse still to come, which raises the damage from
    // 1 to 6. In the fourth neither is done, and the damage keeps its usual 3, so the faster
    // damage waits for the fire.
    const Case cases[] = {
        {1, 1, 0, false, 1, 0}, {1, 1, 0, true, 3, 5},  {1, 0, 0, false, 6, 0},
        {0, 0, 0, true, 3, 10}, {0, 0, 1, true, 3, 0},  {0, 0, 2, true, 3, 15},
    };
    for (const Case& k : cases) {
        tutorial_fire_done = k.fire_done;
        tutorial_collapse_done = k.collapse_done;
        scenario_settings.climate = static_cast<uint8_t>(k.climate);
        // Each row measures the gain of a single week, so both risks start from zero.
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
    // It does not matter whether this matches either school: a gain of 1 or 3 both take 200 over
    // the limit.
    rand_a_bits7 = 0;
    // Settling may have posted notices of its own; the checks below count from here.
    play_notices.clear();
    risk_update_fire_and_collapse();
    EXPECT_EQ(building_records[a].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(building_records[b].state, BUILDING_STATE_DESTROYED);
    EXPECT_NE(map_terrain[map_grid_offset(10, 10)] & TERRAIN_RUBBLE, 0);
    ASSERT_EQ(play_notices.size(), 2u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_COLLAPSE);
    EXPECT_EQ(play_notices[0].sound, 1);
    // The clock does not move inside the update, so both collapses happen at the same moment.
    EXPECT_EQ(play_notices[1].sound, 0);  // within 15 seconds of the first
    EXPECT_EQ(play_notices[1].popup, 0);  // the cooldown of the first
}

TEST_F(RiskTest, SmallHousesNeverCollapseAndEmptyHousesNeverBurn) {
    int32_t small = building_create(CITY_PLAYER, BUILDING_HOUSE_L1, 10, 10);
    int32_t empty = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 20, 10);
    play_settle_buildings();
    // Far above the collapse limit of 200, yet the weekly update clears it for so small a house
    // instead of bringing it down.
    building_records[small].damage_risk = 300;
    // Matches every week for the empty house. If its risk were kept, 40 weeks at 5 each would
    // reach 200, well over the 100 at which a fire starts.
    for (int week = 0; week < 40; week++) {
        set_week_random(empty, true);
        risk_update_fire_and_collapse();
    }
    EXPECT_EQ(building_records[small].state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(building_records[small].damage_risk, 0);
    EXPECT_EQ(building_records[empty].state, BUILDING_STATE_IN_USE);
    EXPECT_LE(building_records[empty].fire_risk, 5);
}

// The search works on a list made by the ruins update, not on all the records, so an entry can go
// stale. The test covers a ruin that is never a target and one whose record has changed since.
TEST_F(RiskTest, NearestFireSkipsPlagueRuinsAndReusedRecords) {
    int32_t near = building_create(CITY_PLAYER, BUILDING_RUINS, 12, 10);
    int32_t plague = building_create(CITY_PLAYER, BUILDING_RUINS, 11, 10);
    int32_t far = building_create(CITY_PLAYER, BUILDING_RUINS, 30, 10);
    play_settle_buildings();
    for (int32_t id : {near, plague, far}) building_records[id].distance_from_entry = 3;
    // Lies one tile from the search point, nearer than the others, so choosing it would show at
    // once.
    building_records[plague].ruin_plague = 1;
    risk_update_burning_ruins();
    // Two of the three, as the plague ruin is left out.
    EXPECT_EQ(burning_ruins, 2);
    EXPECT_EQ(risk_burning_ruin_count, 2);
    EXPECT_EQ(risk_find_nearest_fire(10, 10), near);
    // From x 10 to x 12 on the same row.
    EXPECT_EQ(risk_nearest_fire_distance, 2);
    building_records[near].type = BUILDING_SCHOOL;  // cleared and built over since the list was made
    // The list was not made again after the type changed, so the search itself has to check each
    // record.
    EXPECT_EQ(risk_find_nearest_fire(10, 10), far);

    // A loaded game keeps the list but not its length.
    risk_burning_ruin_count = 0;
    risk_list_burning_ruins();
    // Back to 2 even though near is a school by now, and the search below still has to pass over
    // that record.
    EXPECT_EQ(risk_burning_ruin_count, 2);
    EXPECT_EQ(risk_find_nearest_fire(10, 10), far);
}

TEST_F(RiskTest, RuinsBurnOutAfterThirtyTwoWeeks) {
    int32_t ruin = building_create(CITY_PLAYER, BUILDING_RUINS, 12, 10);
    play_settle_buildings();
    // Puts the ruin at the end of its time, so a single update is enough to burn it out.
    building_records[ruin].fire_duration = 32;
    risk_update_burning_ruins();
    EXPECT_EQ(building_records[ruin].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(burning_ruins, 0);
}

// The amount follows the year's taxes and, once the cap applies, the roll. A quarter of 1000 is
// 250. A quarter of 4000 is over the cap, and the results fit 400 less half the roll: 350 for 100,
// and 337 for 127, where the half is rounded down to 63.
TEST_F(RiskTest, TheftStealsAQuarterOfTaxesUpToFourHundred) {
    play_place(BUILDING_ROAD, 10, 12, 14, 12);
    struct Case {
        int32_t tax, roll;
        int32_t stolen;
    };
    const Case cases[] = {{20, 100, 0}, {1000, 100, 250}, {4000, 100, 350}, {4000, 127, 337}};
    // Outside the campaign, so the crime-free first missions do not apply.
    scenario_game_type = 1;
    for (const Case& k : cases) {
        int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 11, 11);
        play_settle_buildings();
        building_records[h].sentiment = 20;  // 11..29: steals
        CityRecord& c = city_current_record();
        // In the 30..59 band, where the roll must reach sentiment + 40: here 80, which both 100
        // and 127 do.
        c.sentiment = 40;
        c.tax_income_this_year = k.tax;
        // The city's totals carry over from row to row and would add up without this.
        c.stolen_this_year = 0;
        c.criminals_this_year = 0;
        int32_t treasury = c.treasury;
        rand_a_bits7 = k.roll;
        risk_update_crime();
        EXPECT_EQ(c.criminals_this_year, 1) << k.tax;  // the criminal goes out either way
        EXPECT_EQ(c.stolen_this_year, k.stolen) << k.tax;
        EXPECT_EQ(c.treasury, treasury - k.stolen);
        // The next row builds its house on the same tile, and the thief must again come from the
        // only house.
        building_free(h);
    }
}

TEST_F(RiskTest, RiotSendsRioterByPopulationAndBurnsTheHouse) {
    play_place(BUILDING_ROAD, 10, 12, 14, 12);
    int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, 11, 11);
    play_settle_buildings();
    // A house at 10 or below riots, provided the city's sentiment is under 30 as well.
    building_records[h].sentiment = 5;
    CityRecord& c = city_current_record();
    c.sentiment = 10;
    c.population = 1000;
    scenario_game_type = 1;
    // The roll must reach 10 + 50 = 60.
    rand_a_bits7 = 100;
    play_notices.clear();
    risk_update_crime();
    int32_t rioters = 0;
    for (const FigureRecord& f : figure_records) rioters += f.type == FIGURE_RIOTER;
    // A population of 1000 falls in the band 801..1200, which sends four.
    EXPECT_EQ(rioters, 4);
    // The target is chosen before the house burns: the only building, the house itself.
    for (const FigureRecord& f : figure_records)
        if (f.type == FIGURE_RIOTER) {
            EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
            EXPECT_EQ(f.action_state, 120);
            EXPECT_EQ(f.destination_building, h);
        }
    // Counts the riot once, not once for each rioter.
    EXPECT_EQ(c.riots_this_year, 1);
    ASSERT_EQ(play_notices.size(), 1u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_RIOT);
}

TEST_F(RiskTest, EnemiesLeavePrefecturesOutOfTheirCount) {
    int32_t prefecture = play_place(BUILDING_PREFECTURE, 10, 10);
    int32_t school = play_place(BUILDING_SCHOOL, 20, 10);
    play_settle_buildings();
    // Six blows of 5 on the same tile are enough to bring down either building.
    for (int k = 0; k < 6; k++) risk_damage_tile(map_grid_offset(10, 10), 5);
    for (int k = 0; k < 6; k++) risk_damage_tile(map_grid_offset(20, 10), 5);
    EXPECT_EQ(building_records[prefecture].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(building_records[school].state, BUILDING_STATE_DESTROYED);
    // Both buildings fell, but the school alone is counted.
    EXPECT_EQ(city_current_record().buildings_destroyed_by_enemies, 1);
}

// Slot 0 of the stock holds the free space, and the foods follow by resource number. The blessing
// and the curse run one after the other, so the second half starts from what the first left.
TEST_F(RiskTest, CommerceGodFillsTheEmptiestGranary) {
    int32_t full = play_place(BUILDING_GRANARY, 10, 10);
    int32_t empty = play_place(BUILDING_GRANARY, 20, 10);
    play_settle_buildings();
    building_records[full].granary_stock[RESOURCE_WHEAT] = 500;
    // Matches the 500 of wheat: together they make the 2400 a granary holds.
    building_records[full].granary_stock[0] = 1900;
    storage_god_blessing();
    for (int32_t f : {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT})
        EXPECT_EQ(building_records[empty].granary_stock[f], 600);
    // Four foods at 600 each use up the whole 2400.
    EXPECT_EQ(building_records[empty].granary_stock[0], 0);
    // After the blessing the second granary is the fullest, 2400 against 500. The 1600 take all
    // 600 wheat, all 600 vegetables and 400 of the figs, leaving 200.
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
    // The terrain was changed directly, so the walkers' grid has to be rebuilt before the road
    // access update; otherwise the street would still seem connected.
    route_grid_build_citizen();
    building_records[h].house_population = 5;
    // Each call stands for a week without a way to the entry, and the house must survive eight of
    // them.
    for (int week = 1; week <= 8; week++) {
        building_update_road_access();
        ASSERT_EQ(building_records[h].state, BUILDING_STATE_IN_USE) << week;
    }
    building_update_road_access();
    // Marked for removal, not yet gone, so the record can still be read in the next check.
    EXPECT_EQ(building_records[h].state, BUILDING_STATE_TO_REMOVE);
    EXPECT_EQ(building_records[h].house_population, 5);  // its people are not sent away
}

// A road along the entry point's row joins both buildings to the entry. The update then stores
// each one's distance and the road tile it is reached from, and takes the warehouse as the trade
// centre.
TEST_F(RiskTest, ConnectedBuildingsLearnTheirEntryDistance) {
    const CityRecord& c = city_current_record();
    play_place(BUILDING_ROAD, 30, c.entry_point_y, c.entry_point_x, c.entry_point_y);
    // One row below the road, so the building touches it.
    int32_t school = play_place(BUILDING_SCHOOL, 40, c.entry_point_y + 1);
    int32_t w = play_place(BUILDING_WAREHOUSE, 33, c.entry_point_y + 1);
    play_settle_buildings();
    building_update_road_access();
    const BuildingRecord& s = building_records[school];
    EXPECT_GT(s.distance_from_entry, 0);
    EXPECT_EQ(s.road_access_y, c.entry_point_y);
    EXPECT_EQ(city_current_record().trade_centre_id, w);
    // A warehouse is a chain of records; the parts behind the first must receive the same
    // distance.
    int32_t space = building_records[w].next_part_building_id;
    EXPECT_EQ(building_records[space].distance_from_entry, building_records[w].distance_from_entry);
}

// A long winding channel checks that water spreads over the whole network, however many tiles it
// has to visit.
TEST_F(RiskTest, AqueductNetworkPastAThousandTilesIsWatered) {
    // A reservoir by the water and a serpentine aqueduct of more than a thousand tiles.
    for (int32_t y = 0; y < 3; y++) map_terrain[map_grid_offset(2, 2 + y)] |= TERRAIN_WATER;
    int32_t r = building_create(CITY_PLAYER, BUILDING_RESERVOIR, 3, 2);
    play_settle_buildings();
    int32_t tiles = 0;
    for (int32_t x = 6; x < 58; x++)
        for (int32_t y = 1; y < 58; y++) {
            // Even columns are full channels and odd ones are walls with a single gap, alternately
            // at the top and the bottom. Column 7 opens at y 1 and column 9 at y 57, so the water
            // has to run the length of each column.
            bool wall = (x % 2 == 1) && !((x / 2) % 2 == 0 ? y == 57 : y == 1);
            if (wall) continue;
            // The bit is added to the terrain, so whatever else the tile holds is kept.
            map_terrain[map_grid_offset(x, y)] |= TERRAIN_AQUEDUCT;
            tiles++;
        }
    // The inlet at the middle of the reservoir's east side.
    map_terrain[map_grid_offset(6, 3)] |= TERRAIN_AQUEDUCT;
    // 26 full columns of 57 tiles and 26 gaps make 1508. The check guards the test itself: with a
    // shorter channel the result would prove nothing.
    ASSERT_GT(tiles, 1000);
    building_update_water_supply();
    EXPECT_EQ(building_records[r].has_water_access, 1);
    int32_t dry = 0;
    // Looks at the whole map instead of the far end, so a dry stretch anywhere is found. A shape
    // of 1 is what a watered tile must show.
    for (int32_t o = 0; o < MAP_GRID_TILES; o++)
        if ((map_terrain[o] & TERRAIN_AQUEDUCT) && map_aqueduct_shape[o] != 1) dry++;
    EXPECT_EQ(dry, 0);
}


TEST_F(RiskTest, FireRiskAndDamageOfEveryHouseLevelInAMatchingWeek) {
    // After the city's first fire and collapse, in climate 0: a lived-in house
    // below level 4 gains 10 fire risk, below 12 gains 5, from 12 up gains 2;
    // levels 0 and 1 keep no damage, the others gain 3.
    struct Row {
        int32_t level, fire, damage;
    };
    const Row rows[] = {{0, 10, 0}, {1, 10, 0}, {2, 10, 3},  {3, 10, 3},  {4, 5, 3},   {5, 5, 3},   {6, 5, 3},
                        {7, 5, 3},  {8, 5, 3},  {9, 5, 3},   {10, 5, 3},  {11, 5, 3},  {12, 2, 3},  {13, 2, 3},
                        {14, 2, 3}, {15, 2, 3}, {16, 2, 3},  {17, 2, 3},  {18, 2, 3},  {19, 2, 3}};
    for (const Row& r : rows) {
        // Relies on the house types being numbered in a row from level 0.
        int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L0 + r.level, 10, 10);
        ASSERT_NE(h, 0) << r.level;
        play_settle_buildings();
        BuildingRecord& b = building_records[h];
        // An empty house gains no lasting fire risk, so the levels would not differ without
        // people.
        b.house_population = 10;
        b.damage_risk = b.fire_risk = 0;
        set_week_random(h, true);
        risk_update_fire_and_collapse();
        EXPECT_EQ(b.fire_risk, r.fire) << "level " << r.level;
        EXPECT_EQ(b.damage_risk, r.damage) << "level " << r.level;
        // A week that does not match: the damage alone moves, by 1.
        set_week_random(h, false);
        risk_update_fire_and_collapse();
        EXPECT_EQ(b.fire_risk, r.fire) << "level " << r.level;
        // 3 from the matching week and 1 from this one. Levels 0 and 1 are cleared each time and
        // stay at 0.
        EXPECT_EQ(b.damage_risk, r.damage ? 4 : 0) << "level " << r.level;
        // Every level is built on the same tile, so the house has to go before the next row.
        building_free(h);
    }
}

TEST_F(RiskTest, FireAndCollapseOnBothSidesOfTheirLimits) {
    // A school after the city's first fire and collapse: damage + 1 (or 3 in
    // a matching week) collapses above 200; fire risk (+ 5 in a matching
    // week) catches above 100, tested every week.
    struct Case {
        int16_t damage, fire;
        bool match;
        int32_t message;
    };
    // The pairs sit on either side of each limit. For damage 199 + 1 and 197 + 3 stop at 200 and
    // stand, while 200 + 1 and 198 + 3 reach 201 and collapse. For fire 95 + 5 stays at 100 and 96
    // + 5 burns at 101.
    const Case cases[] = {
        {199, 0, false, 0}, {200, 0, false, 13}, {197, 0, true, 0}, {198, 0, true, 13},
        {0, 100, false, 0}, {0, 101, false, 12}, {0, 95, true, 0},  {0, 96, true, 12},
    };
    int32_t spot = 0;
    for (const Case& k : cases) {
        // Gives each row its own plot, six to a line and nine tiles apart, clear of the ruins of
        // earlier rows. Spot 7 is at 13, 13.
        int32_t x = 4 + (spot % 6) * 9, y = 4 + (spot / 6) * 9;
        spot++;
        int32_t id = play_place(BUILDING_SCHOOL, x, y);
        play_settle_buildings();
        BuildingRecord& b = building_records[id];
        b.damage_risk = k.damage;
        b.fire_risk = k.fire;
        set_week_random(id, k.match);
        play_notices.clear();
        risk_update_fire_and_collapse();
        // 0 stands for no notice, which is also how the table marks a quiet week.
        int32_t type = play_notices.empty() ? 0 : play_notices[0].type;
        EXPECT_EQ(type, k.message) << k.damage << " " << k.fire << " " << k.match;
        if (k.message == 13) {
            EXPECT_EQ(b.state, BUILDING_STATE_DESTROYED) << k.damage;
        } else if (k.message == 12) {
            // Unlike a collapse, which destroys the record, a fire turns the same record into
            // burning ruins.
            EXPECT_EQ(b.type, BUILDING_RUINS) << k.fire;
        } else {
            EXPECT_EQ(b.state, BUILDING_STATE_IN_USE) << k.damage << " " << k.fire;
            building_free(id);  // the next weeks are another row's
        }
    }
}

// Three things decide the outcome. The city's sentiment sets both the roll needed and the worst
// crime possible. The house's own sentiment then picks the crime: up to 10 riot, 11..29 theft,
// 30..49 protest, and from 50 nothing. Where the city allows no riot or theft, an angrier house
// falls back to the next milder crime.
TEST_F(RiskTest, CrimeBySentimentRollAndTheLowestHouse) {
    enum Outcome { NONE, PROTEST, THEFT, RIOT };
    struct Case {
        int32_t city_sentiment, house_sentiment, roll, game_type, rank;
        Outcome outcome;
    };
    // Rows come in pairs around each limit. With the city at 29 the roll must reach 79, so 78
    // gives nothing and 79 a riot.
    const Case cases[] = {
        // City below 30: the roll must reach sentiment + 50.
        {29, 10, 78, 1, 0, NONE},     {29, 10, 79, 1, 0, RIOT},    {29, 11, 79, 1, 0, THEFT},
        {29, 29, 127, 1, 0, THEFT},   {29, 30, 79, 1, 0, PROTEST}, {29, 49, 79, 1, 0, PROTEST},
        {29, 50, 127, 1, 0, NONE},    {0, 10, 50, 1, 0, RIOT},     {0, 10, 49, 1, 0, NONE},
        // 30..59: sentiment + 40, no riots.
        {30, 10, 69, 1, 0, NONE},     {30, 10, 70, 1, 0, THEFT},   {30, 29, 70, 1, 0, THEFT},
        {30, 30, 70, 1, 0, PROTEST},  {30, 49, 70, 1, 0, PROTEST}, {59, 10, 98, 1, 0, NONE},
        {59, 10, 99, 1, 0, THEFT},
        // 60 and more: sentiment + 20, protests only.
        {60, 10, 79, 1, 0, NONE},     {60, 10, 80, 1, 0, PROTEST}, {60, 49, 80, 1, 0, PROTEST},
        {100, 10, 119, 1, 0, NONE},   {100, 10, 120, 1, 0, PROTEST},
        // The first two missions of a campaign have no crime.
        {0, 10, 127, 0, 0, NONE},     {0, 10, 127, 0, 1, NONE},    {0, 10, 127, 0, 2, RIOT},
    };
    int32_t spot = 0;
    for (const Case& k : cases) {
        int32_t x = 4 + (spot % 6) * 9, y = 4 + (spot / 6) * 9;
        spot++;
        play_place(BUILDING_ROAD, x - 1, y + 1, x + 3, y + 1);
        int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, x, y);
        play_settle_buildings();
        scenario_game_type = k.game_type;
        scenario_rank = k.rank;
        BuildingRecord& b = building_records[h];
        b.sentiment = static_cast<int8_t>(k.house_sentiment);
        b.house_population = 10;
        CityRecord& c = city_current_record();
        c.sentiment = k.city_sentiment;
        // Small enough that a riot sends just one rioter.
        c.population = 100;
        c.tax_income_this_year = 0;
        // These counters tell the outcome below, so a row must not see what an earlier one left in
        // them.
        c.riots_this_year = 0;
        c.unrest_crimes_week = c.unrest_protests_week = 0;
        rand_a_bits7 = k.roll;
        risk_update_crime();
        // Asks for the gravest crime first, so each row ends with a single outcome.
        Outcome got = c.riots_this_year ? RIOT
                      : c.unrest_crimes_week ? THEFT
                      : c.unrest_protests_week ? PROTEST
                                               : NONE;
        EXPECT_EQ(got, k.outcome) << k.city_sentiment << " " << k.house_sentiment << " " << k.roll << " rank "
                                  << k.rank;
        if (got == THEFT) {
            // The house remembers what it last sent out: 2 for a thief, 1 for a protester.
            EXPECT_EQ(b.house_criminal_active, 2);
        }
        if (got == PROTEST) {
            EXPECT_EQ(b.house_criminal_active, 1);
        }
        // Each row needs its own house to be the one that decides. After a riot the record has
        // become ruins, so it is freed only while it still has a house size.
        if (b.house_size) building_free(h);
    }
    // The fixture restores the game type but not the rank, so the test does it here.
    scenario_rank = 0;
}

TEST_F(RiskTest, RiotersByPopulationOnBothSidesOfEachBand) {
    struct Row {
        int32_t population, rioters;
    };
    // Each pair of rows holds the two ends of a band: 0..150 sends one, 151..300 two, 301..800
    // three, 801..1200 four, 1201..2000 five, and anything above six.
    const Row rows[] = {{0, 1},    {150, 1},  {151, 2},  {300, 2},  {301, 3},  {800, 3},
                        {801, 4},  {1200, 4}, {1201, 5}, {2000, 5}, {2001, 6}, {9000, 6}};
    scenario_game_type = 1;
    int32_t spot = 0;
    for (const Row& r : rows) {
        int32_t x = 4 + (spot % 6) * 9, y = 4 + (spot / 6) * 9;
        spot++;
        play_place(BUILDING_ROAD, x - 1, y + 1, x + 3, y + 1);
        int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L5, x, y);
        play_settle_buildings();
        // With the city at 10 and a roll of 100 this riots in every row, so the population is all
        // that varies.
        building_records[h].sentiment = 5;
        CityRecord& c = city_current_record();
        c.sentiment = 10;
        c.population = r.population;
        rand_a_bits7 = 100;
        auto count = [] {
            int32_t n = 0;
            // Skips freed records, whose type may be left over from an earlier figure.
            for (const FigureRecord& f : figure_records) n += f.state != FIGURE_STATE_FREE && f.type == FIGURE_RIOTER;
            return n;
        };
        // Rioters of earlier rows are still in the city, so the new ones are found as a
        // difference.
        int32_t before = count();
        risk_update_crime();
        EXPECT_EQ(count() - before, r.rioters) << r.population;
        // The riot burns the house it came from, which is why each row builds on a new plot.
        EXPECT_EQ(building_records[h].type, BUILDING_RUINS) << r.population;
    }
}

}  // namespace
