/*
 * Runs the tower sentry and the ballista, one tick per call, for the figure in figure_current_id.
 * The sentry goes round between waiting on its tower, walking the wall to a patrol point and
 * walking back; the target check made before its state switch can cut in with shooting. The
 * ballista changes between watching and shooting. Searches leave their result in map_result_x and
 * map_result_y, which must be read before the next search. The tower record keeps the next patrol
 * direction and names its figures, and one it no longer names is marked for removal.
 */
#include "figures/action_tower.h"

#include "figures/action_prefect.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/figure_search.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "shell/sound.h"

namespace {

constexpr uint8_t ON_TOWER = 170;
constexpr uint8_t TO_PATROL = 171;
constexpr uint8_t SHOOTING = 172;
constexpr uint8_t BACK_TO_TOWER = 173;
constexpr uint8_t FROM_BARRACKS = 174;
constexpr uint8_t BALLISTA_WATCH = 180;
constexpr uint8_t BALLISTA_SHOOT = 181;
constexpr int32_t SOUND_EFFECT_BALLISTA = 13;

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// Position and grid_offset change only while the figure is unlinked. previous_x, previous_y and
// the exact position stay as they were.
void place_on(int32_t id, FigureRecord& f, int32_t x, int32_t y) {
    figure_tile_unlink(id);
    f.x = static_cast<uint8_t>(x);
    f.y = static_cast<uint8_t>(y);
    f.grid_offset = static_cast<int16_t>(map_grid_offset(x, y));
    figure_tile_link(id);
}

// The point `distance` tiles from the tower in one of the four directions,
// kept on the map; 1 when a wall top lies within 6 tiles of it.
int wall_near_point(const BuildingRecord& h, int32_t dir, int32_t distance) {
    int32_t x = h.x, y = h.y;
    if (dir == 0) y -= distance;
    else if (dir == 2) x += distance;
    else if (dir == 4) y += distance;
    else x -= distance;
    x = clamp(x, 0, map_geometry.map_width - 1);
    y = clamp(y, 0, map_geometry.map_height - 1);
    return map_wall_top_near(x, y, 1, 6);
}

void walk_back(int32_t id, FigureRecord& f) {
    f.action_state = BACK_TO_TOWER;
    f.destination_x = f.source_x;
    f.destination_y = f.source_y;
    figure_release_route(id);
}

// With k = reload_ticks / 2, the throw runs through frames 0 to 3 in ticks 0 to 7, holds frame 4
// in ticks 8 to 31 and rests on frame 0 from tick 32.
constexpr int8_t throw_frames(int32_t k) { return k < 4 ? static_cast<int8_t>(k) : k < 16 ? 4 : 0; }
constexpr int8_t ballista_frames(int32_t k) { return k < 7 ? static_cast<int8_t>(k) : 0; }

}  // namespace

// Searches on every 40th call that gets past the early returns; calls made while fighting, dying
// or with in_building_ticks running do not count. A hit changes the state to shooting and makes
// the figure's own tile its destination.
int figure_sentry_check_targets(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || figure_enemy_count < 1) return 0;
    if (f->action_state == FIGURE_ACTION_FIGHTING || f->action_state == FIGURE_ACTION_DYING) return 0;
    if (f->in_building_ticks != 0) return 0;
    if (++f->target_search_ticks < 40) return 0;
    f->target_search_ticks = 0;
    if (figure_find_enemy_in_range(id, 10) && figure_target_distance < 11) {
        f->action_state = SHOOTING;
        f->destination_x = f->x;
        f->destination_y = f->y;
        return 1;
    }
    return 0;
}

// The building remembers the direction to try: 0, 2, 4 or 6, where the mask turns 6 + 2 back into
// 0. A wall top near the point 8 tiles out is preferred; failing that, all four directions are
// tried 3 tiles out, beginning with the same one. On success the wall top is in map_result_x and
// map_result_y.
int figure_sentry_find_patrol_point(int32_t id) {
    FigureRecord* f = figure_get(id);
    BuildingRecord* h = f ? building_get(f->agent_for) : nullptr;
    if (!h) return 0;
    int32_t r = h->figure_roam_direction & 6;
    auto advance = [h](int32_t dir) { h->figure_roam_direction = static_cast<uint8_t>((dir + 2) & 6); };
    if (wall_near_point(*h, r, 8)) {
        advance(r);
        return 1;
    }
    for (int tries = 0; tries < 4; tries++) {
        int32_t taken = h->figure_roam_direction & 6;
        // Advanced before the test, so the next patrol starts one direction further on. Four
        // failures bring it back to where it began.
        advance(taken);
        if (wall_near_point(*h, taken, 3)) return 1;
    }
    return 0;
}

