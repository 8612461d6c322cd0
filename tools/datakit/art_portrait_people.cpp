// The people of the portraits (group 190): a head and shoulders lit from
// the upper left, with hair, beard, headgear and clothes, and the things drawn
// behind or before them.
#include "art_portrait_people.h"

#include <algorithm>
#include <cstdlib>

namespace art_portrait {

// Shades a colour by adding d to all three channels, then holds each within 0 to 31. Callers can
// therefore pass sums that leave the range: WHITE {29, 29, 27} with d = 4 becomes {31, 31, 31},
// losing its slight tint.
uint16_t ink(C c, int d) {
    return art_rgb(std::clamp(c.r + d, 0, 31), std::clamp(c.g + d, 0, 31), std::clamp(c.b + d, 0, 31));
}

namespace {

// body, face and headgear each take their geometry from here, which keeps them lined up. An
// adult's head spans rows 9 to 29, a child's 14 to 30. Horns and feathers reach up to row 1 on an
// adult, so raising the head soon pushes them off the picture.
Head head_of(const Person& p) { return p.child ? Head{24, 22, 7, 8} : Head{24, 19, 8, 10}; }

void body(ArtImage& im, const Person& p) {
    const Head h = head_of(p);
    const int top = h.cy + h.ry + 3, widest = p.child ? 16 : 21;
    for (int y = top; y < im.height; y++) {
        // The shoulders slope out two pixels a side per row until they reach the widest value. For
        // an adult the half width is 9 at row 32 and reaches 21 at row 38.
        const int half = std::min(widest, (p.child ? 7 : 9) + (y - top) * 2);
        art_fill_rect(im, h.cx - half, y, 2 * half + 1, 1, ink(p.cloth));
        art_put(im, h.cx - half, y, ink(OUTLINE));
        art_put(im, h.cx + half, y, ink(OUTLINE));
    }
    // The neckline and a fold from the left shoulder.
    art_triangle(im, h.cx - 4, top, h.cx + 4, top, h.cx, top + 5, ink(p.skin, -2));
    art_line(im, h.cx - 4, top, h.cx, top + 5, 1, ink(p.trim));
    art_line(im, h.cx + 4, top, h.cx, top + 5, 1, ink(p.trim));
    art_line(im, h.cx - 14, top + 6, h.cx + 6, im.height - 1, 2, ink(p.trim));
    // The neck.
    art_fill_rect(im, h.cx - 3, h.cy + h.ry - 3, 7, top - (h.cy + h.ry - 3), ink(p.skin, -2));
}

// Paints from back to front, each layer covering part of the one before: long hair, outline, ears,
// skin, hair, eyes, nose, beard, mouth. The mouth comes after the beard so that its corners stay
// visible.
void face(ArtImage& im, const Person& p) {
    const Head h = head_of(p);
    if (p.long_hair)  // hair falling behind the neck to the shoulders
        art_fill_rect(im, h.cx - h.rx - 1, h.cy - 2, 2 * h.rx + 3, h.ry + 8, ink(p.hair));
    // One pixel larger than the face, so a dark rim is left when the skin is filled in.
    art_ellipse(im, h.cx, h.cy, h.rx + 1, h.ry + 1, ink(OUTLINE));
    // Drawn before the skin, which then covers their inner part. The right ear is darker because
    // it lies away from the light.
    art_disc(im, h.cx - h.rx, h.cy + 1, 2, ink(p.skin, -3));  // the ears
    art_disc(im, h.cx + h.rx, h.cy + 1, 2, ink(p.skin, -5));
    for (int dy = -h.ry; dy <= h.ry; dy++)
        for (int dx = -h.rx; dx <= h.rx; dx++) {
            if (!art_in_ellipse(dx, dy, h.rx, h.ry)) continue;
            // Lit from the upper left.
            art_put(im, h.cx + dx, h.cy + dy, ink(p.skin, dx >= h.rx - 3 ? -3 : dx <= -h.rx + 2 && dy < 0 ? 1 : 0));
        }
    // These kinds enclose the head or cover the hairline, so no hair is painted for them. With the
    // others, such as Cap or Horns, the hair is painted and shows below the headgear's edge.
    const bool covered = p.hat == Hat::Helmet || p.hat == Hat::Hood || p.hat == Hat::Scarf || p.hat == Hat::Grille ||
                         p.hat == Hat::Turban || p.hat == Hat::Crest;
    if (p.hat != Hat::Bald && !covered)
        for (int dy = -h.ry; dy < 0; dy++)
            for (int dx = -h.rx; dx <= h.rx; dx++) {
                if (!art_in_ellipse(dx, dy, h.rx, h.ry)) continue;
                // The hairline dips one row lower in the middle: for an adult, hair reaches dy =
                // -6 where dx is within 2 of the centre and dy = -7 beside that.
                const bool top = dy < -h.ry / 2 - (std::abs(dx) < 3 ? 0 : 1);
                // Hair at the temples fills the two outermost columns and stops at dy = -2, just
                // above the ears.
                const bool side = std::abs(dx) >= h.rx - 1 && dy < -1;
                if (top || side) art_put(im, h.cx + dx, h.cy + dy, ink(p.hair, (dx + dy) % 3 == 0 ? 2 : 0));
            }
    // Eyes: a dark lash over a white with its pupil, the brows above.
    const int ey = h.cy;
    for (int side : {-1, 1}) {
        // The offsets differ because ex is the left edge of a three-pixel eye. The eyes cover cx -
        // 4 to cx - 2 and cx + 2 to cx + 4, which mirrors them about the nose.
        const int ex = side < 0 ? h.cx - 4 : h.cx + 2;
        art_fill_rect(im, ex, ey - 1, 3, 1, ink(OUTLINE));
        art_fill_rect(im, ex, ey, 3, 1, ink(WHITE));
        art_put(im, ex + 1, ey, ink({3, 3, 8}));
        // Light hair gets darker brows so that they stand out on the skin. FAIR_HAIR sums to 47
        // and gives {18, 13, 5}; RED_HAIR sums to 31 and is used as it is.
        const C brow = p.hair.r + p.hair.g > 40 ? C{p.hair.r - 8, p.hair.g - 8, p.hair.b - 4} : p.hair;
        if (p.frown) {
            // The ends are swapped between the sides so that both brows slope down towards the
            // nose.
            art_line(im, ex + (side < 0 ? 0 : 2), ey - 4, ex + (side < 0 ? 2 : 0), ey - 2, 1, ink(brow));
        } else {
            art_fill_rect(im, ex, ey - 3, 3, 1, ink(brow));
        }
    }
    // The nose with its shadow, the mouth.
    art_fill_rect(im, h.cx, ey + 1, 1, 3, ink(p.skin, -4));
    art_put(im, h.cx + 1, ey + 4, ink(p.skin, -7));
    art_put(im, h.cx - 1, ey + 4, ink(p.skin, -5));
    const int my = h.cy + (p.child ? 5 : 6);
    // From dy = 3 to 6 the beard keeps to |dx| > 3, leaving the nose and mouth clear. Below that
    // it fills the whole chin.
    if (p.beard == 2)
        for (int dy = 3; dy <= h.ry; dy++)
            for (int dx = -h.rx; dx <= h.rx; dx++)
                if (art_in_ellipse(dx, dy, h.rx, h.ry) && (dy > 6 || std::abs(dx) > 3))
                    art_put(im, h.cx + dx, h.cy + dy, ink(p.hair, (dx * 3 + dy) % 4 == 0 ? 2 : 0));
    // Stubble darkens alternate pixels of the skin colour and ignores the hair colour. The
    // nostrils at dx = -1 and 1, dy = 4 have an odd sum, so the pattern misses them.
    if (p.beard == 1)
        for (int dy = 4; dy <= h.ry; dy++)
            for (int dx = -h.rx + 1; dx < h.rx; dx++)
                if (art_in_ellipse(dx, dy, h.rx, h.ry) && (dx + dy) % 2 == 0)
                    art_put(im, h.cx + dx, h.cy + dy, ink(p.skin, -8));
    if (p.frown) {
        art_fill_rect(im, h.cx - 2, my, 5, 1, ink({12, 3, 3}));
        art_put(im, h.cx - 3, my + 1, ink({12, 3, 3}));
        art_put(im, h.cx + 3, my + 1, ink({12, 3, 3}));
    } else {
        art_fill_rect(im, h.cx - 2, my, 5, 1, ink({15, 5, 5}));
        art_put(im, h.cx - 3, my - 1, ink({15, 5, 5}));
        art_put(im, h.cx + 3, my - 1, ink({15, 5, 5}));
    }
}

void leaves(ArtImage& im, const Head& h, C leaf, C berry, bool berries) {
    for (int x = -h.rx; x <= h.rx; x += 3) {
        // The square term lowers the ends so that the wreath curves round the brow: on an adult x
        // = 1 gives row 13 and x = -8 gives row 16.
        const int y = h.cy - h.ry / 2 - 1 + (x * x) / 20;
        art_disc(im, h.cx + x, y, 2, ink(leaf));
        art_put(im, h.cx + x - 1, y - 1, ink(leaf, 6));
        // Integer division picks the leaves that bear a berry. An adult has leaves at -8, -5, -2,
        // 1, 4 and 7, and berries go to -8, -2, 1 and 7.
        if (berries && (x / 3) % 2 == 0) art_put(im, h.cx + x + 1, y + 1, ink(berry));
    }
}

// A metal dome over the head's top down to row cut (relative to the middle).
void dome(ArtImage& im, const Head& h, C metal, int cut, int grow) {
    // The row cut is itself painted. The eyes start at row -1, so a cut of -2 or less leaves them
    // visible, while the larger cuts of Grille and Crest hide them and those cases must paint eyes
    // again.
    for (int dy = -h.ry - grow; dy <= cut; dy++)
        for (int dx = -h.rx - grow; dx <= h.rx + grow; dx++)
            if (art_in_ellipse(dx, dy, h.rx + grow, h.ry + grow))
                art_put(im, h.cx + dx, h.cy + dy, ink(metal, dx < -2 && dy < -h.ry / 2 ? 4 : dx > h.rx - 2 ? -4 : 0));
    art_fill_rect(im, h.cx - h.rx - grow, h.cy + cut, 2 * (h.rx + grow) + 1, 1, ink(metal, -6));
}

// Runs over a finished face, so whatever it does not paint stays visible. The colour c has no
// effect on Wreath, Ivy, Horns or Spikes, which use fixed colours or the hair's.
void headgear(ArtImage& im, const Person& p) {
    const Head h = head_of(p);
    const C c = p.hat_colour;
    switch (p.hat) {
        case Hat::Bare:
        // Both draw nothing here; they differ in face, which leaves the hair out for Bald.
        case Hat::Bald: break;
        case Hat::Wreath: leaves(im, h, LEAF, LEAF, false); break;
        case Hat::Ivy: leaves(im, h, {8, 20, 6}, {18, 4, 20}, true); break;
        case Hat::Helmet:  // a Roman helmet: dome, brow band, cheek guards, crest
            dome(im, h, c, -3, 1);
            art_fill_rect(im, h.cx - h.rx - 1, h.cy - 3, 4, 9, ink(c, -2));
            art_fill_rect(im, h.cx + h.rx - 2, h.cy - 3, 4, 9, ink(c, -5));
            art_ellipse(im, h.cx, h.cy - h.ry - 2, 7, 3, ink(RED));
            art_fill_rect(im, h.cx - 7, h.cy - h.ry - 2, 15, 1, ink(RED, 4));
            break;
        case Hat::Cap: dome(im, h, c, -h.ry / 2, 0); break;
        case Hat::Leather:  // a charioteer's padded cap tied under the chin
            dome(im, h, c, -2, 1);
            for (int k = -h.rx; k <= h.rx; k += 3) art_fill_rect(im, h.cx + k, h.cy - h.ry, 1, h.ry - 2, ink(c, -6));
            art_line(im, h.cx - h.rx, h.cy - 1, h.cx - 3, h.cy + h.ry, 1, ink(c, -6));
            art_line(im, h.cx + h.rx, h.cy - 1, h.cx + 3, h.cy + h.ry, 1, ink(c, -6));
            break;
        case Hat::FurCap:
            dome(im, h, c, -h.ry / 2 + 1, 2);
            // This is the row of the dark rim that dome has just drawn, so the tufts must come
            // after it.
            for (int k = -h.rx; k <= h.rx; k += 2) art_put(im, h.cx + k, h.cy - h.ry / 2 + 1, ink(c, 5));
            break;
        case Hat::Horns:
            dome(im, h, IRON, -h.ry / 2, 1);
            for (int side : {-1, 1}) {
                art_line(im, h.cx + side * (h.rx - 1), h.cy - h.ry / 2 - 1, h.cx + side * (h.rx + 4), h.cy - h.ry - 3,
                         3, ink(OFF_WHITE));
                art_line(im, h.cx + side * (h.rx + 4), h.cy - h.ry - 3, h.cx + side * (h.rx + 3), h.cy - h.ry - 8, 2,
                         ink(OFF_WHITE));
            }
            break;
        case Hat::Spikes:  // limed hair standing up in spikes
            for (int k = -h.rx + 1; k <= h.rx - 1; k += 3)
                art_triangle(im, h.cx + k - 2, h.cy - h.ry / 2, h.cx + k + 2, h.cy - h.ry / 2, h.cx + k,
                             h.cy - h.ry - 5, ink(p.hair));
            break;
        case Hat::Feathers:
            art_fill_rect(im, h.cx - h.rx, h.cy - h.ry / 2, 2 * h.rx + 1, 2, ink(c));
            for (int k : {-5, 0, 5}) {
                // k / 3 truncates towards zero, giving -1, 0 and 1, so the outer feathers lean
                // apart equally.
                art_line(im, h.cx + k, h.cy - h.ry / 2, h.cx + k + k / 3, h.cy - h.ry - 7, 2, ink(WHITE));
                art_fill_rect(im, h.cx + k + k / 3 - 1, h.cy - h.ry - 8, 2, 3, ink(RED));
            }
            break;
        case Hat::Hood:
        case Hat::Scarf:
        case Hat::Turban: {
            // Cloth over the head and down both sides of the face.
            for (int dy = -h.ry - 2; dy <= h.ry + 2; dy++)
                for (int dx = -h.rx - 2; dx <= h.rx + 2; dx++) {
                    if (!art_in_ellipse(dx, dy, h.rx + 2, h.ry + 2)) continue;
                    // The opening is a smaller ellipse set two rows low. Its pixels are skipped,
                    // not painted, which lets the face drawn earlier show through.
                    const bool face_open = art_in_ellipse(dx, dy - 2, h.rx - 2, h.ry - 3) && dy > -h.ry / 2;
                    if (p.hat == Hat::Turban && dy > -h.ry / 2 + 1) continue;
                    if (!face_open)
                        art_put(im, h.cx + dx, h.cy + dy, ink(c, dx > h.rx - 2 ? -4 : (dy % 4 == 0) ? -2 : 0));
                }
            if (p.hat == Hat::Scarf)
                art_fill_rect(im, h.cx - h.rx + 1, h.cy - h.ry / 2 - 1, 2 * h.rx - 1, 2, ink(p.trim));
            if (p.hat == Hat::Turban)
                for (int k = 0; k < 3; k++)
                    art_line(im, h.cx - h.rx, h.cy - h.ry / 2 - 4 + 3 * k, h.cx + h.rx, h.cy - h.ry / 2 - 6 + 3 * k, 1,
                             ink(c, -6));
            if (p.hat != Hat::Turban) {  // the cloth falls onto the shoulders
                art_fill_rect(im, h.cx - h.rx - 2, h.cy, 4, h.ry + 6, ink(c, -1));
                art_fill_rect(im, h.cx + h.rx - 1, h.cy, 4, h.ry + 6, ink(c, -4));
            }
            break;
        }
        case Hat::Grille:  // a gladiator's closed helmet with its grille and crest
            // A cut of h.ry covers the whole face, so skin and eyes are painted anew below, and
            // the bars after them.
            dome(im, h, c, h.ry, 1);
            // The face shows through the bars.
            art_fill_rect(im, h.cx - 5, h.cy - 3, 11, 9, ink(p.skin, -3));
            art_fill_rect(im, h.cx - 4, h.cy - 1, 3, 1, ink(OUTLINE));
            art_fill_rect(im, h.cx + 2, h.cy - 1, 3, 1, ink(OUTLINE));
            for (int k = -4; k <= 4; k += 3) art_fill_rect(im, h.cx + k, h.cy - 3, 1, 9, ink(c, 3));
            art_fill_rect(im, h.cx - 5, h.cy + 1, 11, 1, ink(c, 3));
            art_fill_rect(im, h.cx - h.rx - 3, h.cy - 4, 2 * h.rx + 7, 2, ink(c, -3));  // the brim
            art_ellipse(im, h.cx, h.cy - h.ry - 2, 3, 4, ink(p.trim));
            break;
        case Hat::Crest:  // a Greek helmet: dome, nose guard and a tall crest front to back
            // The dome reaches below the eyes, which are therefore redrawn one row higher than in
            // face.
            dome(im, h, c, 1, 1);
            art_fill_rect(im, h.cx, h.cy - 3, 1, 6, ink(c, -3));
            // The eyes look out beside the nose guard.
            for (int ex : {h.cx - 5, h.cx + 2}) {
                art_fill_rect(im, ex, h.cy - 2, 4, 3, ink(p.skin, -2));
                art_fill_rect(im, ex, h.cy - 1, 3, 1, ink(WHITE));
                art_put(im, ex + 1, h.cy - 1, ink({3, 3, 8}));
            }
            art_ellipse(im, h.cx + 2, h.cy - h.ry - 3, 9, 4, ink(p.trim));
            art_fill_rect(im, h.cx - 7, h.cy - h.ry - 4, 18, 1, ink(p.trim, 4));
            break;
    }
}

}  // namespace

// A sky darkening upward, over ground of the given colour from row y.
void sky_and_ground(ArtImage& im, C sky, C ground, int horizon) {
    for (int y = 0; y < im.height; y++) {
        // The division drops the remainder, so the sky darkens in bands of six rows. With the
        // horizon at 36, rows 31 to 35 keep the plain colour and row 0 is 6 darker.
        const uint16_t c = y < horizon ? ink(sky, (y - horizon) / 6) : ink(ground, (y - horizon) % 4 == 0 ? -1 : 0);
        art_fill_rect(im, 0, y, im.width, 1, c);
    }
}

void wall(ArtImage& im, C stone) {
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            // Odd courses shift by 5, half a stone's length, so upright joints fall at x = 0, 10,
            // 20 in one course and 5, 15, 25 in the next.
            const int course = y / 6, joint = (y % 6 == 5) || ((x + (course % 2) * 5) % 10 == 0);
            art_put(im, x, y, ink(stone, joint ? -4 : 0));
        }
}

