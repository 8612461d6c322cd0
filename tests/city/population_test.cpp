// The age table, the yearly ageing with births and deaths, people moved in
// and out of houses, the head counts and the population history.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "city/migration.h"
#include "city/population.h"
#include "city/sim_tick.h"
#include "house_scene.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "shell/random.h"

namespace {

struct Population : ::testing::Test {
    void SetUp() override {
        house_scene();
        rand_history.fill(5);
        rand_history_index = 0;
    }
    CityRecord& city() { return city_current_record(); }
};

TEST_F(Population, AgesComeFromTheRecentRandomValues) {
    rand_history[0] = 60;  // above 50: 30 years younger
    rand_history[1] = 3;   // the second person of a young draw is 20 years older
    rand_history[2] = 64 + 7;  // only the low six bits count
    population_age_add(CITY_PLAYER, 4);
    EXPECT_EQ(city().population_at_age[30], 1);
    EXPECT_EQ(city().population_at_age[23], 1);
    EXPECT_EQ(city().population_at_age[7], 1);
    EXPECT_EQ(city().population_at_age[25], 1);
    EXPECT_EQ(city().population, 4);
    EXPECT_EQ(city().population_highest, 4);

    // Removal takes the drawn ages first, then walks the table from age 10.
    city().population_at_age[95] = 2;
    population_recount(CITY_PLAYER);
    EXPECT_EQ(population_age_remove(CITY_PLAYER, 5), 5);
    // Age 7 is drawn; a hundred empty draws later the walk from 10 finds 23, 25, 30 and 95.
    EXPECT_EQ(city().population_at_age[7], 0);
    EXPECT_EQ(city().population_at_age[95], 1);
    EXPECT_EQ(city().population, 1);
    EXPECT_EQ(population_age_remove(CITY_PLAYER, 9), 1);
    EXPECT_EQ(city().population, 0);
}

TEST_F(Population, TheVeryOldLeaveTheTableOnce) {
    house_model[0].max_people = 100;
    // Three houses, so that one round of the houses is enough for everyone who dies.
    int32_t id = house_place(BUILDING_HOUSE_L0, 5, 5, 5);
    house_place(BUILDING_HOUSE_L0, 7, 5, 5);
    house_place(BUILDING_HOUSE_L0, 9, 5, 5);
    city().population_at_age[98] = 10;
    city().population_at_age[99] = 5;
    city().health = 100;  // band 10: a tenth of the nineties die
    population_recount(CITY_PLAYER);
    population_age_and_die(CITY_PLAYER);
    // The five aged 99 go with the shift; 10 now aged 99 lose 1 more.
    EXPECT_EQ(city().population_at_age[99], 9);
    EXPECT_EQ(city().population_at_age[98], 0);
    EXPECT_EQ(city().deaths_this_year, 6);
    EXPECT_EQ(people_in_houses(), 9);
    EXPECT_EQ(building_records[id].house_population, 3);
    population_births(CITY_PLAYER);
    population_year_end(CITY_PLAYER);
    EXPECT_EQ(city().population, 9);
    EXPECT_EQ(city().population_last_year, 15);
    EXPECT_EQ(city().population_years_counted, 1);
    EXPECT_EQ(city().population_yearly_average, 9);
}

TEST_F(Population, BirthsGoToConnectedHousesWithRoom) {
    house_model[0].max_people = 100;
    int32_t full = house_place(BUILDING_HOUSE_L0, 0, 0, 100);
    int32_t cut_off = house_place(BUILDING_HOUSE_L0, 2, 0, 10);
    building_records[cut_off].distance_from_entry = 0;
    int32_t open[20];
    for (int32_t i = 0; i < 20; i++) open[i] = house_place(BUILDING_HOUSE_L0, 2 * (i % 10), 2 + 2 * (i / 10), 10);
    city().population_at_age[35] = 60;   // 9 % of the thirties: 5, from the older decade first
    city().population_at_age[25] = 100;  // 16 % of the twenties
    population_births(CITY_PLAYER);
    EXPECT_EQ(city().births_this_year, 5 + 16);
    EXPECT_EQ(city().population_at_age[0], 21);
    // One person a house in turn: the 21st comes back round to the first open house.
    EXPECT_EQ(building_records[open[0]].house_population, 12);
    EXPECT_EQ(building_records[open[0]].house_population_room, 88);
    for (int32_t i = 1; i < 20; i++) EXPECT_EQ(building_records[open[i]].house_population, 11) << i;
    EXPECT_EQ(building_records[full].house_population, 100);
    EXPECT_EQ(building_records[cut_off].house_population, 10);
}

TEST_F(Population, DeathsByHealth) {
    house_model[0].max_people = 100;
    for (int32_t i = 0; i < 100; i++) house_place(BUILDING_HOUSE_L0, 2 * (i % 10), 2 * (i / 10), 3);
    city().population_at_age[4] = 100;
    city().population_at_age[44] = 100;
    city().population_at_age[74] = 100;
    city().health = 0;
    population_age_and_die(CITY_PLAYER);
    // Band 0: 20 % of the children, 20 % of the forties, 85 % of the seventies.
    EXPECT_EQ(city().deaths_this_year, 20 + 20 + 85);
    EXPECT_EQ(city().population_at_age[5], 80);
    EXPECT_EQ(city().population_at_age[45], 80);
    EXPECT_EQ(city().population_at_age[75], 15);
    EXPECT_EQ(people_in_houses(), 300 - 125);
}

TEST_F(Population, HeadCountsAndWorkforce) {
    house_place(BUILDING_HOUSE_L1, 5, 5, 10);
    house_place(BUILDING_HOUSE_L3, 7, 5, 20);
    int32_t rich = house_place(BUILDING_HOUSE_L12, 9, 5, 30);
    int32_t destroyed = house_place(BUILDING_HOUSE_L10, 15, 5, 40);
    building_records[destroyed].state = BUILDING_STATE_DESTROYED;
    EXPECT_EQ(population_count_by_house_level(CITY_PLAYER), 100);
    EXPECT_EQ(city().population_level_1_or_less, 10);
    EXPECT_EQ(city().population_level_3_or_less, 30);
    EXPECT_EQ(city().population_level_10_or_more, 70);
    EXPECT_EQ(city().population_level_12_or_more, 30);

    building_records[destroyed].state = BUILDING_STATE_FREE;
    city().population_at_age[30] = 50;
    city().population_at_age[60] = 30;
    house_update_room();
    population_update_workforce(CITY_PLAYER);
    (void)rich;
    EXPECT_EQ(city().population_plebs_percentage, 50);  // 30 of the 60 in houses live below level 12
    EXPECT_EQ(city().population_working_age, 30);
    EXPECT_EQ(city().workforce_available, 15);
}

TEST_F(Population, HistoryAndItsDates) {
    scenario_settings.start_year = -300;
    for (int32_t m = 0; m < 5; m++) {
        city().population = 100 * (m + 1);
        population_history_record();
    }
    EXPECT_EQ(population_history_at(12, 0), 100);  // fewer months than the span: from the start
    EXPECT_EQ(population_history_at(3, 0), 300);
    EXPECT_EQ(population_history_at(3, 2), 500);
    PopulationHistoryDates d = population_history_date(12);
    EXPECT_EQ(d.first_month, 0);
    EXPECT_EQ(d.first_year, -300);
    EXPECT_EQ(d.last_month, 0);
    EXPECT_EQ(d.last_year, -299);
    month = 2;
    year = -299;
    d = population_history_date(3);
    EXPECT_EQ(d.last_month, 1);
    EXPECT_EQ(d.last_year, -299);
    EXPECT_EQ(d.first_month, 10);
    EXPECT_EQ(d.first_year, -300);
    month = 0;
    d = population_history_date(4);
    EXPECT_EQ(d.last_month, 11);
    EXPECT_EQ(d.last_year, -300);
    EXPECT_EQ(d.first_month, 7);
}

TEST_F(Population, RequestsTakePeopleToRome) {
    house_place(BUILDING_HOUSE_L2, 5, 5, 3);
    house_place(BUILDING_HOUSE_L2, 7, 5, 3);
    city().population_at_age[30] = 6;
    population_recount(CITY_PLAYER);
    population_remove_for_request(4);
    EXPECT_EQ(city().people_sent_to_rome, 4);
    EXPECT_EQ(city().population, 2);
    EXPECT_EQ(people_in_houses(), 2);
}

}  // namespace
