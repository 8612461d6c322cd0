/*
 * Sets up a clean, repeatable construction scene and drives the placement code through it. The
 * scene resets map, buildings, city and undo state and installs hooks; a drag then takes a tool
 * through undo snapshot, cost estimate and placement. Warnings collect in a shared vector that
 * only a new scene empties, so each case starts with its own scene.
 */
#include "construction_fixture.h"

#include "app/frame.h"
#include "app/savegame_holder.h"
#include "figures/formation.h"
#include "map/building.h"
#include "city/building_count.h"
#include "city/city_update.h"
#include "city/storage.h"
#include "map/construction.h"
#include "city/building_update.h"
#include "city/finance.h"
#include "map/construction_hooks.h"
#include "map/routing.h"
#include "map/undo.h"
#include "map_fixture.h"
#include "map/model.h"

std::vector<int32_t> construction_warnings;

void construction_scene(int32_t width, int32_t height) {
    map_fixture_new(width, height);
    building_clear_all();
    storage_clear_all();
    city_records_reset();
    city_current_record().treasury = 10000;
    city_current_record().active = 1;  // a started city pays for its buildings
    formation_legion_count = 0;
    building_count_barracks = 0;
    editor_mode = 0;
    build_tool = 0;
    build_rule_meadow = build_rule_rock = build_rule_trees = build_rule_water = build_rule_wall = 0;
    build_preview_axis = 0;
    building_in_progress = 0;
    undo_ready = undo_valid = 0;
    undo_buildings = 0;
    undo_building_ids.fill(0);
    construction_warnings.clear();
    // Emptying the whole struct first drops hooks left by an earlier scene.
    construction_hooks = {};
    construction_hooks.warning = [](int32_t type) { construction_warnings.push_back(type); };
    // Payment and the dock's reach are the simulation's, as in the program.
    construction_hooks.pay = finance_pay_construction;
    construction_hooks.dock_reachable = building_dock_site_reachable;
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) building_model[t].cost = 10;
    building_model[BUILDING_ROAD].cost = 2;
    building_model[BUILDING_AQUEDUCT].cost = 8;
    building_model[BUILDING_RESERVOIR].cost = 80;
    building_model[BUILDING_CLEAR_LAND].cost = 1;
    // The route grids are built from the fresh map, so a test that paints barriers afterwards must
    // rebuild the grid it relies on.
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    route_grid_build_water();
}

void construction_drag(int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    build_tool = tool;
    // The snapshot comes first, so undo holds the state before estimate and placement.
    undo_snapshot();
    building_in_progress = 1;
    build_estimate_cost(x1, y1, x2, y2, tool);
    building_in_progress = 0;
    build_place(city_current, map_geometry.map_rotation, x1, y1, x2, y2, tool);
}

int32_t buildings_in_use() {
    int32_t n = 0;
    // Slot 0 is skipped, and any state but free counts, condemned buildings included.
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) n += building_records[i].state != BUILDING_STATE_FREE;
    return n;
}
