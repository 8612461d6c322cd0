// The editor side panel's art: the panel picture with its recessed minimap,
// status and tool areas, its lower extensions, and the tool buttons, each a
// small picture of what the tool paints, in normal, hovered, pressed and
// disabled states; the two page buttons. Warm sandstone like the other panels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

// Clamping lets callers pass sums that stray outside 0 to 31, such as a base colour plus grain,
// without one channel spilling into the next.
uint16_t rgb(int r, int g, int b) { return art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31)); }

// Hashes position and seed to an offset from -2 to 2. Nothing random is kept, so the same pixel
// and seed give the same grain on every run; the unsigned arithmetic wraps by design.
int grain(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed + 7) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 5) - 2;
}

// Sandstone with a little grain.
void stone(ArtImage& im, int x0, int y0, int w, int h, int r, int g, int b, int seed) {
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            int d = grain(x, y, seed);
            // Blue moves half as far as red and green, so the grain stays warm: an offset of 2
            // adds 1 to blue, while an offset of 1 or -1 leaves it alone.
            art_put(im, x, y, rgb(r + d, g + d, b + d / 2));
        }
}

// A bevel: light top and left, dark bottom and right (raised), or the reverse.
void bevel(ArtImage& im, int x, int y, int w, int h, int raised, int width) {
    uint16_t light = rgb(30, 28, 22), dark = rgb(8, 6, 4);
    // Ring i lies i pixels further in. The bottom and right strips come last, so the top-right and
    // bottom-left corner pixels take their colour.
    for (int i = 0; i < width; i++) {
        uint16_t tl = raised ? light : dark, br = raised ? dark : light;
        art_fill_rect(im, x + i, y + i, w - 2 * i, 1, tl);
        art_fill_rect(im, x + i, y + i, 1, h - 2 * i, tl);
        art_fill_rect(im, x + i, y + h - 1 - i, w - 2 * i, 1, br);
        art_fill_rect(im, x + w - 1 - i, y + i, 1, h - 2 * i, br);
    }
}

// The bevel is drawn inside the given rectangle, over the fill, so the clear area is 4 pixels
// smaller both ways.
void recess(ArtImage& im, int x, int y, int w, int h, uint16_t fill) {
    art_fill_rect(im, x, y, w, h, fill);
    bevel(im, x, y, w, h, 0, 2);
}

// A flat diamond of half-width a and half-height b.
void diamond(ArtImage& im, int cx, int cy, int a, int b, uint16_t c) {
    for (int y = -b; y <= b; y++) {
        // The half-width shrinks linearly from a on the middle row to 0 at the tips: with a 17 and
        // b 7 the rows run from 35 pixels down to 1. The max avoids dividing by zero when b is 0,
        // which leaves a single pixel.
        int half = a * (b - std::abs(y)) / std::max(b, 1);
        art_fill_rect(im, cx - half, cy + y, 2 * half + 1, 1, c);
    }
}

// The apex is at the top; using y + 1 makes the last row reach the full 2 * half + 1 pixels.
void triangle(ArtImage& im, int cx, int top, int h, int half, uint16_t c) {
    for (int y = 0; y < h; y++) {
        int w = half * (y + 1) / h;
        art_fill_rect(im, cx - w, top + y, 2 * w + 1, 1, c);
    }
}

// An arrow pointing up (dir -1) or down (dir 1) centred on cx.
void arrow(ArtImage& im, int cx, int cy, int dir, uint16_t c) {
    for (int i = 0; i < 5; i++) art_fill_rect(im, cx - i, cy + dir * (i - 4), 2 * i + 1, 1, c);
    art_fill_rect(im, cx - 1, dir < 0 ? cy + 1 : cy - 8, 3, 8, c);
}

// What each tool paints, in the 35 x 22 inside of its button (origin ox, oy).
enum Icon { CLEAR, TREES, WATER, QUAKE, SHRUB, ROCK, MEADOW, HEIGHT, BRUSH, NATIVES, ROAD, RIVER, NONE, INVADE, ENTRY, FISH };

