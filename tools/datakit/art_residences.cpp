// The governor's villa (4 x 4) and palace (5 x 5): the villa a house round a
// garden court with its portico and cypresses; the palace a marble hall under
// a gilded dome between two wings, in formal gardens with fountains and
// statues. Both fly the governor's purple.
#include <algorithm>

#include "art_boxes.h"
#include "graphics/image_groups.h"

namespace {

constexpr Rgb lawn{9, 19, 6}, hedge{5, 13, 4}, gravel{25, 23, 18}, purple{18, 4, 20}, bronze{18, 14, 6};

void tree(ArtImage& im, int32_t x, int32_t y, int32_t r) {
    art_fill_rect(im, x - 1, y - r, 2, r, tone(wood, 3, 4));
    art_disc(im, x, y - r - r / 2, r, tone(hedge));
    art_disc(im, x - r / 3, y - r - r / 2 - r / 3, r / 2, tone(lawn, 6, 5));
}

// A cypress: tall and narrow.
void cypress(ArtImage& im, int32_t x, int32_t y, int32_t h) {
    for (int32_t k = 0; k < h; k++) {
        const int32_t w = std::max<int32_t>(1, 3 * std::min(k + 1, h - k) / std::max<int32_t>(1, h / 3));
        art_fill_rect(im, x - w, y - k, w, 1, tone(hedge, 6, 5));
        art_fill_rect(im, x, y - k, w, 1, tone(hedge, 4, 5));
    }
}

void fountain_basin(ArtImage& im, int32_t x, int32_t y, int32_t r) {
    art_ellipse(im, x, y, r + 2, r / 2 + 1, tone(marble, 4, 5));
    art_ellipse(im, x, y, r, r / 2, tone(water));
    art_fill_rect(im, x - 1, y - 6, 2, 6, tone(marble));
    art_line(im, x, y - 7, x, y - 10, 1, tone({22, 26, 31}));
}

void purple_flag(ArtImage& im, int32_t x, int32_t y) {
    art_fill_rect(im, x, y - 18, 1, 18, tone(wood, 4, 5));
    art_fill_rect(im, x + 1, y - 18, 8, 5, tone(purple));
    art_fill_rect(im, x + 1, y - 14, 8, 1, tone(gold));
}

// A temple front on the lit face of a box: columns and a pediment above.
void portico(ArtImage& im, Ground g, Area a, double s0, double s1, int32_t height, int columns) {
    for (int k = 0; k < columns; k++) {
        int32_t x, y;
        face_point(g, a, true, s0 + (s1 - s0) * k / std::max(1, columns - 1), 0, &x, &y);
        column(im, x, y + 3, height, marble);
    }
    int32_t lx, ly, rx, ry;
    face_point(g, a, true, s0 - 0.03, height + 1, &lx, &ly);
    face_point(g, a, true, s1 + 0.03, height + 1, &rx, &ry);
    art_line(im, lx, ly + 2, rx, ry + 2, 3, tone(marble, 9, 10));
    art_triangle(im, lx, ly, rx, ry, (lx + rx) / 2, (ly + ry) / 2 - 9, tone(marble));
    art_triangle(im, lx + 4, ly - 1, rx - 4, ry - 1, (lx + rx) / 2, (ly + ry) / 2 - 6, tone(marble, 4, 5));
}

void villa(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(lawn));
    // Gravel walks to the door and round the house.
    area_fill(im, g, {-0.9, 0.9, 0.55, 0.7}, 0, tone(gravel));
    area_fill(im, g, {0.55, 0.7, -0.9, 0.9}, 0, tone(gravel));
    // The back and side wings, plastered under red tiles.
    const Rgb wall{29, 26, 19};
    const Area back{-0.85, 0.45, -0.85, -0.5}, side{-0.85, -0.5, -0.5, 0.45};
    area_box(im, g, back, 0, 16, wall, tone(wall, 5, 6));
    area_roof(im, g, back, 16, 9, tiles);
    area_box(im, g, side, 0, 16, wall, tone(wall, 5, 6));
    area_roof(im, g, side, 16, 9, tiles);
    for (double s = 0.15; s < 0.9; s += 0.22) face_opening(im, g, back, true, s, s + 0.07, 5, 10, 2, tone({9, 7, 5}));
    // The garden court with its pool, open to the front behind a colonnade.
    area_fill(im, g, {-0.5, 0.45, -0.5, 0.45}, 0, tone(lawn, 6, 5));
    area_fill(im, g, {-0.2, 0.2, -0.2, 0.2}, 0, tone(marble, 4, 5));
    area_fill(im, g, {-0.15, 0.15, -0.15, 0.15}, 0, tone(water));
    for (double t = -0.45; t <= 0.45; t += 0.15) {
        int32_t x, y;
        area_point(g, t, 0.45, 0, &x, &y);
        column(im, x, y, 13, marble);
        area_point(g, 0.45, t, 0, &x, &y);
        column(im, x, y, 13, marble);
    }
    int32_t x, y;
    area_point(g, 0.45, 0.45, 0, &x, &y);
    column(im, x, y, 13, marble);
    // The portico at the door, steps before it.
    const Area porch{0.05, 0.45, 0.45, 0.55};
    area_box(im, g, {0.0, 0.5, 0.45, 0.62}, 0, 3, marble, tone(marble, 9, 10));
    portico(im, g, porch, 0.05, 0.95, 15, 4);
    // Cypresses along the walk, trees at the corners and the governor's flag.
    for (double u : {-0.8, -0.55, -0.3}) {
        area_point(g, u, 0.85, 0, &x, &y);
        cypress(im, x, y, 18);
    }
    area_point(g, 0.8, -0.7, 0, &x, &y);
    tree(im, x, y, 6);
    area_point(g, 0.8, 0.8, 0, &x, &y);
    fountain_basin(im, x, y, 8);
    area_point(g, -0.2, -0.68, 25, &x, &y);
    purple_flag(im, x, y);
}

