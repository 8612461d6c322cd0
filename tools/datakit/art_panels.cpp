// The kit's panel pieces: the fixed tile panel (ids 6..14), the framed and the
// sunken panel, the button frames, and the rows, growing pictures and panels
// that windows open with. Light stone with dark carved borders, so that both
// dark text and the text colours stay readable on them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

constexpr int PIECE = 16;

// A small stable noise per pixel, so the centre variants differ.
int grain(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 5) - 2;  // -2..2
}

uint16_t shade(int r, int g, int b, int d) {
    return art_rgb(std::clamp(r + d, 0, 31), std::clamp(g + d, 0, 31), std::clamp(b + d, 0, 31));
}

struct Stone {
    int r, g, b;
};

constexpr Stone parchment = {26, 23, 17};
// The sunken panel holds the name fields and status lines in the near-black
// ink of the text font and a few white lines: this tone gives both 4.5:1.
constexpr Stone sunken = {17, 14, 10};

// Which sides of a 3 x 3 piece set a piece carries: -1 the low side, 1 the high side, 0 none.
struct Sides {
    int col, row;
};

Sides sides_of(int col_kind, int row_kind) { return Sides{col_kind - 1, row_kind - 1}; }

// Distance of (x, y) to the nearest outer edge that the piece carries; 99 when none.
int edge_distance(Sides s, int x, int y, int size_x, int size_y) {
    int d = 99;
    if (s.col < 0) d = std::min(d, x);
    if (s.col > 0) d = std::min(d, size_x - 1 - x);
    if (s.row < 0) d = std::min(d, y);
    if (s.row > 0) d = std::min(d, size_y - 1 - y);
    return d;
}

// The carved frame of the framed panels: a dark outline, a lit ridge, the
// stone, and a dark groove before the parchment.
void framed_piece(ArtImage& image, int col_kind, int row_kind, int variant, Stone centre) {
    const Sides s = sides_of(col_kind, row_kind);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            const int n = grain(x, y, variant);
            const int d = edge_distance(s, x, y, image.width, image.height);
            uint16_t c;
            if (d == 0) c = art_rgb(5, 3, 2);
            else if (d == 1) c = shade(27, 24, 19, n / 2);
            else if (d <= 3) c = shade(17, 14, 10, n);
            else if (d == 4) c = art_rgb(9, 7, 4);
            else if (d == 5) c = shade(centre.r - 3, centre.g - 3, centre.b - 3, 0);
            else c = shade(centre.r, centre.g, centre.b, n / 2);
            art_put(image, x, y, c);
        }
}

// The sunken panel: shadowed at the top and left, lit at the bottom and right.
void sunken_piece(ArtImage& image, int col_kind, int row_kind) {
    const Sides s = sides_of(col_kind, row_kind);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            uint16_t c = shade(sunken.r, sunken.g, sunken.b, 0);
            if ((s.row < 0 && y < 2) || (s.col < 0 && x < 2)) c = art_rgb(5, 4, 3);
            else if ((s.row > 0 && y == image.height - 1) || (s.col > 0 && x == image.width - 1)) c = art_rgb(27, 25, 20);
            art_put(image, x, y, c);
        }
}

// Positions in the piece layouts of the panel groups: kind 0 first, 1 middle, 2 last.
void framed_panel_piece(ArtImage& image) {
    const int k = image.index;
    int col = 1, row = 1, variant = 0;
    if (k == 0) col = 0, row = 0;
    else if (k <= 10) row = 0, variant = k - 1;
    else if (k == 11) col = 2, row = 0;
    else if (k < 132) {
        const int m = (k - 12) % 12;
        variant = (k - 12) / 12 * 10 + m;
        col = m == 0 ? 0 : (m == 11 ? 2 : 1);
    } else if (k == 132) col = 0, row = 2;
    else if (k == 143) col = 2, row = 2;
    else row = 2, variant = k - 133;
    framed_piece(image, col, row, variant, parchment);
}

void sunken_panel_piece(ArtImage& image) {
    const int k = image.index;
    int col = 1, row = 1;
    if (k <= 6) row = 0, col = k == 0 ? 0 : (k == 6 ? 2 : 1);
    else if (k < 42) col = (k - 7) % 7 == 0 ? 0 : ((k - 7) % 7 == 6 ? 2 : 1);
    else row = 2, col = k == 42 ? 0 : (k == 48 ? 2 : 1);
    sunken_piece(image, col, row);
}

