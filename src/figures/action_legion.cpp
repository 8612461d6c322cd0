/*
 * Runs one tick of a legion's soldier or of its standard. The soldier's entry fetches the
 * formation, works out his place at the fort, runs the handler of his state and then picks the
 * picture. Walking handlers move once and read the outcome from f.direction: arrival usually
 * changes the state, a block drops the route, and a missing route removes the soldier or tries
 * another tile. The formation record is shared by the legion, so one soldier's throw affects how
 * the others stand and turn.
 */
#include "figures/action_legion.h"

#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/figure_search.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/city_record.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/tile_query.h"

namespace {

constexpr uint8_t AT_FORT = 80;
constexpr uint8_t TO_FORT = 81;
constexpr uint8_t DISBANDED = 82;
constexpr uint8_t TO_PLACE = 83;
constexpr uint8_t AT_PLACE = 84;
constexpr uint8_t TO_ACADEMY = 85;
constexpr uint8_t CHASING = 86;
constexpr uint8_t TO_BATTLE = 87;
constexpr uint8_t FROM_BATTLE = 88;
constexpr uint8_t AT_BATTLE = 89;
constexpr uint8_t RETURNING = 148;
// Six full rings around a place: 8 + 16 + 24 + 32 + 40 + 48 = 168.
constexpr int32_t REROUTE_TILES = 168;
constexpr int32_t JAVELIN_RANGE = 10;
constexpr int32_t CHASE_RANGE = 20;

constexpr int8_t throw_frames[16] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

int32_t speed_of(int32_t type) {
    return type == FIGURE_LEGION_FAST ? 3 : type == FIGURE_LEGION_JAVELIN ? 2 : 1;
}

int32_t group_of(int32_t type) {
    return type == FIGURE_LEGION_FAST ? IMAGE_GROUP_LEGION_FAST
           : type == FIGURE_LEGION_JAVELIN ? IMAGE_GROUP_LEGION_JAVELIN
                                           : IMAGE_GROUP_LEGION_HEAVY;
}

// Writes the destination alone and leaves the route in hand untouched, so handlers can refresh the
// target every tick.
void set_destination(FigureRecord& f, int32_t x, int32_t y) {
    f.destination_x = static_cast<uint8_t>(x);
    f.destination_y = static_cast<uint8_t>(y);
    f.destination_grid_offset = static_cast<int16_t>(map_grid_offset(x, y));
}

void layout_place(const FormationRecord& m, int32_t layout, const FigureRecord& f, int32_t x, int32_t y, int32_t* px,
                  int32_t* py) {
    LayoutOffset o = formation_layout_offset(layout, f.index_in_formation);
    *px = x + o.x;
    *py = y + o.y;
    (void)m;
}

// The place in the legion's layout at its destination, moved onto the
// reroute ring tile the soldier is trying.
void legion_place(const FormationRecord& m, const FigureRecord& f, int32_t* px, int32_t* py) {
    // A reroute_index of 0 adds no shift, so the exact place is tried first. Walking and standing
    // both use this sum, so a soldier who settled on a ring tile counts as being in place.
    layout_place(m, m.layout, f, m.destination_x, m.destination_y, px, py);
    RerouteOffset r = figure_reroute_offset(f.reroute_index);
    *px += r.x;
    *py += r.y;
}

// The target is recomputed by the entry each tick, before this runs. Setting use_square_layout
// makes that computation use the square layout from the next tick on, whatever the legion's own
// layout is.
void walk_to_fort(int32_t id, FigureRecord& f, int32_t speed) {
    f.wait_ticks = 0;
    f.use_square_layout = 1;
    set_destination(f, f.formation_position_x, f.formation_position_y);
    figure_move_on_route(id, speed);
    if (f.direction == FIGURE_MOVE_ARRIVED) f.action_state = AT_FORT;
    else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
    else if (f.direction == FIGURE_MOVE_NO_ROUTE) remove(f);
}

// Moves once toward the destination; arrived gives next, blocked releases,
// no route removes the soldier.
void walk_or_remove(int32_t id, FigureRecord& f, int32_t speed, uint8_t next) {
    figure_move_on_route(id, speed);
    if (f.direction == FIGURE_MOVE_ARRIVED) f.action_state = next;
    else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
    else if (f.direction == FIGURE_MOVE_NO_ROUTE) remove(f);
}

void to_place(int32_t id, FigureRecord& f, const FormationRecord& m, int32_t speed) {
    f.use_square_layout = 0;
    int32_t px, py;
    legion_place(m, f, &px, &py);
    set_destination(f, px, py);
    figure_move_on_route(id, speed);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        f.action_state = AT_PLACE;
        f.anim_frame = 0;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        // The next tick tries the next tile of the rings around the place.
        if (++f.reroute_index > REROUTE_TILES) remove(f);
        // Index 168 is the last tile tried; a failure there removes the soldier. Dropping the
        // route lets the next tick start afresh toward the shifted place.
        f.anim_frame = 0;
        figure_release_route(id);
    }
}

