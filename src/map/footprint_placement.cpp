// Footprints of the special building shapes (farms, shore sites, native
// fields) and the placement tests of the construction preview.
#include <algorithm>
#include <array>

#include "map/building.h"
#include "map/construction.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/terrain.h"
#include "map/terrain_images.h"

int32_t waterside_direction;
int32_t waterside_view_direction;

namespace {

// Lies well above any real blocked count, which is at most 12 for a 3 x 3: two for each of three
// water tiles and one for each of six land tiles.
constexpr int32_t FIT_NONE = 999;

int inside(int32_t x, int32_t y, int32_t s) {
    return x >= 0 && y >= 0 && x + s - 1 < map_geometry.map_width && y + s - 1 < map_geometry.map_height;
}

// The north-west tile of an s x s square whose corner nearest the viewer is (x, y).
void rotate_to_north_west(int32_t s, int32_t* x, int32_t* y) {
    // The cursor corner is moved to the north-west one before the map bounds are tested. Size 3 at
    // (10, 10) with rotation 4 becomes (8, 8); at rotation 0 it is already that corner.
    switch (map_wrap(map_geometry.map_rotation, 8)) {
        case 6: *y -= s - 1; break;
        case 4: *x -= s - 1; *y -= s - 1; break;
        case 2: *x -= s - 1; break;
        default: break;
    }
}

int blocked(int32_t o, uint16_t mask) { return (map_terrain[o] & mask & TERRAIN_MASK_BLOCKING) != 0; }

// Signed offsets from the north-west tile, since shore rules also look one step outside the square
// at -1.
struct Tile {
    int8_t dx, dy;
};

// Per direction: which footprint tiles are water (bit dx + s * dy) and the
// further tiles that must be water.
struct ShoreRule {
    // For a 2 x 2, 0b1010 sets bits 1 and 3, which are (1, 0) and (1, 1): the east column.
    uint16_t water_tiles;
    std::array<Tile, 4> further;
    int further_count;
};
// Entries run north, east, south, west by water side, and their index becomes waterside_direction,
// so the order matters.
constexpr std::array<ShoreRule, 4> shore_2x2 = {{
    {0b0011, {{{-1, 0}, {2, 0}, {-1, -1}, {2, -1}}}, 4},
    {0b1010, {{{1, -1}, {1, 2}, {2, -1}, {2, 2}}}, 4},
    {0b1100, {{{2, 1}, {-1, 1}, {-1, 2}, {2, 2}}}, 4},
    {0b0101, {{{0, -1}, {0, 2}, {-1, -1}, {-1, 2}}}, 4},
}};
// The unfilled further entries are (0, 0). The count of 2 keeps them from being tested as tiles
// that must be water.
constexpr std::array<ShoreRule, 4> shore_3x3 = {{
    {0b000000111, {{{-1, 0}, {3, 0}}}, 2},
    {0b100100100, {{{2, -1}, {2, 3}}}, 2},
    {0b111000000, {{{3, 2}, {-1, 2}}}, 2},
    {0b001001001, {{{0, -1}, {0, 3}}}, 2},
}};

// Blocked tiles of the site for one direction, or -1 when its water side does not fit.
int shore_blocked(int32_t x, int32_t y, int32_t s, const ShoreRule& rule) {
    int count = 0;
    for (int32_t dy = 0; dy < s; dy++) {
        for (int32_t dx = 0; dx < s; dx++) {
            uint16_t t = map_terrain[map_grid_offset(x + dx, y + dy)];
            int water = (rule.water_tiles >> (dx + s * dy)) & 1;
            // Both ways must match: a land tile that is water rejects the direction just as a dry
            // water tile does.
            if (water != ((t & TERRAIN_WATER) != 0)) return -1;
            // Road and tree count separately on water, so one tile can add 2. A land tile adds at
            // most 1.
            if (water) count += ((t & TERRAIN_ROAD) != 0) + ((t & TERRAIN_TREE) != 0);
            else count += (t & (TERRAIN_ROAD | TERRAIN_MASK_BLOCKS_ROAD)) || (t & TERRAIN_BUILDING);
        }
    }
    for (int i = 0; i < rule.further_count; i++) {
        int32_t o = map_grid_offset(x + rule.further[static_cast<size_t>(i)].dx, y + rule.further[static_cast<size_t>(i)].dy);
        // These tiles can lie just off the map, because the bounds test covers only the square
        // itself.
        if (!(map_terrain_at(o) & TERRAIN_WATER)) return -1;
    }
    return count;
}

int shore_fit(int32_t x, int32_t y, int32_t s, int from_preview, const std::array<ShoreRule, 4>& rules) {
    if (from_preview) rotate_to_north_west(s, &x, &y);
    if (!inside(x, y, s)) return FIT_NONE;
    for (int32_t d = 0; d < 4; d++) {
        int count = shore_blocked(x, y, s, rules[static_cast<size_t>(d)]);
        // The first direction whose water side fits ends the search, even with blocked tiles.
        // Callers must test for 0, not just for a result below 999. Without a fit both direction
        // globals keep their old values.
        if (count < 0) continue;
        waterside_direction = d;
        // Half the rotation is the number of quarter turns: d 0 at rotation 2 gives -1, which
        // wraps to 3.
        waterside_view_direction = map_wrap(d - map_geometry.map_rotation / 2, 4);
        return count;
    }
    return FIT_NONE;
}

void add_waterside(int32_t building_id, int32_t x, int32_t y, int32_t s, int32_t image_id) {
    if (!inside(x, y, s)) return;
    // The common footprint first, then the water the site stands in is put back.
    std::array<uint16_t, 9> before{};
    // Terrain and tile bits are saved before footprint_add overwrites them. The arrays hold nine
    // entries, so s may be at most 3.
    for (int32_t i = 0; i < s * s; i++) before[static_cast<size_t>(i)] = map_terrain[map_grid_offset(x + i % s, y + i / s)];
    std::array<uint8_t, 9> bits{};
    for (int32_t i = 0; i < s * s; i++) bits[static_cast<size_t>(i)] = map_tile_bits[map_grid_offset(x + i % s, y + i / s)];
    footprint_add(building_id, x, y, s, s, image_id, TERRAIN_BUILDING);
    for (int32_t i = 0; i < s * s; i++) {
        int32_t o = map_grid_offset(x + i % s, y + i / s);
        uint16_t t = before[static_cast<size_t>(i)];
        // Water tiles get their whole former terrain back plus the building bit; land tiles keep
        // what footprint_add wrote.
        if (t & TERRAIN_WATER) map_terrain[o] = static_cast<uint16_t>(t | TERRAIN_BUILDING);
        map_tile_bits[o] = static_cast<uint8_t>((bits[static_cast<size_t>(i)] & ~TILE_PREVIEW) | footprint_size_code(s));
    }
}

}  // namespace

