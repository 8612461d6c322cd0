// Houses by level: tents, shacks, hovels, casas, insulae, villas and palaces,
// each a lit left wall, a shaded right wall and a roof of its kind; merged
// blocks of four small houses, the vacant plot with its stakes, and ruins.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

struct Look {
    int wall_r, wall_g, wall_b;  // left wall, lit
    int roof_r, roof_g, roof_b;
    int storeys;                 // wall height in units of 7 pixels
    int tent;                    // a canvas cone instead of walls
    int windows;                 // window rows
};
// Levels 0..19.
constexpr Look looks[20] = {
    {27, 25, 19, 27, 25, 19, 0, 1, 0}, {27, 24, 17, 27, 24, 17, 0, 1, 0},  // tents
    {19, 13, 7, 25, 22, 12, 1, 0, 0},  {20, 14, 8, 26, 23, 12, 1, 0, 0},   // shacks
    {24, 19, 12, 23, 19, 9, 1, 0, 1},  {25, 20, 13, 24, 20, 10, 2, 0, 1},  // hovels
    {30, 29, 26, 24, 10, 6, 2, 0, 1},  {30, 29, 26, 25, 11, 6, 2, 0, 1},   // casas
    {28, 22, 14, 24, 10, 6, 3, 0, 2},  {28, 21, 13, 24, 10, 6, 4, 0, 3},   // insulae
    {28, 21, 13, 23, 9, 6, 4, 0, 3},   {29, 22, 13, 23, 9, 6, 5, 0, 4},
    {29, 23, 15, 23, 9, 6, 5, 0, 4},   {30, 24, 16, 23, 9, 6, 6, 0, 5},
    {31, 30, 28, 25, 10, 6, 3, 0, 1},  {31, 30, 28, 25, 10, 6, 3, 0, 1},   // villas
    {31, 30, 28, 25, 11, 6, 4, 0, 2},  {31, 30, 28, 25, 11, 6, 4, 0, 2},
    {31, 31, 30, 22, 9, 7, 5, 0, 2},   {31, 31, 31, 22, 9, 7, 6, 0, 2},    // palaces
};

uint16_t shade(int r, int g, int b, int num, int den) {
    return art_rgb(std::min(31, r * num / den), std::min(31, g * num / den), std::min(31, b * num / den));
}

int in_diamond(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t hw, int32_t hh) {
    return std::abs(x - cx) * hh + std::abs(y - cy) * hw <= hw * hh;
}

// A box whose ground diamond is centred at (cx, cy) with half sizes hw, hh,
// walls rise pixels high, a pyramid roof of height peak; windows in rows.
void draw_house(ArtImage& im, int32_t cx, int32_t cy, int32_t hw, int32_t hh, const Look& k, int32_t rise,
                int32_t peak) {
    uint16_t lit = shade(k.wall_r, k.wall_g, k.wall_b, 1, 1), dark = shade(k.wall_r, k.wall_g, k.wall_b, 3, 5);
    uint16_t roof_l = shade(k.roof_r, k.roof_g, k.roof_b, 1, 1), roof_r = shade(k.roof_r, k.roof_g, k.roof_b, 3, 5);
    uint16_t glass = art_rgb(5, 4, 4);
    int32_t top = cy - rise;
    for (int32_t y = top - hh - peak; y <= cy + hh; y++)
        for (int32_t x = cx - hw; x <= cx + hw; x++) {
            int32_t edge = hh - hh * std::abs(x - cx) / std::max(1, hw);
            uint16_t c = 0;
            int has = 0;
            if (rise > 0 && y <= cy + edge && y >= top + edge) {
                has = 1;
                c = x < cx ? lit : dark;
                // Windows: small dark slots in rows along both walls.
                int32_t h = cy + edge - y;
                int32_t along = std::abs(x - cx);
                if (k.windows && h > 2 && along % 9 >= 3 && along % 9 <= 5 && along < hw - 2) {
                    int32_t row = (h - 3) % 7;
                    if (row <= 2 && (h - 3) / 7 < k.windows) c = glass;
                }
                if (x >= cx - 3 && x <= cx - 1 && h <= 5 && rise >= 6) c = art_rgb(9, 5, 2);  // the door
            }
            // The roof: eaves over the top diamond, then a pyramid lit on the left.
            int32_t dx = std::abs(x - cx);
            if (in_diamond(x, y, cx, top, hw, hh)) {
                has = 1;
                c = roof_r;
            }
            if (in_diamond(x, y + peak * (hw - dx) / std::max(1, hw), cx, top, hw, hh) && y <= top + edge) {
                has = 1;
                c = x < cx ? roof_l : roof_r;
                if ((x + y) % 4 == 0) c = x < cx ? shade(k.roof_r, k.roof_g, k.roof_b, 4, 5) : shade(k.roof_r, k.roof_g, k.roof_b, 1, 2);
            }
            if (has) art_put(im, x, y, c);
        }
}

