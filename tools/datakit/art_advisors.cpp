// The advisors' art: the twelve advisors' icons (a tool of each trade on a
// stone plaque, lit when chosen) and the way back to the city, the window's
// painted hall behind the pages, the bottom bar with its icon sockets, the
// priority seal, the line markers, the population graph's ground and bars,
// the ratings' columns and their hall, the legion command buttons, the
// festival and the five gods, and the bolt of a god's wrath.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art.h"
#include "fonts.h"
#include "graphics/image_groups.h"

namespace {

constexpr const char* SERIF_BOLD = "DejaVuSerif-Bold.ttf";

uint16_t rgb(int r, int g, int b) {
    uint16_t v = art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31));
    return v == ART_CLEAR ? uint16_t(v ^ 1) : v;
}

uint32_t noise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du ^ seed * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

// A bevelled stone plaque filling the picture; lit plaques glow gold.
void plaque(ArtImage& im, int lit) {
    const int w = im.width, h = im.height;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int n = int(noise(x, y, 7) % 3);
            const int shade = (x + y) * 4 / (w + h);
            art_put(im, x, y, lit ? rgb(29 - shade + n, 24 - shade + n, 12 - shade) : rgb(19 - shade + n, 19 - shade + n, 21 - shade + n));
        }
    art_frame_rect(im, 0, 0, w, h, rgb(5, 4, 3));
    for (int i = 1; i < w - 1; i++) {
        art_put(im, i, 1, lit ? rgb(31, 30, 20) : rgb(27, 27, 28));
        art_put(im, i, h - 2, rgb(8, 7, 7));
    }
    for (int i = 1; i < h - 1; i++) {
        art_put(im, 1, i, lit ? rgb(31, 30, 20) : rgb(27, 27, 28));
        art_put(im, w - 2, i, rgb(8, 7, 7));
    }
}

void person(ArtImage& im, int cx, int top, int scale, uint16_t skin, uint16_t robe) {
    art_round_disc(im, cx, top + 2 * scale, 2 * scale, skin);
    art_triangle(im, cx - 3 * scale, top + 10 * scale, cx + 3 * scale, top + 10 * scale, cx, top + 3 * scale, robe);
    art_fill_rect(im, cx - 3 * scale, top + 7 * scale, 6 * scale + 1, 3 * scale, robe);
}

void coin(ArtImage& im, int cx, int cy) {
    art_ellipse(im, cx, cy, 7, 3, rgb(17, 12, 2));
    art_ellipse(im, cx, cy - 1, 7, 3, rgb(30, 24, 6));
    art_ellipse(im, cx, cy - 1, 4, 1, rgb(24, 18, 4));
}

void wreath(ArtImage& im, int cx, int cy, int r) {
    const uint16_t leaf = rgb(6, 18, 4), light = rgb(12, 25, 8);
    for (int k = 0; k < 14; k++) {
        const double a = 3.14159 * (0.15 + 0.7 * k / 13.0);
        for (int side = -1; side <= 1; side += 2) {
            const int x = cx + side * int(r * std::sin(a)), y = cy + int(r * std::cos(a));
            art_ellipse(im, x, y, 2, 1, k % 2 ? leaf : light);
        }
    }
}

