// The minimap in the side panel: the whole map painted from the city view's
// cell table, two pixels a cell, with the view's frame; and the tile under the
// mouse in it. Drawn and picked by the side panel; reads the map, buildings
// and figures, writes only the back buffer and its own window state.
#pragma once
#include <cstdint>

// The box of the last draw or pick, for the side panel's hover test.
extern int32_t minimap_x0, minimap_y0, minimap_x1, minimap_y1;
// The window into the view's cell table: its first column and row (even).
extern int32_t minimap_first_col, minimap_first_row;

// Paints width cells (2 x width pixels) by height rows with the top-left at (x, y).
void minimap_draw(int32_t x, int32_t y, int32_t width, int32_t height);
// Grid offset of the tile painted under the mouse, 0 over an off-map cell or none.
int32_t minimap_pick(int32_t x, int32_t y, int32_t width, int32_t height);
// 1 when the first soldier or enemy in the tile's figure list is a legion
// soldier, 2 when it is an enemy (or a native on the attack), 0 for neither.
int32_t minimap_figure_class(int32_t first_figure_id);
