// The city's services, temples, schools, venues and works on their
// footprints: well, prefecture, engineer's post, clinic, barber, hospital,
// the temples of the five gods and the oracle, school, library, academy,
// theatre, amphitheatre, forum, the farmhouse, the raw-material sites and the
// workshops, the colosseum, statues, the mission post, the warehouse's office
// and crane, the senate's rating columns and idlers, and the gatehouse's banners. Each stands low on its ground so
// that little is drawn above the footprint, and carries the one sign that
// tells it apart: a god's colour and emblem, the goods in its yard, a sign.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art.h"
#include "art_solids.h"
#include "graphics/image_groups.h"

namespace {

constexpr Rgb brick{22, 11, 7}, earth{19, 14, 8}, clay{24, 13, 7}, leaf{8, 18, 6}, dark{5, 5, 6}, smoke_grey{22, 22, 22};

void ellipse(ArtImage& im, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t c) {
    for (int32_t y = -ry; y <= ry; y++)
        for (int32_t x = -rx; x <= rx; x++)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) art_put(im, cx + x, cy + y, c);
}

// An upright round drum standing on (cx, cy), its top an ellipse.
void drum(ArtImage& im, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t height, Rgb wall, uint16_t top) {
    for (int32_t x = -rx; x <= rx; x++) {
        // The lower rim of the ellipse at x.
        int32_t rim = int32_t(std::lround(ry * std::sqrt(std::max(0.0, 1.0 - double(x) * x / (double(rx) * rx)))));
        uint16_t c = x < -rx / 3 ? tone(wall) : tone(wall, 3, 5);
        for (int32_t k = 0; k < height; k++) art_put(im, cx + x, cy + rim - k, c);
    }
    ellipse(im, cx, cy - height, rx, ry, top);
}

// A house-like block with a hipped roof on base g.
void shed(ArtImage& im, Ground g, int32_t height, Rgb wall, Rgb roof, int32_t peak) {
    block(im, g, height, wall, tone(wall));
    hipped_roof(im, g, height, peak, roof);
}

void door(ArtImage& im, Ground g, int32_t height) {
    // On the lit left wall, half way along it.
    int32_t x = g.cx - g.hw / 2, y = g.cy + g.hh / 2;
    art_fill_rect(im, x - 2, y - height, 4, height, tone(dark));
}

void amphora(ArtImage& im, int32_t x, int32_t y, Rgb c) {
    art_disc(im, x, y - 3, 2, tone(c));
    art_fill_rect(im, x - 1, y - 7, 2, 3, tone(c, 4, 5));
    art_put(im, x, y, tone(c, 3, 5));
}

void smoke(ArtImage& im, int32_t x, int32_t y) {
    art_disc(im, x, y, 2, tone(smoke_grey));
    art_disc(im, x + 2, y - 4, 3, tone(smoke_grey, 5, 6));
}

void stack_of_blocks(ArtImage& im, int32_t x, int32_t y, Rgb c) {
    for (int k = 0; k < 3; k++) block(im, Ground{x + (k == 2 ? 0 : k * 8 - 4), y - (k == 2 ? 5 : 0), 4, 2}, 4, c, tone(c, 6, 5));
}

// ---- 1 x 1 services --------------------------------------------------------

void well(ArtImage& im) {
    Ground g = ground_of(im);
    drum(im, g.cx, g.cy, 11, 6, 6, stone, tone(stone, 6, 5));
    ellipse(im, g.cx, g.cy - 6, 7, 4, tone(water, 2, 3));
    for (int32_t s : {-9, 9}) art_fill_rect(im, g.cx + s, g.cy - 20, 2, 14, tone(wood));
    art_line(im, g.cx - 12, g.cy - 20, g.cx + 12, g.cy - 20, 2, tone(tiles));
    art_triangle(im, g.cx - 12, g.cy - 20, g.cx + 12, g.cy - 20, g.cx, g.cy - 27, tone(tiles, 4, 5));
    art_fill_rect(im, g.cx, g.cy - 19, 1, 8, tone(dark, 3, 1));
    art_fill_rect(im, g.cx - 2, g.cy - 12, 4, 3, tone(wood, 5, 4));
}

void prefecture(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    shed(im, g, 14, brick, tiles, 8);
    door(im, g, 7);
    // The watch tower at the back corner with its red banner.
    Ground tower{g.cx + 8, g.cy - 8, 6, 3};
    block(im, tower, 30, plaster, tone(plaster));
    hipped_roof(im, tower, 30, 5, tiles);
    flag(im, tower.cx, tower.cy - 34, tone({28, 4, 3}));
    // Buckets by the door.
    for (int k = 0; k < 2; k++) art_fill_rect(im, g.cx - 18 + 4 * k, g.cy + 6, 3, 3, tone(wood, 5, 4));
}

