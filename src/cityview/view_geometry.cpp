#include "cityview/view_geometry.h"

// stub: replaced when its module is built
int32_t cityview_orientation = 0;
void cityview_build_table(int32_t, int32_t) {}  // stub: replaced when its module is built