// The icon of advisor page i + 1 (i = 12: back to the city).
void advisor_icon(ArtImage& im, int i, int lit) {
    plaque(im, lit);
    const uint16_t ink = rgb(4, 3, 2), skin = rgb(28, 20, 14), red = rgb(24, 3, 3), wood = rgb(17, 10, 4);
    const uint16_t iron = rgb(20, 21, 23), gold = rgb(30, 24, 6), white = rgb(30, 30, 28), blue = rgb(6, 10, 24);
    switch (i) {
        case 0:  // labour: a hammer over a chisel
            art_line(im, 10, 32, 27, 12, 3, wood);
            art_triangle(im, 20, 8, 33, 20, 30, 6, iron);
            art_line(im, 21, 7, 33, 19, 1, ink);
            art_line(im, 28, 31, 14, 13, 2, iron);
            art_line(im, 30, 33, 27, 30, 3, wood);
            break;
        case 1:  // military: two crossed swords over a shield
            art_round_disc(im, 20, 21, 11, red);
            art_round_disc(im, 20, 21, 3, gold);
            art_line(im, 8, 8, 30, 30, 2, iron);
            art_line(im, 32, 8, 10, 30, 2, iron);
            art_line(im, 26, 30, 32, 24, 2, gold);
            art_line(im, 8, 24, 14, 30, 2, gold);
            break;
        case 2:  // imperial: the laurel wreath around the emperor's purple seal
            art_round_disc(im, 20, 20, 7, rgb(16, 4, 18));
            art_round_disc(im, 20, 20, 4, gold);
            wreath(im, 20, 19, 13);
            break;
        case 3:  // ratings: four columns of different heights
            for (int k = 0; k < 4; k++) {
                const int hgt = 10 + 5 * ((k * 3 + 1) % 4);
                art_fill_rect(im, 6 + 8 * k, 34 - hgt, 5, hgt, white);
                art_fill_rect(im, 5 + 8 * k, 33 - hgt, 7, 2, rgb(22, 22, 20));
                art_fill_rect(im, 6 + 8 * k + 3, 34 - hgt, 1, hgt, rgb(20, 20, 19));
            }
            art_fill_rect(im, 4, 34, 32, 2, rgb(12, 12, 11));
            break;
        case 4:  // trade: a pair of scales
            art_fill_rect(im, 19, 8, 3, 26, wood);
            art_fill_rect(im, 13, 33, 15, 2, wood);
            art_line(im, 7, 11, 33, 11, 2, gold);
            art_line(im, 8, 12, 5, 23, 1, ink);
            art_line(im, 8, 12, 11, 23, 1, ink);
            art_line(im, 32, 12, 29, 23, 1, ink);
            art_line(im, 32, 12, 35, 23, 1, ink);
            art_ellipse(im, 8, 24, 5, 2, gold);
            art_ellipse(im, 32, 24, 5, 2, gold);
            art_round_disc(im, 20, 7, 2, gold);
            break;
        case 5:  // population: three citizens
            person(im, 10, 12, 2, skin, blue);
            person(im, 30, 12, 2, skin, rgb(6, 16, 6));
            person(im, 20, 8, 2, skin, red);
            break;
        case 6:  // health: the staff with its snake
            art_fill_rect(im, 19, 5, 3, 30, wood);
            for (int y = 8; y < 32; y++) {
                const int x = 20 + int(6 * std::sin((y - 8) * 0.45));
                art_fill_rect(im, x - 1, y, 3, 1, rgb(4, 20, 6));
            }
            art_round_disc(im, 22, 7, 2, rgb(4, 20, 6));
            break;
        case 7:  // education: an open scroll with its lines of writing
            art_fill_rect(im, 8, 10, 24, 20, rgb(29, 26, 19));
            art_ellipse(im, 8, 20, 2, 11, rgb(22, 17, 10));
            art_ellipse(im, 32, 20, 2, 11, rgb(22, 17, 10));
            for (int k = 0; k < 5; k++) art_fill_rect(im, 12, 13 + 3 * k, 16 - 3 * (k % 2), 1, ink);
            break;
        case 8:  // entertainment: the smiling mask of comedy
            art_round_disc(im, 20, 19, 12, white);
            art_ellipse(im, 15, 16, 3, 2, ink);
            art_ellipse(im, 25, 16, 3, 2, ink);
            for (int x = -6; x <= 6; x++) art_fill_rect(im, 20 + x, 25 + (36 - x * x) / 12 - 1, 1, 2, ink);
            art_fill_rect(im, 8, 13, 2, 8, red);
            art_fill_rect(im, 30, 13, 2, 8, red);
            break;
        case 9:  // religion: a temple front
            art_triangle(im, 6, 14, 34, 14, 20, 5, white);
            art_fill_rect(im, 6, 14, 29, 2, rgb(22, 22, 20));
            for (int k = 0; k < 4; k++) art_fill_rect(im, 8 + 7 * k, 17, 3, 14, white);
            art_fill_rect(im, 5, 31, 31, 3, rgb(22, 22, 20));
            break;
        case 10:  // finance: a pile of gold coins
            for (int k = 0; k < 4; k++) coin(im, 14, 31 - 4 * k);
            for (int k = 0; k < 3; k++) coin(im, 27, 31 - 4 * k);
            coin(im, 21, 12);
            break;
        case 11:  // chief: a senator's head crowned with laurel
            art_fill_rect(im, 10, 28, 20, 8, white);
            art_round_disc(im, 20, 19, 8, skin);
            art_ellipse(im, 17, 18, 1, 1, ink);
            art_ellipse(im, 23, 18, 1, 1, ink);
            art_fill_rect(im, 17, 23, 6, 1, rgb(18, 8, 6));
            wreath(im, 20, 18, 9);
            break;
        default:  // back to the city: roofs under the sky
            for (int k = 0; k < 3; k++) {
                const int x = 5 + 10 * k, top = 16 + (k % 2) * 5;
                art_fill_rect(im, x, top, 9, 34 - top, rgb(29, 26, 19));
                art_triangle(im, x - 1, top, x + 9, top, x + 4, top - 5, rgb(24, 8, 4));
                art_fill_rect(im, x + 3, 28, 3, 6, wood);
            }
            art_line(im, 32, 9, 24, 9, 2, ink);
            art_triangle(im, 20, 9, 25, 5, 25, 13, ink);
            break;
    }
}

