// The information windows' pictures: the people, workers and "get" icons of
// the window buttons' group, the legion's formations, standards and soldiers,
// and the morale gauge.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(r, g, b); }

// Group 134: 12 the "get" arrow, 13 the residents, 14 the workers.
void window_icons(ArtImage& im) {
    if (im.index < 12 || im.index > 14) return;
    art_clear(im, ART_CLEAR);
    const uint16_t skin = rgb(27, 20, 14), dark = rgb(6, 4, 2);
    if (im.index == 12) {
        // An arrow pulling a crate in.
        art_fill_rect(im, 12, 8, 10, 10, rgb(20, 13, 5));
        art_frame_rect(im, 12, 8, 10, 10, dark);
        art_line(im, 1, 13, 9, 13, 3, rgb(3, 16, 3));
        for (int i = 0; i < 5; i++) art_fill_rect(im, 7 + i, 9 + i, 1, 9 - 2 * i, rgb(3, 16, 3));
        return;
    }
    // The windows print their numbers 16 px (residents) and 20 px (workers)
    // right of where they draw these, so the people stand within that width.
    const uint16_t cloth[3] = {rgb(26, 26, 24), rgb(8, 12, 24), rgb(24, 8, 6)};
    for (int p = 0; p < 3; p++) {
        const int cx = 2 + 5 * p, top = p == 1 ? 4 : 7;
        art_disc(im, cx + 1, top + 3, 2, skin);
        art_fill_rect(im, cx - 1, top + 6, 5, 12 - top + 5, cloth[p]);
        art_frame_rect(im, cx - 1, top + 6, 5, 12 - top + 5, dark);
    }
    if (im.index == 14) {  // a hammer over the workers
        art_line(im, 13, 6, 18, 1, 2, rgb(14, 9, 4));
        art_fill_rect(im, 15, 0, 4, 3, rgb(16, 16, 18));
    }
}

// Formations (group 197, 0..6), seen from above: 0 a close block, 2 and 3
// double lines across and along, 4 the charge, 5 and 6 open lines.
void formation(ArtImage& im) {
    art_clear(im, rgb(10, 16, 6));
    const uint16_t man = rgb(26, 4, 4), shield = rgb(30, 26, 8);
    auto soldier = [&](int x, int y) {
        art_fill_rect(im, x - 2, y - 2, 5, 5, man);
        art_put(im, x, y, shield);
    };
    switch (im.index) {
        case 0:
        case 1:
            for (int r = 0; r < 4; r++)
                for (int c = 0; c < 4; c++) soldier(18 + 8 * c, 18 + 8 * r);
            break;
        case 2:
            for (int c = 0; c < 6; c++) soldier(10 + 8 * c, 24), soldier(10 + 8 * c, 34);
            break;
        case 3:
            for (int r = 0; r < 6; r++) soldier(24, 10 + 8 * r), soldier(34, 10 + 8 * r);
            break;
        case 4:
            for (int i = 0; i < 6; i++) soldier(12 + 6 * i, 44 - 6 * i);
            for (int i = 0; i < 4; i++) art_fill_rect(im, 44 + i, 8 + i, 8 - 2 * i, 1, shield);
            break;
        case 5:
            for (int c = 0; c < 4; c++) soldier(8 + 14 * c, 22), soldier(8 + 14 * c, 38);
            break;
        default:
            for (int r = 0; r < 4; r++) soldier(22, 8 + 14 * r), soldier(38, 8 + 14 * r);
            break;
    }
    art_frame_rect(im, 0, 0, im.width, im.height, rgb(24, 19, 6));
}

// Morale (group 241, 0 full .. 20 none): a gauge filled from the bottom.
void morale(ArtImage& im) {
    art_clear(im, rgb(8, 6, 4));
    const int level = 20 - std::clamp(im.index, 0, 20);
    const int h = (im.height - 4) * level / 20;
    const uint16_t c = level > 13 ? rgb(4, 24, 4) : level > 6 ? rgb(28, 24, 4) : rgb(28, 4, 4);
    art_fill_rect(im, 2, im.height - 2 - h, im.width - 4, h, c);
    art_frame_rect(im, 0, 0, im.width, im.height, rgb(24, 19, 6));
}

// Legion soldiers (group 126): 0 legionary, 9 javelin thrower, 18 mounted
// auxiliary; 8 further on with the legion in place (shields raised).
void legion_soldier(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const int kind = im.index / 9, ready = im.index % 9 >= 8;
    const int cx = im.width / 2;
    const uint16_t tunic = rgb(24, 4, 4), metal = rgb(22, 22, 24), skin = rgb(27, 20, 14);
    if (kind == 2) {  // a horse under the rider
        art_fill_rect(im, 2, 20, 20, 7, rgb(14, 9, 4));
        art_fill_rect(im, 3, 27, 3, 5, rgb(14, 9, 4));
        art_fill_rect(im, 17, 27, 3, 5, rgb(14, 9, 4));
        art_fill_rect(im, 19, 14, 4, 8, rgb(14, 9, 4));
    }
    const int base = kind == 2 ? 20 : 31;
    art_fill_rect(im, cx - 3, base - 14, 7, 10, tunic);
    if (kind != 2) {
        art_fill_rect(im, cx - 3, base - 4, 2, 5, skin);
        art_fill_rect(im, cx + 2, base - 4, 2, 5, skin);
    }
    art_disc(im, cx, base - 18, 3, skin);
    art_fill_rect(im, cx - 3, base - 22, 7, 3, metal);
    if (kind == 0) art_fill_rect(im, ready ? cx - 7 : cx - 6, base - 14, 4, 9, rgb(28, 22, 4));
    else art_line(im, cx + 5, base - 2, cx + 5, base - 24, 1, rgb(14, 9, 4));
}

// Legion standards (group 127 outside the two point emblems): an eagle on a pole.
void legion_standard(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const int cx = im.width / 2;
    art_fill_rect(im, cx - 1, 6, 2, im.height - 6, rgb(12, 8, 4));
    art_fill_rect(im, cx - 6, 10, 12, 8, rgb(24, 4, 4));
    art_frame_rect(im, cx - 6, 10, 12, 8, rgb(30, 24, 6));
    art_draw_number(im, cx, 14, im.index % 5 + 1, 1, rgb(30, 26, 8));
    art_disc(im, cx, 4, 3, rgb(30, 24, 6));
}

}  // namespace

void art_info(ArtImage& image) {
    switch (image.group) {
        case IMAGE_GROUP_MESSAGE_ORNAMENTS: window_icons(image); break;
        case IMAGE_GROUP_ROW_PICTURES:
            if (image.index <= 6) formation(image);
            break;
        case IMAGE_GROUP_MORALE: morale(image); break;
        case IMAGE_GROUP_LEGION_BANNERS: legion_soldier(image); break;
        case IMAGE_GROUP_LEGION_FLAGS:
            if (image.index != 3 && image.index != 4) legion_standard(image);
            break;
        default: break;
    }
}