// Each case first covers the whole 35 x 22 area, then paints its details back to front. On a 39 x
// 26 button the frame drawn afterwards hides the outermost pixel of the picture, so details that
// matter should stay inside it.
void icon(ArtImage& im, Icon kind, int ox, int oy) {
    const uint16_t grass = rgb(9, 19, 6), grass_light = rgb(13, 24, 8), dark_green = rgb(3, 11, 3);
    const uint16_t trunk = rgb(12, 7, 3), water = rgb(4, 10, 24), foam = rgb(20, 26, 31), soil = rgb(17, 12, 7);
    const uint16_t rock = rgb(17, 17, 17), rock_dark = rgb(9, 9, 10), white = rgb(31, 31, 31);
    const int W = 35, H = 22, cx = ox + W / 2, cy = oy + H / 2;
    switch (kind) {
    case CLEAR:
        art_fill_rect(im, ox, oy, W, H, grass);
        for (int i = 0; i < 9; i++) art_fill_rect(im, ox + 2 + 4 * i, oy + 4 + (i % 3) * 6, 1, 3, grass_light);
        art_line(im, cx + 3, oy + 4, cx - 5, oy + 16, 2, rgb(20, 14, 8));  // spade handle
        diamond(im, cx - 8, oy + 17, 4, 3, rgb(24, 24, 26));
        break;
    case TREES:
        art_fill_rect(im, ox, oy, W, H, grass);
        for (int t = 0; t < 3; t++) {
            // The middle tree stands 3 pixels higher than its neighbours, 6 against 9 rows down.
            int tx = ox + 7 + 10 * t, ty = oy + 8 + (t == 1 ? -2 : 1);
            art_fill_rect(im, tx - 1, ty + 4, 3, 7, trunk);
            art_round_disc(im, tx, ty, 5, dark_green);
            art_round_disc(im, tx - 1, ty - 1, 3, rgb(6, 17, 5));
        }
        break;
    case WATER:
        art_fill_rect(im, ox, oy, W, H, water);
        for (int row = 0; row < 3; row++)
            for (int x = 0; x < W - 4; x++) {
                // The crest shifts by one row every 3 columns, which makes the ripple.
                int y = oy + 4 + row * 6 + ((x / 3) % 2);
                art_put(im, ox + 2 + x, y, foam);
            }
        break;
    case QUAKE:
        art_fill_rect(im, ox, oy, W, H, soil);
        // Each of the four thick strokes starts where the last one ended, so moving one point
        // means changing two lines.
        art_line(im, ox + 4, oy + 5, ox + 13, oy + 11, 2, rgb(2, 1, 1));
        art_line(im, ox + 13, oy + 11, ox + 20, oy + 8, 2, rgb(2, 1, 1));
        art_line(im, ox + 20, oy + 8, ox + 27, oy + 16, 2, rgb(2, 1, 1));
        art_line(im, ox + 27, oy + 16, ox + 33, oy + 13, 2, rgb(2, 1, 1));
        art_line(im, ox + 12, oy + 10, ox + 10, oy + 19, 1, rgb(2, 1, 1));
        break;
    case SHRUB:
        art_fill_rect(im, ox, oy, W, H, grass);
        for (int b = 0; b < 5; b++) art_round_disc(im, ox + 5 + 6 * b, oy + 12 + (b % 2) * 4, 3, rgb(8, 15, 3));
        for (int b = 0; b < 5; b++) art_put(im, ox + 4 + 6 * b, oy + 11 + (b % 2) * 4, rgb(16, 22, 6));
        break;
    case ROCK:
        art_fill_rect(im, ox, oy, W, H, rgb(15, 13, 9));
        // The dark disc sits one pixel down and right of the lighter one, leaving a shaded rim.
        art_round_disc(im, ox + 11, oy + 13, 7, rock_dark);
        art_round_disc(im, ox + 10, oy + 12, 6, rock);
        art_round_disc(im, ox + 24, oy + 14, 5, rock_dark);
        art_round_disc(im, ox + 23, oy + 13, 4, rgb(21, 21, 20));
        art_fill_rect(im, ox + 8, oy + 9, 3, 1, white);
        break;
    case MEADOW:
        art_fill_rect(im, ox, oy, W, H, rgb(15, 22, 6));
        for (int i = 0; i < 14; i++) {
            // The multipliers scatter the 14 flowers without a random source, and no two share a
            // column or a row start. Flower 5 lands at x 2 + 35 % 31 = 6, y 3 + 25 % 17 = 11.
            int x = ox + 2 + (i * 7) % 31, y = oy + 3 + (i * 5) % 17;
            art_put(im, x, y, i % 2 ? rgb(31, 28, 6) : white);
            art_put(im, x + 1, y, rgb(28, 24, 4));
        }
        break;
    case HEIGHT:
        art_fill_rect(im, ox, oy, W, H, rgb(16, 20, 27));
        triangle(im, cx, oy + 6, 14, 14, rgb(12, 14, 6));
        // Same apex and same slope as the mountain, so the grey cap covers exactly its top 5 rows.
        triangle(im, cx, oy + 6, 5, 5, rgb(24, 24, 24));
        arrow(im, ox + 5, oy + 11, -1, rgb(30, 28, 6));
        arrow(im, ox + W - 6, oy + 11, 1, rgb(30, 8, 4));
        break;
    case BRUSH:
        art_fill_rect(im, ox, oy, W, H, grass);
        diamond(im, ox + 5, cy, 2, 1, white);
        diamond(im, ox + 13, cy, 4, 2, white);
        diamond(im, ox + 25, cy, 8, 5, white);
        break;
    case NATIVES:
        art_fill_rect(im, ox, oy, W, H, rgb(14, 19, 6));
        triangle(im, ox + 11, oy + 3, 9, 8, rgb(22, 16, 6));
        art_fill_rect(im, ox + 5, oy + 12, 13, 7, rgb(18, 11, 5));
        art_fill_rect(im, ox + 10, oy + 14, 3, 5, rgb(4, 2, 1));
        triangle(im, ox + 26, oy + 6, 7, 6, rgb(22, 16, 6));
        art_fill_rect(im, ox + 21, oy + 13, 11, 6, rgb(18, 11, 5));
        break;
    case ROAD:
        art_fill_rect(im, ox, oy, W, H, grass);
        // Moving one pixel right per row makes the diagonal. The last row starts at 4 + 21 = 25
        // and ends at 34, the last column of the picture.
        for (int y = 0; y < H; y++) art_fill_rect(im, ox + 4 + y, oy + y, 10, 1, rgb(20, 17, 12));
        for (int y = 1; y < H; y += 4) art_fill_rect(im, ox + 8 + y, oy + y, 2, 1, rgb(26, 23, 17));
        break;
    case RIVER:
        art_fill_rect(im, ox, oy, W, H, grass);
        for (int x = 0; x < W; x++) {
            int y = oy + 8 + ((x / 6) % 2 ? 2 : 0);
            art_fill_rect(im, ox + x, y, 1, 6, water);
        }
        arrow(im, ox + 6, oy + 11, 1, white);
        arrow(im, ox + W - 7, oy + 11, -1, rgb(30, 10, 6));
        break;
    case INVADE:
        art_fill_rect(im, ox, oy, W, H, rgb(14, 18, 6));
        art_fill_rect(im, cx - 6, oy + 2, 2, 19, trunk);
        for (int y = 0; y < 9; y++) art_fill_rect(im, cx - 4, oy + 3 + y, 12 - y, 1, rgb(28, 3, 3));
        art_line(im, ox + 24, oy + 6, ox + 33, oy + 19, 1, rgb(26, 26, 28));
        art_line(im, ox + 33, oy + 6, ox + 24, oy + 19, 1, rgb(26, 26, 28));
        break;
    case ENTRY:
        art_fill_rect(im, ox, oy, W, H, rgb(20, 17, 12));
        // Column i is 2 * i + 1 high, so the green head has its tip at the left edge; the red one
        // below mirrors it from the right edge.
        for (int i = 0; i < 6; i++) art_fill_rect(im, ox + 2 + i, oy + 11 - i, 1, 2 * i + 1, rgb(4, 24, 4));
        art_fill_rect(im, ox + 8, oy + 9, 8, 5, rgb(4, 24, 4));
        for (int i = 0; i < 6; i++) art_fill_rect(im, ox + W - 3 - i, oy + 11 - i, 1, 2 * i + 1, rgb(28, 4, 4));
        art_fill_rect(im, ox + W - 16, oy + 9, 8, 5, rgb(28, 4, 4));
        break;
    case FISH:
        art_fill_rect(im, ox, oy, 18, H, water);
        art_fill_rect(im, ox + 18, oy, W - 18, H, grass);
        art_round_disc(im, ox + 8, cy, 4, rgb(26, 24, 20));
        triangle(im, ox + 14, cy - 3, 7, 3, rgb(26, 24, 20));
        art_put(im, ox + 6, cy - 1, rgb(1, 1, 1));
        art_round_disc(im, ox + 27, cy + 1, 4, white);  // a sheep
        art_round_disc(im, ox + 31, cy - 2, 2, rgb(3, 3, 3));
        art_fill_rect(im, ox + 24, cy + 5, 1, 3, rgb(3, 3, 3));
        art_fill_rect(im, ox + 29, cy + 5, 1, 3, rgb(3, 3, 3));
        break;
    case NONE:
        art_fill_rect(im, ox, oy, W, H, rgb(14, 12, 9));
        break;
    }
}

