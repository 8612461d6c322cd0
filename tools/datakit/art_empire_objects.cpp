// The pictures of the empire window: its carved stone frame with the eagle
// columns and the name plaque, the cities (the player's home city under its
// purple banner, walled Roman towns, trade towns with their market awnings,
// foreign villages of round huts), invasion galleys, the legion's and the
// enemy's battle markers, the map's decorations, the dots of land and sea
// routes, and the three marks of a route's yearly trade level.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

// Channels are clamped to 0..31 here, so callers can add grain or highlight offsets without
// checking the range. Opaque paint must not equal the value images are cleared with, so a colour
// that packs to ART_CLEAR has its lowest bit flipped, a change of one step.
uint16_t rgb(int r, int g, int b) {
    uint16_t v = art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31));
    return v == ART_CLEAR ? uint16_t(v ^ 1) : v;
}

// Hashes the position and seed, so the same pixel gets the same offset on every run. The
// arithmetic is unsigned, so it wraps cleanly and the remainder is 0..4, giving -2..2 after the
// shift. Adding 3 keeps seed 0 from cancelling its own term.
int grain(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed + 3) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 5) - 2;
}

// A triangle roof from (x, base) to (x + w, base) with its top at height h.
void roof(ArtImage& im, int x, int base, int w, int h, uint16_t c, uint16_t edge) {
    // Rows widen from the top until the last one spans the base, ending at base - 1. With w = 12
    // and h = 3, half is 2, 4 and 6, so the rows are 4, 8 and 12 pixels wide.
    for (int y = 0; y < h; y++) {
        int half = w * (y + 1) / (2 * h);
        art_fill_rect(im, x + w / 2 - half, base - h + y, 2 * half, 1, c);
    }
    // The edges are drawn after the fill, which would otherwise cover them.
    art_line(im, x, base - 1, x + w / 2, base - h, 1, edge);
    art_line(im, x + w / 2, base - h, x + w - 1, base - 1, 1, edge);
}

// A small house: whitewashed walls, a red tile roof, a dark door.
void house(ArtImage& im, int x, int y, int w, int h, uint16_t roof_colour) {
    art_fill_rect(im, x, y, w, h, rgb(28, 26, 21));
    art_fill_rect(im, x + w - 2, y, 2, h, rgb(20, 18, 14));  // shaded side
    // The roof overhangs the walls by one pixel on each side and rises above y, so the caller must
    // leave that space free: a house 6 wide at y = 15 has its roof in rows 12 to 14.
    roof(im, x - 1, y, w + 2, std::max(3, w / 2), roof_colour, rgb(12, 4, 2));
    art_fill_rect(im, x + w / 2 - 1, y + h - 3, 2, 3, rgb(6, 4, 3));
}

// (x, y) is the top left of a shape 12 wide and 11 high: the roof takes rows y to y + 2, the beam
// y + 3, the columns y + 4 to y + 8 and the step the last two.
void temple(ArtImage& im, int x, int y) {
    art_fill_rect(im, x, y + 9, 12, 2, rgb(26, 25, 22));
    for (int k = 0; k < 4; k++) art_fill_rect(im, x + 1 + 3 * k, y + 4, 2, 5, rgb(30, 30, 28));
    art_fill_rect(im, x, y + 3, 12, 1, rgb(27, 26, 23));
    roof(im, x, y + 3, 12, 3, rgb(29, 28, 25), rgb(16, 15, 13));
}

// A wall of sandstone with battlements around a rounded yard.
void town_wall(ArtImage& im, int x, int y, int w, int h) {
    uint16_t wall = rgb(24, 20, 13), dark = rgb(13, 10, 6);
    // Painted first and shifted right and down, so the wall hides all of it but a lower right rim.
    art_ellipse(im, x + w / 2 + 1, y + h / 2 + 2, w / 2, h / 2, rgb(2, 2, 1));  // shadow
    art_ellipse(im, x + w / 2, y + h / 2, w / 2, h / 2, wall);
    // Radii two pixels smaller than the wall's leave a ring of wall standing around the yard.
    art_ellipse(im, x + w / 2, y + h / 2, w / 2 - 2, h / 2 - 2, rgb(19, 17, 11));
    // These dark pixels run across the middle row of the whole oval, every third column. The
    // houses are drawn later and cover some of them.
    for (int k = 0; k < w; k += 3) art_put(im, x + k, y + h / 2, dark);
    art_fill_rect(im, x + w / 2 - 2, y + h - 3, 4, 3, dark);  // the gate
}

