// What the city stores and grows, drawn on its tiles: the warehouse's empty
// floor and its spaces holding one to four loads of each good (sacks of
// grain, baskets of fruit, amphorae of wine and oil, ore, logs, clay, stone
// blocks, weapons, furniture, pots), the granary's roof and its heaps of
// grain by fill, the farms' fields from ploughed soil to ripe crop for each
// of the six farms, and the flames over burning ruins.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31)); }

uint16_t shade(uint16_t c, int num, int den) {
    return rgb((c >> 10 & 31) * num / den, (c >> 5 & 31) * num / den, (c & 31) * num / den);
}

// The 58 x 30 diamond of a tile, row by row.
bool in_tile(int x, int y) { return std::abs(x - 29) * 15 + std::abs(y - 15) * 29 <= 29 * 15; }

void fill_tile(ArtImage& image, uint16_t a, uint16_t b, int stripe) {
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            if (!in_tile(x, y)) continue;
            // Stripes along the tile's south-west axis: furrows or flagstones.
            bool alt = stripe > 0 && ((x / 2 + y) / stripe) % 2 == 1;
            art_put(image, x, y, alt ? b : a);
        }
}

// A small isometric box standing at (cx, bottom): w wide, h tall.
void box(ArtImage& image, int cx, int bottom, int w, int h, uint16_t c) {
    uint16_t lit = shade(c, 6, 5), dark = shade(c, 3, 5), top = shade(c, 7, 5);
    for (int x = -w / 2; x < w - w / 2; x++) {
        int slope = std::abs(x) / 2;
        for (int y = 0; y < h; y++) art_put(image, cx + x, bottom - slope - y, x < 0 ? lit : dark);
        art_put(image, cx + x, bottom - slope - h, top);
        art_put(image, cx + x, bottom - h - (w / 4 - slope), top);
    }
}

void jar(ArtImage& image, int cx, int bottom, uint16_t c) {
    uint16_t dark = shade(c, 3, 5);
    art_fill_rect(image, cx - 2, bottom - 5, 4, 5, c);
    art_fill_rect(image, cx + 1, bottom - 5, 1, 5, dark);
    art_fill_rect(image, cx - 1, bottom - 7, 2, 2, dark);  // neck
}

void sack(ArtImage& image, int cx, int bottom, uint16_t c) {
    uint16_t dark = shade(c, 3, 5);
    art_fill_rect(image, cx - 3, bottom - 4, 6, 4, c);
    art_fill_rect(image, cx - 2, bottom - 5, 4, 1, c);
    art_fill_rect(image, cx + 1, bottom - 4, 2, 4, dark);
    art_put(image, cx, bottom - 6, dark);  // the tie
}

void logs(ArtImage& image, int cx, int bottom, uint16_t c) {
    uint16_t end = rgb(26, 20, 12);
    for (int row = 0; row < 2; row++) {
        art_fill_rect(image, cx - 5 + row, bottom - 2 - 2 * row, 10 - 2 * row, 2, c);
        art_put(image, cx - 5 + row, bottom - 2 - 2 * row, end);
    }
}

enum class Shape { Sack, Basket, Jar, Heap, Logs, Block, Crate };

struct Good {
    Shape shape;
    int r, g, b;
};
// By resource 1..15: wheat, vegetables, figs, olives, vines (grapes), meat,
// wine, oil, ore, timber, clay, stone, weapons, furniture, pottery; then
// fish, shown for meat where the scenario asks for it.
constexpr Good goods[17] = {
    {Shape::Sack, 0, 0, 0},       {Shape::Sack, 28, 24, 12},  {Shape::Basket, 10, 22, 6}, {Shape::Basket, 18, 8, 18},
    {Shape::Basket, 8, 14, 6},    {Shape::Basket, 18, 4, 16}, {Shape::Crate, 26, 9, 9},   {Shape::Jar, 20, 5, 8},
    {Shape::Jar, 24, 22, 8},      {Shape::Heap, 11, 12, 17},  {Shape::Logs, 17, 10, 4},   {Shape::Heap, 22, 12, 6},
    {Shape::Block, 24, 24, 22},   {Shape::Crate, 20, 22, 25}, {Shape::Crate, 19, 12, 5},  {Shape::Jar, 26, 12, 6},
    {Shape::Heap, 21, 24, 27},
};

