#include "cityview/view_geometry.h"

// stub: replaced when its module is built
int32_t cityview_orientation = 0;
