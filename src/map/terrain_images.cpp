/*
 * Picks the pictures of natural ground, from trees and water to rocks, gardens and cliffs. The
 * setters for tree, meadow, shrub, crack and water change terrain bits and redraw what depends on
 * them, while the refreshes redraw a rectangle or the whole map from the bits. Variation comes
 * from the value stored per tile in map_random or, for cracks, water and cliffs, from a pattern
 * match on the tile in map_scan_offset. Grass, rocks, gardens and ramps are laid in blocks: their
 * pictures are first set to 0, which then means not yet drawn until a block or a single picture
 * covers the tile.
 */
#include "map/terrain_images.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/tile_query.h"

int32_t terrain_group(int group) {
    return group >= 0 && group < IMAGE_GROUP_COUNT ? image_group_start[group] : 0;
}

// Makes the tile stand alone: the low four tile bits are cleared and the high four kept, and the
// anchor bit is added to whatever the footprint position holds. The offset is not checked, so
// callers clip or test first.
void terrain_set_single_image(int32_t offset, int32_t image_id) {
    map_images[offset] = static_cast<uint16_t>(image_id);
    map_tile_bits[offset] &= 0xf0;
    map_footprint_pos[offset] |= FOOTPRINT_ANCHOR;
}

namespace {

// Calls f(x, y, offset) for every tile of the rectangle after clipping, row by row.
template <typename F>
void each_tile(int32_t x1, int32_t y1, int32_t x2, int32_t y2, F f) {
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t y = y1; y <= y2; y++) {
        int32_t o = map_grid_offset(x1, y);
        for (int32_t x = x1; x <= x2; x++, o++) f(x, y, o);
    }
}

template <typename F>
void each_map_tile(F f) {
    each_tile(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, f);
}

template <typename F>
void each_around(int32_t x, int32_t y, F f) {
    each_tile(x - 1, y - 1, x + 1, y + 1, f);
}

void set_bit(int32_t offset, uint16_t bit, int set) {
    if (set) map_terrain[offset] |= bit;
    else map_terrain[offset] &= static_cast<uint16_t>(~bit);
}

// Reads a stored value and draws no new number, so repeated refreshes give a tile the same variant
// for as long as map_random is unchanged.
int32_t random_at(int32_t offset) { return map_random[offset]; }

constexpr uint16_t CLIFF_OR_RAMP = TERRAIN_CLIFF | TERRAIN_ACCESS_RAMP;
constexpr uint16_t NOT_MEADOW_LAND = TERRAIN_CLIFF | TERRAIN_ACCESS_RAMP | TERRAIN_AQUEDUCT | TERRAIN_ROAD |
                                     TERRAIN_BUILDING | TERRAIN_GARDEN | TERRAIN_RUBBLE;
// The meadow set without the rubble bit, as a rubble tile must not rule itself out.
constexpr uint16_t NOT_RUBBLE_LAND =
    TERRAIN_CLIFF | TERRAIN_ACCESS_RAMP | TERRAIN_AQUEDUCT | TERRAIN_ROAD | TERRAIN_BUILDING | TERRAIN_GARDEN;

// ring_all(x, y, d): 1 when every tile of ring d around the tile has the kind's ring bits.
template <typename RingAll>
void tree_image_by(int32_t x, int32_t y, int32_t o, RingAll ring_all) {
    int32_t density = 0;
    // The widest ring is asked first and each test covers that ring alone, so a full ring 3 gives
    // 24 whatever rings 1 and 2 hold. With ring 3 broken, ring 2 full and a random value ending in
    // 5, the picture is 16 + 5 = 21 past the group start.
    if (ring_all(x, y, 3)) density = 24;
    else if (ring_all(x, y, 2)) density = 16;
    else if (ring_all(x, y, 1)) density = 8;
    terrain_set_single_image(o, terrain_group(IMAGE_GROUP_TREES) + density + (random_at(o) & 7));
    map_aqueduct_shape[o] = 0;
}

void tree_image(int32_t x, int32_t y, int32_t o) { tree_image_by(x, y, o, map_ring_all_tree_or_rock); }

int is_tree_tile(int32_t o) {
    return (map_terrain[o] & TERRAIN_TREE) && !(map_terrain[o] & CLIFF_OR_RAMP);
}

