// Weekly tallies: building counts, coverage by population, treasury shares.
#include <gtest/gtest.h>

#include "city/building_count.h"
#include "map/city_record.h"
#include "city/coverage.h"
#include "city/government.h"
#include "city_scene.h"

namespace {

// Each test starts from an empty 40 by 40 city. The tallies take their figures from the building
// records and the city record, so a test fills these and then runs the weekly jobs by hand.
struct Tally : ::testing::Test {
    void SetUp() override { city_scene(40, 40); }
    // Passing 0 workers gives a building that exists but does not work, which separates the two
    // kinds of count.
    int32_t working(int32_t type, int32_t x, int32_t y, int32_t workers = 5) {
        int32_t id = city_place(type, x, y);
        building_records[id].num_workers = static_cast<int16_t>(workers);
        return id;
    }
    CityRecord& city() { return city_records[CITY_PLAYER]; }
};

TEST_F(Tally, TheatreCoverageFollowsThePopulation) {
    struct Case {
        int32_t theatres, population, coverage;
    };
    // A working theatre serves 500 people. One for 3000 gives 16 percent, rounded down, three for
    // 1000 stop at 100, and a city without people gets 0.
    const Case cases[] = {{2, 1000, 100}, {1, 1000, 50}, {3, 1000, 100}, {1, 0, 0}, {1, 3000, 16}};
    for (const Case& c : cases) {
        // The city is built anew for each case, or the theatres of the previous one would be
        // counted again.
        city_scene(40, 40);
        for (int32_t i = 0; i < c.theatres; i++) working(BUILDING_THEATRE, 2 + 3 * i, 2);
        working(BUILDING_THEATRE, 2, 10, 0);  // unstaffed: counted, not working
        city().population = c.population;
        // The counts must be brought up to date first, because the coverage is worked out from
        // them.
        building_count_update();
        city_update_coverage();
        EXPECT_EQ(building_count_theatre, c.theatres + 1);
        EXPECT_EQ(building_count_theatre_working, c.theatres);
        EXPECT_EQ(coverage_theatre, c.coverage) << c.theatres << " at " << c.population;
    }
}

TEST_F(Tally, ReligionEducationAndHealthCoverage) {
    working(BUILDING_SMALL_TEMPLE_FARM, 2, 2);
    working(BUILDING_LARGE_TEMPLE_WAR, 5, 2);
    working(BUILDING_ORACLE, 10, 2, 0);  // oracles count without workers
    working(BUILDING_SCHOOL, 2, 10);
    working(BUILDING_ACADEMY, 5, 10);
    working(BUILDING_LIBRARY, 10, 10);
    working(BUILDING_HOSPITAL, 15, 10, 30);
    working(BUILDING_HIPPODROME, 2, 20);
    city().population = 2000;
    city().population_at_age[0] = 100;  // school age 0..13
    city().population_at_age[13] = 50;
    city().population_at_age[14] = 150;  // academy age 14..20
    city().population_at_age[20] = 50;
    // The large number just past the academy ages would plainly upset the totals if the upper
    // limit were off by one year.
    city().population_at_age[21] = 999;
    building_count_update();
    city_update_coverage();
    EXPECT_EQ(coverage_religion[0], 62);  // (750 + 500) of 2000
    // This god has no temple, so the 25 comes from the oracle alone: 500 of 2000. An oracle counts
    // for all five gods.
    EXPECT_EQ(coverage_religion[1], 25);
    EXPECT_EQ(coverage_religion[3], 100);  // 1500 + 500
    EXPECT_EQ(coverage_oracle, 25);
    // Two gods have a temple and the other three have just the oracle's 25. The sum of 237 divided
    // by 5 gives 47.
    EXPECT_EQ(city().religion_coverage_average, (62 + 25 + 25 + 100 + 25) / 5);
    EXPECT_EQ(city().school_age_population, 150);
    EXPECT_EQ(city().academy_age_population, 200);
    EXPECT_EQ(coverage_school, 50);   // 75 of 150
    EXPECT_EQ(coverage_academy, 50);  // 100 of 200
    EXPECT_EQ(coverage_library, 40);  // 800 of 2000
    // One hospital serves 1000 people, half of the 2000 here.
    EXPECT_EQ(coverage_hospital, 50);
    EXPECT_EQ(coverage_hippodrome, 100);
    EXPECT_EQ(city().hospital_workers, 30);
    city().population = 0;
    // The building counts are left as they were and the population alone changes, so the religion
    // coverage falls to 0 because there is nobody to serve.
    city_update_coverage();
    EXPECT_EQ(coverage_religion[3], 0);
    EXPECT_EQ(coverage_hippodrome, 100);  // does not depend on the people
}

TEST_F(Tally, CountsByKindDocksWharvesAndHippodromeParts) {
    int32_t res = working(BUILDING_RESERVOIR, 2, 2, 0);
    building_records[res].has_water_access = 2;
    working(BUILDING_FOUNTAIN, 6, 2, 0);
    int32_t part1 = working(BUILDING_HIPPODROME, 2, 10);
    int32_t part2 = working(BUILDING_HIPPODROME, 7, 10);
    // A part that names a previous part belongs to a hippodrome already counted, so the two
    // records make one.
    building_records[part2].prev_part_building_id = static_cast<int16_t>(part1);
    int32_t dock_ok = working(BUILDING_DOCK, 2, 20);
    building_records[dock_ok].has_water_access = 1;
    working(BUILDING_DOCK, 6, 20);  // boats cannot reach it
    int32_t wharf = working(BUILDING_WHARF, 10, 20);
    working(BUILDING_WHARF, 13, 20);
    // Both wharves are staffed and count as working, but the one with a boat is left out of the
    // tally of those without.
    building_records[wharf].wharf_boat_id = 7;
    int32_t b1 = working(BUILDING_BARRACKS, 20, 2), b2 = working(BUILDING_BARRACKS, 25, 2);
    int32_t wine = working(BUILDING_WINE_WORKSHOP, 20, 10);
    working(BUILDING_VINE_FARM, 24, 10, 0);
    int32_t house = city_place_house(0, 30, 30, 5);
    building_records[house].num_workers = 3;  // houses are never counted
    building_count_update();
    EXPECT_EQ(building_count_reservoir, 1);
    EXPECT_EQ(building_count_reservoir_with_water, 1);
    EXPECT_EQ(building_count_fountain_with_water, 0);
    EXPECT_EQ(building_count_hippodrome, 1);
    EXPECT_EQ(building_count_hippodrome_working, 1);
    EXPECT_EQ(city().nof_docks, 1);
    EXPECT_EQ(city().docks_list[0], dock_ok);
    EXPECT_EQ(city().docks_list[1], 0);
    EXPECT_EQ(city().wharves_working, 2);
    EXPECT_EQ(city().wharves_without_boat, 1);
    EXPECT_EQ(building_count_barracks, 2);
    // With several barracks the city keeps the id of the last one met, here the second.
    EXPECT_EQ(city().barracks_building_id, b2);
    EXPECT_NE(b1, b2);
    // Industry is counted by the resource a building makes. The staffed workshop appears in both
    // tallies, the vine farm without workers in the first one only.
    EXPECT_EQ(building_count_industry[building_records[wine].output_resource_id], 1);
    EXPECT_EQ(building_count_industry_working[7], 1);
    EXPECT_EQ(building_count_industry[5], 1);
    EXPECT_EQ(building_count_industry_working[5], 0);
}

TEST_F(Tally, MoreThanTenDocksAreCountedButTenListed) {
    for (int32_t i = 0; i < 12; i++) {
        // All twelve docks stand in one row, three tiles apart, from x = 1 to x = 34, which fits
        // the map of 40.
        int32_t d = working(BUILDING_DOCK, 1 + 3 * (i % 12), 1 + 4 * (i / 12));
        building_records[d].has_water_access = 1;
    }
    building_count_update();
    // The number of docks goes on past the length of the list, so it must not be used as a limit
    // when walking docks_list.
    EXPECT_EQ(city().nof_docks, 12);
    for (int16_t id : city().docks_list) EXPECT_NE(id, 0);
}

TEST_F(Tally, VenueShowsRunDownOneWeekAtATime) {
    int32_t amph = working(BUILDING_AMPHITHEATRE, 2, 2);
    BuildingRecord& b = building_records[amph];
    b.venue_days_1 = 1;
    b.venue_days_2 = 3;
    // The shows are counted before the days go down. From 1 and 3 days the first week reports two
    // shows and leaves 0 and 2. In the third week the last day is used, so one show is still
    // reported beside two zeros.
    const int expected[][3] = {{0, 2, 2}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}};
    for (const auto& e : expected) {
        building_count_update();
        EXPECT_EQ(b.venue_days_1, e[0]);
        EXPECT_EQ(b.venue_days_2, e[1]);
        EXPECT_EQ(b.venue_shows_running, e[2]);
    }
}

