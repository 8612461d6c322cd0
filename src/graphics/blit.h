// The current blit and the 16-bit blitters: single pixels, saved rectangles,
// opaque, keyed and tinted copies and the run-length decoders. image_draw sets
// the current blit after clipping it; shapes, the minimap and tooltips call the
// pixel and rectangle routines. The sprite loops draw only what the clip left.
#pragma once
#include <cstdint>

enum ClipClass : uint8_t {
    CLIP_WHOLE = 0,
    CLIP_CUT_LEFT = 1,
    CLIP_CUT_RIGHT = 2,
    CLIP_CUT_TOP = 3,
    CLIP_CUT_BOTTOM = 4,
    CLIP_OUTSIDE = 5,
};

// The image clip rectangle limited to the back buffer (right and bottom exclusive).
struct BlitBounds {
    int32_t left, right, top, bottom;
};

extern int32_t blit_x;
extern int32_t blit_y;
extern int16_t blit_width;
extern int16_t blit_height;
extern uint8_t blit_kind;
extern int32_t blit_pixel_offset;
extern uint8_t blit_clip_x;  // ClipClass
extern uint8_t blit_clip_y;
extern int32_t blit_skip_left;
extern int32_t blit_skip_top;
extern int32_t blit_draw_width;
extern int32_t blit_draw_rows;
extern int32_t blit_src_skip;
extern int32_t blit_dst_skip;

extern uint16_t image_draw_colour;  // literal colour of single-colour images
extern uint16_t image_tint_mask;    // 0 = off; ANDed into tinted drawing
extern int16_t blit_plot_colour;
extern int32_t blit_pixel_read;

// Single pixels; positions outside the back buffer are skipped.
void blit_put_pixel(int32_t x, int32_t y, uint16_t colour);
void blit_put_two_pixels(int32_t x, int32_t y, uint16_t colour);
void blit_and_pixel(int32_t x, int32_t y, uint16_t mask);
void blit_or_pixel(int32_t x, int32_t y, uint16_t bits);
int32_t blit_get_pixel_masked(int32_t x, int32_t y, uint16_t mask);
void blit_fill_two_if_black(int32_t x, int32_t y, uint16_t colour);
// Inside the screen less its bottom 32 rows only.
void blit_plot_clipped(int32_t x, int32_t y);
void blit_key_to_mask(int32_t x, int32_t y);
void blit_put_pixel_pair(uint32_t value);
// Pixels x .. x + width - 1 of back-buffer row y for direct writing, or
// nullptr when any of them lies off the back buffer.
uint16_t* blit_span(int32_t x, int32_t y, int32_t width);
void blit_copy_pixel_pair(const uint8_t* source);

// Rectangles at (blit_x, blit_y), blit_height rows of blit_width x 4 pixels;
// skips are bytes after each copied row. Nothing when the rectangle leaves the screen.
void blit_save_rect(uint8_t* buffer, int32_t screen_skip, int32_t buffer_skip);
void blit_restore_rect(const uint8_t* buffer, int32_t screen_skip, int32_t buffer_skip);
// blit_height rows of blit_width x 16 pixels at (x, y).
void blit_fill_blocks(int32_t x, int32_t y, uint16_t colour);

// Sprite loops. Plain sources are already advanced past the cut rows and columns.
void blit_copy_opaque(const uint8_t* source);
void blit_copy_keyed(const uint8_t* source);
void blit_copy_keyed_cut(const uint8_t* source);
void blit_tint_keyed(const uint8_t* source, uint16_t mask);
void blit_tint_keyed_cut(const uint8_t* source, uint16_t mask);
void blit_rle(const uint8_t* source);
void blit_rle_cut_left(const uint8_t* source);
void blit_rle_cut_right(const uint8_t* source);
void blit_rle_tint(const uint8_t* source, uint16_t mask);
void blit_rle_tint_cut_left(const uint8_t* source, uint16_t mask);
void blit_rle_tint_cut_right(const uint8_t* source, uint16_t mask);
void blit_rle_fill(const uint8_t* source);
void blit_rle_fill_cut_left(const uint8_t* source);
void blit_rle_fill_cut_right(const uint8_t* source);
const uint8_t* rle_skip_rows(const uint8_t* source);
void blit_fixed_kind2(const uint8_t* source);
void blit_fixed_16(const uint8_t* source);
void blit_fixed_24(const uint8_t* source);
void blit_fixed_32(const uint8_t* source);