template <typename RingAll>
void meadow_image_by(int32_t x, int32_t y, int32_t o, RingAll ring_all) {
    int32_t density = 0;
    // Meadow has four variants for each density, so the steps are 4 apart and two rings are
    // enough: 0, 4 or 8 plus 0 to 3.
    if (ring_all(x, y, 2)) density = 8;
    else if (ring_all(x, y, 1)) density = 4;
    terrain_set_single_image(o, terrain_group(IMAGE_GROUP_MEADOW) + density + (random_at(o) & 3));
    map_aqueduct_shape[o] = 0;
}

void meadow_image(int32_t x, int32_t y, int32_t o) { meadow_image_by(x, y, o, map_ring_all_meadow); }

int is_meadow_tile(int32_t o) {
    return (map_terrain[o] & TERRAIN_MEADOW) && !(map_terrain[o] & NOT_MEADOW_LAND);
}

int is_crack_tile(int32_t o) {
    // Cracks share the rock bit with ordinary rock; the tile bit tells them apart, and
    // is_plain_rock tests for its absence so that the rock refresh leaves cracks alone.
    return (map_terrain[o] & TERRAIN_ROCK) && (map_tile_bits[o] & TILE_PLAZA_OR_CRACK);
}

void crack_image(int32_t o) {
    // Must come first: the neighbour and pattern calls take no position and work on this offset.
    // The match leaves its result in shared variables, which have to be used before the next
    // match.
    map_scan_offset = o;
    terrain_neighbours_cracks();
    terrain_neighbours_normalise();
    terrain_pattern_match(terrain_patterns_crack);
    terrain_set_single_image(o, terrain_group(IMAGE_GROUP_CRACKS) + terrain_match_offset + terrain_match_variant);
}

int is_open_water_tile(int32_t o) {
    return (map_terrain[o] & TERRAIN_WATER) && !(map_terrain[o] & TERRAIN_BUILDING);
}

// 1 when a tile of the square (clipped to the map) has one of the bits.
int bits_in_square(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t bits) {
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    for (int32_t y = y1; y <= y2; y++) {
        int32_t o = map_grid_offset(x1, y);
        for (int32_t x = x1; x <= x2; x++, o++)
            if (map_terrain[o] & bits) return 1;
    }
    return 0;
}

int building_within(int32_t x, int32_t y, int32_t r) {
    return bits_in_square(x - r, y - r, x + r, y + r, TERRAIN_BUILDING);
}

// Straight shores beside a building use images of their own, without variants.
int32_t shore_beside_building(int32_t offset) {
    switch (offset) {
        case 8: return 10;
        case 12: return 11;
        case 16: return 9;
        case 20: return 8;
        case 24: return 18;
        case 28: return 16;
        case 32: return 19;
        case 36: return 17;
        case 50: return 12;
        case 51: return 14;
        case 52: return 13;
        case 53: return 15;
        default: return -1;
    }
}

void water_image(int32_t x, int32_t y, int32_t o) {
    map_scan_offset = o;
    terrain_neighbours_bits(TERRAIN_WATER);
    terrain_neighbours_invert();
    terrain_pattern_match(terrain_patterns_water);
    // The match above runs even when its variant is then dropped, so the record's counter advances
    // beside buildings too. Offset 24 with a building within two tiles becomes picture 18 of the
    // building shores; without one it is 24 plus the variant in the water group.
    int32_t beside = building_within(x, y, 2) ? shore_beside_building(terrain_match_offset) : -1;
    if (beside >= 0) terrain_set_single_image(o, terrain_group(IMAGE_GROUP_SHORE_BUILDING) + beside);
    else terrain_set_single_image(o, terrain_group(IMAGE_GROUP_WATER) + terrain_match_offset + terrain_match_variant);
}

int32_t grass_group(int32_t o) {
    return terrain_group((map_tile_bits[o] & TILE_ALT_GRASS) ? IMAGE_GROUP_GRASS_ALT : IMAGE_GROUP_GRASS);
}

// The mask leaves out meadow and the range bits, so a meadow tile counts as plain and the grass
// refresh draws over it. Meadow has to be refreshed after grass if its pictures are to show.
int is_plain(int32_t o) { return (map_terrain[o] & TERRAIN_MASK_BLOCKING) == 0; }