TEST_F(Tally, TreasurySharedByRankOfTheGovernmentBuildings) {
    struct Case {
        int32_t senates, senates_2, forums, forums_2, treasury;
        int32_t senate_share, senate_2_share, forum_share, forum_2_share;  // of the first of each
    };
    // In the notes below, w is the total weight and s the share for one unit of weight. The
    // weights are 8 for a senate, 5 for a second senate, 2 for a large forum and 1 for a forum. A
    // treasury of 13 with weights 5 + 1 gives s = 2 and a rest of 1, so 5 * 2 + 1 = 11 and 2. An
    // empty or negative treasury shares out nothing.
    const Case cases[] = {
        {1, 0, 2, 0, 1000, 800, 0, 100, 0},
        {1, 0, 2, 0, 1005, 805, 0, 100, 0},   // the rest goes to the senate
        {0, 1, 1, 0, 13, 0, 11, 2, 0},        // w 6, s 2, rest 1 to the second senate
        {0, 0, 1, 1, 7, 0, 0, 2, 5},          // w 3, s 2, rest 1 to the large forum
        {0, 0, 2, 0, 5, 0, 0, 3, 0},          // w 2, s 2, rest 1 to the first forum only
        {1, 0, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, -50, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        city_scene(40, 40);
        int32_t first[4] = {0, 0, 0, 0};
        const int32_t types[4] = {BUILDING_SENATE, BUILDING_SENATE_2, BUILDING_FORUM, BUILDING_FORUM_2};
        const int32_t counts[4] = {c.senates, c.senates_2, c.forums, c.forums_2};
        int32_t x = 1;
        for (int k = 0; k < 4; k++)
            for (int32_t i = 0; i < counts[k]; i++, x += 6) {
                int32_t id = working(types[k], x, 2);
                // 0 is no building id, so it serves as the mark for a type not placed yet.
                if (!first[k]) first[k] = id;
            }
        int32_t idle = working(BUILDING_FORUM, 1, 20, 0);
        // An old share on a forum without workers has to be wiped to 0, and that forum must not
        // add to the weights.
        building_records[idle].government_treasury_share = 99;
        city().treasury = c.treasury;
        // The shares depend on the numbers of working buildings, so the count has to run first.
        building_count_update();
        government_update_shares();
        const int32_t want[4] = {c.senate_share, c.senate_2_share, c.forum_share, c.forum_2_share};
        for (int k = 0; k < 4; k++)
            if (first[k]) {
                EXPECT_EQ(building_records[first[k]].government_treasury_share, want[k]) << c.treasury << " " << k;
            }
        EXPECT_EQ(building_records[idle].government_treasury_share, 0);
        if (c.forums == 2 && c.treasury == 5) {
            // The two forums were created one after the other in a cleared table, so the second
            // has the next id. It gets the plain share of 2 while the first takes 2 + 1.
            EXPECT_EQ(building_records[first[2] + 1].government_treasury_share, 2);
        }
    }
}

}  // namespace
