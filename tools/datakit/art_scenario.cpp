// The art of the editor's scenario page: the sixteen map pictures a designer
// picks for the map (small painted maps seen from above: rivers, coasts,
// lakes, hills, forests and a town) with the two arrows that step through
// them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

// Paints one picture per call, chosen by the image's group and index, either a small landscape or
// an arrow button. A landscape starts from a fixed recipe: each pixel is coloured as sea, river,
// marsh or land, then hills and trees are scattered, then the town and the frame go on top. The
// water tests are shared by the colouring and the scattering, so both agree on where dry land is.
// All variation comes from hashes of position and index, so an index gives the same picture at a
// given size.
constexpr int MAP_PICTURES = 16;

uint16_t rgb(int r, int g, int b) { return art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31)); }

// Hashes the position to a value from -3 to 3. The remainder is taken while the hash is still
// unsigned, so it is 0 to 6 before 3 is subtracted.
int noise(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed + 11) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 7) - 3;
}

// Returns the full 32-bit hash for item i; the caller reduces it to a range. A different axis
// number gives the same item an unrelated second coordinate.
uint32_t spot(int i, int axis, int seed) {
    uint32_t h = uint32_t(i + 1) * 2654435761u ^ uint32_t(axis) * 40503u ^ uint32_t(seed + 3) * 2246822519u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// ---- Map pictures -------------------------------------------------------

enum Land { GREEN, NORTH, DESERT };
// Each feature is a separate bit, so a recipe can combine them with | and the painters test them
// with &.
enum Feature : unsigned {
    RIVER_DOWN = 1,    // a river from the top edge to the bottom edge
    RIVER_ACROSS = 2,  // a river from the left edge to the right edge
    SEA_LEFT = 4,
    SEA_BOTTOM = 8,
    LAKE = 16,
    HILLS = 32,
    FOREST = 64,
    ISLAND = 128,  // sea all round
    OASIS = 256,
    MARSH = 512,
};

struct MapRecipe {
    Land land;
    unsigned features;
    int town_x, town_y;  // where the town stands
};

// The position in this table is the picture's index. Towns are placed by hand in pixels and
// draw_town does not look for water, so check the spot again when changing a recipe's features.
constexpr MapRecipe map_recipes[16] = {
    {GREEN, RIVER_DOWN | FOREST, 60, 70},
    {GREEN, SEA_LEFT | HILLS, 110, 60},
    {GREEN, SEA_BOTTOM | FOREST, 90, 45},
    {GREEN, LAKE | HILLS, 50, 100},
    {GREEN, RIVER_ACROSS | SEA_LEFT, 110, 40},
    {GREEN, ISLAND | HILLS, 80, 75},
    {NORTH, HILLS | FOREST | RIVER_DOWN, 130, 80},
    {DESERT, OASIS | HILLS, 90, 80},
    {NORTH, FOREST | LAKE, 120, 100},
    {GREEN, RIVER_DOWN | RIVER_ACROSS, 70, 40},
    {DESERT, SEA_BOTTOM | RIVER_DOWN, 50, 50},
    {GREEN, HILLS | FOREST, 90, 70},
    {GREEN, MARSH | RIVER_ACROSS, 120, 35},
    {NORTH, SEA_LEFT | FOREST, 120, 50},
    {DESERT, SEA_LEFT | SEA_BOTTOM, 120, 40},
    {GREEN, FOREST, 90, 70},
};

uint16_t land_colour(Land land, int d) {
    switch (land) {
    case NORTH: return rgb(9 + d, 16 + d, 9 + d);
    case DESERT: return rgb(26 + d, 22 + d, 13 + d);
    default: return rgb(12 + d, 21 + d, 7 + d);
    }
}

// 1 when the pixel is sea or lake under the recipe.
int is_water(const MapRecipe& r, int x, int y, int w, int h) {
    const double fx = x, fy = y;
    // The island test is reversed: a pixel outside the ellipse is water. The wobble moves the
    // limit between 0.86 and 1.14 to roughen the coast.
    if (r.features & ISLAND) {
        const double dx = (fx - w / 2.0) / (w * 0.38), dy = (fy - h / 2.0) / (h * 0.36);
        const double wobble = 0.08 * std::sin(fx * 0.15) + 0.06 * std::cos(fy * 0.21);
        if (dx * dx + dy * dy > 1.0 + wobble) return 1;
    }
    // The shoreline swings at most 12 pixels around x = 34, so it stays between 22 and 46.
    if ((r.features & SEA_LEFT) && fx < 34 + 8 * std::sin(fy * 0.09) + 4 * std::sin(fy * 0.31)) return 1;
    if ((r.features & SEA_BOTTOM) && fy > h - 32 + 6 * std::sin(fx * 0.07) + 3 * std::cos(fx * 0.23)) return 1;
    if (r.features & LAKE) {
        const double dx = (fx - 112) / 30.0, dy = (fy - 52) / 20.0;
        if (dx * dx + dy * dy < 1.0 + 0.1 * std::sin(fx * 0.3)) return 1;
    }
    if (r.features & OASIS) {
        const double dx = (fx - 60) / 14.0, dy = (fy - 50) / 10.0;
        if (dx * dx + dy * dy < 1.0) return 1;
    }
    return 0;
}

int river_at(const MapRecipe& r, int x, int y, int w, int h) {
    // A pixel belongs to the river when it lies less than 4 pixels from a winding centre line,
    // measured straight across rather than at right angles to the bends.
    if ((r.features & RIVER_DOWN) && std::abs(x - (w / 2 + 22 * std::sin(y * 0.045) + 6 * std::sin(y * 0.17))) < 4)
        return 1;
    if ((r.features & RIVER_ACROSS) && std::abs(y - (h / 2 + 18 * std::sin(x * 0.05 + 1) + 4 * std::sin(x * 0.2))) < 4)
        return 1;
    return 0;
}

void draw_hill(ArtImage& im, int cx, int cy, Land land) {
    for (int y = -7; y <= 7; y++)
        for (int x = -11; x <= 11; x++) {
            // This is the ellipse x²/121 + y²/49 <= 1 multiplied out to stay in integers. At x =
            // 11, y = 0 gives 5929, which is drawn, and y = 1 gives 6050, which is skipped.
            if (x * x * 49 + y * y * 121 > 49 * 121) continue;
            // The upper left half is lit and the rest shaded.
            const int light = x + y < 0 ? 4 : -4;
            const uint16_t c = land == DESERT ? rgb(22 + light, 16 + light, 9 + light)
                                              : rgb(14 + light, 13 + light, 9 + light);
            art_put(im, cx + x, cy + y, c);
        }
    if (land == NORTH) art_round_disc(im, cx - 2, cy - 3, 2, rgb(30, 30, 31));
}

void draw_tree(ArtImage& im, int cx, int cy, Land land) {
    const uint16_t dark = land == NORTH ? rgb(2, 9, 5) : rgb(3, 12, 3);
    art_round_disc(im, cx, cy, 3, dark);
    art_put(im, cx - 1, cy - 1, rgb(8, 20, 7));
}

// Later shapes cover earlier ones: the square hides the middle of the road, and the forum overlaps
// a roof corner.
void draw_town(ArtImage& im, int cx, int cy) {
    art_line(im, cx - 30, cy + 10, cx + 30, cy - 4, 2, rgb(20, 17, 12));  // its road
    art_fill_rect(im, cx - 10, cy - 8, 20, 16, rgb(25, 23, 19));      // the square
    const int roofs[6][2] = {{-9, -7}, {0, -7}, {-9, 1}, {4, 1}, {-4, -3}, {6, -6}};
    for (const auto& p : roofs) {
        art_fill_rect(im, cx + p[0], cy + p[1], 5, 4, rgb(24, 8, 5));
        art_fill_rect(im, cx + p[0], cy + p[1] + 3, 5, 1, rgb(14, 4, 3));
    }
    art_fill_rect(im, cx - 1, cy - 1, 3, 3, rgb(31, 31, 28));  // the forum
}

void map_picture(ArtImage& im) {
    const MapRecipe& r = map_recipes[im.index & 15];
    const int w = im.width, h = im.height;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Halving the coordinates makes grains of 2 by 2 pixels, and halving the noise leaves
            // only -1, 0 or 1.
            const int d = noise(x / 2, y / 2, im.index) / 2;
            uint16_t c = land_colour(r.land, d);
            if (is_water(r, x, y, w, h)) {
                // Water with land 3 pixels away in any of four directions is painted lighter.
                // Points beyond the image edge are valid here because is_water only does
                // arithmetic, so the border makes no false shore.
                const int shore = !is_water(r, x - 3, y, w, h) || !is_water(r, x + 3, y, w, h) ||
                                  !is_water(r, x, y - 3, w, h) || !is_water(r, x, y + 3, w, h);
                c = shore ? rgb(10, 17, 27) : rgb(3 + d / 2, 8 + d / 2, 22 + d);
            } else if (river_at(r, x, y, w, h)) {
                c = rgb(6, 13, 26);
            } else if ((r.features & MARSH) && noise(x, y, 5) > 1 && (x + y) % 3 == 0) {
                c = rgb(8, 15, 16);
            }
            art_put(im, x, y, c);
        }
    for (int i = 0; i < 60; i++) {
        // Centres stay at least 8 pixels from each edge: a width of 100 gives x from 8 to 91.
        // Width and height must be greater than 16, or the remainder has no valid range.
        const int x = 8 + int(spot(i, 1, im.index) % uint32_t(w - 16)), y = 8 + int(spot(i, 2, im.index) % uint32_t(h - 16));
        if (is_water(r, x, y, w, h) || river_at(r, x, y, w, h)) continue;
        // Keeps hills and trees off the town's square; its longer road may still cross them.
        if (std::abs(x - r.town_x) < 20 && std::abs(y - r.town_y) < 14) continue;
        // Hills claim every fourth item first and forest trees the odd ones, so a recipe with both
        // gets a mix.
        if ((r.features & HILLS) && i % 4 == 0) draw_hill(im, x, y, r.land);
        else if ((r.features & FOREST) && i % 2 == 1) draw_tree(im, x, y, r.land);
        else if ((r.features & OASIS) && std::abs(x - 60) < 30 && std::abs(y - 50) < 22) draw_tree(im, x, y, GREEN);
    }
    draw_town(im, r.town_x, r.town_y);
    // Drawn last so that nothing painted near the edge covers the frame.
    art_frame_rect(im, 0, 0, w, h, rgb(6, 5, 3));
}

