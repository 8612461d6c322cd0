/*
 * Keeps a single construction step that can be taken back, held in globals: copies of six map
 * grids, a list of building records, and the flags, countdown and refund. A snapshot resets this
 * state, buildings are recorded during placement, and arming sets the refund and starts the
 * countdown. Performing the undo picks what to restore by the tool stored at the snapshot, then
 * rebuilds the routing grids. Both undo_ready and undo_valid must be set for that, and the tick
 * withdraws the undo when time runs out or a recorded building has changed.
 */
#include "map/undo.h"

#include <cstring>

#include "map/city_record.h"
#include "map/construction.h"
#include "map/construction_hooks.h"
#include "map/footprint.h"
#include "map/routing.h"
#include "map/terrain_images.h"
#include "map/undo_tick.h"

int32_t undo_ready;
int32_t undo_valid;
int32_t undo_countdown;
int32_t undo_refund;
int32_t undo_tool;
int32_t undo_buildings;
// Runs parallel to undo_building_copies: the same index holds the id and its record, and id 0
// marks a free entry.
std::array<int16_t, UNDO_BUILDINGS_MAX> undo_building_ids;
std::array<BuildingRecord, UNDO_BUILDINGS_MAX> undo_building_copies;

MapGrid<uint16_t> undo_copy_images;
MapGrid<uint16_t> undo_copy_terrain;
MapGrid<uint8_t> undo_copy_aqueduct_shape;
MapGrid<uint8_t> undo_copy_tile_bits;
MapGrid<uint8_t> undo_copy_footprint_pos;
MapGrid<uint8_t> undo_copy_bridge;

// May stay null; the tick tests it before calling.
int32_t (*undo_earthquake_active_hook)();

namespace {

constexpr int32_t LARGE_TEMPLE_GOODS = 12;
constexpr int32_t TEMPLE_LOADS = 2;

// The copies are zeroed as raw bytes, so BuildingRecord must remain trivially copyable.
void clear_records() {
    undo_building_ids.fill(0);
    std::memset(undo_building_copies.data(), 0, sizeof undo_building_copies);
}

// The range test relies on the large temple types being consecutive from farm to love.
int needs_goods(int32_t type) {
    return (type >= BUILDING_LARGE_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE) || type == BUILDING_ORACLE;
}

void rebuild_routes() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
}

}  // namespace

void undo_drop() {
    undo_ready = 0;
    undo_valid = 0;
}

int undo_snapshot_state() {
    // Any earlier undo ends here, even if the function then returns 0.
    undo_ready = 0;
    undo_valid = 1;
    undo_countdown = 0;
    undo_refund = 0;
    undo_buildings = 0;
    undo_tool = build_tool;
    clear_records();
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        uint8_t state = building_records[i].state;
        if (state == BUILDING_STATE_TO_REMOVE) {
            // A building waiting for removal refuses the press altogether.
            undo_valid = 0;
            return 0;
        }
        // A cleared building only rules out the undo; the drag may still start. The loop goes on
        // because a later slot may hold a building to be removed.
        if (state == BUILDING_STATE_CLEARED) undo_valid = 0;
    }
    return 1;
}

int undo_snapshot() {
    // On refusal the grids are not copied and keep the contents of the last full snapshot.
    if (!undo_snapshot_state()) return 0;
    undo_copy_images = map_images;
    undo_copy_terrain = map_terrain;
    undo_copy_aqueduct_shape = map_aqueduct_shape;
    undo_copy_tile_bits = map_tile_bits;
    undo_copy_footprint_pos = map_footprint_pos;
    undo_copy_bridge = map_bridge;
    return 1;
}

int undo_record_building(int32_t building_id) {
    const BuildingRecord* b = building_get(building_id);
    if (!b) return 0;
    undo_buildings = 0;
    for (int16_t id : undo_building_ids) {
        if (id == building_id) return 0;
        if (id) undo_buildings++;
    }
    for (size_t i = 0; i < undo_building_ids.size(); i++) {
        // The first free entry is taken and the list is only ever emptied as a whole, so used
        // entries stay packed at the front, where the loops up to undo_buildings expect them.
        if (undo_building_ids[i]) continue;
        undo_buildings++;
        // The record is saved as it stands now, so anything changed before this call is saved
        // changed.
        undo_building_copies[i] = *b;
        undo_building_ids[i] = static_cast<int16_t>(building_id);
        return 1;
    }
    // With 50 buildings listed, one more gives up the whole undo, as a partial one would leave the
    // city half restored.
    undo_valid = 0;
    return 0;
}

