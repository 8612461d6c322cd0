#include "map/new_map.h"

// stub: replaced when its module is built
void map_new(int32_t) {}
void scenario_start_from_map(const char*) {}
