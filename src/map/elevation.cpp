/*
 * Changes land height one tile at a time during an editor drag and then levels the result. Raise
 * and lower act on tiles still at build_start_elevation, so that value must be set before the
 * drag. Ramps are checked by map_ramp_fit and written through footprint_add. Smoothing works on
 * the whole map and afterwards redraws height, rocks, grass and meadow.
 */
#include "map/elevation.h"

#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"

int32_t build_start_elevation;

namespace {

constexpr uint16_t RAISE_CLEARS = TERRAIN_BUILDING | TERRAIN_WATER | TERRAIN_GARDEN | TERRAIN_ROAD;
constexpr uint16_t RAMP_CLEARS = RAISE_CLEARS | TERRAIN_AQUEDUCT | TERRAIN_ROCK;

void clear_bits(int32_t o, uint16_t bits) { map_terrain[o] = static_cast<uint16_t>(map_terrain[o] & ~bits); }

int32_t height_at(int32_t x, int32_t y) {
    return map_tile_inside(x, y) ? map_elevation[map_grid_offset(x, y)] : 0;
}

}  // namespace

void editor_tile_raise(int32_t x, int32_t y) {
    int32_t o = map_grid_offset(x, y);
    // Repeated calls in one drag raise a tile once: from a start height of 2 it becomes 3, which
    // no longer matches.
    if (map_elevation[o] >= ELEVATION_MAX || map_elevation[o] != build_start_elevation) return;
    if (map_terrain[o] & (TERRAIN_ACCESS_RAMP | TERRAIN_CLIFF)) return;
    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_SIZE_MASK);
    clear_bits(o, RAISE_CLEARS);
    map_elevation[o]++;
}

void editor_tile_lower(int32_t x, int32_t y) {
    int32_t o = map_grid_offset(x, y);
    if (map_terrain[o] & TERRAIN_ACCESS_RAMP) {
        clear_bits(o, TERRAIN_ACCESS_RAMP);
        map_terrain[o] |= TERRAIN_CLIFF;
        map_tile_bits[o] &= static_cast<uint8_t>(~TILE_SIZE_MASK);
        map_footprint_pos[o] = FOOTPRINT_ANCHOR;
    }
    // A press on the lowest land lowers nothing: height 0 stays 0.
    if (map_elevation[o] == 0) {
        clear_bits(o, TERRAIN_CLIFF);
    } else if (map_elevation[o] == build_start_elevation) {
        clear_bits(o, TERRAIN_CLIFF | TERRAIN_ACCESS_RAMP);
        map_elevation[o]--;
    }
}

void editor_place_ramp(int32_t x, int32_t y) {
    // A successful fit also leaves ramp_direction set, which picks the image below.
    if (map_ramp_fit(x, y, 0) != 0) return;
    for (int32_t dy = 0; dy < 2; dy++) {
        for (int32_t dx = 0; dx < 2; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            clear_bits(o, RAMP_CLEARS);
            map_tile_bits[o] &= static_cast<uint8_t>(~TILE_SIZE_MASK);
        }
    }
    footprint_add(0, x, y, 2, 2, terrain_group(IMAGE_GROUP_RAMPS) + ramp_direction, TERRAIN_ACCESS_RAMP);
}

void terrain_elevation_smooth_pass() {
    for (int32_t y = 0; y < map_geometry.map_height; y++) {
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            // Heights change in place, so the north and west neighbours tested here may already
            // have been lowered in this pass.
            int32_t h = map_elevation[o];
            if (h == 0) continue;
            if (height_at(x, y - 1) < h - 1 || height_at(x + 1, y) < h - 1 || height_at(x, y + 1) < h - 1 ||
                height_at(x - 1, y) < h - 1)
                map_elevation[o] = static_cast<uint8_t>(h - 1);
        }
    }
}

void terrain_elevation_smooth() {
    // Four passes suit the maximum of 5: a lone 5 on land of height 0 goes 4, 3, 2, 1.
    for (int pass = 0; pass < 4; pass++) terrain_elevation_smooth_pass();
    int32_t x2 = map_geometry.map_width - 1, y2 = map_geometry.map_height - 1;
    terrain_refresh_elevation(0, 0, x2, y2);
    terrain_refresh_rocks();
    terrain_refresh_grass(0, 0, x2, y2);
    terrain_refresh_meadow(0, 0, x2, y2);
}
