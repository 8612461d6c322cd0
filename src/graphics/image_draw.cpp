/*
 * Draws pictures by id: looks up the record, fills the shared blit globals, clips them and hands
 * the pixels to a run-length, keyed, opaque or diamond blitter chosen by kind and clip class. On
 * the clipped paths the order is fixed, set_blit first, then a clip helper, then the blitter,
 * since position, sizes and skips pass between them only through those globals. Internal pictures
 * take their pixels from the main buffer, external ones from the picture cache or the empire
 * picture, and image_draw_index2 from the second set.
 */
#include "graphics/image_draw.h"

#include <cstring>

#include "graphics/blit.h"
#include "graphics/blit_pixels.h"
#include "graphics/gfx_load.h"
#include "graphics/image_cache.h"
#include "graphics/image_clip.h"
#include "graphics/image_index.h"
#include "graphics/iso_blit.h"
#include "graphics/rle.h"
#include "graphics/rle_cache.h"
#include "shell/display.h"
#include "shell/window_id.h"

// image_draw sets these three before its checks, so they tell the last request even when nothing
// was drawn.
int32_t image_last_id;
int32_t image_last_x;
int32_t image_last_y;
// The window, in picture pixels, that draw_wide shows of an external picture wider than the
// display; it has to be set before that draw.
int32_t image_view_x;
int32_t image_view_y;
int32_t image_view_width;
int32_t image_view_height;


namespace {

// Leaves clip classes, skips and visible rows as the previous blit had them, so clipping must
// follow before a blitter that reads them.
void set_blit(const ImageRecord& r, int32_t x, int32_t y) {
    blit_width = r.width;
    blit_height = r.height;
    blit_kind = r.kind;
    blit_x = x;
    blit_y = y;
    blit_draw_width = blit_width;
    blit_pixel_offset = r.offset;
}

// Right and bottom bounds are exclusive: x 0 and w 58 fit a right bound of 58. The sums are 64-bit
// so a large x cannot overflow.
inline int inside(const BlitBounds& b, int32_t x, int32_t y, int32_t w, int32_t h) {
    return w > 0 && h > 0 && x >= b.left && int64_t(x) + w <= b.right && y >= b.top && int64_t(y) + h <= b.bottom;
}

// A blit at (x, y) of w x h wholly inside the bounds, as nearly every picture
// of a frame is: the blit left as clipping would leave it, without its walk.
inline int clip_whole(const BlitBounds& b, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!inside(b, x, y, w, h)) return 0;
    blit_clip_x = blit_clip_y = CLIP_WHOLE;
    blit_skip_left = blit_skip_top = 0;
    blit_draw_width = w;
    blit_draw_rows = h;
    blit_src_skip = 0;
    // Bytes from the end of one drawn row to the start of the next: 58 pixels on a 640 wide
    // display give (640 - 58) * 2 = 1164.
    blit_dst_skip = (screen_mode_width - w) * 2;
    return 1;
}

// The current blit clipped against the bounds; 0 when nothing is left.
int clip_cut(const BlitBounds& b) {
    // Across must go first: the vertical pass reads blit_clip_x, which is why testing blit_clip_y
    // alone is enough below.
    image_clip_horizontal(b);
    image_clip_vertical(b);
    return blit_clip_y != CLIP_OUTSIDE;
}

int clip_both() {
    BlitBounds b = blit_bounds();
    return clip_whole(b, blit_x, blit_y, blit_width, blit_height) || clip_cut(b);
}

// The plain source advanced past the rows and columns cut away.
const uint8_t* plain_start(const uint8_t* data) {
    // With width 100, 3 rows and 5 columns cut, the start moves 2 * (300 + 5) = 610 bytes.
    return data + 2 * (int64_t(blit_width) * blit_skip_top + blit_skip_left);
}

// Run-length rows at data, bytes of them readable.
void rle_by_class(const uint8_t* data, int32_t bytes) {
    // A picture overhanging both sides is classed as cut left, so the cut-left blitter handles
    // that case too.
    if (blit_clip_x == CLIP_CUT_LEFT) blit_rle_cut_left(data);
    else if (blit_clip_x == CLIP_CUT_RIGHT) blit_rle_cut_right(data);
    else if (!rle_cache_draw(data, bytes)) blit_rle(data);
}

