#include "ui/tooltip.h"

// stub: replaced when its module is built
int32_t tooltip_id;
uint8_t tooltip_saved_window;
void tooltip_update() {}
void tooltip_update_city() {}
void tooltip_draw() {}
void tooltip_clear() {}
