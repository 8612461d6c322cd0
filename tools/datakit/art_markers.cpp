// Flags, standards and the dockers: the map's entry and exit flags waving,
// the standard of each kind of legion at its fort, the dockers at work.
#include "art.h"
#include "graphics/image_groups.h"

namespace {

const uint16_t ink = art_rgb(3, 3, 4), wood = art_rgb(15, 9, 4), gold = art_rgb(29, 23, 6),
               skin = art_rgb(27, 20, 14);

void canvas(ArtImage& im, int w, int h) {
    art_resize(im, w, h);
    art_clear(im, ART_CLEAR);
}

// A cloth hanging from a crossbar at (x, y), w wide and h long, rippling by frame.
void cloth(ArtImage& im, int x, int y, int w, int h, int frame, uint16_t c, uint16_t edge) {
    for (int col = 0; col < w; col++) {
        int sag = (col + frame) % 4 == 0 ? 1 : 0;
        art_fill_rect(im, x + col, y + sag, 1, h - sag, c);
        art_put(im, x + col, y + h - 1, edge);
    }
}

// The entry flags 0..3 (green, an arrow in) and exit flags 4..7 (red, an arrow
// out), each four frames of a flag in the wind.
void entry_exit_flag(ArtImage& im) {
    canvas(im, 24, 40);
    const int exit = im.index >= 4, frame = im.index % 4;
    art_fill_rect(im, 5, 3, 2, 36, wood);
    art_fill_rect(im, 3, 37, 6, 2, ink);
    const uint16_t c = exit ? art_rgb(24, 4, 4) : art_rgb(4, 20, 6);
    for (int col = 0; col < 16; col++) {
        int wave = ((col + 2 * frame) / 3) % 2;
        art_fill_rect(im, 7 + col, 4 + wave, 1, 12, c);
    }
    // The arrow: into the map for the entry, out for the exit.
    const uint16_t w = art_rgb(30, 30, 28);
    const int dir = exit ? 1 : -1, cx = 15, cy = 10;
    art_fill_rect(im, cx - 4, cy, 9, 2, w);
    for (int i = 0; i < 4; i++) art_fill_rect(im, cx + dir * (4 - i), cy - i + 0, 1, 2 + 2 * i, w);
    art_put(im, 6, 2, gold);
    art_put(im, 5, 2, gold);
}

// The standard of a fort's legion: eagle, a horse's head or crossed javelins
// on a pole with a red banner and round medals.
void fort_standard(ArtImage& im) {
    canvas(im, 16, 40);
    const int kind = im.index - 2;  // 0 javelins, 1 horsemen, 2 heavy foot
    art_fill_rect(im, 7, 6, 2, 34, wood);
    art_fill_rect(im, 3, 12, 10, 1, gold);
    cloth(im, 3, 13, 10, 9, 0, art_rgb(22, 3, 3), art_rgb(26, 20, 4));
    for (int m = 0; m < 3; m++) art_disc(im, 8, 25 + 4 * m, 1, gold);
    switch (kind) {
        case 0:  // crossed javelins
            art_line(im, 3, 1, 12, 10, 1, art_rgb(24, 24, 26));
            art_line(im, 12, 1, 3, 10, 1, art_rgb(24, 24, 26));
            break;
        case 1:  // a horse's head
            art_fill_rect(im, 6, 2, 5, 3, gold);
            art_fill_rect(im, 10, 4, 3, 2, gold);
            art_fill_rect(im, 6, 5, 3, 5, gold);
            art_put(im, 9, 3, ink);
            break;
        default:  // the eagle, wings spread
            art_fill_rect(im, 7, 3, 2, 6, gold);
            art_line(im, 2, 2, 7, 6, 1, gold);
            art_line(im, 13, 2, 8, 6, 1, gold);
            art_put(im, 8, 2, gold);
            art_put(im, 9, 3, ink);
            break;
    }
}

// A docker carrying a sack on the shoulder, feet at (x, y), leaning by lean.
void docker(ArtImage& im, int x, int y, int lean, uint16_t tunic) {
    art_fill_rect(im, x - 1, y - 4, 1, 4, ink);
    art_fill_rect(im, x + 1, y - 4, 1, 4, ink);
    art_fill_rect(im, x - 2, y - 10, 5, 6, tunic);
    art_fill_rect(im, x - 1 + lean, y - 13, 3, 3, skin);
    art_fill_rect(im, x + 1 + lean, y - 15, 5, 4, art_rgb(24, 20, 12));  // the sack
    art_frame_rect(im, x + 1 + lean, y - 15, 5, 4, art_rgb(14, 10, 4));
}

// Three pictures for each facing of the dock: one, two and three dockers at work.
void dockers(ArtImage& im) {
    canvas(im, 30, 30);
    im.sprite_offset_x = 74;
    im.sprite_offset_y = 30;
    const int facing = im.index / 3, n = im.index % 3 + 1;
    const int dx = facing % 2 ? -7 : 7, dy = facing < 2 ? 4 : -4;
    static constexpr uint16_t tunics[3] = {0x5a0a, 0x2d6b, 0x4e43};
    for (int k = 0; k < n; k++) docker(im, 12 + dx * (k - 1) / 2 + 2, 24 + dy * k / 2 - 2, k % 2, tunics[k]);
}

}  // namespace

void art_markers(ArtImage& image) {
    if (image.kind != ArtKind::Sprite && image.kind != ArtKind::Plain) return;
    switch (image.group) {
        case IMAGE_GROUP_ENTRY_EXIT_FLAGS: entry_exit_flag(image); return;
        case IMAGE_GROUP_FORT:
            if (image.index >= 2 && image.index <= 4) fort_standard(image);
            return;
        case IMAGE_GROUP_DOCK_WORKERS: dockers(image); return;
        default: return;
    }
}