void rle_tint_by_class(const uint8_t* data, uint16_t mask) {
    if (blit_clip_x == CLIP_CUT_LEFT) blit_rle_tint_cut_left(data, mask);
    else if (blit_clip_x == CLIP_CUT_RIGHT) blit_rle_tint_cut_right(data, mask);
    else blit_rle_tint(data, mask);
}

void keyed_by_class(const uint8_t* data) {
    if (blit_clip_x == CLIP_WHOLE) blit_copy_keyed(plain_start(data));
    else blit_copy_keyed_cut(plain_start(data));
}

// Bytes of an internal image's data from byte from on, inside the main pixels.
int32_t internal_bytes(const ImageRecord& r, int32_t from) {
    // The smaller of what the record claims and what the main pixels still hold: offset 4999000
    // with length 2000 gives 1000 from byte 0, and 0 from byte 1500.
    int64_t n = int64_t(r.length) - from, room = int64_t(GFX_MAIN_BYTES) - r.offset - from;
    if (n > room) n = room;
    return n > 0 ? int32_t(n) : 0;
}

int plain_fits(const ImageRecord& r, int32_t bytes) {
    return r.width > 0 && r.height > 0 && int64_t(r.width) * r.height * 2 <= bytes;
}

// Narrower rows are copied faster by the keyed blit's own moves than by a
// call to the library copy for each.
constexpr int32_t OPAQUE_COPY_WIDTH = 64;

int draw_external(int32_t id, const ImageRecord& r) {
    int32_t got = 0;
    const uint8_t* data = image_cache_data(id, r, &got);
    if (!data) return 0;
    int rle = r.kind == IMAGE_KIND_SPRITE && r.rle;
    // The cache may hold fewer bytes than the record claims, so the rows are checked against the
    // real count before a blitter walks them.
    if (rle ? rle_rows_check(data, got, r.width, r.height) < 0 : !plain_fits(r, got)) return 0;
    if (!clip_both()) return 0;
    if (rle) rle_by_class(data, got);
    else if (r.width >= OPAQUE_COPY_WIDTH && blit_clip_x == CLIP_WHOLE && blit_clip_y == CLIP_WHOLE &&
             image_cache_opaque(id))
        blit_copy_opaque(data);
    else keyed_by_class(data);
    // The full width, even when only part of the picture was visible.
    return blit_width;
}

// Copies rows of view_w pixels, source rows step bytes apart, to (x, y), only
// where they fall inside the clip rectangle.
void copy_window(const uint8_t* src, int64_t step, int32_t x, int32_t y, int32_t view_w, int32_t view_h) {
    BlitBounds b = blit_bounds();
    // Source columns from up to but not including to are visible: x -10 and view_w 100 against
    // bounds 0 to 640 give 10 to 100, so 90 pixels are copied.
    int64_t from = x < b.left ? b.left - int64_t(x) : 0;
    int64_t to = int64_t(x) + view_w > b.right ? b.right - int64_t(x) : view_w;
    if (from >= to) return;
    for (int32_t r = 0; r < view_h; r++) {
        int64_t row = int64_t(y) + r;
        if (row < b.top || row >= b.bottom) continue;
        std::memcpy(blit_row(int32_t(row)) + (x + from), src + r * step + 2 * from, size_t(to - from) * 2);
    }
}

int draw_wide(int32_t id, const ImageRecord& r, int32_t x, int32_t y) {
    int32_t vx = image_view_x, vy = image_view_y, vw = image_view_width, vh = image_view_height;
    if (vx < 0 || vy < 0 || vw <= 0 || vh <= 0 || int64_t(vx) + vw > r.width || int64_t(vy) + vh > r.height)
        return 0;
    int64_t position = int64_t(vy) * r.width + vx;
    const uint8_t* picture = nullptr;
    if (ui_window_id == WINDOW_EMPIRE || ui_window_id == WINDOW_EMPIRE_EDITOR) {
        // One past the window's last pixel, counted from the picture's start. Width 2000 with a
        // window of 800 x 600 at (100, 50) gives 649 * 2000 + 900 = 1298900 pixels, or 2597800
        // bytes, inside the empire part.
        int64_t last = (int64_t(vy) + vh - 1) * r.width + vx + vw;
        if (!image_pixels || last * 2 > GFX_EMPIRE_BYTES) return 0;
        picture = image_pixels + GFX_EMPIRE_OFFSET;
    } else {
        int32_t got = 0;
        picture = image_cache_data(id, r, &got);
        if (!picture) return 0;
    }
    copy_window(picture + 2 * position, int64_t(r.width) * 2, x, y, vw, vh);
    return vw;
}

}  // namespace