void engineer_post(ArtImage& im) {
    Ground g = inner(ground_of(im), 4, 4, -2);
    shed(im, g, 12, wood, thatch, 7);
    door(im, g, 7);
    // A timber crane beside it and a stack of planks.
    int32_t x = g.cx - 18, y = g.cy + 2;
    art_line(im, x, y, x, y - 30, 2, tone(wood, 5, 4));
    art_line(im, x, y - 30, x + 14, y - 26, 2, tone(wood, 5, 4));
    art_fill_rect(im, x + 13, y - 25, 1, 10, tone(dark, 3, 1));
    art_fill_rect(im, x + 11, y - 15, 5, 3, tone(stone, 6, 5));
    for (int k = 0; k < 3; k++) art_fill_rect(im, g.cx + 6, g.cy + 8 - 2 * k, 12, 2, tone(wood, 6 + k, 6));
}

void clinic(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    block(im, g, 14, marble, tone(marble, 5, 6));
    hipped_roof(im, g, 14, 6, {8, 18, 10});
    door(im, g, 7);
    // The healer's sign: a staff with its snake on a white board.
    int32_t x = g.cx + g.hw / 2, y = g.cy + g.hh / 2 - 12;
    art_fill_rect(im, x - 4, y - 4, 9, 11, tone(marble));
    art_fill_rect(im, x, y - 3, 1, 9, tone(wood));
    art_line(im, x - 2, y - 2, x + 2, y, 1, tone(leaf, 4, 3));
    art_line(im, x + 2, y + 1, x - 2, y + 3, 1, tone(leaf, 4, 3));
}

void barber(ArtImage& im) {
    Ground g = inner(ground_of(im), 4, 0, -2);
    block(im, g, 12, plaster, tone(plaster));
    hipped_roof(im, g, 12, 6, tiles);
    door(im, g, 7);
    // A striped awning over the door and the striped pole beside it.
    int32_t x = g.cx - g.hw / 2;
    art_line(im, x - 8, g.cy + g.hh / 2 - 8, x + 6, g.cy + g.hh / 2 - 1, 3, tone({6, 10, 26}));
    int32_t px = g.cx - 20, py = g.cy + 10;
    for (int k = 0; k < 14; k++) art_fill_rect(im, px, py - k, 2, 1, (k / 2) % 2 ? tone(marble) : tone({27, 4, 4}));
    art_disc(im, px + 1, py - 15, 1, tone(gold));
}

// ---- health and learning ---------------------------------------------------

void hospital(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    courtyard(im, g, 12, 8, marble, tone(leaf));
    // Two wards with red roofs along the back edges, the sign at the front.
    for (int32_t side : {-1, 1}) {
        Ground ward{g.cx + side * g.hw / 2 - side * 6, g.cy - g.hh / 2 + 3, g.hw / 3, g.hh / 3};
        shed(im, ward, 14, marble, tiles, 6);
    }
    art_disc(im, g.cx, g.cy - 12, 4, tone(water, 5, 4));
    int32_t x = g.cx, y = g.cy + g.hh - 16;
    art_fill_rect(im, x - 5, y - 5, 11, 13, tone(marble));
    art_fill_rect(im, x, y - 4, 1, 11, tone(wood));
    art_line(im, x - 3, y - 2, x + 3, y + 1, 1, tone(leaf, 4, 3));
    art_line(im, x + 3, y + 2, x - 3, y + 5, 1, tone(leaf, 4, 3));
}

void school(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    Ground hall = inner(g, 0, g.hw / 4, -g.hh / 4);
    hall.hw = g.hw * 3 / 4;
    hall.hh = g.hh * 3 / 4;
    shed(im, hall, 16, plaster, tiles, 8);
    door(im, hall, 8);
    // The yard in front with the teacher's board and benches.
    art_fill_rect(im, g.cx - 26, g.cy - 4, 14, 9, tone(wood, 2, 3));
    art_fill_rect(im, g.cx - 25, g.cy - 3, 12, 7, tone(leaf, 1, 2));
    for (int k = 0; k < 3; k++) art_fill_rect(im, g.cx - 24 + 4 * k, g.cy - 1 + k % 2, 3, 1, tone(marble));
    for (int k = 0; k < 2; k++) art_fill_rect(im, g.cx - 20 + 8 * k, g.cy + 10 + 2 * k, 8, 2, tone(wood));
}

void library(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    block(im, g, 18, marble, tone(marble, 5, 6), true);
    gabled_roof(im, g, 18, 8, {20, 20, 22}, tone(marble, 4, 5));
    // The open front with shelves of scrolls.
    int32_t x = g.cx - g.hw / 2 - 8, y = g.cy + g.hh / 2 - 14;
    art_fill_rect(im, x, y, 16, 11, tone(wood, 2, 3));
    for (int r = 0; r < 3; r++)
        for (int k = 0; k < 5; k++) art_put(im, x + 2 + 3 * k, y + 2 + 3 * r, tone(sand));
    art_fill_rect(im, g.cx + g.hw / 2 - 4, y + 2, 8, 3, tone({6, 10, 24}));
}

void academy(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    courtyard(im, g, 12, 7, marble, tone(leaf, 6, 5));
    Ground hall{g.cx, g.cy - 12 - 2, g.hw / 3, g.hh / 3};
    block(im, hall, 14, marble, tone(marble), true);
    dome(im, hall.cx, hall.cy - 14, g.hw / 4, {8, 20, 20});
    colonnade(im, inner(g, 2), 12, 10, marble);
    art_disc(im, hall.cx, hall.cy - 14 - g.hw / 4 - 2, 2, tone(gold));
}

