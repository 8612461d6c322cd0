/*
 * Runs a prefect's tick: look for a figure to chase, failing that for a fire, then act on whatever
 * state results. Claims are stored on the thing claimed, in the target's targeted_by_figure_id and
 * the ruin's figure_id4, where other searches can see them. Both searches hand back their distance
 * through a global, so it must be tested before another search runs. When a chase or a fire is
 * over, the shared walker code takes the prefect home.
 */
#include "figures/action_prefect.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/risk.h"
#include "figures/action_walker.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/direction.h"
#include "map/routing.h"
#include "shell/calc.h"
#include "shell/sound.h"

// Weighted, so not a count of tiles. It is 0 after a search that found nothing, so test the
// returned id before trusting it.
int32_t figure_target_distance;

namespace {

constexpr uint8_t NATIVE_RESTLESS = 159;
constexpr int32_t TARGET_SEARCH_EVERY = 10;
constexpr int32_t FIRE_SEARCH_EVERY = 100;
constexpr int32_t FIRE_WATERING = 50;
constexpr int16_t FIRE_PUT_OUT = 32;

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

// States in which a prefect looks for nothing new.
int busy(uint8_t state) {
    switch (state) {
        case ACTION_PREFECT_INSIDE: case ACTION_PREFECT_INSIDE + WALKER_LINE:
        case ACTION_PREFECT_TO_FIRE: case ACTION_PREFECT_AT_FIRE: case ACTION_PREFECT_CHASING: case 77:
        // Dying and fighting are listed so that a new find cannot overwrite the state of a fight
        // or a death.
        case FIGURE_ACTION_DYING: case FIGURE_ACTION_FIGHTING:
            return 1;
        default:
            return 0;
    }
}

// How far a figure weighs as a target; 0 for figures a prefect leaves alone.
int32_t target_weight(const FigureRecord& t) {
    // The weight multiplies the distance, so a higher one makes a figure count as farther away: an
    // enemy 5 tiles off scores 15 and loses to a rioter at 14. With the limit of 31, an enemy is
    // chased from at most 10 tiles (30) and a wolf from at most 7 (28).
    if (t.type == FIGURE_RIOTER || t.type == FIGURE_REBEL_GLADIATOR) return 1;
    // NATIVE_RESTLESS has to equal ATTACKING in action_native.cpp, or attacking natives would be
    // ignored.
    if (t.type == FIGURE_NATIVE) return t.action_state == NATIVE_RESTLESS ? 1 : 0;
    if (t.type >= FIGURE_ENEMY_43 && t.type <= FIGURE_ENEMY_LEGION_HEAVY) return 3;
    if (t.type == FIGURE_WOLF) return 4;
    return 0;
}

int prefect_find_target(int32_t id, FigureRecord& f) {
    const CityRecord& c = city_current_record();
    // Leaving before the counter is touched keeps target_search_ticks standing while there is
    // nobody to look for.
    if (c.figures_hostile_countdown < 1 && figure_enemy_count < 1) return 0;
    if (busy(f.action_state)) return 0;
    if (++f.target_search_ticks < TARGET_SEARCH_EVERY) return 0;
    // Reset before the search, so a failed one costs another ten ticks of waiting.
    f.target_search_ticks = 0;
    int32_t t_id = prefect_nearest_target(f.x, f.y);
    if (t_id == 0 || figure_target_distance >= PREFECT_TARGET_RANGE) return 0;
    FigureRecord& t = figure_records[t_id];
    f.action_state = ACTION_PREFECT_CHASING;
    f.destination_x = t.x;
    f.destination_y = t.y;
    f.target_figure_id = static_cast<int16_t>(t_id);
    // The mark keeps other prefects' searches off this figure, while the serial records which
    // figure was meant and not just its slot.
    t.targeted_by_figure_id = static_cast<int16_t>(id);
    f.target_creation_serial = t.creation_serial;
    // The old route leads to the old destination, so it has to go before the next move.
    figure_release_route(id);
    return 1;
}

int prefect_find_fire(int32_t id, FigureRecord& f) {
    if (burning_ruins < 1 || busy(f.action_state)) return 0;
    if (++f.reload_ticks < FIRE_SEARCH_EVERY) return 0;
    int32_t ruin = risk_find_nearest_fire(f.x, f.y);
    BuildingRecord* b = building_get(ruin);
    if (!b || risk_nearest_fire_distance >= PREFECT_FIRE_RANGE) return 0;
    // Reset only on success: after a search without a fire in range, a free prefect looks again on
    // the next tick.
    f.reload_ticks = 0;
    f.action_state = ACTION_PREFECT_TO_FIRE;
    f.destination_x = b->road_access_x;
    f.destination_y = b->road_access_y;
    f.destination_building = static_cast<int16_t>(ruin);
    figure_release_route(id);
    // A newer claim simply replaces an older one; figure_prefect_attending checks whether the
    // claim still holds.
    b->figure_id4 = static_cast<int16_t>(id);
    return 1;
}

void head_home(int32_t id, FigureRecord& f) {
    figure_release_route(id);
    f.roam_length = 0;
    figure_walker_head_home(id, f, ACTION_PREFECT_INSIDE);
}

void go_to_fire(int32_t id, FigureRecord& f) {
    f.route_class = ROUTE_CLASS_CITIZEN;
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
        remove(f);
    } else if (f.direction == FIGURE_MOVE_ARRIVED) {
        f.action_state = ACTION_PREFECT_AT_FIRE;
        figure_release_route(id);
        f.roam_length = 0;
        // Counted down once a tick by put_out_fire, so the job takes 50 ticks.
        f.wait_ticks = FIRE_WATERING;
    }
}

