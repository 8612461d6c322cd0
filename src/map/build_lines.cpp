// The line tools: roads, walls and aqueducts laid along the construction
// route of the drag, and the aqueduct with a reservoir at each end.
#include <algorithm>
#include <cstdlib>

#include "map/building.h"
#include "map/build_tools.h"
#include "map/construction.h"
#include "map/construction_hooks.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/undo.h"

namespace {

// WALK_COUNT only measures the route; the other kinds lay their piece along it.
enum WalkKind : int32_t { WALK_ROAD = 0, WALK_WALL = 1, WALK_AQUEDUCT = 2, WALK_COUNT = 4 };

// Guards the grid lookup, since a drag may end outside the map.
uint16_t terrain_of(int32_t x, int32_t y) {
    return map_tile_inside(x, y) ? map_terrain[map_grid_offset(x, y)] : TERRAIN_OFF_MAP;
}

// A line is laid whole or not at all: the walk is counted first, and only a
// walk that reaches the start lays its pieces.
int lay_whole(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind) {
    // Relies on the caller having just flooded the routes from (x1, y1); the walk goes back over
    // that flood from the end. Any failure leaves the count at 0, so nothing is charged for a
    // refused line.
    if (!route_walk_apply(x1, y1, x2, y2, WALK_COUNT)) {
        build_tile_count = 0;
        return 0;
    }
    if (!route_walk_apply(x1, y1, x2, y2, kind)) {
        build_tile_count = 0;
        return 0;
    }
    return 1;
}

// The extra bits are what the particular tool also refuses at its ends: walls for a road, roads
// and aqueducts for a wall.
int end_blocks_line(uint16_t t, uint16_t also) {
    return (t & (TERRAIN_BUILDING | TERRAIN_MASK_BLOCKS_ROAD | also)) != 0;
}

// An aqueduct may start or end on a plain road, which it can cross. A road tile with the plaza
// flag gets no such exception and must pass the blocking test like other ground.
int aqueduct_end_ok(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return 0;
    int32_t o = map_grid_offset(x, y);
    uint16_t t = map_terrain[o];
    if ((t & TERRAIN_ROAD) && !(map_tile_bits[o] & TILE_PLAZA_OR_CRACK)) return 1;
    return (t & TERRAIN_MASK_BLOCKING) == 0;
}

// (x, y) is the top left corner of the 3 x 3 square. Gives 2 for a reservoir standing exactly
// there, 1 for free ground and -1 for refused; 0, set by the caller, means the end was not looked
// at.
int32_t reservoir_state(int32_t x, int32_t y) {
    if (map_tile_inside(x, y) && build_reservoir_at(map_grid_offset(x, y))) return 2;
    return map_area_is_free(x, y, 3, 3, 0xffff, 0) ? 1 : -1;
}

struct Step {
    int8_t dx, dy;
};
// Where an aqueduct can join, as steps from the reservoir's centre: one tile outside the middle of
// each side. A reservoir centred on (10, 10) covers 9..11 and is joined at (10, 8), (12, 10), (10,
// 12) or (8, 10).
constexpr Step reservoir_connections[4] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};

}  // namespace

// The offset must be the top left corner: from another tile of the same reservoir the nine tiles
// run past its edge, some id differs and the answer is 0.
int build_reservoir_at(int32_t grid_offset) {
    if (!map_offset_valid(grid_offset)) return 0;
    int16_t id = map_building_ids[grid_offset];
    const BuildingRecord* b = building_get(id);
    if (!b || b->type != BUILDING_RESERVOIR) return 0;
    for (int32_t dy = 0; dy < 3; dy++)
        for (int32_t dx = 0; dx < 3; dx++) {
            int32_t o = grid_offset + dx + MAP_GRID_SIDE * dy;
            if (!map_offset_valid(o) || map_building_ids[o] != id) return 0;
        }
    return 1;
}

void build_road(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Restored before the ends are tested, so that pieces laid by the previous drag frame do not
    // count as obstacles.
    undo_restore_line_grids();
    build_tile_count = 0;
    if (end_blocks_line(terrain_of(x1, y1), TERRAIN_WALL) || end_blocks_line(terrain_of(x2, y2), TERRAIN_WALL)) return;
    if (!route_flood_construction(x1, y1, ROUTE_CONSTRUCTION_ROAD)) return;
    // The preview lays its pieces as well; only the routing grids and the redraw wait for the
    // placement.
    if (!lay_whole(x1, y1, x2, y2, WALK_ROAD) || count_only) return;
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    construction_redraw();
}