// Sets or clears the kind's bit, then re-picks every tile of the kind in the
// 3 x 3 square around the tile.
template <typename IsKind, typename Image>
void set_and_repick(int32_t x, int32_t y, uint16_t bit, int set, IsKind is_kind, Image image) {
    if (!map_tile_inside(x, y)) return;
    set_bit(map_grid_offset(x, y), bit, set);
    // When the bit was cleared, the tile itself no longer passes is_kind and keeps its old
    // picture; just its neighbours of the kind are redrawn. Another refresh has to cover the bare
    // tile.
    each_around(x, y, [&](int32_t tx, int32_t ty, int32_t o) {
        if (is_kind(o)) image(tx, ty, o);
    });
}

// The ring bits of the tiles around a small rectangle, one word per row, bit
// i for column x0 + i. Tiles beyond the map's border ring count as having
// them, as the ring tests skip such tiles.
struct RingWindow {
    static constexpr int32_t SIDE = 32;
    int32_t x0 = 0, y0 = 0;
    std::array<uint32_t, SIDE> rows{};

    // Width and height must not exceed SIDE, since a column is a bit of a 32-bit word and a row is
    // an index into the array.
    void fill(int32_t from_x, int32_t from_y, int32_t width, int32_t height, uint16_t bits) {
        x0 = from_x;
        y0 = from_y;
        for (int32_t r = 0; r < height; r++) {
            const int32_t ty = y0 + r;
            uint32_t row = 0;
            for (int32_t c = 0; c < width; c++) {
                const int32_t tx = x0 + c;
                // On a map 40 wide, columns -1 and 40 are still read through map_terrain_at, while
                // -2 and 41 count as having the bits. The test stands before the read, so no
                // offset is made for such tiles.
                const bool beyond = tx < -1 || ty < -1 || tx > map_geometry.map_width || ty > map_geometry.map_height;
                if (beyond || (map_terrain_at(map_grid_offset(tx, ty)) & bits)) row |= uint32_t{1} << c;
            }
            rows[static_cast<size_t>(r)] = row;
        }
    }
    // The tile must lie at least d columns and rows inside the filled part.
    int ring_all(int32_t x, int32_t y, int32_t d) const {
        const int32_t c = x - x0, r = y - y0;
        // For d = 1 and c = 5 this is 7 << 4, the bits of columns 4 to 6. The top and bottom rows
        // of the ring need the whole span.
        const uint32_t span = ((uint32_t{1} << (2 * d + 1)) - 1) << (c - d);
        if ((rows[static_cast<size_t>(r - d)] & span) != span || (rows[static_cast<size_t>(r + d)] & span) != span)
            return 0;
        // The rows between need only their two end tiles, columns 4 and 6 in the same example;
        // what lies inside the ring is not looked at.
        const uint32_t sides = (uint32_t{1} << (c - d)) | (uint32_t{1} << (c + d));
        for (int32_t k = r - d + 1; k < r + d; k++)
            if ((rows[static_cast<size_t>(k)] & sides) != sides) return 0;
        return 1;
    }
};

// Tree and meadow images depend only on the terrain around them, so one pass
// gives what setting every tile of the rectangle again would: the tiles of the
// rectangle and those of its margin that lie beside one of them. A brush's
// rectangle is small: its ring tests read the bits of one window, gathered
// once, as the images written on the way change no terrain.
template <typename IsKind, typename Image>
void refresh_by_density(int32_t x1, int32_t y1, int32_t x2, int32_t y2, IsKind is_kind, Image image,
                        uint16_t ring_bits) {
    // The deepest ring the tree pictures ask for. The window's margin rests on it, so a picture
    // that tests a wider ring needs a larger value here.
    constexpr int32_t RINGS = 3;
    int32_t ox1 = x1 - 1, oy1 = y1 - 1, ox2 = x2 + 1, oy2 = y2 + 1;
    if (!map_clip_rect(&ox1, &oy1, &ox2, &oy2)) return;
    RingWindow window;
    // A 5 x 5 brush inside the map grows to 7 x 7 with its margin and to 13 x 13 with the rings.
    // Up to 24 tiles a side fit the window; anything larger asks the map for each ring.
    const int32_t ww = ox2 - ox1 + 1 + 2 * RINGS, wh = oy2 - oy1 + 1 + 2 * RINGS;
    const bool small = ww <= RingWindow::SIDE && wh <= RingWindow::SIDE;
    if (small) window.fill(ox1 - RINGS, oy1 - RINGS, ww, wh, ring_bits);
    const auto in_window = [&window](int32_t x, int32_t y, int32_t d) { return window.ring_all(x, y, d); };
    const auto on_map = [ring_bits](int32_t x, int32_t y, int32_t d) { return map_ring_all(x, y, d, ring_bits); };
    each_tile(ox1, oy1, ox2, oy2, [&](int32_t x, int32_t y, int32_t o) {
        if (!is_kind(o)) return;
        // The part of the 3 x 3 square around the tile that lies in the map and the rectangle.
        const int32_t ax = std::max({x - 1, x1, 0}), bx = std::min({x + 1, x2, map_geometry.map_width - 1});
        const int32_t ay = std::max({y - 1, y1, 0}), by = std::min({y + 1, y2, map_geometry.map_height - 1});
        for (int32_t ny = ay; ny <= by; ny++) {
            const int32_t row = map_grid_offset(0, ny);
            for (int32_t nx = ax; nx <= bx; nx++) {
                if (!is_kind(row + nx)) continue;
                if (small) image(x, y, o, in_window);
                else image(x, y, o, on_map);
                // One hit is enough, because the picture depends on terrain alone and a second
                // drawing would give the same result.
                return;
            }
        }
    });
}

}  // namespace

