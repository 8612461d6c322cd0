/*
 * Replaces a building with ruins of one tile each. The collapse first settles the people and links
 * of the old record, then clears its footprint and rebuilds it tile by tile. The old record
 * becomes the ruin of the first tile and new records take the others, so the old size and type
 * have to be read before make_ruin overwrites them.
 */
#include "city/ruins.h"

#include <array>

#include "map/building.h"
#include "city/house.h"
#include "city/population.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/undo.h"

namespace {

struct TileStep {
    int8_t dx, dy;
};
// The tiles of a footprint after its first, ring by ring.
constexpr std::array<TileStep, 24> ruin_tiles = {{
    {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
    {2, 3}, {1, 3}, {0, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4},
}};

void make_ruin(BuildingRecord& b, int32_t id, int32_t plague, int small_house) {
    b.type = BUILDING_RUINS;
    b.figure_id4 = 0;
    // Between 1 and 8: a house_random of 13 gives 13 & 7 = 5, plus 1, so 6.
    b.fire_duration = static_cast<int16_t>((b.house_random & 7) + 1);
    b.fire_proof = 1;
    b.size = 1;
    b.ruin_plague = static_cast<uint8_t>(plague);
    footprint_add(id, b.x, b.y, 1, 1, ruin_image_id(b.grid_offset, small_house), TERRAIN_BUILDING);
}

int tile_is_water(int32_t x, int32_t y) { return (map_terrain_at(map_grid_offset(x, y)) & TERRAIN_WATER) != 0; }

}  // namespace

int32_t ruin_image_id(int32_t grid_offset, int small_house) {
    if (small_house) return image_group_start[IMAGE_GROUP_RUINS];
    int32_t r = map_offset_valid(grid_offset) ? map_random[grid_offset] & 3 : 0;
    // Two random bits pick one of four pictures, 9 images apart: r = 2 gives the group's start
    // plus 18.
    return image_group_start[IMAGE_GROUP_RUINS_RANDOM] + 9 * r;
}

int32_t building_collapse(int32_t id, int32_t plague) {
    BuildingRecord* bp = building_get(id);
    if (!bp) return 0;
    BuildingRecord& b = *bp;
    undo_valid = 0;
    b.fire_risk = 0;
    b.damage_risk = 0;
    // Must come before house_population is cleared below, or the city would keep counting these
    // people.
    if (b.house_size && b.house_population) population_remove(b.city_id, b.house_population);
    int small_house = b.house_size && house_level(b) <= 1;
    b.house_population = 0;
    b.output_resource_id = 0;
    b.distance_from_entry = 0;
    b.house_size = 0;
    building_release_links(id);

    int32_t size = b.size >= 1 && b.size <= 5 ? b.size : 1;
    int32_t tiles = size * size;
    int32_t x = b.x, y = b.y, city = b.city_id, type = b.type;
    footprint_to_grass(id, x, y);
    // On water no ruin is made; the record waits in the collapsed state until building_clean_up
    // frees it.
    if (tile_is_water(x, y)) b.state = BUILDING_STATE_COLLAPSED;
    else make_ruin(b, id, plague, small_house);

    // The first size * size - 1 steps are exactly the rest of the square: size 2 takes (1, 0), (1,
    // 1) and (0, 1).
    for (int32_t i = 0; i < tiles - 1; i++) {
        int32_t tx = x + ruin_tiles[static_cast<size_t>(i)].dx, ty = y + ruin_tiles[static_cast<size_t>(i)].dy;
        if (!map_tile_inside(tx, ty) || tile_is_water(tx, ty)) continue;
        int32_t ruin = building_create(city, BUILDING_RUINS, tx, ty);
        if (ruin) make_ruin(building_records[ruin], ruin, plague, small_house);
    }
    if (type == BUILDING_SHIPYARD || type == BUILDING_DOCK || type == BUILDING_WHARF) route_grid_build_water();
    // Counts the whole old footprint, water tiles included.
    return tiles;
}