// One load of a good standing at (cx, bottom).
void load(ArtImage& image, int resource, int cx, int bottom) {
    const Good& g = goods[std::clamp(resource, 0, 16)];
    uint16_t c = rgb(g.r, g.g, g.b);
    switch (g.shape) {
        case Shape::Sack: sack(image, cx, bottom, c); break;
        case Shape::Basket:
            art_fill_rect(image, cx - 3, bottom - 3, 6, 3, rgb(20, 14, 6));
            for (int i = -2; i <= 2; i += 2) art_fill_rect(image, cx + i - 1, bottom - 5, 2, 2, c);
            break;
        case Shape::Jar: jar(image, cx - 2, bottom, c); jar(image, cx + 3, bottom, c); break;
        case Shape::Heap:
            for (int y = 0; y < 5; y++) art_fill_rect(image, cx - 5 + y, bottom - y, 10 - 2 * y, 1, y % 2 ? c : shade(c, 4, 5));
            break;
        case Shape::Logs: logs(image, cx, bottom, c); break;
        case Shape::Block: box(image, cx, bottom, 8, 4, c); break;
        case Shape::Crate: box(image, cx, bottom, 8, 5, c); break;
    }
}

// A warehouse space: flagstones, and one to four loads in its corners.
void art_warehouse_space(ArtImage& image, int resource, int loads) {
    fill_tile(image, rgb(19, 17, 14), rgb(16, 14, 12), 3);
    static const int spots[4][2] = {{29, 12}, {19, 18}, {39, 18}, {29, 24}};
    for (int i = 0; i < loads && i < 4; i++) load(image, resource, spots[i][0], spots[i][1]);
}

// Field i of a farm: six crops of five stages each.
void art_field(ArtImage& image) {
    int crop = image.index / 5, stage = image.index % 5;
    uint16_t soil = rgb(17, 11, 5), furrow = rgb(13, 8, 4);
    fill_tile(image, soil, furrow, 2);
    static const uint16_t young = rgb(10, 20, 6);
    for (int y = 4; y < 28; y += 3) {
        for (int x = 6; x < 54; x += 4) {
            int px = x + (y / 3) % 2 * 2;
            if (!in_tile(px, y) || !in_tile(px, y - 3)) continue;
            switch (crop) {
                case 0: {  // wheat: green shoots turning gold and tall
                    uint16_t c = stage < 3 ? young : stage == 3 ? rgb(24, 24, 8) : rgb(30, 25, 8);
                    for (int h = 0; h <= stage && stage > 0; h++) art_put(image, px, y - h, c);
                    if (stage == 4) art_put(image, px + 1, y - 4, rgb(31, 28, 12));
                    break;
                }
                case 1:  // vegetables: rows of leaves, then heads of cabbage
                    if (stage == 0 && (x / 4) % 2 == 0) art_put(image, px, y - 1, rgb(22, 17, 9));  // sown rows
                    if (stage > 0) art_fill_rect(image, px, y - 1, std::min(stage, 3), 2, young);
                    if (stage >= 3) art_put(image, px + 1, y - 1, stage == 4 ? rgb(26, 8, 6) : rgb(18, 26, 10));
                    break;
                case 2: case 3:  // figs and olives: small trees in rows, fruit when ripe
                    if ((x / 4 + y / 3) % 2) break;
                    if (stage == 0) {  // saplings just set out
                        art_put(image, px, y, rgb(12, 8, 4));
                        art_put(image, px, y - 1, crop == 2 ? rgb(8, 18, 6) : rgb(12, 16, 10));
                        break;
                    }
                    art_fill_rect(image, px, y - 1, 1, 2, rgb(12, 8, 4));
                    art_fill_rect(image, px - 1, y - 1 - stage, 3, stage, crop == 2 ? rgb(8, 18, 6) : rgb(12, 16, 10));
                    if (stage == 4) art_put(image, px, y - 3, crop == 2 ? rgb(18, 6, 18) : rgb(6, 10, 4));
                    break;
                case 4:  // vines: stakes, leaves climbing them, purple grapes
                    if ((x / 4) % 2) break;
                    art_fill_rect(image, px, y - 4, 1, 5, rgb(14, 9, 4));
                    if (stage > 0) art_fill_rect(image, px - 1, y - stage, 3, stage, young);
                    if (stage >= 3) art_put(image, px + 1, y - 2, rgb(18, 4, 16));
                    break;
                default:  // the pig farm: a trampled pen with more pigs as they grow
                    if (x == 6 || y == 4) art_put(image, px, y - 1, rgb(14, 9, 4));  // the pen's posts
                    if (((x * 7 + y * 13) % 11) < stage * 2 && (x / 4 + y) % 3 == 0) {
                        art_fill_rect(image, px, y - 2, 3, 2, rgb(28, 18, 17));
                        art_put(image, px + 3, y - 2, rgb(24, 14, 14));
                    }
                    break;
            }
        }
    }
}

