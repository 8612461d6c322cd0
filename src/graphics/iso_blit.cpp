#include "graphics/iso_blit.h"

#include <cstring>
#include <utility>

#include "graphics/blit.h"
#include "graphics/blit_pixels.h"
#include "graphics/image_clip.h"

static_assert(iso_row_offset(14) + iso_row_length(14) == iso_row_offset(15));
static_assert(iso_row_offset(29) + iso_row_length(29) == ISO_TILE_PIXELS);

namespace {

enum class Part { Whole, Left, Right };

// Columns ColFrom..ColTo-1 of diamond row R drawn as one straight-line copy
// of a fixed size (none where the row has no such column); at is the screen
// place of the row's column ColFrom.
template <int R, int ColFrom, int ColTo>
inline void copy_row(uint8_t* at, const uint8_t* data) {
    constexpr int start = iso_row_start(R), end = start + iso_row_length(R);
    constexpr int from = start > ColFrom ? start : ColFrom, to = end < ColTo ? end : ColTo;
    if constexpr (from < to)
        std::memcpy(at + 2 * (from - ColFrom), data + 2 * (iso_row_offset(R) + from - start), size_t(2 * (to - from)));
}

// Diamond rows From.. of columns ColFrom..ColTo-1, row From's column
// ColFrom at the screen place at.
template <int From, int ColFrom = 0, int ColTo = ISO_TILE_WIDTH, int... R>
inline void copy_rows(uint8_t* at, const uint8_t* data, std::integer_sequence<int, R...>) {
    (copy_row<From + R, ColFrom, ColTo>(at + R * int64_t(screen_pitch), data), ...);
}

// Columns ColFrom..ColTo-1 of the rows first..last (0..29, 0..14 or 15..29)
// of a diamond whose box's top-left corner is at (x0, y0), all inside the clip.
template <int ColFrom, int ColTo>
inline void copy_part(const uint8_t* data, int64_t x0, int64_t y0, int first, int last) {
    constexpr auto half = std::make_integer_sequence<int, 15>{};
    auto at = [&](int64_t y) { return reinterpret_cast<uint8_t*>(blit_row(int32_t(y)) + (x0 + ColFrom)); };
    if (first == 0) copy_rows<0, ColFrom, ColTo>(at(y0), data, half);
    if (last == 29) copy_rows<15, ColFrom, ColTo>(at(y0 + 15), data, half);
}

// A whole diamond whose box's top-left corner at (x, y) lies inside the clip.
inline void copy_diamond(const uint8_t* data, int64_t x, int64_t y) {
    copy_part<0, ISO_TILE_WIDTH>(data, x, y, 0, 29);
}

void draw_part(const uint8_t* data, uint8_t clip_y, Part part, uint16_t mask) {
    int first = clip_y == CLIP_CUT_TOP ? 15 : 0;
    int last = clip_y == CLIP_CUT_BOTTOM ? 14 : 29;
    BlitBounds b = blit_bounds();
    int col_from = part == Part::Right ? 30 : 0;
    int col_to = part == Part::Left ? 28 : 58;
    int shift = part == Part::Right ? 30 : 0;  // box column of the part's first column
    int64_t x0 = int64_t(blit_x) - shift;
    int64_t y0 = int64_t(blit_y) - first;
    // The part wholly inside and untinted, as every diamond cut by the view's
    // edges is: fixed copies, as for a whole diamond.
    if (mask == 0 && x0 + col_from >= b.left && x0 + col_to <= b.right && y0 + first >= b.top &&
        y0 + last + 1 <= b.bottom) {
        if (part == Part::Left) copy_part<0, 28>(data, x0, y0, first, last);
        else if (part == Part::Right) copy_part<30, ISO_TILE_WIDTH>(data, x0, y0, first, last);
        else copy_part<0, ISO_TILE_WIDTH>(data, x0, y0, first, last);
        return;
    }
    for (int r = first; r <= last; r++) {
        int64_t y = y0 + r;
        if (y < b.top || y >= b.bottom) continue;
        int start = iso_row_start(r), end = start + iso_row_length(r);
        int64_t from = start > col_from ? start : col_from;
        int64_t to = end < col_to ? end : col_to;
        if (x0 + from < b.left) from = b.left - x0;
        if (x0 + to > b.right) to = b.right - x0;
        if (from >= to) continue;
        uint16_t* d = blit_row(int32_t(y)) + (x0 + from);
        const uint8_t* s = data + 2 * (iso_row_offset(r) + (from - start));
        if (mask == 0) {
            blit_copy_span(d, s, size_t(to - from) * 2);
        } else {
            for (int64_t i = 0; i < to - from; i++) d[i] = uint16_t(blit_src(s + 2 * i) & mask);
        }
    }
}

// The plain routines hand a set tint to their tinted twins, which is what
// draw_part does with a non-zero mask; the twins always tint.
uint16_t twin_mask() { return image_tint_mask ? image_tint_mask : 0xFFFF; }

}  // namespace

