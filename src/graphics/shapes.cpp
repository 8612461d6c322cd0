/*
 * Draws directly into the 16-bit back buffer, with positions in pixels and rows found through the
 * byte pitch. The raw writers address pixels through one unchecked helper, so each of them first
 * cuts its work to the display mode's size. Outlines and boxes are built from lines, and level
 * lines and fills end in the same row filler. The blinking frame goes through the blit module's
 * clipped plotting instead, and the panels are laid out from images. Blinking depends on shared
 * state: one call steps the base colour over time, and the frame drawer copies it and advances it
 * along the dashes.
 */
#include "graphics/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "graphics/blit.h"
#include "graphics/image_clip.h"
#include "graphics/image_draw.h"
#include "shell/display.h"

int32_t shape_blink_colour = SHAPE_RED;
int32_t shape_blink_counter;
int32_t shape_dash_counter;

namespace {

// The pitch is in bytes, so the row offset is added to a byte pointer before the cast and x only
// after it. Nothing is checked here: callers must have ruled out a null screen and kept x and y on
// it.
uint16_t* pixel_at(int32_t x, int32_t y) {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(screen_pixels) + y * screen_pitch) + x;
}

// red -> black -> white -> red
int32_t blink_next(int32_t colour) {
    // Colours may arrive sign-extended from the 16-bit signed plot colour, where white is -1. The
    // cast brings them back to 0xFFFF or 0xF800 so that the cases match.
    switch (static_cast<uint16_t>(colour)) {
    case SHAPE_RED: return SHAPE_BLACK;
    case SHAPE_BLACK: return SHAPE_WHITE;
    default: return SHAPE_RED;
    }
}

// Both ends are included and x1 must not exceed x2. A span wholly off one side ends up with x1
// above x2 after the cuts, and neither loop runs.
void span(int32_t x1, int32_t x2, int32_t y, uint16_t colour) {
    if (!screen_pixels || y < 0 || y >= screen_mode_height) return;
    if (x1 < 0) x1 = 0;
    if (x2 >= screen_mode_width) x2 = screen_mode_width - 1;
    uint16_t* p = pixel_at(0, y);
    // The panel's black bar and the filled boxes are whole screen rows:
    // eight pixels a store.
    using Pixels8 = uint16_t __attribute__((vector_size(16)));
    const Pixels8 eight = {colour, colour, colour, colour, colour, colour, colour, colour};
    int32_t x = x1;
    // For x1 = 3 and x2 = 20 this stores at 3 and 11, and the loop below fills 19 and 20. memcpy
    // is used because p + x need not lie on a 16-byte boundary.
    for (; x + 8 <= x2 + 1; x += 8) std::memcpy(p + x, &eight, sizeof eight);
    for (; x <= x2; x++) p[x] = colour;
}

// Rectangles move rather than shrink at the top-left edge and are cut at the
// bottom-right one.
void clamp_axis(int32_t* pos, int32_t* size, int32_t limit) {
    // With a limit of 640, position -10 and size 50 become 0 and 50, while 600 and 100 become 600
    // and 40. A position past the limit gives a negative size, which leaves the fill loops empty.
    if (*pos <= 0) *pos = 0;
    if (*pos + *size >= limit) *size = limit - *pos;
}

// Unlike clamp_axis, a box starting at or before 0 keeps its full size, even beyond the limit. Its
// far side may then lie off the screen, where shape_draw_line drops it.
void clamp_box_axis(int32_t* pos, int32_t* size, int32_t limit) {
    if (*pos > 0) {
        if (*pos + *size >= limit) *size = limit - *pos;
    } else {
        *pos = 0;
    }
}

