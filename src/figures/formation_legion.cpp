/*
 * Turns orders and staffing needs into changes on formation and figure records. An order checks
 * that its target can be reached, updates the formation, then rewrites the action of the members
 * free to obey. Recruiting works in two stages: a fort first publishes its need in the formation
 * record, and a barracks later picks among the published needs and creates the soldier. Both
 * functions that create figures expect the barracks' road tile in map_result_x and map_result_y on
 * entry and copy it before further road searches reuse those globals.
 */
#include "figures/formation_legion.h"

#include "city/figure_spawn.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/model.h"
#include "map/route_flood.h"
#include "map/tile_query.h"
#include "shell/calc.h"
#include "shell/warning_post.h"

namespace {

constexpr uint8_t ACTION_LEGION_TO_FORT = 81;
constexpr uint8_t ACTION_LEGION_DISBANDED = 82;
constexpr uint8_t ACTION_LEGION_TO_PLACE = 83;
constexpr uint8_t ACTION_LEGION_TO_ACADEMY = 85;
constexpr uint8_t ACTION_SENTRY_FROM_BARRACKS = 174;
constexpr int32_t WARNING_LEGION_MORALE_LOW = 51;

int busy_fighting(const FigureRecord& f) {
    return f.action_state == FIGURE_ACTION_FIGHTING || f.action_state == FIGURE_ACTION_DYING;
}

// Every listed member not fighting or dying takes the order, unless the
// legion wavers badly or routs; a first waver is steadied by each order.
void send_members(int32_t id, FormationRecord& m, uint8_t action) {
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        // Member ids are taken as packed from slot 0, so the first zero ends the list.
        if (m.figure_ids[k] == 0) break;
        FigureRecord* f = figure_get(m.figure_ids[k]);
        if (!f || f->state != FIGURE_STATE_ALIVE || busy_fighting(*f)) continue;
        if (m.rout_count != 0 || m.waver_count > 1) continue;
        // Asked for once per obeying member, not once per order. The counters are read again on
        // the next turn of the loop, so a change to them takes effect for the remaining members.
        if (m.waver_count == 1) formation_change_morale(id, 10);
        if (action == ACTION_LEGION_TO_PLACE) f->reroute_index = 0;
        f->action_state = action;
        // A route still held would lead to the earlier destination. Without one,
        // figure_move_on_route searches anew on the next tile change.
        figure_release_route(m.figure_ids[k]);
    }
}

// Floods from the legion's tile and reads the distance left at the target. The route_distance grid
// is shared, so the value must be read before another flood runs.
int reachable_from_legion(const FormationRecord& m, int32_t x, int32_t y) {
    route_flood_citizen(m.x, m.y, x, y);
    int32_t o = route_tile_offset(x, y);
    return o >= 0 && route_distance[o] > 0;
}

// The need doubles as a priority: formation_legion_recruit serves 3 before 2 before 1, and 0 asks
// for nobody. The value 3 also makes the barracks' stored weapons a condition.
int32_t recruit_need(int32_t soldier) {
    switch (soldier) {
        case FIGURE_LEGION_HEAVY: return 3;
        case FIGURE_LEGION_JAVELIN: return 2;
        case FIGURE_LEGION_FAST: return 1;
        default: return 0;
    }
}

// The nearest working military academy to the fort with a road beside it.
int32_t nearest_academy(const BuildingRecord& fort) {
    int32_t best = 0, best_distance = 10000;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != BUILDING_MILITARY_ACADEMY) continue;
        if (b.num_workers < building_model_row(b.type).laborers) continue;
        int32_t d = calc_distance_max(fort.x, fort.y, b.x, b.y);
        // Strictly less, so of two academies at the same distance the lower id wins.
        if (d < best_distance) {
            best = id;
            best_distance = d;
        }
    }
    // 0 when none qualifies. The road is not tested here; the caller checks it for the one academy
    // chosen.
    return best;
}

}  // namespace

void formation_legion_order_move(int32_t x, int32_t y, int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m || !m->in_use || !m->is_legion || m->cursed_lose_orders != 0) return;
    if (x == m->x && y == m->y) return;
    if (!reachable_from_legion(*m, x, y)) return;
    m->destination_x = static_cast<uint8_t>(x);
    m->destination_y = static_cast<uint8_t>(y);
    // Clearing this also stops recruiting, since formation_legion_update_need publishes no need
    // for a legion away from its fort.
    m->is_at_fort = 0;
    // Only a warning: the order still goes out, and send_members decides who obeys.
    if (m->morale <= 20) warning_post(WARNING_LEGION_MORALE_LOW);
    send_members(id, *m, ACTION_LEGION_TO_PLACE);
}

void formation_legion_order_return(int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m || !m->in_use || !m->is_legion || m->cursed_lose_orders != 0) return;
    if (!reachable_from_legion(*m, m->home_x, m->home_y)) return;
    // Set when the order is given, not on arrival, so the fort can ask for recruits while its
    // soldiers are still walking home.
    m->is_at_fort = 1;
    send_members(id, *m, ACTION_LEGION_TO_FORT);
}

