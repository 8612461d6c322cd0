/*
 * Carries groups of people between the map's edge, the streets and the houses, one state step per
 * tick. Each entry function prepares the figure, lets fighting or dying take the tick if it
 * applies, and otherwise runs the step for its kind, choosing the picture last. A house and the
 * migrant bound for it point at each other through immigrant_figure_id and immigrant_to, and that
 * reservation has to be released when the trip ends. Road searches leave their tile in the shared
 * map_result_x and map_result_y, which must be read before another search. Removal only sets the
 * state, so the figure's fields can still be read later in the same tick.
 */
#include "figures/action_migrant.h"

#include <algorithm>

#include "city/dev_switches.h"
#include "city/house.h"
#include "city/house_merge.h"
#include "city/migration.h"
#include "city/population.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/routing.h"
#include "map/tile_query.h"

const CartOffset figure_cart_offsets[8] = {{13, -7}, {18, -1}, {12, 7}, {0, 11},
                                           {-13, 6}, {-18, -1}, {-13, -7}, {0, -12}};

namespace {

// Exact positions count this many units to a tile.
constexpr int32_t TILE_UNITS = 15;
// How far from the house a road may lie. Emigrants search from their own single tile and are given
// a wider reach.
constexpr int32_t HOUSE_ROAD_SEARCH = 2;
constexpr int32_t EMIGRANT_ROAD_SEARCH = 5;

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

void set_destination(FigureRecord& f, int32_t x, int32_t y) {
    // Destinations are stored in one byte each, so tile coordinates must stay within 0 to 255.
    f.destination_x = static_cast<uint8_t>(x);
    f.destination_y = static_cast<uint8_t>(y);
}

// A straight walk from where the figure stands to the tile's origin.
void line_to(int32_t id, FigureRecord& f, int32_t x, int32_t y) {
    set_destination(f, x, y);
    // The start is already in exact units while x and y are tiles, so tile 10 becomes 150.
    figure_set_line_destination(id, f.exact_x, f.exact_y, x * TILE_UNITS, y * TILE_UNITS, 0);
}

// The house's reservation is let go only by the figure it names: a migrant
// that lost the house to another must not free that one's claim.
void release_house(const FigureRecord& f, int32_t id) {
    BuildingRecord* h = building_get(f.immigrant_to);
    if (h && h->immigrant_figure_id == id) h->immigrant_figure_id = 0;
}

// Must run after the move, since it replaces the ghost flag set before it: the figure ends the
// tick hidden only while in_building_ticks is not zero.
void hide_inside(FigureRecord& f) { f.ghost = f.in_building_ticks ? 1 : 0; }

// The cart the figure pulls behind it.
void pull_cart(FigureRecord& f) {
    int32_t d = figure_drawn_direction(f);
    f.cart_image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_CARTS_PUSHED) + d);
    // The cart lies opposite to the way the figure faces: a drawn direction of 6 gives (6 + 4) % 8
    // = 2, the offset {12, 7}.
    const CartOffset& o = figure_cart_offsets[(d + 4) % 8];
    f.cart_offset_x = o.x;
    f.cart_offset_y = o.y;
}

// Returns 1 when fighting or dying used up the tick, and the caller then skips the figure's own
// step.
int combat_step(int32_t id, const FigureRecord& f) {
    if (f.action_state == FIGURE_ACTION_FIGHTING) figure_fight_step(id);
    else if (f.action_state == FIGURE_ACTION_DYING) figure_dying_step(id);
    else return 0;
    return 1;
}

// The nearest house with room and a road beside it, reserved for the
// homeless figure: 1 taken, 0 none with room, -1 one without a road.
int homeless_take_house(int32_t id, FigureRecord& f) {
    int32_t house_id = house_find_nearest_with_room(f.x, f.y);
    BuildingRecord* h = building_get(house_id);
    if (!h) return 0;
    if (!map_has_road_near(h->x, h->y, h->size, HOUSE_ROAD_SEARCH)) return -1;
    // The reservation is written only once a road is found, so the failing returns above leave
    // nothing to undo.
    h->immigrant_figure_id = static_cast<int16_t>(id);
    f.immigrant_to = static_cast<int16_t>(house_id);
    f.action_state = ACTION_HOMELESS_GOING_TO_HOUSE;
    set_destination(f, map_result_x, map_result_y);
    return 1;
}

