#include "cityview/overlay.h"

// stub: replaced when its module is built
int32_t map_style;
void cityview_draw_overlay_ground() {}              // stub: replaced when its module is built
void cityview_draw_overlay_rows() {}                // stub: replaced when its module is built
int overlay_shows_figure(int32_t) { return 1; }     // stub: replaced when its module is built