void formation_legion_update_need(int32_t fort) {
    const BuildingRecord* b = building_get(fort);
    if (!b) return;
    FormationRecord* m = formation_get(b->formation_id);
    if (!m || !m->in_use || !m->is_legion) return;
    // Cleared before the checks, so that a legion that is away, cursed or full leaves no stale
    // need for the barracks to serve.
    m->legion_recruit_type = 0;
    if (!m->is_at_fort || m->cursed_lose_orders != 0 || m->num_figures == m->max_figures) return;
    if (m->num_figures < m->max_figures) {
        m->legion_recruit_type = static_cast<int16_t>(recruit_need(m->figure_type));
        return;
    }
    int32_t excess = m->num_figures - m->max_figures;
    // Dismisses from the highest slot down. With 16 figures and room for 12, excess is 4 and, if
    // those slots are filled, members 15, 14, 13 and 12 go. Empty slots do not count toward the
    // excess.
    for (int32_t k = FORMATION_MEMBERS - 1; k >= 0 && excess > 0; k--) {
        FigureRecord* f = figure_get(m->figure_ids[k]);
        if (!f) continue;
        f->action_state = ACTION_LEGION_DISBANDED;
        excess--;
    }
    formation_rebuild_members();
}

int formation_legion_recruit(int32_t barracks) {
    BuildingRecord* bk = building_get(barracks);
    if (!bk) return 0;
    // Copied now because map_has_road_near below writes its own result into the same globals.
    int32_t rx = map_result_x, ry = map_result_y;
    int32_t best = 0, best_need = 0, best_distance = 10000;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion || m.in_distant_battle || m.legion_recruit_type <= 0) continue;
        if (m.legion_recruit_type == 3 && bk->loads_stored <= 0) continue;
        const BuildingRecord* fort = building_get(m.building_id);
        if (!fort) continue;
        int32_t d = calc_distance_max(bk->x, bk->y, fort->x, fort->y);
        // Need comes first and distance only breaks ties: a fort with need 3 at distance 40 beats
        // one with need 2 at distance 5.
        if (m.legion_recruit_type > best_need || (m.legion_recruit_type == best_need && d < best_distance)) {
            best = i;
            best_need = m.legion_recruit_type;
            best_distance = d;
        }
    }
    if (best == 0) return 0;
    FormationRecord& m = formations[best];
    FigureRecord* f = figure_get(figure_create(bk->city_id, m.figure_type, rx, ry, 0));
    // No figure slot: nothing was recruited and no weapon is spent.
    if (!f) return 0;
    f->formation_id = static_cast<int16_t>(best);
    f->use_square_layout = 1;
    if (m.figure_type == FIGURE_LEGION_HEAVY && bk->loads_stored > 0) bk->loads_stored--;
    const BuildingRecord* fort = building_get(m.building_id);
    int32_t academy = fort ? nearest_academy(*fort) : 0;
    const BuildingRecord* a = building_get(academy);
    // On success the globals hold the road tile beside the academy, which becomes the recruit's
    // destination. Otherwise the recruit goes straight to the fort.
    if (a && map_has_road_near(a->x, a->y, a->size, 2)) {
        f->action_state = ACTION_LEGION_TO_ACADEMY;
        f->destination_x = static_cast<uint8_t>(map_result_x);
        f->destination_y = static_cast<uint8_t>(map_result_y);
    } else {
        f->action_state = ACTION_LEGION_TO_FORT;
    }
    // Needed after formation_id is set, so that the member list takes in the new soldier.
    formation_rebuild_members();
    return 1;
}

int figure_sentry_send(int32_t barracks) {
    const BuildingRecord* bk = building_get(barracks);
    if (!bk || sentry_request_weeks <= 0) return 0;
    int32_t rx = map_result_x, ry = map_result_y;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& t = building_records[id];
        if (t.state != BUILDING_STATE_IN_USE || t.type != BUILDING_TOWER || t.num_workers <= 0) continue;
        // The tower must have no sentry yet and share the barracks' road network. The first match
        // by id is served, whatever its distance.
        if (t.figure_id != 0 || t.road_network_id != bk->road_network_id) continue;
        int32_t sentry = figure_create(bk->city_id, FIGURE_TOWER_SENTRY, rx, ry, 0);
        FigureRecord* f = figure_get(sentry);
        if (!f) return 0;
        // Tower and sentry point at each other; the tower's figure_id keeps it from being served
        // again on a later call.
        t.figure_id = static_cast<int16_t>(sentry);
        f->agent_for = static_cast<int16_t>(id);
        f->action_state = ACTION_SENTRY_FROM_BARRACKS;
        if (map_has_road_near(t.x, t.y, t.size, 2)) {
            f->destination_x = static_cast<uint8_t>(map_result_x);
            f->destination_y = static_cast<uint8_t>(map_result_y);
        } else {
            f->state = FIGURE_STATE_REMOVE;
        }
        return 1;
    }
    return 0;
}

void figure_sentries_remove_near(int32_t x, int32_t y) {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.type != FIGURE_TOWER_SENTRY || f.action_state == FIGURE_ACTION_DYING)
            continue;
        // Only marks the figure; the record is not freed here. Sentries already dying are left to
        // finish.
        if (calc_distance_max(f.x, f.y, x, y) <= 1) f.state = FIGURE_STATE_REMOVE;
    }
}
