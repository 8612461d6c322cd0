#include "scenario/scenario_start.h"

// stub: replaced when its module is built
void scenario_init(const char*, int32_t) {}
