// The minimap in the side panel: drawing the map and the view frame into a
// box, and the tile under the mouse in it. Drawn and picked by the side panel.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
// The box of the last draw or pick, for the side panel's hover test.
extern int32_t minimap_x0, minimap_y0, minimap_x1, minimap_y1;
void minimap_draw(int32_t x, int32_t y, int32_t width, int32_t height);
// Grid offset of the tile under the mouse, 0 none.
int32_t minimap_pick(int32_t x, int32_t y, int32_t width, int32_t height);