// Hover brightens the frame to gold; pressed sinks the bevel and dims the
// picture; disabled turns it grey.
void button_frame(ArtImage& im, int state) {
    const int w = im.width, h = im.height;
    // State 0 is normal, 1 hovered, 2 pressed and 3 disabled. The recolouring rewrites the
    // finished picture in place, so it must follow the painting and come before the frame, which
    // keeps its own colours.
    if (state == 3) {
        for (uint16_t& p : im.pixels) {
            int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31, v = (r + g + b) / 3;
            // Halving the average and adding 8 squeezes the greys into 8 to 23, so the picture
            // loses contrast as well as colour.
            p = rgb(v / 2 + 8, v / 2 + 8, v / 2 + 8);
        }
    }
    if (state == 2) {
        for (uint16_t& p : im.pixels) {
            int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
            p = rgb(r * 3 / 4, g * 3 / 4, b * 3 / 4);
        }
    }
    art_frame_rect(im, 0, 0, w, h, rgb(3, 2, 1));
    bevel(im, 1, 1, w - 2, h - 2, state != 2, 2);
    if (state == 1) {
        // These two outlines lie over the bevel's two rings, so they must be drawn after it.
        art_frame_rect(im, 1, 1, w - 2, h - 2, rgb(31, 25, 2));
        art_frame_rect(im, 2, 2, w - 4, h - 4, rgb(28, 20, 2));
    }
}

