#include "ui/sidepanel.h"

// stub: replaced when its module is built
void topbar_draw(int32_t) {}
void sidepanel_draw_message_count(int32_t) {}
void sidepanel_set_layout() {}
void sidepanel_draw() {}  // stub: replaced when its module is built
int32_t sim_minimap_refresh;  // stub: replaced when its module is built
int32_t sidepanel_collapsed;  // stub: replaced when its module is built
