// The training grounds of the entertainers and the soldiers, each 3 x 3: the
// gladiator school round its sand ring, the lion pit with its cages, the
// actors' colony with its stage and masks, the chariot maker's yard with its
// wheels and a finished chariot, and the military academy's walled drill yard.
#include <algorithm>
#include <cmath>

#include "art_boxes.h"
#include "graphics/image_groups.h"

namespace {

constexpr Rgb earth{20, 15, 9}, paving{23, 21, 17}, iron{7, 7, 8}, red_cloth{25, 4, 4}, tawny{27, 19, 8},
    skin{26, 19, 13};

// A ring of ground: an ellipse whose inner wall shows at the back, the
// floor sunk depth pixels below the rim.
void sunken_ring(ArtImage& im, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t depth, Rgb rim, Rgb wall,
                 uint16_t floor) {
    art_ellipse(im, cx, cy, rx + 4, ry + 3, tone(rim));
    art_ellipse(im, cx, cy, rx + 4, ry + 3 - 1, tone(rim, 6, 5));
    for (int32_t y = -ry; y <= ry; y++)
        for (int32_t x = -rx; x <= rx; x++) {
            if (x * x * ry * ry + y * y * rx * rx > rx * rx * ry * ry) continue;
            const int32_t fy = y - depth;  // the floor is this ellipse moved down
            const bool on_floor = x * x * ry * ry + fy * fy * rx * rx <= rx * rx * ry * ry;
            art_put(im, cx + x, cy + y, on_floor ? floor : ((x + y) % 4 ? tone(wall) : tone(wall, 4, 5)));
        }
}

// A person a dozen pixels high standing at (x, y), tunic in c; facing the
// right when right.
void person(ArtImage& im, int32_t x, int32_t y, Rgb c, bool right) {
    art_fill_rect(im, x - 1, y - 3, 1, 3, tone(skin, 3, 4));
    art_fill_rect(im, x + 1, y - 3, 1, 3, tone(skin, 3, 4));
    art_fill_rect(im, x - 2, y - 9, 5, 6, tone(c));
    art_fill_rect(im, x + 1, y - 9, 2, 6, tone(c, 3, 4));
    art_disc(im, x, y - 11, 2, tone(skin));
    art_put(im, x + (right ? 3 : -3), y - 7, tone(skin));
}

// A gladiator: bronze helmet, a red shield on one arm and a short sword.
void gladiator(ArtImage& im, int32_t x, int32_t y, bool right) {
    person(im, x, y, {22, 18, 12}, right);
    art_fill_rect(im, x - 2, y - 14, 5, 3, tone(gold, 4, 5));
    const int32_t s = right ? -1 : 1;
    art_fill_rect(im, x + 3 * s - 1, y - 10, 3, 6, tone(red_cloth));
    art_put(im, x + 3 * s, y - 8, tone(gold));
    art_line(im, x - 3 * s, y - 8, x - 6 * s, y - 11, 1, tone({28, 28, 29}));
}

// A spoked wheel of radius r, its axle at (x, y), seen a little from the side.
void wheel(ArtImage& im, int32_t x, int32_t y, int32_t r, Rgb c) {
    for (int32_t a = 0; a < 360; a += 4) {
        const double t = a * 3.14159265 / 180;
        art_put(im, x + int32_t(std::lround(std::cos(t) * r * 0.6)), y + int32_t(std::lround(std::sin(t) * r)), tone(c));
        art_put(im, x + int32_t(std::lround(std::cos(t) * (r * 0.6 - 1))), y + int32_t(std::lround(std::sin(t) * r)),
                tone(c, 3, 4));
    }
    for (int k = 0; k < 4; k++) {
        const double t = k * 3.14159265 / 4;
        art_line(im, x - int32_t(std::lround(std::cos(t) * r * 0.55)), y - int32_t(std::lround(std::sin(t) * r * 0.9)),
                 x + int32_t(std::lround(std::cos(t) * r * 0.55)), y + int32_t(std::lround(std::sin(t) * r * 0.9)), 1,
                 tone(c, 4, 5));
    }
    art_disc(im, x, y, 1, tone(iron, 2, 1));
}

// A lion lying or pacing: tawny body, dark mane, tail with a tuft.
void lion(ArtImage& im, int32_t x, int32_t y, bool right) {
    const int32_t s = right ? 1 : -1;
    art_ellipse(im, x, y - 4, 8, 3, tone(tawny));
    art_ellipse(im, x, y - 3, 7, 2, tone(tawny, 4, 5));
    for (int32_t k : {-5, -2, 2, 5}) art_fill_rect(im, x + k, y - 2, 1, 3, tone(tawny, 3, 4));
    art_disc(im, x + 7 * s, y - 7, 4, tone({15, 8, 3}));
    art_disc(im, x + 8 * s, y - 6, 2, tone(tawny, 6, 5));
    art_put(im, x + 9 * s, y - 7, tone(iron));
    art_line(im, x - 8 * s, y - 5, x - 12 * s, y - 9, 1, tone(tawny, 4, 5));
    art_disc(im, x - 12 * s, y - 9, 1, tone({15, 8, 3}));
}

// A theatre mask: a pale face with dark eyes and mouth, laughing or weeping.
void mask(ArtImage& im, int32_t x, int32_t y, Rgb face, bool laughing) {
    art_ellipse(im, x, y, 5, 6, tone(face));
    art_ellipse(im, x + 1, y + 1, 4, 5, tone(face, 4, 5));
    art_fill_rect(im, x - 3, y - 2, 2, 2, tone(iron));
    art_fill_rect(im, x + 2, y - 2, 2, 2, tone(iron));
    const int32_t bend = laughing ? 1 : -1;
    art_fill_rect(im, x - 2, y + 3, 5, 1, tone(iron));
    art_put(im, x - 3, y + 3 - bend, tone(iron));
    art_put(im, x + 3, y + 3 - bend, tone(iron));
}

// A banner on a pole: the cloth hangs down from a crossbar.
void banner(ArtImage& im, int32_t x, int32_t y, int32_t height, Rgb cloth, uint16_t emblem) {
    art_fill_rect(im, x, y - height, 1, height, tone(wood, 4, 5));
    art_fill_rect(im, x - 4, y - height, 9, 1, tone(wood));
    art_fill_rect(im, x - 3, y - height + 1, 7, 9, tone(cloth));
    art_fill_rect(im, x + 1, y - height + 1, 3, 9, tone(cloth, 3, 4));
    art_put(im, x, y - height + 4, emblem);
    art_put(im, x - 1, y - height + 5, emblem);
    art_put(im, x + 1, y - height + 5, emblem);
    art_triangle(im, x - 3, y - height + 10, x + 3, y - height + 10, x, y - height + 13, tone(cloth, 3, 4));
}

// A pointed roof over a box's top, rising peak pixels: a shed or a tower.
void shed(ArtImage& im, Ground g, Area a, int32_t height, Rgb wall, Rgb roof, int32_t peak) {
    area_box(im, g, a, 0, height, wall, tone(wall, 5, 6));
    area_roof(im, g, a, height, peak, roof);
}

void gladiator_school(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(earth, 6, 5));
    // The barracks of the fighters behind the ring, a weapons rack beside it.
    shed(im, g, {-0.95, -0.35, -0.95, 0.05}, 16, {27, 22, 15}, tiles, 10);
    face_opening(im, g, {-0.95, -0.35, -0.95, 0.05}, true, 0.4, 0.6, 0, 8, 2, tone(iron, 2, 1));
    face_opening(im, g, {-0.95, -0.35, -0.95, 0.05}, false, 0.3, 0.5, 4, 9, 0, tone(iron, 2, 1));
    for (int32_t k = 0; k < 4; k++) {
        int32_t x, y;
        area_point(g, 0.1 + 0.12 * k, -0.8, 0, &x, &y);
        art_line(im, x, y, x, y - 14, 1, tone(wood, 3, 4));
        art_disc(im, x, y - 15, 1, tone({28, 28, 29}));
    }
    // The sand ring, sunk below its wooden fence, with two fighters and a post.
    int32_t cx, cy;
    area_point(g, 0.35, 0.3, 0, &cx, &cy);
    sunken_ring(im, cx, cy, 42, 20, 5, stone, {16, 12, 8}, tone(sand));
    for (int32_t x = -44; x <= 44; x += 6) {
        const int32_t rim = int32_t(std::lround(23 * std::sqrt(std::max(0.0, 1.0 - double(x) * x / (46.0 * 46.0)))));
        art_fill_rect(im, cx + x, cy + rim - 5, 2, 6, tone(wood));
    }
    art_fill_rect(im, cx - 44, cy + 14, 1, 1, tone(wood));
    art_fill_rect(im, cx + 16, cy - 8, 3, 12, tone(wood));  // the training post
    art_fill_rect(im, cx + 16, cy - 8, 1, 12, tone(wood, 6, 5));
    gladiator(im, cx - 10, cy + 6, true);
    gladiator(im, cx + 2, cy + 7, false);
    banner(im, g.cx - g.hw + 30, g.cy + 2, 26, red_cloth, tone(gold));
    banner(im, g.cx + g.hw - 30, g.cy + 2, 26, red_cloth, tone(gold));
}