// ---- temples ---------------------------------------------------------------

struct God {
    Rgb roof, emblem;
};
constexpr God gods[5] = {
    {{27, 21, 5}, {31, 27, 8}},   // farming: golden roof and a wheat sheaf
    {{6, 12, 26}, {24, 28, 31}},  // the sea: blue roof and a trident
    {{17, 8, 22}, {30, 26, 8}},   // commerce: purple roof and a gold coin
    {{22, 4, 4}, {27, 27, 27}},   // war: red roof, shield and spear
    {{28, 14, 20}, {31, 18, 24}}, // love: rose roof and a heart
};

void emblem(ArtImage& im, int god, int32_t x, int32_t y, int scale) {
    uint16_t c = tone(gods[god].emblem), d = tone(gods[god].emblem, 3, 5);
    switch (god) {
    case 0:  // a wheat sheaf
        for (int k = -1; k <= 1; k++) art_line(im, x, y + 4 * scale, x + 2 * k * scale, y - 3 * scale, 1, c);
        art_fill_rect(im, x - scale, y + scale, 2 * scale + 1, 1, d);
        break;
    case 1:  // a trident
        art_fill_rect(im, x, y - 2 * scale, 1, 7 * scale, c);
        art_fill_rect(im, x - 2 * scale, y - 2 * scale, 4 * scale + 1, 1, c);
        for (int k = -1; k <= 1; k++) art_fill_rect(im, x + 2 * k * scale, y - 4 * scale, 1, 2 * scale, c);
        break;
    case 2:  // a coin
        art_disc(im, x, y, 3 * scale, d);
        art_disc(im, x, y, 2 * scale, c);
        break;
    case 3:  // shield and spear
        art_line(im, x - 3 * scale, y + 4 * scale, x + 3 * scale, y - 4 * scale, 1, tone(wood, 4, 3));
        art_disc(im, x, y, 2 * scale + 1, tone({24, 4, 4}));
        art_disc(im, x, y, scale, c);
        break;
    default:  // a heart
        art_disc(im, x - scale - 1, y - scale, scale + 1, c);
        art_disc(im, x + scale + 1, y - scale, scale + 1, c);
        art_triangle(im, x - 2 * scale - 2, y - scale, x + 2 * scale + 2, y - scale, x, y + 3 * scale, c);
        break;
    }
}

void temple(ArtImage& im, int god, bool large) {
    Ground g = inner(ground_of(im), 2);
    block(im, g, 4, stone, tone(stone, 6, 5));  // the podium
    Ground cella = inner(g, large ? 8 : 5, 0, -2);
    const int32_t h = large ? 21 : 16;
    block(im, cella, h, marble, tone(marble, 5, 6), true);
    gabled_roof(im, cella, h, large ? 11 : 8, gods[god].roof, tone(marble, 4, 5));
    if (large) {
        colonnade(im, Ground{g.cx, g.cy - 4, g.hw - 4, g.hh - 2}, 10, 12, marble);
        // The altar before the steps.
        block(im, Ground{g.cx, g.cy + g.hh - 12, 5, 2}, 6, stone, tone({28, 12, 4}));
    }
    // The god's emblem in the gable and again over the door.
    emblem(im, god, cella.cx + cella.hw / 2, cella.cy + cella.hh / 2 - h - (large ? 5 : 4), large ? 2 : 1);
    emblem(im, god, cella.cx - cella.hw / 2, cella.cy + cella.hh / 2 - h / 2 - 2, large ? 2 : 1);
}

void oracle(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    block(im, g, 3, stone, tone(stone, 6, 5));
    const int32_t rx = g.hw * 2 / 3, ry = g.hh * 2 / 3;
    drum(im, g.cx, g.cy - 3, rx, ry, 18, marble, tone(marble, 5, 6));
    for (int k = -3; k <= 3; k++) column(im, g.cx + k * rx / 3, g.cy - 3 + ry - std::abs(k) * ry / 5, 18, marble);
    dome(im, g.cx, g.cy - 21, rx, {20, 22, 26});
    // The smoking tripod before the door.
    int32_t x = g.cx, y = g.cy + g.hh - 6;
    art_line(im, x - 3, y, x, y - 6, 1, tone(gold, 3, 4));
    art_line(im, x + 3, y, x, y - 6, 1, tone(gold, 3, 4));
    smoke(im, x, y - 9);
}

// ---- venues and the forum --------------------------------------------------

// Stepped rows of seats round (cx, cy): half rings in front of a stage, or full rings.
void seats(ArtImage& im, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int rows, bool ring, Rgb c) {
    for (int r = 0; r < rows; r++) {
        int32_t sx = rx - r * rx / (rows + 1), sy = ry - r * ry / (rows + 1);
        for (int32_t y = -sy; y <= (ring ? sy : 0); y++)
            for (int32_t x = -sx; x <= sx; x++)
                if (x * x * sy * sy + y * y * sx * sx <= sx * sx * sy * sy)
                    art_put(im, cx + x, cy + y - 2 * r, r % 2 ? tone(c) : tone(c, 4, 5));
    }
}

