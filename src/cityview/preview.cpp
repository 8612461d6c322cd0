#include "cityview/preview.h"

void cityview_draw_preview() {}  // stub: replaced when its module is built
