/*
 * Moves figures in fifteenths of a tile, along stored routes or straight lines.
 * figure_move_on_route spends units on the current tile and, at its end, fetches the next
 * direction, tests the tile ahead and steps onto it. Directions 0 to 7 are steps, while 8 and
 * above are outcomes that the caller reads from the same field. Line moves are not stopped by
 * terrain and derive the tile from the exact position. A tile change unlinks the figure before its
 * position changes and links it afterwards, so the tile lists stay in step with grid_offset.
 */
#include "figures/movement.h"

#include <cstdlib>

#include "city/destruction.h"
#include "city/sim_tick.h"
#include "map/building.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "figures/route.h"
#include "figures/service_effect.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/route_water.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_roads.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"

// Read by test_next_tile and cleared when figure_move_on_route finishes, so a caller must set it
// before each walk it should affect.
int32_t figure_roaming_active;

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr uint16_t WALKER_BLOCKING = 0xc75f;
constexpr uint16_t ENEMY_WALK_THROUGH = 0x1420;  // garden, ramp, rubble

int walk_through_building(int32_t type) { return type == 54 || type == 56 || type == 71 || type == 72; }

// What an invader's blows must pass before the obstacle gives way: buildings
// and paths soon, walls longest, gatehouses and the rest between.
constexpr int32_t ENEMY_BLOWS_BUILDING = 10, ENEMY_BLOWS_WALL = 200, ENEMY_BLOWS_OTHER = 150;
constexpr int32_t ENEMY_BLOW_PERIOD = 4;  // ticks between two blows of one invader

int32_t enemy_blow_limit(uint8_t route_value) {
    if (route_value == ROUTE_ENEMY_BUILDING || route_value == ROUTE_ENEMY_PATH) return ENEMY_BLOWS_BUILDING;
    if (route_value == ROUTE_ENEMY_WALL) return ENEMY_BLOWS_WALL;
    return ENEMY_BLOWS_OTHER;
}

// Passability of the tile ahead; may turn direction into 9 (blocked) or 11.
void test_next_tile(FigureRecord& f) {
    // Outcomes such as arrival pass through unchanged; only a real step is tested.
    if (f.direction < 0 || f.direction >= 8) return;
    int32_t t = map_offset_step(f.grid_offset, f.direction);
    // The offset must be checked before it indexes the terrain and route grids below.
    if (t < 0) {
        f.direction = FIGURE_MOVE_BLOCKED;
        return;
    }
    uint16_t terrain = map_terrain[t];
    // Boats are settled first, so their route_class plays no part here.
    if (f.is_boat) {
        if (!(terrain & TERRAIN_WATER)) f.direction = FIGURE_MOVE_BLOCKED;
        return;
    }
    if (f.route_class == ROUTE_CLASS_ENEMY) {
        // Read as signed: grid bytes above 127 become negative and mean the tile cannot be
        // entered.
        int8_t v = static_cast<int8_t>(route_grid_noncitizen[t]);
        if (v < 0) f.direction = FIGURE_MOVE_BLOCKED;
        else if (v == 0 || v == 5 || (v == ROUTE_ENEMY_PATH && (terrain & ENEMY_WALK_THROUGH))) return;
        else {
            // Direction is about to be overwritten by the outcome, so the side being attacked is
            // kept apart.
            f.attack_direction = f.direction;
            f.direction = FIGURE_MOVE_ATTACKING;
            // Uses the shared tick, not a count per figure, so invaders strike together, on ticks
            // 0, 4, 8 and so on.
            if (tick % ENEMY_BLOW_PERIOD == 0) risk_damage_tile(t, enemy_blow_limit(static_cast<uint8_t>(v)));
        }
        return;
    }
    if (f.route_class == ROUTE_CLASS_WALLS) {
        if (static_cast<int8_t>(route_grid_walls[t]) < 0) f.direction = FIGURE_MOVE_BLOCKED;
        return;
    }
    const BuildingRecord* b = building_get(map_building_ids[t]);
    // Roads come before buildings, so a tile carrying both stays walkable, except for the one
    // building type that stops a roaming walker.
    if (terrain & (TERRAIN_ROAD | TERRAIN_ACCESS_RAMP)) {
        if (figure_roaming_active && (terrain & TERRAIN_BUILDING) && b && b->type == 58)
            f.direction = FIGURE_MOVE_BLOCKED;
    } else if (terrain & TERRAIN_BUILDING) {
        // A building tile without a record blocks as well.
        if (!b || !walk_through_building(b->type)) f.direction = FIGURE_MOVE_BLOCKED;
    } else if (terrain & WALKER_BLOCKING) {
        f.direction = FIGURE_MOVE_BLOCKED;
    }
}