void build_wall(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    undo_restore_line_grids();
    build_tile_count = 0;
    constexpr uint16_t refused = TERRAIN_ROAD | TERRAIN_AQUEDUCT;
    if (end_blocks_line(terrain_of(x1, y1), refused) || end_blocks_line(terrain_of(x2, y2), refused)) return;
    // A wall is routed over clear land, not with the road rules, and afterwards the wall routing
    // grid has to be rebuilt too.
    if (!route_flood_clear_land(x1, y1)) return;
    if (!lay_whole(x1, y1, x2, y2, WALK_WALL) || count_only) return;
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    construction_redraw();
}

// Runs the same for preview and placement. Price and count start at 0, so every refusal returns
// with nothing to pay.
int build_aqueduct(int, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    undo_restore_line_grids();
    build_price = 0;
    build_tile_count = 0;
    int32_t per_piece = build_cost_of(BUILDING_AQUEDUCT);
    if (!aqueduct_end_ok(x1, y1) || !aqueduct_end_ok(x2, y2)) return 0;
    if (!route_flood_construction(x1, y1, ROUTE_CONSTRUCTION_AQUEDUCT)) return 0;
    if (!lay_whole(x1, y1, x2, y2, WALK_AQUEDUCT)) return 0;
    build_price += per_piece * build_tile_count;
    return 1;
}

// The drag's ends are the centres of the two reservoirs. Both ends are judged first, then the
// shortest link between their sides is found and laid, and the price is added up last.
int build_aqueduct_reservoirs(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t per_piece = build_cost_of(BUILDING_AQUEDUCT);
    int32_t reservoir_cost = build_cost_of(BUILDING_RESERVOIR);
    build_price = 0;
    build_tile_count = 0;
    reservoir_start_state = reservoir_end_state = 0;
    undo_restore_line_grids();
    int32_t d = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // Before the drag has begun there is only the square under the cursor, so the distance is
    // forced to 0 and the start is not examined.
    if (count_only && !building_in_progress) d = 0;
    if (d > 0) reservoir_start_state = reservoir_state(x1 - 1, y1 - 1);
    reservoir_end_state = reservoir_state(x2 - 1, y2 - 1);
    if (reservoir_start_state < 0 || reservoir_end_state < 0) return 0;
    // Two new 3 x 3 squares whose centres are less than 3 apart would overlap; at 3 they just
    // touch.
    if (reservoir_start_state == 1 && reservoir_end_state == 1 && d < 3) return 0;
    if (d == 0) {
        build_price = reservoir_cost;
        return 1;
    }
    if (!route_flood_construction(x1, y1, ROUTE_CONSTRUCTION_AQUEDUCT)) return 0;
    // A new reservoir's ground shows as marked so the pieces join it; a
    // standing one keeps its own pictures.
    const int32_t ends[2][3] = {{x1, y1, reservoir_start_state}, {x2, y2, reservoir_end_state}};
    for (const auto& e : ends) {
        if (e[2] != 1) continue;
        // These are the nine tiles that map_area_is_free has just accepted for this end.
        for (int32_t dy = -1; dy <= 1; dy++)
            for (int32_t dx = -1; dx <= 1; dx++) map_images[map_grid_offset(e[0] + dx, e[1] + dy)] = 0;
        map_area_mark_preview(3, e[0] - 1, e[1] - 1, 0xffff, 1);
    }
    // Tries all 16 pairs of sides with counting walks. The strict comparison keeps the first pair
    // found on a tie, and best_i stays -1 when no pair can be joined.
    int32_t best = 0, best_i = -1, best_j = -1;
    for (int32_t i = 0; i < 4; i++)
        for (int32_t j = 0; j < 4; j++) {
            const Step& a = reservoir_connections[i];
            const Step& b = reservoir_connections[j];
            if (!route_walk_apply(x1 + a.dx, y1 + a.dy, x2 + b.dx, y2 + b.dy, WALK_COUNT)) continue;
            if (build_tile_count > 0 && (best == 0 || build_tile_count < best)) {
                best = build_tile_count;
                best_i = i;
                best_j = j;
            }
        }
    // Clears what the last trial walk counted before the chosen route is walked for real.
    build_tile_count = 0;
    if (best_i < 0) return 0;
    const Step& a = reservoir_connections[best_i];
    const Step& b = reservoir_connections[best_j];
    if (!route_walk_apply(x1 + a.dx, y1 + a.dy, x2 + b.dx, y2 + b.dy, WALK_AQUEDUCT)) return 0;
    // Only new reservoirs are paid for. With one new and one standing, a reservoir at 30, a piece
    // at 8 and 5 pieces, the price is 30 + 40 = 70.
    build_price += reservoir_cost * ((reservoir_start_state == 1) + (reservoir_end_state == 1));
    build_price += per_piece * build_tile_count;
    return 1;
}