void lion_pit(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(paving));
    // The cages along the back: a stone block with three barred dens, a lion in one.
    const Area cages{-0.95, 0.55, -0.95, -0.5};
    area_box(im, g, cages, 0, 17, stone, tone(stone, 6, 5));
    area_roof(im, g, cages, 17, 5, {14, 13, 12});
    for (int den = 0; den < 3; den++) {
        const double s = 0.07 + 0.31 * den;
        face_opening(im, g, cages, true, s, s + 0.24, 1, 11, 3, tone(iron, 2, 1));
        int32_t x, y;
        if (den == 1) {
            face_point(g, cages, true, s + 0.12, 1, &x, &y);
            lion(im, x, y + 1, true);
        }
        for (double b = s + 0.03; b < s + 0.24; b += 0.045) {
            face_point(g, cages, true, b, 1, &x, &y);
            art_fill_rect(im, x, y - 13, 1, 14, tone({15, 15, 17}));
        }
    }
    // The keeper's hut at the right-hand corner.
    shed(im, g, {0.6, 0.95, -0.95, -0.35}, 12, {27, 24, 18}, {12, 10, 8}, 8);
    // The deep round pit in front, a lion pacing on its floor behind an iron rail.
    int32_t x, y;
    area_point(g, 0.3, 0.35, 0, &x, &y);
    sunken_ring(im, x, y, 40, 19, 9, stone, {12, 10, 8}, tone(earth));
    lion(im, x - 4, y + 10, false);
    for (int32_t k = -42; k <= 42; k += 5) {
        const int32_t rim = int32_t(std::lround(22 * std::sqrt(std::max(0.0, 1.0 - double(k) * k / (44.0 * 44.0)))));
        art_fill_rect(im, x + k, y + rim - 6, 1, 6, tone(iron));
        art_put(im, x + k, y + rim - 6, tone({16, 16, 18}));
    }
}

