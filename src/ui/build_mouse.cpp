#include "ui/build_mouse.h"

// stub: replaced when its module is built
int32_t building_in_progress;
