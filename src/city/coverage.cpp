#include "city/coverage.h"

// stub: replaced when its module is built
int32_t building_count_industry[16];
int32_t building_count_industry_working[16];

void network_update_roads() {}
void building_count_update() {}
void city_update_coverage() {}
void government_update_shares() {}
void desirability_update_buildings() {}
void desirability_update_terrain() {}
void coverage_stats_reset() {}
