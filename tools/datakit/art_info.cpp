// The information windows' pictures: the people, workers and "get" icons of
// the window buttons' group, a portrait of every kind of figure, the legion's formations, standards and soldiers, and the morale gauge.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(r, g, b); }

// A rounded body from the neck (y0) down to the picture's bottom.
void body(ArtImage& im, int cx, int y0, int half, uint16_t c) {
    for (int y = y0; y < im.height; y++) {
        int w = std::min(half, 3 + (y - y0) * 2);
        art_fill_rect(im, cx - w, y, 2 * w, 1, c);
    }
}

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

// Portraits (group 190, index = entry - 1): a head and shoulders in the
// colours of the figure's trade, with its headgear.
struct Look {
    uint16_t ground, cloth;
    int hat;  // 0 bare, 1 helmet, 2 cap, 3 hood, 4 crown of leaves, 5 animal, 6 boat
};

Look look_of(int entry) {
    switch (entry) {
        case 1: return {rgb(20, 8, 10), rgb(26, 20, 4), 4};   // actor
        case 2: return {rgb(10, 14, 20), rgb(28, 28, 26), 0}; // barber
        case 3: return {rgb(8, 16, 22), rgb(10, 20, 26), 0};  // bath attendant
        case 4: return {rgb(18, 14, 8), rgb(20, 13, 6), 2};   // cart pusher
        case 5: return {rgb(20, 20, 10), rgb(28, 26, 10), 0}; // child
        case 6: return {rgb(22, 22, 22), rgb(30, 30, 30), 3}; // doctor
        case 7: return {rgb(12, 12, 16), rgb(14, 10, 6), 2};  // engineer
        case 9: return {rgb(14, 12, 10), rgb(12, 10, 8), 3};  // homeless
        case 10: return {rgb(22, 14, 6), rgb(28, 18, 4), 0};  // lion tamer
        case 11: return {rgb(14, 6, 6), rgb(24, 6, 6), 1};    // charioteer
        case 12: return {rgb(20, 16, 10), rgb(8, 18, 8), 2};  // market trader
        case 13: return {rgb(16, 16, 14), rgb(24, 22, 18), 0}; // citizen
        case 14: return {rgb(22, 20, 24), rgb(30, 30, 30), 4}; // priest
        case 15: return {rgb(10, 6, 6), rgb(18, 4, 4), 3};    // protester, criminal
        case 16: return {rgb(20, 18, 12), rgb(8, 8, 20), 0};  // tax collector
        case 17: return {rgb(12, 14, 18), rgb(14, 10, 6), 2}; // docker
        case 18: return {rgb(24, 10, 4), rgb(26, 8, 4), 1};   // prefect
        case 25: return {rgb(18, 14, 6), rgb(22, 16, 6), 2};  // trader
        case 26: case 41: case 42: return {rgb(10, 6, 6), rgb(24, 4, 4), 1};  // soldiers
        case 33: return {rgb(16, 10, 6), rgb(20, 18, 16), 1}; // gladiator
        case 52: return {rgb(14, 16, 22), rgb(10, 10, 26), 0}; // teacher
        case 53: return {rgb(18, 18, 18), rgb(10, 8, 6), 3};  // missionary
        case 54: case 55: case 56: return {rgb(10, 20, 8), rgb(30, 30, 30), 5};  // animals
        case 58: return {rgb(24, 20, 24), rgb(22, 6, 22), 4}; // patrician
        case 60: case 62: return {rgb(8, 14, 24), rgb(18, 12, 6), 6};  // boats
        default: return {rgb(12, 8, 6), rgb(18, 16, 12), (entry * 7) % 4};  // natives, enemies, others
    }
}

void portrait(ArtImage& im) {
    const int entry = im.index + 1;
    const Look k = look_of(entry);
    art_clear(im, k.ground);
    const int cx = im.width / 2;
    if (k.hat == 6) {  // a hull with a sail on water
        art_fill_rect(im, 0, 34, im.width, 14, rgb(6, 12, 22));
        for (int y = 0; y < 6; y++) art_fill_rect(im, 8 + y, 28 + y, 32 - 2 * y, 1, k.cloth);
        art_fill_rect(im, cx - 1, 6, 2, 22, rgb(10, 6, 2));
        for (int y = 0; y < 16; y++) art_fill_rect(im, cx + 1, 8 + y, 2 + y / 2 + 4, 1, rgb(30, 30, 28));
        art_frame_rect(im, 0, 0, im.width, im.height, rgb(24, 19, 6));
        return;
    }
    if (k.hat == 5) {  // an animal's head and body
        const uint16_t fur = entry == 54 ? rgb(30, 30, 28) : entry == 55 ? rgb(14, 14, 14) : rgb(28, 28, 28);
        art_fill_rect(im, 8, 24, 26, 14, fur);
        art_fill_rect(im, 10, 38, 4, 8, fur);
        art_fill_rect(im, 28, 38, 4, 8, fur);
        art_disc(im, 36, 20, 7, fur);
        art_put(im, 38, 18, rgb(2, 2, 2));
        if (entry == 56)
            for (int x = 10; x < 34; x += 5) art_fill_rect(im, x, 24, 2, 14, rgb(2, 2, 2));
        art_frame_rect(im, 0, 0, im.width, im.height, rgb(24, 19, 6));
        return;
    }
    body(im, cx, 28, 20, k.cloth);
    art_fill_rect(im, cx - 3, 24, 6, 5, rgb(27, 20, 14));
    art_disc(im, cx, 17, 9, rgb(27, 20, 14));
    art_put(im, cx - 3, 16, rgb(3, 2, 2));
    art_put(im, cx + 3, 16, rgb(3, 2, 2));
    art_fill_rect(im, cx - 2, 21, 5, 1, rgb(16, 6, 6));
    switch (k.hat) {
        case 1:  // helmet with a crest
            art_fill_rect(im, cx - 10, 7, 20, 6, rgb(22, 20, 12));
            art_fill_rect(im, cx - 2, 2, 4, 6, rgb(26, 4, 4));
            break;
        case 2: art_fill_rect(im, cx - 9, 7, 18, 4, rgb(16, 10, 4)); break;
        case 3:
            art_fill_rect(im, cx - 11, 8, 3, 16, k.cloth);
            art_fill_rect(im, cx + 8, 8, 3, 16, k.cloth);
            art_fill_rect(im, cx - 9, 6, 18, 4, k.cloth);
            break;
        case 4:
            for (int x = -8; x <= 8; x += 3) art_disc(im, cx + x, 9 - (x * x) / 40, 2, rgb(6, 20, 4));
            break;
        default: art_fill_rect(im, cx - 9, 8, 18, 3, rgb(8, 5, 3)); break;
    }
    art_frame_rect(im, 0, 0, im.width, im.height, rgb(24, 19, 6));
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
        // The first thirteen pictures are also the side panel's build-group
        // pictures, which are drawn as such.
        case IMAGE_GROUP_PORTRAITS:
            if (image.index > 12 && image.index < 63) portrait(image);
            break;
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
