#include "figures/figure_update.h"

// stub: replaced when its module is built
void figure_update_all() {}
