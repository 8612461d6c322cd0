#include "map/view_orientation.h"

int32_t cityview_orientation = 0;
