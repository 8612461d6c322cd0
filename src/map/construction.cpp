/*
 * Prices a build tool while it is dragged, then places the result, charges for it and arms the
 * undo. build_estimate_cost and build_place call the same laying functions, with a first argument
 * of 1 for the preview and 0 for the real thing. Results travel through globals: the laying
 * functions leave build_tile_count, bridge_length or build_price behind, and the price is worked
 * out from them afterwards. A new drag tool therefore needs a case both in place_tool and in the
 * estimate.
 */
#include "map/construction.h"

#include "map/building.h"
#include "map/city_record.h"
#include "map/bridge.h"
#include "map/build_tools.h"
#include "map/construction_building.h"
#include "map/construction_hooks.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/tile_area.h"
#include "map/undo.h"
#include "map/model.h"
#include "shell/game_mode.h"

int32_t build_tool;
int32_t build_price;
int32_t build_last_price;
int32_t build_tile_count;
int32_t build_footprint_size;
int32_t build_start_grid_offset;
int32_t build_preview_ok;
int32_t build_preview_axis;
int32_t aqueduct_preview_links;
int32_t building_in_progress;
int32_t build_rule_meadow;
int32_t build_rule_rock;
int32_t build_rule_trees;
int32_t build_rule_water;
int32_t build_rule_wall;
int32_t reservoir_start_state;
int32_t reservoir_end_state;

namespace {


void refresh_all_aqueducts() {
    terrain_refresh_aqueducts(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 0);
}

void rebuild_walkers() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
}

// Takes back what the last preview laid on the map.
void undo_preview(int32_t tool) {
    // Each kind of preview lives somewhere else: in the saved line or area grids, in
    // bridge_length, or only in the mark bits of the tiles.
    switch (tool) {
        case BUILDING_ROAD:
        case BUILDING_WALL:
        case BUILDING_AQUEDUCT: undo_restore_line_grids(); break;
        case BUILDING_PLAZA:
        case BUILDING_GARDENS: undo_restore_area_grids(); break;
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE: bridge_length = 0; break;
        default: build_clear_preview_marks(); break;
    }
}

// Counts no further than wanted, so the result means "at least this many" when it equals wanted. A
// free slot that the undo still holds is not counted.
int32_t free_building_slots(int32_t wanted) {
    int32_t n = 0;
    for (int32_t i = 1; i < BUILDING_CAPACITY && n < wanted; i++)
        if (building_records[i].state == BUILDING_STATE_FREE && !undo_contains_building(i)) n++;
    return n;
}

void place_reservoir(int32_t city, int32_t x, int32_t y) {
    // The clicked tile is the centre of the 3 x 3 footprint. The record comes first because the
    // undo and the footprint both need its id; with no free slot nothing is laid.
    int32_t id = building_create(city, BUILDING_RESERVOIR, x - 1, y - 1);
    if (id <= 0) return;
    undo_record_building(id);
    footprint_add(id, x - 1, y - 1, 3, 3, terrain_group(IMAGE_GROUP_RESERVOIR), TERRAIN_BUILDING);
    map_aqueduct_shape[map_grid_offset(x - 1, y - 1)] = 0;
}

