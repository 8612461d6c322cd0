/*
 * Drives the roaming walkers through one shared tick. The short entry points pass their constants
 * to act, which checks the home, advances the frame, lets figure_roam_step do the walking and
 * picks the picture. Roaming counts roam_length up to max_roam_length, then a routed walk home
 * ends in removal. The limit is read from the record, so it must be set before the step is called.
 * School children and type 35 have handlers of their own and do not use the shared step.
 */
#include "figures/action_service.h"

#include "map/building.h"
#include "city/market.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/routing.h"
#include "map/tile_query.h"

namespace {

constexpr int32_t MARKET_EMPTY_AFTER = 95;
constexpr int32_t SCHOOL_CHILD_ROAM = 96;

// The first rule also demands that the building's figure_id is this walker; the second is content
// with a building in use.
enum HomeRule { HOME_NAMES_WALKER, HOME_IN_USE };

// The entry points fill this by position, so the order of the fields matters.
struct RoamerKind {
    int16_t max_roam_length;
    int16_t image_group;
    HomeRule home_rule;
};

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

int home_keeps(const FigureRecord& f, int32_t id, HomeRule rule) {
    const BuildingRecord* home = building_get(f.agent_for);
    if (!home || home->state != BUILDING_STATE_IN_USE) return 0;
    return rule == HOME_IN_USE || home->figure_id == id;
}

// The handler every roaming type shares: constants, home check, frame, the
// roaming step and the picture.
void act(const RoamerKind& kind, int market) {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = kind.max_roam_length;
    // This only marks the walker, which still takes its step and gets a picture this tick.
    if (!home_keeps(*f, id, kind.home_rule)) remove(*f);
    figure_advance_walk_frame(*f);
    // A trader whose market has run out of food is put at the end of its roam. With a limit of 384
    // the step below counts to 385 and turns it home in this same tick.
    if (market && f->action_state == ACTION_ROAMING && f->roam_length > MARKET_EMPTY_AFTER) {
        if (building_get(f->agent_for) && market_max_food_stock(f->agent_for) < 1) f->roam_length = f->max_roam_length;
    }
    figure_roam_step(1);
    f->image = figure_walker_image(*f, kind.image_group);
}

}  // namespace

void figure_roam_step(int32_t steps) {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_ROAMING: {
            f->ghost = 0;
            f->roam_length++;
            // The way back leads to a road near the home, whose tile the search leaves in
            // map_result_x and map_result_y. Without a home or such a road there is nowhere to
            // return to, so the walker is removed.
            if (f->roam_length >= f->max_roam_length) {
                const BuildingRecord* home = building_get(f->agent_for);
                if (!home || !map_has_road_near(home->x, home->y, home->size, 2)) {
                    remove(*f);
                } else {
                    f->action_state = ACTION_ROAMING_RETURNING;
                    f->destination_x = static_cast<uint8_t>(map_result_x);
                    f->destination_y = static_cast<uint8_t>(map_result_y);
                    figure_release_route(id);
                    f->roam_length = 0;
                }
            }
            // Runs even on the tick the walker turned back; the routed walk starts with the next
            // one.
            figure_roam_move(id, steps);
            break;
        }
        case ACTION_ROAMING_RETURNING:
            figure_move_on_route(id, steps);
            // Relies on the numeric order of the move results: each code from arrived to no route
            // ends the walk, and the figure with it.
            if (f->direction >= FIGURE_MOVE_ARRIVED && f->direction <= FIGURE_MOVE_NO_ROUTE) remove(*f);
            break;
        default: break;
    }
}

void figure_action_market_trader() { act({384, IMAGE_GROUP_MARKET_BUYER, HOME_NAMES_WALKER}, 1); }
void figure_action_priest() { act({384, IMAGE_GROUP_PRIEST, HOME_NAMES_WALKER}, 0); }
void figure_action_teacher() { act({384, IMAGE_GROUP_TEACHER, HOME_NAMES_WALKER}, 0); }
void figure_action_librarian() { act({384, IMAGE_GROUP_TEACHER, HOME_NAMES_WALKER}, 0); }
void figure_action_barber() { act({384, IMAGE_GROUP_BARBER_WALKER, HOME_NAMES_WALKER}, 0); }
void figure_action_bathhouse_worker() { act({384, IMAGE_GROUP_BATHHOUSE_WORKER, HOME_NAMES_WALKER}, 0); }
void figure_action_doctor() { act({384, IMAGE_GROUP_DOCTOR, HOME_NAMES_WALKER}, 0); }
void figure_action_surgeon() { act({384, IMAGE_GROUP_DOCTOR, HOME_NAMES_WALKER}, 0); }
// Roams 128 ticks, a third of the usual 384, and needs only a building in use, not one that names
// it.
void figure_action_patrician() { act({128, IMAGE_GROUP_PATRICIAN, HOME_IN_USE}, 0); }
void figure_action_missionary() { act({192, IMAGE_GROUP_MISSIONARY, HOME_NAMES_WALKER}, 0); }

// Nothing creates this type; it only keeps its home check.
void figure_action_type_35() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = 384;
    if (!home_keeps(*f, id, HOME_NAMES_WALKER)) remove(*f);
}

// Children roam twice as fast for a short while and never walk home.
void figure_action_school_child() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = SCHOOL_CHILD_ROAM;
    const BuildingRecord* home = building_get(f->agent_for);
    // The type is tested and figure_id is not, so one school can have several children out at a
    // time.
    if (!home || home->state != BUILDING_STATE_IN_USE || home->type != BUILDING_SCHOOL) remove(*f);
    figure_advance_walk_frame(*f);
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_ROAMING:
            f->ghost = 0;
            // The limit counts ticks and not steps: at two steps a tick, 96 ticks allow up to 192
            // steps.
            if (++f->roam_length >= SCHOOL_CHILD_ROAM) remove(*f);
            figure_roam_move(id, 2);
            break;
        default: break;
    }
    f->image = figure_walker_image(*f, IMAGE_GROUP_SCHOOL_CHILD);
}
