/*
 * Keeps the buildings' derived access fields in step with the map: labour cover fades, docks learn
 * whether boats reach them, and buildings and houses learn their road distance from the city's
 * entry. Dock and road access share one pattern: a flood from a fixed point fills the routing
 * grids, then loops over building_records read the result, so the flood has to come first. The
 * weekly road pass also marks houses that stay cut off for removal, and ends by checking that the
 * entry still leads to the exit, breaking walls before it takes a building.
 */
#include "city/building_update.h"

#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/destruction.h"
#include "city/migration.h"
#include "map/building_parts.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "map/route_water.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"

void building_decay_houses_covered() {
    for (BuildingRecord& b : building_records) {
        if (b.state == BUILDING_STATE_FREE || b.type == BUILDING_TOWER) continue;
        // The test for values below 2 also lifts a negative value: 5 becomes 4, 1 becomes 0 and -3
        // becomes 0.
        b.houses_covered = static_cast<int16_t>(b.houses_covered < 2 ? 0 : b.houses_covered - 1);
    }
}

namespace {

// The water floods from the river entry; a map without one (its point unset,
// -1) has no water a boat comes in by, and nothing to flood from.
int flood_from_river_entry() {
    int32_t x = scenario_settings.river_entry_x, y = scenario_settings.river_entry_y;
    return map_tile_inside(x, y) && route_flood_water(x, y);
}

}  // namespace

void building_update_dock_reach() {
    // One flood serves the whole loop, since the docks below just read what it reached. When it
    // yields 0, the docks in use lose their access flag.
    int flooded = flood_from_river_entry();
    for (BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE || b.house_size || b.type != BUILDING_DOCK) continue;
        b.has_water_access = flooded && map_water_reached_beside(b.x, b.y, 3) ? 1 : 0;
    }
}

int building_dock_site_reachable(int32_t x, int32_t y) {
    return flood_from_river_entry() && map_water_reached_beside(x, y, 3);
}