void figure_sentries_relocate() {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.type != FIGURE_TOWER_SENTRY) continue;
        if (!map_offset_valid(f.grid_offset) || route_grid_walls[f.grid_offset] == 0) continue;
        // With no wall top within 2 tiles the sentry is set straight onto its tower, which also
        // becomes the source for later walks back.
        if (!map_wall_top_near(f.x, f.y, 1, 2)) {
            const BuildingRecord* h = building_get(f.agent_for);
            if (!h) continue;
            f.action_state = ON_TOWER;
            place_on(id, f, h->x, h->y);
            f.source_x = h->x;
            f.source_y = h->y;
            figure_release_route(id);
            continue;
        }
        // A wall top was found. All position fields must agree on the new tile, at 15 exact units
        // per tile: x = 20 gives exact_x = 300.
        figure_release_route(id);
        f.progress_on_tile = 0;
        figure_tile_unlink(id);
        f.x = f.previous_x = static_cast<uint8_t>(map_result_x);
        f.y = f.previous_y = static_cast<uint8_t>(map_result_y);
        f.exact_x = static_cast<int16_t>(f.x * 15);
        f.exact_y = static_cast<int16_t>(f.y * 15);
        f.grid_offset = static_cast<int16_t>(map_grid_offset(f.x, f.y));
        figure_tile_link(id);
        f.action_state = BACK_TO_TOWER;
        f.destination_x = f.source_x;
        f.destination_y = f.source_y;
    }
}

void figure_action_tower_sentry() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    const BuildingRecord* h = building_get(f.agent_for);
    f.route_class = ROUTE_CLASS_WALLS;
    f.free_position = 0;
    f.ghost = 1;
    f.raised_ticks = 10;
    f.max_roam_length = 800;
    // This only marks the record, and the rest of the tick still runs. h can therefore be null
    // below, which is why the arrival from the barracks tests it.
    if (!h || h->state != BUILDING_STATE_IN_USE || h->figure_id != id) remove(f);
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
    figure_sentry_check_targets(id);
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ON_TOWER:
            f.anim_frame = 0;
            if (++f.wait_ticks > 40) {
                f.wait_ticks = 0;
                if (figure_sentry_find_patrol_point(id)) {
                    f.action_state = TO_PATROL;
                    f.destination_x = static_cast<uint8_t>(map_result_x);
                    f.destination_y = static_cast<uint8_t>(map_result_y);
                    figure_release_route(id);
                }
            }
            break;
        case FROM_BARRACKS:
            f.route_class = 1;
            f.ghost = 0;
            f.raised_ticks = 0;
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                remove(f);
            } else if (f.direction == FIGURE_MOVE_ARRIVED && h) {
                place_on(id, f, h->x, h->y);
                f.source_x = h->x;
                f.source_y = h->y;
                f.action_state = ON_TOWER;
                figure_release_route(id);
            }
            break;
        case TO_PATROL:
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                // A failed patrol does not remove the sentry, as a failed walk back does; it waits
                // where it stands, then looks for a new point.
                f.action_state = ON_TOWER;
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                walk_back(id, f);
            }
            break;
        case BACK_TO_TOWER:
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) remove(f);
            else if (f.direction == FIGURE_MOVE_ARRIVED) f.action_state = ON_TOWER;
            break;
        case SHOOTING:
            figure_advance_in_place(id, 1);
            if (++f.reload_ticks > figure_properties(f.type).reload_delay) {
                if (!figure_find_enemy_in_range(id, 10)) {
                    walk_back(id, f);
                } else {
                    f.direction = static_cast<int8_t>(route_direction_ratio(f.x, f.y, map_result_x, map_result_y));
                    f.reload_ticks = 0;
                    figure_launch_missile(id, f.x, f.y, map_result_x, map_result_y, FIGURE_JAVELIN);
                }
            }
            break;
        default: break;
    }
    // Off walls and gatehouses only a sentry coming from the barracks may stay. On a gatehouse the
    // count is set to 24 and the step below makes it 23, so for 23 ticks after leaving the sentry
    // is not raised and looks for no targets.
    if (map_offset_valid(f.grid_offset)) {
        uint16_t t = map_terrain[f.grid_offset];
        if (t & TERRAIN_WALL) f.current_height = 18;
        else if (t & TERRAIN_GATEHOUSE) f.in_building_ticks = 24;
        else if (f.action_state != FROM_BARRACKS) remove(f);
    }
    if (f.in_building_ticks != 0) {
        f.in_building_ticks--;
        f.raised_ticks = 0;
    }
    // Each frame has eight pictures, one per direction: 12 walking frames from 0, 5 throwing
    // frames from 96, dying from 136. Drawn direction 3 in walking frame 5 gives g + 43.
    int32_t g = figure_image_group(IMAGE_GROUP_SENTRY);
    int32_t d = figure_drawn_direction_of(f.direction & 7);
    if (f.action_state == FIGURE_ACTION_DYING) f.image = static_cast<int16_t>(g + 136 + figure_dying_frame(f.wait_ticks));
    else if (f.action_state == SHOOTING) f.image = static_cast<int16_t>(g + 96 + d + 8 * throw_frames(f.reload_ticks / 2));
    else f.image = static_cast<int16_t>(g + d + 8 * f.anim_frame);
}