// (x, y) is the top of the pole, and the gold knob goes one row above it. The home city passes y =
// 1, which puts the knob on row 0.
void banner(ArtImage& im, int x, int y, uint16_t cloth) {
    art_line(im, x, y, x, y + 12, 1, rgb(8, 6, 3));
    art_fill_rect(im, x + 1, y, 6, 5, cloth);
    art_fill_rect(im, x + 1, y + 5, 3, 1, cloth);
    art_put(im, x, y - 1, rgb(31, 26, 6));
}

// Sets its own 40 by 30 size, so the coordinates below are fixed pixels in that canvas. Each town
// is painted from the ground up: wall and yard first, then the buildings, since later shapes cover
// earlier ones.
void draw_city(ArtImage& im, int kind) {
    art_resize(im, 40, 30);
    art_clear(im, ART_CLEAR);
    uint16_t tile = rgb(24, 8, 4);
    switch (kind) {
        case 0:  // Roman town
            town_wall(im, 4, 8, 32, 20);
            house(im, 9, 15, 6, 5, tile);
            house(im, 24, 15, 7, 5, tile);
            house(im, 17, 19, 6, 4, tile);
            temple(im, 14, 5);
            break;
        case 1:  // the home city: larger, with the governor's purple banner
            // The gold oval has radii 19 and 11 around the same centre as the wall's 18 and 10, so
            // a thin gold rim shows outside the wall wherever the wall's shadow doesn't cover it.
            // It has to come before the wall.
            art_ellipse(im, 20, 19, 19, 11, rgb(31, 26, 6));
            town_wall(im, 2, 9, 36, 20);
            house(im, 6, 16, 6, 5, tile);
            house(im, 28, 16, 6, 5, tile);
            house(im, 12, 20, 6, 4, tile);
            house(im, 22, 20, 6, 4, tile);
            temple(im, 14, 6);
            banner(im, 31, 1, rgb(18, 3, 18));
            break;
        case 2:  // a trade town: market awnings and amphorae by the gate
            town_wall(im, 3, 8, 34, 20);
            house(im, 8, 14, 6, 5, tile);
            house(im, 26, 14, 6, 5, tile);
            // Three stalls, each five pixels wide, start at x = 11, 17 and 23, which leaves a one
            // pixel gap between them. Even stripes are red, so both ends of an awning are red.
            for (int k = 0; k < 3; k++) {
                int x = 11 + 6 * k;
                for (int s = 0; s < 5; s++)
                    art_fill_rect(im, x + s, 19, 1, 3, s % 2 ? rgb(30, 28, 22) : rgb(28, 8, 4));
                art_fill_rect(im, x, 22, 5, 2, rgb(14, 9, 4));
            }
            art_round_disc(im, 33, 24, 2, rgb(20, 9, 4));
            art_round_disc(im, 6, 24, 2, rgb(20, 9, 4));
            art_round_disc(im, 20, 6, 4, rgb(31, 25, 6));  // the gold coin sign
            art_round_disc(im, 20, 6, 2, rgb(24, 17, 2));
            break;
        default: {  // a foreign village: palisade and round thatched huts
            art_ellipse(im, 20, 20, 17, 9, rgb(12, 8, 4));
            art_ellipse(im, 20, 20, 15, 7, rgb(17, 14, 8));
            // k moves in twos, so k % 4 == 0 holds for every second stake: the stakes alternate
            // between rows 13 and 12 and give the fence a jagged top.
            for (int k = 0; k < 34; k += 2) art_put(im, 3 + k, 12 + (k % 4 == 0), rgb(8, 5, 2));
            // Each pair places one hut: its floor is centred two rows below the point and its roof
            // reaches five rows above it. The lowest hut is last in the list, so it overlaps those
            // behind it.
            const int huts[4][2] = {{10, 17}, {20, 14}, {29, 18}, {16, 23}};
            for (const auto& h : huts) {
                art_ellipse(im, h[0], h[1] + 2, 4, 3, rgb(20, 15, 8));
                roof(im, h[0] - 5, h[1] + 1, 11, 6, rgb(21, 17, 6), rgb(9, 6, 2));
            }
            banner(im, 33, 3, rgb(4, 14, 6));
            break;
        }
    }
}