// Slot 0 is never a route; a route_id of 0 means the figure has none.
int route_valid(int32_t route_id) { return route_id > 0 && route_id < ROUTE_CAPACITY; }

// The next step of the figure's route, or the result when it has none left.
int32_t next_route_direction(int32_t id, FigureRecord& f) {
    if (route_valid(f.route_id)) {
        // The step is checked against both the route's own length and the width of the direction
        // table, so damaged values cannot index past the row.
        if (f.route_step >= 0 && f.route_step < f.route_length && f.route_step < ROUTE_STEPS) {
            uint8_t d = figure_route_dirs[f.route_id][f.route_step];
            if (d < 8) return d;
            // A damaged route: drop it and route again next time.
            figure_release_route(id);
            return FIGURE_MOVE_NO_ROUTE;
        }
        // Reaching the end of a route counts as arrival without comparing the figure's tile with
        // its destination.
        figure_release_route(id);
        return FIGURE_MOVE_ARRIVED;
    }
    // Without a route, the figure has arrived only if there is no direction left to go; otherwise
    // no path was found.
    int32_t d = route_direction(f.x, f.y, f.destination_x, f.destination_y);
    return d == DIR_NONE ? FIGURE_MOVE_ARRIVED : FIGURE_MOVE_NO_ROUTE;
}

// A step onto the next tile in the figure's direction, with its first unit.
void take_step(int32_t id, FigureRecord& f) {
    f.route_step++;
    f.previous_direction = f.direction;
    // Progress stays 0 although one unit is moved here. Progress 1 to 14 then adds fourteen more,
    // which makes the fifteen units of a tile.
    f.progress_on_tile = 0;
    figure_advance_tile(id);
    figure_advance_subtile(id);
}

int32_t bridge_height(uint8_t code) {
    switch (code) {
        case 1: case 4: return 10;
        case 2: case 3: return 16;
        case 5: case 6: return 20;
        case 7: case 8: case 9: case 10: return 14;
        case 13: return 30;
        default: return 36;
    }
}

int32_t water_path(int32_t route, const FigureRecord& f) {
    int32_t sx = f.x, sy = f.y;
    // In the editor the path begins at the scenario's river entry instead of the figure's tile.
    // That point may be unplaced, hence the map check before the flood.
    if (editor_mode) {
        sx = scenario_map_settings.river_entry_x;
        sy = scenario_map_settings.river_entry_y;
        if (!map_tile_inside(sx, sy) || !route_flood_water_8(sx, sy)) return 0;
    } else if (!(f.is_boat == 2 ? route_flood_water_8(sx, sy) : route_flood_water(sx, sy))) {
        return 0;
    }
    return route_path_build_water(route, sx, sy, f.destination_x, f.destination_y, f.is_boat == 2);
}

int32_t land_path(int32_t route, const FigureRecord& f) {
    // The flood must come first, because the path is built from the distances it leaves behind.
    if (!route_flood_for_class(f.route_class, f.x, f.y, f.destination_x, f.destination_y, f.destination_building))
        return 0;
    // Wall walkers try the build with 4 first and fall back to 8 only when that yields no path.
    if (f.route_class == ROUTE_CLASS_WALLS) {
        int32_t n = route_path_build(4, route, f.x, f.y, f.destination_x, f.destination_y);
        if (n > 0) return n;
    }
    return route_path_build(8, route, f.x, f.y, f.destination_x, f.destination_y);
}

}  // namespace

int32_t figure_find_route(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    // Clears only the figure's side. A route still held must be released beforehand, or its slot
    // stays owned in the pool.
    f->route_id = f->route_step = f->route_length = 0;
    int32_t r = 1;
    while (r < ROUTE_CAPACITY && figure_route_owner[r] != 0) r++;
    if (r >= ROUTE_CAPACITY) return 0;
    // The path is written into the slot before it is claimed, so a failed search leaves the slot
    // free.
    int32_t n = f->is_boat ? water_path(r, *f) : land_path(r, *f);
    if (n <= 0) return 0;
    figure_route_owner[r] = static_cast<int16_t>(id);
    f->route_id = static_cast<int16_t>(r);
    f->route_length = static_cast<int16_t>(n);
    return r;
}

