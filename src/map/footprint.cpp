/*
 * Writes building and terrain footprints into the parallel map grids, tests areas for placement,
 * and turns footprints back into grass, water or rubble. A footprint tile stores its position
 * inside the square and a size code, which later let footprint_find_origin walk back to the
 * north-west tile. One tile is marked as the anchor according to the view orientation, so
 * footprint_anchors_refresh has to run after the view turns. Ramp fitting and the entry and exit
 * flags depend on the same orientation.
 */
#include "map/footprint.h"

#include "map/view_orientation.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/scenario_settings.h"

int32_t ramp_direction;

// Sizes 2 to 5 take one bit apiece. Size 1 and unsupported sizes share code 0, which readers treat
// as a single tile.
uint8_t footprint_size_code(int32_t size) {
    switch (size) {
        case 2: return 1;
        case 3: return 2;
        case 4: return 4;
        case 5: return 8;
        default: return 0;
    }
}

static int square_inside(int32_t x, int32_t y, int32_t w, int32_t h) {
    return w >= 1 && h >= 1 && x >= 0 && y >= 0 && x + w - 1 < map_geometry.map_width &&
           y + h - 1 < map_geometry.map_height;
}

// The anchor tile (dx, dy) of a w x h footprint for the view orientation.
static void anchor_of(int32_t w, int32_t h, int32_t* ax, int32_t* ay) {
    *ax = 0;
    *ay = 0;
    // Orientation 0 picks the south-west corner, 4 the north-east, 6 the south-east and the
    // remaining case the north-west. For a 3 x 3 at orientation 6 the anchor is (2, 2).
    switch (map_wrap(cityview_orientation, 8)) {
        case 0: *ay = h - 1; break;
        case 4: *ax = w - 1; break;
        case 6: *ax = w - 1; *ay = h - 1; break;
        default: break;
    }
}

void footprint_add(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t image_id,
                   uint16_t terrain_bits) {
    // Position codes hold 0..4 per axis: larger squares cannot be encoded.
    if (!square_inside(x, y, w, h) || w > 5 || h > 5) return;
    int32_t ax, ay;
    anchor_of(w, h, &ax, &ay);
    // The code comes from the width alone, so a footprint that must be found again later has to be
    // square.
    uint8_t size_code = footprint_size_code(w);
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & TERRAIN_MASK_KEPT) | terrain_bits);
            map_building_ids[o] = static_cast<int16_t>(building_id);
            // The top three tile bits survive; the low five are replaced by the size code.
            map_tile_bits[o] = static_cast<uint8_t>((map_tile_bits[o] & 0xe0) | size_code);
            map_images[o] = static_cast<uint16_t>(image_id);
            // The column goes in bits 0 to 2 and the row in bits 3 to 5: dx 2, dy 1 gives 2 | 8 =
            // 10, plus the anchor bit on one tile.
            map_footprint_pos[o] = static_cast<uint8_t>(dx | (dy << 3) | (dx == ax && dy == ay ? FOOTPRINT_ANCHOR : 0));
        }
    }
}

void footprint_add_tiles(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t first_image,
                         uint16_t terrain_bits) {
    if (!square_inside(x, y, w, h)) return;
    int32_t k = 0;
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & TERRAIN_MASK_KEPT) | terrain_bits);
            map_building_ids[o] = static_cast<int16_t>(building_id);
            map_tile_bits[o] &= 0xe0;
            map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
            // k runs across rows, so a 2 x 2 block from image 100 gets 100, 101 and below them
            // 102, 103.
            map_images[o] = static_cast<uint16_t>(first_image + k++);
        }
    }
}

int map_area_is_free(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t mask, int32_t image_plus_one) {
    if (!square_inside(x, y, w, h)) return 0;
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            // Mask bits outside TERRAIN_MASK_BLOCKING have no effect, so passing them cannot make
            // a tile count as occupied.
            if (map_terrain[o] & mask & TERRAIN_MASK_BLOCKING) return 0;
            if (map_figure_ids[o] != 0) return 0;
            if (image_plus_one != 0 && map_images[o] != image_plus_one - 1) return 0;
        }
    }
    return 1;
}

