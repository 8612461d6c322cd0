// The house needs walked row by row: every service combination that makes a
// level, every elevation step of a site, the step each level takes up and
// down, every status code of the house window (for the house's own level and
// for the next), the lacking counters each failed or met need adds to, and
// the venue counts and festival costs at their edges.
#include <gtest/gtest.h>

#include <initializer_list>

#include "city/coverage.h"
#include "city/house.h"
#include "city/house_evolve.h"
#include "city/sim_tick.h"
#include "house_scene.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"

namespace {

// Each test starts from a fresh house_scene, and the tests call it again for every row of their
// tables. house_scene does not itself assign week or the four coverage numbers, so SetUp fixes the
// week and TearDown zeroes the coverage; otherwise the entertainment set up by one test could leak
// into the next.
struct HouseTables : ::testing::Test {
    void SetUp() override {
        house_scene();
        week = 3;
    }
    void TearDown() override { coverage_theatre = coverage_amphitheatre = coverage_colosseum = coverage_hippodrome = 0; }
};

// Each row sets service counters on one house, runs the update once and compares the four levels
// derived from them. The counters are either 0 or 9, so the rows show which combinations matter,
// not how much access is left.
TEST_F(HouseTables, ServiceAccessMakesEachLevel) {
    struct Case {
        uint8_t theatre, actor, gladiator, colosseum_gladiator, lion, hippodrome;
        uint8_t school, library, academy;
        uint8_t clinic, hospital;
        int gods;
        int entertainment, education, health;
    };
    // Entertainment adds up by venue: theatre 10, actors 10 or 15 with gladiators, colosseum
    // gladiators 15 or 25 with lions, hippodrome 30. The last row has them all: 10 + 15 + 25 + 30
    // = 80. School and library give one education level each, and the academy adds a third when
    // both are there. Clinic and hospital give one health level each.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {9, 0, 0, 0, 0, 0, 9, 0, 0, 9, 0, 1, 10, 1, 1},  // theatre; school alone; clinic alone
        {0, 9, 0, 0, 0, 0, 0, 9, 0, 0, 9, 2, 10, 1, 1},  // actors without gladiators; library alone; hospital alone
        {0, 9, 9, 0, 0, 0, 9, 9, 0, 9, 9, 3, 15, 2, 2},  // actors with gladiators; school and library
        {0, 0, 9, 0, 0, 0, 0, 0, 9, 0, 0, 4, 0, 0, 0},   // gladiators alone bring nothing; an academy alone teaches nobody
        {0, 0, 0, 9, 0, 0, 9, 0, 9, 0, 0, 5, 15, 1, 0},  // colosseum gladiators without lions; academy needs both
        {0, 0, 0, 9, 9, 0, 9, 9, 9, 0, 0, 5, 25, 3, 0},  // with lions; all three schools
        {0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // lions alone bring nothing
        {0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 30, 0, 0},
        {9, 9, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 80, 0, 0},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L3, 5, 5, 10);
        BuildingRecord& b = building_records[id];
        b.house_theatre = c.theatre;
        b.house_amphitheatre_actor = c.actor;
        b.house_amphitheatre_gladiator = c.gladiator;
        b.house_colosseum_gladiator = c.colosseum_gladiator;
        b.house_colosseum_lion = c.lion;
        b.house_hippodrome = c.hippodrome;
        b.house_school = c.school;
        b.house_library = c.library;
        b.house_academy = c.academy;
        b.house_clinic = c.clinic;
        b.house_hospital = c.hospital;
        uint8_t* temples[] = {&b.house_temple_farm, &b.house_temple_ship, &b.house_temple_commerce, &b.house_temple_war,
                              &b.house_temple_love};
        // Stepping by two modulo five visits 0, 2, 4, 1, 3, so no temple is set twice for up to
        // five gods. With gods = 3 the farm, commerce and love temples get access, and religion
        // must come out as 3.
        for (int g = 0; g < c.gods; g++) *temples[(g * 2) % 5] = 9;  // spread over the gods, not only the first ones
        b.house_barber = b.house_bathhouse = 9;                       // part of no level
        // Has to follow the writes above, since the levels checked below are derived from those
        // counters. In the first row barber and bathhouse are the sole access, and health must
        // still be 0.
        house_update_service_levels();
        // c refers into cases itself, so subtracting the start of the array gives the row number
        // printed on failure, counted from 0.
        const int row = int(&c - cases);
        EXPECT_EQ(b.house_entertainment, c.entertainment) << row;
        EXPECT_EQ(b.house_education, c.education) << row;
        EXPECT_EQ(b.house_religion, c.gods) << row;
        EXPECT_EQ(b.house_health, c.health) << row;
    }
}