int image_draw(int32_t id, int32_t x, int32_t y) {
    image_last_id = id;
    image_last_x = x;
    image_last_y = y;
    const ImageRecord* r = image_record(id);
    if (!r || r->offset <= 0 || !screen_pixels) return 0;
    if (r->kind == IMAGE_KIND_SPRITE && r->rle && !r->external && !image_tint_mask) {
        // A run-length sprite wholly inside, as nearly every figure is: a kept
        // one is drawn without setting up the blit, any other walked at once.
        const uint8_t* data = image_internal_data(*r);
        BlitBounds b = blit_bounds();
        if (data && inside(b, x, y, r->width, r->height)) {
            int32_t bytes = internal_bytes(*r, 0);
            if (rle_cache_draw_main(data, bytes, x, y, r->width, r->height)) return r->width;
            set_blit(*r, x, y);
            // The result needs no test, as inside has just passed with the same values.
            clip_whole(b, x, y, r->width, r->height);
            blit_rle(data);
            return r->width;
        }
    }
    set_blit(*r, x, y);
    if (r->external) {
        if (r->width <= screen_mode_width) return draw_external(id, *r);
        return draw_wide(id, *r, x, y);
    }
    const uint8_t* data = image_internal_data(*r);
    if (!data) return 0;
    int32_t height = r->height;
    BlitBounds b = blit_bounds();
    if (r->kind == IMAGE_KIND_ISOMETRIC) {
        // Clipping uses the height of the ground diamond alone, because r->height also counts the
        // part above it, which image_draw_top draws.
        switch (r->width) {
        case 58:
            // A plain diamond wholly inside, as nearly every ground tile is:
            // drawn at once.
            blit_height = int16_t(height = ISO_TILE_HEIGHT);
            if (!image_tint_mask && clip_whole(b, x, y, ISO_TILE_WIDTH, ISO_TILE_HEIGHT)) {
                iso_draw_tile_at(data, x, y);
                return ISO_TILE_WIDTH;
            }
            break;
        case 26: blit_height = int16_t(height = 14); break;
        case 10: blit_height = int16_t(height = 6); break;
        case 118: case 178: case 238: case 298:
            // Handed over unclipped, since the footprint's diamonds are clipped one by one.
            return iso_draw_footprint(data, image_footprint_tiles(r->width));
        default: break;
        }
    }
    if (!clip_whole(b, x, y, r->width, height) && !clip_cut(b)) return 0;
    switch (r->kind) {
    case IMAGE_KIND_SPRITE:
        if (r->rle) {
            rle_by_class(data, internal_bytes(*r, 0));
            // The tint is a second pass over the same rows, after the sprite itself.
            if (image_tint_mask) rle_tint_by_class(data, image_tint_mask);
        } else {
            keyed_by_class(data);
        }
        break;
    case IMAGE_KIND_ISOMETRIC:
        if (r->width != 58) break;
        // A tile cut at the left edge shows its right part, hence the crossed names.
        if (blit_clip_x == CLIP_CUT_LEFT) iso_draw_tile_right_part(data, blit_clip_y);
        else if (blit_clip_x == CLIP_CUT_RIGHT) iso_draw_tile_left_part(data, blit_clip_y);
        else iso_draw_tile(data, blit_clip_y);
        break;
    case IMAGE_KIND_COLOUR:
        if (blit_clip_x == CLIP_CUT_LEFT) blit_rle_fill_cut_left(data);
        else if (blit_clip_x == CLIP_CUT_RIGHT) blit_rle_fill_cut_right(data);
        else blit_rle_fill(data);
        break;
    default:
        // The opaque copy gets the start of the data with no skips applied, so it serves only
        // blits whole on both axes.
        if (blit_clip_x == CLIP_WHOLE && blit_clip_y == CLIP_WHOLE) blit_copy_opaque(data);
        else keyed_by_class(data);
        break;
    }
    return blit_draw_width;
}