void actor_colony(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(paving, 6, 5));
    // The actors' house: two storeys of yellow plaster under a blue-grey roof.
    const Area house{-0.95, 0.05, -0.95, -0.15};
    area_box(im, g, house, 0, 24, {29, 25, 12}, tone({29, 25, 12}, 5, 6));
    area_roof(im, g, house, 24, 11, {10, 13, 19});
    for (double s = 0.12; s < 0.9; s += 0.2) {
        face_opening(im, g, house, true, s, s + 0.08, 4, 10, 2, tone({10, 8, 6}));
        face_opening(im, g, house, true, s, s + 0.08, 15, 19, 1, tone({10, 8, 6}));
    }
    // The masks of comedy and tragedy over the door.
    int32_t x, y;
    face_point(g, house, true, 0.5, 22, &x, &y);
    mask(im, x - 6, y + 6, {30, 30, 28}, true);
    mask(im, x + 6, y + 7, {30, 24, 6}, false);
    // The practice stage: a wooden platform with a red curtain behind it.
    const Area stage{-0.05, 0.8, 0.1, 0.75};
    area_box(im, g, stage, 0, 5, wood, tone(wood, 6, 5));
    const Area curtain{0.6, 0.8, 0.1, 0.75};
    area_box(im, g, curtain, 5, 20, {24, 3, 6}, tone({24, 3, 6}, 4, 5));
    for (double s = 0.05; s < 1; s += 0.15) {  // the folds
        int32_t fx, fy;
        face_point(g, curtain, false, s, 6, &fx, &fy);
        art_fill_rect(im, fx, fy - 18, 1, 18, tone({16, 2, 4}));
    }
    area_point(g, 0.3, 0.45, 5, &x, &y);
    person(im, x - 6, y, {8, 14, 26}, true);
    person(im, x + 8, y + 2, {28, 22, 6}, false);
    mask(im, x + 8, y - 11, {30, 30, 28}, true);
    // A rack of costumes at the left.
    area_point(g, -0.2, 0.75, 0, &x, &y);
    art_fill_rect(im, x - 10, y - 16, 1, 16, tone(wood));
    art_fill_rect(im, x + 10, y - 16, 1, 16, tone(wood));
    art_fill_rect(im, x - 10, y - 16, 21, 1, tone(wood));
    const Rgb cloths[4] = {{26, 6, 18}, {6, 16, 26}, {28, 24, 6}, {8, 20, 10}};
    for (int k = 0; k < 4; k++) art_fill_rect(im, x - 8 + 5 * k, y - 15, 4, 9, tone(cloths[k]));
}