int map_area_is_kind(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t kind, int32_t image_plus_one) {
    if (!square_inside(x, y, w, h)) return 0;
    for (int32_t dy = 0; dy < h; dy++) {
        int32_t row = map_grid_offset(x, y + dy);
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = row + dx;
            // The comparison is exact: kind 0 asks for tiles with no blocking bit at all, and a
            // tile with an extra blocking bit fails. Figures are not looked at here.
            if ((map_terrain[o] & TERRAIN_MASK_BLOCKING) != kind) return 0;
            if (image_plus_one != 0 && map_images[o] + 1 != image_plus_one) return 0;
        }
    }
    return 1;
}

namespace {

struct RampTiles {
    int8_t dx[6], dy[6];  // upper, upper, beyond, beyond, lower, lower
};
// Tile offsets from the north-west tile of the square. The high side lies south, west, north and
// east for directions 0 to 3; the two beyond tiles are one step further that way, outside the 2 x
// 2.
constexpr RampTiles ramp_tiles[4] = {
    {{0, 1, 0, 1, 0, 1}, {1, 1, 2, 2, 0, 0}},
    {{0, 0, -1, -1, 1, 1}, {0, 1, 0, 1, 0, 1}},
    {{0, 1, 0, 1, 0, 1}, {0, 0, -1, -1, 1, 1}},
    {{1, 1, 2, 2, 0, 0}, {0, 1, 0, 1, 0, 1}},
};

// Both upper tiles must be cliffs, and the second one sets the height to compare with. A plain
// beyond tile must be at least that high, while a cliff there must differ in height. Lower tiles
// must be no cliff and at least one step down: upper 2, beyond 2 and lower 1 fit, lower 2 does
// not.
int ramp_direction_fits(int32_t x, int32_t y, int d, int existing) {
    int32_t height = 0;
    for (int i = 0; i < 6; i++) {
        // The beyond tiles may lie a step outside the map, on its border ring,
        // which the grid square always holds.
        int32_t o = map_grid_offset(x + ramp_tiles[d].dx[i], y + ramp_tiles[d].dy[i]);
        uint16_t t = map_terrain_at(o);
        int32_t e = map_offset_valid(o) ? map_elevation[o] : 0;
        int cliff = (t & TERRAIN_CLIFF) != 0;
        if (i < 2) {
            if (!cliff) return 0;
            height = e;
        } else if (i < 4) {
            if (cliff ? e == height : e < height) return 0;
        } else {
            int ramp = (t & TERRAIN_ACCESS_RAMP) != 0;
            // An existing value other than 0 or 1 leaves the ramp bit of the lower tiles
            // unchecked.
            if (cliff || (existing == 1 && !ramp) || (existing == 0 && ramp) || e > height - 1) return 0;
        }
    }
    return 1;
}

}  // namespace

int map_ramp_fit(int32_t x, int32_t y, int existing) {
    if (x < 0 || y < 0 || x + 1 >= map_geometry.map_width || y + 1 >= map_geometry.map_height) return 999;
    for (int d = 0; d < 4; d++) {
        // Written before the test, so after a failed search it holds 3. Use ramp_direction only
        // when the result is 0.
        ramp_direction = d;
        if (!ramp_direction_fits(x, y, d, existing)) continue;
        int32_t k = 0;
        switch (map_wrap(cityview_orientation, 8)) {
            case 6: k = 1; break;
            case 4: k = 2; break;
            case 2: k = 3; break;
            default: break;
        }
        // The map direction is turned into a view direction: d 3 at orientation 6 gives 3 + 1 = 4,
        // which wraps to 0.
        ramp_direction = map_wrap(d + k, 4);
        return 0;
    }
    return 999;
}

int32_t entry_flag_grid_offset;
int32_t exit_flag_grid_offset;