void figure_move_on_route(int32_t id, int32_t steps) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    for (int32_t i = 0; i < steps; i++) {
        // While the tile is not used up, a step is one unit in the direction already chosen.
        if (++f->progress_on_tile < TILE_UNITS) {
            figure_advance_subtile(id);
            continue;
        }
        figure_serve_tile(id);
        // Held at the tile's end, so a figure that is blocked or attacking tests the tile ahead
        // again on its next call instead of moving on.
        f->progress_on_tile = TILE_UNITS;
        if (f->route_id <= 0) figure_find_route(id);
        f->direction = static_cast<int8_t>(next_route_direction(id, *f));
        test_next_tile(*f);
        // An outcome ends the walk and drops the remaining steps.
        if (f->direction >= FIGURE_MOVE_ARRIVED) break;
        take_step(id, *f);
    }
    figure_roaming_active = 0;
}

void figure_advance_tile(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || f->direction < 0 || f->direction >= 8) return;
    int32_t next = map_offset_step(f->grid_offset, f->direction);
    if (next < 0) return;
    // The tile being left is recorded below as previous_x and previous_y, which figure_follow_step
    // uses as a follower's target.
    uint8_t old_x = f->x, old_y = f->y;
    figure_tile_unlink(id);
    f->x = static_cast<uint8_t>(f->x + map_neighbour_dx[static_cast<size_t>(f->direction)]);
    f->y = static_cast<uint8_t>(f->y + map_neighbour_dy[static_cast<size_t>(f->direction)]);
    f->grid_offset = static_cast<int16_t>(next);
    figure_tile_link(id);
    uint16_t t = map_terrain[next];
    f->on_road = (t & TERRAIN_ROAD) ? 1 : 0;
    // Road over water is a bridge. Crossing a tile takes 15 units, so 18 keeps the figure raised
    // from one bridge tile to the next and for 3 units beyond the last.
    if ((t & TERRAIN_ROAD) && (t & TERRAIN_WATER)) {
        f->raised_ticks = 18;
        f->target_height = static_cast<uint8_t>(bridge_height(map_bridge[next]));
    }
    figure_engage_tile(id, map_figure_ids[next]);
    f->previous_x = old_x;
    f->previous_y = old_y;
}

void figure_advance_subtile(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    if (f->direction >= 0 && f->direction < 8) {
        f->exact_x = static_cast<int16_t>(f->exact_x + map_neighbour_dx[static_cast<size_t>(f->direction)]);
        f->exact_y = static_cast<int16_t>(f->exact_y + map_neighbour_dy[static_cast<size_t>(f->direction)]);
    }
    if (f->raised_ticks > 0) {
        // When the count runs out the figure is still at its height; it sinks one unit per call
        // from the next call on.
        if (--f->raised_ticks == 0) {
            f->ghost = 0;
            return;
        }
        f->ghost = 1;
        // Height changes by one per unit moved, so climbing from 0 to 10 takes 10 units.
        if (f->current_height < f->target_height) f->current_height++;
        else if (f->current_height > f->target_height) f->current_height--;
    } else if (f->current_height > 0) {
        f->current_height--;
    }
}

void figure_advance_in_place(int32_t id, int32_t steps) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // Only the counter changes, not the exact position. From progress 12, five steps end at 15.
    for (int32_t i = 0; i < steps && f->progress_on_tile < TILE_UNITS; i++) f->progress_on_tile++;
}

void figure_follow_step(int32_t id, int32_t leader_id, int32_t steps) {
    FigureRecord* f = figure_get(id);
    const FigureRecord* leader = figure_get(leader_id);
    if (!f || !leader) return;
    if (f->x == f->source_x && f->y == f->source_y) f->ghost = 1;
    for (int32_t i = 0; i < steps; i++) {
        if (++f->progress_on_tile >= TILE_UNITS) {
            f->progress_on_tile = TILE_UNITS;
            // Aims at the tile the leader has left, not the one it stands on, which keeps the
            // follower behind.
            int32_t d = route_direction(f->x, f->y, leader->previous_x, leader->previous_y);
            // Already on that tile: wait with progress full, so the next call looks again at once.
            if (d == DIR_NONE) return;
            f->direction = static_cast<int8_t>(d);
            f->previous_direction = f->direction;
            f->progress_on_tile = 0;
            figure_advance_tile(id);
        }
        figure_advance_subtile(id);
    }
}