namespace {

constexpr int32_t ENTRY_EXIT_ATTEMPTS = 15;
constexpr int32_t HOUSE_ROADLESS_WEEKS = 4;
constexpr int32_t HOUSE_UNCONNECTED_WEEKS = 8;

// Set when a removal did not open the exit again, or no removal could: the
// rule then waits for the exit to become reachable instead of taking a
// building every week.
int32_t exit_removals_stopped;

bool standing(const BuildingRecord& b) {
    return b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED;
}

void non_house_access(int32_t id) {
    BuildingRecord& b = building_records[id];
    // Zeroed before the search, so a building without a reachable road ends with distance 0; its
    // road_network_id and access tile keep their former values.
    b.distance_from_entry = 0;
    // The warehouse and the hippodrome pass fixed sides instead of b.size. A warehouse's main
    // record owns just its corner tile, while the road may touch any side of the 3 by 3 block.
    int32_t found = b.type == BUILDING_WAREHOUSE     ? map_reachable_road_beside(b.x, b.y, 3)
                    : b.type == BUILDING_HIPPODROME ? map_reachable_road_beside_triple(b.x, b.y, 5)
                                                    : map_reachable_road_beside(b.x, b.y, b.size);
    if (!found) return;
    // The search returns the tile offset plus 1, which leaves 0 free for none: 501 means offset
    // 500.
    int32_t o = found - 1;
    b.road_network_id = map_road_network[o];
    b.distance_from_entry = route_distance[o];
    b.road_access_x = static_cast<uint8_t>(map_result_x);
    b.road_access_y = static_cast<uint8_t>(map_result_y);
}

void house_release_people(BuildingRecord& h) {
    if (h.house_population > 0) population_create_homeless(h.city_id, h.x, h.y, h.house_population);
    h.house_population = 0;
}

void house_access(BuildingRecord& h) {
    if (!map_has_road_near(h.x, h.y, h.size, 2)) {
        h.distance_from_entry = 0;
        // Both kinds of lost contact share this counter, but with different limits. A house
        // without a road goes in its fifth week (5 > 4); one that spent six weeks beside an
        // unconnected road and then loses that road goes at once, as 7 > 4.
        h.no_contact_with_rome++;
        if (h.no_contact_with_rome > HOUSE_ROADLESS_WEEKS) {
            house_release_people(h);
            h.no_contact_with_rome = 0;
            h.state = BUILDING_STATE_TO_REMOVE;
        }
        return;
    }
    int32_t d = route_distance[map_grid_offset(map_result_x, map_result_y)];
    // The road found has no distance from the entry flood. The house keeps its old
    // distance_from_entry until the limit is passed, at a count of 9.
    if (d <= 0) {
        h.no_contact_with_rome++;
        if (h.no_contact_with_rome > HOUSE_UNCONNECTED_WEEKS) {
            h.distance_from_entry = 0;
            h.no_contact_with_rome = 0;
            h.state = BUILDING_STATE_TO_REMOVE;
        }
        return;
    }
    h.distance_from_entry = static_cast<int16_t>(d);
    h.no_contact_with_rome = 0;
}

int flood_entry_to_exit() {
    const CityRecord& c = city_current_record();
    return route_flood_citizen(c.entry_point_x, c.entry_point_y, c.exit_point_x, c.exit_point_y);
}

void refresh_map_after_breaks() {
    int32_t w = map_geometry.map_width - 1, h = map_geometry.map_height - 1;
    terrain_refresh_walls();
    terrain_refresh_aqueducts(0, 0, w, h, 0);
    terrain_refresh_grass(0, 0, w, h);
    terrain_refresh_meadow(0, 0, w, h);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
}

// 1 when the exit would be reached with the building's tiles open.
int removal_opens_exit(int32_t id) {
    int32_t main = building_main_part(id);
    if (!main) main = id;
    const BuildingRecord& b = building_records[id];
    // The margin of 5 tiles takes in linked parts beside this record; tiles beyond it stay as they
    // are in the trial. A building of size 3 at (20, 30) gives x 15 to 28 and y 25 to 38 before
    // clipping.
    int32_t x1 = b.x - 5, y1 = b.y - 5, x2 = b.x + b.size + 5, y2 = b.y + b.size + 5;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    static MapGrid<uint8_t> saved;
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) {
            int32_t o = map_grid_offset(x, y);
            saved[o] = route_grid_citizen[o];
            int32_t tile_id = map_building_ids[o];
            if (tile_id > 0 && (tile_id == id || building_main_part(tile_id) == main))
                route_grid_citizen[o] = ROUTE_CITIZEN_CLEAR;
        }
    int opens = flood_entry_to_exit();
    // The grid is put back whatever the flood said, so one trial leaves no opened tile behind for
    // the next candidate.
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) route_grid_citizen[map_grid_offset(x, y)] = saved[map_grid_offset(x, y)];
    return opens;
}

void remove_for_access(int32_t id) {
    BuildingRecord& b = building_records[id];
    city_notify_message(MESSAGE_BUILDING_REMOVED_FOR_ACCESS, 0, b.grid_offset, 1, 1);
    building_destroy_to_rubble(id, 1);
    building_destroy_linked(id, 0);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
}

// Creations since the building's own: its 16-bit serial read against the
// counter, so that the newest stays the newest when the serials wrap past
// 32,767 (a serial of 0 is a record that never got one).
int32_t creations_since(const BuildingRecord& b) {
    // Both sides are cut to 16 unsigned bits, so the difference survives the wrap. With the
    // counter at 32,770, serial 32,767 gives 3, while a stored -32,767 reads as 32,769 and gives
    // 1, the newer of the two.
    return static_cast<uint16_t>(static_cast<uint16_t>(building_created_count) -
                                 static_cast<uint16_t>(b.creation_serial));
}