void undo_records_release() {
    for (int32_t i = 0; i < undo_buildings && i < UNDO_BUILDINGS_MAX; i++) {
        BuildingRecord* b = building_get(undo_building_ids[static_cast<size_t>(i)]);
        if (!b) continue;
        // Only the cleared state is turned back; a building in any other state keeps it and merely
        // loses its mark.
        if (b->state == BUILDING_STATE_CLEARED) b->state = BUILDING_STATE_IN_USE;
        b->marked_for_clearing = 0;
    }
    undo_buildings = 0;
    clear_records();
}

int undo_contains_building(int32_t building_id) {
    // Id 0 is refused first, since free entries hold 0 and would match.
    if (building_id <= 0 || !undo_ready || !undo_valid) return 0;
    for (int16_t id : undo_building_ids)
        if (id == building_id) return 1;
    return 0;
}

// undo_valid is left alone, so a snapshot that ruled out the undo cannot be armed into a usable
// one. The refund is read from build_last_price, which must be set by then.
void undo_arm() {
    undo_ready = 1;
    undo_countdown = UNDO_TICKS;
    undo_refund = build_last_price;
    construction_redraw();
}

void undo_restore_images() {
    const MapGeometry& g = map_geometry;
    for (int32_t y = 0; y < g.map_height; y++)
        for (int32_t x = 0; x < g.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            // Tiles with a building keep their present image, so the building ids must be up to
            // date before this runs.
            if (!map_building_ids[o]) map_images[o] = undo_copy_images[o];
        }
}

void undo_restore_line_grids() {
    map_terrain = undo_copy_terrain;
    map_aqueduct_shape = undo_copy_aqueduct_shape;
    undo_restore_images();
}

void undo_restore_area_grids() {
    map_terrain = undo_copy_terrain;
    map_aqueduct_shape = undo_copy_aqueduct_shape;
    map_tile_bits = undo_copy_tile_bits;
    map_footprint_pos = undo_copy_footprint_pos;
    undo_restore_images();
}

void undo_restore_building(int32_t building_id) {
    BuildingRecord* b = building_get(building_id);
    if (!b) return;
    if (b->type >= BUILDING_WHEAT_FARM && b->type <= BUILDING_MEAT_FARM) {
        // Each farm type has five images in the group: the type two after the wheat farm starts at
        // image 10.
        footprint_add_farm(building_id, b->x, b->y, terrain_group(IMAGE_GROUP_FARM_FIELDS) + 5 * (b->type - BUILDING_WHEAT_FARM), 0);
    } else {
        int32_t size = building_type_row(b->type).size;
        if (size >= 1) footprint_add(building_id, b->x, b->y, size, size, 0, 0);
    }
    // The saved record may name a boat; the wharf comes back without one and is free for
    // map_find_free_wharf.
    if (b->type == BUILDING_WHARF) b->wharf_boat_id = 0;
    b->state = BUILDING_STATE_IN_USE;
}

