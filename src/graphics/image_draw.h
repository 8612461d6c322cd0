// Drawing an image of the graphics index by id: clipping against the clip
// rectangle, choosing the blitter by kind and clip class, external and wide
// pictures, top parts and tints. Called by every screen, the fonts and the city view.
#pragma once
#include <cstdint>

#include "graphics/blit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "graphics/iso_blit.h"

extern int32_t image_last_id;
extern int32_t image_last_x;
extern int32_t image_last_y;
// Window into a picture wider than the display.
extern int32_t image_view_x;
extern int32_t image_view_y;
extern int32_t image_view_width;
extern int32_t image_view_height;

// Returns the drawn width (0 when nothing was drawn).
int image_draw(int32_t id, int32_t x, int32_t y);
// The clip rectangle cut to the back buffer, as image_draw tests each picture
// against it: worked out once for a pass that draws a thousand diamonds under
// one clip.
BlitBounds image_clip_box();
// An internal picture's data in image_pixels, or nullptr.
inline const uint8_t* image_internal_data(const ImageRecord& r) {
    if (!image_pixels || r.offset <= 0 || r.offset >= GFX_MAIN_BYTES) return nullptr;
    return image_pixels + r.offset;
}
// A plain 58 x 30 diamond of the index (r, its record) at (x, y), as most
// ground tiles are: 1 with *pixels its data when it is untinted and its box
// lies wholly inside the clip (box, from image_clip_box under the clip now
// set), for the caller to copy; 1 with *pixels nullptr when the box lies
// wholly outside, as the window's margin cells do. 0 for any other picture,
// a set tint or a box the clip's edge cuts, which image_draw takes.
// Inline: the ground pass asks for it at each of its 1,300 cells, a third
// of them outside the clip.
inline int image_diamond_whole(const ImageRecord* r, int32_t x, int32_t y, const BlitBounds& box,
                               const uint8_t** pixels) {
    *pixels = nullptr;
    if (!r || r->external || r->kind != IMAGE_KIND_ISOMETRIC || r->width != ISO_TILE_WIDTH) return 0;
    if (x >= box.right || int64_t(x) + ISO_TILE_WIDTH <= box.left || y >= box.bottom ||
        int64_t(y) + ISO_TILE_HEIGHT <= box.top)
        return 1;
    if (x < box.left || int64_t(x) + ISO_TILE_WIDTH > box.right || y < box.top ||
        int64_t(y) + ISO_TILE_HEIGHT > box.bottom || image_tint_mask)
        return 0;
    *pixels = image_internal_data(*r);
    return *pixels != nullptr;
}
void image_draw_top(int32_t id, int32_t x, int32_t y);
int image_draw_tinted(int32_t id, int32_t x, int32_t y, uint16_t mask);
void image_draw_pixel_pair(int32_t id, int32_t x, int32_t y);
// The first two pixels of an internal image, for painting them many times;
// 0 (both left as they were) when the image has no such pixels.
int image_pixel_pair(int32_t id, uint16_t* left, uint16_t* right);
int image_draw_index2(int32_t id, int32_t x, int32_t y);

