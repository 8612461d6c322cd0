#include "city/risk.h"

#include "city/building.h"
#include "figures/action_prefect.h"
#include "shell/calc.h"

int32_t burning_ruins;
int32_t risk_nearest_fire_distance;

// stub: replaced when its module is built
void risk_update_burning_ruins() {}
void risk_update_fire_and_collapse() {}
void risk_update_crime() {}
void risk_new_fire_direction() {}
void storage_god_curse(int32_t) {}
void storage_god_blessing() {}

// stub: scans the building array until the burning-ruin list is built
int32_t risk_find_nearest_fire(int32_t x, int32_t y) {
    int32_t best = 0, best_distance = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != BUILDING_RUINS || b.ruin_plague) continue;
        if (b.distance_from_entry == 0 || figure_prefect_attending(id)) continue;
        int32_t d = calc_distance_max(x, y, b.x, b.y);
        if (best == 0 || d < best_distance) {
            best = id;
            best_distance = d;
        }
    }
    risk_nearest_fire_distance = best_distance;
    return best;
}