void put_out_fire(int32_t id, FigureRecord& f) {
    BuildingRecord* b = building_get(f.destination_building);
    // The ruin must still be standing as a ruin and be at most one tile away. If not, wait_ticks
    // becomes 1 and the decrement below ends the job in this same tick.
    if (b && b->state == BUILDING_STATE_IN_USE && b->type == BUILDING_RUINS &&
        calc_distance_max(f.x, f.y, b->x, b->y) < 2) {
        b->fire_duration = FIRE_PUT_OUT;
        sound_effect_play(SOUND_EFFECT_FIRE_SPLASH);
    } else {
        f.wait_ticks = 1;
    }
    int32_t d = b ? route_direction(f.x, f.y, b->x, b->y) : 0;
    // Results of 8 and above are not headings, so they fall back to 0.
    f.attack_direction = static_cast<int8_t>(d >= 8 ? 0 : d);
    if (--f.wait_ticks >= 1) return;
    f.reload_ticks = FIRE_SEARCH_EVERY;
    if (!prefect_find_fire(id, f)) head_home(id, f);
}

void chase(int32_t id, FigureRecord& f) {
    f.route_class = ROUTE_CLASS_CITIZEN;
    if (!figure_target_is_valid(id)) {
        head_home(id, f);
        return;
    }
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
        remove(f);
    } else if (f.direction == FIGURE_MOVE_ARRIVED) {
        // The chase goes in legs: the prefect walks to the tile where the target was last noted,
        // and only on arrival takes its present tile as the next goal.
        const FigureRecord& t = figure_records[f.target_figure_id];
        f.destination_x = t.x;
        f.destination_y = t.y;
        figure_release_route(id);
    }
}

int16_t prefect_image(const FigureRecord& f) {
    int32_t walk = figure_image_group(IMAGE_GROUP_PREFECT);
    int32_t fire = figure_image_group(IMAGE_GROUP_PREFECT_FIRE);
    // In these two states the heading comes from attack_direction, because the figure turns to its
    // opponent or the ruin and not to its path.
    int facing_target = f.action_state == ACTION_PREFECT_AT_FIRE || f.action_state == FIGURE_ACTION_FIGHTING;
    int32_t d = facing_target ? figure_drawn_direction_of(f.attack_direction) : figure_drawn_direction(f);
    switch (f.action_state) {
        case ACTION_PREFECT_TO_FIRE: return static_cast<int16_t>(fire + d + 8 * f.anim_frame);
        // Watering images begin 96 in, past twelve frames of eight headings, and run at half
        // speed: anim_frame 5 shows frame 2.
        case ACTION_PREFECT_AT_FIRE: return static_cast<int16_t>(fire + 96 + d + 8 * (f.anim_frame / 2));
        case FIGURE_ACTION_FIGHTING:
            if (f.attack_timer < 12) return static_cast<int16_t>(walk + 104 + d);
            return static_cast<int16_t>(walk + 104 + d + 8 * ((f.attack_timer - 12) / 2));
        default: return figure_walker_image(f, IMAGE_GROUP_PREFECT);
    }
}

}  // namespace

int figure_prefect_attending(int32_t ruin_id) {
    const BuildingRecord* b = building_get(ruin_id);
    if (!b) return 0;
    // The id in the ruin may be stale or its slot reused, so the figure itself has to confirm
    // type, destination and state.
    const FigureRecord* p = figure_get(b->figure_id4);
    return p && p->state == FIGURE_STATE_ALIVE && p->type == FIGURE_PREFECT &&
           p->destination_building == ruin_id &&
           (p->action_state == ACTION_PREFECT_TO_FIRE || p->action_state == ACTION_PREFECT_AT_FIRE);
}

int32_t prefect_nearest_target(int32_t x, int32_t y) {
    int32_t best = 0;
    figure_target_distance = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& t = figure_records[id];
        if (t.state != FIGURE_STATE_ALIVE || t.targeted_by_figure_id != 0) continue;
        int32_t weight = target_weight(t);
        if (weight == 0) continue;
        int32_t d = weight * calc_distance_max(x, y, t.x, t.y);
        // The test for best == 0 lets the first candidate in, since no distance is below the
        // starting 0. The strict comparison gives a tie to the lower id.
        if (best == 0 || d < figure_target_distance) {
            best = id;
            figure_target_distance = d;
        }
    }
    return best;
}

void figure_action_prefect() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // Only the default for the tick: go_to_fire and chase replace it before they move.
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = 640;
    figure_advance_walk_frame(*f);
    if (figure_walker_home_lost(*f, id)) {
        remove(*f);
        return;
    }
    // Searching before the switch means a new task is acted on in the same tick, and figures to
    // chase come before fires.
    if (!prefect_find_target(id, *f)) prefect_find_fire(id, *f);
    switch (f->action_state) {
        case ACTION_PREFECT_TO_FIRE: go_to_fire(id, *f); break;
        case ACTION_PREFECT_AT_FIRE: put_out_fire(id, *f); break;
        case ACTION_PREFECT_CHASING: chase(id, *f); break;
        default: figure_walker_walk(id, *f, ACTION_PREFECT_INSIDE, 1); break;
    }
    f->image = prefect_image(*f);
}
