/*
 * Clips the current blit against bounds fetched anew on each call, and tests points against the
 * clip edges.
 */
#include "graphics/image_clip.h"

#include "shell/display.h"

void image_clip_horizontal() { image_clip_horizontal(blit_bounds()); }
void image_clip_vertical() { image_clip_vertical(blit_bounds()); }

int image_clip_contains(int32_t x, int32_t y) {
    return screen_clip_left <= x && x <= screen_clip_right && screen_clip_top <= y && y <= screen_clip_bottom;
}