// 0 when the tool refused (a warning was shown).
int place_tool(int32_t city, int32_t orientation, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t tool) {
    switch (tool) {
        case BUILDING_CLEAR_LAND:
            build_clear_land_confirm(0, x1, y1, x2, y2);
            // Up to here build_last_price is the price of one tile. At 4 a tile, 12 tiles make 48.
            build_last_price *= build_tile_count;
            return 1;
        case BUILDING_WALL:
        case BUILDING_ROAD:
        case BUILDING_PLAZA:
        case BUILDING_HOUSE_L0:
        case BUILDING_GARDENS:
            if (tool == BUILDING_WALL) build_wall(0, x1, y1, x2, y2);
            else if (tool == BUILDING_ROAD) build_road(0, x1, y1, x2, y2);
            else if (tool == BUILDING_PLAZA) build_plaza(0, x1, y1, x2, y2);
            else if (tool == BUILDING_HOUSE_L0) build_houses(0, x1, y1, x2, y2);
            else build_gardens(0, x1, y1, x2, y2);
            build_last_price *= build_tile_count;
            if (tool == BUILDING_GARDENS) rebuild_walkers();
            return 1;
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE:
            // Scanned again here: the release tile decides, not the last preview.
            build_bridge_scan(x2, y2);
            build_bridge(x2, y2, tool == BUILDING_TALL_BRIDGE);
            // The length is read after the build call; 1 or less means there is no bridge to pay
            // for.
            if (bridge_length <= 1) {
                construction_warn(CONSTRUCTION_WARNING_NEEDS_SHORE);
                return 0;
            }
            build_last_price *= bridge_length;
            return 1;
        case BUILDING_AQUEDUCT:
            if (!build_aqueduct(0, x1, y1, x2, y2)) {
                construction_warn(CONSTRUCTION_WARNING_CANNOT_BUILD);
                return 0;
            }
            // Replaces the unit price set by build_place with the total in build_price, so it must
            // stay after the aqueduct has been laid.
            build_last_price = build_price;
            refresh_all_aqueducts();
            rebuild_walkers();
            return 1;
        case BUILDING_AQUEDUCT_RESERVOIR: {
            // Both reservoirs need a slot before anything is laid.
            int wanted = 0;
            // The order of this condition matters: build_aqueduct_reservoirs has to run before the
            // two states are counted. State 1 is an end that needs a new reservoir. With both ends
            // at 1 and one free slot the tool refuses; with neither, wanted is 0 and the slot test
            // passes.
            if (!build_aqueduct_reservoirs(0, x1, y1, x2, y2) ||
                (wanted = (reservoir_start_state == 1) + (reservoir_end_state == 1),
                 free_building_slots(wanted) < wanted)) {
                // The aqueduct may already be on the map when the slots turn out too few, so the
                // grids are put back before the refusal.
                undo_restore_line_grids();
                build_clear_preview_marks();
                construction_warn(CONSTRUCTION_WARNING_CANNOT_BUILD);
                return 0;
            }
            if (reservoir_start_state == 1) place_reservoir(city, x1, y1);
            if (reservoir_end_state == 1) place_reservoir(city, x2, y2);
            if (reservoir_start_state == 0 && !map_area_has_bits(x1 - 2, y1 - 2, 5, TERRAIN_WATER) &&
                construction_hooks.placement_checks && !editor_mode)
                construction_hooks.placement_checks(BUILDING_RESERVOIR, x2 - 1, y2 - 1, 3);
            build_last_price = build_price;
            refresh_all_aqueducts();
            rebuild_walkers();
            return 1;
        }
        // Single buildings use only the release tile; where the drag began has no effect.
        default: return build_place_building(city, orientation, x2, y2, tool);
    }
}

}  // namespace

// Every rule is assigned on each call, so nothing carries over from the tool chosen before.
void build_tool_rules(int32_t tool) {
    build_rule_meadow = tool >= BUILDING_WHEAT_FARM && tool <= BUILDING_MEAT_FARM;
    build_rule_rock = tool == BUILDING_QUARRY || tool == BUILDING_MINE;
    build_rule_trees = tool == BUILDING_TIMBER_YARD;
    build_rule_water = tool == BUILDING_CLAY_PIT;
    build_rule_wall = tool == BUILDING_TOWER;
    build_preview_axis = (tool == BUILDING_GATEHOUSE || tool == BUILDING_ARCH) ? 1 : 0;
}

void build_clear_preview_marks() {
    for (uint8_t& bits : map_tile_bits) bits &= TILE_PREVIEW_CLEAR;
}

int32_t build_cost_of(int32_t tool) { return building_model_row(tool).cost; }

// Strictly above the limit: a treasury exactly at TREASURY_LIMIT already refuses.
int build_money_allows() { return city_current_record().treasury > TREASURY_LIMIT; }

void build_anchor_by_rotation(int32_t rotation, int32_t size, int32_t* x, int32_t* y) {
    // Rotations 0, 2, 4 and 6 are the four views. For size 3 a cursor at (10, 10) becomes (8, 10)
    // at rotation 2, (8, 8) at 4 and (10, 8) at 6. Other values leave it unchanged.
    switch (map_wrap(rotation, 8)) {
        case 2: *x -= size - 1; break;
        case 4: *x -= size - 1; *y -= size - 1; break;
        case 6: *y -= size - 1; break;
        default: break;
    }
}

