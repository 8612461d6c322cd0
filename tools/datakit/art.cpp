/*
 * Draws plain shapes, small numbers and placeholder pictures into the 16-bit pixels of an
 * ArtImage. The shapes end in art_put or art_fill_rect, which clip to the image, so callers may
 * pass positions partly or wholly outside it. The pixels lie row by row without padding, and the
 * buffer must hold width times height of them. art_placeholder puts the shapes together according
 * to the image's kind, and what is drawn later covers what came before.
 */
#include "art.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/iso_blit.h"

// Drops the old picture and leaves a clear one of the new size. Tile images, and sizes of zero or
// less, are left as they were.
void art_resize(ArtImage& image, int32_t width, int32_t height) {
    if (image.kind == ArtKind::Tile || width <= 0 || height <= 0) return;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), ART_CLEAR);
}

void art_clear(ArtImage& image, uint16_t colour) { std::fill(image.pixels.begin(), image.pixels.end(), colour); }

void art_put(ArtImage& image, int32_t x, int32_t y, uint16_t colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = colour;
}

void art_fill_rect(ArtImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
    int32_t x1 = std::min(x + w, image.width), y1 = std::min(y + h, image.height);
    // Needed because std::fill must not get a start behind its end, which a rectangle beside the
    // image would give. Rows need no such check: the loop just doesn't run. With x = -3 and w =
    // 10, columns 0 to 6 are filled.
    if (x0 >= x1) return;
    for (int32_t r = y0; r < y1; r++)
        std::fill(image.pixels.begin() + r * image.width + x0, image.pixels.begin() + r * image.width + x1, colour);
}

void art_disc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, uint16_t colour) {
    for (int32_t y = -r; y <= r; y++)
        for (int32_t x = -r; x <= r; x++)
            if (x * x + y * y <= r * r) art_put(image, cx + x, cy + y, colour);
}

// The extra r / 2 fills out the edge that art_disc leaves pointed. For r = 2 the limit rises from
// 4 to 5, which adds the points at offsets like (2, 1) and makes 21 pixels instead of 13. For r =
// 1 both give the same shape.
void art_round_disc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, uint16_t colour) {
    for (int32_t y = -r; y <= r; y++)
        for (int32_t x = -r; x <= r; x++)
            if (x * x + y * y <= r * r + r / 2) art_put(image, cx + x, cy + y, colour);
}

void art_ellipse(ArtImage& image, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour) {
    for (int32_t y = -ry; y <= ry; y++)
        for (int32_t x = -rx; x <= rx; x++)
            if (art_in_ellipse(x, y, rx, ry)) art_put(image, cx + x, cy + y, colour);
}

void art_line(ArtImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t thick, uint16_t colour) {
    // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 avoids a division
    // by zero when both ends are the same point. From (0, 0) to (10, 5), step 3 of 10 lands on (3,
    // 1).
    int32_t steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int32_t i = 0; i <= steps; i++)
        art_fill_rect(image, x0 + (x1 - x0) * i / steps - thick / 2, y0 + (y1 - y0) * i / steps - thick / 2, thick,
                      thick, colour);
}

void art_triangle(ArtImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  uint16_t colour) {
    for (int32_t y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); y++)
        for (int32_t x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); x++) {
            // The sign tells on which side of an edge the point lies. Three equal signs mean
            // inside, and both signs are accepted so the corners may come in either turning order.
            // Zero counts as inside, so the edges are drawn too. The products are taken in 64 bits
            // to keep them from overflowing.
            int64_t d0 = int64_t(x1 - x0) * (y - y0) - int64_t(y1 - y0) * (x - x0);
            int64_t d1 = int64_t(x2 - x1) * (y - y1) - int64_t(y2 - y1) * (x - x1);
            int64_t d2 = int64_t(x0 - x2) * (y - y2) - int64_t(y0 - y2) * (x - x2);
            if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) art_put(image, x, y, colour);
        }
}

