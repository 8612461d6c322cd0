// Panels and frames built from 16x16 pieces of the graphics index: framed and
// inner panels, button frames of any pixel size, the top bar's background and
// the side strips. Drawn by nearly every window, the side panel and the top bar.
#pragma once
#include <cstdint>

#include "graphics/image_groups.h"

// Sizes in pieces of 16 px.
void ui_draw_panel(int32_t x, int32_t y, int32_t w, int32_t h);
void ui_fill_panel_centre(int32_t x, int32_t y, int32_t w, int32_t h);
void ui_draw_inner_panel(int32_t x, int32_t y, int32_t w, int32_t h);
void ui_draw_inner_panel_row(int32_t x, int32_t y, int32_t w);
// Size in pixels; the frame ends exactly at x + w and y + h. kind changes nothing.
void ui_draw_button_frame(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h, int32_t highlighted);
void ui_draw_top_bar_background();
void ui_draw_side_strip_800();
void ui_draw_side_strip_1024();