// The house gets no venue access here, so its entertainment comes from city coverage alone. The
// four coverages are summed, divided by 4 and then by 5, dropping the remainder both times: 39
// gives 9 and then 1, 399 gives 99 and then 19, and full coverage of 400 gives 20.
TEST_F(HouseTables, CityCoverageAddsAFifthOfItsQuarter) {
    struct Case {
        int32_t theatre, amphitheatre, colosseum, hippodrome, base;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},     {19, 0, 0, 0, 0},   {20, 0, 0, 0, 1},     {0, 0, 0, 39, 1},
        {0, 0, 40, 0, 2},    {10, 10, 0, 0, 1},  {100, 100, 100, 99, 19}, {100, 100, 100, 100, 20},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L3, 5, 5, 10);
        // Writing all four globals in each row keeps the previous row's coverage out of this one.
        coverage_theatre = c.theatre;
        coverage_amphitheatre = c.amphitheatre;
        coverage_colosseum = c.colosseum;
        coverage_hippodrome = c.hippodrome;
        house_update_service_levels();
        EXPECT_EQ(building_records[id].house_entertainment, c.base)
            << c.theatre << " " << c.amphitheatre << " " << c.colosseum << " " << c.hippodrome;
    }
}

TEST_F(HouseTables, EachElevationStepRaisesTheSite) {
    // Indexed by elevation. The first step is worth 10, the next four add 2 each, and from 5 up
    // the bonus stays at 18. A site of -30 thus becomes -20 at elevation 1 and -12 at elevations
    // 5, 6 and 7.
    const int bonus[] = {0, 10, 12, 14, 16, 18, 18, 18};
    for (int elevation = 0; elevation < 8; elevation++) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L0, 5, 5, 1);
        BuildingRecord& b = building_records[id];
        // The site value and the height go on the house's own tile, because
        // building_update_desirability carries them from the grids into the record. They are
        // written after house_scene, which clears the grids.
        map_desirability[b.grid_offset] = -30;
        map_elevation[b.grid_offset] = static_cast<uint8_t>(elevation);
        building_update_desirability();
        EXPECT_EQ(b.desirability, -30 + bonus[elevation]) << elevation;
    }
}

// Each level is tried twice on a fresh map: once failing its own water need, to see it fall, and
// once with nothing in its way, to see it rise.
TEST_F(HouseTables, EveryLevelStepsUpAndDownToItsNeighbour) {
    struct Case {
        int level;
        int down_type, down_size;  // after three failing weeks
        int up_type, up_size;      // after one week with the next level met
    };
    // Type numbers run from 10 for level 0 to 29 for level 19, so a step moves the type by one.
    // The ends hold: level 0 stays at 10 going down and level 19 at 29 going up. Size follows the
    // type reached: 1 up to type 19, 2 for 20 to 23, 3 for 24 to 27, and 4 for 28 and 29. Level 9
    // therefore goes from size 1 to size 2 as it rises to type 20.
    const Case cases[] = {
        {0, 10, 1, 11, 1},  {1, 10, 1, 12, 1},  {2, 11, 1, 13, 1},  {3, 12, 1, 14, 1},  {4, 13, 1, 15, 1},
        {5, 14, 1, 16, 1},  {6, 15, 1, 17, 1},  {7, 16, 1, 18, 1},  {8, 17, 1, 19, 1},  {9, 18, 1, 20, 2},
        {10, 19, 1, 21, 2}, {11, 20, 2, 22, 2}, {12, 21, 2, 23, 2}, {13, 22, 2, 24, 3}, {14, 23, 2, 25, 3},
        {15, 24, 3, 26, 3}, {16, 25, 3, 27, 3}, {17, 26, 3, 28, 4}, {18, 27, 3, 29, 4}, {19, 28, 4, 29, 4},
    };
    for (const Case& c : cases) {
        const int32_t type = BUILDING_HOUSE_L0 + c.level;
        // Down: the level itself needs a well that the house lacks.
        house_scene();
        // The need is put on this level alone. The level below asks for nothing, so the house
        // drops a single step and has no reason to drop further.
        house_model[c.level].water = 1;
        int32_t id = house_place(type, 10, 10, 10);
        BuildingRecord& b = building_records[id];
        map_random[b.grid_offset] = 7;  // never merges
        // 0 lies between the plain model's limits of -10 and 10, so the site neither pushes the
        // house down nor lets it rise, and the missing water alone decides.
        b.desirability = 0;
        // Two failing weeks must leave the type as it was. The third call below makes the step and
        // leaves the countdown at 0, so an extra call here would spoil the check that follows.
        for (int w = 0; w < 2; w++) house_evolve_all();
        EXPECT_EQ(b.type, type) << "level " << c.level << " still waits in the second week";
        house_evolve_all();
        EXPECT_EQ(b.type, c.down_type) << "level " << c.level << " down";
        EXPECT_EQ(b.size, c.down_size) << "level " << c.level << " down";
        EXPECT_EQ(b.sub_type, c.down_type - BUILDING_HOUSE_L0);
        EXPECT_EQ(b.house_evolve_countdown, 0) << c.level;

        // Up: a good site and nothing needed above.
        house_scene();
        // house_scene has rebuilt the model, so the water need of the first half is gone. It has
        // also zeroed map_random, which is why 7 is written again below.
        id = house_place(type, 10, 10, 10);
        BuildingRecord& u = building_records[id];
        map_random[u.grid_offset] = 7;
        // Exactly the evolve limit of the plain model, the lowest site value that lets the house
        // rise. One call is then enough, where the way down takes three.
        u.desirability = 10;
        house_evolve_all();
        EXPECT_EQ(u.type, c.up_type) << "level " << c.level << " up";
        EXPECT_EQ(u.size, c.up_size) << "level " << c.level << " up";
        EXPECT_EQ(u.house_size, c.up_size) << "level " << c.level << " up";
    }
}

