#include "city/coverage.h"

// stub: replaced when its module is built
int32_t building_count_industry[16];
int32_t building_count_industry_working[16];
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

void network_update_roads() {}
void building_count_update() {}
void city_update_coverage() {}
void government_update_shares() {}
void desirability_update_buildings() {}
void desirability_update_terrain() {}
void coverage_stats_reset() {}