// The hall behind the pages: a red wall between painted pilasters over a
// mosaic floor, the frieze of a meander along its top.
void hall(ArtImage& im) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const int n = int(noise(x, y, 3) % 3);
            uint16_t c = rgb(19 + n, 5 + n / 2, 4);
            if (y > 600) {
                const int tile = ((x / 12) + (y / 12)) % 2;
                c = tile ? rgb(24 + n, 21 + n, 16) : rgb(14 + n, 11, 8);
            }
            const int px = x % 256;
            if (y <= 600 && px >= 112 && px < 144) c = rgb(27 + n / 2, 25 + n / 2, 20);
            if (y >= 24 && y < 48) c = ((x / 24 + (y - 24) / 12) % 2) ? rgb(28, 23, 8) : rgb(6, 4, 3);
            art_put(im, x, y, c);
        }
    art_fill_rect(im, 0, 596, im.width, 4, rgb(8, 5, 3));
}

// The bar under the pages with a socket for each of the 13 icons.
void bottom_bar(ArtImage& im) {
    plaque(im, 0);
    for (int i = 0; i < 13; i++) {
        art_fill_rect(im, 10 + 48 * i, 7, 44, 44, rgb(6, 5, 5));
        art_frame_rect(im, 9 + 48 * i, 6, 46, 46, rgb(26, 22, 10));
    }
}

// The seal that marks a sector's priority: a red ribbon with a gold knot.
void priority_seal(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    art_round_disc(im, 8, 7, 6, rgb(24, 3, 3));
    art_round_disc(im, 8, 7, 3, rgb(30, 24, 6));
    art_triangle(im, 3, 10, 8, 10, 2, 17, rgb(20, 2, 2));
    art_triangle(im, 8, 10, 13, 10, 14, 17, rgb(20, 2, 2));
}

// A small gold arrowhead that starts a line of the advisors' reports.
void marker(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    art_triangle(im, 3, 3, 3, 17, 14, 10, rgb(30, 24, 6));
    art_triangle(im, 3, 3, 3, 17, 14, 10, rgb(30, 24, 6));
    art_line(im, 3, 3, 14, 10, 1, rgb(12, 8, 2));
    art_line(im, 3, 17, 14, 10, 1, rgb(12, 8, 2));
}

// The graph's ground: parchment with faint rules every 50 pixels.
void graph_ground(ArtImage& im) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const int n = int(noise(x, y, 11) % 2);
            art_put(im, x, y, rgb(28 + n, 26 + n, 19));
        }
    for (int y = 4; y <= 204; y += 50) art_fill_rect(im, 8, y, 400, 1, rgb(22, 19, 13));
    art_fill_rect(im, 7, 4, 1, 201, rgb(8, 6, 4));
    art_fill_rect(im, 7, 204, 402, 1, rgb(8, 6, 4));
}

// A graph bar: blue with a lit left edge, tall enough to be cut by the drawer.
void graph_bar(ArtImage& im) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const uint16_t c = x == 0 && im.width > 2 ? rgb(16, 20, 31) : (x == im.width - 1 && im.width > 2 ? rgb(2, 4, 14) : rgb(6, 10, 26));
            art_put(im, x, y, c);
        }
}