void theatre(ArtImage& im) {
    Ground g = inner(ground_of(im), 2);
    // The seats rise towards the back, the stage building stands in front.
    seats(im, g.cx, g.cy + 2, g.hw - 6, g.hh - 2, 5, false, stone);
    ellipse(im, g.cx, g.cy + 2 - 10, g.hw / 4, g.hh / 4, tone(sand));
    Ground stage{g.cx, g.cy + g.hh / 2 + 2, g.hw / 2, g.hh / 4};
    block(im, stage, 12, plaster, tone(wood, 5, 4), true);
    art_fill_rect(im, stage.cx - 4, stage.cy + stage.hh - 10, 8, 6, tone({22, 4, 6}));
}

void amphitheatre(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    const int32_t rx = g.hw - 4, ry = g.hh - 2;
    drum(im, g.cx, g.cy, rx, ry, 11, stone, tone(stone, 6, 5));
    seats(im, g.cx, g.cy - 11, rx - 2, ry - 1, 4, true, stone);
    ellipse(im, g.cx, g.cy - 17, rx / 2, ry / 2, tone(sand));
    for (int k = -2; k <= 2; k++) art_fill_rect(im, g.cx + k * rx / 3, g.cy + ry - std::abs(k) * 4 - 8, 3, 5, tone(dark));
    flag(im, g.cx - rx + 6, g.cy - 11, tone({26, 4, 4}));
    flag(im, g.cx + rx - 6, g.cy - 11, tone({26, 4, 4}));
}

// The colosseum: a great oval of arcades in two storeys round its seats and
// the sand of the arena, banners on the rim.
void colosseum(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    const int32_t rx = g.hw * 4 / 5, ry = g.hh * 4 / 5, h = 17;
    drum(im, g.cx, g.cy, rx, ry, h, {26, 23, 17}, tone({26, 23, 17}, 6, 5));
    // The arches of both storeys along the front half of the wall.
    for (int storey = 0; storey < 2; storey++)
        for (int32_t x = -rx + 6; x <= rx - 6; x += 9) {
            int32_t rim = int32_t(std::lround(ry * std::sqrt(std::max(0.0, 1.0 - double(x) * x / (double(rx) * rx)))));
            int32_t y = g.cy + rim - 2 - storey * 10;
            art_fill_rect(im, g.cx + x - 2, y - 6, 4, 6, tone(dark, 2, 1));
            art_put(im, g.cx + x - 1, y - 7, tone(dark, 2, 1));
            art_put(im, g.cx + x, y - 7, tone(dark, 2, 1));
        }
    seats(im, g.cx, g.cy - h, rx - 3, ry - 2, 6, true, stone);
    ellipse(im, g.cx, g.cy - h - 8, rx / 2, ry / 2, tone(sand));
    for (int k = -2; k <= 2; k += 2) flag(im, g.cx + k * rx / 3, g.cy - h - ry + 4 + std::abs(k) * 3, tone({26, 4, 4}));
}

void forum(ArtImage& im) {
    Ground g = inner(ground_of(im), 2);
    diamond(im, g, tone(marble, 4, 5));
    // A colonnaded hall along the back, the treasury's coin over its door.
    Ground hall{g.cx, g.cy - g.hh / 2, g.hw * 2 / 3, g.hh / 3};
    block(im, hall, 16, marble, tone(marble), true);
    hipped_roof(im, hall, 16, 7, tiles);
    art_disc(im, hall.cx - hall.hw / 2, hall.cy + hall.hh / 2 - 9, 3, tone(gold));
    colonnade(im, inner(g, 1), 10, 14, marble);
    art_fill_rect(im, g.cx - 1, g.cy + 2, 3, 10, tone(stone));  // the speakers' column
    art_disc(im, g.cx, g.cy + 1, 2, tone(gold));
}

// The governor's house: a walled house round its garden court with a pool,
// roofed wings, a porch of columns and the governor's purple banner.
void governor_house(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    courtyard(im, g, 10, 7, plaster, tone(leaf, 6, 5));
    diamond(im, Ground{g.cx, g.cy - 10, g.hw / 4, g.hh / 4}, tone(water));
    for (int32_t side : {-1, 1}) {
        Ground wing{g.cx + side * (g.hw / 2 + 2), g.cy - g.hh / 2 + 4, g.hw / 3, g.hh / 4};
        shed(im, wing, 12, plaster, tiles, 6);
    }
    for (int k = -1; k <= 1; k++) column(im, g.cx - g.hw / 2 + 6 * k, g.cy + g.hh / 2 - 3 * k + 2, 12, marble);
    flag(im, g.cx, g.cy - g.hh / 2 - 14, tone({18, 4, 20}));
}

// ---- statues, the mission post and the warehouse --------------------------------