// Button frame pieces 0..7 clockwise from the top-left corner; 8..15 lit.
void button_frame_piece(ArtImage& image) {
    const int k = image.index % 8;
    const bool lit = image.index >= 8;
    static const int cols[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    static const int rows[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    const Sides s = sides_of(cols[k], rows[k]);
    const uint16_t light = lit ? art_rgb(31, 27, 8) : art_rgb(29, 27, 22);
    const uint16_t dark = lit ? art_rgb(20, 9, 2) : art_rgb(6, 5, 3);
    art_clear(image, ART_CLEAR);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            const bool on_low = (s.row < 0 && y < 2) || (s.col < 0 && x < 2);
            const bool on_high = (s.row > 0 && y >= image.height - 2) || (s.col > 0 && x >= image.width - 2);
            const bool outer = (s.row < 0 && y == 0) || (s.col < 0 && x == 0);
            if (on_low) art_put(image, x, y, outer ? dark : light);
            else if (on_high) art_put(image, x, y, dark);
        }
}

// A rounded bar 20 rows high: left cap, middle, right cap (kind 0, 1, 2).
// A flat bar keeps its body one even tone where the text runs (rows 3..16), so
// the text's contrast holds at every pixel.
void bar_piece(ArtImage& image, int kind, Stone body, uint16_t rim, bool flat = false) {
    art_resize(image, PIECE, 20);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < PIECE; x++) {
            // The caps are quarter circles of radius 6.
            int dx = kind == 0 ? std::max(0, 6 - x) : (kind == 2 ? std::max(0, x - 9) : 0);
            int dy = std::max({0, 6 - y, y - 13});
            int r2 = dx * dx + dy * dy;
            if (dx && dy && r2 > 36) continue;
            const bool edge = y == 0 || y == 19 || (kind == 0 && x == 0) || (kind == 2 && x == 15) ||
                              (dx && dy && r2 > 25);
            const int light = y < 3 ? 3 : (y > 16 ? -4 : 0);
            const int noise = flat && light == 0 ? 0 : grain(x, y, kind) / 2;
            art_put(image, x, y, edge ? rim : shade(body.r, body.g, body.b, light + noise));
        }
}

// A rounded stone that grows into a row or panel: size from the opening steps.
void growing_piece(ArtImage& image, int step, Stone body, uint16_t rim) {
    static const int dx[8] = {14, 13, 12, 11, 9, 7, 5, 4};
    static const int dy[8] = {10, 9, 8, 7, 5, 3, 1, 0};
    const int w = std::max(2, 32 - 2 * dx[step]), h = std::max(2, 20 - 2 * dy[step]);
    art_resize(image, w, h);
    const int r = std::min({6, w / 2, h / 2});
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int cx = std::max({0, r - x, x - (w - 1 - r)}), cy = std::max({0, r - y, y - (h - 1 - r)});
            if (cx * cx + cy * cy > r * r) continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || cx * cx + cy * cy > (r - 1) * (r - 1);
            art_put(image, x, y, edge ? rim : shade(body.r, body.g, body.b, 0));
        }
}

constexpr Stone row_normal = {24, 21, 15};
constexpr Stone row_lit = {28, 22, 10};
// The rows' tones are set by the texts drawn on them (text colours are the
// screens' own). Bar rows of the third style carry the option dialogs' blue
// 0x02BF: pale ivory. Menu rows of the third style (pieces 6..8) carry the
// build menu's cyan 0x3EFA and the light ink of the overlay menu: dark slate.
// Highlighted menu rows carry the build menu's orange 0xFAC1 and the light ink
// of the start, mission-end and overlay menus: near-black bronze inside a gold
// rim, so the row still reads as lit.
constexpr Stone bar_styles[3] = {{22, 20, 16}, {28, 22, 14}, {31, 31, 29}};
constexpr Stone list_row = {10, 10, 10};
constexpr Stone list_row_lit = {5, 3, 1};

// A square-ended strip of 16 x 16 (kind 0 left end, 1 middle, 2 right end): a
// lit top line, a dark bottom line and dark ends around an even body.
void strip_piece(ArtImage& image, int kind, Stone body) {
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            uint16_t c = shade(body.r, body.g, body.b, 0);
            if (y == 0) c = shade(body.r, body.g, body.b, 8);
            else if (y == image.height - 1 || (kind == 0 && x == 0) || (kind == 2 && x == image.width - 1))
                c = art_rgb(2, 2, 2);
            else if (y == 1 || (kind == 0 && x == 1)) c = shade(body.r, body.g, body.b, 4);
            art_put(image, x, y, c);
        }
}