void iso_draw_tile_at(const uint8_t* data, int32_t x, int32_t y) {
    copy_diamond(data, x, y);
}
void iso_draw_tile_upper_at(const uint8_t* data, int32_t x, int32_t y) {
    copy_part<0, ISO_TILE_WIDTH>(data, x, y, 0, 14);
}
void iso_draw_tile_lower_at(const uint8_t* data, int32_t x, int32_t y) {
    copy_part<0, ISO_TILE_WIDTH>(data, x, y, 15, 29);
}
void iso_draw_tile(const uint8_t* data, uint8_t clip_y) { draw_part(data, clip_y, Part::Whole, image_tint_mask); }
void iso_draw_tile_tinted(const uint8_t* data, uint8_t clip_y) { draw_part(data, clip_y, Part::Whole, twin_mask()); }
void iso_draw_tile_right_part(const uint8_t* data, uint8_t clip_y) {
    draw_part(data, clip_y, Part::Right, image_tint_mask);
}
void iso_draw_tile_right_part_tinted(const uint8_t* data, uint8_t clip_y) {
    draw_part(data, clip_y, Part::Right, twin_mask());
}
void iso_draw_tile_left_part(const uint8_t* data, uint8_t clip_y) { draw_part(data, clip_y, Part::Left, image_tint_mask); }
void iso_draw_tile_left_part_tinted(const uint8_t* data, uint8_t clip_y) {
    draw_part(data, clip_y, Part::Left, twin_mask());
}

int iso_draw_footprint(const uint8_t* data, int n) {
    int32_t x = blit_x, y = blit_y;
    // Wholly inside and untinted, as most footprints are: no per-diamond clipping.
    BlitBounds b = blit_bounds();
    if (!image_tint_mask && int64_t(x) - 30 * (n - 1) >= b.left && int64_t(x) + 30 * (n - 1) + 58 <= b.right &&
        y >= b.top && int64_t(y) + 30 * n <= b.bottom) {
        int i = 0;
        for (int k = 0; k <= 2 * n - 2; k++) {
            int m = k + 1 < 2 * n - 1 - k ? k + 1 : 2 * n - 1 - k;
            for (int j = 0; j < m; j++, i++)
                copy_diamond(data + int64_t(ISO_TILE_BYTES) * i, int64_t(x) + 30 * (2 * j - (m - 1)),
                             int64_t(y) + 15 * k);
        }
        return ISO_TILE_WIDTH;
    }
    int i = 0;
    for (int k = 0; k <= 2 * n - 2; k++) {
        int m = k + 1 < 2 * n - 1 - k ? k + 1 : 2 * n - 1 - k;
        for (int j = 0; j < m; j++, i++) {
            blit_width = ISO_TILE_WIDTH;
            blit_height = ISO_TILE_HEIGHT;
            blit_x = x + 30 * (2 * j - (m - 1));
            blit_y = y + 15 * k;
            image_clip_horizontal();
            image_clip_vertical();
            if (blit_clip_y == CLIP_OUTSIDE) continue;
            const uint8_t* tile = data + int64_t(ISO_TILE_BYTES) * i;
            if (blit_clip_x == CLIP_CUT_LEFT) iso_draw_tile_right_part(tile, blit_clip_y);
            else if (blit_clip_x == CLIP_CUT_RIGHT) iso_draw_tile_left_part(tile, blit_clip_y);
            else iso_draw_tile(tile, blit_clip_y);
        }
    }
    return ISO_TILE_WIDTH;
}

int iso_draw_footprint_2(const uint8_t* data) { return iso_draw_footprint(data, 2); }
int iso_draw_footprint_3(const uint8_t* data) { return iso_draw_footprint(data, 3); }
int iso_draw_footprint_4(const uint8_t* data) { return iso_draw_footprint(data, 4); }
int iso_draw_footprint_5(const uint8_t* data) { return iso_draw_footprint(data, 5); }
