// Shapes drawn straight into the back buffer: pixels, lines, outlines, bevelled
// boxes, fills, the blinking selection frame, panels of 16x16 pieces,
// darkening and clearing. Called by the dialogs, advisors, minimap, tooltips,
// side panel, text cursor and the window backgrounds.
#pragma once
#include <cstdint>

inline constexpr uint16_t SHAPE_WHITE = 0xFFFF;
inline constexpr uint16_t SHAPE_GREY = 0x8410;
inline constexpr uint16_t SHAPE_BLACK = 0;
inline constexpr uint16_t SHAPE_RED = 0xF800;

extern int32_t shape_blink_colour;
extern int32_t shape_blink_counter;
extern int32_t shape_dash_counter;

// All but the blinking frame clip against the display size only.
void shape_put_pixel(int32_t x, int32_t y, uint16_t colour);
void shape_draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour);
void shape_draw_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
void shape_draw_box_inset(int32_t x, int32_t y, int32_t w, int32_t h);
void shape_draw_box_outset(int32_t x, int32_t y, int32_t w, int32_t h);
void shape_fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
void shape_and_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t mask);
void shape_blink_colour_step();
void shape_draw_blink_frame(int32_t x, int32_t y, int32_t w, int32_t h);
// w x h pieces of 16 px from the fixed images 6..14 (corners, edges, centre).
void shape_draw_tile_panel(int32_t x, int32_t y, int32_t w, int32_t h);
void shape_fill_tile_panel(int32_t x, int32_t y, int32_t w, int32_t h);
// Grey of the channel average, shifted right by shift.
void screen_darken_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t shift);
void screen_clear();