// A galley coming to land: dark hull, oars, a square red sail.
void draw_galley(ArtImage& im) {
    // draw_decoration also calls this for its picture 0, after its own resize and clear. Doing
    // both again here lets the function work alone for the landing point as well.
    art_resize(im, 30, 30);
    art_clear(im, ART_CLEAR);
    art_ellipse(im, 15, 24, 13, 3, rgb(6, 14, 22));  // wake
    // The hull narrows by one pixel at each end per row, with widths 24, 22, 20 and 18, and
    // darkens towards the keel.
    for (int y = 0; y < 4; y++) art_fill_rect(im, 3 + y, 19 + y, 24 - 2 * y, 1, rgb(12 - y, 7, 3));
    art_put(im, 27, 18, rgb(12, 7, 3));
    for (int k = 0; k < 5; k++) art_line(im, 7 + 4 * k, 21, 5 + 4 * k, 26, 1, rgb(20, 15, 8));
    art_line(im, 15, 4, 15, 19, 1, rgb(8, 5, 2));
    // The sail goes over the mast, leaving the mast visible only above row 6 and below row 15.
    art_fill_rect(im, 9, 6, 13, 10, rgb(24, 4, 3));
    art_fill_rect(im, 9, 10, 13, 1, rgb(30, 26, 20));
    art_fill_rect(im, 9, 6, 13, 1, rgb(8, 5, 2));
}

// Both markers share the canvas size and the dark backing disc centred on (15, 17); only the
// emblem on top differs.
void draw_marker(ArtImage& im, bool legion) {
    art_resize(im, 30, 30);
    art_clear(im, ART_CLEAR);
    art_round_disc(im, 15, 17, 12, rgb(1, 1, 1));
    if (legion) {
        // A red shield with a gold boss under the eagle standard.
        art_fill_rect(im, 8, 9, 14, 18, rgb(8, 6, 2));
        // One pixel smaller on every side than the rectangle before it, so that one remains as a
        // border.
        art_fill_rect(im, 9, 10, 12, 16, rgb(25, 3, 3));
        art_fill_rect(im, 9, 17, 12, 1, rgb(31, 25, 6));
        art_round_disc(im, 15, 17, 2, rgb(31, 26, 8));
        art_line(im, 15, 2, 15, 9, 1, rgb(20, 14, 4));
        art_line(im, 11, 3, 15, 5, 1, rgb(31, 25, 6));
        art_line(im, 19, 3, 15, 5, 1, rgb(31, 25, 6));
        art_round_disc(im, 15, 3, 1, rgb(31, 25, 6));
    } else {
        // A dark round shield and a crossed axe and sword.
        art_round_disc(im, 15, 17, 9, rgb(6, 5, 4));
        art_round_disc(im, 15, 17, 8, rgb(14, 4, 3));
        art_round_disc(im, 15, 17, 2, rgb(20, 20, 20));
        art_line(im, 6, 6, 24, 26, 1, rgb(24, 24, 25));
        art_line(im, 24, 6, 6, 26, 1, rgb(18, 12, 6));
        art_fill_rect(im, 22, 4, 5, 4, rgb(22, 22, 23));
    }
}

