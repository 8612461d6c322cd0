// Placeholder buildings: a block standing on the building's whole footprint,
// its left wall lit and its right wall in shade, under a pyramid roof, all in
// the colour of the building's kind; the reservoir's water as its animation.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

struct KindColour {
    int first_group, last_group;
    int r, g, b;
};
// Houses ochre, water works blue, storage brown, entertainment violet,
// military grey, the rest by group.
constexpr KindColour kind_colours[] = {
    {IMAGE_GROUP_HOUSES_0, IMAGE_GROUP_HOUSE_PLOT, 24, 19, 10},
    {IMAGE_GROUP_RESERVOIR, IMAGE_GROUP_RESERVOIR, 8, 14, 26},
    {IMAGE_GROUP_FOUNTAIN_61_UP, IMAGE_GROUP_FOUNTAIN_41_TO_60, 8, 14, 26},
    {IMAGE_GROUP_WAREHOUSE, IMAGE_GROUP_WAREHOUSE_GOODS, 18, 12, 6},
    {IMAGE_GROUP_GRANARY, IMAGE_GROUP_GRANARY, 18, 12, 6},
    {IMAGE_GROUP_THEATRE_SHOW, IMAGE_GROUP_HIPPODROME, 18, 10, 22},
    {IMAGE_GROUP_GATEHOUSE, IMAGE_GROUP_GATEHOUSE, 15, 15, 16},
    {IMAGE_GROUP_FORT, IMAGE_GROUP_FORT, 15, 15, 16},
    {IMAGE_GROUP_BARRACKS, IMAGE_GROUP_BARRACKS, 15, 15, 16},
};

uint16_t kind_colour(int group, int climate) {
    for (const KindColour& k : kind_colours)
        if (group >= k.first_group && group <= k.last_group) return art_rgb(k.r, k.g, k.b);
    return art_group_colour(group, climate);
}

uint16_t scaled(uint16_t c, int num, int den) {
    int r = std::min(31, (c >> 10 & 31) * num / den), g = std::min(31, (c >> 5 & 31) * num / den),
        b = std::min(31, (c & 31) * num / den);
    return art_rgb(r, g, b);
}

// 1 when (x, y) lies inside the diamond of half sizes hw, hh centred at (cx, cy).
int in_diamond(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t hw, int32_t hh) {
    return std::abs(x - cx) * hh + std::abs(y - cy) * hw <= hw * hh;
}

void draw_block(ArtImage& image) {
    int32_t n = image.tiles, w = image.width, h = image.height;
    int32_t hw = 30 * n - 1, hh = 15 * n, cx = w / 2;
    int32_t rise = h - 30 * n;  // room above the footprint
    int32_t wall = rise * 3 / 5;
    uint16_t base = kind_colour(image.group, image.climate);
    uint16_t lit = scaled(base, 5, 4), shade = scaled(base, 3, 5), roof_lit = art_rgb(26, 12, 8),
             roof_shade = art_rgb(17, 7, 5), ground = scaled(base, 1, 2);
    art_clear(image, ART_CLEAR);
    int32_t foot_cy = h - hh, top_cy = foot_cy - wall;
    for (int32_t y = 0; y < h; y++) {
        for (int32_t x = 0; x < w; x++) {
            uint16_t c = ART_CLEAR;
            if (in_diamond(x, y, cx, foot_cy, hw, hh)) c = ground;
            // Walls: between the lower edges of the raised and the ground diamond.
            int32_t edge = hh - hh * std::abs(x - cx) / hw;  // lower half-height at x
            if (y <= foot_cy + edge && y >= top_cy + edge - 1 && wall > 0) c = x < cx ? lit : shade;
            if (in_diamond(x, y, cx, top_cy, hw, hh)) {
                // A pyramid roof: one face per edge, lit from the left.
                int left = x < cx, upper = y < top_cy;
                c = left ? (upper ? roof_lit : scaled(roof_lit, 4, 5)) : (upper ? roof_shade : scaled(roof_shade, 3, 4));
            }
            if (c != ART_CLEAR) art_put(image, x, y, c);
        }
    }
    art_draw_number(image, cx, top_cy, image.group, std::max(1, n), art_rgb(31, 31, 31));
}

}  // namespace

void art_buildings(ArtImage& image) {
    if (image.kind == ArtKind::Tile && image.tiles > 0) {
        draw_block(image);
        if (image.group == IMAGE_GROUP_RESERVOIR && image.index == 0) {  // the reservoir's water moves
            image.anim_frames = 1;
            image.anim_speed = 8;
            image.sprite_offset_x = int16_t(image.width / 2 - 30);
            image.sprite_offset_y = int16_t(image.height - 15 * image.tiles - (image.height - 30 * image.tiles) * 3 / 5 - 20);
        }
        return;
    }
    if (image.group == IMAGE_GROUP_RESERVOIR && image.index == 1) {
        art_clear(image, ART_CLEAR);
        for (int32_t y = 0; y < image.height; y++)
            for (int32_t x = 0; x < image.width; x++)
                if (in_diamond(x, y, image.width / 2, image.height / 2, image.width / 2, image.height / 2))
                    art_put(image, x, y, (x + y) % 5 ? art_rgb(6, 12, 28) : art_rgb(20, 24, 31));
    }
}
