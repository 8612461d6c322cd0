#include "cityview/minimap.h"

// stub: replaced when its module is built
int32_t minimap_x0, minimap_y0, minimap_x1, minimap_y1;
void minimap_draw(int32_t, int32_t, int32_t, int32_t) {}
int32_t minimap_pick(int32_t, int32_t, int32_t, int32_t) { return 0; }
