// The city's people: the age table of 100 one-year cells (whose sum is the
// population), the yearly ageing with births and deaths, people added to and
// taken from houses, the head counts by house level and the workforce, and
// the monthly population history. Migration, collapses, requests and the
// migrant figures change the people through these functions.
#pragma once
#include <cstdint>

// Births per year, percent of each decade's people.
extern const int32_t population_birth_table[10];
// Deaths per year, percent of each decade's people, by health / 10.
extern const int32_t population_death_table[11][10];

inline constexpr int32_t POPULATION_HISTORY_MONTHS = 2400;

// population := the sum of the age cells; population_highest follows it.
void population_recount(int32_t city);
// People joining or leaving the age table; a removal returns those found.
void population_age_add(int32_t city, int32_t people);
int32_t population_age_remove(int32_t city, int32_t people);

void population_change(int32_t city, int32_t count);
void population_remove(int32_t city, int32_t people);
void population_homeless_add(int32_t city, int32_t people);
void population_homeless_settle(int32_t city, int32_t people);
// Homeless people who leave the city or die on the streets (never below 0).
void population_homeless_leave(int32_t city, int32_t people);
void population_remove_for_request(int32_t people);

int32_t population_decade_sum(int32_t city, int32_t decade);
int32_t population_school_age(int32_t city);
int32_t population_academy_age(int32_t city);
int32_t population_working_age_sum(int32_t city);
int32_t population_count_by_house_level(int32_t city);

// One person at a time from the houses in turn; returns the people moved.
int32_t population_remove_from_houses(int32_t city, int32_t people);
int32_t population_add_to_houses(int32_t city, int32_t people);

void population_age_and_die(int32_t city);
void population_births(int32_t city);
void population_year_end(int32_t city);
void population_year_start();
void population_update_workforce(int32_t city);

void population_history_record();
int32_t population_history_at(int32_t span, int32_t i);
struct PopulationHistoryDates {
    int32_t first_month, first_year, last_month, last_year;
};
PopulationHistoryDates population_history_date(int32_t span);