// ---- Arrows after the pictures: 16 back (pointing left), 18 on; +1 held.

void arrow_button(ArtImage& im) {
    // Held also serves as a pixel offset, moving the arrow one right and one down while the
    // swapped edge colours make the button look sunk.
    const int held = im.index == 17 || im.index == 19, right = im.index >= 18;
    const int w = im.width, h = im.height;
    const uint16_t face = held ? rgb(18, 14, 8) : rgb(24, 19, 11);
    art_fill_rect(im, 0, 0, w, h, face);
    art_fill_rect(im, 0, 0, w, 1, held ? rgb(8, 6, 3) : rgb(30, 27, 20));
    art_fill_rect(im, 0, 0, 1, h, held ? rgb(8, 6, 3) : rgb(30, 27, 20));
    art_fill_rect(im, 0, h - 1, w, 1, held ? rgb(30, 27, 20) : rgb(8, 6, 3));
    art_fill_rect(im, w - 1, 0, 1, h, held ? rgb(30, 27, 20) : rgb(8, 6, 3));
    const int cy = h / 2, cx = w / 2 + held;
    for (int i = 0; i < 7; i++) {
        // Column i is 2i + 1 pixels tall, so the tip is at i = 0. Pointing right, the arrow runs
        // from 1 pixel at cx + 3 to 13 pixels at cx - 3.
        const int x = right ? cx + 3 - i : cx - 3 + i;
        art_fill_rect(im, x, cy - i + held, 1, 2 * i + 1, rgb(4, 3, 2));
    }
}

}  // namespace

// Indexes below 16 are maps and the rest of the group are arrows; images of other groups are left
// untouched.
void art_scenario(ArtImage& image) {
    if (image.group == IMAGE_GROUP_MAP_PICTURES && image.index < MAP_PICTURES) map_picture(image);
    else if (image.group == IMAGE_GROUP_MAP_PICTURES) arrow_button(image);
}