void draw_decoration(ArtImage& im, int which) {
    art_resize(im, 30, 30);
    art_clear(im, ART_CLEAR);
    // The remainder lets any index from 0 upwards pick one of the ten pictures, so higher indices
    // repeat the set.
    switch (which % 10) {
        case 0: draw_galley(im); break;
        case 1:  // a wood
            // The multipliers scatter the trees without random numbers: x becomes 6, 13, 20, 7 and
            // 14, while y alternates between 12 and 17. Each crown is drawn over the top of its
            // trunk.
            for (int k = 0; k < 5; k++) {
                int x = 6 + (k * 7) % 20, y = 12 + (k * 5) % 10;
                art_line(im, x, y, x, y + 6, 1, rgb(8, 5, 2));
                art_round_disc(im, x, y, 4, rgb(3, 10 + k % 3, 3));
            }
            break;
        case 2:  // a mountain with snow
            // The left half is lit and the right half shaded. In the first two rows half is 0, so
            // the rock has no width there and the snow drawn afterwards forms the peak.
            for (int y = 0; y < 20; y++) {
                int half = y * 13 / 20;
                art_fill_rect(im, 15 - half, 6 + y, half, 1, rgb(16, 14, 11));
                art_fill_rect(im, 15, 6 + y, half, 1, rgb(10, 9, 7));
            }
            // The same slope as the rock, plus one centre pixel: the snow rows are 1, 1, 3, 3 and
            // 5 wide. If the slope above changes, this one must change with it.
            for (int y = 0; y < 5; y++) art_fill_rect(im, 15 - y * 13 / 20, 6 + y, 2 * (y * 13 / 20) + 1, 1, rgb(30, 30, 31));
            break;
        case 3:  // palm trees
            for (int k = 0; k < 2; k++) {
                int x = 10 + 10 * k;
                art_line(im, x, 10, x + 2, 26, 1, rgb(12, 8, 3));
                // Even fronds reach up to row 6 and odd ones run level at row 10, spread from x -
                // 6 to x + 6.
                for (int a = 0; a < 5; a++) art_line(im, x, 10, x - 6 + 3 * a, 6 + (a % 2) * 4, 1, rgb(4, 15, 4));
            }
            break;
        case 4:  // waves
            // The cast drops the fraction towards zero, so each wave moves by at most one row
            // around rows 10, 16 and 22.
            for (int k = 0; k < 3; k++)
                for (int x = 0; x < 22; x++)
                    art_put(im, 4 + x, 10 + 6 * k + int(2 * std::sin(x / 2.0)), rgb(24, 28, 30));
            break;
        case 5:  // a lighthouse
            art_fill_rect(im, 11, 8, 8, 18, rgb(27, 25, 20));
            art_fill_rect(im, 11, 14, 8, 2, rgb(20, 7, 4));
            art_fill_rect(im, 10, 4, 10, 4, rgb(20, 18, 14));
            art_round_disc(im, 15, 5, 2, rgb(31, 28, 8));
            break;
        case 6:  // temple ruins
            // Tall and broken columns end on the same row: a top at 10 with height 14 and a top at
            // 15 with height 9 both reach down to row 24.
            for (int k = 0; k < 4; k++) art_fill_rect(im, 6 + 5 * k, 10 + (k % 2) * 5, 3, 14 - (k % 2) * 5, rgb(28, 27, 24));
            art_fill_rect(im, 4, 24, 22, 3, rgb(22, 21, 18));
            break;
        case 7:  // tents of a camp
            for (int k = 0; k < 3; k++) roof(im, 3 + 8 * k, 24, 9, 8, rgb(24, 21, 14), rgb(10, 8, 4));
            break;
        case 8:  // a camel
            art_ellipse(im, 15, 15, 7, 4, rgb(22, 16, 8));
            art_round_disc(im, 13, 11, 3, rgb(22, 16, 8));
            art_line(im, 21, 14, 25, 8, 1, rgb(22, 16, 8));
            art_round_disc(im, 25, 8, 1, rgb(22, 16, 8));
            for (int k = 0; k < 4; k++) art_line(im, 10 + 3 * k, 18, 10 + 3 * k, 25, 1, rgb(18, 12, 6));
            break;
        default:  // fishing boats
            for (int k = 0; k < 2; k++) {
                art_fill_rect(im, 4 + 12 * k, 18 + 4 * k, 10, 2, rgb(14, 9, 4));
                art_line(im, 9 + 12 * k, 8 + 4 * k, 9 + 12 * k, 18 + 4 * k, 1, rgb(8, 5, 2));
                roof(im, 9 + 12 * k, 17 + 4 * k, 6, 8, rgb(29, 28, 24), rgb(16, 15, 13));
            }
            break;
    }
}