// The chariot: a red car on two wheels with its pole forward.
void chariot(ArtImage& im, int32_t x, int32_t y) {
    art_fill_rect(im, x - 7, y - 12, 13, 7, tone({24, 5, 4}));
    art_fill_rect(im, x + 2, y - 12, 4, 7, tone({24, 5, 4}, 3, 5));
    art_fill_rect(im, x - 7, y - 13, 13, 1, tone(gold));
    art_line(im, x + 6, y - 6, x + 20, y - 2, 1, tone(wood));
    wheel(im, x - 6, y - 5, 6, wood);
    wheel(im, x + 3, y - 4, 6, wood);
}

void chariot_maker(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(earth, 7, 6));
    // The workshop, open on its lit side, under a thatched roof.
    const Area shop{-0.95, 0.2, -0.95, -0.25};
    area_box(im, g, shop, 0, 17, wood, tone(wood, 6, 5));
    area_roof(im, g, shop, 17, 9, thatch);
    face_opening(im, g, shop, true, 0.15, 0.85, 0, 12, 0, tone(iron, 2, 1));
    int32_t x, y;
    face_point(g, shop, true, 0.4, 0, &x, &y);
    wheel(im, x, y - 7, 6, {22, 15, 7});  // a wheel on the bench inside
    // Wheels leaning against the shaded wall, a pile of timber beside them.
    for (int k = 0; k < 3; k++) {
        face_point(g, shop, false, 0.25 + 0.22 * k, 0, &x, &y);
        wheel(im, x + 3, y - 7, 6, {20, 13, 6});
    }
    area_box(im, g, {0.35, 0.85, -0.9, -0.6}, 0, 6, {21, 14, 7}, tone({24, 17, 9}));
    // The stable at the front-left with a horse at its door.
    const Area stable{-0.95, -0.35, 0.3, 0.95};
    area_box(im, g, stable, 0, 13, {25, 20, 13}, tone({25, 20, 13}, 5, 6));
    area_roof(im, g, stable, 13, 8, tiles);
    face_opening(im, g, stable, false, 0.3, 0.7, 0, 8, 2, tone(iron, 2, 1));
    face_point(g, stable, false, 0.5, 0, &x, &y);
    art_ellipse(im, x + 12, y - 8, 7, 3, tone({16, 9, 4}));
    for (int32_t k : {-5, -2, 3, 6}) art_fill_rect(im, x + 12 + k, y - 6, 1, 6, tone({13, 7, 3}));
    art_line(im, x + 18, y - 9, x + 21, y - 14, 2, tone({16, 9, 4}));
    art_disc(im, x + 22, y - 15, 2, tone({16, 9, 4}));
    // A finished chariot in the yard.
    area_point(g, 0.45, 0.35, 0, &x, &y);
    chariot(im, x, y);
}

