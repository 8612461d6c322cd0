// The commerce god's effects on the stores: the fullest store burns or loses
// goods; the emptiest granary is filled.
#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/destruction.h"
#include "city/granary.h"
#include "city/house.h"
#include "city/risk.h"
#include "city/warehouse.h"
#include "scenario/trade.h"
#include "shell/sound.h"

namespace {

// Counted in loads, while the granary limit below is in units; at 100 units a load both come to 16
// loads.
constexpr int32_t CURSE_WAREHOUSE_LOADS = 16;
constexpr int32_t CURSE_GRANARY_UNITS = 1600;
constexpr int32_t BLESSING_LOADS = 6;
constexpr int32_t FOODS[4] = {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT};

// warehouse_amount_of answers 0 for a warehouse whose chain of spaces is incomplete, so such a
// warehouse counts as empty here.
int32_t warehouse_loads(int32_t id) {
    int32_t loads = 0;
    for (int32_t r = 1; r < 16; r++) loads += warehouse_amount_of(id, r);
    return loads;
}

int32_t granary_food(const BuildingRecord& g) {
    int32_t units = 0;
    for (int32_t f : FOODS) units += g.granary_stock[f];
    return units;
}

}  // namespace

void storage_god_curse(int32_t major) {
    int32_t chosen = 0, most = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        // Granary units are divided by 100 to compare with warehouse loads: 1650 units count as
        // 16. The strict comparison below passes over empty stores and leaves a tie with the lower
        // id.
        int32_t held = building_is_in_use(b, BUILDING_WAREHOUSE) ? warehouse_loads(id)
                       : building_is_in_use(b, BUILDING_GRANARY) ? granary_food(b) / 100
                                                                  : 0;
        if (held > most) {
            most = held;
            chosen = id;
        }
    }
    if (!chosen) return;
    BuildingRecord& b = building_records[chosen];
    if (major) {
        // Posted before the destruction, while the record still describes the standing store.
        city_notify_message(MESSAGE_FIRE, b.type, b.grid_offset, 0, 0);
        building_destroy_linked(chosen, 1);
        building_collapse(chosen, 0);
        sound_effect_play(SOUND_EFFECT_EXPLOD1);
        risk_rebuild_routes();
    } else if (b.type == BUILDING_WAREHOUSE) {
        warehouse_remove_any(chosen, CURSE_WAREHOUSE_LOADS);
    } else {
        int32_t left = CURSE_GRANARY_UNITS;
        // left carries the amount still to be taken from one food to the next, in the order of
        // FOODS.
        for (int32_t f : FOODS) left = granary_remove_food_current(chosen, f, left);
    }
}

void storage_god_blessing() {
    int32_t chosen = 0, least = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!building_is_in_use(b, BUILDING_GRANARY)) continue;
        // The first granary found is taken whatever it holds, since least has no meaning until
        // then; on a tie the lower id stays.
        if (!chosen || granary_food(b) < least) {
            chosen = id;
            least = granary_food(b);
        }
    }
    if (!chosen) return;
    // Six calls for each of the four foods, 24 in all, whatever the granary's settings.
    for (int32_t f : FOODS)
        for (int32_t k = 0; k < BLESSING_LOADS; k++) granary_add_food(chosen, f, 0);
}