void frame(ArtImage& im) {
    art_frame_rect(im, 0, 0, im.width, im.height, ink({24, 19, 6}));
    art_frame_rect(im, 1, 1, im.width - 2, im.height - 2, ink({10, 7, 3}));
}

// The order matters, since each step paints over the last. Callers draw the background first and
// anything held in front of the figure afterwards.
void person(ArtImage& im, const Person& p) {
    body(im, p);
    face(im, p);
    headgear(im, p);
}

// The things of the build groups and trades, drawn behind or before a person.
void house(ArtImage& im, int x, int y) {
    art_fill_rect(im, x, y + 7, 13, 10, ink({28, 24, 16}));
    art_frame_rect(im, x, y + 7, 13, 10, ink(OUTLINE));
    art_triangle(im, x - 2, y + 7, x + 14, y + 7, x + 6, y, ink({25, 7, 4}));
    art_fill_rect(im, x + 5, y + 11, 3, 6, ink(OUTLINE));
}

void temple(ArtImage& im, int x, int y, int w) {
    art_triangle(im, x, y + 6, x + w, y + 6, x + w / 2, y, ink({28, 26, 20}));
    art_fill_rect(im, x, y + 6, w + 1, 2, ink({24, 22, 16}));
    for (int k = 1; k < w; k += 4) art_fill_rect(im, x + k, y + 8, 2, 16, ink({29, 28, 23}));
    art_fill_rect(im, x - 1, y + 24, w + 3, 2, ink({24, 22, 16}));
}

