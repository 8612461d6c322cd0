#include "city/problems.h"

#include "map/building.h"
#include "figures/figure.h"

namespace {

// A walker waiting with goods that found no destination.
constexpr uint8_t FIGURE_ACTION_CART_WAITING = 20;

// The building's own walker, stuck with its goods. The id comes from a saved
// record: it must name a live figure that this building sent out.
bool walker_stuck(int32_t building_id, const BuildingRecord& b) {
    int32_t id = b.figure_id;
    if (!figure_id_valid(id)) return false;
    const FigureRecord& f = figure_records[id];
    if (f.state != FIGURE_STATE_ALIVE || f.agent_for != building_id) return false;
    return f.action_state == FIGURE_ACTION_CART_WAITING && f.cart_problem != 0;
}

}  // namespace

int building_has_problem(int32_t building_id, const BuildingRecord& b) {
    if (b.house_size) return 0;
    switch (b.type) {
        case BUILDING_FOUNTAIN:
        case BUILDING_BATHS: return b.has_water_access == 0;
        default: break;
    }
    if (b.type >= BUILDING_WINE_WORKSHOP && b.type <= BUILDING_POTTERY_WORKSHOP)
        return b.loads_stored < 1 || walker_stuck(building_id, b);
    if (b.type >= BUILDING_WHEAT_FARM && b.type <= BUILDING_CLAY_PIT) return walker_stuck(building_id, b);
    return 0;
}

void building_mark_problems() {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && building_has_problem(id, b)) b.show_on_problem_overlay = 1;
    }
}