namespace {

// The lowest set bit decides, and a tile with none of the four bits counts as size 1.
int32_t size_of_code(uint8_t bits) {
    if (bits & 1) return 2;
    if (bits & 2) return 3;
    if (bits & 4) return 4;
    if (bits & 8) return 5;
    return 1;
}

constexpr int32_t FARM_FIRST = 100, FARM_LAST = 105;

// The part of a removed footprint every removal shares.
void clear_footprint_tile(int32_t o) {
    map_tile_bits[o] &= 0xe0;
    map_aqueduct_shape[o] = 0;
    map_building_ids[o] = 0;
    map_tile_damage[o] = 0;
    map_bridge[o] = 0;
}

void keep_building_type(int32_t building_id, int32_t o) {
    const BuildingRecord* b = building_get(building_id);
    // Ruins are left out so that clearing them does not overwrite the rubble type stored when the
    // earlier building went.
    if (b && b->type != BUILDING_RUINS) map_rubble_type[o] = static_cast<uint8_t>(b->type);
}

// The tile of the water bit keeps only its water and re-picks its shore.
int back_to_water(int32_t x, int32_t y, int32_t o) {
    // Must run before the caller masks the terrain, because the water bit is the test. A result of
    // 1 tells the caller to skip its own terrain and image, which would replace the shore.
    if (!(map_terrain[o] & TERRAIN_WATER)) return 0;
    map_terrain[o] = TERRAIN_WATER;
    terrain_set_water(x, y, 1);
    return 1;
}

}  // namespace

int32_t footprint_find_origin(int32_t x, int32_t y, int32_t* size) {
    int32_t o = map_grid_offset(x, y);
    int32_t s = map_offset_valid(o) ? size_of_code(map_tile_bits[o]) : 1;
    if (size) *size = s;
    // Walks west until the column bits are 0, then north until the row bits are 0. Position (2, 1)
    // in a 3 x 3 takes two steps west and one north. The size limits the steps, so stale position
    // bits cannot lead the walk far away.
    for (int32_t i = 0; i < s && map_offset_valid(o) && (map_footprint_pos[o] & 0x07) != 0; i++) o -= 1;
    for (int32_t i = 0; i < s && map_offset_valid(o) && (map_footprint_pos[o] & 0x38) != 0; i++) o -= MAP_GRID_SIDE;
    return o;
}

void footprint_to_grass(int32_t building_id, int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return;
    int32_t s = 1;
    int32_t origin = footprint_find_origin(x, y, &s);
    if (!map_offset_valid(origin) || map_terrain[origin] == TERRAIN_ROCK) return;
    const BuildingRecord* b = building_get(building_id);
    // A farm covers 3 x 3 although its farmhouse is written with the size code of a 2 x 2, so the
    // size found above would miss the fields.
    if (b && b->type >= FARM_FIRST && b->type <= FARM_LAST) s = 3;
    int32_t ox = map_offset_x(origin), oy = map_offset_y(origin);
    for (int32_t ty = oy; ty < oy + s; ty++) {
        for (int32_t tx = ox; tx < ox + s; tx++) {
            if (!map_tile_inside(tx, ty)) continue;
            int32_t o = map_grid_offset(tx, ty);
            // Tiles of other buildings inside the square are left alone. Id 0 skips this check and
            // records no rubble type.
            if (building_id != 0 && map_building_ids[o] != building_id) continue;
            if (building_id != 0) keep_building_type(building_id, o);
            clear_footprint_tile(o);
            // The unrest mark outlives the removal here, while the rubble version below drops it.
            map_footprint_pos[o] = static_cast<uint8_t>((map_footprint_pos[o] & FOOTPRINT_UNREST) | FOOTPRINT_ANCHOR);
            if (back_to_water(tx, ty, o)) continue;
            // The low three random bits choose among eight grass images, so a tile gets the same
            // one each time.
            map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_GRASS_FILL) + (map_random[o] & 7));
            map_terrain[o] &= TERRAIN_MASK_KEPT;
        }
    }
    terrain_refresh_grass(ox, oy, ox + s, oy + s);
    terrain_refresh_meadow(ox, oy, ox + s, oy + s);
    terrain_refresh_rubble(ox, oy, ox + s, oy + s);
}