// The festival: garlands over a banquet table with wine and bread.
void festival(ArtImage& im) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) art_put(im, x, y, y < 55 ? rgb(14, 20, 28) : rgb(20, 14, 8));
    for (int x = 0; x < im.width; x++) {
        const int y = 10 + int(8 * std::fabs(std::sin(x * 0.08)));
        art_fill_rect(im, x, y, 1, 3, rgb(6, 20, 5));
        if (x % 13 == 0) art_round_disc(im, x, y + 2, 2, rgb(30, 10, 14));
    }
    art_fill_rect(im, 10, 55, im.width - 20, 6, rgb(26, 22, 16));
    art_fill_rect(im, 14, 61, 4, 20, rgb(14, 9, 5));
    art_fill_rect(im, im.width - 18, 61, 4, 20, rgb(14, 9, 5));
    for (int k = 0; k < 3; k++) {
        const int x = 26 + 30 * k;
        art_fill_rect(im, x, 38, 6, 16, rgb(18, 3, 8));
        art_ellipse(im, x + 3, 47, 5, 6, rgb(18, 3, 8));
        art_ellipse(im, x + 18, 52, 8, 3, rgb(27, 20, 9));
    }
    art_frame_rect(im, 0, 0, im.width, im.height, rgb(6, 4, 3));
}

