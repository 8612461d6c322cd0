// The public buildings whose pictures stand on their footprints: market,
// reservoir, granary, senate, baths, fort, barracks, docks, wharves,
// shipyards, gatehouses, fountains, native huts and the
// hippodrome. Each is built from a few isometric solids (walled blocks, hipped
// roofs, domes, courtyards, colonnades) lit from the left, in the colours of
// its kind, with the one feature that tells it apart at a glance.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "art_solids.h"
#include "graphics/image_groups.h"

namespace {

// The four directions of a waterside building move its shed round the deck.
void waterside(ArtImage& im, int direction, Rgb shed_roof, bool crane) {
    Ground g = ground_of(im);
    block(im, inner(g, 1), 4, wood, tone(wood, 5, 4));
    const int32_t dx[4] = {-g.hw / 3, g.hw / 3, g.hw / 3, -g.hw / 3}, dy[4] = {-g.hh / 3, -g.hh / 3, g.hh / 4, g.hh / 4};
    Ground shed = Ground{g.cx + dx[direction & 3], g.cy + dy[direction & 3], g.hw / 3, g.hh / 3};
    block(im, shed, 14, plaster, tone(plaster));
    hipped_roof(im, shed, 14, 8, shed_roof);
    if (crane) {
        int32_t x = g.cx - dx[direction & 3], y = g.cy - 4 - dy[direction & 3];
        art_line(im, x, y, x, y - 30, 2, tone(wood));
        art_line(im, x, y - 30, x + (direction & 1 ? -16 : 16), y - 24, 2, tone(wood));
    } else {  // nets drying on poles
        for (int k = 0; k < 3; k++) art_line(im, g.cx - 12 + 8 * k, g.cy - 6, g.cx - 8 + 8 * k, g.cy - 16, 1, tone(stone, 4, 5));
    }
}

void market(ArtImage& im, bool desirable) {
    Ground g = ground_of(im);
    courtyard(im, inner(g, 2), 10, 5, desirable ? marble : ochre, tone(sand));
    const Rgb awnings[4] = {{27, 5, 4}, {6, 10, 26}, {8, 20, 6}, {29, 24, 5}};
    for (int k = 0; k < 4; k++) {
        Ground stall{g.cx + (k % 2 ? 14 : -14), g.cy - 10 + (k / 2 ? 6 : -6), 9, 5};
        hipped_roof(im, stall, 4, 6, awnings[k]);
    }
}

void baths(ArtImage& im, bool wet, bool desirable) {
    Ground g = ground_of(im);
    courtyard(im, inner(g, 2), 14, 6, desirable ? marble : plaster, tone(marble, 5, 6));
    diamond(im, Ground{g.cx, g.cy - 14, g.hw / 2, g.hh / 2}, wet ? tone(water) : tone(stone, 4, 5));
    if (wet) diamond(im, Ground{g.cx - 4, g.cy - 16, g.hw / 6, g.hh / 6}, tone({22, 26, 31}));
    hipped_roof(im, Ground{g.cx, g.cy - g.hh / 2, g.hw / 3, g.hh / 3}, 14, 10, tiles);
}

void granary(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    block(im, g, 30, ochre, tone(ochre));
    for (int k = -2; k <= 2; k++) art_fill_rect(im, g.cx + k * 14 - 1, g.cy + g.hh - std::abs(k) * 7 - 22, 3, 4, tone(wood, 1, 2));
    hipped_roof(im, g, 30, 16, tiles);
}

void senate(ArtImage& im, bool upgraded) {
    Ground g = inner(ground_of(im), 4);
    // A colonnaded hall with a marble terrace and the great dome over its centre.
    block(im, g, 30, marble, tone(marble, 5, 6), true);
    diamond(im, Ground{g.cx, g.cy - 30, g.hw - 16, g.hh - 8}, tone(marble, 4, 5));
    block(im, Ground{g.cx, g.cy - 30, g.hw / 3, g.hh / 3}, 14, marble, tone(marble), true);
    dome(im, g.cx, g.cy - 44, g.hw / 3, upgraded ? gold : Rgb{22, 24, 24});
    flag(im, g.cx, g.cy - 44 - g.hw / 4, tone({26, 3, 3}));
}

void fort(ArtImage& im) {
    Ground g = ground_of(im);
    if (im.index == 1) {  // the parade ground beside it
        diamond(im, inner(g, 1), tone(sand, 5, 6));
        return;
    }
    courtyard(im, inner(g, 2), 16, 5, stone, tone(sand, 5, 6));
    const int32_t tx[4] = {0, -g.hw + 12, g.hw - 12, 0}, ty[4] = {-g.hh + 8, 0, 0, g.hh - 8};
    for (int k = 0; k < 4; k++) block(im, Ground{g.cx + tx[k], g.cy + ty[k], 8, 4}, 26, stone, tone(stone, 6, 5));
    flag(im, g.cx, g.cy - 20, tone({26, 3, 3}));
}

void barracks(ArtImage& im) {
    Ground g = inner(ground_of(im), 3);
    block(im, g, 20, stone, tone(stone));
    hipped_roof(im, g, 20, 12, tiles);
    flag(im, g.cx + g.hw / 2, g.cy - 22, tone({26, 3, 3}));
}

void gatehouse(ArtImage& im) {
    Ground g = ground_of(im);
    const bool across = im.index % 2 == 0;  // the axis the road runs along
    const int32_t sx = across ? g.hw / 2 : -g.hw / 2;
    const int32_t sy = g.hh / 2;
    block(im, Ground{g.cx - sx, g.cy - sy, g.hw / 3, g.hh / 3}, 34, stone, tone(stone, 5, 6));
    block(im, Ground{g.cx + sx, g.cy + sy, g.hw / 3, g.hh / 3}, 34, stone, tone(stone, 5, 6));
    // The span over the road.
    art_line(im, g.cx - sx, g.cy - sy - 36, g.cx + sx, g.cy + sy - 36, 6, tone(stone, 4, 5));
}

void fountain(ArtImage& im) {
    Ground g = ground_of(im);
    const Rgb rims[4] = {marble, stone, {24, 22, 18}, {28, 27, 24}};
    const int level = im.group - IMAGE_GROUP_FOUNTAIN_61_UP;
    block(im, inner(g, 6), 5, rims[std::clamp(level, 0, 3)], tone(water));
    art_fill_rect(im, g.cx - 1, g.cy - 16, 3, 11, tone(stone));
    // The jet moves with the animation frame (the group's images 1..3).
    const int32_t h = 4 + 2 * (im.index % 4);
    art_line(im, g.cx, g.cy - 16, g.cx, g.cy - 16 - h, 2, tone({22, 26, 31}));
}

void native_hut(ArtImage& im, bool centre) {
    Ground g = ground_of(im);
    const int32_t r = centre ? 30 : 16, h = centre ? 36 : 22;
    for (int32_t k = 0; k <= h; k++) {
        int32_t w = r * (h - k) / h;
        art_fill_rect(im, g.cx - w, g.cy - 4 - k, w, 1, tone(thatch));
        art_fill_rect(im, g.cx, g.cy - 4 - k, w, 1, tone(thatch, 3, 5));
    }
    art_fill_rect(im, g.cx - 3, g.cy - 10, 6, 7, tone(wood, 1, 2));
    if (centre) {
        art_fill_rect(im, g.cx + g.hw / 2, g.cy - 40, 3, 36, tone(wood));
        art_fill_rect(im, g.cx + g.hw / 2 - 3, g.cy - 40, 9, 4, tone({26, 5, 4}));
    }
}

// The hippodrome: a sand track round a stone spina; its three parts show the
// starting gates, the middle with the obelisk, and the turn with the stands.
void hippodrome(ArtImage& im) {
    Ground g = ground_of(im);
    const int part = im.index / 2;
    diamond(im, inner(g, 2), tone(sand));
    const bool rotated = im.group == IMAGE_GROUP_HIPPODROME_ROTATED;
    const int32_t ax = rotated ? -1 : 1;
    if (part != 2) art_line(im, g.cx - ax * g.hw / 2, g.cy - g.hh / 2, g.cx + ax * g.hw / 2, g.cy + g.hh / 2, 8, tone(stone));
    if (part == 1) {
        art_fill_rect(im, g.cx - 2, g.cy - 46, 5, 44, tone(marble, 5, 6));
        art_triangle(im, g.cx - 2, g.cy - 46, g.cx + 2, g.cy - 46, g.cx, g.cy - 52, tone(gold));
    }
    if (part == 0) block(im, Ground{g.cx - ax * g.hw / 2, g.cy + g.hh / 3, g.hw / 4, g.hh / 4}, 16, marble, tone(tiles), true);
    if (part == 2) {
        block(im, Ground{g.cx, g.cy - g.hh / 2, g.hw / 2, g.hh / 3}, 18, stone, tone(stone, 6, 5), true);
        for (int k = 0; k < 5; k++) art_fill_rect(im, g.cx - g.hw / 3 + k * g.hw / 7, g.cy - g.hh / 2 - 24, 3, 4, tone({24, 6, 6}));
    }
}

using Draw = void (*)(ArtImage&);

// The drawing of each group this file draws, or nullptr for the others.
Draw drawer_of(int g) {
    if (g >= IMAGE_GROUP_FOUNTAIN_61_UP && g <= IMAGE_GROUP_FOUNTAIN_41_TO_60) return fountain;
    switch (g) {
    case IMAGE_GROUP_MARKET: return [](ArtImage& im) { market(im, false); };
    case IMAGE_GROUP_MARKET_DESIRABLE: return [](ArtImage& im) { market(im, true); };
    case IMAGE_GROUP_RESERVOIR:
        return [](ArtImage& im) { courtyard(im, inner(ground_of(im), 4), 12, 7, stone, tone(water)); };
    case IMAGE_GROUP_GRANARY: return granary;
    case IMAGE_GROUP_SENATE: return [](ArtImage& im) { senate(im, false); };
    case IMAGE_GROUP_SENATE_UPGRADED: return [](ArtImage& im) { senate(im, true); };
    case IMAGE_GROUP_BATHS: return [](ArtImage& im) { baths(im, true, false); };
    case IMAGE_GROUP_BATHS_DRY: return [](ArtImage& im) { baths(im, false, false); };
    case IMAGE_GROUP_BATHS_WORKING_DESIRABLE: return [](ArtImage& im) { baths(im, true, true); };
    case IMAGE_GROUP_BATHS_IDLE_DESIRABLE: return [](ArtImage& im) { baths(im, false, true); };
    case IMAGE_GROUP_FORT: return fort;
    case IMAGE_GROUP_BARRACKS: return barracks;
    case IMAGE_GROUP_DOCK_FACING_0: return [](ArtImage& im) { waterside(im, 0, tiles, true); };
    case IMAGE_GROUP_DOCK_FACING_1: return [](ArtImage& im) { waterside(im, 1, tiles, true); };
    case IMAGE_GROUP_DOCK_FACING_2: return [](ArtImage& im) { waterside(im, 2, tiles, true); };
    case IMAGE_GROUP_DOCK_FACING_3: return [](ArtImage& im) { waterside(im, 3, tiles, true); };
    case IMAGE_GROUP_WHARF: return [](ArtImage& im) { waterside(im, im.index, thatch, false); };
    case IMAGE_GROUP_SHIPYARD: return [](ArtImage& im) { waterside(im, im.index, wood, true); };
    case IMAGE_GROUP_GATEHOUSE: return gatehouse;
    case IMAGE_GROUP_NATIVE_HUTS: return [](ArtImage& im) { native_hut(im, im.tiles > 1); };
    case IMAGE_GROUP_HIPPODROME:
    case IMAGE_GROUP_HIPPODROME_ROTATED: return hippodrome;
    default: return nullptr;
    }
}

}  // namespace

void art_structures(ArtImage& image) {
    Draw draw = image.kind == ArtKind::Tile && image.tiles > 0 ? drawer_of(image.group) : nullptr;
    if (!draw) return;
    art_clear(image, ART_CLEAR);
    // Paved ground under the town's buildings, trodden earth under the natives'.
    diamond(image, ground_of(image), image.group == IMAGE_GROUP_NATIVE_HUTS ? tone({19, 14, 8}) : tone({21, 19, 15}));
    draw(image);
}
