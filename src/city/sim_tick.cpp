#include "city/sim_tick.h"

// stub: replaced when its module is built
void sim_tick_run() {}