void terrain_set_tree(int32_t x, int32_t y, int set) { set_and_repick(x, y, TERRAIN_TREE, set, is_tree_tile, tree_image); }

void terrain_refresh_trees(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Rock counts towards a full ring, so a forest against a rock face looks as dense as one among
    // trees. The ring bits passed at the end must match what map_ring_all_tree_or_rock tests, or
    // setting and refreshing a tile would differ.
    refresh_by_density(x1, y1, x2, y2, is_tree_tile, [](int32_t x, int32_t y, int32_t o, auto ring_all) {
        tree_image_by(x, y, o, ring_all);
    }, TERRAIN_TREE | TERRAIN_ROCK);
}

void terrain_set_meadow(int32_t x, int32_t y, int set) {
    set_and_repick(x, y, TERRAIN_MEADOW, set, is_meadow_tile, meadow_image);
}

void terrain_refresh_meadow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_by_density(x1, y1, x2, y2, is_meadow_tile, [](int32_t x, int32_t y, int32_t o, auto ring_all) {
        meadow_image_by(x, y, o, ring_all);
    }, TERRAIN_MEADOW);
}

void terrain_set_shrub(int32_t x, int32_t y, int set) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    set_bit(o, TERRAIN_SHRUB, set);
    // Clearing the bit leaves the old picture in place. Neighbours need no redraw, as a shrub's
    // picture depends on its own random value alone.
    if (set) terrain_set_single_image(o, terrain_group(IMAGE_GROUP_SHRUB) + (random_at(o) & 7));
}

void terrain_refresh_shrub(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        if ((map_terrain[o] & TERRAIN_SHRUB) && !(map_terrain[o] & CLIFF_OR_RAMP)) terrain_set_shrub(x, y, 1);
    });
}

void terrain_set_rubble_image(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    // Writes the picture only; the rubble bit is the caller's to set.
    terrain_set_single_image(o, terrain_group(IMAGE_GROUP_RUBBLE) + (random_at(o) & 7));
    map_aqueduct_shape[o] = 0;
}

void terrain_refresh_rubble(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        if ((map_terrain[o] & TERRAIN_RUBBLE) && !(map_terrain[o] & NOT_RUBBLE_LAND)) terrain_set_rubble_image(x, y);
    });
}

void terrain_set_crack(int32_t x, int32_t y, int set) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    // Clearing a crack takes the rock bit away as well, so no ordinary rock remains in its place.
    set_bit(o, TERRAIN_ROCK, set);
    if (set) map_tile_bits[o] |= TILE_PLAZA_OR_CRACK;
    else map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PLAZA_OR_CRACK);
    each_around(x, y, [](int32_t, int32_t, int32_t n) {
        if (is_crack_tile(n)) crack_image(n);
    });
}

void terrain_refresh_cracks(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        // Setting a crack that is already there changes no bits but redraws its 3 x 3 square, so
        // cracks one tile outside the rectangle are redrawn as well.
        if (is_crack_tile(o)) terrain_set_crack(x, y, 1);
    });
}

