/*
 * Runs one tick of a performer as a state machine: the entry refreshes the per-tick fields, one
 * handler moves the figure, and the picture is chosen last, from the state the handler left. Two
 * paths end in removal: out of the school and on to a venue, or roaming and then the walk home.
 * Road searches hand back their tile through the shared map_result_x and map_result_y, which have
 * to be read before another search is made.
 */
#include "figures/action_entertainer.h"

#include "city/figure_spawn.h"
#include "city/map_events.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/tile_query.h"

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr int32_t ROAD_SEARCH = 2;
constexpr int32_t SHOW_COUNTER_WRAP = 119;
constexpr int32_t LION_BITE_FROM = 95;
constexpr int32_t FIGHT_FRAMES = 31;
constexpr int32_t GLADIATOR_FIGHT_PICTURES = 104;

struct Kind {
    int16_t venue_a, venue_b;
    int32_t speed;
    int group;
};

Kind kind_of(int32_t type) {
    switch (type) {
        case FIGURE_ACTOR: return {BUILDING_THEATRE, BUILDING_AMPHITHEATRE, 1, IMAGE_GROUP_ACTOR};
        case FIGURE_GLADIATOR: return {BUILDING_AMPHITHEATRE, BUILDING_COLOSSEUM, 1, IMAGE_GROUP_GLADIATOR};
        case FIGURE_LION_TAMER: return {BUILDING_COLOSSEUM, BUILDING_NONE, 1, IMAGE_GROUP_LION_TAMER};
        default: return {BUILDING_HIPPODROME, BUILDING_NONE, 2, IMAGE_GROUP_CHARIOTEER};
    }
}

// On success the road tile is left in map_result_x and map_result_y, which leave_school and roam
// read straight afterwards. A missing home gives 0, and both callers then remove the figure.
int road_near_home(const FigureRecord& f) {
    const BuildingRecord* home = building_get(f.agent_for);
    return home && map_has_road_near(home->x, home->y, home->size, ROAD_SEARCH);
}

void leave_school(int32_t id, FigureRecord& f) {
    f.ghost = 1;
    f.anim_frame = 0;
    f.reload_ticks = 0;
    // With wait_ticks at 3, two calls return here and the third goes on.
    if (--f.wait_ticks >= 1) return;
    if (!road_near_home(f)) return figure_mark_removed(f);
    f.action_state = ACTION_ENTERTAINER_EXITING;
    figure_set_destination(f, map_result_x, map_result_y);
    figure_set_line_destination(id, f.exact_x, f.exact_y, map_result_x * TILE_UNITS, map_result_y * TILE_UNITS, 0);
    f.roam_length = 0;
}

void walk_out_of_school(int32_t id, FigureRecord& f, const Kind& k) {
    // The entry clears free_position each tick, so it is set again for as long as the figure walks
    // on the line.
    f.free_position = 1;
    f.ghost = 1;
    if (!figure_move_on_line(id, 1)) return;
    // The venue is looked up only at the end of the line, from the tile reached. The road check
    // has to follow it, since the tile that check finds becomes the destination.
    int32_t venue = building_find_venue(f.x, f.y, k.venue_a, k.venue_b);
    const BuildingRecord* v = building_get(venue);
    if (!v || !map_has_road_near(v->x, v->y, v->size, ROAD_SEARCH)) return figure_mark_removed(f);
    f.destination_building = static_cast<int16_t>(venue);
    f.action_state = ACTION_ENTERTAINER_TO_VENUE;
    figure_set_destination(f, map_result_x, map_result_y);
    f.roam_length = 0;
}

void walk_to_venue(int32_t id, FigureRecord& f, const Kind& k) {
    f.ghost = 0;
    if (++f.roam_length >= ENTERTAINER_WALK_LIMIT) figure_mark_removed(f);
    figure_move_on_route(id, k.speed);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        building_venue_add_show(id);
        figure_mark_removed(f);
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        // Only the route is dropped; state and destination stay, so the walk is tried again next
        // tick.
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(f);
    }
}

void roam(int32_t id, FigureRecord& f, const Kind& k) {
    f.ghost = 0;
    if (++f.roam_length >= f.max_roam_length) {
        if (!road_near_home(f)) {
            figure_mark_removed(f);
        } else {
            f.action_state = ACTION_ENTERTAINER_RETURNING;
            figure_set_destination(f, map_result_x, map_result_y);
        }
    }
    figure_roam_move(id, k.speed);
}

