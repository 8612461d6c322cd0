// The weekly needs check: service levels, desirability, the devolve countdown,
// the city's lacking counters and the status codes of the house window.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "city/coverage.h"
#include "city/house.h"
#include "city/house_evolve.h"
#include "city/sim_tick.h"
#include "house_scene.h"
#include "map/grid.h"
#include "map/model.h"

namespace {

// Each test starts from house_scene(), which puts the map, the building records and the house
// model back to a known state, so a need or tile set in one test does not reach the next. A test
// then writes needs into house_model[level], places a house, fills its record by hand and runs
// either one step of the weekly pass or the whole of house_evolve_all().
struct HouseEvolve : ::testing::Test {
    void SetUp() override {
        house_scene();
        // A fixed week keeps each pass at the same point of the month. The goods test is the only
        // one here that picks its own weeks, because the use of goods depends on them.
        week = 3;
    }
};

// The service counters fall by one per decay call and stop at zero. The levels are then built from
// what is left, so a service on its last point no longer counts in the same week.
TEST_F(HouseEvolve, ServicesDecayAndMakeLevels) {
    int32_t id = house_place(BUILDING_HOUSE_L3, 5, 5, 10);
    BuildingRecord& b = building_records[id];
    b.house_theatre = 96;
    b.house_amphitheatre_actor = 2;
    b.house_amphitheatre_gladiator = 1;  // decays to nothing
    b.house_colosseum_gladiator = 40;
    b.house_colosseum_lion = 40;
    b.house_school = 9;
    b.house_library = 9;
    b.house_temple_farm = 3;
    // Decay takes this from 1 to 0, so only the farm temple still counts and religion comes out as
    // 1, not 2.
    b.house_temple_love = 1;
    b.house_clinic = 5;
    house_decay_services();
    EXPECT_EQ(b.house_theatre, 95);
    EXPECT_EQ(b.house_amphitheatre_actor, 1);
    EXPECT_EQ(b.house_amphitheatre_gladiator, 0);
    coverage_theatre = 100;
    coverage_amphitheatre = 60;
    coverage_colosseum = 20;
    coverage_hippodrome = 0;
    // This has to follow the decay: the gladiator counter has just reached zero, which leaves the
    // amphitheatre with the 10 for its actors alone.
    house_update_service_levels();
    // (180 / 4) / 5 = 9, + 10 theatre, + 10 actors without gladiators, + 25 colosseum with lions
    EXPECT_EQ(b.house_entertainment, 54);
    EXPECT_EQ(b.house_education, 2);  // no academy
    EXPECT_EQ(b.house_religion, 1);
    EXPECT_EQ(b.house_health, 1);
    // The coverage values are globals and outlive the test, so they are cleared by hand.
    coverage_theatre = coverage_amphitheatre = coverage_colosseum = 0;
}

// A house starts from the best desirability under its footprint, and nearness to water and
// elevation add to that. The sum is held at 127, since a larger value would wrap to a negative one
// in a signed byte.
TEST_F(HouseEvolve, DesirabilityTakesTheBestTileAndStaysInTheByte) {
    struct Case {
        int32_t type, map_value, near_water, elevation, expected;
    };
    // Water with elevation 1 adds 20 (5 becomes 25), and elevation 3 alone adds 14 (-20 becomes
    // -6). The two rows with 100 run into the upper limit.
    const Case cases[] = {
        {BUILDING_HOUSE_L0, 5, 0, 0, 5},       {BUILDING_HOUSE_L0, 5, 1, 1, 25},
        {BUILDING_HOUSE_L0, -20, 0, 3, -6},    {BUILDING_HOUSE_L0, 100, 1, 5, 127},
        {BUILDING_HOUSE_L0, 100, 1, 9, 127},   {BUILDING_HOUSE_L0, -100, 0, 0, -100},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(c.type, 5, 5, 1);
        BuildingRecord& b = building_records[id];
        map_desirability[b.grid_offset] = static_cast<int8_t>(c.map_value);
        map_elevation[b.grid_offset] = static_cast<uint8_t>(c.elevation);
        b.near_water = static_cast<uint8_t>(c.near_water);
        building_update_desirability();
        EXPECT_EQ(b.desirability, c.expected) << c.map_value << " " << c.elevation;
    }
    house_scene();
    // Level 14 covers 3x3 tiles, here (5,5) to (7,7). The tile (7,6) is inside and gives 33, while
    // the 90 at (8,6) is one column too far east and must not be read.
    int32_t big = house_place(BUILDING_HOUSE_L14, 5, 5, 1);
    map_desirability[map_grid_offset(7, 6)] = 33;
    map_desirability[map_grid_offset(8, 6)] = 90;  // beside the footprint
    building_update_desirability();
    EXPECT_EQ(building_records[big].desirability, 33);
}

// Each failing week adds one to house_evolve_countdown. The third drops the house one level and
// sets the count back to 0, so the lower level starts with a full three weeks.
TEST_F(HouseEvolve, ThreeFailingWeeksInARowDevolve) {
    house_model[4].water = 1;  // level 4 needs a well; the house has none
    int32_t id = house_place(BUILDING_HOUSE_L4, 5, 5, 10);
    BuildingRecord& b = building_records[id];
    const int expected_type[] = {BUILDING_HOUSE_L4, BUILDING_HOUSE_L4, BUILDING_HOUSE_L3};
    const int expected_countdown[] = {1, 2, 0};
    for (int w = 0; w < 3; w++) {
        house_evolve_all();
        EXPECT_EQ(b.type, expected_type[w]) << w;
        EXPECT_EQ(b.house_evolve_countdown, expected_countdown[w]) << w;
        // The value stays 1 over three passes instead of climbing to 3, because house_evolve_all()
        // starts the city's lacking counters afresh on each run.
        EXPECT_EQ(city_current_record().houses_requiring_well, 1);
    }
    EXPECT_EQ(b.sub_type, 3);
    EXPECT_EQ(map_images[b.grid_offset], group_base(27) + 2);  // levels 2-3 group, level 3's picture

    // Two failing weeks, then a passing one: the count starts again.
    b.type = BUILDING_HOUSE_L4;
    house_evolve_all();
    house_evolve_all();
    // Access to a well makes the next pass succeed, which clears the count of 2 left by the two
    // failing weeks.
    b.has_well_access = 1;
    house_evolve_all();
    EXPECT_EQ(b.house_evolve_countdown, 0);
    b.has_well_access = 0;
    // Two more failures bring the count to 2 only. Had the passing week not cleared it, the first
    // of them would have been the third failure and the house would have devolved.
    house_evolve_all();
    house_evolve_all();
    EXPECT_EQ(b.type, BUILDING_HOUSE_L4);
}

// Covers the ends of the ladder: level 0 has nothing below it and level 19 nothing above it. A
// house without people is passed over entirely.
TEST_F(HouseEvolve, LowestLevelsAndTheTop) {
    house_model[0].water = 1;
    // The empty plot is level 1, so this need would add it to the well counter if the pass looked
    // at it. The expected count of 1 comes from the level 0 house alone.
    house_model[1].water = 1;
    int32_t empty = house_place(BUILDING_HOUSE_L1, 5, 5, 0);
    int32_t failing = house_place(BUILDING_HOUSE_L0, 9, 9, 4);
    int32_t top = house_place(BUILDING_HOUSE_L19, 20, 20, 40);
    // An arbitrary marker: any write to evolve_status during the passes would replace it.
    building_records[empty].evolve_status = 77;
    building_records[top].desirability = 120;
    // Four passes are one more than a devolve takes, so a level 0 house that counted its failures
    // would show it by now.
    for (int w = 0; w < 4; w++) house_evolve_all();
    EXPECT_EQ(building_records[empty].type, BUILDING_HOUSE_L1);
    EXPECT_EQ(building_records[empty].evolve_status, 77);  // not even the band is stored
    EXPECT_EQ(building_records[failing].type, BUILDING_HOUSE_L0);
    EXPECT_EQ(building_records[failing].house_evolve_countdown, 0);
    EXPECT_EQ(building_records[top].type, BUILDING_HOUSE_L19);
    EXPECT_EQ(city_current_record().houses_requiring_well, 1);  // the empty plot is not checked
}

// Evolving takes two things at once: desirability in the upper band, which starts at 10 for this
// level, and every need of the next level met. The rows sit right at the limits, 10 against 9 and
// 20 against 19.
TEST_F(HouseEvolve, EvolvesOnlyWithTheNextLevelsNeedsAndAGoodSite) {
    house_model[6].entertainment = 20;
    struct Case {
        int32_t desirability, entertainment, expected_type;
    };
    const Case cases[] = {
        {10, 20, BUILDING_HOUSE_L6},  // band 1, next level met
        {10, 19, BUILDING_HOUSE_L5},  // band 1, next level lacks entertainment
        {9, 20, BUILDING_HOUSE_L5},   // band 0 stays
        {-9, 0, BUILDING_HOUSE_L5},   // band 0, nothing lacking at its own level
    };
    for (const Case& c : cases) {
        house_scene();
        // Needed again in each round, since house_scene() has just reset the model.
        house_model[6].entertainment = 20;
        int32_t id = house_place(BUILDING_HOUSE_L5, 5, 5, 10);
        map_random[building_records[id].grid_offset] = 7;  // this site never merges
        building_records[id].desirability = static_cast<int8_t>(c.desirability);
        building_records[id].house_entertainment = static_cast<uint8_t>(c.entertainment);
        house_evolve_all();
        EXPECT_EQ(building_records[id].type, c.expected_type) << c.desirability << " " << c.entertainment;
    }
}

// A pass looks at the house against its own level and then against the next one, and both looks
// feed the city counters. Here level 2 asks for one god and has it, while level 3 asks for two and
// stops the growth.
TEST_F(HouseEvolve, CountersCountAHouseInEachCheck) {
    house_model[2].religion = 1;
    house_model[3].religion = 2;
    house_model[3].education = 1;
    int32_t id = house_place(BUILDING_HOUSE_L2, 5, 5, 10);
    BuildingRecord& b = building_records[id];
    // Puts the site in the upper band, so the unmet need of level 3 is what holds the house back.
    b.desirability = 50;
    b.house_religion = 1;
    b.house_education = 1;
    house_evolve_all();
    const CityRecord& c = city_current_record();
    EXPECT_EQ(c.houses_demanding_religion, 1);       // own level met
    EXPECT_EQ(c.houses_demanding_school, 1);         // next level's education met
    EXPECT_EQ(c.houses_requiring_religion_2, 1);     // next level lacks its second god
    EXPECT_EQ(b.type, BUILDING_HOUSE_L2);
}

// The second argument of house_meets_requirements() is added to the house's level: 0 checks the
// needs of level 1 and 1 those of level 2.
TEST_F(HouseEvolve, UnusualNeedsOfTheModel) {
    house_model[1].religion = 4;
    house_model[2].food_types = 4;
    int32_t id = house_place(BUILDING_HOUSE_L1, 5, 5, 10);
    BuildingRecord& b = building_records[id];
    map_random[b.grid_offset] = 7;
    EXPECT_EQ(house_meets_requirements(id, 0), 1);  // no house sees four gods; the need never blocks
    b.house_food[0] = b.house_food[1] = b.house_food[2] = 5;
    b.house_food[3] = 0;
    // Three kinds of food are in stock and the fourth is 0, so a need for four kinds fails and the
    // house is counted as lacking food.
    EXPECT_EQ(house_meets_requirements(id, 1), 0);
    EXPECT_EQ(city_current_record().houses_requiring_food, 1);
    b.desirability = 50;
    // The status is worked out separately from the requirement check, so the window can say ready
    // while the check above still turns level 2 down.
    house_evolve_status(id);
    EXPECT_EQ(b.evolve_status, HOUSE_STATUS_READY_TO_EVOLVE);  // no status code names four foods
}

// Each row spoils one thing in a level 7 house that is otherwise ready to evolve and names the
// code that must result. Own is the model of level 7 and next that of level 8.
TEST_F(HouseEvolve, StatusCodes) {
    struct Case {
        const char* what;
        void (*set)(HouseModel& own, HouseModel& next, BuildingRecord& b);
        int expected;
    };
    // Where both forms appear, a need of the next level has the code of the own level plus 30:
    // fountain 2 and 32, barber 23 and 53. The second wine is outside that pattern with 65 and 66.
    // Service counters and levels are both set by hand, because nothing here derives one from the
    // other.
    const Case cases[] = {
        {"poor site", [](HouseModel&, HouseModel&, BuildingRecord& b) { b.desirability = -10; }, 0},
        {"well", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.water = 1; }, 1},
        {"fountain", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.water = 2; b.has_well_access = 1; }, 2},
        {"no fun", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.entertainment = 30; }, 3},
        {"fun band", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.entertainment = 30; b.house_entertainment = 5; }, 6},
        {"food", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.food_types = 2; b.house_food[1] = 3; }, 10},
        {"library", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.education = 2; b.house_school = 9; b.house_education = 1; }, 15},
        {"school", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.education = 2; b.house_library = 9; b.house_education = 1; }, 16},
        {"baths", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.bathhouse = 1; }, 18},
        {"pottery", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.pottery = 1; }, 19},
        {"gods", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.religion = 3; b.house_religion = 2; }, 22},
        {"barber", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.barber = 1; }, 23},
        {"hospital", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.health = 2; b.house_clinic = 9; b.house_health = 1; }, 25},
        {"clinic", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.health = 2; }, 26},
        {"wine", [](HouseModel& m, HouseModel&, BuildingRecord&) { m.wine = 1; }, 29},
        {"second wine", [](HouseModel& m, HouseModel&, BuildingRecord& b) { m.wine = 2; b.house_goods[0] = 5; }, 65},
        {"site for next", [](HouseModel&, HouseModel&, BuildingRecord& b) { b.desirability = 9; }, 30},
        {"next fountain", [](HouseModel&, HouseModel& n, BuildingRecord&) { n.water = 2; }, 32},
        {"next barber", [](HouseModel&, HouseModel& n, BuildingRecord&) { n.barber = 1; }, 53},
        {"next second wine", [](HouseModel&, HouseModel& n, BuildingRecord& b) { n.wine = 2; b.house_goods[0] = 5; }, 66},
        {"no room", [](HouseModel&, HouseModel&, BuildingRecord& b) { b.house_no_space_to_expand = 1; }, 64},
        {"ready", [](HouseModel&, HouseModel&, BuildingRecord&) {}, 61},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L7, 5, 5, 10);
        BuildingRecord& b = building_records[id];
        // Desirability 10 is just enough to evolve, so a row that changes nothing ends as ready. A
        // value of 9 gives code 30 and -10 gives code 0.
        b.desirability = 10;
        // Must come after house_scene(), which would otherwise wipe the needs the row sets.
        c.set(house_model[7], house_model[8], b);
        house_evolve_status(id);
        EXPECT_EQ(b.evolve_status, c.expected) << c.what;
    }
    house_scene();
    int32_t top = house_place(BUILDING_HOUSE_L19, 5, 5, 10);
    // Even the highest desirability gives the top-level code, as there is no level 20 to compare
    // with.
    building_records[top].desirability = 127;
    house_evolve_status(top);
    EXPECT_EQ(building_records[top].evolve_status, HOUSE_STATUS_TOP_LEVEL);
}