void terrain_set_water(int32_t x, int32_t y, int set) {
    if (!map_tile_inside(x, y)) return;
    set_bit(map_grid_offset(x, y), TERRAIN_WATER, set);
    each_around(x, y, [](int32_t tx, int32_t ty, int32_t o) {
        // Water under a building is passed over, so the building keeps its picture.
        if (is_open_water_tile(o)) water_image(tx, ty, o);
    });
}

// Every water tile re-picks its whole 3 x 3 square in turn: the variant
// counters advance with each match, so this order is what a reloaded map
// must repeat to look the same.
void terrain_refresh_water(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        if (is_open_water_tile(o)) terrain_set_water(x, y, 1);
    });
}

void terrain_fill_grass() {
    each_map_tile([](int32_t, int32_t, int32_t o) {
        terrain_set_single_image(o, terrain_group(IMAGE_GROUP_GRASS_FILL) + (random_at(o) & 7));
        // An odd random value sets the alternate bit; an even one does not clear a bit set
        // earlier.
        if (random_at(o) & 1) map_tile_bits[o] |= TILE_ALT_GRASS;
    });
}

void terrain_refresh_grass(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t, int32_t, int32_t o) {
        // The zeroing must finish before anything is laid, because the later passes take a nonzero
        // picture as done.
        if (is_plain(o)) terrain_set_single_image(o, 0);
    });
    each_tile(x1, y1, x2, y2, [](int32_t, int32_t, int32_t o) {
        // Random values below 16 get a single tile before the blocks are tried, which breaks up
        // the large patches.
        if (is_plain(o) && map_images[o] == 0 && random_at(o) < 16)
            terrain_set_single_image(o, grass_group(o) + (random_at(o) & 7));
    });
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        if (!is_plain(o) || map_images[o] != 0) return;
        int32_t g = grass_group(o), r = random_at(o);
        // The largest block that fits wins. Within a group, singles use pictures 0 to 7, 2 x 2
        // blocks four sets from 8 to 23, 3 x 3 blocks two sets from 24 to 41, and the 4 x 4 block
        // starts at 42; each set holds one picture per tile. With r = 6, a 2 x 2 block starts at 8
        // + 2 * 4 = 16.
        if (map_area_is_free(x, y, 4, 4, TERRAIN_MASK_BLOCKING, 1)) footprint_add_tiles(0, x, y, 4, 4, g + 42, 0);
        else if (map_area_is_free(x, y, 3, 3, TERRAIN_MASK_BLOCKING, 1)) footprint_add_tiles(0, x, y, 3, 3, g + 24 + (r & 1) * 9, 0);
        else if (map_area_is_free(x, y, 2, 2, TERRAIN_MASK_BLOCKING, 1)) footprint_add_tiles(0, x, y, 2, 2, g + 8 + (r & 3) * 4, 0);
        else terrain_set_single_image(o, g + (r & 7));
    });
}

// The cliff tiles of each map row as bits, gathered by the first rock pass,
// so that "a cliff within four tiles of the block" is a few word tests.
static std::array<std::array<uint64_t, 3>, MAP_SIZE_MAX> cliff_rows;

static int cliff_near_block(int32_t x, int32_t y, int32_t size) {
    // The block extends right and down from x, y, so the far edges add size - 1 before the four
    // tiles. Clamping keeps the row and word indexes inside cliff_rows.
    int32_t x1 = std::max(x - 4, 0), y1 = std::max(y - 4, 0);
    int32_t x2 = std::min(x + size - 1 + 4, map_geometry.map_width - 1);
    int32_t y2 = std::min(y + size - 1 + 4, map_geometry.map_height - 1);
    for (int32_t row = y1; row <= y2; row++) {
        const std::array<uint64_t, 3>& bits = cliff_rows[row];
        if (!(bits[0] | bits[1] | bits[2])) continue;
        for (int w = x1 >> 6; w <= x2 >> 6; w++) {
            int32_t lo = std::max(x1 - w * 64, 0), hi = std::min(x2 - w * 64, 63);
            // Columns 60 to 70 touch two words: bits 60 to 63 of word 0 and bits 0 to 6 of word 1.
            // The case hi = 63 is apart because shifting a 64-bit value by 64 is undefined.
            uint64_t mask = (hi == 63 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1) & ~((uint64_t{1} << lo) - 1);
            if (bits[w] & mask) return 1;
        }
    }
    return 0;
}

static int is_plain_rock(int32_t o) {
    return (map_terrain[o] & TERRAIN_ROCK) && !(map_tile_bits[o] & TILE_PLAZA_OR_CRACK) && !(map_terrain[o] & CLIFF_OR_RAMP);
}