void draw_route_dot(ArtImage& im, bool sea) {
    art_resize(im, 10, 10);
    art_clear(im, ART_CLEAR);
    // The dark disc is one pixel larger than the pale one, which outlines the dot against the map.
    art_round_disc(im, 5, 5, 3, sea ? rgb(4, 10, 20) : rgb(8, 4, 2));
    art_round_disc(im, 5, 5, 2, sea ? rgb(29, 30, 31) : rgb(28, 18, 6));
}

// Sandstone with a carved border, the frame's material.
void stone(ArtImage& im, int x0, int y0, int w, int h, int seed) {
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            // Grain depends on the pixel's place in the image, not in the rectangle, so
            // neighbouring calls with the same seed join without a seam. The plaque relies on this
            // when it lays its pediment row by row.
            int d = grain(x, y, seed);
            art_put(im, x, y, rgb(23 + d, 19 + d, 12 + d / 2));
        }
}

// Light top and left edges with dark bottom and right ones make the piece look raised. Call it
// after stone, which would paint over the edges; the dark lines come last and so own the two
// shared corners.
void bevel(ArtImage& im, int x, int y, int w, int h) {
    art_fill_rect(im, x, y, w, 1, rgb(30, 28, 22));
    art_fill_rect(im, x, y, 1, h, rgb(30, 28, 22));
    art_fill_rect(im, x, y + h - 1, w, 1, rgb(9, 7, 4));
    art_fill_rect(im, x + w - 1, y, 1, h, rgb(9, 7, 4));
}