void throw_javelins(int32_t id, FigureRecord& f, FormationRecord& m) {
    if (++f.reload_ticks > figure_properties(f.type).reload_delay) {
        f.reload_ticks = 0;
        int32_t t = figure_find_enemy_in_range(id, JAVELIN_RANGE);
        if (t) {
            f.attack_timer = 1;
            f.direction = static_cast<int8_t>(route_direction_ratio(f.x, f.y, map_result_x, map_result_y));
        } else {
            f.attack_timer = 0;
        }
    }
    if (f.attack_timer == 0) return;
    // A timer set to 1 above is used in the same call, while map_result still holds the enemy's
    // tile. It moves on to 2 below, so one successful search gives one javelin.
    if (f.attack_timer == 1) {
        figure_launch_missile(id, f.x, f.y, map_result_x, map_result_y, FIGURE_JAVELIN);
        // While this is above 0, stand_at_place sends nobody in the legion off to a new place, and
        // drawn_direction lets soldiers face their own way.
        m.enemy_target_pick = 6;
    }
    f.attack_timer = static_cast<uint8_t>(f.attack_timer + 1 > 100 ? 0 : f.attack_timer + 1);
}

void stand_at_place(int32_t id, FigureRecord& f, FormationRecord& m) {
    f.use_square_layout = 0;
    f.anim_frame = 0;
    figure_tile_update_depth(id);
    int32_t px, py;
    legion_place(m, f, &px, &py);
    // All three counters must have run out before a soldier leaves for a changed place, so recent
    // fighting, throwing or missiles hold him where he stands.
    if ((f.x != px || f.y != py) && m.enemy_target_pick < 1 && m.recent_fight < 1 && m.missile_cooldown < 1) {
        f.action_state = TO_PLACE;
        f.reroute_index = 0;
        return;
    }
    if (f.type == FIGURE_LEGION_JAVELIN) throw_javelins(id, f, m);
    else if (f.type == FIGURE_LEGION_HEAVY) figure_engage_neighbours(id);
}

// A tick either looks for a new target or moves, not both. When no enemy is found the soldier goes
// back to AT_PLACE, and stand_at_place sends him walking if he is off his place.
void chase(int32_t id, FigureRecord& f, int32_t speed) {
    f.use_square_layout = 0;
    const FigureRecord* t = figure_get(f.target_figure_id);
    if (!t || t->state != FIGURE_STATE_ALIVE || t->action_state == FIGURE_ACTION_DYING) f.target_figure_id = 0;
    if (f.target_figure_id == 0) {
        int32_t found = figure_find_enemy(f.x, f.y, CHASE_RANGE);
        FigureRecord* e = figure_get(found);
        if (!e) {
            f.action_state = AT_PLACE;
            f.anim_frame = 0;
            figure_release_route(id);
        } else {
            figure_chase(id, found);
        }
        return;
    }
    figure_move_on_route(id, speed);
    if (!figure_chase_moved(id, set_destination)) {
        f.action_state = AT_PLACE;
        f.anim_frame = 0;
    }
}

