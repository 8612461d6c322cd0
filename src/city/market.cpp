/*
 * Decides where a market's buyer goes next and for what. market_choose_supplier gathers, per
 * inventory slot, how many granaries and warehouses can supply it and which is nearest, then picks
 * the slot the market needs most. It returns the supplier's id and leaves the slot in
 * market_fetch_slot. A call is more than a query, since it also runs down the market's demand
 * counters.
 */
#include "city/market.h"

#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/warehouse.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/calc.h"

namespace {

// These index market_inventory. The four foods must stay first and together, because loops run
// from WHEAT to MEAT.
enum Slot : int32_t { WHEAT, VEGETABLES, FIGS, MEAT, WINE, OIL, FURNITURE, POTTERY };
constexpr int32_t SEARCH_DISTANCE = 40;

struct Candidates {
    int32_t count[MARKET_SLOTS] = {};
    int32_t nearest[MARKET_SLOTS] = {};
    int32_t distance[MARKET_SLOTS] = {SEARCH_DISTANCE, SEARCH_DISTANCE, SEARCH_DISTANCE, SEARCH_DISTANCE,
                                      SEARCH_DISTANCE, SEARCH_DISTANCE, SEARCH_DISTANCE, SEARCH_DISTANCE};
    void offer(int32_t slot, int32_t id, int32_t d) {
        count[slot]++;
        // Only a strictly shorter distance replaces the choice, so on a tie the lower id stays.
        if (d < distance[slot]) {
            distance[slot] = d;
            nearest[slot] = id;
        }
    }
};

bool reachable(const BuildingRecord& b) { return b.has_road_access && b.distance_from_entry > 0; }

// A demand counter gates its goods slot and runs down by one each time.
void gate(Candidates& c, int32_t slot, int16_t& demand) {
    // A demand of 2 lets two calls through and blocks the third. The counter falls even if another
    // slot is chosen.
    if (demand < 1) c.count[slot] = 0;
    else demand--;
}

}  // namespace

int32_t market_choose_supplier(int32_t market) {
    BuildingRecord* m = building_get(market);
    if (!m || !building_is_in_use(*m, BUILDING_MARKET)) return 0;
    Candidates c;
    const CityRecord& city = city_current_record();
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!reachable(b)) continue;
        int32_t d = calc_distance_max(m->x, m->y, b.x, b.y);
        if (d >= SEARCH_DISTANCE) continue;
        if (building_is_in_use(b, BUILDING_GRANARY)) {
            if (scenario_settings.rome_supplies_wheat || b.road_network_id != m->road_network_id) continue;
            constexpr int32_t foods[4][2] = {
                {WHEAT, RESOURCE_WHEAT}, {VEGETABLES, RESOURCE_VEGETABLES}, {FIGS, RESOURCE_FIGS}, {MEAT, RESOURCE_MEAT}};
            for (const auto& f : foods)
                if (b.granary_stock[f[1]] != 0) c.offer(f[0], id, d);
        } else if (building_is_in_use(b, BUILDING_WAREHOUSE)) {
            constexpr int32_t goods[4][2] = {
                {WINE, RESOURCE_WINE}, {OIL, RESOURCE_OIL}, {POTTERY, RESOURCE_POTTERY}, {FURNITURE, RESOURCE_FURNITURE}};
            for (const auto& g : goods)
                if (!city.resource_stockpiled[g[1]] && warehouse_amount_of(id, g[1]) > 0) c.offer(g[0], id, d);
        }
    }
    gate(c, POTTERY, m->market_demand_pottery);
    gate(c, FURNITURE, m->market_demand_furniture);
    gate(c, OIL, m->market_demand_oil);
    gate(c, WINE, m->market_demand_wine);

    constexpr int32_t order[MARKET_SLOTS] = {WHEAT, VEGETABLES, FIGS, MEAT, POTTERY, FURNITURE, OIL, WINE};
    int any = 0;
    for (int32_t s : order) any |= c.count[s] > 0;
    if (!any) return 0;
    // An empty slot comes first, taken in the order above, so an empty food slot goes before an
    // empty goods slot.
    int32_t chosen = -1;
    for (int32_t s : order)
        if (chosen < 0 && c.count[s] > 0 && m->market_inventory[s] == 0) chosen = s;
    if (chosen < 0) {
        // Next comes the lowest stock under 50: with wheat at 30 and oil at 10, oil is fetched.
        int32_t lowest = 50;
        for (int32_t s : order)
            if (c.count[s] > 0 && m->market_inventory[s] < lowest) {
                lowest = m->market_inventory[s];
                chosen = s;
            }
    }
    if (chosen < 0) {
        // Once every obtainable slot holds 50 or more, only foods are topped up. The loop does not
        // stop at the first match, so the last food below its limit is taken.
        constexpr int32_t limits[4] = {600, 400, 400, 400};
        for (int32_t s = WHEAT; s <= MEAT; s++)
            if (c.count[s] > 0 && m->market_inventory[s] < limits[s]) chosen = s;
    }
    if (chosen < 0) return 0;
    m->market_fetch_slot = static_cast<uint8_t>(chosen);
    return c.nearest[chosen];
}

// Gives the largest single food stock, not the sum: 100 wheat and 300 figs give 300.
int32_t market_max_food_stock(int32_t building) {
    const BuildingRecord* m = building_get(building);
    if (!m || m->type != BUILDING_MARKET) return 0;
    int32_t most = 0;
    for (int32_t s = WHEAT; s <= MEAT; s++)
        if (m->market_inventory[s] > most) most = m->market_inventory[s];
    return most;
}