// Unlike the city and marker painters, this keeps the size the image arrives with and measures
// from w and h. The index picks the piece, and an index without a case gets plain bevelled stone.
void draw_frame_piece(ArtImage& im) {
    int w = im.width, h = im.height;
    art_clear(im, rgb(20, 16, 10));
    switch (im.index) {
        case 0:  // a side post
        case 1:  // a beam
            stone(im, 0, 0, w, h, im.index);
            bevel(im, 0, 0, w, h);
            if (im.index == 0) {
                for (int y = 10; y < h; y += 20) art_round_disc(im, w / 2, y, 3, rgb(15, 11, 6));
            } else {
                for (int x = 10; x < w; x += 20) art_round_disc(im, x, h / 2, 3, rgb(15, 11, 6));
            }
            break;
        case 2:  // a corner rosette
            stone(im, 0, 0, w, h, 2);
            bevel(im, 0, 0, w, h);
            art_round_disc(im, w / 2, h / 2, 5, rgb(31, 25, 8));
            art_round_disc(im, w / 2, h / 2, 2, rgb(20, 13, 3));
            break;
        case 3:  // the panel under the map: blocks of stone
            stone(im, 0, 0, w, h, 3);
            for (int y = 0; y < h; y += 20) art_fill_rect(im, 0, y, w, 1, rgb(13, 10, 6));
            // Courses are 20 rows high and their upright joints alternate: the course at y = 0 has
            // its joint at x = 0, the one at y = 20 at w / 2. The minimum cuts the last joint off
            // at the bottom edge.
            for (int y = 0; y < h; y += 20)
                art_fill_rect(im, (y / 20) % 2 ? w / 2 : 0, y, 1, std::min(20, h - y), rgb(13, 10, 6));
            break;
        case 6:
        case 7: {  // an eagle column on each side of the plaque
            art_clear(im, ART_CLEAR);
            int cx = w / 2;
            art_fill_rect(im, cx - 9, h - 10, 18, 10, rgb(22, 18, 11));
            bevel(im, cx - 9, h - 10, 18, 10);
            // Grain is taken at x = 0 with a fixed seed, so a whole row of the shaft shares one
            // shade and both columns match. The shaft fills the space between the capital and the
            // base, so it needs a height above 34.
            for (int y = 24; y < h - 10; y++) {
                int d = grain(0, y, 6);
                art_fill_rect(im, cx - 6, y, 12, 1, rgb(26 + d, 24 + d, 20));
                art_fill_rect(im, cx - 6 + 3, y, 1, 1, rgb(17, 15, 12));
                art_fill_rect(im, cx + 6 - 4, y, 1, 1, rgb(17, 15, 12));
            }
            art_fill_rect(im, cx - 9, 20, 18, 4, rgb(24, 20, 12));
            // The gilded eagle with spread wings.
            for (int k = 0; k < 14; k++) {
                // Fourteen lines fan out from the breast to form each wing, the tips dropping from
                // row 4 to 10 and the gold darkening outwards. The longest reaches 17 pixels from
                // the centre.
                art_line(im, cx, 14, cx - 4 - k, 4 + k / 2, 1, rgb(31, 25 - k / 3, 6));
                art_line(im, cx, 14, cx + 4 + k, 4 + k / 2, 1, rgb(31, 25 - k / 3, 6));
            }
            art_round_disc(im, cx, 11, 3, rgb(31, 26, 8));
            art_round_disc(im, cx, 7, 2, rgb(30, 24, 6));
            art_fill_rect(im, cx - 4, 16, 8, 4, rgb(28, 22, 5));
            break;
        }
        case 8: {  // the name plaque: a pediment over a stone beam, a medallion, the name band
            art_clear(im, ART_CLEAR);
            // Half the width grows from 40 in the first row to 40 + 39 * 126 / 40 = 162 in the
            // last. The sloping edge lines end at x = 4 and w - 5, which meets the stone exactly
            // when w is 332.
            for (int y = 0; y < 40; y++) {
                int half = 40 + y * 126 / 40;
                stone(im, w / 2 - half, 10 + y, 2 * half, 1, 8);
            }
            art_line(im, w / 2 - 40, 10, 4, 49, 1, rgb(30, 28, 22));
            art_line(im, w / 2 + 40, 10, w - 5, 49, 1, rgb(9, 7, 4));
            art_fill_rect(im, w / 2 - 40, 10, 80, 1, rgb(30, 28, 22));
            art_round_disc(im, w / 2, 32, 7, rgb(31, 25, 8));
            art_round_disc(im, w / 2, 32, 4, rgb(20, 3, 18));
            stone(im, 0, 50, w, 30, 9);
            bevel(im, 0, 50, w, 30);
            // The band starts at x = 64 to clear the medallion on the left, whose disc around x =
            // 33 ends at 45, and stops six pixels short of the right edge.
            art_fill_rect(im, 64, 54, w - 70, 23, rgb(29, 27, 20));
            bevel(im, 64, 54, w - 70, 23);
            art_round_disc(im, 33, 65, 12, rgb(20, 14, 4));
            art_round_disc(im, 33, 65, 10, rgb(31, 25, 8));
            art_round_disc(im, 33, 65, 6, rgb(20, 3, 18));
            break;
        }
        default:
            stone(im, 0, 0, w, h, im.index);
            bevel(im, 0, 0, w, h);
            break;
    }
}

// A round bronze button: 0 normal, 1 hovered, 2 pressed, 3 disabled.
void button_face(ArtImage& im, int state) {
    const int w = im.width, h = im.height, r = std::min(w, h) / 2 - 1;
    art_clear(im, rgb(20, 16, 10));
    int lift = state == 1 ? 3 : state == 3 ? -6 : 0;
    // The rim disc is one pixel larger than the face. When pressed, the rim turns light and the
    // face moves a pixel right and down, so the button appears sunk.
    art_round_disc(im, w / 2, h / 2, r, state == 2 ? rgb(30, 28, 22) : rgb(8, 6, 3));
    art_round_disc(im, w / 2 + (state == 2 ? 1 : 0), h / 2 + (state == 2 ? 1 : 0), r - 1, state == 3 ? rgb(14, 14, 13) : rgb(24 + lift, 17 + lift, 7 + lift / 2));
}