// The large statue: a rider on a rearing horse in bronze, high on a stepped
// marble plinth inside a ring of columns.
void equestrian_statue(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 3), tone(marble, 4, 5));
    colonnade(im, inner(g, 4), 14, 20, marble);
    block(im, Ground{g.cx, g.cy, 40, 20}, 4, stone, tone(stone, 6, 5));
    block(im, Ground{g.cx, g.cy - 4, 30, 15}, 4, marble, tone(marble, 9, 10));
    block(im, Ground{g.cx, g.cy - 8, 13, 7}, 16, marble, tone(marble, 9, 10));
    art_fill_rect(im, g.cx - 13, g.cy - 12, 26, 2, tone(gold, 4, 5));
    const Rgb bronze{18, 14, 6};
    const int32_t x = g.cx, y = g.cy - 24;  // the top of the plinth
    for (int32_t leg : {-6, -3, 4, 7}) art_line(im, x + leg, y - 6, x + leg + (leg < 0 ? -1 : 1), y, 1, tone(bronze, 3, 4));
    art_ellipse(im, x, y - 8, 9, 4, tone(bronze));
    art_ellipse(im, x + 2, y - 7, 7, 3, tone(bronze, 4, 5));
    art_line(im, x - 7, y - 10, x - 11, y - 17, 3, tone(bronze));       // the neck raised
    art_fill_rect(im, x - 14, y - 19, 5, 3, tone(bronze, 6, 5));         // the head
    art_line(im, x + 9, y - 9, x + 12, y - 3, 1, tone(bronze, 3, 4));    // the tail
    art_fill_rect(im, x - 2, y - 19, 5, 8, tone(bronze, 6, 5));          // the rider
    art_fill_rect(im, x + 1, y - 19, 2, 8, tone(bronze, 4, 5));
    art_disc(im, x, y - 21, 2, tone(bronze, 6, 5));
    art_line(im, x - 2, y - 17, x - 6, y - 25, 1, tone(bronze));         // the raised arm
    art_fill_rect(im, x - 7, y - 28, 2, 3, tone(gold));                  // and its laurel
}

// A statue on its plinth: a standing figure raising a spear, larger with the footprint.
void statue(ArtImage& im) {
    Ground g = ground_of(im);
    const int32_t n = std::max(1, im.tiles), k = im.index;
    if (k == 2) {
        equestrian_statue(im);
        return;
    }
    if (n > 1) diamond(im, inner(g, 3), tone(marble, 4, 5));
    Ground plinth = inner(g, 0, 0, 0);
    plinth.hw = 6 + 5 * n;
    plinth.hh = 3 + 2 * n + n / 2;
    block(im, plinth, 5 + 3 * n, stone, tone(stone, 6, 5));
    const Rgb bronze{18, 14, 6};
    const int32_t x = g.cx, y = g.cy - 5 - 3 * n, s = 3 + 3 * n;
    art_fill_rect(im, x - s / 3, y - 2 * s, 2 * s / 3 + 1, s + s / 2, tone(bronze));      // body
    art_fill_rect(im, x, y - 2 * s, s / 3 + 1, s + s / 2, tone(bronze, 3, 5));           // its shade
    art_fill_rect(im, x - s / 3, y - s / 2, s / 4 + 1, s / 2, tone(bronze, 4, 5));         // legs
    art_fill_rect(im, x + s / 8, y - s / 2, s / 4 + 1, s / 2, tone(bronze, 3, 5));
    art_disc(im, x, y - 2 * s - s / 4, std::max(1, s / 4), tone(bronze, 6, 5));          // head
    art_line(im, x + s / 2, y - s / 2, x + s / 2, y - 3 * s, 1, tone(bronze, 4, 5));     // spear
    art_line(im, x - s / 3, y - 2 * s + 1, x - s / 2 - 1, y - 5 * s / 2, 1, tone(bronze)); // raised arm
}

// The mission post: a tent of the Roman missionaries with their standard and gifts.
void mission_post(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(earth, 6, 5));
    const Rgb canvas{28, 26, 20};
    for (int32_t k = 0; k <= 18; k++) {
        int32_t w = 22 * (18 - k) / 18;
        art_fill_rect(im, g.cx - 6 - w, g.cy + 2 - k, w, 1, tone(canvas));
        art_fill_rect(im, g.cx - 6, g.cy + 2 - k, w + 12, 1, tone(canvas, 3, 4));
    }
    art_fill_rect(im, g.cx - 9, g.cy - 6, 6, 8, tone(dark, 2, 1));
    flag(im, g.cx + g.hw / 2, g.cy, tone({26, 4, 4}));
    art_disc(im, g.cx + g.hw / 2 + 3, g.cy - 12, 1, tone(gold));
    for (int k = 0; k < 3; k++) amphora(im, g.cx + 10 + 4 * k, g.cy + 12 - k, k == 1 ? Rgb{20, 10, 22} : clay);
}

// The warehouse's office on its corner tile; while it works, the crane over
// it (the group's last image) lowers and lifts a crate (images 1..16).
constexpr int WAREHOUSE_CRATE_FRAMES = 16;

void warehouse_office(ArtImage& im) {
    Ground g = inner(ground_of(im), 2);
    shed(im, g, 14, ochre, tiles, 9);
    door(im, g, 8);
    for (int k = 0; k < 2; k++) block(im, Ground{g.cx + 10 + 7 * k, g.cy + 8 - 3 * k, 3, 2}, 4, wood, tone(wood, 5, 4));
    im.anim_frames = WAREHOUSE_CRATE_FRAMES;
    im.anim_speed = 6;
    im.anim_reverses = 1;
    // Under the crane's tip: the crane stands 4 px left of and 12 px above the
    // picture's top, its tip 40 px right of its own left edge.
    im.sprite_offset_x = 33;
    im.sprite_offset_y = 0;
}