void figure_action_ballista() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    const BuildingRecord* h = building_get(f.agent_for);
    f.route_class = ROUTE_CLASS_WALLS;
    f.free_position = 0;
    f.ghost = 1;
    f.raised_ticks = 10;
    f.current_height = 45;
    // Besides a tower in use that names it in figure_id4, the ballista needs a worker and a sentry
    // in figure_id. Without a tower the function must return, since h is read next.
    if (!h || h->state != BUILDING_STATE_IN_USE || h->figure_id4 != id || h->num_workers < 1 || h->figure_id < 1) {
        remove(f);
        if (!h) return;
    }
    // Map rotation picks one tile of a 2 by 2 square: 0 gives the tower's own tile, 2 the one at x
    // + 1, 4 the diagonal one, 6 the one at y + 1. This is redone every tick, so it follows a
    // turned map.
    static constexpr int8_t facing[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int8_t* s = facing[(map_geometry.map_rotation / 2) & 3];
    place_on(id, f, h->x + s[0], h->y + s[1]);
    switch (f.action_state) {
        case FIGURE_ACTION_DYING: remove(f); break;
        case BALLISTA_WATCH:
            if (++f.wait_ticks > 20) {
                f.wait_ticks = 0;
                if (figure_find_enemy_in_range(id, 15)) {
                    f.action_state = BALLISTA_SHOOT;
                    // The reload count starts full, so the first shooting tick already exceeds the
                    // delay and fires without a wait.
                    f.reload_ticks = figure_properties(FIGURE_BALLISTA).reload_delay;
                }
            }
            break;
        case BALLISTA_SHOOT:
            if (++f.reload_ticks > figure_properties(FIGURE_BALLISTA).reload_delay) {
                if (!figure_find_enemy_in_range(id, 15)) {
                    f.action_state = BALLISTA_WATCH;
                } else {
                    f.direction = static_cast<int8_t>(route_direction_ratio(f.x, f.y, map_result_x, map_result_y));
                    f.reload_ticks = 0;
                    figure_launch_missile(id, f.x, f.y, map_result_x, map_result_y, FIGURE_BALLISTA_BOLT);
                    sound_effect_play(SOUND_EFFECT_BALLISTA);
                }
            }
            break;
        default: break;
    }
    int32_t g = figure_image_group(IMAGE_GROUP_BALLISTA);
    int32_t d = figure_drawn_direction_of(f.direction & 7);
    f.image = static_cast<int16_t>(g + d + (f.action_state == BALLISTA_SHOOT ? 8 * ballista_frames(f.reload_ticks / 4) : 0));
}