// Top, right, bottom, left: where two colours meet, the later side wins the corner.
void outline(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t top_left, uint16_t bottom_right) {
    // Line ends are included, hence the -1. Drawn in this order, the top-right corner takes
    // bottom_right and the bottom-left one takes top_left.
    int32_t r = x + w - 1, b = y + h - 1;
    shape_draw_line(x, y, r, y, top_left);
    shape_draw_line(r, y, r, b, bottom_right);
    shape_draw_line(x, b, r, b, bottom_right);
    shape_draw_line(x, y, x, b, top_left);
}

void draw_box(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t top_left, uint16_t bottom_right) {
    clamp_box_axis(&x, &w, screen_mode_width);
    clamp_box_axis(&y, &h, screen_mode_height);
    outline(x, y, w, h, top_left, bottom_right);
}

void blink_point(int32_t x, int32_t y) {
    if (image_clip_contains(x, y)) blit_plot_clipped(x, y);
    // Counted for clipped points too, so the dashes keep their places when part of the frame is
    // hidden. The colour changes after every fourth point.
    if (++shape_dash_counter >= 4) {
        shape_dash_counter = 0;
        blit_plot_colour = static_cast<int16_t>(blink_next(static_cast<uint16_t>(blit_plot_colour)));
    }
}

}  // namespace

void shape_put_pixel(int32_t x, int32_t y, uint16_t colour) {
    if (!screen_pixels || x < 0 || y < 0 || x >= screen_mode_width || y >= screen_mode_height) return;
    *pixel_at(x, y) = colour;
}

void shape_draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour) {
    if (y1 == y2) {
        span(x1 < x2 ? x1 : x2, x1 < x2 ? x2 : x1, y1, colour);
        return;
    }
    if (x1 == x2) {
        // Only the rows on screen can take a pixel.
        const int32_t top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), screen_mode_height - 1);
        // The minimap's frame lines are drawn every frame of a drag: the
        // column is checked once, not at every pixel.
        if (!screen_pixels || x1 < 0 || x1 >= screen_mode_width) return;
        for (int32_t y = top; y <= bottom; y++) *pixel_at(x1, y) = colour;
        return;
    }
    // Walk from the left end so both orders give the same pixels.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // err holds the distance left before the next step on the shorter axis and starts at half the
    // longer one to centre the steps. From (0,0) to (4,2) it starts at 2, and y runs 0, 0, 1, 1,
    // 2.
    int32_t dx = x2 - x1, dy = std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    if (dx >= dy) {
        int32_t err = dx / 2;
        for (int32_t x = x1, y = y1; x <= x2; x++) {
            shape_put_pixel(x, y, colour);
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        // The same walk with the axes exchanged: one pixel a row, and x moves when err falls below
        // 0. From (0,0) to (1,3) x runs 0, 0, 1, 1.
        int32_t err = dy / 2;
        for (int32_t i = 0, x = x1, y = y1; i <= dy; i++, y += sy) {
            shape_put_pixel(x, y, colour);
            err -= dx;
            if (err < 0) {
                x++;
                err += dy;
            }
        }
    }
}

void shape_draw_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    clamp_axis(&x, &w, screen_mode_width);
    clamp_axis(&y, &h, screen_mode_height);
    outline(x, y, w, h, colour, colour);  // one colour: the order of the sides makes no difference
}

void shape_draw_box_inset(int32_t x, int32_t y, int32_t w, int32_t h) { draw_box(x, y, w, h, SHAPE_GREY, SHAPE_WHITE); }

void shape_draw_box_outset(int32_t x, int32_t y, int32_t w, int32_t h) { draw_box(x, y, w, h, SHAPE_WHITE, SHAPE_GREY); }

void shape_fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    if (w <= 0 || h <= 0) return;
    clamp_axis(&x, &w, screen_mode_width);
    clamp_axis(&y, &h, screen_mode_height);
    for (int32_t row = y; row < y + h; row++) span(x, x + w - 1, row, colour);
}

