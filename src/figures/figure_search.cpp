/*
 * Finds targets by scanning the figure array from id 1 upwards, and keeps a chase going once a
 * target is chosen. The two searches for chasers take a tile and fall back on the first match when
 * no better one is found; the two for missiles share nearest_in_flight, take a figure and have no
 * such fallback. Results beyond the returned id travel through the globals figure_target_distance,
 * map_result_x and map_result_y, so a caller must read them before the next search overwrites
 * them.
 */
#include "figures/figure_search.h"

#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/tile_query.h"
#include "shell/calc.h"

namespace {

constexpr uint8_t NATIVE_ATTACKING = 159;

// A dying figure can still have the alive state, so the action state has to be tested as well.
int fit(const FigureRecord& f) { return f.state == FIGURE_STATE_ALIVE && f.action_state != FIGURE_ACTION_DYING; }

int is_legion_soldier(int32_t type) { return type >= FIGURE_LEGION_JAVELIN && type <= FIGURE_LEGION_HEAVY; }

int invader(int32_t type) { return type >= FIGURE_ENEMY_43 && type <= FIGURE_ENEMY_LEGION_HEAVY; }

// The numbers are FigureType values, in the row order of the type property table: 41 is the
// native, 65 the fishing marker, 68 to 70 the animals.
int missile_target_excluded(int32_t type) {
    switch (type) {
        case 0: case 6: case 14: case 36: case 37: case 41: case 65: return 1;
        default: return (type >= 58 && type <= 63) || (type >= 67 && type <= 71);
    }
}

}  // namespace

int figure_is_hostile_target(const FigureRecord& f) {
    return invader(f.type) || f.type == FIGURE_WOLF || (f.type == FIGURE_NATIVE && f.action_state == NATIVE_ATTACKING);
}

int32_t figure_find_legion_soldier(int32_t x, int32_t y) {
    int32_t best = 0, first = 0;
    figure_target_distance = 10000;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (!fit(f) || !is_legion_soldier(f.type)) continue;
        // Noted before the targeted test, so that a soldier who already has an attacker is still
        // returned when no free one exists; the distance then stays at 10000.
        if (first == 0) first = id;
        if (f.targeted_by_figure_id) continue;
        int32_t d = calc_distance_max(x, y, f.x, f.y);
        if (d < figure_target_distance) {
            best = id;
            figure_target_distance = d;
        }
    }
    return best ? best : first;
}

int32_t figure_find_enemy(int32_t x, int32_t y, int32_t range) {
    int32_t best = 0, first = 0;
    figure_target_distance = 10000;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (!fit(f)) continue;
        int hostile = invader(f.type) || f.type == FIGURE_RIOTER ||
                      (f.type == FIGURE_NATIVE && f.action_state == NATIVE_ATTACKING);
        if (!hostile) continue;
        // Noted before the range test, so the fallback may lie farther away than range.
        if (first == 0) first = id;
        int32_t d = calc_distance_max(x, y, f.x, f.y);
        if (d > range) continue;
        // Doubled only after the range test, so it affects the choice but not who qualifies: a
        // free enemy at 7 beats a targeted one at 4, which counts as 8. The global keeps the
        // doubled value.
        if (f.targeted_by_figure_id) d *= 2;
        if (d < figure_target_distance) {
            best = id;
            figure_target_distance = d;
        }
    }
    return best ? best : first;
}

namespace {

// The nearest figure strictly closer than the range, by the weight the
// filter gives (negative: left out), with a clear missile path; its tile in
// map_result_x / map_result_y.
template <typename Weigh>
int32_t nearest_in_flight(int32_t figure, int32_t range, Weigh weigh) {
    const FigureRecord* s = figure_get(figure);
    // Starting from the range makes the comparison below strict: at range 10 a figure at 10 is
    // left out. When nothing is found the global still holds the range.
    figure_target_distance = range;
    if (!s) return 0;
    int32_t best = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (!fit(f)) continue;
        int32_t extra = weigh(f);
        if (extra < 0) continue;
        int32_t d = calc_distance_max(s->x, s->y, f.x, f.y) + extra;
        // The path is tested last, only for a figure that would become the new best.
        if (d >= figure_target_distance || !figure_missile_path_clear(s->x, s->y, f.x, f.y)) continue;
        best = id;
        figure_target_distance = d;
        map_result_x = f.x;
        map_result_y = f.y;
    }
    return best;
}

}  // namespace

int32_t figure_find_enemy_in_range(int32_t figure, int32_t range) {
    return nearest_in_flight(figure, range, [](const FigureRecord& f) { return figure_is_hostile_target(f) ? 0 : -1; });
}

int32_t figure_find_enemy_missile_target(int32_t figure, int32_t range, int32_t with_citizens) {
    return nearest_in_flight(figure, range, [with_citizens](const FigureRecord& f) {
        if (missile_target_excluded(f.type)) return -1;
        if (is_legion_soldier(f.type)) return 0;
        // The extra 5 counts against the range too: a citizen at 4 weighs 9 and loses to a soldier
        // at 8, and at range 10 a citizen at 5 is already out.
        return with_citizens && f.is_friendly == 1 ? 5 : -1;
    });
}

void figure_chase(int32_t id, int32_t target) {
    FigureRecord* f = figure_get(id);
    FigureRecord* t = figure_get(target);
    // Both records must exist before either is written, so the link between chaser and target is
    // never half made.
    if (!f || !t) return;
    f->destination_x = t->x;
    f->destination_y = t->y;
    f->target_figure_id = static_cast<int16_t>(target);
    t->targeted_by_figure_id = static_cast<int16_t>(id);
    f->target_creation_serial = t->creation_serial;
    figure_release_route(id);
}

int figure_chase_moved(int32_t id, void (*re_aim)(FigureRecord& f, int32_t x, int32_t y)) {
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    // The direction field holds a movement result at this point, so this must run after the figure
    // has moved.
    if (f->direction == FIGURE_MOVE_BLOCKED || f->direction == FIGURE_MOVE_NO_ROUTE) {
        f->target_figure_id = 0;
        return 0;
    }
    if (f->direction == FIGURE_MOVE_ARRIVED) {
        // When the target no longer exists the old destination stays, but the route is released
        // and the result is still 1.
        if (const FigureRecord* t = figure_get(f->target_figure_id)) re_aim(*f, t->x, t->y);
        figure_release_route(id);
    }
    return 1;
}
