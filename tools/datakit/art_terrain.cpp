// The kit's natural terrain: grass in single tiles and blocks, trees by
// density, shrub, meadow, rubble, rocks and rock blocks, water with shores
// that join their neighbours, straight quays beside buildings, earthquake
// cracks, cliffs and access ramps. Every picture is painted from the grid
// position of its pixels, so neighbouring tiles and block tiles meet without
// seams, and each variant gets its own seed.
#include "art_terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/image_groups.h"

Colour colour_mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour colour_shade(Colour c, float f) { return {c.r * f, c.g * f, c.b * f}; }

uint16_t colour_pixel(Colour c) {
    auto q = [](float v) { return std::clamp(int(v * 31.0f + 0.5f), 0, 31); };
    uint16_t p = art_rgb(q(c.r), q(c.g), q(c.b));
    return p == ART_CLEAR ? uint16_t(p ^ 1) : p;
}

uint32_t terrain_hash(int32_t x, int32_t y, int32_t seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed + 7) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float terrain_rand(int32_t x, int32_t y, int32_t seed) { return float(terrain_hash(x, y, seed) % 1000) / 999.0f; }

float terrain_noise(float x, float y, int32_t seed) {
    int32_t x0 = int32_t(std::floor(x)), y0 = int32_t(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = terrain_rand(x0, y0, seed), b = terrain_rand(x0 + 1, y0, seed);
    float c = terrain_rand(x0, y0 + 1, seed), d = terrain_rand(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

namespace {

// Pixel grid of the tile unit: 58 pixels across a tile's width.
int32_t pix(float v) { return int32_t(std::floor(v * 29.0f)); }

// Falls to 0 on every tile edge: detail scaled by it never shows a seam.
float inner(float gx, float gy) {
    float fx = gx - std::floor(gx), fy = gy - std::floor(gy);
    return std::sin(3.14159f * fx) * std::sin(3.14159f * fy);
}

Colour climate_green(int climate, int alt) {
    Colour c = climate == 1 ? Colour{0.30f, 0.55f, 0.30f} : climate == 2 ? Colour{0.52f, 0.58f, 0.25f} : Colour{0.36f, 0.62f, 0.22f};
    return alt ? colour_mix(c, Colour{0.62f, 0.62f, 0.25f}, 0.12f) : c;
}

constexpr Colour sand = {0.86f, 0.78f, 0.52f};
constexpr Colour deep_water = {0.10f, 0.26f, 0.62f};
constexpr Colour shallow_water = {0.24f, 0.55f, 0.80f};
constexpr Colour foam = {0.80f, 0.90f, 0.95f};
constexpr Colour rock_grey = {0.55f, 0.54f, 0.52f};
constexpr Colour cliff_brown = {0.55f, 0.43f, 0.30f};

}  // namespace

Colour grass_colour(float gx, float gy, int32_t seed, int climate, int alt) {
    return grass_colour_in(gx, gy, seed, climate, alt, inner(gx, gy));
}

Colour grass_colour_in(float gx, float gy, int32_t seed, int climate, int alt, float envelope) {
    Colour c = climate_green(climate, alt);
    // Light and dark patches fade out toward the picture's edges, so tiles of
    // any variant meet at the same colour.
    float broad = terrain_noise(gx * 2.3f, gy * 2.3f, seed + 11) - 0.5f;
    c = colour_shade(c, 1.0f + 0.16f * broad * envelope);
    float tuft = terrain_rand(pix(gx), pix(gy), seed);
    if (tuft > 0.93f) c = colour_shade(c, 0.78f);
    else if (tuft < 0.05f) c = colour_shade(c, 1.18f);
    // The variant's own mark: a few flowers or darker clumps inside the tile.
    float clump = terrain_noise(gx * 4.0f, gy * 4.0f, seed) * envelope;
    if (clump > 0.55f) c = colour_shade(c, 0.86f);
    if (terrain_rand(pix(gx) / 2, pix(gy) / 2, seed + 5) > 0.992f)
        c = (seed & 1) ? Colour{0.95f, 0.92f, 0.55f} : Colour{0.92f, 0.92f, 0.95f};
    return c;
}

int terrain_pattern_of_image(const TerrainPattern* table, int count, int offset, uint8_t sides[8], int* variant) {
    for (int rot = 0; rot < 4; rot++)
        for (int r = 0; r < count; r++) {
            int first = table[r].offsets[rot], n = std::max<int>(1, table[r].variants);
            if (offset < first || offset >= first + n) continue;
            // At view orientation 2k, grid direction d shows on the picture side d - 2k.
            for (int d = 0; d < 8; d++) sides[(d - 2 * rot + 8) % 8] = table[r].requirements[d];
            *variant = offset - first;
            return 1;
        }
    return 0;
}

float terrain_distance_to(const uint8_t sides[8], float gx, float gy) {
    gx -= std::floor(gx);
    gy -= std::floor(gy);
    float side[4] = {gy, 1 - gx, 1 - gy, gx};  // N E S W
    float cx[4] = {1, 1, 0, 0}, cy[4] = {0, 1, 1, 0};  // NE SE SW NW
    float best = 9;
    for (int i = 0; i < 4; i++) {
        if (sides[2 * i] == 1) best = std::min(best, side[i]);
        if (sides[2 * i + 1] == 1) best = std::min(best, std::hypot(gx - cx[i], gy - cy[i]));
    }
    return best;
}

namespace {

// Water with land where the pattern has it: grass, a sand beach, a light
// edge, then water deepening away from the shore. Quays replace the beach
// with dressed stone.
Colour water_colour(const uint8_t land[8], float gx, float gy, int32_t seed, int climate, int quay) {
    float d = terrain_distance_to(land, gx, gy);
    float wobble = 0.05f * (terrain_noise(gx * 6, gy * 6, seed) - 0.5f) * inner(gx, gy) * 2;
    float shore = 0.28f + wobble;
    if (quay) {
        if (d < 0.22f) return colour_shade(Colour{0.72f, 0.68f, 0.60f}, (pix(gx) + pix(gy)) % 7 == 0 ? 0.8f : 1.0f);
        if (d < 0.27f) return Colour{0.40f, 0.37f, 0.33f};
        shore = 0.27f;
    } else {
        if (d < shore - 0.10f) return grass_colour(gx, gy, seed, climate, 0);
        if (d < shore) return colour_mix(sand, colour_shade(sand, 0.9f), terrain_rand(pix(gx), pix(gy), seed));
        if (d < shore + 0.05f) return foam;
    }
    float depth = std::clamp((d - shore) / 0.5f, 0.0f, 1.0f);
    Colour c = colour_mix(shallow_water, deep_water, depth);
    // Short light ripples, placed by the variant's seed.
    int32_t rx = pix(gx * 0.7f + gy * 0.7f), ry = int32_t(std::floor((gy - gx) * 14));
    if (terrain_rand(rx / 5, ry, seed) > 0.86f && rx % 5 != 0) c = colour_mix(c, foam, 0.45f);
    return c;
}

void paint_water(ArtImage& image) {
    uint8_t land[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int variant = 0;
    terrain_pattern_of_image(terrain_patterns_water.data(), TERRAIN_PATTERNS_WATER, image.index, land, &variant);
    int32_t seed = image.index * 13 + 1;
    terrain_paint_ground(image, [&](float gx, float gy) { return water_colour(land, gx, gy, seed, image.climate, 0); });
}

// A quay piece stands for the straight shore it replaces.
void paint_quay(ArtImage& image) {
    static const int replaced[12][2] = {{8, 10}, {12, 11}, {16, 9}, {20, 8}, {24, 18}, {28, 16},
                                        {32, 19}, {36, 17}, {50, 12}, {51, 14}, {52, 13}, {53, 15}};
    int water_offset = -1;
    for (const auto& r : replaced)
        if (r[1] == image.index) water_offset = r[0];
    uint8_t land[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int variant = 0;
    if (water_offset >= 0) terrain_pattern_of_image(terrain_patterns_water.data(), TERRAIN_PATTERNS_WATER, water_offset, land, &variant);
    terrain_paint_ground(image, [&](float gx, float gy) { return water_colour(land, gx, gy, image.index, image.climate, 1); });
}

// Round shapes lying on the ground: trees, bushes, boulders. Each is a disc in
// pixel space of the picture, lit from the upper left.
struct Blob {
    float x, y, r;  // in grid units of the picture
    Colour colour;
};

// The blobs of one picture; a blob past the capacity is dropped.
struct BlobList {
    std::array<Blob, 40> items;
    int count = 0;
    void add(const Blob& b) {
        if (count < int(items.size())) items[size_t(count++)] = b;
    }
};

Colour blob_colour(const Blob& b, float gx, float gy, Colour under, int* hit) {
    // Grid units to screen-like units so that discs look round on screen.
    float sx = (gx - gy) - (b.x - b.y), sy = ((gx + gy) - (b.x + b.y)) * 0.52f;
    float dist = std::hypot(sx, sy) / b.r;
    if (dist <= 1.0f) {
        *hit = 1;
        float light = 1.15f - 0.45f * std::clamp((sx * 0.6f + sy * 0.8f) / b.r * 0.5f + 0.5f, 0.0f, 1.0f);
        return colour_shade(b.colour, light * (dist > 0.85f ? 0.8f : 1.0f));
    }
    // A shadow to the lower right.
    float shx = sx - b.r * 0.35f, shy = sy - b.r * 0.25f;
    if (std::hypot(shx, shy) < b.r * 1.05f) return colour_shade(under, 0.7f);
    return under;
}

// Blobs of one picture, scattered by seed over its n x n tiles, kept off the
// tile edges so that they never cut at a neighbour.
void scatter(BlobList& out, int count, int n, int32_t seed, float radius, Colour base) {
    for (int i = 0; i < count; i++) {
        float x = 0.2f + 0.6f * terrain_rand(i, 1, seed) + float(terrain_hash(i, 2, seed) % uint32_t(n));
        float y = 0.2f + 0.6f * terrain_rand(i, 3, seed) + float(terrain_hash(i, 4, seed) % uint32_t(n));
        float r = radius * (0.75f + 0.5f * terrain_rand(i, 5, seed));
        float tone = 0.85f + 0.3f * terrain_rand(i, 6, seed);
        out.add(Blob{x, y, r, colour_shade(base, tone)});
    }
}

template <typename Ground>
void paint_blobs(ArtImage& image, const BlobList& blobs, Ground ground) {
    terrain_paint_ground(image, [&](float gx, float gy) {
        Colour c = ground(gx, gy);
        // Later blobs lie nearer the viewer: paint in order of depth.
        for (int i = 0; i < blobs.count; i++) {
            int hit = 0;
            Colour d = blob_colour(blobs.items[size_t(i)], gx, gy, c, &hit);
            c = d;
        }
        return c;
    });
}

void sort_by_depth(BlobList& b) {
    std::sort(b.items.begin(), b.items.begin() + b.count, [](const Blob& p, const Blob& q) { return p.x + p.y < q.x + q.y; });
}

void paint_trees(ArtImage& image) {
    int density = image.index / 8, v = image.index % 8;
    BlobList blobs;
    scatter(blobs, 3 + density * 3, 1, 100 + image.index, 0.30f - 0.02f * float(density),
            image.climate == 1 ? Colour{0.10f, 0.32f, 0.16f} : Colour{0.14f, 0.40f, 0.10f});
    sort_by_depth(blobs);
    Colour floor = density >= 2 ? Colour{0.20f, 0.34f, 0.14f} : climate_green(image.climate, 0);
    paint_blobs(image, blobs, [&](float gx, float gy) {
        Colour g = grass_colour(gx, gy, v, image.climate, 0);
        return colour_mix(g, floor, 0.3f * float(density) * inner(gx, gy) + 0.15f * float(density));
    });
}

void paint_shrub(ArtImage& image) {
    BlobList blobs;
    scatter(blobs, 4 + image.index % 3, 1, 200 + image.index, 0.16f, Colour{0.36f, 0.46f, 0.16f});
    sort_by_depth(blobs);
    paint_blobs(image, blobs, [&](float gx, float gy) { return grass_colour(gx, gy, image.index, image.climate, 0); });
}

void paint_meadow(ArtImage& image) {
    int density = image.index / 4, v = image.index % 4;
    terrain_paint_ground(image, [&](float gx, float gy) {
        Colour c = colour_mix(grass_colour(gx, gy, v, image.climate, 1), Colour{0.78f, 0.72f, 0.30f},
                              0.25f + 0.2f * float(density));
        // Furrows across the field, then flowers as the meadow thickens.
        float furrow = std::sin((gx + gy * 0.3f) * 18.0f + float(v));
        if (furrow > 0.75f) c = colour_shade(c, 0.88f);
        if (terrain_rand(pix(gx), pix(gy), 300 + image.index) > 0.985f - 0.01f * float(density))
            c = v & 1 ? Colour{0.95f, 0.35f, 0.25f} : Colour{0.98f, 0.95f, 0.60f};
        return c;
    });
}

void paint_rubble(ArtImage& image) {
    BlobList blobs;
    scatter(blobs, 7, 1, 400 + image.index, 0.12f, Colour{0.62f, 0.52f, 0.42f});
    sort_by_depth(blobs);
    paint_blobs(image, blobs, [&](float gx, float gy) {
        Colour dirt = Colour{0.48f, 0.40f, 0.30f};
        Colour g = grass_colour(gx, gy, image.index, image.climate, 0);
        Colour c = colour_mix(g, dirt, 0.25f + 0.75f * inner(gx, gy));
        if (terrain_rand(pix(gx), pix(gy), 401) > 0.9f) c = colour_shade(c, 0.75f);
        return c;
    });
}

// Singles 0..7, 2 x 2 blocks 8..11, 3 x 3 blocks 12..13; near cliffs the
// stone takes the cliff's brown.
void paint_rocks(ArtImage& image) {
    int n = std::max(1, image.tiles);
    Colour stone = image.group == IMAGE_GROUP_ROCKS_CLIFF ? colour_mix(rock_grey, cliff_brown, 0.6f) : rock_grey;
    BlobList blobs;
    int count = n == 1 ? 1 + image.index % 3 : n * n * 2 + 1;
    scatter(blobs, count, n, 500 + image.index * 3 + image.group, n == 1 ? 0.28f : 0.42f, stone);
    if (n > 1) blobs.add(Blob{float(n) / 2, float(n) / 2, 0.45f * float(n), stone});  // the block's main mass
    sort_by_depth(blobs);
    paint_blobs(image, blobs, [&](float gx, float gy) {
        Colour g = grass_colour(gx, gy, image.index, image.climate, 0);
        return n > 1 ? colour_mix(g, colour_shade(stone, 0.75f), 0.6f * inner(gx / float(n), gy / float(n)) + 0.2f) : g;
    });
}

void paint_cracks(ArtImage& image) {
    uint8_t sides[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    int variant = 0;
    terrain_pattern_of_image(terrain_patterns_crack.data(), TERRAIN_PATTERNS_CRACK, image.index, sides, &variant);
    terrain_paint_ground(image, [&](float gx, float gy) {
        Colour c = colour_shade(rock_grey, 0.9f + 0.2f * terrain_noise(gx * 5, gy * 5, image.index));
        // A dark fissure from the middle to each side where the crack goes on.
        float mid[4][2] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
        for (int s = 0; s < 4; s++) {
            if (sides[2 * s] != 1) continue;
            float wob = 0.06f * std::sin((gx + gy) * 9.0f + float(variant * 2 + s));
            float dx = mid[s][0] - 0.5f, dy = mid[s][1] - 0.5f;
            float t = std::clamp(((gx - 0.5f) * dx + (gy - 0.5f) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            float ex = 0.5f + dx * t - gx + wob, ey = 0.5f + dy * t - gy;
            if (std::hypot(ex, ey) < 0.07f) c = Colour{0.10f, 0.08f, 0.08f};
        }
        if (std::hypot(gx - 0.5f, gy - 0.5f) < 0.1f) c = Colour{0.08f, 0.06f, 0.06f};
        return c;
    });
}

void paint_garden(ArtImage& image) {
    int n = std::max(1, image.tiles);
    terrain_paint_ground(image, [&](float gx, float gy) {
        Colour c = grass_colour(gx, gy, image.index, image.climate, 0);
        // A hedge round the whole garden, single tile or block.
        float fx = gx / float(n), fy = gy / float(n);
        float rim = 0.12f / float(n);
        int hedge = fx < rim || fy < rim || fx > 1 - rim || fy > 1 - rim;
        if (hedge) return Colour{0.12f, 0.36f, 0.12f};
        float cx = gx - float(n) / 2, cy = gy - float(n) / 2;
        if (n > 1 && std::hypot(cx, cy) < 0.35f) return std::hypot(cx, cy) < 0.22f ? shallow_water : Colour{0.8f, 0.78f, 0.72f};
        if (std::fabs(cx) < 0.08f || std::fabs(cy) < 0.08f) return Colour{0.85f, 0.78f, 0.60f};  // paths
        if (terrain_rand(pix(gx), pix(gy), 600 + image.index) > 0.8f)
            return (image.index + pix(gx)) % 3 == 0 ? Colour{0.95f, 0.3f, 0.4f} : Colour{0.98f, 0.85f, 0.3f};
        return c;
    });
}

// Grass groups: singles 0..7, 2 x 2 blocks from 8 (four tiles each), 3 x 3
// from 24 (nine each), the 4 x 4 block from 42. A block tile is painted at its
// place in the block so that the block is one piece.
void paint_grass(ArtImage& image) {
    int k = image.index, size = 1, block = k, tile = 0;
    if (image.group != IMAGE_GROUP_GRASS_FILL) {
        if (k >= 42) { size = 4; block = 0; tile = k - 42; }
        else if (k >= 24) { size = 3; block = (k - 24) / 9; tile = (k - 24) % 9; }
        else if (k >= 8) { size = 2; block = (k - 8) / 4; tile = (k - 8) % 4; }
    }
    float ox = float(tile % size), oy = float(tile / size);
    int32_t seed = image.group * 50 + size * 10 + block;
    int alt = image.group == IMAGE_GROUP_GRASS_ALT;
    terrain_paint_ground(image, [&](float gx, float gy) {
        float bx = gx + ox, by = gy + oy;
        float envelope = inner(bx / float(size), by / float(size));
        Colour c = grass_colour_in(bx, by, seed, image.climate, alt, envelope);
        // Larger blocks carry larger features: a lighter sward in their middle.
        if (size > 1) {
            float f = terrain_noise(bx * 1.3f, by * 1.3f, seed) * envelope;
            if (f > 0.5f) c = colour_mix(c, Colour{0.58f, 0.66f, 0.30f}, (f - 0.5f) * 0.8f);
        }
        return c;
    });
}

}  // namespace

void art_terrain_ways(ArtImage& image);
void art_terrain_height(ArtImage& image);

void art_terrain(ArtImage& image) {
    switch (image.group) {
        case IMAGE_GROUP_SHRUB: paint_shrub(image); break;
        case IMAGE_GROUP_GRASS_FILL:
        case IMAGE_GROUP_GRASS_ALT:
        case IMAGE_GROUP_GRASS: paint_grass(image); break;
        case IMAGE_GROUP_TREES: paint_trees(image); break;
        case IMAGE_GROUP_WATER: paint_water(image); break;
        case IMAGE_GROUP_CRACKS: paint_cracks(image); break;
        case IMAGE_GROUP_ROCKS_CLIFF:
        case IMAGE_GROUP_ROCKS: paint_rocks(image); break;
        case IMAGE_GROUP_CLIFFS:
        case IMAGE_GROUP_RAMPS: art_terrain_height(image); break;
        case IMAGE_GROUP_GARDENS: paint_garden(image); break;
        case IMAGE_GROUP_RUBBLE: paint_rubble(image); break;
        case IMAGE_GROUP_MEADOW: paint_meadow(image); break;
        case IMAGE_GROUP_SHORE_BUILDING: paint_quay(image); break;
        default: art_terrain_ways(image); break;
    }
}