// A house uses up as much of a good as its level needs and never goes below zero: pottery runs 3,
// 1, 0 instead of ending at -1. A good the level does not need stays in stock.
TEST_F(HouseEvolve, GoodsAreUsedTwiceAMonth) {
    house_model[6].pottery = 2;
    house_model[6].wine = 1;
    int32_t id = house_place(BUILDING_HOUSE_L6, 5, 5, 10);
    BuildingRecord& b = building_records[id];
    map_random[b.grid_offset] = 7;
    b.house_goods[3] = 3;  // pottery
    b.house_goods[0] = 1;  // wine
    b.house_goods[1] = 4;  // oil, not needed: kept
    for (int w : {0, 1, 7}) {
        week = w;
        house_evolve_all();
    }
    EXPECT_EQ(b.house_goods[3], 0);  // 3 - 2, then 1 below 2 becomes 0
    EXPECT_EQ(b.house_goods[0], 0);
    EXPECT_EQ(b.house_goods[1], 4);
}

// Before houses evolve, each record is compared with the map, and the map wins. A house found on
// another tile gets its position from there, and one found on no tile is destroyed.
TEST_F(HouseEvolve, AHouseOnNoTileIsDestroyedAndNotEvolved) {
    int32_t moved = house_place(BUILDING_HOUSE_L3, 5, 5, 10);
    int32_t lost = house_place(BUILDING_HOUSE_L9, 8, 8, 10);
    building_records[moved].x = 6;  // the record says (6, 5); the map has it at (5, 5)
    map_building_ids[building_records[lost].grid_offset] = 0;
    // High enough to make the house grow, so an unchanged type shows that it was dropped before
    // the evolve step.
    building_records[lost].desirability = 50;
    // Both are running totals in globals, so they have to start from zero here.
    house_position_repairs = house_position_lost = 0;
    house_evolve_all();
    EXPECT_EQ(building_records[moved].x, 5);
    EXPECT_EQ(building_records[moved].grid_offset, map_grid_offset(5, 5));
    EXPECT_EQ(building_records[lost].state, BUILDING_STATE_DESTROYED);
    EXPECT_EQ(building_records[lost].type, BUILDING_HOUSE_L9);  // its growth never ran
    EXPECT_EQ(house_position_repairs, 1);
    EXPECT_EQ(house_position_lost, 1);
}

