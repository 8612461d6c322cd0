// Narrow run-length sprites (the people, animals and carts of the city view)
// kept decoded: each row's pixels in place and a mask of the opaque ones, so
// a sprite drawn again is one masked move (or blend) a row instead of a
// walk of its runs. A kept sprite is drawn only while the run bytes it was
// made from are still there byte for byte, so pictures changed or loaded
// anew in the same place are never drawn stale: for the main set's pictures,
// which no frame changes, checked at the first draw of each frame.
#pragma once
#include <cstdint>

// Draws the checked run-length rows at source, of which bytes are readable,
// as blit_rle would: blit_draw_rows rows of blit_width pixels at (blit_x,
// blit_y), none cut at the top, the caller having found them inside the
// clip. Returns 0, having drawn nothing, when the sprite is not kept (met for
// the first time, too large, the processor without 32-byte moves, or its
// rows' blends reaching past the back buffer's right edge): the caller
// then walks the runs itself.
int rle_cache_draw(const uint8_t* source, int32_t bytes);

// The same for a picture of the main set, rows of width pixels at (x, y),
// given rather than read from the blit, which is left as it was: the city
// view's figures, drawn whole and kept nearly every time, pass over setting
// it up, and inside a frame their bytes are compared once.
int rle_cache_draw_main(const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows);

// Between these two nothing may load or change the main set's pictures.
void rle_cache_frame_begin();
void rle_cache_frame_end();

// Forgets every kept sprite.
void rle_cache_clear();