void shape_and_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t mask) {
    if (w <= 0 || h <= 0 || !screen_pixels) return;
    // The loop below writes without checking each pixel, so this clamping is what keeps it inside
    // the buffer.
    clamp_axis(&x, &w, screen_mode_width);
    clamp_axis(&y, &h, screen_mode_height);
    for (int32_t row = y; row < y + h; row++) {
        uint16_t* p = pixel_at(x, row);
        for (int32_t i = 0; i < w; i++) p[i] &= mask;
    }
}

void shape_blink_colour_step() {
    // Each colour lasts 20 calls, so the full round of three takes 60.
    if (++shape_blink_counter >= 20) {
        shape_blink_counter = 0;
        shape_blink_colour = blink_next(shape_blink_colour);
    }
}

void shape_draw_blink_frame(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Starting from the shared colour with a fresh dash count makes the pattern depend only on the
    // frame's size and the current blink step.
    blit_plot_colour = static_cast<int16_t>(shape_blink_colour);
    shape_dash_counter = 0;
    // The sides share one dash count, so a dash broken off at the end of one goes on in the next:
    // a top side of 10 points ends two points into its third dash, and the bottom side begins with
    // the other two. Corners are visited twice, and the later side's colour stays.
    for (int32_t i = x; i < x + w; i++) blink_point(i, y);
    for (int32_t i = x; i < x + w; i++) blink_point(i, y + h - 1);
    for (int32_t i = y; i < y + h; i++) blink_point(x, i);
    for (int32_t i = y; i < y + h; i++) blink_point(x + w - 1, i);
}

void shape_draw_tile_panel(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t r = 0; r < h; r++) {
        // The pieces form a 3 by 3 block: base picks the row and the column adds 0, 1 or 2, so the
        // middle row's right edge is 11. The first row and column are tested first, so a panel one
        // piece high uses 6 to 8 only.
        int32_t base = r == 0 ? 6 : (r == h - 1 ? 12 : 9);
        for (int32_t c = 0; c < w; c++) {
            int32_t id = c == 0 ? base : (c == w - 1 ? base + 2 : base + 1);
            image_draw(id, x + 16 * c, y + 16 * r);
        }
    }
}

void shape_fill_tile_panel(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t r = 0; r < h; r++)
        for (int32_t c = 0; c < w; c++) image_draw(10, x + 16 * c, y + 16 * r);
}

void screen_darken_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t shift) {
    // The average fits in 5 bits, so any shift from 5 up gives black. Negative shifts or those as
    // wide as the type would be undefined.
    if (!screen_pixels || shift < 0 || shift > 15) return;
    // Kept to the screen: a rectangle past its edge would write outside the buffer.
    int32_t x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
    int32_t x1 = x + w > screen_mode_width ? screen_mode_width : x + w;
    int32_t y1 = y + h > screen_mode_height ? screen_mode_height : y + h;
    const bool is565 = screen_pixel_format == PIXEL_FORMAT_565;
    for (int32_t row = y0; row < y1; row++) {
        uint16_t* p = pixel_at(0, row);
        for (int32_t col = x0; col < x1; col++) {
            uint32_t v = p[col];
            uint32_t red = is565 ? (v >> 11) & 31 : (v >> 10) & 31;
            // In 565 the lowest of green's six bits is dropped so that all three channels run from
            // 0 to 31 and can be averaged. White with shift 1 gives 31 >> 1 = 15 in each channel,
            // stored as 0x7BCF.
            uint32_t green = is565 ? (v >> 6) & 31 : (v >> 5) & 31;
            uint32_t grey = ((red + green + (v & 31)) / 3) >> shift;
            p[col] = static_cast<uint16_t>(is565 ? (grey << 11) | (grey << 6) | grey : (grey << 10) | (grey << 5) | grey);
        }
    }
}

void screen_clear() {
    if (!screen_pixels || screen_width <= 0 || screen_height <= 0) return;
    std::memset(screen_pixels, 0, static_cast<size_t>(screen_width) * screen_height * 2);
}