// The five gods as statues come alive in their temples' niches, each with
// what they stand for: Ceres crowned with wheat and holding a sheaf, Neptune
// bearded with his trident over the waves, Mercury in his winged hat with the
// herald's staff, Mars helmeted with spear and shield, Venus with long hair
// and a rose. The chosen god's niche glows gold.
void god(ArtImage& im, int g, int chosen) {
    const uint16_t robes[5] = {rgb(24, 18, 4), rgb(4, 12, 26), rgb(6, 20, 14), rgb(24, 4, 4), rgb(28, 12, 20)};
    const uint16_t folds[5] = {rgb(17, 12, 2), rgb(2, 7, 18), rgb(3, 13, 8), rgb(16, 2, 2), rgb(20, 7, 14)};
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const int n = int(noise(x, y, 19 + uint32_t(g)) % 2);
            const int dx = x - 40, dy = y - 30;
            const bool niche = (y >= 30 && x >= 12 && x < 68) || dx * dx + dy * dy < 28 * 28;
            uint16_t c = chosen ? rgb(29, 25, 12 + n) : rgb(19 + n, 18 + n, 16);
            if (niche) {
                const int glow = chosen ? std::max(0, 12 - (dx * dx + dy * dy) / 80) : 0;
                c = chosen ? rgb(24 + glow / 2, 19 + glow / 2, 6 + glow) : rgb(10 + n, 10 + n, 11);
            }
            art_put(im, x, y, c);
        }
    art_fill_rect(im, 8, 82, 64, 8, rgb(24, 23, 21));  // the plinth
    art_fill_rect(im, 8, 82, 64, 1, rgb(30, 30, 28));
    const uint16_t skin = rgb(28, 20, 14), ink = rgb(4, 3, 2), gold = rgb(30, 24, 6), iron = rgb(21, 21, 23);
    const uint16_t hair = g == 0 ? rgb(29, 23, 8) : g == 1 ? rgb(27, 27, 27) : g == 4 ? rgb(12, 6, 3) : rgb(10, 6, 3);
    // The robe: shoulders widening to the plinth, with its folds and a drape across.
    for (int y = 36; y < 82; y++) {
        const int half = 11 + (y - 36) / 4;
        art_fill_rect(im, 40 - half, y, 2 * half, 1, robes[g]);
    }
    for (int k = -2; k <= 2; k++) art_line(im, 40 + 4 * k, 50, 40 + 6 * k, 81, 1, folds[g]);
    art_line(im, 29, 38, 50, 60, 3, rgb(28, 27, 24));
    // Long hair behind the head, then the head, the neck and the face.
    if (g == 4) art_fill_rect(im, 30, 22, 20, 20, hair);
    art_fill_rect(im, 37, 30, 6, 7, skin);
    art_round_disc(im, 40, 24, 9, skin);
    art_fill_rect(im, 31, 14, 18, 5, hair);
    art_put(im, 36, 23, ink);
    art_put(im, 44, 23, ink);
    art_fill_rect(im, 38, 28, 5, 1, rgb(18, 8, 6));
    // The right arm comes out of the robe to the hand holding the sign.
    art_line(im, 50, 42, 58, 54, 3, skin);
    art_round_disc(im, 59, 55, 2, skin);
    switch (g) {
        case 0:  // Ceres: a crown of wheat ears and a sheaf in the hand
            for (int k = 0; k < 6; k++) art_line(im, 31 + 3 * k, 15, 30 + 4 * k, 10, 1, gold);
            for (int k = -2; k <= 2; k++) {
                art_line(im, 59, 58, 59 + 3 * k, 36, 1, rgb(20, 16, 4));
                art_ellipse(im, 59 + 3 * k, 36, 1, 3, gold);
            }
            art_fill_rect(im, 56, 54, 7, 2, rgb(18, 10, 4));
            break;
        case 1:  // Neptune: a white beard, the trident, the waves at his feet
            art_ellipse(im, 40, 31, 8, 5, hair);
            art_fill_rect(im, 38, 28, 5, 1, rgb(18, 8, 6));
            art_line(im, 62, 84, 62, 22, 2, iron);
            for (int k = -1; k <= 1; k++) art_line(im, 62 + 5 * k, 24, 62 + 5 * k, 14, 2, iron);
            art_fill_rect(im, 57, 24, 11, 2, iron);
            for (int x = 8; x < 72; x += 8) art_arc(im, x + 4, 82, 4, 180, 360, 2, rgb(10, 18, 30));
            break;
        case 2:  // Mercury: a winged hat and the herald's staff with its two snakes
            art_fill_rect(im, 29, 13, 22, 4, rgb(26, 26, 24));
            art_triangle(im, 28, 16, 22, 8, 31, 13, rgb(31, 31, 31));
            art_triangle(im, 52, 16, 58, 8, 49, 13, rgb(31, 31, 31));
            art_line(im, 62, 84, 62, 20, 2, gold);
            for (int y = 28; y < 60; y += 8) {
                art_line(im, 58, y, 66, y + 4, 1, rgb(4, 16, 6));
                art_line(im, 66, y + 4, 58, y + 8, 1, rgb(4, 16, 6));
            }
            art_triangle(im, 62, 20, 54, 16, 60, 24, rgb(31, 31, 31));
            art_triangle(im, 62, 20, 70, 16, 64, 24, rgb(31, 31, 31));
            break;
        case 3:  // Mars: a crested helmet, a spear and a round shield
            art_fill_rect(im, 30, 12, 20, 8, iron);
            art_fill_rect(im, 30, 19, 3, 8, iron);
            art_fill_rect(im, 47, 19, 3, 8, iron);
            art_ellipse(im, 40, 9, 11, 3, rgb(28, 4, 3));
            art_line(im, 62, 84, 62, 18, 2, rgb(14, 9, 5));
            art_triangle(im, 58, 20, 66, 20, 62, 8, iron);
            art_round_disc(im, 22, 58, 12, gold);
            art_round_disc(im, 22, 58, 10, rgb(24, 4, 4));
            art_round_disc(im, 22, 58, 3, gold);
            break;
        default:  // Venus: long dark hair, a rose held up, a shell behind her
            art_arc(im, 40, 30, 26, 200, 340, 2, rgb(30, 24, 24));
            art_line(im, 59, 53, 59, 36, 1, rgb(4, 18, 4));
            art_ellipse(im, 56, 44, 3, 1, rgb(4, 18, 4));
            art_round_disc(im, 59, 33, 4, rgb(28, 4, 10));
            art_round_disc(im, 59, 33, 2, rgb(31, 12, 16));
            break;
    }
    art_frame_rect(im, 0, 0, im.width, im.height, chosen ? rgb(31, 28, 8) : rgb(6, 4, 3));
}

// The pieces of a rating's column: base, a slice of the shaft, the crown.
void column_piece(ArtImage& im, int k) {
    art_clear(im, ART_CLEAR);
    const uint16_t stone = rgb(28, 27, 24), shade = rgb(18, 17, 15), gold = rgb(30, 24, 6);
    if (k == 0) {
        art_resize(im, 50, 14);
        art_clear(im, ART_CLEAR);
        art_fill_rect(im, 2, 0, 46, 6, stone);
        art_fill_rect(im, 0, 6, 50, 8, shade);
        art_fill_rect(im, 0, 6, 50, 2, stone);
    } else if (k == 1) {
        art_resize(im, 28, 1);
        art_fill_rect(im, 0, 0, 28, 1, stone);
        for (int x = 3; x < 28; x += 6) art_put(im, x, 0, shade);
        art_put(im, 27, 0, shade);
    } else if (k == 2) {
        art_resize(im, 62, 22);
        art_clear(im, ART_CLEAR);
        art_fill_rect(im, 4, 14, 54, 8, stone);
        art_fill_rect(im, 4, 20, 54, 2, shade);
        wreath(im, 31, 5, 9);
        art_round_disc(im, 31, 6, 3, gold);
    }
}

