// Weekly city-wide tallies: building counts, coverage, road networks,
// treasury shares and the desirability grid (ticks 7, 33, 34, 37).
#pragma once
#include <cstdint>

// Production buildings by the resource they make, all and those working
// (saved with the game; the trade and the build menu read them).
extern int32_t building_count_industry[16];
extern int32_t building_count_industry_working[16];

// Coverage percentages 0..100 of the services (saved with the game; the
// ratings, the gods and the advisors read them).
extern int32_t coverage_theatre;
extern int32_t coverage_amphitheatre;
extern int32_t coverage_colosseum;
extern int32_t coverage_hippodrome;
extern int32_t coverage_religion[5];  // by God
extern int32_t coverage_oracle;
extern int32_t coverage_school;
extern int32_t coverage_library;
extern int32_t coverage_academy;
extern int32_t coverage_hospital;

void network_update_roads();
void building_count_update();
void city_update_coverage();
void government_update_shares();
void desirability_update_buildings();
void desirability_update_terrain();
void coverage_stats_reset();