void footprint_to_rubble(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!square_inside(x, y, w, h)) return;
    for (int32_t ty = y; ty < y + h; ty++) {
        for (int32_t tx = x; tx < x + w; tx++) {
            int32_t o = map_grid_offset(tx, ty);
            // Id 0 is compared like other ids, so it turns the tiles without a building to rubble.
            if (map_building_ids[o] != building_id) continue;
            if (building_id != 0) keep_building_type(building_id, o);
            clear_footprint_tile(o);
            map_footprint_pos[o] = FOOTPRINT_ANCHOR;
            if (back_to_water(tx, ty, o)) continue;
            map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & TERRAIN_MASK_KEPT) | TERRAIN_RUBBLE);
            map_images[o] = static_cast<uint16_t>(terrain_group(IMAGE_GROUP_RUBBLE) + (map_random[o] & 7));
        }
    }
}

void footprint_anchors_refresh() {
    for (int32_t y = 0; y < map_geometry.map_height; y++) {
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            uint8_t code = map_tile_bits[o] & TILE_SIZE_MASK;
            // Single tiles are their own anchor in every orientation.
            if (code == 0) {
                map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
                continue;
            }
            if (code != 1 && code != 2 && code != 4 && code != 8) continue;
            // The old mark goes first, then the stored position is compared with the new anchor.
            // For a 3 x 3 at orientation 6 that is 2 | (2 << 3) = 18.
            map_footprint_pos[o] &= static_cast<uint8_t>(~FOOTPRINT_ANCHOR);
            int32_t ax, ay;
            anchor_of(size_of_code(code), size_of_code(code), &ax, &ay);
            if ((map_footprint_pos[o] & FOOTPRINT_POS_MASK) == (ax | (ay << 3))) map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
        }
    }
}

namespace {

// First tile of terrain 0 within radius 1..9 of the point, its own tile
// excepted, in row order of the smallest square that has one; -1 when none.
int32_t bare_tile_near(int32_t px, int32_t py) {
    // Growing squares give a nearest-first search. Inner tiles are tested again at larger radii,
    // but they have already failed. Bare means terrain exactly 0, without even a harmless bit.
    for (int32_t r = 1; r <= 9; r++) {
        for (int32_t y = py - r; y <= py + r; y++) {
            for (int32_t x = px - r; x <= px + r; x++) {
                if (!map_tile_inside(x, y) || (x == px && y == py)) continue;
                if (map_terrain[map_grid_offset(x, y)] == 0) return map_grid_offset(x, y);
            }
        }
    }
    return -1;
}

// Edge code of a point on the map edge (2 west, 6 east, 0 north, 4 south), -1 elsewhere.
int32_t edge_code(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return -1;
    // Columns are tested before rows, so a corner counts as west or east.
    if (x == 0) return 2;
    if (x == map_geometry.map_width - 1) return 6;
    if (y == 0) return 0;
    if (y == map_geometry.map_height - 1) return 4;
    return -1;
}

int32_t place_flag(int32_t x, int32_t y, int32_t first_image) {
    int32_t e = edge_code(x, y);
    if (e < 0) return 0;
    int32_t o = bare_tile_near(x, y);
    if (o < 0) return 0;
    // The rock bit also makes the tile no longer bare, which keeps the second flag from taking the
    // same place.
    map_terrain[o] |= TERRAIN_ROCK;
    // Edge codes and orientations are in steps of 2, hence the halving: east 6 at orientation 4
    // gives 10, wrapped to 2, so image 1 of the four.
    map_images[o] = static_cast<uint16_t>(first_image + map_wrap(e + cityview_orientation, 8) / 2);
    return o;
}


void unflag(int32_t o) {
    // Offset 0 stands for no flag and is passed over.
    if (o > 0 && map_offset_valid(o)) map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_ROCK);
}

}  // namespace

void map_place_entry_exit_flags(int remove) {
    if (remove) {
        unflag(entry_flag_grid_offset);
        unflag(exit_flag_grid_offset);
        return;
    }
    const ScenarioSettings& s = scenario_settings;
    int32_t first = terrain_group(IMAGE_GROUP_ENTRY_EXIT_FLAGS);
    // Placing overwrites both offsets. Flags already on the map must be removed first, or their
    // rock bits stay with nothing recording where they are.
    entry_flag_grid_offset = place_flag(s.entry_x, s.entry_y, first);
    exit_flag_grid_offset = place_flag(s.exit_x, s.exit_y, first + 4);
}
