// Weekly city-wide tallies: building counts, coverage, road networks,
// treasury shares and the desirability grid (ticks 7, 33, 34, 37).
#pragma once
#include <cstdint>

void network_update_roads();
void building_count_update();
void city_update_coverage();
void government_update_shares();
void desirability_update_buildings();
void desirability_update_terrain();
void coverage_stats_reset();