// With a good site and no needs, an empty house has nothing but its missing people to hold it
// back. Levels 0 and 1 stay as they are with 0 people, while level 2 goes on to level 3.
TEST_F(HouseTables, OnlyTheTwoLowestLevelsWaitForPeople) {
    struct Case {
        int level, expected_type;
    };
    const Case cases[] = {{0, BUILDING_HOUSE_L0}, {1, BUILDING_HOUSE_L1}, {2, BUILDING_HOUSE_L3}};
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L0 + c.level, 10, 10, 0);
        map_random[building_records[id].grid_offset] = 7;
        building_records[id].desirability = 10;
        house_evolve_all();
        EXPECT_EQ(building_records[id].type, c.expected_type) << c.level;
    }
}

using ModelSet = void (*)(HouseModel& m, BuildingRecord& b);

// Each row lacks one thing of a level; the code is that of the house's own
// level, and the next level's code when the same lack is put on the level above.
TEST_F(HouseTables, EveryStatusCodeForItsOwnLevelAndTheNext) {
    struct Case {
        const char* what;
        // Puts the lack in place: m is the level being judged and b the house, which may be given
        // part of what that level asks. The lambdas capture nothing, so they convert to this plain
        // function pointer.
        ModelSet set;
        // own is the status when the need sits on the house's level, next when it sits one level
        // above. For most lacks next is own + 30, as with 1 and 31 for the well. 61 is the same in
        // both places because no lack is reported, and the second wine has its own pair, 65 and
        // 66.
        int own, next;
    };
    // Once the house has some entertainment, the code follows the size of the need: 9 gives 4, 10
    // to 24 gives 5, 25 to 49 gives 6, 50 to 79 gives 7, and 80 gives 8. How close the house comes
    // does not matter, since 78 of 79 still reads 7. A house with none reads 3. Under an education
    // need of 2, a house with neither school nor library gets no education code and ends at 61.
    const Case cases[] = {
        {"well", [](HouseModel& m, BuildingRecord&) { m.water = 1; }, 1, 31},
        {"fountain", [](HouseModel& m, BuildingRecord& b) { m.water = 2; b.has_well_access = 1; }, 2, 32},
        {"no fun", [](HouseModel& m, BuildingRecord&) { m.entertainment = 5; }, 3, 33},
        {"fun need 9", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 9; b.house_entertainment = 1; }, 4, 34},
        {"fun need 10", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 10; b.house_entertainment = 1; }, 5, 35},
        {"fun need 24", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 24; b.house_entertainment = 1; }, 5, 35},
        {"fun need 25", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 25; b.house_entertainment = 1; }, 6, 36},
        {"fun need 49", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 49; b.house_entertainment = 1; }, 6, 36},
        {"fun need 50", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 50; b.house_entertainment = 1; }, 7, 37},
        {"fun need 79", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 79; b.house_entertainment = 78; }, 7, 37},
        {"fun need 80", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 80; b.house_entertainment = 79; }, 8, 38},
        {"one food", [](HouseModel& m, BuildingRecord&) { m.food_types = 1; }, 9, 39},
        {"two foods", [](HouseModel& m, BuildingRecord& b) { m.food_types = 2; b.house_food[3] = 1; }, 10, 40},
        {"three foods", [](HouseModel& m, BuildingRecord& b) { m.food_types = 3; b.house_food[0] = b.house_food[2] = 1; }, 11, 41},
        {"three foods held", [](HouseModel& m, BuildingRecord& b) { m.food_types = 3; b.house_food[0] = b.house_food[1] = b.house_food[2] = 1; }, 61, 61},
        {"school", [](HouseModel& m, BuildingRecord&) { m.education = 1; }, 14, 44},
        {"library", [](HouseModel& m, BuildingRecord& b) { m.education = 2; b.house_school = 9; b.house_education = 1; }, 15, 45},
        {"school for library", [](HouseModel& m, BuildingRecord& b) { m.education = 2; b.house_library = 9; b.house_education = 1; }, 16, 46},
        {"neither school", [](HouseModel& m, BuildingRecord&) { m.education = 2; }, 61, 61},
        {"academy", [](HouseModel& m, BuildingRecord& b) { m.education = 3; b.house_education = 2; }, 17, 47},
        {"baths", [](HouseModel& m, BuildingRecord&) { m.bathhouse = 1; }, 18, 48},
        {"pottery", [](HouseModel& m, BuildingRecord& b) { m.pottery = 2; b.house_goods[3] = 1; }, 19, 49},
        {"one god", [](HouseModel& m, BuildingRecord&) { m.religion = 1; }, 20, 50},
        {"two gods", [](HouseModel& m, BuildingRecord& b) { m.religion = 2; b.house_religion = 1; }, 21, 51},
        {"three gods", [](HouseModel& m, BuildingRecord& b) { m.religion = 3; b.house_religion = 2; }, 22, 52},
        {"barber", [](HouseModel& m, BuildingRecord&) { m.barber = 1; }, 23, 53},
        {"health 1", [](HouseModel& m, BuildingRecord&) { m.health = 1; }, 24, 54},
        {"hospital", [](HouseModel& m, BuildingRecord& b) { m.health = 2; b.house_clinic = 9; b.house_health = 1; }, 25, 55},
        {"clinic", [](HouseModel& m, BuildingRecord& b) { m.health = 2; b.house_health = 1; }, 26, 56},
        {"oil", [](HouseModel& m, BuildingRecord&) { m.oil = 1; }, 27, 57},
        {"furniture", [](HouseModel& m, BuildingRecord&) { m.furniture = 1; }, 28, 58},
        {"wine", [](HouseModel& m, BuildingRecord&) { m.wine = 1; }, 29, 59},
        {"second wine", [](HouseModel& m, BuildingRecord& b) { m.wine = 2; b.house_goods[0] = 5; }, 65, 66},
        // The first lacking line names the house: water before fun, fun before
        // education, education before baths, baths before pottery, pottery
        // before gods, gods before barber, barber before health, health before oil,
        // and the goods in the order oil, furniture, wine.
        {"well and fun", [](HouseModel& m, BuildingRecord&) { m.water = 1; m.entertainment = 5; }, 1, 31},
        {"fun and school", [](HouseModel& m, BuildingRecord&) { m.entertainment = 5; m.education = 1; }, 3, 33},
        {"food and school", [](HouseModel& m, BuildingRecord&) { m.food_types = 1; m.education = 1; }, 9, 39},
        {"school and baths", [](HouseModel& m, BuildingRecord&) { m.education = 1; m.bathhouse = 1; }, 14, 44},
        {"baths and pottery", [](HouseModel& m, BuildingRecord&) { m.bathhouse = 1; m.pottery = 1; }, 18, 48},
        {"pottery and god", [](HouseModel& m, BuildingRecord&) { m.pottery = 1; m.religion = 1; }, 19, 49},
        {"god and barber", [](HouseModel& m, BuildingRecord&) { m.religion = 1; m.barber = 1; }, 20, 50},
        {"barber and health", [](HouseModel& m, BuildingRecord&) { m.barber = 1; m.health = 1; }, 23, 53},
        {"health and oil", [](HouseModel& m, BuildingRecord&) { m.health = 1; m.oil = 1; }, 24, 54},
        {"oil and furniture", [](HouseModel& m, BuildingRecord&) { m.oil = 1; m.furniture = 1; }, 27, 57},
        {"furniture and wine", [](HouseModel& m, BuildingRecord&) { m.furniture = 1; m.wine = 1; }, 28, 58},
    };
    for (const Case& c : cases) {
        for (int next = 0; next < 2; next++) {
            // The scene is rebuilt for both passes because set changes the model as well as the
            // house. Without it the need from the first pass would still sit on level 7 when level
            // 8 is judged.
            house_scene();
            int32_t id = house_place(BUILDING_HOUSE_L7, 5, 5, 10);
            BuildingRecord& b = building_records[id];
            // 10 brings the house into its evolve band. At 9 a house that lacks nothing reads 30
            // instead of 61, so the rows that expect 61 depend on this value.
            b.desirability = 10;
            // The house is level 7 in both passes. With next = 0 the need goes on level 7 itself,
            // with next = 1 on level 8, the one it would rise to, and level 7 then asks for
            // nothing.
            c.set(house_model[7 + next], b);
            house_evolve_status(id);
            EXPECT_EQ(b.evolve_status, next ? c.next : c.own) << c.what << (next ? " (next level)" : "");
        }
    }
}