void immigrant_step(int32_t id, FigureRecord& f, BuildingRecord& h) {
    switch (f.action_state) {
        case ACTION_IMMIGRANT_CREATED:
            f.ghost = 1;
            f.anim_frame = 0;
            // Counts down while hidden: from a wait of 3 the figure sets out on the third tick.
            if (--f.wait_ticks >= 1) return;
            if (!map_has_road_near(h.x, h.y, h.size, HOUSE_ROAD_SEARCH)) {
                remove(f);
                return;
            }
            f.action_state = ACTION_IMMIGRANT_ARRIVING;
            set_destination(f, map_result_x, map_result_y);
            return;
        case ACTION_IMMIGRANT_ARRIVING:
            f.ghost = 0;
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED) {
                // The state stays as it is, so the walk is tried again on the next tick.
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
                // No way from the entry: the house counts as cut off.
                h.immigrant_figure_id = 0;
                h.distance_from_entry = 0;
                remove(f);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                f.action_state = ACTION_IMMIGRANT_ENTERING;
                line_to(id, f, h.x, h.y);
            }
            return;
        case ACTION_IMMIGRANT_ENTERING:
            f.free_position = 1;
            f.ghost = 1;
            if (figure_move_on_line(id, 1)) {
                remove(f);
                // Only those who found room are added to the city's population; the rest of the
                // group is not counted. The move comes before the release so that the house stays
                // reserved until its people are in.
                population_change(h.city_id, figure_migrants_move_in(f.immigrant_to, f.people, dev_switch_a));
                h.immigrant_figure_id = 0;
            }
            hide_inside(f);
            return;
        default:
            return;
    }
}

void emigrant_step(int32_t id, FigureRecord& f) {
    switch (f.action_state) {
        case ACTION_EMIGRANT_CREATED:
            f.ghost = 1;
            f.anim_frame = 0;
            // Counting up from 0, four ticks pass inside and the fifth looks for a road.
            if (++f.wait_ticks <= EMIGRANT_INSIDE_TICKS) return;
            if (!map_has_road_near(f.x, f.y, 1, EMIGRANT_ROAD_SEARCH)) {
                remove(f);
                return;
            }
            f.action_state = ACTION_EMIGRANT_EXITING_HOUSE;
            // The way out to the road is a straight line, because the figure starts inside a
            // building; route walking begins only from the road.
            line_to(id, f, map_result_x, map_result_y);
            return;
        case ACTION_EMIGRANT_EXITING_HOUSE:
            f.free_position = 1;
            f.ghost = 1;
            if (figure_move_on_line(id, 1)) {
                const CityRecord& c = city_current_record();
                f.action_state = ACTION_EMIGRANT_LEAVING;
                set_destination(f, c.entry_point_x, c.entry_point_y);
                f.progress_on_tile = TILE_UNITS;
            }
            hide_inside(f);
            return;
        case ACTION_EMIGRANT_LEAVING:
            f.free_position = 0;
            f.ghost = 0;
            figure_move_on_route(id, 1);
            // An emigrant holds no house, so whether it arrives or finds no route there is nothing
            // to release.
            if (f.direction >= FIGURE_MOVE_ARRIVED && f.direction <= FIGURE_MOVE_NO_ROUTE) remove(f);
            return;
        default:
            return;
    }
}

void homeless_step(int32_t id, FigureRecord& f) {
    switch (f.action_state) {
        case ACTION_HOMELESS_CREATED: {
            f.anim_frame = 0;
            if (++f.wait_ticks <= HOMELESS_FIRST_LOOK_TICKS) return;
            int taken = homeless_take_house(id, f);
            // A house with room but no road ends the figure at once, while finding no house at all
            // sends it toward the exit.
            if (taken < 0) {
                remove(f);
            } else if (taken == 0) {
                const CityRecord& c = city_current_record();
                f.action_state = ACTION_HOMELESS_LEAVING;
                set_destination(f, c.exit_point_x, c.exit_point_y);
                // The same counter now times the repeated looks on the way out, so it must start
                // again from 0.
                f.wait_ticks = 0;
            }
            return;
        }
        case ACTION_HOMELESS_GOING_TO_HOUSE: {
            f.ghost = 0;
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                // Unlike an immigrant, a blocked homeless figure does not try again. It frees the
                // house for others, and its people are counted out by figure_action_homeless in
                // the same tick.
                release_house(f, id);
                remove(f);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                const BuildingRecord* h = building_get(f.immigrant_to);
                f.action_state = ACTION_HOMELESS_ENTERING_HOUSE;
                // The house can vanish during the walk; the group then leaves the city.
                if (h) line_to(id, f, h->x, h->y);
                else remove(f);
            }
            return;
        }
        case ACTION_HOMELESS_ENTERING_HOUSE: {
            f.free_position = 1;
            f.ghost = 1;
            if (figure_move_on_line(id, 1)) {
                remove(f);
                const BuildingRecord* h = building_get(f.immigrant_to);
                // The building may have changed during the walk, so its type is checked again
                // before anyone moves in.
                if (h && building_is_house_type(h->type)) {
                    int32_t settled = figure_migrants_move_in(f.immigrant_to, f.people, 0);
                    population_homeless_settle(h->city_id, settled);
                    // What stays in people is counted as leaving the city when this step returns:
                    // of 10 people and room for 7, 7 settle and 3 leave.
                    f.people = static_cast<uint8_t>(f.people - settled);
                }
                release_house(f, id);
            }
            hide_inside(f);
            return;
        }
        case ACTION_HOMELESS_LEAVING: {
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                remove(f);
                return;
            }
            if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
            // The look is repeated on every 31st tick of the walk. A failed one changes nothing,
            // and the figure keeps heading for the exit.
            if (++f.wait_ticks <= HOMELESS_LOOK_AGAIN_TICKS) return;
            f.wait_ticks = 0;
            // The route still leads to the exit, while the destination is now the road by the
            // house.
            if (homeless_take_house(id, f) > 0) figure_release_route(id);
            return;
        }
        default:
            return;
    }
}

}  // namespace