// Angles are in degrees: 0 points right and 90 down, so they run clockwise on the screen. Nothing
// is drawn when a1 is below a0. Squares are stamped every 3 degrees, about r / 19 pixels apart, so
// a large radius needs a larger thickness to look closed.
void art_arc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, int32_t a0, int32_t a1, int32_t thick, uint16_t colour) {
    // Cosines of the eighths, in hundredths; straight steps between them are
    // close enough at the sizes of a picture.
    static const int32_t cos_eighths[8] = {100, 71, 0, -71, -100, -71, 0, 71};
    auto cosine = [](int32_t a) {
        // The remainder of a negative number is negative in C++, hence the added 360: -90 becomes
        // 270. Between two eighths the value runs straight: 60 gives i = 1 and f = 15, so 71 - 23
        // = 48.
        int32_t k = ((a % 360) + 360) % 360, i = k / 45, f = k % 45;
        return cos_eighths[i] + (cos_eighths[(i + 1) % 8] - cos_eighths[i]) * f / 45;
    };
    for (int32_t a = a0; a <= a1; a += 3)
        art_fill_rect(image, cx + r * cosine(a) / 100 - thick / 2, cy + r * cosine(a - 90) / 100 - thick / 2, thick,
                      thick, colour);
}

void art_frame_rect(ArtImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    art_fill_rect(image, x, y, w, 1, colour);
    art_fill_rect(image, x, y + h - 1, w, 1, colour);
    art_fill_rect(image, x, y, 1, h, colour);
    art_fill_rect(image, x + w - 1, y, 1, h, colour);
}

void art_fill_diamond(ArtImage& image, int32_t x, int32_t y, uint16_t colour) {
    for (int r = 0; r < ISO_TILE_HEIGHT; r++) art_fill_rect(image, x + iso_row_start(r), y + r, iso_row_length(r), 1, colour);
}

// Finds the top left corner of the box of tile i in a footprint of n by n, counted row by row from
// the top. Rows hold 1, 2 up to n and back to 1 tiles. For n = 2, tile 0 is at (30, height - 60),
// tiles 1 and 2 at x 0 and 60, 15 lower, and tile 3 at (30, height - 30). An index past the last
// tile gives 0, 0.
void art_footprint_box(const ArtImage& image, int i, int32_t* x, int32_t* y) {
    int n = image.tiles;
    int32_t ref_x = 30 * (n - 1), ref_y = image.height - 30 * n;
    for (int k = 0; k <= 2 * n - 2; k++) {
        int m = std::min(k + 1, 2 * n - 1 - k);
        if (i < m) {
            *x = ref_x + 30 * (2 * i - (m - 1));
            *y = ref_y + 15 * k;
            return;
        }
        i -= m;
    }
    *x = *y = 0;
}

namespace {
// 3 x 5 digits, one row per 3 bits, top row first.
constexpr uint16_t digit_rows[10] = {
    0x7B6F, 0x2C97, 0x73E7, 0x72CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF,
};
}  // namespace

void art_draw_number(ArtImage& image, int32_t cx, int32_t cy, int value, int scale, uint16_t colour) {
    char digits[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? -value : value);
    // Digits come out lowest first, so the drawing loop runs backwards. The test at the end makes
    // 0 draw one digit; a minus sign is not drawn.
    do { digits[n++] = char(v % 10); v /= 10; } while (v && n < 11);
    // A digit is three cells wide with a gap of one, and the last gap is left off: 12 at scale 1
    // is 7 pixels wide.
    int32_t w = (4 * n - 1) * scale, x = cx - w / 2, y = cy - 5 * scale / 2;
    for (int d = n - 1; d >= 0; d--, x += 4 * scale)
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 3; c++)
                if (digit_rows[int(digits[d])] >> (14 - 3 * r - c) & 1)
                    art_fill_rect(image, x + c * scale, y + r * scale, scale, scale, colour);
}

// Five bits per channel, red highest. Values are masked, not limited, so 32 would turn into 0.
uint16_t art_rgb(int r, int g, int b) { return uint16_t((r & 31) << 10 | (g & 31) << 5 | (b & 31)); }

