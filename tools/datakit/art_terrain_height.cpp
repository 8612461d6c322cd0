// Raised land: the slopes at a plateau's edge and the access ramps up to it.
// The view draws every tile at ground level, so a slope tile shows the drop
// inside its own diamond: where the lower land lies toward the viewer (the
// tile's two lower edges on screen) a sunlit rock wall half a tile high with
// a grassy lip; where it lies away from the viewer only the lip and the
// shadow of the drop behind it. Stacked, two levels show two walls.
#include <algorithm>
#include <cmath>

#include "art_terrain.h"

namespace {

constexpr Colour wall_stone = {0.66f, 0.52f, 0.34f};
constexpr Colour wall_dark = {0.24f, 0.18f, 0.12f};
constexpr Colour lip_light = {0.78f, 0.74f, 0.46f};
constexpr Colour ramp_earth = {0.72f, 0.62f, 0.46f};
constexpr Colour curb_stone = {0.60f, 0.56f, 0.50f};

// A wall's height on screen, in tile units measured across its edge (half
// a tile's height).
constexpr float WALL = 0.45f;

// The face of a wall at height t (0 at its foot, 1 at its top): horizontal
// beds of stone, a bright lip on top and a dark line where it meets the land.
Colour wall_face(float t, float along, float light, int32_t seed) {
    float bed = t * 5.0f + 0.35f * terrain_noise(along * 6.0f, t * 2.0f, seed);
    Colour c = colour_shade(wall_stone, light * (0.72f + 0.38f * t));
    if (bed - std::floor(bed) < 0.16f) c = colour_shade(c, 0.78f);
    // Upright joints between blocks, staggered by bed.
    float joint = along * 7.0f + 0.5f * float(int(std::floor(bed)) % 2);
    if (joint - std::floor(joint) < 0.07f) c = colour_shade(c, 0.85f);
    if (t < 0.08f) return wall_dark;
    if (t > 0.9f) return lip_light;
    return c;
}

// The lip of a drop that falls away from the viewer: grass to a light edge,
// then the cliff's shadow.
Colour back_lip(float d, Colour grass) {
    if (d < 0.05f) return colour_shade(wall_dark, 0.8f);
    if (d < 0.10f) return colour_shade(wall_stone, 0.55f);
    if (d < 0.14f) return lip_light;
    return grass;
}

// The lower sides split as seen on screen at the picture's orientation: east
// and south are the lower-right and lower-left edges, turned to the viewer;
// north and west the upper ones, turned away. A lower corner whose two sides
// are not lower is a notch, shown as a short wall where it faces the viewer.
struct SlopeSides {
    uint8_t right[8] = {}, left[8] = {}, away[8] = {};
};

SlopeSides split_sides(const uint8_t lower[8]) {
    SlopeSides s;
    auto notch = [&](int corner) { return lower[corner] == 1 && !lower[corner - 1] && !lower[(corner + 1) % 8]; };
    s.right[2] = lower[2];
    s.right[1] = notch(1);
    s.left[4] = lower[4];
    s.left[5] = notch(5);
    s.left[3] = notch(3);
    s.away[0] = lower[0];
    s.away[6] = lower[6];
    s.away[7] = notch(7);
    return s;
}

void paint_slope(ArtImage& image) {
    uint8_t high[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    int variant = 0;
    terrain_pattern_of_image(terrain_patterns_elevation.data(), TERRAIN_PATTERNS_ELEVATION, image.index, high, &variant);
    uint8_t lower[8];
    int any = 0;
    for (int i = 0; i < 8; i++) any |= high[i] == 0;
    for (int i = 0; i < 8; i++) lower[i] = any ? high[i] == 0 : high[i] != 1;
    const SlopeSides sides = split_sides(lower);
    terrain_paint_ground(image, [&](float gx, float gy) {
        Colour grass = grass_colour(gx, gy, variant, image.climate, 0);
        float dr = terrain_distance_to(sides.right, gx, gy), dl = terrain_distance_to(sides.left, gx, gy);
        float wobble = 0.04f * (terrain_noise(gx * 8, gy * 8, variant + 3) - 0.5f);
        float d = std::min(dr, dl);
        if (d < WALL + wobble) {
            // The face turned to the lower left takes the light from the
            // upper left; the one turned right lies in half shade.
            int lit = dl <= dr;
            float along = lit ? gx : gy;
            return wall_face(d / (WALL + wobble), along, lit ? 1.0f : 0.78f, variant + 7);
        }
        float db = terrain_distance_to(sides.away, gx, gy);
        return back_lip(db, grass);
    });
}

// A ramp of 2 x 2 tiles rises by one wall over its length: direction 0
// toward the south (down left on screen), 1 toward the west, 2 north, 3 east.
// Earth with stone steps between two curbs; where its side is turned to the
// viewer the side wall grows from nothing at the foot to a wall at the top.
void paint_ramp(ArtImage& image) {
    const int d = image.index % 4;
    terrain_paint_ground(image, [&](float gx, float gy) {
        // rise: 0 at the foot, 2 at the top; across: 0..2, 2 on the side
        // turned to the viewer (east or south).
        float rise = d == 0 ? gy : d == 1 ? 2 - gx : d == 2 ? 2 - gy : gx;
        float across = (d == 0 || d == 2) ? gx : gy;
        float to_front = 2 - across, to_back = across;
        float side_wall = WALL * rise / 2.0f;
        if (to_front < side_wall) {
            float along = (d == 0 || d == 2) ? gy : gx;
            return wall_face(to_front / side_wall, along, (d == 1 || d == 3) ? 1.0f : 0.78f, 41);
        }
        if (to_back < 0.12f && rise > 0.3f) return back_lip(to_back * 0.14f / 0.12f, curb_stone);
        if (to_front - side_wall < 0.14f || to_back < 0.14f) {
            Colour c = colour_shade(curb_stone, 0.8f + 0.15f * rise);
            return (int(std::floor(rise * 4)) % 2) ? colour_shade(c, 0.9f) : c;
        }
        // The surface faces the viewer when it climbs away from it.
        float tone = (d == 1 || d == 2) ? 1.05f : 0.85f;
        Colour c = colour_shade(ramp_earth, tone * (0.86f + 0.1f * rise));
        float step = rise * 5.0f;
        float f = step - std::floor(step);
        if (f < 0.12f) c = colour_shade(c, 0.7f);         // the riser's shadow
        else if (f < 0.22f) c = colour_shade(c, 1.12f);   // the step's lit nose
        if (terrain_rand(int32_t(std::floor(gx * 29)), int32_t(std::floor(gy * 29)), 43) > 0.93f) c = colour_shade(c, 0.9f);
        // The foot runs out into the land.
        if (rise < 0.18f) c = colour_mix(grass_colour(gx, gy, 1, image.climate, 0), c, rise / 0.18f);
        return c;
    });
}

}  // namespace

void art_terrain_height(ArtImage& image) {
    if (image.tiles >= 2) paint_ramp(image);
    else paint_slope(image);
}
