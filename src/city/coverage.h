// Weekly city-wide tallies: building counts, coverage, road networks,
// treasury shares and the desirability grid (ticks 7, 33, 34, 37).
#pragma once
#include <cstdint>

// Production buildings by the resource they make, all and those working
// (saved with the game; the trade and the build menu read them).
extern int32_t building_count_industry[16];
extern int32_t building_count_industry_working[16];

void network_update_roads();
void building_count_update();
void city_update_coverage();
void government_update_shares();
void desirability_update_buildings();
void desirability_update_terrain();
void coverage_stats_reset();