// Indexed by image number divided by 3. Slots 15 and 16 stand for images 45 to 50, which
// editor_button hands to page_button first; they keep FISH at slot 17, for images from 51 on.
constexpr Icon tool_icons[18] = {CLEAR, TREES, WATER, QUAKE, SHRUB, ROCK, MEADOW, HEIGHT, BRUSH,
                                 NATIVES, ROAD, RIVER, NONE, INVADE, ENTRY, NONE, NONE, FISH};

void page_button(ArtImage& im, int page, int state) {
    // The seed is the page and not the state, so the grain stays still when the button changes
    // state.
    stone(im, 0, 0, 71, 23, 24, 20, 13, page);
    int ox = 18, oy = 3;
    if (page == 0) {
        // The tools page: a patch of land with a spade.
        diamond(im, 35, 12, 17, 7, rgb(9, 19, 6));
        diamond(im, 35, 12, 9, 4, rgb(4, 10, 24));
        art_line(im, 49, 4, 42, 15, 2, rgb(14, 9, 4));
    } else {
        // The scenario page: a scroll with lines of writing.
        art_fill_rect(im, ox + 4, oy + 1, 28, 15, rgb(29, 27, 20));
        // The rollers overlap the ends of the paper and stand out one pixel above and below it.
        art_fill_rect(im, ox + 2, oy, 3, 17, rgb(22, 17, 9));
        art_fill_rect(im, ox + 31, oy, 3, 17, rgb(22, 17, 9));
        for (int l = 0; l < 4; l++) art_fill_rect(im, ox + 8, oy + 4 + 3 * l, 20 - (l % 2) * 6, 1, rgb(6, 5, 4));
    }
    button_frame(im, state);
}