void military_academy(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(paving));
    // The walls round the drill yard.
    const Area yard{-0.9, 0.9, -0.9, 0.9};
    area_box(im, g, {yard.u0, yard.u1, yard.v0, yard.v0 + 0.12}, 0, 9, stone, tone(stone, 6, 5));
    area_box(im, g, {yard.u0, yard.u0 + 0.12, yard.v0, yard.v1}, 0, 9, stone, tone(stone, 6, 5));
    area_fill(im, g, {-0.78, 0.9, -0.78, 0.9}, 0, tone(sand, 5, 6));
    // The hall of the officers at the back, red-roofed, with a colonnade.
    const Area hall{-0.78, 0.15, -0.78, -0.2};
    area_box(im, g, hall, 0, 20, {28, 26, 21}, tone({28, 26, 21}, 5, 6));
    area_roof(im, g, hall, 20, 10, tiles);
    for (double s = 0.06; s < 1; s += 0.125) {
        int32_t x, y;
        face_point(g, hall, true, s, 0, &x, &y);
        column(im, x, y + 2, 17, marble);
    }
    // Training posts and a rack of shields in the yard.
    for (int k = 0; k < 3; k++) {
        int32_t x, y;
        area_point(g, 0.25 + 0.2 * k, 0.15 + 0.05 * k, 0, &x, &y);
        art_fill_rect(im, x, y - 12, 3, 12, tone(wood));
        art_fill_rect(im, x - 3, y - 10, 9, 2, tone(wood, 4, 5));
    }
    int32_t x, y;
    area_point(g, 0.55, -0.45, 0, &x, &y);
    art_fill_rect(im, x - 14, y - 11, 28, 1, tone(wood));
    for (int k = 0; k < 4; k++) {
        art_fill_rect(im, x - 13 + 7 * k, y - 10, 6, 9, tone(red_cloth));
        art_fill_rect(im, x - 11 + 7 * k, y - 7, 2, 2, tone(gold));
    }
    // A squad drilling, and the eagles of the legions at the gate.
    for (int k = 0; k < 3; k++) {
        area_point(g, -0.1 + 0.13 * k, 0.55 - 0.05 * k, 0, &x, &y);
        person(im, x, y, red_cloth, true);
        art_fill_rect(im, x - 2, y - 14, 5, 2, tone({20, 20, 22}));
    }
    for (double u : {0.3, 0.9}) {
        area_point(g, u, 0.9, 0, &x, &y);
        banner(im, x, y, 30, red_cloth, tone(gold));
        art_disc(im, x, y - 31, 2, tone(gold));
    }
}

}  // namespace

void art_training(ArtImage& image) {
    if (image.kind != ArtKind::Tile || image.tiles != 3) return;
    art_clear(image, ART_CLEAR);
    diamond(image, ground_of(image), tone({21, 19, 15}));
    switch (image.group) {
    case IMAGE_GROUP_GLADIATOR_PIT: gladiator_school(image); break;
    case IMAGE_GROUP_LION_PIT: lion_pit(image); break;
    case IMAGE_GROUP_ACTOR_PIT: actor_colony(image); break;
    case IMAGE_GROUP_CHARIOT_PIT: chariot_maker(image); break;
    case IMAGE_GROUP_MILITARY_ACADEMY: military_academy(image); break;
    default: break;
    }
}
