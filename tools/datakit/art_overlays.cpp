// The overlay views' art: flat floor tiles of buildings and houses (plain and
// in the water overlay's range colours) with a rim on the building's outer
// upper edges, the level columns in the services' blue and the risks' red
// (cap, drum, plinth), and the ten desirability bands from red to green.
#include "art.h"

#include "graphics/image_groups.h"
#include "graphics/iso_blit.h"

namespace {

struct Rgb {
    int r, g, b;
};

uint16_t pixel(Rgb c, int step) {
    auto q = [&](int v) { return v + step < 0 ? 0 : v + step > 31 ? 31 : v + step; };
    uint16_t p = art_rgb(q(c.r), q(c.g), q(c.b));
    return p == ART_CLEAR ? uint16_t(p ^ 1) : p;
}

Rgb mix(Rgb a, Rgb b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2}; }

// A diamond of colour c, lit from the upper left, with optional rims on the
// upper-left and upper-right edges and a faint lower edge.
void floor_tile(ArtImage& im, Rgb c, bool rim_left, bool rim_right) {
    art_clear(im, ART_CLEAR);
    for (int r = 0; r < ISO_TILE_HEIGHT; r++) {
        int start = iso_row_start(r), len = iso_row_length(r);
        for (int i = 0; i < len; i++) {
            int x = start + i;
            // A fine paving pattern: every sixth pixel along both diagonals a little darker.
            int u = (x + 2 * r) % 12, v = (x - 2 * r + 600) % 12;
            int step = (u < 1 || v < 1) ? -2 : 0;
            bool upper = r < 15;
            if (upper && i < 2 && rim_left) step = 5;
            else if (upper && i >= len - 2 && rim_right) step = 3;
            else if (!upper && (i < 2 || i >= len - 2)) step = -3;
            art_put(im, x, r, pixel(c, step));
        }
    }
}

void flat_tiles(ArtImage& im) {
    int kind = im.index & 3;
    bool house = (im.index & 4) != 0;
    int water = im.index / 8;  // 0 none, 1 reservoir, 2 fountain, 3 both, 4 unused
    Rgb base = house ? Rgb{24, 13, 8} : Rgb{20, 19, 16};
    static constexpr Rgb waters[4] = {{0, 0, 0}, {6, 12, 27}, {10, 23, 27}, {3, 7, 24}};
    if (water >= 1 && water <= 3) base = mix(base, waters[water]);
    floor_tile(im, base, kind == 0 || kind == 1, kind == 0 || kind == 2);
}

void column(ArtImage& im) {
    int part = im.index % 9;  // 0 cap, 1 drum, 2 plinth
    bool risk = im.index >= 9;
    Rgb body = risk ? Rgb{27, 6, 4} : Rgb{6, 14, 28};
    Rgb gold{28, 22, 6}, stone{18, 17, 15};
    if (part == 0) {
        art_resize(im, 48, 20);
        art_clear(im, ART_CLEAR);
        // A capital: a slab over a rounded drum top, centred on x 24.
        art_fill_rect(im, 10, 6, 28, 5, pixel(gold, 0));
        art_fill_rect(im, 10, 6, 28, 1, pixel(gold, 4));
        art_fill_rect(im, 12, 11, 24, 9, pixel(body, 2));
        art_fill_rect(im, 12, 11, 3, 9, pixel(body, 7));
        art_fill_rect(im, 33, 11, 3, 9, pixel(body, -5));
        art_fill_rect(im, 14, 2, 20, 4, pixel(gold, -3));
        art_fill_rect(im, 18, 0, 12, 2, pixel(gold, -6));
    } else if (part == 1) {
        art_resize(im, 24, 10);
        art_clear(im, ART_CLEAR);
        art_fill_rect(im, 0, 0, 24, 10, pixel(body, 0));
        art_fill_rect(im, 0, 0, 4, 10, pixel(body, 6));
        art_fill_rect(im, 20, 0, 4, 10, pixel(body, -6));
        art_fill_rect(im, 0, 9, 24, 1, pixel(body, -9));  // the joint between drums
    } else if (part == 2) {
        art_resize(im, 40, 24);
        art_clear(im, ART_CLEAR);
        // A stone plinth seen from above the corner: an isometric slab.
        for (int y = 0; y < 24; y++) {
            int half = y < 12 ? 2 * y + 2 : 2 * (23 - y) + 2;
            if (half > 20) half = 20;
            int step = y < 12 ? 3 : -3;
            art_fill_rect(im, 20 - half, y, 2 * half, 1, pixel(stone, step));
        }
        art_fill_rect(im, 8, 8, 24, 4, pixel(body, -2));  // the column's seat
    }
}

void desirability_band(ArtImage& im) {
    static constexpr Rgb bands[10] = {{26, 3, 3},  {28, 9, 4},   {28, 17, 6},  {20, 20, 14}, {17, 23, 8},
                                      {12, 24, 6}, {7, 24, 6},   {4, 22, 10},  {3, 20, 16},  {3, 16, 24}};
    int i = im.index < 10 ? im.index : 3;
    floor_tile(im, bands[i], false, false);
}

}  // namespace

void art_overlays(ArtImage& im) {
    if (im.group == IMAGE_GROUP_FLAT_TILES) flat_tiles(im);
    else if (im.group == IMAGE_GROUP_OVERLAY_COLUMNS) column(im);
    else if (im.group == IMAGE_GROUP_DESIRABILITY) desirability_band(im);
}
