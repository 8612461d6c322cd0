#include "figures/movement.h"

void figure_set_line_destination(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}  // stub: replaced when its module is built