void editor_button(ArtImage& im) {
    const int k = im.index;
    // Two page buttons with three states each: 47 is page 0 pressed, 48 is page 1 normal.
    if (k >= 45 && k <= 50) {
        page_button(im, (k - 45) / 3, (k - 45) % 3);
        return;
    }
    // Tools take three images each, so image 7 has base 6 and state 1, the hovered WATER button.
    // From 51 on the base stays at 51, which lets image 54 reach state 3, the disabled look.
    int base = k >= 51 ? 51 : k - k % 3;
    int state = k - base;
    Icon kind = base / 3 < 18 ? tool_icons[base / 3] : NONE;
    // The stone and the icon have fixed sizes while the frame follows the image, so the image
    // should be 39 x 26; a larger one would keep unpainted pixels inside its frame.
    stone(im, 0, 0, 39, 26, 20, 17, 11, k);
    icon(im, kind, 2, 2);
    button_frame(im, state);
}

void panel_picture(ArtImage& im) {
    const int w = im.width, h = im.height;
    stone(im, 0, 0, w, h, 25, 21, 14, 80 + im.index);
    bevel(im, 0, 0, w, h, 1, 3);
    // Replaces the outermost of the three bevel rings with a dark outline.
    art_frame_rect(im, 0, 0, w, h, rgb(5, 4, 2));
    if (im.index != 0) {
        // The lower extensions carry a carved band every 40 rows.
        for (int y = 12; y + 8 < h; y += 40) {
            recess(im, 10, y, w - 20, 8, rgb(18, 14, 9));
            for (int x = 16; x < w - 16; x += 10) art_fill_rect(im, x, y + 3, 4, 2, rgb(26, 22, 15));
        }
        return;
    }
    recess(im, 5, 3, 152, 117, rgb(2, 2, 2));          // minimap box: the minimap draws at 8, 6
    recess(im, 3, 150, 156, 112, rgb(20, 16, 10));     // status box
    // The top row, 261, is also the last row of the status box, so the order decides which edge
    // shows there.
    recess(im, 6, 261, 150, 182, rgb(15, 12, 8));      // tool grid
    // The dark rule at 122 and the light one at 147 leave 24 rows between them, enough for the
    // 23-row page buttons.
    art_fill_rect(im, 6, 122, 150, 1, rgb(12, 9, 5));  // page button rule
    art_fill_rect(im, 6, 147, 150, 1, rgb(30, 27, 20));
}

}  // namespace

// Images of other groups are left untouched.
void art_ui(ArtImage& image) {
    if (image.group == IMAGE_GROUP_EDITOR_PANEL) panel_picture(image);
    if (image.group == IMAGE_GROUP_EDITOR_BUTTONS) editor_button(image);
}