// The model has no needs here, so the site alone decides the status: 0 in the devolve band, 30
// between the bands and 61 in the evolve band. Both limits belong to their outer band, which is
// why -10 gives band -1 and 10 gives band 1.
TEST_F(HouseTables, SiteBandsAtTheirEdges) {
    struct Case {
        int desirability, band, status;
    };
    // Level 7 devolves at -10 or below and may evolve from 10 up.
    const Case cases[] = {
        {-11, -1, 0}, {-10, -1, 0}, {-9, 0, 30}, {9, 0, 30}, {10, 1, 61}, {11, 1, 61},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L7, 5, 5, 10);
        building_records[id].desirability = static_cast<int8_t>(c.desirability);
        EXPECT_EQ(house_desirability_band(id), c.band) << c.desirability;
        house_evolve_status(id);
        EXPECT_EQ(building_records[id].evolve_status, c.status) << c.desirability;
    }
    // The top level never reaches its evolve band, whatever its site.
    house_scene();
    // The limit is lowered to 5 and the site raised to 127, the most an int8_t holds, so a plain
    // comparison with the limit would pass by a wide margin. The band must still be 0.
    house_model[19].evolve_desirability = 5;
    int32_t top = house_place(BUILDING_HOUSE_L19, 5, 5, 10);
    building_records[top].desirability = 127;
    EXPECT_EQ(house_desirability_band(top), 0);
}

