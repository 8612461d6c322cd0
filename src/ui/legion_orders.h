// Legions chosen and ordered on the city view: a left press on a legion's
// tile selects it (before any construction starts), and the next left press
// sends it there or back to its fort. The selection is its own window, which
// draws like the city view.
#pragma once
#include <cstdint>

// 1 when a legion able to take orders stands on the cursor tile: it becomes
// legion_selected and the window WINDOW_LEGION_SELECTED.
int ui_legion_select();
// The order of the left press: off the map back to the city view; on the
// legion's own fort back to the fort; elsewhere to that tile.
void ui_legion_order();

void window_legion_selected_draw_foreground();
void window_legion_selected_input();
