/*
 * Runs one tick for the whole figure array. The city's per-tick counters are cleared first, then
 * each used slot drops a stale attacker, becomes figure_current_id, runs its action and is deleted
 * if it asked for removal.
 */
#include "figures/figure_tick.h"

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_action.h"

namespace {

void clear_tick_counters() {
    CityRecord& c = city_current_record();
    c.figures_enemies_this_tick = 0;
    c.figures_rioters_this_tick = 0;
    c.figures_attacking_natives_this_tick = 0;
    c.figures_animals_this_tick = 0;
    c.figures_imperial_soldiers_this_tick = 0;
    c.figures_soldiers_this_tick = 0;
    c.chariots_alive = 0;
    // Unlike the counters above, this one carries over between ticks and stops at 0.
    if (c.figures_hostile_countdown > 0) c.figures_hostile_countdown--;
}

// A kept attacker that is gone, or now aims elsewhere, no longer targets us.
void forget_stale_attacker(int32_t id, FigureRecord& f) {
    if (f.targeted_by_figure_id == 0) return;
    const FigureRecord* other = figure_get(f.targeted_by_figure_id);
    if (!other || other->state != FIGURE_STATE_ALIVE || other->target_figure_id != id) f.targeted_by_figure_id = 0;
}

}  // namespace

void figure_update_all() {
    figure_live_count = 0;
    clear_tick_counters();
    // A figure created by an action in a higher slot still runs in this tick; one in a lower slot
    // waits for the next.
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state == FIGURE_STATE_FREE) continue;
        forget_stale_attacker(id, f);
        figure_live_count++;
        figure_current_id = id;
        figure_action_for(f.type)();
        if (f.state == FIGURE_STATE_REMOVE) figure_delete(id);
    }
}
