// The overlay views of the city: map_style, which overlay is drawn (0 = the
// normal view), its own ground and row passes and its figure filter. Chosen in
// the overlay menu; drawn by cityview_draw in place of the normal passes.
#pragma once
#include <cstdint>

extern int32_t map_style;  // Overlay, 0 = the normal view

void cityview_draw_overlay_ground();
void cityview_draw_overlay_rows();
// 1 when the current overlay shows the figure.
int overlay_shows_figure(int32_t figure_id);