// The advisors' signs: a bust, a scroll, a column of the ratings.
void advisor_sign(ArtImage& im, int sign, int state) {
    // The centre moves by the same pixel as the pressed face from button_face, so the sign stays
    // in place on it. Draw the face first, because it clears the image.
    const int cx = im.width / 2 + (state == 2 ? 1 : 0), cy = im.height / 2 + (state == 2 ? 1 : 0);
    const uint16_t ink = state == 3 ? rgb(9, 9, 9) : rgb(6, 3, 1);
    switch (sign) {
        case 0:
            art_disc(im, cx, cy - 3, 3, ink);
            art_fill_rect(im, cx - 5, cy + 2, 11, 4, ink);
            art_fill_rect(im, cx - 3, cy + 1, 7, 1, ink);
            break;
        case 1:
            art_fill_rect(im, cx - 4, cy - 6, 9, 12, ink);
            art_fill_rect(im, cx - 3, cy - 5, 7, 10, state == 3 ? rgb(14, 14, 13) : rgb(28, 25, 18));
            for (int k = 0; k < 3; k++) art_fill_rect(im, cx - 2, cy - 3 + 3 * k, 5, 1, ink);
            break;
        default:
            art_fill_rect(im, cx - 4, cy - 7, 9, 2, ink);
            art_fill_rect(im, cx - 2, cy - 5, 5, 10, ink);
            art_fill_rect(im, cx - 4, cy + 5, 9, 2, ink);
            break;
    }
}

// The sign on a button: '?' help, a cross to close, the scales of trade.
void button_sign(ArtImage& im, int sign, int state) {
    // Shifted for the pressed state just as the face is, so the two must keep the same offset.
    const int cx = im.width / 2 + (state == 2 ? 1 : 0), cy = im.height / 2 + (state == 2 ? 1 : 0);
    uint16_t ink = state == 3 ? rgb(9, 9, 9) : rgb(6, 3, 1);
    switch (sign) {
        case 0:
            art_fill_rect(im, cx - 3, cy - 6, 6, 2, ink);
            art_fill_rect(im, cx + 2, cy - 5, 2, 4, ink);
            art_fill_rect(im, cx - 1, cy - 2, 3, 2, ink);
            art_fill_rect(im, cx - 1, cy, 2, 2, ink);
            art_fill_rect(im, cx - 1, cy + 4, 2, 2, ink);
            break;
        case 1:
            // Both strokes of the cross are drawn in one pass, mirrored about cy, each two pixels
            // wide over 11 rows.
            for (int d = -5; d <= 5; d++) {
                art_fill_rect(im, cx + d - 1, cy + d, 2, 1, ink);
                art_fill_rect(im, cx + d - 1, cy - d, 2, 1, ink);
            }
            break;
        default:
            art_fill_rect(im, cx, cy - 7, 1, 13, ink);
            art_fill_rect(im, cx - 6, cy - 5, 13, 1, ink);
            // k takes only -1 and 1, one for each pan: two cords spread from the beam's end to a
            // pan seven pixels wide.
            for (int k = -1; k <= 1; k += 2) {
                art_line(im, cx + 6 * k, cy - 5, cx + 6 * k - 3, cy + 1, 1, ink);
                art_line(im, cx + 6 * k, cy - 5, cx + 6 * k + 3, cy + 1, 1, ink);
                art_fill_rect(im, cx + 6 * k - 3, cy + 1, 7, 1, ink);
            }
            art_fill_rect(im, cx - 3, cy + 6, 7, 1, ink);
            break;
    }
}

void draw_arrow(ArtImage& im, bool right, bool held) {
    button_face(im, held ? 2 : 0);
    // held counts as 0 or 1 here, which matches the one pixel shift of the pressed face.
    const int cx = im.width / 2 + held, cy = im.height / 2 + held;
    // Columns shrink from 13 pixels high to 1 at the tip. For a left arrow the x positions run the
    // other way, so the tip lies at cx - 3.
    for (int k = 0; k < 7; k++) {
        int x = right ? cx - 3 + k : cx + 3 - k;
        art_fill_rect(im, x, cy - (6 - k), 1, 2 * (6 - k) + 1, rgb(6, 3, 1));
    }
}

