#include "map/brush.h"

// stub: replaced when its module is built
int32_t editor_tool;
int32_t editor_brush_size = 2;
