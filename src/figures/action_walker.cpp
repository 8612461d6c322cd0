/*
 * Walks figures out of their building, along the roads and home again, and animates explosion
 * debris. The shared walk has four consecutive states counted from a first state that each kind of
 * walker passes in, so one set of steps serves them all. Each tick first checks that the home
 * still names this walker, then runs the step for its state, then sets the picture. Road searches
 * leave the tile found in map_result_x and map_result_y for the step that follows. Labour seekers
 * share the home check but roam without the four states.
 */
#include "figures/action_walker.h"

#include <array>

#include "map/building.h"
#include "figures/action_service.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/tile_query.h"

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr int32_t ROAD_SEARCH = 2;

// Indexed by progress_on_tile / 2: a value of 12 gives entry 6 and frame 1, a value of 44 gives
// entry 22 and frame 6.
constexpr std::array<uint8_t, 24> explosion_frames = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                                                      2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7};

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

void line_to_tile(int32_t id, FigureRecord& f, int32_t x, int32_t y) {
    f.destination_x = static_cast<uint8_t>(x);
    f.destination_y = static_cast<uint8_t>(y);
    // Lines are measured in exact units, 15 per tile, so tile 20 lies at 300.
    figure_set_line_destination(id, f.exact_x, f.exact_y, x * TILE_UNITS, y * TILE_UNITS, 0);
    f.roam_length = 0;
}

void leave_building(int32_t id, FigureRecord& f, int32_t first) {
    f.ghost = 1;
    f.anim_frame = 0;
    // Counts down: with wait_ticks at 3 the walker leaves on the third call, with 0 on the first.
    if (--f.wait_ticks >= 1) return;
    const BuildingRecord* home = building_get(f.agent_for);
    if (!home || !map_has_road_near(home->x, home->y, home->size, ROAD_SEARCH)) {
        remove(f);
        return;
    }
    f.action_state = static_cast<uint8_t>(first + WALKER_LINE);
    line_to_tile(id, f, map_result_x, map_result_y);
}

void walk_line(int32_t id, FigureRecord& f, int32_t first) {
    f.free_position = 1;
    f.ghost = 1;
    if (!figure_move_on_line(id, 1)) return;
    // The same state serves the way out and the way in, and the tile at the end of the line tells
    // them apart: on the home's own tile the walker is back and removed, elsewhere it starts to
    // roam.
    int on_home = map_offset_valid(f.grid_offset) && map_building_ids[f.grid_offset] == f.agent_for;
    if (on_home) {
        remove(f);
        return;
    }
    f.action_state = static_cast<uint8_t>(first + WALKER_ROAMING);
    f.free_position = 0;
    figure_roam_start(id);
    f.roam_length = 0;
}

void roam(int32_t id, FigureRecord& f, int32_t first, int release_on_turn) {
    f.ghost = 0;
    f.roam_length++;
    // roam_length was zeroed when roaming began, so a limit of 512 turns the walker home on its
    // 512th roaming tick. The route is dropped only if a road near home was found.
    if (f.roam_length >= f.max_roam_length) {
        if (figure_walker_head_home(id, f, first) && release_on_turn) figure_release_route(id);
    }
    figure_roam_move(id, 1);
}

void come_back(int32_t id, FigureRecord& f, int32_t first) {
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
        remove(f);
    } else if (f.direction == FIGURE_MOVE_ARRIVED) {
        const BuildingRecord* home = building_get(f.agent_for);
        if (!home) {
            remove(f);
            return;
        }
        // The road beside home is reached. The line state is used again, now aimed at the home's
        // tile, where walk_line removes the walker.
        f.action_state = static_cast<uint8_t>(first + WALKER_LINE);
        line_to_tile(id, f, home->x, home->y);
    }
}

void act(int32_t first, int32_t max_roam, int32_t group) {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->max_roam_length = static_cast<int16_t>(max_roam);
    figure_advance_walk_frame(*f);
    if (figure_walker_home_lost(*f, id)) {
        remove(*f);
        return;
    }
    figure_walker_walk(id, *f, first, 0);
    f->image = figure_walker_image(*f, group);
}

}  // namespace

int figure_walker_home_lost(const FigureRecord& f, int32_t id) {
    const BuildingRecord* home = building_get(f.agent_for);
    if (!home || home->state != BUILDING_STATE_IN_USE) return 1;
    // A building names its labour seeker in figure_id2 and other walkers in figure_id; a different
    // id there means this one was replaced.
    int32_t named = f.type == FIGURE_LABOUR_SEEKER ? home->figure_id2 : home->figure_id;
    return named != id;
}

int figure_walker_head_home(int32_t id, FigureRecord& f, int32_t first) {
    (void)id;
    const BuildingRecord* home = building_get(f.agent_for);
    if (!home || !map_has_road_near(home->x, home->y, home->size, ROAD_SEARCH)) {
        remove(f);
        return 0;
    }
    f.action_state = static_cast<uint8_t>(first + WALKER_RETURNING);
    f.destination_x = static_cast<uint8_t>(map_result_x);
    f.destination_y = static_cast<uint8_t>(map_result_y);
    return 1;
}

// With first = 40 the states are 40 inside, 41 on the line, 42 roaming and 43 returning. A state
// outside these, fighting and dying does nothing.
void figure_walker_walk(int32_t id, FigureRecord& f, int32_t first, int release_on_turn) {
    int32_t state = f.action_state;
    if (state == FIGURE_ACTION_FIGHTING) figure_fight_step(id);
    else if (state == FIGURE_ACTION_DYING) figure_dying_step(id);
    else if (state == first + WALKER_INSIDE) leave_building(id, f, first);
    else if (state == first + WALKER_LINE) walk_line(id, f, first);
    else if (state == first + WALKER_ROAMING) roam(id, f, first, release_on_turn);
    else if (state == first + WALKER_RETURNING) come_back(id, f, first);
}

void figure_action_tax_collector() { act(ACTION_TAX_COLLECTOR_INSIDE, 512, IMAGE_GROUP_TAX_COLLECTOR); }
void figure_action_engineer() { act(ACTION_ENGINEER_INSIDE, 640, IMAGE_GROUP_ENGINEER); }

void figure_action_labour_seeker() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = 384;
    figure_advance_walk_frame(*f);
    if (figure_walker_home_lost(*f, id)) {
        remove(*f);
        return;
    }
    figure_roam_step(1);
    f->image = figure_walker_image(*f, IMAGE_GROUP_LABOUR_SEEKER);
}

void figure_action_explosion() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->free_position = 1;
    if (++f->progress_on_tile >= EXPLOSION_TICKS) {
        remove(*f);
        return;
    }
    figure_move_on_line(id, f->speed_multiplier);
    size_t k = static_cast<size_t>(f->progress_on_tile / 2);
    int32_t frame = k < explosion_frames.size() ? explosion_frames[k] : 7;
    f->image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_EXPLOSION) + frame);
}
