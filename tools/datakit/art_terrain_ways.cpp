// The kit's roads, walls and aqueducts: each piece runs from the middle of its
// tile to the sides its neighbour pattern joins, so pieces meet their
// neighbours at the side midpoints. Walls and aqueducts stand up from the
// ground into the picture's top part.
#include <algorithm>
#include <cmath>

#include "art_terrain.h"
#include "graphics/image_groups.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_roads.h"

namespace {

constexpr Colour paving = {0.66f, 0.64f, 0.60f};
constexpr Colour dirt = {0.60f, 0.46f, 0.30f};
constexpr Colour wall_stone = {0.78f, 0.72f, 0.60f};
constexpr Colour aqueduct_stone = {0.80f, 0.76f, 0.70f};
constexpr Colour channel_water = {0.25f, 0.55f, 0.90f};
constexpr Colour channel_dry = {0.62f, 0.52f, 0.38f};

// Which of the four sides N, E, S, W a piece joins.
struct Joins {
    bool side[4];
    bool corner[4];  // NE, SE, SW, NW: paved squares fill these quarters
};

// A band of half-width w from the middle to every joined side, a middle
// square, and the joined corner quarters.
bool on_piece(const Joins& j, float gx, float gy, float w) {
    if (gx < 0 || gy < 0 || gx > 1 || gy > 1) return false;
    float cx = gx - 0.5f, cy = gy - 0.5f;
    if (std::fabs(cx) <= w && std::fabs(cy) <= w) return true;
    if (j.side[0] && std::fabs(cx) <= w && cy < 0) return true;
    if (j.side[1] && std::fabs(cy) <= w && cx > 0) return true;
    if (j.side[2] && std::fabs(cx) <= w && cy > 0) return true;
    if (j.side[3] && std::fabs(cy) <= w && cx < 0) return true;
    if (j.corner[0] && cx > 0 && cy < 0) return true;
    if (j.corner[1] && cx > 0 && cy > 0) return true;
    if (j.corner[2] && cx < 0 && cy > 0) return true;
    if (j.corner[3] && cx < 0 && cy < 0) return true;
    return false;
}

Joins joins_where(const uint8_t sides[8], uint8_t want) {
    Joins j{};
    for (int s = 0; s < 4; s++) j.side[s] = sides[2 * s] == want;
    for (int c = 0; c < 4; c++) j.corner[c] = want == 1 && sides[2 * c + 1] == 1 && j.side[c] && j.side[(c + 1) % 4];
    return j;
}

Colour road_colour(bool paved, float gx, float gy, int32_t seed) {
    int32_t px = int32_t(std::floor((gx - gy) * 29)), py = int32_t(std::floor((gx + gy) * 15));
    if (paved) {
        Colour c = colour_shade(paving, 0.9f + 0.2f * terrain_rand(px / 4, py / 2, seed));
        if (((px + 400) % 8 == 0) || ((py + 400) % 4 == 0)) c = colour_shade(c, 0.75f);
        return c;
    }
    Colour c = colour_shade(dirt, 0.9f + 0.2f * terrain_rand(px, py, seed));
    if (terrain_rand(px / 2, py, seed + 1) > 0.9f) c = colour_shade(c, 0.8f);
    return c;
}

// Ground position (tile units) under a pixel of a one-tile picture.
void ground_at(const ArtImage& image, int32_t px, int32_t py, float* gx, float* gy) {
    float a = (float(px) + 0.5f - 29.0f) / 29.0f, b = (float(py - (image.height - 30)) + 0.5f - 15.0f) / 15.0f;
    *gx = (a + b + 1.0f) / 2.0f;
    *gy = (b - a + 1.0f) / 2.0f;
}

// A piece standing height pixels up from the ground: each pixel shows the top
// when the ground point height pixels below it is on the piece, its side face
// when a point between is, and otherwise the ground (or nothing above the tile).
template <typename Ground, typename Top, typename Side>
void paint_raised(ArtImage& image, const Joins& j, float w, int height, Ground ground, Top top, Side side) {
    terrain_paint_ground(image, ground);
    for (int32_t py = 0; py < image.height; py++)
        for (int32_t px = 0; px < image.width; px++) {
            float gx, gy;
            ground_at(image, px, py + height, &gx, &gy);
            if (on_piece(j, gx, gy, w)) {
                art_put(image, px, py, colour_pixel(top(gx, gy)));
                continue;
            }
            for (int h = height - 1; h >= 0; h--) {
                ground_at(image, px, py + h, &gx, &gy);
                if (on_piece(j, gx, gy, w)) {
                    art_put(image, px, py, colour_pixel(side(gx, gy, h)));
                    break;
                }
            }
        }
}

uint8_t empty_sides[8] = {2, 2, 2, 2, 2, 2, 2, 2};

void paint_road(ArtImage& image) {
    bool paved = image.index < ROAD_UNPAVED_FIRST;
    uint8_t sides[8];
    std::copy(empty_sides, empty_sides + 8, sides);
    int variant = 0;
    if (paved) terrain_pattern_of_image(terrain_patterns_paved_road.data(), TERRAIN_PATTERNS_PAVED_ROAD, image.index, sides, &variant);
    else terrain_pattern_of_image(terrain_patterns_dirt_road.data(), TERRAIN_PATTERNS_DIRT_ROAD, image.index - ROAD_UNPAVED_FIRST, sides, &variant);
    Joins j = joins_where(sides, 1);
    float w = 0.22f;
    terrain_paint_ground(image, [&](float gx, float gy) {
        if (!on_piece(j, gx, gy, w)) return grass_colour(gx, gy, image.index, image.climate, 0);
        // A darker kerb or verge where the road meets the grass.
        if (!on_piece(j, gx, gy, w - 0.04f)) return paved ? Colour{0.42f, 0.40f, 0.38f} : colour_shade(dirt, 0.8f);
        return road_colour(paved, gx, gy, image.index);
    });
}

// Pieces that stand where walls meet a gatehouse: the side toward the gate
// and the wall's way on.
Joins junction_joins(int offset) {
    Joins j{};
    switch (offset) {
        case 29: j.side[0] = j.side[2] = true; break;
        case 30: j.side[3] = j.side[1] = true; break;
        case 31: j.side[0] = j.side[1] = true; break;
        case 32: j.side[3] = j.side[2] = true; break;
        case 33: j.side[0] = j.side[3] = true; break;
        default: break;
    }
    return j;
}

void paint_wall(ArtImage& image) {
    uint8_t sides[8];
    std::copy(empty_sides, empty_sides + 8, sides);
    int variant = 0;
    Joins j{};
    if (terrain_pattern_of_image(terrain_patterns_wall.data(), TERRAIN_PATTERNS_WALL, image.index, sides, &variant)) {
        j = joins_where(sides, 0);  // a wall neighbour is an absent non-wall
        for (bool& c : j.corner) c = false;
    } else if (terrain_pattern_of_image(terrain_patterns_wall_end.data(), TERRAIN_PATTERNS_WALL_END, image.index, sides, &variant)) {
        j = joins_where(sides, 1);
        for (bool& c : j.corner) c = false;
    } else {
        j = junction_joins(image.index);
    }
    int height = std::min(18, image.height - 30);
    paint_raised(
        image, j, 0.18f, height, [&](float gx, float gy) { return grass_colour(gx, gy, image.index, image.climate, 0); },
        [&](float gx, float gy) {
            // Battlements: a darker walk with lighter merlons along it.
            float along = (gx + gy) * 6.0f;
            return std::fmod(along, 1.0f) < 0.5f ? colour_shade(wall_stone, 1.1f) : colour_shade(wall_stone, 0.85f);
        },
        [&](float gx, float gy, int h) {
            Colour c = colour_shade(wall_stone, 0.62f + 0.02f * float(h));
            if (h % 4 == 0 || (int(std::floor((gx - gy) * 8 + float(h / 4) * 0.5f)) % 2 == 0 && h % 4 == 1)) c = colour_shade(c, 0.8f);
            return c;
        });
}

void paint_aqueduct(ArtImage& image) {
    int dry = image.index >= AQUEDUCT_DRY;
    int offset = image.index - (dry ? AQUEDUCT_DRY : 0);
    Joins j{};
    Joins road{};
    bool road_paved = false, has_road = false;
    // Crossing pieces: 0 and 1 over a paved road, 8 and 9 over a dirt road; the
    // even ones carry the aqueduct north-south over a road running east-west.
    if (offset == 0 || offset == 1 || offset == 8 || offset == 9) {
        has_road = true;
        road_paved = offset < 2;
        bool north_south = offset % 2 == 0;
        j.side[0] = j.side[2] = north_south;
        j.side[1] = j.side[3] = !north_south;
        road.side[0] = road.side[2] = !north_south;
        road.side[1] = road.side[3] = north_south;
    } else {
        uint8_t sides[8];
        std::copy(empty_sides, empty_sides + 8, sides);
        int variant = 0;
        terrain_pattern_of_image(terrain_patterns_aqueduct.data(), TERRAIN_PATTERNS_AQUEDUCT, offset, sides, &variant);
        j = joins_where(sides, 1);
        for (bool& c : j.corner) c = false;
    }
    int height = std::min(10, image.height - 30);
    paint_raised(
        image, j, 0.17f, height,
        [&](float gx, float gy) {
            if (has_road && on_piece(road, gx, gy, 0.24f)) return road_colour(road_paved, gx, gy, image.index);
            return grass_colour(gx, gy, image.index, image.climate, 0);
        },
        [&](float gx, float gy) {
            // The channel runs along the middle of the top, between stone rims.
            bool rim = !on_piece(j, gx, gy, 0.10f);
            return rim ? aqueduct_stone : (dry ? channel_dry : channel_water);
        },
        [&](float gx, float gy, int h) {
            // Arches: dark openings along the piece below its deck.
            float along = (j.side[0] || j.side[2]) ? gy : gx;
            bool arch = h < height - 3 && std::fabs(std::fmod(along * 4.0f + 8.0f, 1.0f) - 0.5f) < 0.25f - 0.02f * float(h);
            return arch ? Colour{0.22f, 0.20f, 0.18f} : colour_shade(aqueduct_stone, 0.7f + 0.02f * float(h));
        });
}

}  // namespace

void art_terrain_ways(ArtImage& image) {
    switch (image.group) {
        case IMAGE_GROUP_ROADS: paint_road(image); break;
        case IMAGE_GROUP_WALLS: paint_wall(image); break;
        case IMAGE_GROUP_AQUEDUCT: paint_aqueduct(image); break;
        default: art_placeholder(image); break;
    }
}
