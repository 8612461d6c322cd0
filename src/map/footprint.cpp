#include "map/footprint.h"

#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/terrain.h"

int32_t ramp_direction;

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

void footprint_add(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t image_id,
                   uint16_t terrain_bits) {
    // Position codes hold 0..4 per axis: larger squares cannot be encoded.
    if (!square_inside(x, y, w, h) || w > 5 || h > 5) return;
    int32_t ax = 0, ay = 0;
    switch (map_wrap(cityview_orientation, 8)) {
        case 0: ay = h - 1; break;
        case 4: ax = w - 1; break;
        case 6: ax = w - 1; ay = h - 1; break;
        default: break;
    }
    uint8_t size_code = footprint_size_code(w);
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & TERRAIN_MASK_KEPT) | terrain_bits);
            map_building_ids[o] = static_cast<int16_t>(building_id);
            map_tile_bits[o] = static_cast<uint8_t>((map_tile_bits[o] & 0xe0) | size_code);
            map_images[o] = static_cast<uint16_t>(image_id);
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
            map_images[o] = static_cast<uint16_t>(first_image + k++);
        }
    }
}

int map_area_is_free(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t mask, int32_t image_plus_one) {
    if (!square_inside(x, y, w, h)) return 0;
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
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
constexpr RampTiles ramp_tiles[4] = {
    {{0, 1, 0, 1, 0, 1}, {1, 1, 2, 2, 0, 0}},
    {{0, 0, -1, -1, 1, 1}, {0, 1, 0, 1, 0, 1}},
    {{0, 1, 0, 1, 0, 1}, {0, 0, -1, -1, 1, 1}},
    {{1, 1, 2, 2, 0, 0}, {0, 1, 0, 1, 0, 1}},
};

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
            if (cliff || (existing == 1 && !ramp) || (existing == 0 && ramp) || e > height - 1) return 0;
        }
    }
    return 1;
}

}  // namespace

int map_ramp_fit(int32_t x, int32_t y, int existing) {
    if (x < 0 || y < 0 || x + 1 >= map_geometry.map_width || y + 1 >= map_geometry.map_height) return 999;
    for (int d = 0; d < 4; d++) {
        ramp_direction = d;
        if (!ramp_direction_fits(x, y, d, existing)) continue;
        int32_t k = 0;
        switch (map_wrap(cityview_orientation, 8)) {
            case 6: k = 1; break;
            case 4: k = 2; break;
            case 2: k = 3; break;
            default: break;
        }
        ramp_direction = map_wrap(d + k, 4);
        return 0;
    }
    return 999;
}
void footprint_to_grass(int32_t, int32_t, int32_t) {}  // stub: replaced when its module is built