using Counter = int32_t CityRecord::*;

TEST_F(HouseTables, EachNeedCountsTheHouseWhereTheAdvisorsLook) {
    // Pointers to members let one loop read the counters. The whole list is compared for every
    // row, so a need that adds to the wrong counter fails just as one that adds to none. A counter
    // left off this list goes unchecked.
    const Counter all[] = {
        &CityRecord::houses_requiring_fountain,     &CityRecord::houses_requiring_well,
        &CityRecord::houses_requiring_entertainment, &CityRecord::houses_requiring_more_entertainment,
        &CityRecord::houses_requiring_education,    &CityRecord::houses_requiring_more_education,
        &CityRecord::houses_demanding_school,       &CityRecord::houses_demanding_library,
        &CityRecord::houses_requiring_religion_1,   &CityRecord::houses_requiring_religion_2,
        &CityRecord::houses_requiring_religion_3,   &CityRecord::houses_demanding_religion,
        &CityRecord::houses_requiring_barber,       &CityRecord::houses_demanding_barber,
        &CityRecord::houses_requiring_bathhouse,    &CityRecord::houses_demanding_bathhouse,
        &CityRecord::houses_requiring_clinic,       &CityRecord::houses_requiring_hospital,
        &CityRecord::houses_demanding_health,       &CityRecord::houses_requiring_food,
        &CityRecord::houses_requiring_second_wine,
    };
    struct Case {
        const char* what;
        ModelSet set;
        // 1 when the house satisfies its level. The counters do not simply follow from it: a met
        // need can still count as a demand, as for the barber, and an unmet one such as pottery or
        // oil adds to none of the listed counters.
        int meets;
        // The counters expected to read 1; the others must read 0. The backing array of each list
        // lives as long as cases does, so rows should be used by reference, as the loop below
        // does, and not copied out to outlive the table.
        std::initializer_list<Counter> counted;
    };
    // A met education need of 1 counts for the school, 2 for school and library, and 3 for
    // neither. An unmet religion need of 1, 2 or 3 has a counter of its own, while a need of 5
    // passes without a single god and counts nothing. A water need of 2 is not met by a well: that
    // row fails and counts for the fountain.
    const Case cases[] = {
        {"fountain", [](HouseModel& m, BuildingRecord& b) { m.water = 2; b.has_well_access = 1; }, 0, {&CityRecord::houses_requiring_fountain}},
        {"well", [](HouseModel& m, BuildingRecord&) { m.water = 1; }, 0, {&CityRecord::houses_requiring_well}},
        {"well met", [](HouseModel& m, BuildingRecord& b) { m.water = 1; b.has_well_access = 1; }, 1, {}},
        {"fountain met", [](HouseModel& m, BuildingRecord& b) { m.water = 2; b.has_water_access = 1; }, 1, {}},
        {"no fun", [](HouseModel& m, BuildingRecord&) { m.entertainment = 10; }, 0, {&CityRecord::houses_requiring_entertainment}},
        {"more fun", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 10; b.house_entertainment = 9; }, 0,
         {&CityRecord::houses_requiring_more_entertainment}},
        {"fun met", [](HouseModel& m, BuildingRecord& b) { m.entertainment = 10; b.house_entertainment = 10; }, 1, {}},
        {"no school", [](HouseModel& m, BuildingRecord&) { m.education = 1; }, 0, {&CityRecord::houses_requiring_education}},
        {"more school", [](HouseModel& m, BuildingRecord& b) { m.education = 2; b.house_education = 1; }, 0,
         {&CityRecord::houses_requiring_more_education}},
        {"school met", [](HouseModel& m, BuildingRecord& b) { m.education = 1; b.house_education = 1; }, 1,
         {&CityRecord::houses_demanding_school}},
        {"library met", [](HouseModel& m, BuildingRecord& b) { m.education = 2; b.house_education = 2; }, 1,
         {&CityRecord::houses_demanding_school, &CityRecord::houses_demanding_library}},
        {"academy met", [](HouseModel& m, BuildingRecord& b) { m.education = 3; b.house_education = 3; }, 1, {}},
        {"one god", [](HouseModel& m, BuildingRecord&) { m.religion = 1; }, 0, {&CityRecord::houses_requiring_religion_1}},
        {"two gods", [](HouseModel& m, BuildingRecord& b) { m.religion = 2; b.house_religion = 1; }, 0,
         {&CityRecord::houses_requiring_religion_2}},
        {"three gods", [](HouseModel& m, BuildingRecord& b) { m.religion = 3; b.house_religion = 2; }, 0,
         {&CityRecord::houses_requiring_religion_3}},
        {"gods met", [](HouseModel& m, BuildingRecord& b) { m.religion = 3; b.house_religion = 3; }, 1,
         {&CityRecord::houses_demanding_religion}},
        {"five gods", [](HouseModel& m, BuildingRecord&) { m.religion = 5; }, 1, {}},
        {"barber", [](HouseModel& m, BuildingRecord&) { m.barber = 1; }, 0, {&CityRecord::houses_requiring_barber}},
        {"barber met", [](HouseModel& m, BuildingRecord& b) { m.barber = 1; b.house_barber = 1; }, 1,
         {&CityRecord::houses_demanding_barber}},
        {"baths", [](HouseModel& m, BuildingRecord&) { m.bathhouse = 1; }, 0, {&CityRecord::houses_requiring_bathhouse}},
        {"baths met", [](HouseModel& m, BuildingRecord& b) { m.bathhouse = 1; b.house_bathhouse = 1; }, 1,
         {&CityRecord::houses_demanding_bathhouse}},
        {"clinic", [](HouseModel& m, BuildingRecord&) { m.health = 1; }, 0, {&CityRecord::houses_requiring_clinic}},
        {"hospital", [](HouseModel& m, BuildingRecord& b) { m.health = 2; b.house_health = 1; }, 0,
         {&CityRecord::houses_requiring_hospital}},
        {"health met", [](HouseModel& m, BuildingRecord& b) { m.health = 2; b.house_health = 2; }, 1,
         {&CityRecord::houses_demanding_health}},
        {"food", [](HouseModel& m, BuildingRecord& b) { m.food_types = 2; b.house_food[2] = 1; }, 0,
         {&CityRecord::houses_requiring_food}},
        {"food met", [](HouseModel& m, BuildingRecord& b) { m.food_types = 2; b.house_food[1] = b.house_food[3] = 1; }, 1, {}},
        {"pottery", [](HouseModel& m, BuildingRecord& b) { m.pottery = 2; b.house_goods[3] = 1; }, 0, {}},
        {"pottery met", [](HouseModel& m, BuildingRecord& b) { m.pottery = 2; b.house_goods[3] = 2; }, 1, {}},
        {"oil", [](HouseModel& m, BuildingRecord&) { m.oil = 1; }, 0, {}},
        {"furniture", [](HouseModel& m, BuildingRecord&) { m.furniture = 1; }, 0, {}},
        {"wine", [](HouseModel& m, BuildingRecord&) { m.wine = 1; }, 0, {}},
        {"second wine", [](HouseModel& m, BuildingRecord& b) { m.wine = 2; b.house_goods[0] = 1; }, 0,
         {&CityRecord::houses_requiring_second_wine}},
        // The first failing need ends the check: nothing after it is counted.
        {"water first", [](HouseModel& m, BuildingRecord&) { m.water = 1; m.entertainment = 10; m.barber = 1; }, 0,
         {&CityRecord::houses_requiring_well}},
        {"religion before barber", [](HouseModel& m, BuildingRecord&) { m.religion = 1; m.barber = 1; m.bathhouse = 1; }, 0,
         {&CityRecord::houses_requiring_religion_1}},
        {"barber before baths", [](HouseModel& m, BuildingRecord&) { m.barber = 1; m.bathhouse = 1; }, 0,
         {&CityRecord::houses_requiring_barber}},
        {"health before food", [](HouseModel& m, BuildingRecord&) { m.health = 1; m.food_types = 1; }, 0,
         {&CityRecord::houses_requiring_clinic}},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L7, 5, 5, 10);
        // The needs go on level 7 because that is the house's own level, the one judged by the
        // call below.
        c.set(house_model[7], building_records[id]);
        // One source falls short of a wine need of 2, so the second wine row fails although the
        // house holds wine. This has to come after house_scene, which resets the city records.
        city_current_record().wine_sources = 1;
        // Called once per row, because the check adds to the city's counters as it goes and the
        // values expected below are those of one house counted once.
        EXPECT_EQ(house_meets_requirements(id, 0), c.meets) << c.what;
        const CityRecord& city = city_current_record();
        for (Counter k : all) {
            int expected = 0;
            // The comparison adds 1 on a match, so expected becomes 1 for a counter the row names
            // and stays 0 for the rest.
            for (Counter m : c.counted) expected += m == k;
            EXPECT_EQ(city.*k, expected) << c.what << " counter " << int(&k - all);
        }
    }
}