void warehouse_crane(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const int32_t w = im.width, h = im.height;
    art_line(im, 8, h - 2, 8, 4, 3, tone(wood));
    art_line(im, 8, 5, w - 8, 12, 2, tone(wood, 5, 4));
    art_line(im, 8, 14, 18, 6, 1, tone(wood, 4, 5));
}

// Frame k of the crate on its rope, k from 1 (high) to 16 (low).
void warehouse_crate(ArtImage& im) {
    art_resize(im, 7, 8 + WAREHOUSE_CRATE_FRAMES);
    art_clear(im, ART_CLEAR);
    const int32_t low = im.index;
    art_fill_rect(im, 3, 0, 1, low + 1, tone(dark, 3, 1));
    block(im, Ground{3, low + 4, 3, 1}, 3, wood, tone(wood, 5, 4));
}

// ---- farms, raw materials, workshops -----------------------------------------

// The ploughed field the placing preview shows on a farm's five field tiles.
void farm_field_preview(ArtImage& im) {
    Ground g = ground_of(im);
    for (int32_t y = g.cy - g.hh; y <= g.cy + g.hh; y++)
        for (int32_t x = g.cx - g.hw; x <= g.cx + g.hw; x++)
            if (in_diamond(x, y, g)) art_put(im, x, y, (x / 2 + y) % 4 ? tone(earth, 6, 5) : tone(earth, 4, 5));
}

void farmhouse(ArtImage& im) {
    if (im.index == 1) {
        farm_field_preview(im);
        return;
    }
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(earth, 6, 5));
    Ground house = inner(g, 14, -g.hw / 6, -g.hh / 4);
    shed(im, house, 12, plaster, thatch, 2);
    gabled_roof(im, house, 14, 8, thatch, tone(plaster, 4, 5));
    door(im, house, 7);
    // A haystack and a fence along the front edges.
    dome(im, g.cx + g.hw / 2, g.cy + 4, 8, thatch);
    for (int32_t x = g.cx - g.hw + 6; x < g.cx + g.hw - 6; x += 5) {
        int32_t y = g.cy + g.hh - g.hh * std::abs(x - g.cx) / g.hw;
        art_fill_rect(im, x, y - 5, 1, 4, tone(wood));
    }
}

void quarry(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(stone, 3, 4));
    // Cut terraces of stone, blocks ready to go and a crane.
    for (int k = 0; k < 3; k++) block(im, Ground{g.cx + 8 - 6 * k, g.cy - 8 + 4 * k, g.hw / 2 - 6 * k, g.hh / 2 - 3 * k}, 6, stone, tone(stone, 6, 5));
    stack_of_blocks(im, g.cx - 22, g.cy + 8, marble);
    art_line(im, g.cx + 20, g.cy + 8, g.cx + 20, g.cy - 22, 2, tone(wood));
    art_line(im, g.cx + 20, g.cy - 22, g.cx + 4, g.cy - 16, 2, tone(wood));
    art_fill_rect(im, g.cx + 4, g.cy - 15, 1, 8, tone(dark, 3, 1));
}

void mine(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(earth));
    // A rocky mound with the shaft's timbered mouth and a cart of ore.
    for (int32_t k = 0; k <= 22; k++) {
        int32_t w = (g.hw - 10) * (22 - k) / 22;
        art_fill_rect(im, g.cx + 6 - w, g.cy - 2 - k, w, 1, tone({20, 12, 9}));
        art_fill_rect(im, g.cx + 6, g.cy - 2 - k, w, 1, tone({20, 12, 9}, 3, 5));
    }
    art_fill_rect(im, g.cx - 6, g.cy - 14, 12, 12, tone(dark));
    art_fill_rect(im, g.cx - 8, g.cy - 16, 16, 2, tone(wood, 5, 4));
    for (int32_t s : {-8, 6}) art_fill_rect(im, g.cx + s, g.cy - 14, 2, 12, tone(wood, 5, 4));
    art_fill_rect(im, g.cx - 24, g.cy + 4, 12, 5, tone(wood));
    for (int k = 0; k < 3; k++) art_disc(im, g.cx - 21 + 3 * k, g.cy + 3, 2, tone({14, 14, 17}));
}

void clay_pit(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(earth));
    ellipse(im, g.cx - 6, g.cy, g.hw / 2, g.hh / 2, tone(clay, 3, 4));
    ellipse(im, g.cx - 6, g.cy + 2, g.hw / 3, g.hh / 3, tone(water, 3, 4));
    for (int k = 0; k < 4; k++) art_disc(im, g.cx + 14 + 4 * (k % 2), g.cy + 8 - 3 * k, 2, tone(clay));
    shed(im, Ground{g.cx + g.hw / 2, g.cy - g.hh / 3, 10, 5}, 8, wood, thatch, 5);
}