// The plain rock tiles found by the first pass, in row order, as y << 8 | x.
static std::array<uint16_t, MAP_SIZE_MAX * MAP_SIZE_MAX> rock_tiles;

void terrain_refresh_rocks() {
    int32_t rocks = 0, cliffs = 0;
    // Bits left from the previous run would otherwise report cliffs that are gone.
    for (auto& row : cliff_rows) row.fill(0);
    // Every brush stroke runs this over the whole map: sixteen and then four tiles at
    // a time are skipped while none of them has rock or cliff.
    constexpr uint64_t rock_or_cliff4 = 0x0202020202020202ull;
    for (int32_t y = 0; y < map_geometry.map_height; y++) {
        int32_t row = map_grid_offset(0, y);
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int32_t o = row + x;
            if ((x & 15) == 0 && x + 15 < map_geometry.map_width) {
                uint64_t sixteen[4];
                std::memcpy(sixteen, &map_terrain[o], sizeof sixteen);
                // Rock is 0x0002 and cliff 0x0200, so the mask has both bits in each 16-bit tile.
                // Adding 15 and the loop's own step then moves on by sixteen.
                if (!((sixteen[0] | sixteen[1] | sixteen[2] | sixteen[3]) & rock_or_cliff4)) {
                    x += 15;
                    continue;
                }
            }
            if ((x & 3) == 0 && x + 3 < map_geometry.map_width) {
                uint64_t four;
                std::memcpy(&four, &map_terrain[o], sizeof four);
                if (!(four & rock_or_cliff4)) {
                    x += 3;
                    continue;
                }
            }
            uint16_t t = map_terrain[o];
            // Recorded before the rock test, which rejects cliff tiles and would skip them.
            if (t & TERRAIN_CLIFF) {
                cliff_rows[y][x >> 6] |= uint64_t{1} << (x & 63);
                cliffs++;
            }
            if (!is_plain_rock(o)) continue;
            terrain_set_single_image(o, 0);
            // Column 5 of row 3 is stored as 3 * 256 + 5 = 773; both coordinates must stay below
            // 256 to be unpacked again.
            rock_tiles[rocks++] = static_cast<uint16_t>(y << 8 | x);
        }
    }
    // Cliffs do not change while the blocks are laid.
    for (int32_t i = 0; i < rocks; i++) {
        int32_t x = rock_tiles[i] & 0xff, y = rock_tiles[i] >> 8, o = map_grid_offset(x, y);
        // An earlier block already covers this tile.
        if (map_images[o] != 0) continue;
        int32_t r = random_at(o);
        int32_t size = map_area_is_kind(x, y, 3, 3, TERRAIN_ROCK, 1) ? 3 : map_area_is_kind(x, y, 2, 2, TERRAIN_ROCK, 1) ? 2 : 1;
        // The cliff count spares the search on maps without cliffs. Nearness is measured from the
        // whole block, so its size must be known first.
        int32_t base = terrain_group(cliffs && cliff_near_block(x, y, size) ? IMAGE_GROUP_ROCKS_CLIFF : IMAGE_GROUP_ROCKS);
        if (size == 3) footprint_add(0, x, y, 3, 3, base + 12 + (r & 1), TERRAIN_ROCK);
        else if (size == 2) footprint_add(0, x, y, 2, 2, base + 8 + (r & 3), TERRAIN_ROCK);
        else map_images[o] = static_cast<uint16_t>(base + (r & 7));
    }
}

static int is_garden_tile(int32_t o) {
    return (map_terrain[o] & TERRAIN_GARDEN) && !(map_terrain[o] & CLIFF_OR_RAMP);
}

void terrain_refresh_gardens() {
    each_map_tile([](int32_t, int32_t, int32_t o) {
        if (is_garden_tile(o)) terrain_set_single_image(o, 0);
    });
    each_map_tile([](int32_t x, int32_t y, int32_t o) {
        if (!is_garden_tile(o) || map_images[o] != 0) return;
        int32_t g = terrain_group(IMAGE_GROUP_GARDENS);
        if (map_area_is_kind(x, y, 2, 2, TERRAIN_GARDEN, 1)) {
            int32_t r = random_at(o) & 3;
            // One picture serves the whole block: random 0 and 1 give 6, 2 gives 5 and 3 gives 4,
            // so half the values share picture 6.
            footprint_add(0, x, y, 2, 2, g + (r <= 1 ? 6 : r == 2 ? 5 : 4), TERRAIN_GARDEN);
        } else {
            // Single tiles follow the parity of their position, not chance: x = 3, y = 2 gives
            // picture 1.
            map_images[o] = static_cast<uint16_t>(g + (x & 1) + 2 * (y & 1));
        }
    });
}