// The granary's roof ornament (index 1) and its heaps of grain by fill.
void art_granary_stock(ArtImage& image) {
    art_resize(image, 24, 24);
    art_clear(image, ART_CLEAR);
    uint16_t grain = rgb(29, 24, 9), dark = rgb(22, 17, 5);
    if (image.index == 1) {
        // A small tiled cupola with a finial.
        for (int y = 0; y < 8; y++) art_fill_rect(image, 12 - y - 2, 12 + y, 2 * y + 4, 1, y % 2 ? rgb(24, 10, 6) : rgb(20, 8, 5));
        art_fill_rect(image, 11, 6, 2, 6, rgb(26, 24, 20));
        art_put(image, 11, 5, rgb(28, 24, 8));
        return;
    }
    // A heap of grain with a sack leaning on it.
    int size = 4 + image.index * 2;
    for (int y = 0; y < size / 2; y++) art_fill_rect(image, 12 - size / 2 + y, 22 - y, size - 2 * y, 1, y % 2 ? grain : dark);
    sack(image, 12 + size / 2, 22, rgb(25, 22, 14));
}

// Flames over a burning ruin, 8 frames: tongues of fire rising and
// flickering, yellow at the heart, red at the edges, with sparks.
void art_fire(ArtImage& image) {
    art_resize(image, 30, 30);
    art_clear(image, ART_CLEAR);
    int f = image.index;
    static const int tongues[5] = {6, 11, 15, 19, 24};
    for (int t = 0; t < 5; t++) {
        int cx = tongues[t];
        int height = 10 + ((f * 3 + t * 5) % 7) * 2 - std::abs(t - 2) * 2;
        int sway = ((f + t) % 4) - 1;
        for (int y = 0; y < height; y++) {
            int half = 1 + (height - y) * 3 / height;
            int x0 = cx + sway * y / height - half;
            for (int x = x0; x <= x0 + 2 * half; x++) {
                int edge = std::min(x - x0, x0 + 2 * half - x);
                uint16_t c = edge == 0 ? rgb(24, 5, 1) : (y < height / 2 && edge > 1) ? rgb(31, 28, 8) : rgb(31, 16, 2);
                art_put(image, x, 29 - y, c);
            }
        }
    }
    for (int s = 0; s < 3; s++) art_put(image, 8 + ((f * 5 + s * 9) % 15), 4 + ((f * 3 + s * 7) % 8), rgb(31, 26, 10));
    image.sprite_offset_x = 15;
    image.sprite_offset_y = 29;
}

}  // namespace

void art_goods(ArtImage& image) {
    if (image.group == IMAGE_GROUP_WAREHOUSE_GOODS && image.kind == ArtKind::Tile) {
        art_clear(image, ART_CLEAR);
        art_warehouse_space(image, image.index / 4 + 1, image.index % 4 + 1);
    } else if (image.group == IMAGE_GROUP_WAREHOUSE_GOODS - 1 && image.kind == ArtKind::Tile) {
        art_clear(image, ART_CLEAR);
        art_warehouse_space(image, 0, 0);
    } else if (image.group == IMAGE_GROUP_FARM_FIELDS && image.kind == ArtKind::Tile) {
        art_clear(image, ART_CLEAR);
        art_field(image);
    } else if (image.group == IMAGE_GROUP_GRANARY && image.kind == ArtKind::Sprite && image.index >= 1) {
        art_granary_stock(image);
    } else if (image.group == IMAGE_GROUP_RUIN_FIRE && image.kind == ArtKind::Sprite) {
        art_fire(image);
    }
}
