// The resource icons (group 129, image = resource): small pictures of each
// good on parchment: ears of wheat, a cabbage, figs, olives on a sprig, a
// bunch of grapes, a ham, amphorae of wine and of oil, ore, logs, a heap of
// clay with bricks, a marble block, a sword on a shield, a chair, a pot,
// coins and a helmet. No window reads positions 0 or past 17.
#include <algorithm>
#include <cstdlib>

#include "art.h"

namespace {

uint16_t rgb(int r, int g, int b) {
    uint16_t v = art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31));
    return v == ART_CLEAR ? uint16_t(v ^ 1) : v;
}

// An amphora: neck, handles and a round belly in the given colour.
void amphora(ArtImage& im, uint16_t body, uint16_t dark) {
    art_round_disc(im, 10, 11, 5, dark);
    art_round_disc(im, 10, 11, 4, body);
    art_fill_rect(im, 8, 3, 4, 4, body);
    art_fill_rect(im, 7, 2, 6, 1, dark);
    art_line(im, 7, 4, 5, 8, 1, dark);
    art_line(im, 13, 4, 15, 8, 1, dark);
    art_fill_rect(im, 9, 16, 2, 3, dark);
    art_put(im, 8, 9, rgb(30, 30, 28));
}

void draw(ArtImage& im, int r) {
    const uint16_t ink = rgb(6, 4, 2);
    switch (r) {
        case 1:  // wheat
            for (int k = 0; k < 3; k++) {
                int x = 6 + 4 * k;
                art_line(im, x + 1, 18, x, 6, 1, rgb(18, 14, 4));
                for (int g = 0; g < 4; g++) {
                    art_put(im, x - 1, 4 + 2 * g, rgb(30, 24, 6));
                    art_put(im, x + 1, 5 + 2 * g, rgb(28, 21, 5));
                }
            }
            break;
        case 2:  // vegetables: a cabbage and a carrot
            art_round_disc(im, 8, 11, 5, rgb(6, 18, 5));
            art_round_disc(im, 8, 11, 3, rgb(12, 24, 9));
            art_line(im, 13, 6, 17, 17, 1, rgb(29, 14, 3));
            art_line(im, 14, 6, 18, 16, 1, rgb(29, 14, 3));
            art_line(im, 13, 5, 12, 2, 1, rgb(5, 18, 4));
            break;
        case 3:  // figs: a whole fig on its stem and a halved one with its seeds
            art_round_disc(im, 7, 12, 4, rgb(12, 4, 12));
            art_triangle(im, 4, 11, 10, 11, 7, 5, rgb(12, 4, 12));
            art_fill_rect(im, 7, 3, 1, 3, rgb(8, 12, 3));
            art_put(im, 6, 10, rgb(20, 10, 20));
            art_round_disc(im, 14, 13, 4, rgb(12, 4, 12));
            art_round_disc(im, 14, 13, 3, rgb(29, 15, 14));
            for (int k = 0; k < 4; k++) art_put(im, 13 + k % 2 * 2, 12 + k / 2 * 2, rgb(30, 27, 18));
            break;
        case 4:  // olives hanging below a sprig, its narrow silvery leaves above
            art_line(im, 1, 8, 18, 5, 1, rgb(12, 9, 4));
            art_ellipse(im, 5, 5, 3, 1, rgb(13, 19, 11));
            art_ellipse(im, 11, 4, 3, 1, rgb(11, 17, 9));
            art_ellipse(im, 16, 3, 2, 1, rgb(13, 19, 11));
            for (int k = 0; k < 3; k++) {
                const int ox = 4 + 5 * k, oy = 13 - k;
                art_line(im, ox, oy - 4, ox, oy - 2, 1, rgb(12, 9, 4));
                art_ellipse(im, ox, oy, 2, 3, k == 1 ? rgb(13, 18, 4) : rgb(7, 4, 9));
                art_put(im, ox - 1, oy - 1, k == 1 ? rgb(24, 27, 14) : rgb(18, 16, 20));
            }
            break;
        case 5:  // vines: a bunch of grapes
            for (int row = 0; row < 4; row++)
                for (int k = 0; k <= 3 - row; k++) art_round_disc(im, 6 + 2 * row + 3 * k, 6 + 3 * row, 2, rgb(12, 4, 16));
            art_line(im, 10, 5, 12, 1, 1, rgb(6, 14, 3));
            break;
        case 6:  // meat: a leg of ham with its bone
            art_ellipse(im, 8, 11, 7, 5, rgb(18, 5, 4));
            art_ellipse(im, 8, 11, 5, 4, rgb(27, 10, 9));
            art_ellipse(im, 6, 10, 2, 1, rgb(30, 20, 18));
            art_fill_rect(im, 14, 10, 4, 3, rgb(29, 28, 24));
            art_round_disc(im, 18, 10, 1, rgb(30, 30, 27));
            art_round_disc(im, 18, 13, 1, rgb(30, 30, 27));
            break;
        case 7: amphora(im, rgb(18, 4, 6), ink); break;  // wine
        case 8: amphora(im, rgb(24, 23, 8), ink); break;  // oil
        case 9:  // ore: grey rocks with glints
            art_round_disc(im, 7, 13, 4, rgb(12, 12, 13));
            art_round_disc(im, 13, 12, 5, rgb(15, 15, 16));
            art_put(im, 12, 10, rgb(31, 26, 8));
            art_put(im, 6, 12, rgb(28, 14, 4));
            break;
        case 10:  // timber: three logs
            for (int k = 0; k < 3; k++) {
                int y = 6 + 4 * k;
                art_fill_rect(im, 3, y, 13, 3, rgb(17, 10, 4));
                art_round_disc(im, 16, y + 1, 1, rgb(26, 20, 11));
            }
            break;
        case 11:  // clay: a rounded heap of red clay dug from the pit and a brick made of it
            art_ellipse(im, 8, 13, 7, 8, rgb(21, 9, 4));
            art_fill_rect(im, 0, 14, 20, 6, rgb(27, 25, 19));
            art_ellipse(im, 6, 9, 3, 2, rgb(26, 13, 6));
            art_fill_rect(im, 1, 14, 14, 1, rgb(14, 6, 3));
            art_fill_rect(im, 9, 12, 9, 5, rgb(25, 10, 5));
            art_fill_rect(im, 9, 12, 9, 1, rgb(29, 15, 8));
            art_frame_rect(im, 9, 12, 9, 5, ink);
            break;
        case 12: {  // marble: a white block seen from above, its top, front and side, veined grey
            const uint16_t top = rgb(30, 30, 29), front = rgb(25, 25, 24), side = rgb(19, 19, 19);
            for (int y = 0; y < 4; y++) art_fill_rect(im, 4 + 3 - y, 4 + y, 10, 1, top);
            art_fill_rect(im, 4, 8, 10, 8, front);
            for (int x = 0; x < 4; x++) art_fill_rect(im, 14 + x, 7 - x, 1, 9, side);
            art_line(im, 5, 10, 9, 14, 1, rgb(15, 15, 17));
            art_line(im, 9, 5, 12, 6, 1, rgb(18, 18, 20));
            art_line(im, 4, 8, 14, 8, 1, ink);
            art_frame_rect(im, 4, 8, 11, 8, ink);
            art_line(im, 14, 8, 17, 5, 1, ink);
            art_line(im, 7, 4, 17, 4, 1, ink);
            art_line(im, 17, 4, 17, 12, 1, ink);
            art_line(im, 7, 4, 4, 7, 1, ink);
            break;
        }
        case 13:  // weapons: a sword over a shield
            art_round_disc(im, 10, 10, 7, rgb(22, 4, 3));
            art_round_disc(im, 10, 10, 2, rgb(30, 24, 6));
            art_line(im, 3, 17, 16, 3, 1, rgb(27, 27, 28));
            art_line(im, 4, 13, 7, 16, 1, rgb(20, 14, 4));
            break;
        case 14:  // furniture: a chair
            art_fill_rect(im, 6, 3, 2, 15, rgb(16, 9, 3));
            art_fill_rect(im, 6, 10, 9, 2, rgb(19, 11, 4));
            art_fill_rect(im, 13, 10, 2, 8, rgb(16, 9, 3));
            art_fill_rect(im, 6, 4, 2, 2, rgb(22, 14, 6));
            break;
        case 15:  // pottery: a round pot
            art_round_disc(im, 10, 12, 6, rgb(25, 12, 4));
            art_fill_rect(im, 7, 4, 6, 3, rgb(25, 12, 4));
            art_fill_rect(im, 6, 12, 9, 1, ink);
            break;
        case 16:  // money: gold coins
            for (int k = 0; k < 3; k++) {
                art_round_disc(im, 7 + 3 * k, 14 - 3 * k, 4, rgb(20, 15, 2));
                art_round_disc(im, 7 + 3 * k, 14 - 3 * k, 3, rgb(31, 25, 6));
            }
            break;
        case 17: {  // troops: a legionary's helmet from the side, its red crest, cheek and neck guards
            const uint16_t iron = rgb(22, 22, 21), shade = rgb(14, 14, 14);
            art_ellipse(im, 9, 13, 6, 7, iron);
            art_fill_rect(im, 2, 13, 14, 8, rgb(27, 25, 19));
            art_line(im, 14, 12, 18, 15, 2, iron);                    // the neck guard
            art_fill_rect(im, 4, 12, 4, 6, iron);                     // the cheek guard
            art_frame_rect(im, 4, 12, 4, 6, shade);
            art_fill_rect(im, 3, 12, 13, 1, rgb(28, 24, 8));          // the brow band
            art_ellipse(im, 9, 5, 6, 2, rgb(26, 4, 3));               // the crest
            for (int x = 4; x <= 14; x += 2) art_put(im, x, 3, rgb(31, 12, 8));
            art_put(im, 6, 9, rgb(31, 31, 30));
            break;
        }
        default: return;
    }
}

}  // namespace

void art_resources(ArtImage& image) {
    if (image.index < 1 || image.index > 17) return;
    art_clear(image, rgb(27, 25, 19));
    draw(image, image.index);
}