int16_t picture(FigureRecord& f, const Kind& k, int32_t d) {
    int32_t type = f.type, state = f.action_state;
    int32_t g = figure_image_group(k.group);
    // On the street reload_ticks runs from 0 to 119, so the bite group shows for counts 96 to 119,
    // 24 ticks in every 120.
    if (type == FIGURE_LION_TAMER && f.reload_ticks > LION_BITE_FROM) g = figure_image_group(IMAGE_GROUP_LION_TAMER_BITE);
    // This branch returns before the fighting and dying cases below: in both states a charioteer
    // is drawn by direction alone, without frames.
    if (type == FIGURE_CHARIOTEER) {
        f.cart_image = 0;
        int fighting = state == FIGURE_ACTION_FIGHTING || state == FIGURE_ACTION_DYING;
        return static_cast<int16_t>(g + d + (fighting ? 0 : 8 * f.anim_frame));
    }
    if (type == FIGURE_LION_TAMER) f.cart_image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_LION));
    if (state == FIGURE_ACTION_FIGHTING) {
        // Two frames share a picture, and each step holds eight directions: frame 10 in direction
        // 3 gives g + 104 + 3 + 40.
        if (type == FIGURE_GLADIATOR) return static_cast<int16_t>(g + GLADIATOR_FIGHT_PICTURES + d + 8 * (f.anim_frame / 2));
        return static_cast<int16_t>(g + d);
    }
    if (state == FIGURE_ACTION_DYING) {
        f.cart_image = 0;
        return static_cast<int16_t>(g + FIGURE_DYING_PICTURES + figure_dying_frame(f.wait_ticks));
    }
    return static_cast<int16_t>(g + d + 8 * f.anim_frame);
}

}  // namespace

void figure_action_entertainer() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    Kind k = kind_of(f->type);
    f->cart_image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_CARTS));
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = ENTERTAINER_ROAM_LENGTH;
    figure_advance_walk_frame(*f);
    f->reload_ticks = static_cast<uint8_t>(f->reload_ticks >= SHOW_COUNTER_WRAP ? 0 : f->reload_ticks + 1);
    uint8_t state = f->action_state;
    int on_street = state == ACTION_ENTERTAINER_TO_VENUE || state == ACTION_ENTERTAINER_ROAMING ||
                    state == ACTION_ENTERTAINER_RETURNING;
    // A gladiator at the school, on its way out, fighting or dying keeps its type until it is on
    // the street. The early return means no entertainer step or picture follows in the tick of the
    // change.
    if (revolt_state == EVENT_UNDER_WAY && f->type == FIGURE_GLADIATOR && on_street) {
        f->type = FIGURE_REBEL_GLADIATOR;
        figure_release_route(id);
        f->roam_length = 0;
        f->action_state = ACTION_REBEL_GLADIATOR;
        return;
    }
    switch (state) {
        case FIGURE_ACTION_FIGHTING:
            figure_fight_step(id);
            f->anim_frame = static_cast<uint8_t>(f->anim_frame + 1);
            if (f->anim_frame > FIGHT_FRAMES) f->anim_frame = 0;
            break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_ENTERTAINER_AT_SCHOOL: leave_school(id, *f); break;
        case ACTION_ENTERTAINER_EXITING: walk_out_of_school(id, *f, k); break;
        case ACTION_ENTERTAINER_TO_VENUE: walk_to_venue(id, *f, k); break;
        case ACTION_ENTERTAINER_ROAMING: roam(id, *f, k); break;
        case ACTION_ENTERTAINER_RETURNING:
            figure_move_on_route(id, k.speed);
            // A range test on the move results: every code from arrived to no route ends the walk,
            // not arrival alone.
            if (f->direction >= FIGURE_MOVE_ARRIVED && f->direction <= FIGURE_MOVE_NO_ROUTE) figure_mark_removed(*f);
            break;
        default: break;
    }
    int32_t d = figure_drawn_direction(*f);
    f->image = picture(*f, k, d);
    // picture leaves only the base of the second image here, or 0 for none; direction and frame
    // are added to it now, so picture has to run first.
    if (f->cart_image != 0) {
        f->cart_image = static_cast<int16_t>(f->cart_image + d + 8 * f->anim_frame);
        figure_set_cart_offset(*f, d);
    }
}
