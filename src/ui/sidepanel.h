// The side panel and the top bar. Drawn by the frame driver every frame;
// laid out again after a resolution change.
#pragma once
#include <cstdint>

void topbar_draw(int32_t force);
void sidepanel_draw_message_count(int32_t force);
void sidepanel_set_layout();
void sidepanel_draw();
// Set to 1 by the simulation at ticks 3 and 30; the side panel redraws the
// minimap and clears it.
extern int32_t sim_minimap_refresh;
extern int32_t sidepanel_collapsed;
