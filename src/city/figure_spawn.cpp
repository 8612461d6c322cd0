#include "city/figure_spawn.h"

// stub: replaced when its module is built
void building_generate_figures() {}
