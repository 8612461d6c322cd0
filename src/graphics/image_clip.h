// The classification of the current blit against the image clip rectangle:
// the blit globals of blit.h are cut to what lies inside. Called by image
// drawing for every picture and by the footprint blitters for every diamond.
#pragma once
#include <cstdint>

#include "graphics/blit.h"
#include "graphics/blit_pixels.h"

// One axis: position pos of size size against [lo, hi). Returns the class
// (cut_low / cut_high / whole / outside) and fills skip and visible.
inline uint8_t image_clip_axis(int32_t* pos, int32_t size, int32_t lo, int32_t hi, uint8_t cut_low,
                               uint8_t cut_high, int32_t* skip, int32_t* visible) {
    *skip = 0;
    *visible = 0;
    int64_t p = *pos, end = p + size;
    if (size <= 0 || end <= lo || p >= hi || hi <= lo) return CLIP_OUTSIDE;
    uint8_t cls = CLIP_WHOLE;
    int64_t from = p, to = end;
    if (p < lo) {
        cls = cut_low;
        from = lo;
        *pos = lo;
    }
    if (end > hi) {
        if (cls == CLIP_WHOLE) cls = cut_high;
        to = hi;
    }
    *skip = int32_t(from - p);
    *visible = int32_t(to - from);
    return cls;
}

// Against bounds already worked out, for callers that clip many blits in a row.
inline void image_clip_horizontal(const BlitBounds& b) {
    blit_clip_x = image_clip_axis(&blit_x, blit_width, b.left, b.right, CLIP_CUT_LEFT, CLIP_CUT_RIGHT,
                                  &blit_skip_left, &blit_draw_width);
    blit_src_skip = (blit_width - blit_draw_width) * 2;
    blit_dst_skip = (screen_mode_width - blit_draw_width) * 2;
}

// Every caller tests blit_clip_y alone, so a blit outside across is outside here too.
inline void image_clip_vertical(const BlitBounds& b) {
    blit_clip_y = image_clip_axis(&blit_y, blit_height, b.top, b.bottom, CLIP_CUT_TOP, CLIP_CUT_BOTTOM,
                                  &blit_skip_top, &blit_draw_rows);
    if (blit_clip_x == CLIP_OUTSIDE) blit_clip_y = CLIP_OUTSIDE;
}

// An image overhanging both edges of an axis is cut at both.
void image_clip_horizontal();
void image_clip_vertical();
// Right and bottom edges count as inside here, unlike for the blits.
int image_clip_contains(int32_t x, int32_t y);