TEST_F(HouseTables, VenueCountsAndTheVenueMostInNeed) {
    struct Venue {
        int32_t type;
        // Non-zero means that show is on. Amphitheatre and colosseum count both values, while the
        // hippodrome, like the theatre, goes by the first: 0 and 7 is still a hippodrome without a
        // show.
        uint8_t days_1, days_2;
    };
    struct Case {
        std::initializer_list<Venue> venues;
        // The no-show columns are weighted: a missing show adds 1 for a theatre, 2 for an
        // amphitheatre, 3 for a colosseum and 100 for a hippodrome. needing names the kind with
        // the highest total, 1 to 4 in the order of these columns, or 0 when no show is missing.
        int theatre_shows, theatre_no, amph_shows, amph_no, col_shows, col_no, hip_shows, hip_no, needing;
    };
    // Two idle theatres and an amphitheatre with one show missing both total 2, and the theatre
    // wins the tie. In the last row the amphitheatre's 2 loses to the colosseum's 3, so the answer
    // is 3.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {{{BUILDING_THEATRE, 1, 0}}, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {{{BUILDING_THEATRE, 0, 9}}, 0, 1, 0, 0, 0, 0, 0, 0, 1},  // a theatre reads its first show only
        {{{BUILDING_AMPHITHEATRE, 3, 0}}, 0, 0, 1, 2, 0, 0, 0, 0, 2},
        {{{BUILDING_AMPHITHEATRE, 0, 0}}, 0, 0, 0, 4, 0, 0, 0, 0, 2},
        {{{BUILDING_COLOSSEUM, 0, 5}}, 0, 0, 0, 0, 1, 3, 0, 0, 3},
        {{{BUILDING_COLOSSEUM, 5, 5}}, 0, 0, 0, 0, 2, 0, 0, 0, 0},
        {{{BUILDING_HIPPODROME, 0, 7}}, 0, 0, 0, 0, 0, 0, 0, 100, 4},
        {{{BUILDING_HIPPODROME, 7, 0}}, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        // ties go to the kind checked first
        {{{BUILDING_THEATRE, 0, 0}, {BUILDING_THEATRE, 0, 0}, {BUILDING_AMPHITHEATRE, 1, 0}}, 0, 2, 1, 2, 0, 0, 0, 0, 1},
        {{{BUILDING_AMPHITHEATRE, 0, 1}, {BUILDING_COLOSSEUM, 1, 1}, {BUILDING_THEATRE, 0, 0}, {BUILDING_THEATRE, 0, 0},
          {BUILDING_THEATRE, 0, 0}},
         0, 3, 1, 2, 2, 0, 0, 0, 1},
        {{{BUILDING_AMPHITHEATRE, 0, 1}, {BUILDING_COLOSSEUM, 0, 1}}, 0, 0, 1, 2, 1, 3, 0, 0, 3},
    };
    for (const Case& c : cases) {
        house_scene();
        // Venues stand six columns apart along one row of the map. The longest list has five, at x
        // = 2, 8, 14, 20 and 26, within the map's width of 40.
        int x = 2;
        for (const Venue& v : c.venues) {
            int32_t id = building_create(CITY_PLAYER, v.type, x, 30);
            // State and days are written straight into the record and no footprint is drawn, since
            // the counts are taken from the building records.
            building_records[id].state = BUILDING_STATE_IN_USE;
            building_records[id].venue_days_1 = v.days_1;
            building_records[id].venue_days_2 = v.days_2;
            x += 6;
        }
        // Runs once the whole row is placed, because the venue most in need is found by comparing
        // the totals of all four kinds.
        house_aggregate_stats();
        const CityRecord& city = city_current_record();
        const int row = int(&c - cases);
        EXPECT_EQ(city.theatre_shows, c.theatre_shows) << row;
        EXPECT_EQ(city.theatre_no_shows, c.theatre_no) << row;
        EXPECT_EQ(city.amphitheatre_shows, c.amph_shows) << row;
        EXPECT_EQ(city.amphitheatre_no_shows, c.amph_no) << row;
        EXPECT_EQ(city.colosseum_shows, c.col_shows) << row;
        EXPECT_EQ(city.colosseum_no_shows, c.col_no) << row;
        EXPECT_EQ(city.hippodrome_shows, c.hip_shows) << row;
        EXPECT_EQ(city.hippodrome_no_shows, c.hip_no) << row;
        EXPECT_EQ(city.venue_needing_shows, c.needing) << row;
    }
}

