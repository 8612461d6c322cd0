// Roaming: the walk of service walkers over the road network, its first leg
// routed toward an aim 8 tiles from home, then junction by junction.
#include <algorithm>

#include "map/building.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "figures/service_effect.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/tile_query.h"

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr int32_t ROAM_AIM_DISTANCE = 8;
constexpr int32_t ROAM_ROAD_SEARCH = 6;

int is_road(int32_t offset) { return map_offset_valid(offset) && (map_terrain[offset] & TERRAIN_ROAD); }

int open(int32_t d) { return d >= 0 && d < 8 && map_neighbours[static_cast<size_t>(d)] != 0; }

int32_t turned(int32_t d, int32_t step) { return map_wrap(d + step, 8); }

// Steps of 45 degrees from d0 to the first cardinal direction with a road
// beside the tile, turning by sign (+1 clockwise, -1 anticlockwise); -1 when
// the whole turn finds none. A diagonal d0 is one step from the cardinals on
// either side of it; a cardinal d0 is none from itself.
int32_t steps_to_road(const FigureRecord& f, int32_t d0, int32_t sign) {
    for (int32_t k = 0; k < 8; k++) {
        int32_t d = turned(d0, sign * k);
        if ((d & 1) == 0 && is_road(map_offset_step(f.grid_offset, d))) return k;
    }
    return -1;
}

// Faces the cardinal road nearest to the turn toward the destination.
void re_aim(FigureRecord& f) {
    int32_t d0 = route_direction(f.x, f.y, f.destination_x, f.destination_y);
    if (d0 == DIR_NONE) d0 = 0;
    const int32_t cw = steps_to_road(f, d0, 1), ccw = steps_to_road(f, d0, -1);
    if (cw < 0) return;  // each turn meets every cardinal: one finding no road, neither does
    if (cw <= ccw) {
        f.direction = static_cast<int8_t>(turned(d0, cw));
        f.roam_turn_step = 2;
    } else {
        f.direction = static_cast<int8_t>(turned(d0, -ccw));
        f.roam_turn_step = -2;
    }
    f.roam_junctions_left = 5;
}

void turn_until_open(FigureRecord& f, int32_t came_from) {
    for (int i = 0; i < 5; i++) {
        if (open(f.direction) && f.direction != came_from) return;
        f.direction = static_cast<int8_t>(turned(f.direction, f.roam_turn_step));
    }
}

// Wide paved areas: keep going straight rather than wander among their exits.
int straighten(int32_t offset, int exits, int32_t came_from) {
    int run = map_road_neighbour_run(offset);
    if (!((exits == 3 && run >= 5) || (exits == 4 && run >= 8))) return exits;
    int vertical_first = came_from == 0 || came_from == 4;
    int keep_vertical = vertical_first ? (exits == 4 || (open(0) && open(4))) : !(exits == 4 || (open(2) && open(6)));
    map_neighbours[0] = map_neighbours[4] = keep_vertical;
    map_neighbours[2] = map_neighbours[6] = !keep_vertical;
    return 2;
}

// The direction at a tile of the walk, after the tile was served; 0 when
// the walk is over or was ended on the tile.
int choose_direction(int32_t id, FigureRecord& f) {
    int32_t came_from = map_wrap(f.previous_direction + 4, 8);
    f.roam_branch_counter++;
    if (figure_serve_tile(id)) return 0;
    int exits = map_road_exits(f.grid_offset);
    exits = straighten(f.grid_offset, exits, came_from);
    if (exits == 0) {
        f.roam_length = f.max_roam_length;
        return 0;
    }
    if (exits == 1) {
        for (int32_t d = 0; d < 8; d += 2)
            if (open(d)) {
                f.direction = static_cast<int8_t>(d);
                break;
            }
        return 1;
    }
    if (exits == 2) {
        if (f.roam_junctions_left == -1) {
            re_aim(f);
            came_from = -1;
        }
    } else {
        f.direction = static_cast<int8_t>((map_random[f.grid_offset] + f.roam_branch_counter) & 6);
        if (!open(f.direction) || f.direction == came_from) {
            if (--f.roam_junctions_left <= 0) {
                re_aim(f);
                came_from = -1;
            }
        }
    }
    turn_until_open(f, came_from);
    return 1;
}

}  // namespace

int figure_roam_start(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    f->progress_on_tile = TILE_UNITS;
    f->roam_at_junctions = 0;
    f->roam_junctions_left = -1;
    f->roam_turn_step = 2;
    int32_t x = f->x, y = f->y, d = 0;
    if (BuildingRecord* home = building_get(f->agent_for)) {
        x = home->x;
        y = home->y;
        d = home->figure_roam_direction & 6;
        home->figure_roam_direction = static_cast<uint8_t>((d + 2) & 6);
    }
    x += d == 2 ? ROAM_AIM_DISTANCE : d == 6 ? -ROAM_AIM_DISTANCE : 0;
    y += d == 0 ? -ROAM_AIM_DISTANCE : d == 4 ? ROAM_AIM_DISTANCE : 0;
    x = std::clamp(x, 0, map_geometry.map_width - 1);
    y = std::clamp(y, 0, map_geometry.map_height - 1);
    if (!map_has_road_near(x, y, 1, ROAM_ROAD_SEARCH)) {
        f->roam_at_junctions = 1;
        return 0;
    }
    f->destination_x = static_cast<uint8_t>(map_result_x);
    f->destination_y = static_cast<uint8_t>(map_result_y);
    return 1;
}

void figure_roam_move(int32_t id, int32_t steps) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    if (f->roam_at_junctions == 0) {
        figure_roaming_active = 1;
        figure_move_on_route(id, steps);
        if (f->direction == FIGURE_MOVE_BLOCKED || f->direction == FIGURE_MOVE_NO_ROUTE) {
            f->roam_at_junctions = 1;
        } else if (f->direction == FIGURE_MOVE_ARRIVED) {
            f->roam_at_junctions = 1;
            f->roam_length = 0;
        }
        if (f->roam_at_junctions == 0) return;
        f->roam_junctions_left = 100;
        f->direction = f->previous_direction;
    }
    for (int32_t i = 0; i < steps; i++) {
        if (++f->progress_on_tile < TILE_UNITS) {
            figure_advance_subtile(id);
            continue;
        }
        f->progress_on_tile = TILE_UNITS;
        if (!choose_direction(id, *f)) return;
        f->route_step++;
        f->previous_direction = f->direction;
        f->progress_on_tile = 0;
        figure_advance_tile(id);
        figure_advance_subtile(id);
    }
}