TEST_F(HouseEvolve, AggregateStatsAndFestivalWine) {
    CityRecord& c = city_current_record();
    // Run once with no houses at all: the average must come out as 0 and not divide by zero.
    house_aggregate_stats();
    EXPECT_EQ(c.average_entertainment, 0);
    int32_t a = house_place(BUILDING_HOUSE_L3, 5, 5, 10);
    int32_t b = house_place(BUILDING_HOUSE_L3, 7, 5, 10);
    building_records[a].house_entertainment = 30;
    building_records[b].house_entertainment = 11;
    int32_t theatre = building_create(CITY_PLAYER, BUILDING_THEATRE, 20, 20);
    building_records[theatre].state = BUILDING_STATE_IN_USE;
    int32_t colosseum = building_create(CITY_PLAYER, BUILDING_COLOSSEUM, 25, 25);
    building_records[colosseum].state = BUILDING_STATE_IN_USE;
    // One of the colosseum's day counters is running, so it scores one show and still adds 3 to
    // the no-shows, against 1 for the theatre with nothing on.
    building_records[colosseum].venue_days_1 = 4;
    c.population = 1000;
    // Slot 7 is the stock compared with the wine of a grand festival. With 2 in store and 3
    // needed, the shortage flag is set and the chosen size falls from 3 to 2.
    c.resource_stored[7] = 2;
    c.festival_size = 3;
    house_aggregate_stats();
    // (30 + 11) / 2 is 20 in whole numbers.
    EXPECT_EQ(c.average_entertainment, 20);
    EXPECT_EQ(c.theatre_no_shows, 1);
    EXPECT_EQ(c.colosseum_shows, 1);
    EXPECT_EQ(c.colosseum_no_shows, 3);
    EXPECT_EQ(c.venue_needing_shows, 3);
    EXPECT_EQ(c.festival_cost_grand, 240);
    EXPECT_EQ(c.festival_wine_grand, 3);
    EXPECT_EQ(c.festival_not_enough_wine, 1);
    EXPECT_EQ(c.festival_size, 2);
}

}  // namespace