TEST_F(HouseTables, FestivalCostsAndWineAtThePopulationsEdges) {
    struct Case {
        int32_t population, wine_stored;
        int small, large, grand, wine, short_of_wine, size_after;
    };
    // Costs are a base plus a share of the population p, rounded down: 10 + p / 20, 20 + p / 10
    // and 40 + p / 5, with wine at 1 + p / 500. At 499 that gives 34, 69, 139 and 1; one person
    // more makes it 35, 70, 140 and 2. The rows sit on both sides of such steps.
    const Case cases[] = {
        {0, 0, 10, 20, 40, 1, 1, 2},       {4, 1, 10, 20, 40, 1, 0, 3},      {5, 1, 10, 20, 41, 1, 0, 3},
        {9, 1, 10, 20, 41, 1, 0, 3},       {10, 1, 10, 21, 42, 1, 0, 3},     {19, 1, 10, 21, 43, 1, 0, 3},
        {20, 1, 11, 22, 44, 1, 0, 3},      {499, 1, 34, 69, 139, 1, 0, 3},   {500, 1, 35, 70, 140, 2, 1, 2},
        {500, 2, 35, 70, 140, 2, 0, 3},    {1000, 3, 60, 120, 240, 3, 0, 3}, {1499, 2, 84, 169, 339, 3, 1, 2},
    };
    for (const Case& c : cases) {
        house_scene();
        CityRecord& city = city_current_record();
        // No houses stand on this map, so the population is written directly into the city record,
        // and the costs must follow that number.
        city.population = c.population;
        // Slot 7 is the stock compared with the grand festival's wine. A stock equal to the need
        // is enough: at 500 people 2 stored keeps the festival at size 3, while 1 sets the
        // shortage flag and drops it to 2.
        city.resource_stored[7] = static_cast<int16_t>(c.wine_stored);
        // 3 is the size that a wine shortage lowers, so each row starts from it to show whether
        // the drop happens.
        city.festival_size = 3;
        house_aggregate_stats();
        EXPECT_EQ(city.festival_cost_small, c.small) << c.population;
        EXPECT_EQ(city.festival_cost_large, c.large) << c.population;
        EXPECT_EQ(city.festival_cost_grand, c.grand) << c.population;
        EXPECT_EQ(city.festival_wine_grand, c.wine) << c.population;
        EXPECT_EQ(city.festival_not_enough_wine, c.short_of_wine) << c.population << " " << c.wine_stored;
        EXPECT_EQ(city.festival_size, c.size_after) << c.population << " " << c.wine_stored;
    }
    // A smaller festival is kept as chosen when the wine is short.
    house_scene();
    // The drop on a shortage goes to size 2, so storing 2 without first checking for size 3 would
    // raise this choice instead of leaving it at 1.
    city_current_record().festival_size = 1;
    house_aggregate_stats();
    EXPECT_EQ(city_current_record().festival_size, 1);
}

}  // namespace