BlitBounds image_clip_box() { return blit_bounds(); }

void image_draw_top(int32_t id, int32_t x, int32_t y) {
    const ImageRecord* r = image_record(id);
    if (!r || !r->has_top || r->offset < 1 || r->external || !screen_pixels) return;
    int tiles = r->kind == IMAGE_KIND_ISOMETRIC ? image_footprint_tiles(r->width) : 0;
    const uint8_t* data = image_internal_data(*r);
    if (!tiles || !data) return;
    // Moves from the footprint's anchor tile to the top's own corner. Two tiles and height 100
    // give x - 30, y - 40 and 100 - 31 = 69 rows, ending at y + 28, within the diamond's upper
    // half.
    set_blit(*r, x - 30 * (tiles - 1), y - (r->height - 30 * tiles));
    blit_height = int16_t(r->height - (15 * tiles + 1));
    if (!clip_both()) return;
    const uint8_t* top = data + r->footprint_length;
    // The top's run-length rows follow the footprint's data, so the bytes left are counted from
    // there.
    rle_by_class(top, internal_bytes(*r, r->footprint_length));
    if (image_tint_mask) rle_tint_by_class(top, image_tint_mask);
}

int image_draw_tinted(int32_t id, int32_t x, int32_t y, uint16_t mask) {
    const ImageRecord* r = image_record(id);
    if (!r || r->offset < 1 || r->external || !screen_pixels) return 0;
    const uint8_t* data = image_internal_data(*r);
    if (!data) return 0;
    // Only data the loader checked for this reading is walked.
    int rle = r->rle && (r->kind == IMAGE_KIND_SPRITE || r->kind == IMAGE_KIND_COLOUR);
    if (!rle && (r->rle || r->kind == IMAGE_KIND_ISOMETRIC || !plain_fits(*r, r->length))) return 0;
    set_blit(*r, x, y);
    if (!clip_both()) return 0;
    if (rle) rle_tint_by_class(data, mask);
    else if (blit_clip_x == CLIP_WHOLE) blit_tint_keyed(plain_start(data), mask);
    else blit_tint_keyed_cut(plain_start(data), mask);
    return blit_draw_width;
}

static const uint8_t* pixel_pair_data(int32_t id) {
    const ImageRecord* r = image_record(id);
    // A pair is two 16-bit pixels, so a record under 4 bytes is refused.
    if (!r || r->offset < 1 || r->external || r->length < 4) return nullptr;
    return image_internal_data(*r);
}

void image_draw_pixel_pair(int32_t id, int32_t x, int32_t y) {
    const uint8_t* data = pixel_pair_data(id);
    if (!data) return;
    // Only the position is set here; sizes and clip classes remain those of an earlier blit.
    blit_x = x;
    blit_y = y;
    blit_copy_pixel_pair(data);
}

// On 0, left and right are not written.
int image_pixel_pair(int32_t id, uint16_t* left, uint16_t* right) {
    const uint8_t* data = pixel_pair_data(id);
    if (!data) return 0;
    *left = blit_src(data);
    *right = blit_src(data + 2);
    return 1;
}

int image_draw_index2(int32_t id, int32_t x, int32_t y) {
    if (id <= 0 || id >= IMAGE_RECORD2_COUNT || !screen_pixels || !image_pixels2) return 0;
    const ImageRecord& r = image_records2[id];
    // The sum is 64-bit so a large offset and length cannot wrap past the test. Having passed it,
    // r.length can serve below as the count of readable bytes.
    if (r.offset <= 0 || r.length <= 0 || int64_t(r.offset) + r.length > image_pixels2_bytes) return 0;
    if (r.kind != IMAGE_KIND_SPRITE) return 0;  // the set holds people only
    const uint8_t* data = image_pixels2 + r.offset;
    if (!r.rle && !plain_fits(r, r.length)) return 0;
    set_blit(r, x, y);
    if (!clip_both()) return 0;
    if (r.rle) rle_by_class(data, r.length);
    else keyed_by_class(data);
    return blit_draw_width;
}
