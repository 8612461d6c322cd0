/*
 * Draws aqueduct tiles from their links. For one tile at a time map_scan_offset is set, the four
 * side neighbours are marked in map_neighbours, the pattern table is matched, and the result
 * becomes an image and a shape. Where the tile also carries a road, the matched offset is turned
 * into a crossing piece. Full or dry is read back from the image already on the tile, so that
 * image must be looked at before the new one is written.
 */
#include "map/terrain_aqueducts.h"

#include "map/building.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"

namespace {

// Footprint position (dx | dy << 3) of the middle tile of the reservoir side
// that faces the tile asking from N, E, S, W.
constexpr uint8_t reservoir_side_middle[4] = {1 | (2 << 3), 0 | (1 << 3), 1 | (0 << 3), 2 | (1 << 3)};

int is_reservoir_inlet(int32_t n, int side) {
    if (!map_offset_valid(n)) return 0;
    const BuildingRecord* b = building_get(map_building_ids[n]);
    return b && b->type == BUILDING_RESERVOIR && (map_footprint_pos[n] & FOOTPRINT_POS_MASK) == reservoir_side_middle[side];
}

// A road tile shows the crossing pieces: 0/1 paved, 8/9 unpaved for the two
// straight directions the aqueduct can take over a road.
int32_t road_crossing_offset(int32_t offset, int32_t shape) {
    // With shape 0 the road decides the direction: 3 if the tile to the north has a road, else 2,
    // which ends as 1 or 0 when paved and as 9 or 8 when unpaved.
    if (shape == 0) offset = (map_terrain_at(map_offset_step(map_scan_offset, DIR_NORTH)) & TERRAIN_ROAD) ? 3 : 2;
    return terrain_road_is_paved() ? offset - 2 : offset + 6;
}

int32_t aqueduct_first() { return terrain_group(IMAGE_GROUP_AQUEDUCT); }

void aqueduct_image(int32_t o, int32_t dry_add) {
    map_scan_offset = o;
    terrain_aqueduct_neighbours();
    terrain_pattern_match(terrain_patterns_aqueduct);
    int32_t offset = terrain_match_offset;
    if (map_terrain[o] & TERRAIN_ROAD) {
        map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PLAZA_OR_CRACK);
        offset = road_crossing_offset(offset, terrain_match_shape);
    }
    terrain_set_single_image(o, aqueduct_first() + dry_add + offset + terrain_match_variant);
    map_aqueduct_shape[o] = static_cast<uint8_t>(terrain_match_shape);
}

}  // namespace

void terrain_aqueduct_neighbours() {
    map_neighbours.fill(0);
    uint16_t own = map_terrain_at(map_scan_offset);
    // Only the four even slots are filled; the diagonals keep the 0 of the fill.
    for (int side = 0; side < 4; side++) {
        int32_t n = map_offset_step(map_scan_offset, side * 2);
        uint16_t t = map_terrain_at(n);
        int present = 0;
        // Two crossings in a row do not join.
        if ((t & TERRAIN_AQUEDUCT) && !((t & TERRAIN_ROAD) && (own & TERRAIN_ROAD))) present = 1;
        if (is_reservoir_inlet(n, side)) present = 1;
        if (aqueduct_preview_links && n >= 0 && (map_tile_bits[n] & TILE_PREVIEW)) present = 1;
        map_neighbours[side * 2] = present;
    }
}

void terrain_crossing_image() {
    int32_t o = map_scan_offset;
    // Read before the image is replaced: 15 or more past the group start counts as dry, and the
    // crossing piece then stays dry.
    int32_t dry = map_images[o] >= aqueduct_first() + AQUEDUCT_DRY ? AQUEDUCT_DRY : 0;
    terrain_aqueduct_neighbours();
    terrain_pattern_match(terrain_patterns_aqueduct);
    int32_t offset = road_crossing_offset(terrain_match_offset, terrain_match_shape);
    terrain_set_single_image(o, aqueduct_first() + dry + offset);
}

void terrain_set_aqueduct_bit(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    map_terrain[o] |= TERRAIN_AQUEDUCT;
    build_tile_count++;
    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PREVIEW);
}

void terrain_set_aqueduct_image(int32_t x, int32_t y, int dry) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    if (map_aqueduct_shape[o] > 15 || (map_terrain[o] & TERRAIN_BUILDING)) return;
    build_tile_count++;
    // A dry tile stays dry even when dry is 0, so this call can turn a full tile dry but not the
    // reverse.
    int32_t dry_add = (map_images[o] > aqueduct_first() + 14 || dry == 1) ? AQUEDUCT_DRY : 0;
    aqueduct_image(o, dry_add);
}

void terrain_refresh_aqueducts(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int all_dry) {
    if (x1 > x2) { int32_t t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { int32_t t = y1; y1 = y2; y2 = t; }
    // Grown by one tile on each side, since a change inside also alters the links of the tiles
    // just outside.
    x1--, y1--, x2++, y2++;
    if (map_clip_rect(&x1, &y1, &x2, &y2)) {
        for (int32_t y = y1; y <= y2; y++)
            for (int32_t x = x1; x <= x2; x++) {
                int32_t o = map_grid_offset(x, y);
                if (!(map_terrain[o] & TERRAIN_AQUEDUCT) || map_aqueduct_shape[o] >= 16 ||
                    (map_terrain[o] & TERRAIN_BUILDING))
                    continue;
                // A tile without an aqueduct image yet starts dry.
                int32_t first = aqueduct_first();
                int dry = all_dry || map_images[o] >= first + AQUEDUCT_DRY || map_images[o] < first;
                aqueduct_image(o, dry ? AQUEDUCT_DRY : 0);
            }
    }
    // Reset even when the rectangle misses the map, so that the flag does not outlast this
    // refresh.
    aqueduct_preview_links = 0;
}