void columns(ArtImage& im, int x, int y, int w, int h, C stone) {
    art_fill_rect(im, x, y, w, 2, ink(stone, -3));
    // h is the height of the shafts alone; the lintel adds two rows. A width of 16 gives shafts at
    // 1, 6 and 11, alternately lighter and darker.
    for (int k = 1; k < w; k += 5) art_fill_rect(im, x + k, y + 2, 3, h, ink(stone, (k / 5) % 2 ? -1 : 1));
}

void scroll(ArtImage& im, int x, int y, int w, int h) {
    art_fill_rect(im, x, y, w, h, ink({30, 28, 20}));
    art_fill_rect(im, x - 2, y - 1, 3, h + 2, ink({20, 13, 6}));
    art_fill_rect(im, x + w - 1, y - 1, 3, h + 2, ink({20, 13, 6}));
    // k % 4 is 2 or 0 in turn, so the lines of writing alternate in length: 10 and 12 pixels for a
    // width of 16.
    for (int k = 2; k < h - 1; k += 2) art_fill_rect(im, x + 2, y + k, w - 4 - (k % 4), 1, ink({8, 6, 4}));
}

void amphora(ArtImage& im, int x, int y, C clay) {
    art_disc(im, x, y + 6, 4, ink(clay));
    art_triangle(im, x - 4, y + 7, x + 4, y + 7, x, y + 15, ink(clay));
    art_fill_rect(im, x - 1, y, 3, 4, ink(clay));
    art_fill_rect(im, x - 2, y - 1, 5, 1, ink(clay, -4));
    art_put(im, x - 2, y + 4, ink(clay, 5));
}