void undo_perform() {
    if (!undo_ready || !undo_valid) return;
    // Cleared before anything is restored, so a second call does nothing and the refund is paid
    // once.
    undo_valid = 0;
    CityRecord& city = city_current_record();
    // A refund of 100 raises the treasury by 100 and lowers this year's construction expense by
    // 100.
    city.treasury += undo_refund;
    city.expense_construction_this_year -= undo_refund;
    switch (undo_tool) {
        case BUILDING_CLEAR_LAND:
            for (int32_t i = 0; i < undo_buildings && i < UNDO_BUILDINGS_MAX; i++) {
                int32_t id = undo_building_ids[static_cast<size_t>(i)];
                if (!building_id_valid(id)) continue;
                // Records and footprints come first, and the grid copies then overwrite what the
                // footprints drew. The snapshot holds no building ids, so the footprint calls
                // cannot be left out.
                building_records[id] = undo_building_copies[static_cast<size_t>(i)];
                undo_restore_building(id);
            }
            map_terrain = undo_copy_terrain;
            map_aqueduct_shape = undo_copy_aqueduct_shape;
            map_bridge = undo_copy_bridge;
            map_images = undo_copy_images;
            map_tile_bits = undo_copy_tile_bits;
            map_footprint_pos = undo_copy_footprint_pos;
            // Runs after the copy, because the saved bits may themselves carry preview marks.
            for (uint8_t& bits : map_tile_bits) bits &= TILE_PREVIEW_CLEAR;
            break;
        case BUILDING_ROAD:
        case BUILDING_WALL:
        case BUILDING_AQUEDUCT:
            undo_restore_line_grids();
            break;
        // Aqueduct shapes are not taken back here, but the bridge grid is.
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE:
            map_terrain = undo_copy_terrain;
            map_bridge = undo_copy_bridge;
            undo_restore_images();
            break;
        case BUILDING_PLAZA:
        case BUILDING_GARDENS:
            undo_restore_area_grids();
            break;
        default:
            // An aqueduct between two standing reservoirs records no building;
            // its grids come back all the same, so the refund never outlives
            // what it paid for.
            if (undo_tool == BUILDING_AQUEDUCT_RESERVOIR) undo_restore_line_grids();
            for (int32_t i = 0; i < undo_buildings && i < UNDO_BUILDINGS_MAX; i++) {
                const int32_t id = undo_building_ids[static_cast<size_t>(i)];
                BuildingRecord* b = building_get(id);
                if (!b) continue;
                b->state = BUILDING_STATE_TO_REMOVE;
                if (needs_goods(b->type)) {
                    // Two loads go back for each such building, through the hook when it is set,
                    // otherwise straight into the city's store.
                    if (construction_hooks.goods_give) construction_hooks.goods_give(city_current, LARGE_TEMPLE_GOODS, TEMPLE_LOADS);
                    else city.resource_stored[LARGE_TEMPLE_GOODS] = static_cast<int16_t>(city.resource_stored[LARGE_TEMPLE_GOODS] + TEMPLE_LOADS);
                }
                // Gone from the map now: left for the clean-up it would stand
                // a while (for good in a paused game), and while it waits no
                // press may start a construction.
                if (construction_hooks.take_down) construction_hooks.take_down(id);
            }
            break;
    }
    // Must follow the restored grids and removed buildings, or walkers would be routed by the old
    // map.
    rebuild_routes();
    // The ids stay in the list until the next snapshot or release, but undo_contains_building no
    // longer reports them because undo_valid is 0.
    undo_buildings = 0;
    construction_redraw();
}

void undo_tick() {
    if (!undo_valid || !undo_ready) return;
    // Counted down first, so the undo is gone on the 500th tick.
    undo_countdown--;
    if (undo_countdown <= 0 || (undo_earthquake_active_hook && undo_earthquake_active_hook())) {
        undo_valid = 0;
        construction_redraw();
        clear_records();
        return;
    }
    // These tools skip the building checks below; here only the countdown or an earthquake ends
    // their undo.
    switch (undo_tool) {
        case BUILDING_CLEAR_LAND:
        case BUILDING_AQUEDUCT:
        case BUILDING_ROAD:
        case BUILDING_WALL:
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE:
        case BUILDING_PLAZA:
        case BUILDING_GARDENS:
            return;
        default: break;
    }
    if (undo_buildings <= 0) {
        // A reservoir-to-reservoir aqueduct stays undoable: its grids are restored.
        if (undo_tool != BUILDING_AQUEDUCT_RESERVOIR) undo_valid = 0;
        return;
    }
    for (int32_t i = 0; i < undo_buildings && i < UNDO_BUILDINGS_MAX; i++) {
        const BuildingRecord* b = building_get(undo_building_ids[static_cast<size_t>(i)]);
        if (!b) continue;
        // Once anyone lives in one of the new houses, the whole undo is withdrawn.
        if (undo_tool == BUILDING_HOUSE_L0 && b->house_population > 0) {
            undo_valid = 0;
            return;
        }
    }
    for (int32_t i = 0; i < undo_buildings && i < UNDO_BUILDINGS_MAX; i++) {
        const BuildingRecord* b = building_get(undo_building_ids[static_cast<size_t>(i)]);
        if (!b) continue;
        const BuildingRecord& copy = undo_building_copies[static_cast<size_t>(i)];
        // Place and type are compared with the copy as well as the state, so a slot reused for
        // another building is not mistaken for the recorded one.
        if (b->state == BUILDING_STATE_TO_REMOVE || b->state == BUILDING_STATE_DESTROYED ||
            b->state == BUILDING_STATE_COLLAPSED || b->grid_offset != copy.grid_offset || b->type != copy.type) {
            undo_valid = 0;
            construction_redraw();
            return;
        }
    }
}