// The multiplication spreads neighbouring groups apart, and each channel takes four separate bits
// of the result, giving 8 to 23. Green is capped at 31 after the climate is added, since art_rgb
// would wrap a larger value to a dark one.
uint16_t art_group_colour(int group, int climate) {
    uint32_t h = uint32_t(group + 1) * 2654435761u;
    int r = 8 + int(h >> 27 & 15), g = 8 + int(h >> 23 & 15), b = 8 + int(h >> 19 & 15);
    g = std::min(31, g + 3 * climate);  // each climate a little greener
    return art_rgb(r, g, b);
}

void art_placeholder(ArtImage& image) {
    uint16_t colour = art_group_colour(image.group, image.climate);
    // Halves the three channels at once; the mask removes the bit that the shift carries from one
    // channel into the top of the next.
    uint16_t dark = uint16_t((colour >> 1) & 0x3DEF), ink = art_rgb(31, 31, 31);
    int32_t w = image.width, h = image.height;
    int scale = std::max(1, std::min(w / 14, h / 7));
    switch (image.kind) {
    case ArtKind::Tile: {
        art_clear(image, ART_CLEAR);
        int32_t foot_top = h - 30 * image.tiles;
        if (foot_top > 0) {  // a block standing on the footprint
            // The block reaches down to the middle of the footprint. It is drawn before the tiles
            // so that they cover its base.
            art_fill_rect(image, w / 4, foot_top / 2, w / 2, h - foot_top / 2 - 15 * image.tiles, dark);
            art_frame_rect(image, w / 4, foot_top / 2, w / 2, h - foot_top / 2 - 15 * image.tiles, colour);
        }
        int cells = image.tiles * image.tiles;
        for (int i = 0; i < cells; i++) {
            int32_t x, y;
            art_footprint_box(image, i, &x, &y);
            // Adds 0 to 2 to the blue channel so that tiles can be told apart. Blue is at most 23
            // here, so nothing carries into green.
            art_fill_diamond(image, x, y, uint16_t(colour + (i + image.index) % 3));
            art_fill_rect(image, x + 28, y, 2, 30, dark);
        }
        art_draw_number(image, w / 2, h - 15 * image.tiles, image.group, std::max(1, image.tiles), ink);
        break;
    }
    case ArtKind::Glyph:
        art_clear(image, ART_CLEAR);
        art_frame_rect(image, 0, 1, w - 1, h - 2, colour);
        break;
    case ArtKind::Sprite:
    case ArtKind::Plain: {
        art_clear(image, ART_CLEAR);
        // A sprite or plain image of exactly one tile's size gets just the first and last pixel of
        // each diamond row; the inside stays clear.
        if (w == ISO_TILE_WIDTH && h == ISO_TILE_HEIGHT) {  // a tile's outline
            for (int r = 0; r < ISO_TILE_HEIGHT; r++) {
                art_put(image, iso_row_start(r), r, colour);
                art_put(image, iso_row_start(r) + iso_row_length(r) - 1, r, colour);
            }
            break;
        }
        // A plaque on a post: it keeps the pixel files small, and the sprite's
        // full box still shows where it stands.
        int32_t plaque = h > 12 ? std::max(7, h / 2) : h;
        // For a height of 40 the plaque is 20 high and starts at 10, with the post from 30 to the
        // bottom. Up to a height of 12 it fills the image and the post has no height left.
        int32_t top = (h - plaque) / 2;
        art_fill_rect(image, 0, top, w, plaque, colour);
        art_frame_rect(image, 0, top, w, plaque, dark);
        art_fill_rect(image, w / 2 - 1, top + plaque, 2, h - top - plaque, dark);
        if (w >= 12 && plaque >= 7) art_draw_number(image, w / 2, top + plaque / 2, image.group, std::max(1, std::min(w / 14, plaque / 7)), ink);
        break;
    }
    default:
        // The remaining kinds are filled to the edge, with no clear pixels. The number is left out
        // below 12 by 7, where it would not fit.
        art_clear(image, colour);
        art_frame_rect(image, 0, 0, w, h, dark);
        if (w >= 12 && h >= 7) art_draw_number(image, w / 2, h / 2, image.group, scale, ink);
        break;
    }
}