void shield(ArtImage& im, int x, int y, C face_colour) {
    art_fill_rect(im, x, y, 11, 20, ink(face_colour));
    art_frame_rect(im, x, y, 11, 20, ink({28, 22, 6}));
    art_disc(im, x + 5, y + 10, 2, ink({28, 22, 6}));
    art_fill_rect(im, x + 5, y + 2, 1, 16, ink({28, 22, 6}, -6));
}

void spear(ArtImage& im, int x, int y0, int y1) {
    // The shaft ends at row y1 - 1, so y1 itself is not painted.
    art_fill_rect(im, x, y0 + 4, 1, y1 - y0 - 4, ink({16, 10, 4}));
    art_triangle(im, x - 2, y0 + 5, x + 2, y0 + 5, x, y0, ink(IRON, 4));
}

void flames(ArtImage& im, int x, int y) {
    art_triangle(im, x - 5, y + 10, x + 5, y + 10, x, y - 4, ink({30, 12, 2}));
    art_triangle(im, x - 3, y + 10, x + 3, y + 10, x + 1, y + 1, ink({31, 26, 6}));
}

void horse_head(ArtImage& im, int x, int y, C coat) {
    // Neck, head and ear all use the unshaded coat colour. The zebra in animal finds the pixels to
    // stripe by matching exactly that colour, so shading added here would leave patches without
    // stripes.
    art_line(im, x, y + 22, x + 5, y + 4, 6, ink(coat));
    art_ellipse(im, x + 8, y + 4, 6, 4, ink(coat));
    art_triangle(im, x + 1, y + 1, x + 4, y + 1, x + 2, y - 4, ink(coat));
    art_put(im, x + 7, y + 3, ink(OUTLINE));
    art_fill_rect(im, x - 2, y + 2, 2, 16, ink({6, 4, 2}));  // the mane
}

}  // namespace art_portrait