// Fighting comes first, then a recent throw in the legion, then the legion's common facing for
// soldiers at their place. direction can also hold a move result outside 0 to 7: walkers then use
// their previous direction, and the mask keeps the remaining cases in range.
int32_t drawn_direction(const FigureRecord& f, const FormationRecord& m) {
    int32_t d;
    if (f.action_state == FIGURE_ACTION_FIGHTING) d = f.attack_direction;
    else if (m.enemy_target_pick != 0) d = f.direction;
    else if (f.action_state == AT_PLACE) d = m.direction;
    else d = f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction;
    return figure_drawn_direction_of(d & 7);
}

void choose_image(FigureRecord& f, const FormationRecord& m) {
    int32_t g = figure_image_group(group_of(f.type));
    int32_t d = drawn_direction(f, m);
    int32_t image;
    if (f.action_state == FIGURE_ACTION_FIGHTING) {
        // Walking takes pictures 0 to 95, 12 frames of 8 directions, so fighting begins at 96. The
        // first pose is held until the timer reaches 12; at 20 the offset is 8 * 4 = 32.
        image = g + 96 + d + (f.attack_timer < 12 ? 0 : 8 * ((f.attack_timer - 12) / 2));
    } else if (f.action_state == FIGURE_ACTION_DYING) {
        // Heavy soldiers have their eight shield pictures at 144 to 151, so their dying pictures
        // start later.
        image = g + (f.type == FIGURE_LEGION_HEAVY ? 152 : 144) + figure_dying_frame(f.wait_ticks);
    } else if (f.action_state == AT_PLACE && f.type == FIGURE_LEGION_JAVELIN) {
        int32_t k = f.attack_timer / 2;
        image = g + 96 + d + 8 * (k < 16 ? throw_frames[k] : 0);
    } else if (f.action_state == AT_PLACE && f.type == FIGURE_LEGION_HEAVY) {
        int shields = m.all_in_place && m.layout == FORMATION_LAYOUT_BLOCK && m.missile_cooldown != 0;
        image = g + (shields ? 144 : 0) + d;
    } else {
        image = g + d + 8 * f.anim_frame;
    }
    f.image = static_cast<int16_t>(image);
}

}  // namespace

// Counts through square rings from the inside out, each clockwise from (0, -r) and 8r tiles long.
// Index 1 gives (0, -1), index 4 gives (1, 1), and index 9 opens ring 2 with (0, -2). Index 0 and
// values above 168 give no shift.
RerouteOffset figure_reroute_offset(int32_t index) {
    if (index < 1 || index > REROUTE_TILES) return {0, 0};
    int32_t r = 1, first = 1;
    while (index >= first + 8 * r) {
        first += 8 * r;
        r++;
    }
    int32_t k = index - first;  // 0 .. 8r - 1 from (0, -r) clockwise
    // k is used up side by side: the right half of the top, then three sides of 2r steps, then the
    // rest of the top. Index 168 is k = 47 on ring 6; 5 remain for the last part, giving (-1, -6).
    if (k <= r) return {k, -r};
    k -= r;
    if (k <= 2 * r) return {r, -r + k};
    k -= 2 * r;
    if (k <= 2 * r) return {r - k, r};
    k -= 2 * r;
    if (k <= 2 * r) return {-r, r - k};
    k -= 2 * r;
    return {-r + k, -r};
}

