#include "city/house.h"

// stub: replaced when its module is built
void house_decay_services() {}
void house_update_service_levels() {}
void building_update_desirability() {}
void house_evolve_all() {}
void house_aggregate_stats() {}
int32_t building_collapse(int32_t, int32_t) { return 0; }