int32_t figure_migrants_move_in(int32_t house_id, int32_t people, int keep_plot) {
    BuildingRecord* h = building_get(house_id);
    if (!h || !h->house_size) return 0;
    // The room is that of the level the people find: an empty house of a
    // higher level becomes the smallest before they count it.
    if (h->house_population == 0 && !keep_plot) house_change_level(house_id, BUILDING_HOUSE_L0);
    // With a capacity of 20 and 15 living there, a group of 8 is cut to 5 and 5 is returned. An
    // overfull house has no room rather than a negative one, so nobody is moved out here.
    int32_t room = std::max(0, house_capacity(*h) - h->house_population);
    people = std::clamp(people, 0, room);
    h->house_population = static_cast<int16_t>(h->house_population + people);
    h->house_population_room = static_cast<int16_t>(house_capacity(*h) - h->house_population);
    return people;
}

namespace {

// The start of every migrant's tick: its route class, no cart picture yet,
// the next walking frame; nullptr when the id holds no figure.
FigureRecord* walk_begins(int32_t id, uint8_t route_class) {
    FigureRecord* f = figure_get(id);
    if (!f) return nullptr;
    f->route_class = route_class;
    // Cleared on each tick, so the cart shows only in the states that call pull_cart afterwards.
    f->cart_image = 0;
    figure_advance_walk_frame(*f);
    return f;
}

}  // namespace

void figure_action_immigrant() {
    int32_t id = figure_current_id;
    FigureRecord* f = walk_begins(id, ROUTE_CLASS_CITIZEN);
    if (!f) return;
    BuildingRecord* h = building_get(f->immigrant_to);
    // Checked on every tick before anything else, so immigrant_step can rely on a house in use
    // that still names this figure.
    if (!h || h->state != BUILDING_STATE_IN_USE || h->immigrant_figure_id != id || !h->house_size) {
        // The house was given up or taken: the people it carried go nowhere.
        remove(*f);
        return;
    }
    if (!combat_step(id, *f)) immigrant_step(id, *f, *h);
    f->image = figure_walker_image(*f, IMAGE_GROUP_MIGRANT);
    // Tested after the step, so a figure that reaches the road in this tick drops its cart at
    // once.
    if (f->action_state == ACTION_IMMIGRANT_ARRIVING) pull_cart(*f);
}

void figure_action_emigrant() {
    int32_t id = figure_current_id;
    FigureRecord* f = walk_begins(id, ROUTE_CLASS_CITIZEN);
    if (!f) return;
    if (!combat_step(id, *f)) emigrant_step(id, *f);
    f->image = figure_walker_image(*f, IMAGE_GROUP_MIGRANT);
    if (f->action_state == ACTION_EMIGRANT_LEAVING) pull_cart(*f);
}

void figure_action_homeless() {
    int32_t id = figure_current_id;
    FigureRecord* f = walk_begins(id, ROUTE_CLASS_ROADS_FIRST);
    if (!f) return;
    if (!combat_step(id, *f)) homeless_step(id, *f);
    // Whoever did not find a home here leaves the city with the figure, so
    // the homeless count keeps meaning the people walking the streets.
    if (f->state == FIGURE_STATE_REMOVE && f->people) {
        population_homeless_leave(f->ruler, f->people);
        // Zeroed so that the same people cannot be counted out twice.
        f->people = 0;
    }
    f->image = figure_walker_image(*f, IMAGE_GROUP_HOMELESS);
}
