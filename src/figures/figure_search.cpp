#include "figures/figure_search.h"

#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "map/tile_query.h"
#include "shell/calc.h"

namespace {

constexpr uint8_t NATIVE_ATTACKING = 159;

int fit(const FigureRecord& f) { return f.state == FIGURE_STATE_ALIVE && f.action_state != FIGURE_ACTION_DYING; }

int is_legion_soldier(int32_t type) { return type >= FIGURE_LEGION_JAVELIN && type <= FIGURE_LEGION_HEAVY; }

int invader(int32_t type) { return type >= FIGURE_ENEMY_43 && type <= FIGURE_ENEMY_LEGION_HEAVY; }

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
        if (first == 0) first = id;
        int32_t d = calc_distance_max(x, y, f.x, f.y);
        if (d > range) continue;
        if (f.targeted_by_figure_id) d *= 2;
        if (d < figure_target_distance) {
            best = id;
            figure_target_distance = d;
        }
    }
    return best ? best : first;
}

int32_t figure_find_enemy_in_range(int32_t figure, int32_t range) {
    const FigureRecord* s = figure_get(figure);
    figure_target_distance = range;
    if (!s) return 0;
    int32_t best = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (!fit(f) || !figure_is_hostile_target(f)) continue;
        int32_t d = calc_distance_max(s->x, s->y, f.x, f.y);
        if (d >= figure_target_distance || !figure_missile_path_clear(s->x, s->y, f.x, f.y)) continue;
        best = id;
        figure_target_distance = d;
        map_result_x = f.x;
        map_result_y = f.y;
    }
    return best;
}

int32_t figure_find_enemy_missile_target(int32_t figure, int32_t range, int32_t with_citizens) {
    const FigureRecord* s = figure_get(figure);
    figure_target_distance = range;
    if (!s) return 0;
    int32_t best = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (!fit(f) || missile_target_excluded(f.type)) continue;
        int32_t d = calc_distance_max(s->x, s->y, f.x, f.y);
        if (!is_legion_soldier(f.type)) {
            if (!with_citizens || f.is_friendly != 1) continue;
            d += 5;
        }
        if (d >= figure_target_distance || !figure_missile_path_clear(s->x, s->y, f.x, f.y)) continue;
        best = id;
        figure_target_distance = d;
        map_result_x = f.x;
        map_result_y = f.y;
    }
    return best;
}