void draw_button(ArtImage& im) {
    // Indices 12 and 13 are the left arrow, 14 and 15 the right one, with the odd index held down.
    // Below 12 each sign has four states in a row: index 7 is sign 1, the cross, in state 3,
    // disabled.
    if (im.index >= 12) return draw_arrow(im, im.index >= 14, im.index % 2 == 1);
    button_face(im, im.index % 4);
    button_sign(im, im.index / 4, im.index % 4);
}

}  // namespace

// Chooses the painter by image group, and the index then selects a variant or state within it. A
// group without a case leaves the image as it came.
void art_empire_objects(ArtImage& image) {
    switch (image.group) {
        case IMAGE_GROUP_EMPIRE_FRAME: draw_frame_piece(image); break;
        case IMAGE_GROUP_EMPIRE_HOME_CITY: draw_city(image, 1); break;
        case IMAGE_GROUP_EMPIRE_TRADE_CITY: draw_city(image, 2); break;
        case IMAGE_GROUP_EMPIRE_ROMAN_CITY: draw_city(image, 0); break;
        case IMAGE_GROUP_EMPIRE_FOREIGN_CITY: draw_city(image, 3); break;
        case IMAGE_GROUP_EMPIRE_LANDING_POINT: draw_galley(image); break;
        case IMAGE_GROUP_EMPIRE_LEGION_MARKER: draw_marker(image, true); break;
        case IMAGE_GROUP_EMPIRE_ENEMY_MARKER: draw_marker(image, false); break;
        case IMAGE_GROUP_EMPIRE_PICTURES: draw_decoration(image, image.index); break;
        // Shares the ten decorations with the case above but starts three further on: index 0
        // gives the palm trees, and index 7 wraps round to the galley.
        case IMAGE_GROUP_EMPIRE_OBJECTS: draw_decoration(image, image.index + 3); break;
        case IMAGE_GROUP_EMPIRE_LAND_ROUTE: draw_route_dot(image, false); break;
        case IMAGE_GROUP_EMPIRE_SEA_ROUTE: draw_route_dot(image, true); break;
        case IMAGE_GROUP_EMPIRE_BUTTONS: draw_button(image); break;
        // The notice of an opened route borrows the trade advisor's button and
        // the message window's return button.
        case IMAGE_GROUP_ADVISOR_BUTTONS:
            if (image.index >= 12 && image.index <= 15) {
                button_face(image, image.index - 12);
                button_sign(image, 2, image.index - 12);
            } else if (image.index < 12) {
                // The advisors (a bust) from 0, a scroll from 4, the ratings (a column) from 9.
                const int base = image.index < 4 ? 0 : image.index < 9 ? 4 : 9, state = (image.index - base) & 3;
                // Each run counts its states from its own base. Index 8 is 4 past the scroll's
                // base, so the mask brings it back to state 0, while index 11 is 2 past the
                // column's base and is drawn pressed.
                button_face(image, state);
                advisor_sign(image, base == 0 ? 0 : base == 4 ? 1 : 2, state);
            }
            break;
        case IMAGE_GROUP_MESSAGE_ORNAMENTS:
            // Only these four indices are painted, all as left arrows, and only index 6 is held
            // down. Other images of the group stay untouched.
            if (image.index >= 4 && image.index <= 7) draw_arrow(image, false, image.index == 6);
            break;
        default: break;
    }
}

// The marks beside a traded good: one, two or three stacked loads for the
// yearly levels 15, 25 and 40.
void art_empire_marks(ArtImage& image) {
    // art_empire_map passes its images with an index above 0 to this function. The clamp keeps the
    // number of loads between one and three, whatever the index.
    art_clear(image, ART_CLEAR);
    int level = std::clamp(image.index, 1, 3);
    for (int k = 0; k < level; k++) {
        // Loads stack upwards from the bottom, with tops at rows 14, 9 and 4. Each is four rows
        // high, so one clear row separates them.
        int y = 14 - 5 * k;
        art_fill_rect(image, 4, y, 12, 4, rgb(8, 5, 2));
        art_fill_rect(image, 5, y + 1, 10, 2, rgb(30, 24, 6));
    }
}