void footprint_add_waterside_2x2(int32_t building_id, int32_t x, int32_t y, int32_t image_id) {
    add_waterside(building_id, x, y, 2, image_id);
}
void footprint_add_waterside_3x3(int32_t building_id, int32_t x, int32_t y, int32_t image_id) {
    add_waterside(building_id, x, y, 3, image_id);
}

int map_waterside_fit_2x2(int32_t x, int32_t y, int from_preview) { return shore_fit(x, y, 2, from_preview, shore_2x2); }
int map_waterside_fit_3x3(int32_t x, int32_t y, int from_preview) { return shore_fit(x, y, 3, from_preview, shore_3x3); }

void footprint_add_farm(int32_t building_id, int32_t x, int32_t y, int32_t crop_image, int32_t growth) {
    if (!inside(x, y, 3)) return;
    footprint_add(building_id, x, y, 2, 2, terrain_group(IMAGE_GROUP_FARMHOUSE), TERRAIN_BUILDING);
    // The crop ripens in this order, along the south row and then up the east column.
    static constexpr std::array<Tile, 5> fields = {{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}};
    int32_t g = growth / 10;
    for (const Tile& t : fields) {
        int32_t o = map_grid_offset(x + t.dx, y + t.dy);
        map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & TERRAIN_MASK_KEPT) | TERRAIN_BUILDING);
        map_building_ids[o] = static_cast<int16_t>(building_id);
        map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PREVIEW);
        map_footprint_pos[o] = static_cast<uint8_t>(t.dx | (t.dy << 3) | FOOTPRINT_ANCHOR);
        // Each field takes up to 4 steps and passes the rest on. Growth 70 gives g 7: the first
        // field shows stage 4, the second 3 and the others 0. At 100 the stages are 4, 4, 2, 0, 0.
        map_images[o] = static_cast<uint16_t>(crop_image + std::min(g, 4));
        g = std::max(g - 4, 0);
    }
}

void footprint_native_field_grow(int32_t building_id) {
    BuildingRecord* b = building_get(building_id);
    if (!b) return;
    // Stage 4 is followed by 0, so the field cycles through five pictures.
    b->industry_progress = static_cast<int16_t>(b->industry_progress >= 4 ? 0 : b->industry_progress + 1);
    if (map_offset_valid(b->grid_offset))
        map_images[b->grid_offset] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_FARM_FIELDS) + b->industry_progress);
}

void map_area_mark_preview(int32_t size, int32_t x, int32_t y, uint16_t mask, int no_shift) {
    if (!no_shift) rotate_to_north_west(size, &x, &y);
    if (!inside(x, y, size)) return;
    for (int32_t dy = 0; dy < size; dy++)
        for (int32_t dx = 0; dx < size; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            // The whole square is tested before anything is marked, so a refusal leaves no partial
            // preview. Figures refuse it too, unlike in map_area_free_rotated.
            if (blocked(o, mask) || map_figure_ids[o] != 0) return;
        }
    // A refusal does not set this to 0, so the caller must reset it before asking.
    build_preview_ok = 1;
    for (int32_t dy = 0; dy < size; dy++)
        for (int32_t dx = 0; dx < size; dx++) map_tile_bits[map_grid_offset(x + dx, y + dy)] |= TILE_PREVIEW;
}

int map_area_free_rotated(int32_t size, int32_t x, int32_t y, uint16_t mask) {
    rotate_to_north_west(size, &x, &y);
    if (!inside(x, y, size)) return 0;
    for (int32_t dy = 0; dy < size; dy++)
        for (int32_t dx = 0; dx < size; dx++)
            if (blocked(map_grid_offset(x + dx, y + dy), mask)) return 0;
    return 1;
}

void map_area_clear_distance(int keep, int32_t x, int32_t y, int32_t w, int32_t h) {
    // A rectangle partly off the map is skipped whole, not clipped.
    if (keep || x < 0 || y < 0 || x + w - 1 >= map_geometry.map_width || y + h - 1 >= map_geometry.map_height) return;
    for (int32_t dy = 0; dy < h; dy++)
        for (int32_t dx = 0; dx < w; dx++) route_distance[map_grid_offset(x + dx, y + dy)] = 0;
}
