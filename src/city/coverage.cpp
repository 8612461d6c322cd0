/*
 * Turns the counts of working buildings into percentages by multiplying each count by a fixed
 * number of people served and dividing by the population or age group concerned.
 * city_update_coverage fills the shared globals in one pass and also stores the religion average
 * and the two age groups in the player's city record, so the building counts must be up to date
 * before it runs.
 */
#include "city/coverage.h"

#include "city/building_count.h"
#include "map/city_record.h"
#include "shell/calc.h"

int32_t coverage_theatre;
int32_t coverage_amphitheatre;
int32_t coverage_colosseum;
int32_t coverage_hippodrome;
int32_t coverage_religion[5];
int32_t coverage_oracle;
int32_t coverage_school;
int32_t coverage_library;
int32_t coverage_academy;
int32_t coverage_hospital;
int32_t coverage_stats_step;

namespace {

// People served by the working buildings as a share of those who need them.
int32_t share(int32_t served, int32_t people) {
    // Surplus capacity is cut off at 100.
    int32_t p = calc_percentage(served, people);
    return p > 100 ? 100 : p;
}

// Both ends count, so 0 to 13 adds fourteen age entries.
int32_t people_aged(const CityRecord& city, int32_t from, int32_t to) {
    int32_t n = 0;
    for (int32_t age = from; age <= to; age++) n += city.population_at_age[age];
    return n;
}

// Pointers, so the table can be constant while the counts behind them change.
struct GodTemples {
    const int32_t* small_working;
    const int32_t* large_working;
};
// The row number is the god's index in coverage_religion.
constexpr GodTemples god_temples[5] = {
    {&building_count_small_temple_farm_working, &building_count_large_temple_farm_working},
    {&building_count_small_temple_ship_working, &building_count_large_temple_ship_working},
    {&building_count_small_temple_commerce_working, &building_count_large_temple_commerce_working},
    {&building_count_small_temple_war_working, &building_count_large_temple_war_working},
    {&building_count_small_temple_love_working, &building_count_large_temple_love_working},
};

}  // namespace

void city_update_coverage() {
    CityRecord& city = city_records[CITY_PLAYER];
    int32_t p = city.population;
    // Three working theatres serve 1500, which for 2000 people gives 75.
    coverage_theatre = share(building_count_theatre_working * 500, p);
    coverage_amphitheatre = share(building_count_amphitheatre_working * 800, p);
    coverage_colosseum = share(building_count_colosseum_working * 1500, p);
    // All or nothing: one working hippodrome covers everybody.
    coverage_hippodrome = building_count_hippodrome_working > 0 ? 100 : 0;

    int32_t sum = 0;
    for (int32_t god = 0; god < 5; god++) {
        const GodTemples& t = god_temples[god];
        // Oracles count for every god alike.
        coverage_religion[god] =
            share(*t.small_working * 750 + *t.large_working * 1500 + building_count_oracle * 500, p);
        sum += coverage_religion[god];
    }
    coverage_oracle = share(building_count_oracle * 500, p);
    // Each god was capped first, so plenty for one cannot hide neglect of another: 100, 100, 100,
    // 100 and 0 average 80.
    city.religion_coverage_average = sum / 5;

    // Stored before the shares below, which divide by them.
    city.school_age_population = people_aged(city, 0, 13);
    city.academy_age_population = people_aged(city, 14, 20);
    coverage_school = share(building_count_school_working * 75, city.school_age_population);
    coverage_library = share(building_count_library_working * 800, p);
    coverage_academy = share(building_count_academy_working * 100, city.academy_age_population);
    coverage_hospital = share(building_count_hospital_working * 1000, p);
}

void coverage_stats_reset() { coverage_stats_step = 0; }

void coverage_clear() {
    coverage_theatre = coverage_amphitheatre = coverage_colosseum = coverage_hippodrome = 0;
    for (int32_t& v : coverage_religion) v = 0;
    coverage_oracle = coverage_school = coverage_library = coverage_academy = coverage_hospital = 0;
}