void draw_tent(ArtImage& im, int32_t cx, int32_t cy, int32_t hw, int32_t hh, const Look& k, int32_t peak) {
    uint16_t lit = shade(k.wall_r, k.wall_g, k.wall_b, 1, 1), dark = shade(k.wall_r, k.wall_g, k.wall_b, 3, 5);
    for (int32_t y = cy - peak; y <= cy + hh; y++)
        for (int32_t x = cx - hw; x <= cx + hw; x++) {
            int32_t dx = std::abs(x - cx);
            int32_t edge = hh - hh * dx / std::max(1, hw);
            int32_t slope_top = cy - peak + peak * dx / std::max(1, hw);
            if (y < slope_top || y > cy + edge) continue;
            uint16_t c = x < cx ? lit : dark;
            if (x < cx && x > cx - hw / 3 && y > cy + edge - (peak * 2) / 3 + dx) c = art_rgb(8, 6, 3);  // the flap
            art_put(im, x, y, c);
        }
    art_put(im, cx, cy - peak - 1, art_rgb(12, 8, 4));
    art_put(im, cx, cy - peak - 2, art_rgb(12, 8, 4));
}

void draw_ground(ArtImage& im, int32_t cx, int32_t cy, int32_t hw, int32_t hh, uint16_t c) {
    for (int32_t y = cy - hh; y <= cy + hh; y++)
        for (int32_t x = cx - hw; x <= cx + hw; x++)
            if (in_diamond(x, y, cx, cy, hw, hh)) art_put(im, x, y, c);
}

// One dwelling of a level centred on a tile-sized diamond of scale n.
void draw_level(ArtImage& im, int level, int variant, int32_t cx, int32_t cy, int32_t n) {
    const Look& k = looks[level];
    int32_t hw = (30 * n - 1) * (variant ? 7 : 8) / 10, hh = hw / 2;
    if (k.tent) {
        int32_t peak = level == 0 ? 14 : 18;
        draw_tent(im, cx, cy, hw * (level == 0 ? 6 : 8) / 8, hh * (level == 0 ? 6 : 8) / 8, k, peak);
        if (level == 1) draw_tent(im, cx + 14, cy + 4, hw / 3, hh / 3, looks[0], 9);
        return;
    }
    int32_t rise = 4 + 7 * k.storeys, peak = level >= 14 ? 6 * n : 5 + 2 * n;
    if (level >= 14) {
        // Villas and palaces: a garden court in front, the house behind.
        draw_ground(im, cx, cy, hw, hh, art_rgb(8, 18, 6));
        if (level >= 18) draw_ground(im, cx + hw / 3, cy + hh / 3, hw / 5, hh / 5, art_rgb(8, 16, 28));
        draw_house(im, cx - hw / 4, cy - hh / 4, hw * 3 / 4, hh * 3 / 4, k, rise, peak);
        if (level % 2 || level >= 18) draw_house(im, cx + hw / 2, cy - hh / 6, hw / 3, hh / 3, k, rise - 7, peak / 2);
        return;
    }
    draw_house(im, cx, cy, hw, hh, k, rise, peak);
}

int level_of(int group, int index) { return 2 * (group - IMAGE_GROUP_HOUSES_0) + (index >= 2 || (group >= IMAGE_GROUP_HOUSES_14 && index == 1)); }

}  // namespace

void art_houses(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    if (im.kind != ArtKind::Tile) return;  // the positions no rule shows stay one clear dot
    int32_t n = std::max(1, im.tiles), cx = im.width / 2, cy = im.height - 15 * n;
    if (im.group == IMAGE_GROUP_HOUSE_PLOT) {
        draw_ground(im, cx, cy, 28, 14, art_rgb(17, 13, 8));
        for (int32_t d : {-20, 20}) {
            art_fill_rect(im, cx + d, cy - 4, 2, 5, art_rgb(10, 6, 3));
            art_fill_rect(im, cx - 1, cy + d / 2 - 4, 2, 5, art_rgb(10, 6, 3));
        }
        art_fill_rect(im, cx - 1, cy - 12, 2, 10, art_rgb(10, 6, 3));
        art_fill_rect(im, cx - 6, cy - 14, 12, 5, art_rgb(27, 24, 16));
        return;
    }
    if (im.group == IMAGE_GROUP_RUINS || im.group == IMAGE_GROUP_RUINS_RANDOM) {
        draw_ground(im, cx, cy, 28, 14, art_rgb(12, 11, 9));
        uint32_t r = uint32_t(im.index * 2654435761u + 7);
        for (int s = 0; s < 14; s++) {
            r = r * 1103515245u + 12345u;
            int32_t x = cx - 20 + int32_t(r >> 16) % 40, y = cy - 6 + int32_t(r >> 8) % 12;
            int32_t w = 3 + int32_t(r >> 4) % 5;
            art_fill_rect(im, x, y, w, 3, s % 2 ? art_rgb(20, 19, 17) : art_rgb(14, 13, 12));
        }
        art_fill_rect(im, cx - 14, cy - 10, 4, 10, art_rgb(19, 17, 14));  // a wall stub left standing
        if (im.group == IMAGE_GROUP_RUINS) art_fill_rect(im, cx + 6, cy - 6, 8, 2, art_rgb(26, 23, 16));  // torn canvas
        return;
    }
    int group = im.group;
    if (group <= IMAGE_GROUP_HOUSES_8 && im.index >= 4) {
        // A merged block: four dwellings of the level on the four tiles.
        int level = 2 * (group - IMAGE_GROUP_HOUSES_0) + (im.index == 5);
        const int32_t tiles[4][2] = {{0, -15}, {-30, 0}, {30, 0}, {0, 15}};
        for (int t = 0; t < 4; t++) draw_level(im, level, t == 1 || t == 2, cx + tiles[t][0], cy + tiles[t][1], 1);
        return;
    }
    draw_level(im, level_of(group, im.index), im.index % 2, cx, cy, n);
}