// A statue on a plinth in the gardens.
void garden_statue(ArtImage& im, int32_t x, int32_t y) {
    art_fill_rect(im, x - 3, y - 5, 7, 5, tone(marble, 4, 5));
    art_fill_rect(im, x - 3, y - 5, 3, 5, tone(marble));
    art_fill_rect(im, x - 1, y - 13, 3, 8, tone(bronze));
    art_disc(im, x, y - 15, 1, tone(bronze, 6, 5));
}

void palace(ArtImage& im) {
    Ground g = ground_of(im);
    diamond(im, inner(g, 2), tone(lawn));
    // Gravel walks to the front corner.
    area_fill(im, g, {-0.95, 0.95, 0.5, 0.64}, 0, tone(gravel));
    area_fill(im, g, {0.46, 0.6, -0.95, 0.95}, 0, tone(gravel));
    area_fill(im, g, {0.46, 0.95, 0.5, 0.95}, 0, tone(gravel, 9, 10));
    int32_t x, y;
    // The great hall, its colonnades, the wings before it, then its dome.
    const Rgb wall{30, 29, 26};
    const Area left{-0.85, -0.45, -0.05, 0.42}, right{0.2, 0.42, -0.85, -0.45}, hall{-0.85, 0.2, -0.85, -0.05};
    area_box(im, g, hall, 0, 27, wall, tone(wall, 5, 6));
    area_roof(im, g, hall, 27, 9, tiles);
    for (double s = 0.04; s < 1; s += 0.08) {
        face_point(g, hall, true, s, 0, &x, &y);
        column(im, x, y + 4, 22, marble);
    }
    for (double s = 0.1; s < 0.95; s += 0.2) {
        face_point(g, hall, false, s, 0, &x, &y);
        column(im, x, y + 3, 22, {26, 25, 22});
    }
    area_box(im, g, left, 0, 18, wall, tone(wall, 5, 6));
    area_roof(im, g, left, 18, 8, tiles);
    area_box(im, g, right, 0, 18, wall, tone(wall, 5, 6));
    area_roof(im, g, right, 18, 8, tiles);
    for (double s = 0.12; s < 0.9; s += 0.25) face_opening(im, g, left, false, s, s + 0.1, 5, 12, 3, tone({9, 7, 5}));
    for (double s = 0.12; s < 0.9; s += 0.25) face_opening(im, g, right, true, s, s + 0.1, 5, 12, 3, tone({9, 7, 5}));
    area_box(im, g, {-0.45, 0.0, -0.05, 0.1}, 0, 3, marble, tone(marble, 9, 10));  // the steps
    portico(im, g, {-0.45, 0.0, -0.05, 0.1}, 0.0, 1.0, 24, 5);
    // The drum and the gilded dome on the hall.
    area_point(g, -0.35, -0.45, 36, &x, &y);
    art_ellipse(im, x, y, 17, 8, tone(marble, 4, 5));
    art_fill_rect(im, x - 17, y - 6, 34, 6, tone(marble));
    art_fill_rect(im, x, y - 6, 17, 6, tone(marble, 4, 5));
    for (int32_t k = -15; k <= 15; k += 5) art_fill_rect(im, x + k, y - 5, 1, 4, tone(marble, 3, 5));
    dome(im, x, y - 6, 17, gold);
    art_fill_rect(im, x - 1, y - 20, 3, 4, tone(gold, 6, 5));
    purple_flag(im, x, y - 21);
    area_point(g, -0.75, 0.35, 26, &x, &y);
    purple_flag(im, x, y);
    area_point(g, 0.35, -0.75, 26, &x, &y);
    purple_flag(im, x, y);
    // The formal gardens before it: hedges, statues along the walks, a fountain.
    area_box(im, g, {-0.9, 0.3, 0.8, 0.87}, 0, 3, hedge, tone(hedge, 6, 5));
    area_box(im, g, {0.8, 0.87, -0.9, 0.3}, 0, 3, hedge, tone(hedge, 6, 5));
    for (double t : {-0.8, -0.45, -0.1, 0.25}) {
        area_point(g, t, 0.52, 0, &x, &y);
        garden_statue(im, x, y);
        area_point(g, 0.48, t, 0, &x, &y);
        garden_statue(im, x, y);
    }
    area_point(g, 0.72, 0.72, 0, &x, &y);
    fountain_basin(im, x, y, 12);
}

}  // namespace

void art_residences(ArtImage& image) {
    if (image.kind != ArtKind::Tile) return;
    if (image.group == IMAGE_GROUP_GOV_PALACE_MEDIUM && image.tiles == 4) {
        art_clear(image, ART_CLEAR);
        diamond(image, ground_of(image), tone({21, 19, 15}));
        villa(image);
    } else if (image.group == IMAGE_GROUP_GOV_PALACE_LARGE && image.tiles == 5) {
        art_clear(image, ART_CLEAR);
        diamond(image, ground_of(image), tone({21, 19, 15}));
        palace(image);
    }
}