void figure_action_legion_soldier() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    CityRecord& c = city_current_record();
    c.figures_soldiers_this_tick++;
    f.route_class = 0;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
    f.cart_image = 0;
    FormationRecord* mp = formation_get(f.formation_id);
    // A soldier without a formation works on this empty record, whose in_use of 0 turns him to
    // dying just below, so the handlers need no null test.
    static FormationRecord none{};
    FormationRecord& m = mp ? *mp : none;
    // Testing for the dying state keeps wait_ticks from being reset every tick, which would hold
    // the death at its start.
    if (!m.in_use && f.action_state != FIGURE_ACTION_DYING) {
        f.action_state = FIGURE_ACTION_DYING;
        f.wait_ticks = 0;
    }
    // use_square_layout still has the value from an earlier tick's handler. The place has to be
    // ready before the switch, as AT_FORT compares with it and walk_to_fort heads for it.
    int32_t fort_layout = (f.use_square_layout || f.action_state == TO_FORT) ? static_cast<int32_t>(FORMATION_LAYOUT_SQUARE) : m.layout;
    int32_t fx, fy;
    layout_place(m, fort_layout, f, m.home_x, m.home_y, &fx, &fy);
    f.formation_position_x = static_cast<uint8_t>(fx);
    f.formation_position_y = static_cast<uint8_t>(fy);
    int32_t speed = speed_of(f.type);
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case AT_FORT:
            figure_tile_update_depth(id);
            f.wait_ticks = 0;
            f.use_square_layout = 1;
            f.anim_frame = 0;
            if (f.x != f.formation_position_x || f.y != f.formation_position_y) f.action_state = TO_FORT;
            break;
        case TO_FORT:
        case RETURNING: walk_to_fort(id, f, speed); break;
        case DISBANDED:
            f.use_square_layout = 1;
            set_destination(f, f.source_x, f.source_y);
            figure_move_on_route(id, speed);
            if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) remove(f);
            else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
            break;
        case TO_PLACE: to_place(id, f, m, speed); break;
        case AT_PLACE: stand_at_place(id, f, m); break;
        case CHASING: chase(id, f, speed); break;
        case TO_ACADEMY:
            // Set on each tick of the walk, so the legion has its training before the soldier
            // arrives.
            m.has_military_training = 1;
            f.use_square_layout = 1;
            walk_or_remove(id, f, speed, TO_FORT);
            break;
        case TO_BATTLE:
            f.use_square_layout = 0;
            set_destination(f, c.exit_point_x, c.exit_point_y);
            figure_move_on_route(id, speed);
            if (f.direction == FIGURE_MOVE_ARRIVED) {
                f.action_state = AT_BATTLE;
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_BLOCKED) {
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
                remove(f);
            }
            break;
        case AT_BATTLE:
            // ghost stays set until FROM_BATTLE clears it; this state neither moves the soldier
            // nor ends by itself.
            f.ghost = 1;
            f.use_square_layout = 1;
            break;
        case FROM_BATTLE:
            f.ghost = 0;
            walk_to_fort(id, f, speed);
            break;
        default: break;
    }
    choose_image(f, m);
}

void figure_action_legion_standard() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    f.route_class = 0;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 15 ? 0 : f.anim_frame + 1);
    const FormationRecord* m = formation_get(f.formation_id);
    if (!m || !m->in_use) return;
    // The standard jumps instead of walking, so it is taken off its old tile before the position
    // changes and linked again only when all position fields agree.
    figure_tile_unlink(id);
    int32_t x = m->is_at_fort ? m->home_x : m->destination_x;
    int32_t y = m->is_at_fort ? m->home_y : m->destination_y;
    f.x = static_cast<uint8_t>(x);
    f.y = static_cast<uint8_t>(y);
    f.grid_offset = static_cast<int16_t>(map_grid_offset(x, y));
    f.exact_x = static_cast<int16_t>(x * 15 + 7);
    f.exact_y = static_cast<int16_t>(y * 15 + 7);
    figure_tile_link(id);
    int32_t morale = m->morale < 0 ? 0 : m->morale > 100 ? 100 : m->morale;
    // Morale 100 gives picture 0, morale 0 gives 20, and 73 gives 20 - 14 = 6; the clamp keeps the
    // result within these 21 pictures.
    f.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_MORALE) + 20 - morale / 5);
    int32_t banner = m->figure_type == FIGURE_LEGION_HEAVY ? 0 : m->figure_type == FIGURE_LEGION_JAVELIN ? 9 : 18;
    // Each legion type has nine banner pictures: 0 to 7 follow frames 0 to 15, two ticks each, and
    // 8 is held while the whole legion is in place.
    int32_t frame = m->all_in_place ? 8 : f.anim_frame / 2;
    f.cart_image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_LEGION_BANNERS) + banner + frame);
}
