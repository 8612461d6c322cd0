/*
 * Sets up a small city by writing straight to the global grids and record tables. A test calls
 * city_scene first, because it wipes the buildings, figures, storage and models the other helpers
 * rely on, and then places buildings and roads. Laying a road rebuilds the routing grids, but
 * placing a building does not, so a test that needs routes around new buildings calls
 * city_routes_rebuild afterwards.
 */
#include "city_scene.h"

#include "city/city_update.h"
#include "city/storage.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/undo.h"
#include "map/model.h"
#include "shell/game_mode.h"

void city_scene(int32_t width, int32_t height) {
    editor_mode = 0;
    map_geometry.map_rotation = 0;
    map_geometry_set_size(width, height);
    map_grids_clear();
    map_tile_bits.fill(0);
    map_random.fill(0);
    building_clear_all();
    // No armed undo of an earlier city holds the slots this one's buildings take.
    undo_drop();
    storage_clear_all();
    city_records_reset();
    figure_clear_all();
    for (BuildingModel& m : building_model) m = {};
    for (HouseModel& m : house_model) m = {};
    city_routes_rebuild();
}

int32_t city_place(int32_t type, int32_t x, int32_t y) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    // Id 0 means no record was created, and the map is left untouched.
    if (!id) return 0;
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    for (int32_t dy = 0; dy < b.size; dy++)
        for (int32_t dx = 0; dx < b.size; dx++) {
            int32_t o = map_grid_offset(x + dx, y + dy);
            map_building_ids[o] = static_cast<int16_t>(id);
            // The bit is added to what the tile already has, so a road or other terrain bit stays.
            map_terrain[o] = static_cast<uint16_t>(map_terrain[o] | TERRAIN_BUILDING);
        }
    building_update_highest_id();
    return id;
}

int32_t city_place_house(int32_t level, int32_t x, int32_t y, int32_t people) {
    int32_t id = city_place(BUILDING_HOUSE_L0 + level, x, y);
    building_records[id].house_population = static_cast<int16_t>(people);
    building_records[id].house_max_population = static_cast<int16_t>(people);
    return id;
}

void city_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Both steps are -1, 0 or 1, and the loop ends only when x and y arrive together. The line
    // must therefore be horizontal, vertical or an exact diagonal: (2, 2) to (5, 5) lays four
    // tiles, but (2, 2) to (5, 3) would never meet its end.
    int32_t dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    for (int32_t x = x1, y = y1;; x += dx, y += dy) {
        int32_t o = map_grid_offset(x, y);
        map_terrain[o] = static_cast<uint16_t>(map_terrain[o] | TERRAIN_ROAD);
        if (x == x2 && y == y2) break;
    }
    city_routes_rebuild();
}

void city_routes_rebuild() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_water();
    route_grid_build_walls();
}
