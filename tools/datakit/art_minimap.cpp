// The minimap's swatches and small building pictures: each terrain kind a
// pair of pixels in a few shades of its own colour (land, water, trees, rock,
// meadow, road, walls, aqueducts, outside the map), and houses, other
// buildings and the reservoir as small diamonds, 2N pixels square for an
// N x N footprint, so the map reads like the city seen from far above.
#include "art.h"
#include "graphics/image_groups.h"

namespace {

struct Shade {
    int r, g, b;
};

// Base colour of a swatch group by climate; variants step the shade.
Shade swatch_colour(int group, int climate) {
    switch (group) {
        case IMAGE_GROUP_MINIMAP_LAND: return climate == 1 ? Shade{9, 17, 9} : climate == 2 ? Shade{16, 18, 8} : Shade{11, 19, 7};
        case IMAGE_GROUP_MINIMAP_WATER: return {5, 10, 22};
        case IMAGE_GROUP_MINIMAP_TREES: return climate == 2 ? Shade{8, 12, 4} : Shade{4, 11, 4};
        case IMAGE_GROUP_MINIMAP_SPARE: return {12, 12, 12};
        case IMAGE_GROUP_MINIMAP_ROCK: return {15, 14, 13};
        case IMAGE_GROUP_MINIMAP_MEADOW: return {19, 20, 8};
        case IMAGE_GROUP_MINIMAP_ROAD: return {19, 16, 11};
        case IMAGE_GROUP_MINIMAP_HOUSES: return {25, 12, 7};
        case IMAGE_GROUP_MINIMAP_BUILDINGS: return {24, 23, 21};
        case IMAGE_GROUP_MINIMAP_WALLS: return {21, 20, 17};
        case IMAGE_GROUP_MINIMAP_AQUEDUCTS: return {9, 20, 27};
        default: return {1, 1, 1};
    }
}

uint16_t shade(Shade s, int step) {
    auto c = [&](int v) { return v + step < 0 ? 0 : v + step > 31 ? 31 : v + step; };
    uint16_t p = art_rgb(c(s.r), c(s.g), c(s.b));
    return p == ART_CLEAR ? uint16_t(p ^ 1) : p;
}

// A diamond 2n pixels square: row i is 2 (i + 1) wide in the upper half.
void small_diamond(ArtImage& im, int n, Shade s) {
    art_resize(im, 2 * n, 2 * n);
    art_clear(im, ART_CLEAR);
    for (int i = 0; i < 2 * n; i++) {
        int half = i < n ? i + 1 : 2 * n - i;
        for (int x = n - half; x < n + half; x++) {
            // Lit from the upper left, darker towards the lower right edge.
            int step = (i >= n && x >= n) ? -4 : (i < n && x < n) ? 2 : 0;
            if (half == 1 || x == n - half || x == n + half - 1) step -= 3;
            art_put(im, x, i, shade(s, step));
        }
    }
}

}  // namespace

void art_minimap(ArtImage& im) {
    Shade s = swatch_colour(im.group, im.climate);
    bool building = im.group == IMAGE_GROUP_MINIMAP_HOUSES || im.group == IMAGE_GROUP_MINIMAP_BUILDINGS;
    if (building && im.index >= 1 && im.index <= 4) {
        small_diamond(im, im.index + 1, s);
        return;
    }
    if (im.group == IMAGE_GROUP_MINIMAP_AQUEDUCTS && im.index == 1) {  // the reservoir, 3 x 3
        small_diamond(im, 3, Shade{6, 14, 24});
        return;
    }
    art_resize(im, 2, 2);
    static constexpr int steps[8] = {0, 2, -2, 1, -1, 3, -3, 1};
    int step = steps[im.index & 7];
    // The two pixels of a cell differ a little, so fields of land look grainy.
    art_put(im, 0, 0, shade(s, step));
    art_put(im, 1, 0, shade(s, step - 1));
    art_put(im, 0, 1, shade(s, step - 1));
    art_put(im, 1, 1, shade(s, step));
}
