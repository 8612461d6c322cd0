// Life on the water that is no one's work: the fish that circle a fishing
// point, jumping out of the rings they leave, and the flotsam that drifts
// down the river (a log, a branch with its leaves, a small cask, a patch of
// foam that spreads and is gone). Only the pictures the figures show are
// drawn; a drifter's unused positions stay one clear pixel.
#include <cmath>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(r, g, b); }

// A flat ring on the water: an ellipse twice as wide as high, as the
// isometric view shows a circle.
void ring(ArtImage& image, int cx, int cy, int rx, uint16_t c) {
    if (rx <= 0) return;
    int ry = rx / 2 > 0 ? rx / 2 : 1;
    for (int a = 0; a < 48; a++) {
        double t = a * 3.14159265 / 24;
        art_put(image, cx + int(std::lround(rx * std::cos(t))), cy + int(std::lround(ry * std::sin(t))), c);
    }
}

// A fish's cycle of n frames: rings spreading, then the leap out and back
// with a splash, the rings of the splash spreading after it.
void draw_fish(ArtImage& image, int frame, int n) {
    constexpr int FW = 30, FH = 22, CX = 15, CY = 16;
    art_resize(image, FW, FH);
    art_clear(image, ART_CLEAR);
    uint16_t foam = rgb(26, 29, 31), dim = rgb(16, 22, 27), fish = rgb(18, 21, 24), belly = rgb(28, 28, 26),
             fin = rgb(10, 12, 15), eye = rgb(3, 3, 4);
    int leap_from = n / 3, leap_to = 2 * n / 3;
    if (frame < leap_from || frame >= leap_to) {
        // The rings of the last dive widen and fade.
        int age = frame < leap_from ? frame + n - leap_to : frame - leap_to, span = n - (leap_to - leap_from);
        int r = 2 + age * 10 / span;
        ring(image, CX, CY, r, age * 2 < span ? foam : dim);
        if (r > 5) ring(image, CX, CY, r - 4, dim);
    } else {
        // In the air: up on an arc from one side of the ring to the other,
        // head first, the body turning over at the top.
        double t = (double(frame - leap_from) + 0.5) / double(leap_to - leap_from);
        int x = CX - 7 + int(std::lround(14 * t));
        int y = CY - 2 - int(std::lround(36 * t * (1 - t)));
        int tilt = t < 0.4 ? -1 : t > 0.6 ? 1 : 0;  // nose up, level, nose down
        for (int i = -3; i <= 3; i++) {
            int yy = y + (tilt * i) / 2;
            art_put(image, x + i, yy, fish);
            art_put(image, x + i, yy + 1, i > -3 && i < 3 ? belly : fish);
        }
        art_put(image, x + 4, y + (tilt * 4) / 2, fish);  // the head and its eye
        art_put(image, x + 3, y + (tilt * 3) / 2, eye);
        art_put(image, x - 4, y - 1 - (tilt * 4) / 2 + tilt * 2, fin);  // the tail
        art_put(image, x - 4, y + 2 - (tilt * 4) / 2 + tilt * 2, fin);
        art_put(image, x, y - 1 + (tilt == 0 ? 0 : 0), fin);            // the back fin
        // The splash where it left the water and drops falling off it.
        ring(image, CX - 7, CY, 2, foam);
        art_put(image, CX - 7, CY - 2 - (frame - leap_from) % 3, foam);
        if (t > 0.6) ring(image, CX + 7, CY, 1, dim);
    }
    image.sprite_offset_x = CX;
    image.sprite_offset_y = CY;
}

// A drifter's picture p (0..4): it rocks on the current, p is how far.
void draw_drifter(ArtImage& image, int variant, int p) {
    constexpr int DW = 16, DH = 12, CX = 8, CY = 8;
    art_resize(image, DW, DH);
    art_clear(image, ART_CLEAR);
    uint16_t wet = rgb(10, 17, 22), foam = rgb(24, 28, 30);
    int bob = p >= 3 ? 1 : 0;
    switch (variant) {
        case 0: {  // a log, its cut ends pale
            uint16_t bark = rgb(12, 8, 4), wood = rgb(24, 18, 10);
            for (int i = 0; i < 11; i++) {
                int x = 2 + i, y = CY - 2 + bob + (i * (1 + p % 2)) / 11 - (p % 2);
                art_fill_rect(image, x, y, 1, 2, bark);
            }
            art_put(image, 2, CY - 2 + bob - (p % 2), wood);
            art_put(image, 12, CY - 1 + bob, wood);
            break;
        }
        case 1:
        case 2: {  // a broken branch, still green
            uint16_t stick = rgb(14, 9, 4), leaf = variant == 1 ? rgb(8, 18, 5) : rgb(18, 16, 4);
            for (int i = 0; i < 9; i++) art_put(image, 3 + i, CY - 1 + bob - i / 4, stick);
            art_put(image, 7, CY - 3 + bob, stick);
            art_fill_rect(image, 6 + p % 2, CY - 5 + bob, 3, 2, leaf);
            art_fill_rect(image, 10, CY - 4 + bob, 3, 2, leaf);
            art_put(image, 4, CY - 2 + bob, leaf);
            break;
        }
        default: {  // foam that spreads and is gone
            for (int i = 0; i <= p; i++) {
                art_put(image, CX - 1 - 2 * i, CY - (i % 2), foam);
                art_put(image, CX + 1 + 2 * i, CY - ((i + 1) % 2), foam);
            }
            ring(image, CX, CY, 1 + p, p < 3 ? foam : rgb(18, 24, 28));
            break;
        }
    }
    // The water lapping on both sides of it.
    if (variant < 3) {
        art_fill_rect(image, 1, CY + 1 + bob, 3, 1, wet);
        art_fill_rect(image, 11, CY + 1 + bob, 3, 1, foam);
    }
    image.sprite_offset_x = CX;
    image.sprite_offset_y = CY;
}

}  // namespace

void art_water(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    if (image.group == IMAGE_GROUP_FISH) {
        // Odd markers show the first 18 pictures, even ones the next 24.
        if (image.index < 18) draw_fish(image, image.index, 18);
        else if (image.index < 42) draw_fish(image, image.index - 18, 24);
        return;
    }
    if (image.group == IMAGE_GROUP_RIVER_DRIFTER_SPECIAL) {
        // The log that carries the special picture: a small chest lashed on it.
        draw_drifter(image, 0, image.index);
        const int bob = image.index >= 3 ? 1 : 0;
        art_fill_rect(image, 6, 3 + bob, 4, 3, rgb(20, 12, 4));
        art_frame_rect(image, 6, 3 + bob, 4, 3, rgb(8, 5, 2));
        art_put(image, 8, 4 + bob, rgb(31, 26, 8));
        return;
    }
    int variant = image.group - IMAGE_GROUP_RIVER_DRIFTER;
    if (variant < 0 || variant > 3) return;
    if (image.index <= 4) {
        draw_drifter(image, variant, image.index);
    } else {
        art_resize(image, 1, 1);
        art_clear(image, ART_CLEAR);
        image.sprite_offset_x = 0;
        image.sprite_offset_y = 0;
    }
}