void terrain_gardens_from_images() {
    int32_t first = terrain_group(IMAGE_GROUP_GARDENS);
    // Without an image index every group starts at 0 and the first pictures
    // of every kind would read as gardens; the saved terrain keeps its own
    // garden bits, so nothing is lost by leaving them.
    if (first <= 0) return;
    each_map_tile([first](int32_t, int32_t, int32_t o) {
        // These seven pictures are the ones terrain_refresh_gardens writes, 0 to 3 for singles and
        // 4 to 6 for blocks.
        if (map_images[o] < first || map_images[o] > first + 6) return;
        map_terrain[o] |= TERRAIN_GARDEN;
        map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PLAZA_OR_CRACK);
        map_aqueduct_shape[o] = 0;
    });
}

static void plateau_image(int32_t x, int32_t y, int32_t o) {
    map_footprint_pos[o] = FOOTPRINT_ANCHOR;
    uint16_t t = map_terrain[o];
    int32_t r = random_at(o);
    // The first matching bit wins. Trees and meadow get their thinnest density without a ring
    // test, while roads and aqueducts go through their own setters.
    if (t & TERRAIN_SHRUB) map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_SHRUB) + (r & 7));
    else if (t & TERRAIN_TREE) map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_TREES) + (r & 7));
    else if (t & TERRAIN_ROAD) terrain_set_road(x, y, 1);
    else if (t & TERRAIN_AQUEDUCT) terrain_set_aqueduct_image(x, y, 0);
    else if (t & TERRAIN_MEADOW) map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_MEADOW) + (r & 3));
    else map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_GRASS) + (r & 7));
}

void terrain_refresh_elevation(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    each_tile(x1, y1, x2, y2, [](int32_t, int32_t, int32_t o) {
        // Zeroed for the whole rectangle first, so that the next pass can tell ramps still to be
        // placed from tiles a 2 x 2 ramp has just covered.
        if (map_terrain[o] & TERRAIN_ACCESS_RAMP) map_images[o] = 0;
    });
    each_tile(x1, y1, x2, y2, [](int32_t x, int32_t y, int32_t o) {
        if ((map_terrain[o] & TERRAIN_ACCESS_RAMP) && map_images[o] == 0) {
            // A result of 0 is taken as a fit, and ramp_direction is used straight after it to
            // choose the picture.
            if (map_ramp_fit(x, y, 1) == 0) {
                footprint_add(0, x, y, 2, 2, terrain_group(IMAGE_GROUP_RAMPS) + ramp_direction, TERRAIN_ACCESS_RAMP);
                return;
            }
            // A ramp that no longer fits is dissolved: at height 0 it becomes grass, while higher
            // up it turns into cliff and goes on to the pattern match below, which may still make
            // it plateau.
            map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_ACCESS_RAMP);
            map_tile_bits[o] &= 0xf0;
            map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
            if (map_elevation[o] == 0) {
                map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_CLIFF);
                map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_GRASS) + (random_at(o) & 7));
                return;
            }
            map_terrain[o] |= TERRAIN_CLIFF;
        }
        if (map_elevation[o] == 0 || (map_terrain[o] & TERRAIN_ACCESS_RAMP)) return;
        map_scan_offset = o;
        terrain_neighbours_elevation(map_elevation[o]);
        terrain_pattern_match(terrain_patterns_elevation);
        // Offset 44 stands for a raised tile without a cliff edge: it loses the cliff bit and
        // shows its own ground, unless a building's picture is there. Any other offset makes the
        // tile a cliff.
        if (terrain_match_offset == 44) {
            map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_CLIFF);
            if (!(map_terrain[o] & TERRAIN_BUILDING)) plateau_image(x, y, o);
        } else {
            map_footprint_pos[o] = FOOTPRINT_ANCHOR;
            map_terrain[o] |= TERRAIN_CLIFF;
            map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_CLIFFS) + terrain_match_offset + terrain_match_variant);
        }
    });
}