void timber_yard(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(earth, 6, 5));
    // Piles of logs with their cut ends towards the viewer, a saw horse.
    for (int r = 0; r < 3; r++)
        for (int k = 0; k < 4 - r; k++) {
            int32_t x = g.cx - 22 + 6 * k + 3 * r, y = g.cy + 2 - 5 * r;
            art_fill_rect(im, x + 2, y - 2, 18, 5, tone(wood));
            art_disc(im, x, y, 2, tone(sand, 4, 5));
        }
    shed(im, Ground{g.cx + g.hw / 2 - 4, g.cy - g.hh / 3, 12, 6}, 10, wood, thatch, 5);
    art_line(im, g.cx + 8, g.cy + 12, g.cx + 18, g.cy + 8, 2, tone(wood, 4, 3));
}

struct Workshop {
    Rgb wall, roof;
};

void workshop(ArtImage& im, int kind) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 1), tone(sand, 4, 5));
    Ground house = inner(g, 6, g.hw / 5, -g.hh / 5);
    house.hw = g.hw * 3 / 5;
    house.hh = g.hh * 3 / 5;
    const Workshop looks[5] = {{plaster, {20, 6, 14}}, {plaster, {16, 18, 6}}, {stone, tiles}, {wood, thatch}, {ochre, tiles}};
    shed(im, house, 14, looks[kind].wall, looks[kind].roof, 7);
    door(im, house, 7);
    int32_t x = g.cx - g.hw / 2, y = g.cy + 6;
    switch (kind) {
    case 0:  // wine: a vat of grapes and the amphoras
        ellipse(im, x, y - 4, 8, 4, tone(wood));
        ellipse(im, x, y - 5, 6, 3, tone({16, 4, 14}));
        for (int k = 0; k < 3; k++) amphora(im, x + 12 + 4 * k, y + 6 - k, {24, 10, 6});
        break;
    case 1:  // oil: the press's stone wheel and the jars
        drum(im, x, y, 7, 4, 4, stone, tone(stone, 6, 5));
        art_fill_rect(im, x - 1, y - 12, 2, 8, tone(wood));
        for (int k = 0; k < 3; k++) amphora(im, x + 12 + 4 * k, y + 6 - k, {22, 22, 8});
        break;
    case 2:  // weapons: the forge's chimney, an anvil and shields
        art_fill_rect(im, house.cx + house.hw / 3, house.cy - 30, 4, 12, tone(brick));
        smoke(im, house.cx + house.hw / 3 + 2, house.cy - 34);
        art_fill_rect(im, x - 4, y - 4, 8, 3, tone(dark, 3, 1));
        art_fill_rect(im, x - 2, y - 1, 4, 3, tone(dark, 3, 1));
        for (int k = 0; k < 2; k++) art_disc(im, x + 14 + 6 * k, y + 2 - 2 * k, 3, tone({24, 4, 4}));
        break;
    case 3:  // furniture: a table and chairs by the door
        art_fill_rect(im, x - 6, y - 6, 12, 2, tone(wood, 5, 4));
        for (int32_t s : {-5, 4}) art_fill_rect(im, x + s, y - 4, 1, 5, tone(wood));
        for (int k = 0; k < 2; k++) {
            art_fill_rect(im, x + 12 + 7 * k, y - 2 - 2 * k, 4, 1, tone(wood, 5, 4));
            art_fill_rect(im, x + 15 + 7 * k, y - 7 - 2 * k, 1, 9, tone(wood));
        }
        break;
    default:  // pottery: the kiln and the pots
        dome(im, x, y, 8, brick);
        art_fill_rect(im, x - 2, y - 4, 4, 4, tone({28, 14, 4}));
        for (int k = 0; k < 3; k++) amphora(im, x + 12 + 4 * k, y + 6 - k, clay);
        break;
    }
}

// ---- the gatehouse's banners ---------------------------------------------------

// The banner over the gatehouse: its pole stands on the top of one tower of
// the gatehouse's picture (17 + 1 under picture 0, 17 + 2 under picture 1),
// drawn 22, 80 or 18, 81 pixels left of and above the footprint's front tile.
void gatehouse_banner(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const bool across = im.index == 1;
    const int32_t pole = across ? 18 : 22, foot = across ? 32 : 61;
    art_fill_rect(im, pole, 4, 2, foot - 3, tone(wood));
    art_disc(im, pole + 1, 3, 2, tone(gold));
    const int32_t dir = across ? 1 : -1;  // the cloth blows away from the road
    for (int32_t k = 0; k < 12; k++) {
        int32_t x = pole + (across ? 2 : -1) + dir * k, wave = (k / 4) % 2;
        art_fill_rect(im, x, 6 + wave, 1, 12 - k / 4, k % 8 < 6 ? tone({26, 4, 4}) : tone({22, 3, 3}));
    }
    art_disc(im, pole + dir * 6 + 1, 11, 2, tone(gold));
}

// The senate's four rating columns (culture, prosperity, peace, favour), each
// raised out of the roof by its rating: a marble shaft under a coloured crown.
void senate_column(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const Rgb crowns[4] = {{8, 12, 28}, {30, 24, 6}, {8, 22, 8}, {26, 6, 6}};
    const Rgb crown = crowns[std::clamp(im.index - 1, 0, 3)];
    const int32_t w = im.width, h = im.height;
    art_fill_rect(im, w / 2 - 3, 6, 3, h - 6, tone(marble));
    art_fill_rect(im, w / 2, 6, 3, h - 6, tone(marble, 3, 4));
    for (int32_t y = 8; y < h; y += 4) art_put(im, w / 2 - 1, y, tone(marble, 2, 3));
    art_fill_rect(im, 1, 3, w - 2, 3, tone(crown));
    art_disc(im, w / 2, 2, 2, tone(crown, 6, 5));
}