void opening_piece(ArtImage& image) {
    const int k = image.index;
    const uint16_t rim = art_rgb(6, 4, 2);
    if (k < 3) {
        bar_piece(image, k % 3, row_normal, rim);
    } else if (k < 6) {
        bar_piece(image, k % 3, list_row_lit, art_rgb(26, 20, 6), true);
    } else if (k < 9) {
        strip_piece(image, k % 3, list_row);
    } else if (k < 24) {
        const int p = (k - 6) % 9;
        framed_piece(image, p % 3, p / 3, k, k < 15 ? parchment : row_lit);
    } else if (k < 40) {
        growing_piece(image, (k - 24) % 8, k < 32 ? row_normal : list_row_lit, rim);
    } else if (k < 49) {
        bar_piece(image, (k - 40) % 3, bar_styles[(k - 40) / 3], rim, k >= 46);
    } else {
        framed_piece(image, (k - 49) % 2 * 2, (k - 49) / 2 * 2, k, parchment);
    }
}

// Ids 6..14: the 3 x 3 set of the plain tile panel.
void tile_panel_piece(ArtImage& image) {
    if (image.index >= 9) return;
    framed_piece(image, image.index % 3, image.index / 3, image.index + 100, parchment);
}

// The top bar: dark bronze with a lit top edge, for the light menu texts.
// Pieces 9..11 end it at 640, 800 and 1024 pixels, 12 and 13 are the strips
// right of the side panel, 14 a field of the game's bar (funds, population,
// date): a groove, then the bar's ground under the field's text, as wide as the
// gap the game's bar table leaves for it.
void top_bar_piece(ArtImage& image) {
    static const int widths[15] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 40, 32, 16, 40, 24, 120};
    const int k = std::min(image.index, 14);
    art_resize(image, widths[k], 24);
    const bool strip = k == 12 || k == 13;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < image.width; x++) {
            const int n = grain(strip ? y : x, strip ? x : y / 6, k) / 2;
            uint16_t c = shade(14, 9, 4, n);
            if (strip) {
                if (x == 0) c = art_rgb(24, 17, 8);
                if (x == image.width - 1) c = art_rgb(5, 3, 1);
            } else {
                if (y == 0) c = art_rgb(26, 19, 9);
                else if (y == 1) c = art_rgb(20, 14, 6);
                else if (y >= 22) c = art_rgb(5, 3, 1);
                if (k == 0 && x < 2) c = x == 0 ? art_rgb(5, 3, 1) : art_rgb(24, 17, 8);
                if (k >= 9 && k <= 11 && x >= image.width - 2) c = art_rgb(5, 3, 1);
                if (k == 14 && x < 2) c = x == 0 ? art_rgb(5, 3, 1) : art_rgb(24, 17, 8);
            }
            art_put(image, x, y, c);
        }
}

// The game panel's overlay button, under the name of the overlay in white:
// dark carved wood, lit when the mouse is over it, sunk when pressed.
void overlay_button_piece(ArtImage& image) {
    const int state = std::min(image.index, 2);
    const int lift = state == 1 ? 3 : 0;
    const bool sunk = state == 2;
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            const int edge = std::min({x, y, image.width - 1 - x, image.height - 1 - y});
            uint16_t c = shade(9 + lift, 6 + lift, 3 + lift / 2, grain(x, y / 3, 93) / 2);
            if (edge == 0) c = art_rgb(3, 2, 1);
            else if (edge == 1) {
                const bool lit_side = x == 1 || y == 1;
                c = lit_side != sunk ? art_rgb(24, 17, 8) : art_rgb(5, 3, 1);
            }
            art_put(image, x, y, c);
        }
}

}  // namespace

void art_panels(ArtImage& image) {
    switch (image.group) {
    case IMAGE_GROUP_FIXED_PANEL_PIECES: tile_panel_piece(image); break;
    case IMAGE_GROUP_TOP_BAR: top_bar_piece(image); break;
    case IMAGE_GROUP_OPENING: opening_piece(image); break;
    case IMAGE_GROUP_PANEL: framed_panel_piece(image); break;
    case IMAGE_GROUP_INNER_PANEL: sunken_panel_piece(image); break;
    case IMAGE_GROUP_BUTTON_FRAME: button_frame_piece(image); break;
    case IMAGE_GROUP_OVERLAY_BUTTON: overlay_button_piece(image); break;
    default: break;
    }
}
