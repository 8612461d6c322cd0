/*
 * Builds a repeatable map for the tests. The order matters: the size is set before the grids are
 * cleared, clearing refills the random grid and so comes before the fixed values, and the grass is
 * drawn last, once those values are in place.
 */
#include "map_fixture.h"

#include "map/building.h"
#include "cityview/view_geometry.h"
#include "graphics/image_index.h"
#include "map/terrain_images.h"

static constexpr int terrain_groups[] = {
    IMAGE_GROUP_SHRUB,   IMAGE_GROUP_GRASS_FILL, IMAGE_GROUP_TREES,   IMAGE_GROUP_WATER,    IMAGE_GROUP_CRACKS,
    IMAGE_GROUP_GRASS_ALT, IMAGE_GROUP_ROCKS_CLIFF, IMAGE_GROUP_CLIFFS, IMAGE_GROUP_GRASS,  IMAGE_GROUP_AQUEDUCT,
    IMAGE_GROUP_WALLS,   IMAGE_GROUP_GARDENS,    IMAGE_GROUP_ROADS,   IMAGE_GROUP_RUBBLE,   IMAGE_GROUP_MEADOW,
    IMAGE_GROUP_SHORE_BUILDING, IMAGE_GROUP_RAMPS, IMAGE_GROUP_ROCKS,
};

// The first group in the list starts at 100, the second at 200; 0 means the group is not in the
// list.
int32_t map_fixture_group_base(int group) {
    int32_t base = 0;
    for (int i = 0; i < static_cast<int>(sizeof terrain_groups / sizeof terrain_groups[0]); i++)
        if (terrain_groups[i] == group) base = 100 * (i + 1);
    return base;
}

void map_fixture_new(int32_t width, int32_t height) {
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(map_fixture_group_base(g));
    building_clear_all();
    map_geometry.map_rotation = 0;
    cityview_orientation = 0;
    map_geometry_set_size(width, height);
    map_grids_clear();
    // A random grid of our own, so images do not hang on the generator's state.
    uint32_t r = 12345;
    for (int32_t i = 0; i < MAP_GRID_TILES; i++) {
        // Unsigned arithmetic wraps by definition, so every run yields the same bytes.
        r = r * 1103515245u + 12345u;
        map_random[i] = static_cast<uint8_t>(r >> 16);
    }
    map_tile_bits.fill(0);
    terrain_fill_grass();
}

uint32_t map_fixture_image_hash() {
    uint32_t h = 2166136261u;
    for (uint16_t v : map_images) {
        // Low byte first, whatever the machine's byte order.
        h = (h ^ (v & 0xff)) * 16777619u;
        h = (h ^ (v >> 8)) * 16777619u;
    }
    return h;
}
