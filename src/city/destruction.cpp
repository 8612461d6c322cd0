/*
 * Takes buildings and blocked tiles off the map and leaves rubble or ruins. Blows gather in
 * map_tile_damage until risk_damage_tile passes the tile to building_destroy_at_tile, which
 * removes whatever is there together with its linked parts and then refreshes walls, aqueducts and
 * routes. The smaller functions do only part of this: building_destroy_to_rubble and
 * building_destroy_linked leave the routes to their caller.
 */
#include "city/destruction.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/house.h"
#include "figures/movement.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_walls.h"
#include "figures/action_tower.h"
#include "figures/formation_legion.h"
#include "map/undo.h"
#include "shell/sound.h"

namespace {

// Upper limit of the city's count of buildings lost to enemies.
constexpr int32_t ENEMY_DESTROYED_MAX = 12;

void destroy_part(int32_t id, int32_t burn) {
    BuildingRecord* b = building_get(id);
    // Links may point at empty records; those are passed over.
    if (!b || b->state == BUILDING_STATE_FREE) return;
    if (burn) {
        building_collapse(id, 0);
    } else {
        footprint_to_rubble(id, b->x, b->y, b->size, b->size);
        b->state = BUILDING_STATE_DESTROYED;
    }
}

// Parts whose loss the enemies' count leaves out: the smallest houses and
// what the city defends or needs to fight fire and damage.
bool counts_for_enemies(const BuildingRecord& b) {
    // Types not listed count.
    switch (b.type) {
        case BUILDING_HOUSE_L0:
        case BUILDING_HOUSE_L1:
        case BUILDING_PREFECTURE:
        case BUILDING_ENGINEER_POST:
        case BUILDING_WELL:
        case BUILDING_FORT:
        case BUILDING_FORT_GROUND:
        case BUILDING_GATEHOUSE:
        case BUILDING_TOWER:
            return false;
        default:
            return true;
    }
}

}  // namespace

void risk_rebuild_routes() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
}

void building_destroy_linked(int32_t building, int32_t burn) {
    const BuildingRecord* b = building_get(building);
    if (!b) return;
    // Both chains are read before any part changes, since a burnt part
    // becomes a ruin that no longer links anywhere.
    int32_t parts[2 * BUILDING_PART_CHAIN_MAX], n = 0;
    // The first pass follows the previous links, the second the next links, both starting from the
    // building itself.
    for (int32_t pass = 0; pass < 2; pass++) {
        int32_t next = pass == 0 ? b->prev_part_building_id : b->next_part_building_id;
        // The step limit keeps the list within its array and ends a chain that loops without
        // coming back to the building.
        for (int32_t step = 0; step < BUILDING_PART_CHAIN_MAX; step++) {
            const BuildingRecord* p = building_get(next);
            if (!p || next == building) break;
            parts[n++] = next;
            next = pass == 0 ? p->prev_part_building_id : p->next_part_building_id;
        }
    }
    for (int32_t k = 0; k < n; k++) destroy_part(parts[k], burn);
}

void building_destroy_to_rubble(int32_t building, int explode) {
    BuildingRecord* b = building_get(building);
    if (!b) return;
    // An undo must not bring back what has been destroyed, so the pending one is dropped.
    undo_valid = 0;
    b->state = BUILDING_STATE_DESTROYED;
    footprint_to_rubble(building, b->x, b->y, b->size, b->size);
    if (explode) figure_spawn_explosion(b->x, b->y, b->size);
}

void risk_damage_tile(int32_t grid_offset, int32_t limit) {
    if (!map_offset_valid(grid_offset)) return;
    // The count stops at 255 instead of wrapping to 0, so a limit of 255 or more is never
    // exceeded.
    if (map_tile_damage[grid_offset] < 255) map_tile_damage[grid_offset]++;
    // With a limit of 200 the tile stands through 200 blows and falls at the 201st.
    if (map_tile_damage[grid_offset] <= limit) return;
    // Offsets count row by row from the map's first tile: two full rows and 5 more give x 5, y 2.
    int32_t local = grid_offset - map_geometry.map_start_offset;
    building_destroy_at_tile(local % MAP_GRID_SIDE, local / MAP_GRID_SIDE, grid_offset);
}

void building_destroy_at_tile(int32_t x, int32_t y, int32_t grid_offset) {
    if (!map_offset_valid(grid_offset) || !map_tile_inside(x, y)) return;
    int32_t id = map_building_ids[grid_offset];
    BuildingRecord* b = building_get(id);
    if (!b || b->state == BUILDING_STATE_FREE) {
        uint16_t& t = map_terrain[grid_offset];
        // Tested while the wall bit is still set, since the next step removes it.
        if (t & TERRAIN_WALL) figure_sentries_remove_near(x, y);
        t = static_cast<uint16_t>((t & TERRAIN_MASK_KEPT) | TERRAIN_RUBBLE);
        map_building_ids[grid_offset] = 0;
        terrain_set_rubble_image(x, y);
    } else {
        CityRecord& c = city_current_record();
        // Counted before the destruction below changes the state this test reads.
        if (b->state == BUILDING_STATE_IN_USE && counts_for_enemies(*b) &&
            c.buildings_destroyed_by_enemies < ENEMY_DESTROYED_MAX)
            c.buildings_destroyed_by_enemies++;
        building_destroy_to_rubble(id, 1);
        building_destroy_linked(id, 0);
    }
    // The neighbours' pictures depend on this tile, so they are refreshed around it, and the route
    // grids follow once the terrain is final.
    terrain_refresh_walls_area(x - 1, y - 1, 3);
    terrain_refresh_aqueducts(x - 2, y - 2, x + 2, y + 2, 0);
    risk_rebuild_routes();
    route_grid_build_walls();
    figure_sentries_relocate();
}

// Linked parts stay as they are; only the record found is destroyed.
int32_t building_destroy_first_of_type(int32_t type) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != type) continue;
        int32_t offset = b.grid_offset;
        undo_valid = 0;
        building_records[id].state = BUILDING_STATE_DESTROYED;
        footprint_to_rubble(id, b.x, b.y, b.size, b.size);
        sound_effect_play(SOUND_EFFECT_EXPLOD1);
        risk_rebuild_routes();
        return offset;
    }
    return 0;
}
