/*
 * Paints shaded isometric solids straight into an image. No depth is kept: later pixels cover
 * earlier ones, so each solid paints its parts in order, and callers must draw what stands behind
 * or below first. A Ground carries the base diamond from ground_of or inner into the solids, which
 * raise it by subtracting heights from cy, as y grows downwards. Light comes from the left, so
 * tone darkens faces right of the centre.
 */
#include "art_solids.h"

#include <algorithm>
#include <cstdlib>

// The clamp matters when num exceeds den: a channel of 30 at 6/5 gives 36 and is held at 31.
uint16_t tone(Rgb c, int num, int den) {
    return art_rgb(std::clamp(c.r * num / den, 0, 31), std::clamp(c.g * num / den, 0, 31),
                   std::clamp(c.b * num / den, 0, 31));
}

Ground ground_of(const ArtImage& im) {
    int32_t n = std::max(1, im.tiles);
    return Ground{im.width / 2, im.height - 15 * n, 30 * n - 1, 15 * n};
}

// The diamond is about twice as wide as high, so hw loses double: half sizes 29 and 15 with inset
// 2 become 25 and 13.
Ground inner(Ground g, int32_t inset, int32_t dx, int32_t dy) {
    return Ground{g.cx + dx, g.cy + dy, std::max(2, g.hw - 2 * inset), std::max(1, g.hh - inset)};
}

bool in_diamond(int32_t x, int32_t y, Ground g) {
    // This is |dx|/hw + |dy|/hh <= 1 multiplied out, which avoids division and lets a zero-sized
    // diamond keep its centre pixel.
    return std::abs(x - g.cx) * g.hh + std::abs(y - g.cy) * g.hw <= g.hw * g.hh;
}

void diamond(ArtImage& im, Ground g, uint16_t c) {
    for (int32_t y = g.cy - g.hh; y <= g.cy + g.hh; y++)
        for (int32_t x = g.cx - g.hw; x <= g.cx + g.hw; x++)
            if (in_diamond(x, y, g)) art_put(im, x, y, c);
}

void block(ArtImage& im, Ground g, int32_t height, Rgb wall, uint16_t top_colour, bool columns) {
    for (int32_t x = g.cx - g.hw; x <= g.cx + g.hw; x++) {
        // Drop of the front edge below cy: hh at the centre, 0 at the side corners.
        int32_t edge = g.hh - g.hh * std::abs(x - g.cx) / std::max(1, g.hw);
        bool lit = x < g.cx;
        uint16_t c = lit ? tone(wall) : tone(wall, 3, 5);
        if (columns && std::abs(x - g.cx) % 6 >= 4) c = lit ? tone(wall, 2, 3) : tone(wall, 2, 5);
        for (int32_t y = g.cy + edge - height; y <= g.cy + edge; y++) art_put(im, x, y, c);
    }
    // Painted last, so the top owns the row it shares with the walls.
    diamond(im, Ground{g.cx, g.cy - height, g.hw, g.hh}, top_colour);
}

void hipped_roof(ArtImage& im, Ground g, int32_t base_height, int32_t peak, Rgb roof) {
    for (int32_t k = 0; k <= peak; k++) {
        // Each layer sits one pixel higher and smaller, leaving only the rim of the one below
        // visible; at k = peak it is a single pixel.
        Ground s{g.cx, g.cy - base_height - k, g.hw * (peak - k) / std::max(1, peak), g.hh * (peak - k) / std::max(1, peak)};
        for (int32_t y = s.cy - s.hh; y <= s.cy + s.hh; y++)
            for (int32_t x = s.cx - s.hw; x <= s.cx + s.hw; x++)
                if (in_diamond(x, y, s)) art_put(im, x, y, x < s.cx ? tone(roof, k % 3 ? 1 : 4, k % 3 ? 1 : 5) : tone(roof, 3, 5));
    }
}

void gabled_roof(ArtImage& im, Ground g, int32_t base_height, int32_t peak, Rgb roof, uint16_t gable_colour) {
    // Map coordinates u, v in -n..n over the base: u runs to the right-hand
    // corner, v to the left-hand one; the ridge lies along v = 0.
    const int32_t n = std::max<int32_t>(4, g.hw);
    auto sx = [&](int32_t u, int32_t v) { return g.cx + (u - v) * g.hw / (2 * n); };
    auto sy = [&](int32_t u, int32_t v) { return g.cy + (u + v) * g.hh / (2 * n); };
    auto rise = [&](int32_t v) { return base_height + peak * (n - std::abs(v)) / n; };
    // s = u + v sets the screen depth, so rising s lets nearer points cover farther ones.
    for (int32_t s = -2 * n; s <= 2 * n; s++)  // back to front
        for (int32_t u = -n; u <= n; u++) {
            int32_t v = s - u;
            if (v < -n || v > n) continue;
            uint16_t c = v > 0 ? tone(roof, (u + n) % 6 < 1 ? 4 : 5, 5) : tone(roof, 3, 5);
            art_put(im, sx(u, v), sy(u, v) - rise(v), c);
            // The second pixel closes gaps left by integer rounding.
            art_put(im, sx(u, v), sy(u, v) - rise(v) + 1, c);
        }
    for (int32_t v = -n; v <= n; v++)
        for (int32_t y = sy(n, v) - rise(v); y <= sy(n, v) - base_height; y++) art_put(im, sx(n, v), y, gable_colour);
}

void dome(ArtImage& im, int32_t cx, int32_t cy, int32_t r, Rgb c) {
    // Only the upper half is drawn, flattened by the doubled y term: r = 10 rises 7 pixels.
    for (int32_t y = -r; y <= 0; y++)
        for (int32_t x = -r; x <= r; x++)
            if (x * x + y * y * 2 <= r * r) art_put(im, cx + x, cy + y, x < -r / 3 ? tone(c) : tone(c, 4, 5));
}

void courtyard(ArtImage& im, Ground g, int32_t height, int32_t t, Rgb wall, uint16_t floor) {
    block(im, g, height, wall, tone(wall, 5, 6));
    // The floor lies level with the wall tops, leaving a rim as the walls.
    diamond(im, Ground{g.cx, g.cy - height, g.hw - 2 * t, g.hh - t}, floor);
}

void flag(ArtImage& im, int32_t x, int32_t y, uint16_t c) {
    art_fill_rect(im, x, y - 14, 1, 14, tone(wood));
    art_fill_rect(im, x + 1, y - 14, 6, 4, c);
}

void column(ArtImage& im, int32_t x, int32_t y, int32_t height, Rgb c) {
    art_fill_rect(im, x - 1, y - height, 1, height, tone(c));
    art_fill_rect(im, x, y - height, 2, height, tone(c, 4, 5));
    art_fill_rect(im, x - 2, y - height - 1, 5, 2, tone(c));
    art_fill_rect(im, x - 2, y - 1, 5, 1, tone(c, 3, 4));
}

// step must be positive, or the loop never ends.
void colonnade(ArtImage& im, Ground g, int32_t height, int32_t step, Rgb c) {
    // Back to front: the far ends first, the front corner last.
    for (int32_t d = g.hw; d >= 0; d -= step) {
        int32_t y = g.cy + g.hh - g.hh * d / std::max(1, g.hw);
        column(im, g.cx - d, y, height, c);
        if (d) column(im, g.cx + d, y, height, c);
    }
}