// The newest standing building not yet tried (first found keeps a tie); 0 none.
int32_t newest_standing(const std::array<bool, BUILDING_CAPACITY>& tried) {
    int32_t best = 0, best_age = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!standing(b) || tried[size_t(id)] || b.creation_serial == 0) continue;
        int32_t age = creations_since(b);
        if (!best || age < best_age) {
            best = id;
            best_age = age;
        }
    }
    return best;
}

// The newest standing building whose removal alone opens the way; 0 none.
int32_t newest_blocking() {
    std::array<bool, BUILDING_CAPACITY> tried{};
    for (;;) {
        int32_t best = newest_standing(tried);
        if (!best) return 0;
        // Marked before the trial, so the loop ends after at most one flood per standing building.
        tried[size_t(best)] = true;
        if (removal_opens_exit(best)) return best;
    }
}

void keep_exit_reachable() {
    const CityRecord& c = city_current_record();
    if (!map_offset_valid(c.exit_point_grid_offset)) return;
    // Reads the distances left by the flood in update_road_access. A reachable exit or an empty
    // city lets removals start afresh.
    if (route_distance[c.exit_point_grid_offset] != 0 || c.population <= 0) {
        exit_removals_stopped = 0;
        return;
    }
    for (int32_t attempt = 0; attempt < ENTRY_EXIT_ATTEMPTS; attempt++) {
        // Each round breaks walls from both ends, then an ordinary flood tests the result. The
        // refresh follows in failed rounds too, because walls may be gone by then.
        route_flood_citizen_break_walls(c.entry_point_x, c.entry_point_y, c.exit_point_x, c.exit_point_y);
        route_flood_citizen_break_walls(c.exit_point_x, c.exit_point_y, c.entry_point_x, c.entry_point_y);
        int reached = flood_entry_to_exit();
        refresh_map_after_breaks();
        if (reached) {
            city_notify_message(MESSAGE_ENTRY_ROUTE_BLOCKED, 0, 0, 1, 1);
            undo_valid = 0;
            return;
        }
    }
    // Past this point the walls did not help. At most one building goes per weekly call, and the
    // flag keeps others from following it week by week.
    if (exit_removals_stopped) return;
    undo_valid = 0;
    int32_t id = newest_blocking();
    if (id) remove_for_access(id);
    if (!id || !flood_entry_to_exit()) {
        exit_removals_stopped = 1;
        city_notify_message(MESSAGE_ENTRY_ROUTE_BLOCKED, 0, 0, 1, 1);
    }
}

}  // namespace

namespace {

void update_road_access(int weekly) {
    const CityRecord& c = city_current_record();
    // -2 is no map coordinate, so this flood names no target tile. Its distances serve the loops
    // below and the first test of keep_exit_reachable.
    route_flood_citizen(c.entry_point_x, c.entry_point_y, -2, -2);
    CityRecord& city = city_current_record();
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.house_size) continue;
        // The spaces of a warehouse copy the main record instead of searching. A main with a lower
        // id was already updated in this pass; with a higher id, its values are those of an
        // earlier pass.
        if (b.type == BUILDING_WAREHOUSE_SPACE) {
            const BuildingRecord* main = building_get(building_main_part(id));
            if (main) {
                b.road_network_id = main->road_network_id;
                b.distance_from_entry = main->distance_from_entry;
                b.road_access_x = main->road_access_x;
                b.road_access_y = main->road_access_y;
            }
            continue;
        }
        non_house_access(id);
        if (b.type == BUILDING_WAREHOUSE && !city.trade_centre_id) city.trade_centre_id = id;
    }
    if (!weekly) return;
    for (BuildingRecord& h : building_records)
        if (h.state == BUILDING_STATE_IN_USE && h.house_size) house_access(h);
    keep_exit_reachable();
}

}  // namespace

void building_update_road_access() { update_road_access(1); }

void building_refresh_road_access() { update_road_access(0); }

void building_remove_newest() {
    // Nothing is marked as tried, so this takes the newest standing building whether or not it
    // blocks the way.
    int32_t best = newest_standing({});
    if (!best) return;
    undo_valid = 0;
    remove_for_access(best);
}
