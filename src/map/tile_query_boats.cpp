// Where boats go: free docks and wharves with their mooring tiles, the berth
// where a boat waits, the nearest fishing point, open water and the quiet
// tile a walker rests on. Tiles beyond the map are never water for a boat.
#include "map/building.h"
#include "map/city_record.h"
#include "map/map_hooks.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"

namespace {

// The bounds test comes first, so the terrain grid is never indexed with a tile beyond the map.
int water_inside(int32_t x, int32_t y) {
    return map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_WATER);
}

// Returns -1 beyond the map, which differs from 0 for an empty tile, so a test for 0 also rejects
// tiles outside.
int32_t figure_on(int32_t x, int32_t y) { return map_tile_inside(x, y) ? map_figure_ids[map_grid_offset(x, y)] : -1; }

void result(int32_t x, int32_t y) {
    map_result_x = x;
    map_result_y = y;
}

// Square of radius d around (x, y), clamped, row by row.
template <typename Test>
int scan_radius(int32_t x, int32_t y, int32_t d, Test test) {
    int32_t x1 = x - d, y1 = y - d, x2 = x + d, y2 = y + d;
    // The corners are clipped in place; a zero return ends the search without a match.
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    for (int32_t ty = y1; ty <= y2; ty++)
        for (int32_t tx = x1; tx <= x2; tx++)
            if (test(tx, ty)) {
                result(tx, ty);
                return 1;
            }
    return 0;
}

struct Side {
    int8_t dx, dy;
};

}  // namespace

int32_t map_find_free_dock(int32_t ship_id) {
    CityRecord& city = city_current_record();
    if (city.nof_docks <= 0) return 0;
    // Offsets to the middle of each side of a 3 x 3 square, picked by orientation: a dock at (10,
    // 10) with orientation 1 moors its ship at (13, 11).
    static constexpr Side mooring[4] = {{1, -1}, {3, 1}, {1, 3}, {-1, 1}};
    for (int16_t id : city.docks_list) {
        BuildingRecord* b = building_get(id);
        if (!b || (b->dock_boat_id != 0 && b->dock_boat_id != ship_id)) continue;
        // The dock is claimed here, so a search for another ship passes over it. A dock already
        // held by the same ship matches again.
        b->dock_boat_id = static_cast<int16_t>(ship_id);
        const Side& s = mooring[b->dock_orientation & 3];
        result(b->x + s.dx, b->y + s.dy);
        return id;
    }
    return 0;
}

// Unlike the dock search this only reads: the wharf's boat id is left as it was, so a second boat
// can be given the same wharf until that id is set.
int32_t map_find_free_wharf(int32_t boat_id) {
    // The same four sides, for a 2 x 2 square.
    static constexpr Side mooring[4] = {{1, -1}, {2, 1}, {1, 2}, {-1, 1}};
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != BUILDING_WHARF) continue;
        if (b.wharf_boat_id != 0 && b.wharf_boat_id != boat_id) continue;
        const Side& s = mooring[b.dock_orientation & 3];
        result(b.x + s.dx, b.y + s.dy);
        return id;
    }
    return 0;
}

int32_t map_find_dock_berth() {
    const CityRecord& city = city_current_record();
    if (city.nof_docks <= 0) return 0;
    // Every dock is tried at the nearer offsets before any dock is tried at the farther ones. With
    // orientation 1, a dock at (10, 10) offers (14, 12) in the first pass and (15, 12) in the
    // second.
    static constexpr Side passes[2][4] = {{{2, -2}, {4, 2}, {2, 4}, {-2, 2}}, {{2, -3}, {5, 2}, {2, 5}, {-3, 2}}};
    for (const auto& pass : passes)
        for (int16_t id : city.docks_list) {
            const BuildingRecord* b = building_get(id);
            if (!b) continue;
            const Side& s = pass[b->dock_orientation & 3];
            int32_t x = b->x + s.dx, y = b->y + s.dy;
            if (figure_on(x, y) != 0) continue;  // taken, or off the map
            result(x, y);
            return id;
        }
    return 0;
}

int map_nearest_fishing_point(int32_t figure_id) {
    MapFigureFacts f;
    if (!map_figure_facts(figure_id, &f)) return 0;
    // -1 stands for no point yet, since 0 is a real distance. Equal distances keep the earlier
    // entry.
    int32_t best = -1;
    for (int32_t i = 0; i < 8; i++) {
        int32_t x = scenario_settings.fishing_point_x[i], y = scenario_settings.fishing_point_y[i];
        if (x <= 0) continue;
        int32_t d = calc_distance_max(f.x, f.y, x, y);
        if (best < 0 || d < best) {
            best = d;
            result(x, y);
        }
    }
    return best >= 0;
}

// Here the tile found goes with the 0 result: a free water tile within 5 tiles is left in
// map_result_x / map_result_y. 1 means the boat stays, also when it has no facts or no free water
// is near.
int map_boat_settled(int32_t boat_id) {
    MapFigureFacts f;
    if (!map_figure_facts(boat_id, &f)) return 1;
    if (figure_on(f.x, f.y) == boat_id) return 1;
    for (int32_t d = 1; d <= 5; d++)
        if (scan_radius(f.x, f.y, d, [](int32_t x, int32_t y) { return water_inside(x, y) && figure_on(x, y) == 0; }))
            return 0;
    return 1;
}

int map_find_open_water(int32_t boat_id) {
    MapFigureFacts f;
    if (!map_figure_facts(boat_id, &f)) return 0;
    if (water_inside(f.x, f.y) && figure_on(f.x, f.y) == boat_id) return 0;
    // Growing squares make the first hit one of the nearest, though each square scans the smaller
    // ones again.
    for (int32_t d = 1; d <= 5; d++)
        if (scan_radius(f.x, f.y, d, [&](int32_t x, int32_t y) {
                int32_t first = figure_on(x, y);
                // Besides the tile itself, only the four tiles two steps away along the axes must
                // be water; those between them are not tested.
                return water_inside(x, y) && (first == 0 || first == boat_id) && water_inside(x, y - 2) &&
                       water_inside(x + 2, y) && water_inside(x, y + 2) && water_inside(x - 2, y);
            }))
            return 1;
    return 0;
}

int map_find_quiet_tile(int32_t x, int32_t y, int strict) {
    int32_t x1 = x - 4, y1 = y - 4, x2 = x + 4, y2 = y + 4;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    int found = 0;
    for (int32_t ty = y1; ty <= y2; ty++)
        for (int32_t tx = x1; tx <= x2; tx++) {
            int32_t o = map_grid_offset(tx, ty);
            // Tiles with any other terrain bit are skipped before the tests below, so their legion
            // presence and desirability do not count.
            if (map_terrain[o] & ~(TERRAIN_ACCESS_RAMP | TERRAIN_MEADOW)) continue;
            if (map_legion_presence[o]) return 0;
            // One failing tile rejects the whole 9 x 9 square. Strict lets values up to 1 pass,
            // negative ones included; otherwise only 0 passes.
            if (strict ? map_desirability[o] > 1 : map_desirability[o] != 0) return 0;
            // Overwritten by each later match, so the last tile in row order is the one returned.
            result(tx, ty);
            found = 1;
        }
    return found;
}