void build_place(int32_t city, int32_t orientation, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t tool) {
    if (construction_hooks.placement_start) construction_hooks.placement_start();
    // Zeroed before the checks, so a refusal for money, goods or enemies leaves no cost behind.
    build_last_price = 0;
    if (tool <= 0) return;
    // The editor places without checks or payment.
    if (!editor_mode) {
        if (!build_money_allows()) {
            build_clear_preview_marks();
            construction_warn(CONSTRUCTION_WARNING_OUT_OF_MONEY);
            return;
        }
        int temple = tool >= BUILDING_LARGE_TEMPLE_FARM && tool <= BUILDING_LARGE_TEMPLE_LOVE;
        if ((temple || tool == BUILDING_ORACLE) && city_current_record().resource_stored[BUILD_TEMPLE_GOODS] < BUILD_TEMPLE_LOADS) {
            build_clear_preview_marks();
            construction_warn(temple ? CONSTRUCTION_WARNING_TEMPLE_GOODS : CONSTRUCTION_WARNING_ORACLE_GOODS);
            return;
        }
        if (tool != BUILDING_CLEAR_LAND && construction_hooks.enemy_near && construction_hooks.enemy_near(x1, y1, x2, y2)) {
            // Enemies are checked while the preview is still on the map, so it is taken back by
            // the method that fits the tool.
            undo_preview(tool);
            construction_warn(CONSTRUCTION_WARNING_ENEMY_NEAR);
            return;
        }
    }
    // The price of one unit; place_tool multiplies or replaces it where the cost depends on length
    // or area.
    build_last_price = build_cost_of(tool);
    if (!place_tool(city, orientation, x1, y1, x2, y2, tool)) return;
    CityRecord& record = city_current_record();
    if (!editor_mode && ((tool >= BUILDING_LARGE_TEMPLE_FARM && tool <= BUILDING_LARGE_TEMPLE_LOVE) || tool == BUILDING_ORACLE)) {
        // From the warehouses themselves: the weekly count rebuilds the city's
        // totals from them.
        if (construction_hooks.goods_take) construction_hooks.goods_take(city, BUILD_TEMPLE_GOODS, BUILD_TEMPLE_LOADS);
        else record.resource_stored[BUILD_TEMPLE_GOODS] = static_cast<int16_t>(record.resource_stored[BUILD_TEMPLE_GOODS] - BUILD_TEMPLE_LOADS);
    }
    if (construction_hooks.herds_scare) construction_hooks.herds_scare(x2, y2);
    // Payment waits until place_tool has succeeded, since only then is the final price known.
    if (construction_hooks.pay) construction_hooks.pay(city, build_last_price);
    if (tool != BUILDING_ARCH) undo_arm();
}

// Runs on a preview, so nothing is charged. When the treasury does not allow building it returns
// with a price of 0 and leaves the old marks in place.
void build_estimate_cost(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t tool) {
    build_price = 0;
    if (tool <= 0) return;
    if (!editor_mode && !build_money_allows()) return;
    build_clear_preview_marks();
    int32_t cost = build_cost_of(tool);
    build_price = cost;
    build_footprint_size = building_type_row(tool).size;
    switch (tool) {
        case BUILDING_CLEAR_LAND:
        case BUILDING_WALL:
        case BUILDING_ROAD:
        case BUILDING_PLAZA:
        case BUILDING_GARDENS:
        case BUILDING_HOUSE_L0:
            if (tool == BUILDING_CLEAR_LAND) build_clear_land_confirm(1, x1, y1, x2, y2);
            else if (tool == BUILDING_WALL) build_wall(1, x1, y1, x2, y2);
            else if (tool == BUILDING_ROAD) build_road(1, x1, y1, x2, y2);
            else if (tool == BUILDING_PLAZA) build_plaza(1, x1, y1, x2, y2);
            else if (tool == BUILDING_GARDENS) build_gardens(1, x1, y1, x2, y2);
            else build_houses(1, x1, y1, x2, y2);
            // A negative count keeps the price of a single tile, while a count of 0 makes the
            // price 0.
            if (build_tile_count >= 0) build_price = cost * build_tile_count;
            break;
        case BUILDING_AQUEDUCT_RESERVOIR:
            build_aqueduct_reservoirs(1, x1, y1, x2, y2);
            aqueduct_preview_links = 1;
            refresh_all_aqueducts();
            build_preview_ok = 0;
            break;
        case BUILDING_AQUEDUCT:
            build_aqueduct(1, x1, y1, x2, y2);
            refresh_all_aqueducts();
            break;
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE:
            // No scan happens here: the length is the one left by an earlier build_bridge_scan,
            // and without a valid bridge the price stays that of one unit.
            if (bridge_length > 1) build_price = cost * bridge_length;
            break;
        default: build_estimate_building(x2, y2, tool); break;
    }
}