// The ratings' hall: a portico whose floor carries the four columns.
void ratings_hall(ArtImage& im) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const int n = int(noise(x, y, 23) % 2);
            art_put(im, x, y, y < 200 ? rgb(12 + y / 25, 17 + y / 25, 26) : rgb(22 + n, 20 + n, 16));
        }
    art_fill_rect(im, 0, 200, im.width, 3, rgb(14, 12, 9));
    art_text(im, SERIF_BOLD, 14, 10, 20, "The city's standing", rgb(30, 30, 28));
}

// The legion command buttons: go to the legion, send it back to its fort
// (or, at the fort, the fort itself), and the eagle of the empire's
// service, bright when chosen and dim when not.
void legion_command(ArtImage& im, int k) {
    plaque(im, 0);
    const uint16_t ink = rgb(4, 3, 2), gold = rgb(30, 24, 6);
    switch (k) {
        case 0:
            art_round_disc(im, 13, 13, 7, ink);
            art_round_disc(im, 13, 13, 5, rgb(18, 22, 28));
            art_line(im, 18, 18, 25, 25, 3, ink);
            break;
        case 1:
            art_line(im, 24, 14, 8, 14, 3, ink);
            art_triangle(im, 4, 14, 11, 8, 11, 20, ink);
            art_fill_rect(im, 8, 19, 16, 5, rgb(20, 12, 6));
            break;
        case 2:
            art_fill_rect(im, 5, 10, 20, 14, rgb(20, 12, 6));
            for (int x = 5; x < 25; x += 5) art_fill_rect(im, x, 6, 3, 4, rgb(20, 12, 6));
            art_fill_rect(im, 13, 17, 4, 7, ink);
            break;
        default: {
            const uint16_t c = k == 3 ? gold : rgb(14, 13, 12);
            art_triangle(im, 3, 10, 15, 14, 9, 20, c);
            art_triangle(im, 27, 10, 15, 14, 21, 20, c);
            art_round_disc(im, 15, 11, 3, c);
            art_fill_rect(im, 14, 14, 3, 10, c);
            break;
        }
    }
}

// A god's wrath: a yellow lightning bolt.
void bolt(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    art_triangle(im, 6, 0, 1, 9, 6, 8, rgb(31, 28, 4));
    art_triangle(im, 6, 7, 2, 8, 3, 16, rgb(31, 28, 4));
    art_line(im, 6, 0, 1, 9, 1, rgb(20, 12, 0));
}

}  // namespace

void art_advisors(ArtImage& im) {
    switch (im.group) {
        case IMAGE_GROUP_ADVISOR_ICONS: advisor_icon(im, im.index % 13, im.index >= 13); break;
        case IMAGE_GROUP_ADVISOR_BACKGROUND: hall(im); break;
        case IMAGE_GROUP_PRIORITY: priority_seal(im); break;
        case IMAGE_GROUP_LIST_ARROW: marker(im); break;
        case IMAGE_GROUP_GRAPH_BARS: graph_bar(im); break;
        case IMAGE_GROUP_COLUMN_PIECES: column_piece(im, im.index); break;
        case IMAGE_GROUP_RATINGS_BACKGROUND: ratings_hall(im); break;
        case IMAGE_GROUP_LEGION_COMMANDS: legion_command(im, im.index); break;
        case IMAGE_GROUP_WRATH_BOLT: bolt(im); break;
        case IMAGE_GROUP_GODS:
            if (im.index == 13) bottom_bar(im);
            else if (im.index == 14) graph_ground(im);
            else if (im.index == 15) festival(im);
            else if (im.index >= 16 && im.index <= 25) god(im, (im.index - 16) % 5, im.index >= 21);
            break;
        default: break;
    }
}