namespace {

int32_t toward(int32_t from, int32_t to) { return from < to ? 1 : from > to ? -1 : 0; }

// Turns a diagonal into a straight direction when one axis is more than twice the other. For dx 3
// and dy 10, 6 < 10 holds, so direction 1 or 7 becomes 0.
int32_t snapped_direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int32_t d = route_direction(x0, y0, x1, y1);
    int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    if (2 * dx < dy) {
        if (d == 1 || d == 7) d = 0;
        else if (d == 3 || d == 5) d = 4;
    } else if (2 * dy < dx) {
        if (d == 1 || d == 3) d = 2;
        else if (d == 5 || d == 7) d = 6;
    }
    return d;
}

// One Bresenham unit along the major axis, and on the minor one when due.
void line_unit(FigureRecord& f) {
    // References let one body serve both cases; line_major_axis 2 means that y is the longer side.
    int16_t& major_left = f.line_major_axis == 2 ? f.line_left_y : f.line_left_x;
    int16_t& minor_left = f.line_major_axis == 2 ? f.line_left_x : f.line_left_y;
    int16_t& major_pos = f.line_major_axis == 2 ? f.exact_y : f.exact_x;
    int16_t& minor_pos = f.line_major_axis == 2 ? f.exact_x : f.exact_y;
    int32_t major_target = f.line_major_axis == 2 ? f.line_target_y : f.line_target_x;
    int32_t minor_target = f.line_major_axis == 2 ? f.line_target_x : f.line_target_y;
    // The error is fed by the units left, not the full lengths. For 4 by 2 it starts at 0 and runs
    // -4, 0, -2, 0, so the minor axis moves on the second and fourth units and both counts end at
    // 0.
    if (f.line_error < 0) f.line_error = static_cast<int16_t>(f.line_error + 2 * minor_left);
    else f.line_error = static_cast<int16_t>(f.line_error + 2 * (minor_left - major_left));
    major_left--;
    major_pos = static_cast<int16_t>(major_pos + toward(major_pos, major_target));
    if (f.line_error >= 0) {
        minor_left--;
        minor_pos = static_cast<int16_t>(minor_pos + toward(minor_pos, minor_target));
    }
}

}  // namespace

// Does not set the exact position: x0 and y0 only give lengths and direction, so they must match
// exact_x and exact_y or the line misses its target.
void figure_line_setup(FigureRecord& f, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t sixteen_directions) {
    int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    f.line_target_x = static_cast<int16_t>(x1);
    f.line_target_y = static_cast<int16_t>(y1);
    f.line_left_x = static_cast<int16_t>(dx);
    f.line_left_y = static_cast<int16_t>(dy);
    f.line_error = static_cast<int16_t>(dx < dy ? 2 * dx - dy : dy < dx ? 2 * dy - dx : 0);
    f.line_major_axis = dx < dy ? 2 : 1;
    f.direction = static_cast<int8_t>(sixteen_directions ? route_direction_16(x0, y0, x1, y1)
                                                         : snapped_direction(x0, y0, x1, y1));
}

int figure_line_unit(FigureRecord& f) {
    // Tested before moving, so the call that reaches the target still returns 0. A line of four
    // units returns 0 four times and 1 on the fifth call.
    if (f.line_left_x + f.line_left_y <= 0) return 1;
    line_unit(f);
    return 0;
}

void figure_set_line_destination(int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                 int32_t sixteen_directions) {
    if (FigureRecord* f = figure_get(id)) figure_line_setup(*f, x0, y0, x1, y1, sixteen_directions);
}

int figure_move_on_line(int32_t id, int32_t steps) {
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    figure_tile_unlink(id);
    int result = 0;
    for (int32_t i = 0; i < steps; i++) {
        if (f->missile_height > 0) f->missile_height--;
        if (figure_line_unit(*f)) {
            result = 1;
            break;
        }
    }
    // Division rounds toward zero, so -3 / 15 gives tile 0. The signs of the exact position are
    // therefore checked separately before an offset is taken.
    int32_t tx = f->exact_x / TILE_UNITS, ty = f->exact_y / TILE_UNITS;
    f->x = static_cast<uint8_t>(tx);
    f->y = static_cast<uint8_t>(ty);
    // A line that leaves the grid square puts the figure in no tile list.
    int32_t o = f->exact_x >= 0 && f->exact_y >= 0 ? map_grid_offset(tx, ty) : -1;
    f->grid_offset = static_cast<int16_t>(map_offset_valid(o) ? o : -1);
    // Restarted at 8 while the figure is over a building, then counted down once per call, not per
    // unit.
    if (f->grid_offset >= 0 && (map_terrain[f->grid_offset] & TERRAIN_BUILDING)) f->in_building_ticks = 8;
    else if (f->in_building_ticks > 0) f->in_building_ticks--;
    figure_tile_link(id);
    return result;
}