// The idle citizens who gather at the senate as unemployment grows: small
// knots of standing people, each picture a different knot.
void senate_idlers(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const Rgb tunics[6] = {{26, 24, 18}, {20, 8, 6}, {8, 12, 20}, {22, 18, 8}, {12, 16, 10}, {24, 14, 18}};
    const int k = im.index - 104, people = 2 + k % 2;
    for (int p = 0; p < people; p++) {
        const int32_t x = 5 + 7 * p + (k * 3 + p) % 3, y = im.height - 2 - (p % 2) * 3;
        const Rgb tunic = tunics[(k + p * 2) % 6];
        art_fill_rect(im, x - 2, y - 9, 5, 7, tone(tunic));
        art_fill_rect(im, x + 1, y - 9, 2, 7, tone(tunic, 3, 4));
        art_fill_rect(im, x - 1, y - 2, 1, 2, tone({22, 15, 10}));
        art_fill_rect(im, x + 1, y - 2, 1, 2, tone({22, 15, 10}));
        art_disc(im, x, y - 11, 2, tone({25, 18, 12}));
        art_fill_rect(im, x - 1, y - 13, 3, 1, tone({8, 6, 4}));
    }
}

using Draw = void (*)(ArtImage&);

Draw drawer_of(int g) {
    if (g >= IMAGE_GROUP_TEMPLE_FARM && g <= IMAGE_GROUP_TEMPLE_LOVE)
        return [](ArtImage& im) { temple(im, im.group - IMAGE_GROUP_TEMPLE_FARM, im.index == 1); };
    switch (g) {
    case IMAGE_GROUP_WELL: return well;
    case IMAGE_GROUP_PREFECTURE: return prefecture;
    case IMAGE_GROUP_ENGINEER_POST: return engineer_post;
    case IMAGE_GROUP_CLINIC: return clinic;
    case IMAGE_GROUP_BARBER: return barber;
    case IMAGE_GROUP_HOSPITAL: return hospital;
    case IMAGE_GROUP_SCHOOL: return school;
    case IMAGE_GROUP_LIBRARY: return library;
    case IMAGE_GROUP_ACADEMY: return academy;
    case IMAGE_GROUP_ORACLE: return oracle;
    case IMAGE_GROUP_THEATRE: return theatre;
    case IMAGE_GROUP_AMPHITHEATRE: return amphitheatre;
    case IMAGE_GROUP_FORUM: return forum;
    case IMAGE_GROUP_COLOSSEUM: return colosseum;
    case IMAGE_GROUP_GOV_PALACE_SMALL: return governor_house;
    case IMAGE_GROUP_STATUES: return statue;
    case IMAGE_GROUP_MISSION_POST: return mission_post;
    case IMAGE_GROUP_WAREHOUSE: return warehouse_office;
    case IMAGE_GROUP_FARMHOUSE: return farmhouse;
    case IMAGE_GROUP_QUARRY: return quarry;
    case IMAGE_GROUP_MINE: return mine;
    case IMAGE_GROUP_CLAY_PIT: return clay_pit;
    case IMAGE_GROUP_TIMBER_YARD: return timber_yard;
    case IMAGE_GROUP_WINE_WORKSHOP: return [](ArtImage& im) { workshop(im, 0); };
    case IMAGE_GROUP_OIL_WORKSHOP: return [](ArtImage& im) { workshop(im, 1); };
    case IMAGE_GROUP_WEAPONS_WORKSHOP: return [](ArtImage& im) { workshop(im, 2); };
    case IMAGE_GROUP_FURNITURE_WORKSHOP: return [](ArtImage& im) { workshop(im, 3); };
    case IMAGE_GROUP_POTTERY_WORKSHOP: return [](ArtImage& im) { workshop(im, 4); };
    default: return nullptr;
    }
}

}  // namespace

void art_civic(ArtImage& image) {
    if (image.group == IMAGE_GROUP_FORT_FLAG && image.kind == ArtKind::Sprite) {
        gatehouse_banner(image);
        return;
    }
    if (image.group == IMAGE_GROUP_HOMELESS) {
        if (image.index >= 104) senate_idlers(image);
        return;
    }
    if (image.group == IMAGE_GROUP_SENATE && image.kind == ArtKind::Sprite) {
        senate_column(image);
        return;
    }
    if (image.group == IMAGE_GROUP_WAREHOUSE && image.kind == ArtKind::Sprite) {
        if (image.index == WAREHOUSE_CRATE_FRAMES + 1) warehouse_crane(image);
        else warehouse_crate(image);
        return;
    }
    Draw draw = image.kind == ArtKind::Tile && image.tiles > 0 ? drawer_of(image.group) : nullptr;
    if (!draw) return;
    art_clear(image, ART_CLEAR);
    diamond(image, ground_of(image), tone({21, 19, 15}));
    draw(image);
}
