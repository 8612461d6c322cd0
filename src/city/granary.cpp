/*
 * Keeps the books of food in granaries and answers the questions of the carts that fill and empty
 * them. granary_update_food_stock recounts a city's totals and refreshes road access, which the
 * spare list, the counts and the searches then read. granaries_list_spare notes which granaries
 * can give food away; granary_choose_task and granary_find_supplier work from that snapshot, and
 * granary_take_for_cart moves the food out of the source. Throughout, slot 0 of granary_stock is
 * the free room and the later slots hold food, so a booking must change both sides by the same
 * amount.
 */
#include "city/granary.h"

#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/log.h"

int32_t granary_spare_list[GRANARY_SPARE_MAX];
int32_t granary_spare_count;
int32_t granary_spare_food[16];
int32_t granaries_getting[7];
int32_t granaries_accepting[7];
int32_t granary_cart_food;

namespace {

constexpr int32_t FOODS[4] = {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT};
constexpr int32_t GRANARY_FOOD_SLOTS = 7;
constexpr int32_t CART_UNITS_MAX = 800;
constexpr int32_t STOCKED_UNITS = 400;

// The gate for ids that come from outside or from the spare list: null unless the record is a
// granary in use at this moment.
BuildingRecord* granary_record(int32_t id) {
    BuildingRecord* b = building_get(id);
    return b && building_is_in_use(*b, BUILDING_GRANARY) ? b : nullptr;
}

int32_t food_held(const BuildingRecord& g) {
    // Starts at slot 1 because slot 0 is free room and would make an empty granary look full.
    int32_t units = 0;
    for (int32_t f = 1; f < GRANARY_FOOD_SLOTS; f++) units += g.granary_stock[f];
    return units;
}

bool gets(const BuildingRecord& g, int32_t food) {
    return storage_settings_of(g).resource_mode[food] == STORAGE_GET;
}

bool stockpiled(int32_t food) { return city_current_record().resource_stockpiled[food] != 0; }

// The common frame of the searches: candidates on the road network, the
// strictly smallest score, the winner's centre left as the tile to walk to.
template <typename Score>
int32_t best_granary(int32_t road_network, Score score) {
    // A negative score rejects a candidate. Equal scores keep the lower id, as a later one must be
    // strictly smaller. When nothing qualifies the result is 0 and map_result_x and map_result_y
    // keep their former values, so callers must test the id first.
    int32_t best = 0, best_score = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& g = building_records[id];
        if (!building_is_in_use(g, BUILDING_GRANARY) || !g.has_road_access || g.distance_from_entry <= 0 ||
            g.road_network_id != road_network)
            continue;
        int32_t s = score(g);
        if (s < 0) continue;
        if (!best || s < best_score) {
            best = id;
            best_score = s;
        }
    }
    if (best) {
        map_result_x = building_records[best].x + 1;
        map_result_y = building_records[best].y + 1;
    }
    return best;
}

// The staffing gate of the destination searches.
bool fully_staffed(const BuildingRecord& g) {
    if (building_staffing_percent(g) >= 100) return true;
    // Tells the caller's side that a granary was passed over for lack of staff. The searches call
    // this before they look at the storage settings, so a granary that refuses the food is counted
    // too.
    storage_understaffed_seen++;
    return false;
}

}  // namespace

int granary_food_valid(int32_t food) {
    return food == RESOURCE_WHEAT || food == RESOURCE_VEGETABLES || food == RESOURCE_FIGS || food == RESOURCE_MEAT;
}

void granary_update_food_stock(int32_t city) {
    if (city < 0 || city >= CITY_RECORD_COUNT) return;
    CityRecord& c = city_records[city];
    for (int32_t& v : c.granary_food_stored) v = 0;
    // The totals are rebuilt from nothing, so calling this again does not add the same stock
    // twice.
    c.food_stored_total = c.food_types_available = c.food_supply_months = c.granaries_working = 0;
    c.granaries_understaffed = c.granaries_not_working = c.granaries_not_working_with_food = 0;
    for (BuildingRecord& g : building_records) {
        if (!building_is_in_use(g, BUILDING_GRANARY)) continue;
        // The stored flag is renewed here, and the spare list, the counts and the searches rely on
        // it. A granary without a road is left out of the working, understaffed and not working
        // counts alike.
        g.has_road_access = map_road_at_side_middle(g.x, g.y) ? 1 : 0;
        if (!g.has_road_access) continue;
        int32_t staffing = building_staffing_percent(g);
        // The staffing classes overlap: at 70 percent a granary is both understaffed and working,
        // at 40 percent it is understaffed and not working, and its food stays out of the city's
        // totals.
        if (staffing < 100) c.granaries_understaffed++;
        if (staffing < 50) {
            c.granaries_not_working++;
            if (food_held(g) > 0) c.granaries_not_working_with_food++;
            continue;
        }
        // Slot 0 is summed as well, which gives the free room of the working granaries; the food
        // totals below therefore begin at slot 1.
        for (int32_t f = 0; f < GRANARY_FOOD_SLOTS; f++) c.granary_food_stored[f] += g.granary_stock[f];
        c.granaries_working++;
        if (food_held(g) > STOCKED_UNITS && !tutorial_granary_done) {
            // Set before the notices go out, so the message is posted once even if several
            // granaries pass 400 units in the same loop.
            tutorial_granary_done = 1;
            city_notify_build_menu();
            city_notify_message(MESSAGE_GRANARY_STOCKED, 0, 0, 1, 1);
        }
    }
    for (int32_t f = 1; f < GRANARY_FOOD_SLOTS; f++) {
        if (c.granary_food_stored[f] == 0) continue;
        c.food_stored_total += c.granary_food_stored[f];
        c.food_types_available++;
    }
    // Half a unit per person and month: 1000 people eat 500 units, so 1800 stored units last 3
    // whole months.
    c.food_consumption_month = c.population * 50 / 100;
    // The test also guards the division, since a population of 0 or 1 gives a consumption of 0.
    if (c.food_consumption_month >= 1) c.food_supply_months = c.food_stored_total / c.food_consumption_month;
    else c.food_supply_months = c.food_stored_total > 0 ? 1 : 0;
    // Replaces the number of food types and the months of supply, but leaves food_stored_total as
    // counted.
    if (scenario_settings.rome_supplies_wheat) {
        c.food_types_available = 1;
        c.food_supply_months = 12;
    }
}

void granaries_update_stocks() {
    if (!city_records[CITY_PLAYER].active) return;
    granary_update_food_stock(CITY_PLAYER);
    if (!scenario_settings.rome_supplies_wheat) return;
    // Under Roman supply the markets do not depend on granaries: slot 0 of their inventory is set
    // back to 200 on each call, whatever was sold.
    for (BuildingRecord& b : building_records)
        if (building_is_in_use(b, BUILDING_MARKET)) b.market_inventory[0] = 200;
}

void granaries_list_spare() {
    granary_spare_count = 0;
    for (int32_t& v : granary_spare_food) v = 0;
    int32_t unlisted = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& g = building_records[id];
        if (!building_is_in_use(g, BUILDING_GRANARY) || !g.has_road_access || g.distance_from_entry <= 0) continue;
        int32_t sum = 0;
        for (int32_t food : FOODS) {
            // Food a granary is itself trying to get is not spare, or two getters could carry the
            // same food back and forth.
            if (gets(g, food)) continue;
            granary_spare_food[food] += g.granary_stock[food];
            sum += g.granary_stock[food];
        }
        // The citywide totals are raised before this test, so they include small remains of
        // unlisted granaries. Two granaries with 60 spare wheat each add 120 to the total, yet
        // neither is listed.
        if (sum <= 100) continue;
        if (granary_spare_count < GRANARY_SPARE_MAX) granary_spare_list[granary_spare_count++] = id;
        else unlisted++;
    }
    // The list keeps its saved-game size; the granaries past it wait for a
    // week with fewer spare granaries.
    static int32_t logged_unlisted = 0;
    // Logs when the overflow begins and stays quiet while it lasts; a call in which the list fits
    // arms the message again.
    if (unlisted && !logged_unlisted) log_line("ERR:Spare granaries not listed ", nullptr, unlisted);
    logged_unlisted = unlisted;
}

namespace {

// Per food slot the granaries that pass test; 1 when any did.
template <typename Test>
int count_granaries(int32_t (&counts)[7], Test test) {
    // Cleared before the early return, so no old counts survive while Rome supplies the wheat.
    for (int32_t& v : counts) v = 0;
    if (scenario_settings.rome_supplies_wheat) return 0;
    int any = 0;
    for (const BuildingRecord& g : building_records) {
        if (!building_is_in_use(g, BUILDING_GRANARY) || !g.has_road_access || building_staffing_percent(g) < 100)
            continue;
        const StorageSettings& s = storage_settings_of(g);
        if (s.empty_all) continue;
        for (int32_t f = 0; f < GRANARY_FOOD_SLOTS; f++) {
            if (!test(g, s.resource_mode[f])) continue;
            counts[f]++;
            any = 1;
        }
    }
    return any;
}

}  // namespace

int granaries_count_getting() {
    return count_granaries(granaries_getting, [](const BuildingRecord& g, uint8_t mode) {
        // Getting needs more than one load of free room, while accepting below asks for at least
        // 1200 units, half of a granary's capacity.
        return g.granary_stock[0] > 100 && mode == STORAGE_GET;
    });
}

int granaries_count_accepting() {
    return count_granaries(granaries_accepting, [](const BuildingRecord& g, uint8_t mode) {
        return g.granary_stock[0] > 1199 && mode != STORAGE_REFUSE;
    });
}

int32_t granary_find_accepting(int ignore_stockpiling, int32_t x, int32_t y, int32_t food, int32_t entry_distance,
                               int32_t road_network) {
    if (!granary_food_valid(food) || scenario_settings.rome_supplies_wheat) return 0;
    // The flag lifts the stockpiling ban and nothing else; a granary's own refusal or emptying
    // order still holds.
    if (stockpiled(food) && !ignore_stockpiling) return 0;
    return best_granary(road_network, [&](const BuildingRecord& g) -> int32_t {
        if (!fully_staffed(g)) return -1;
        const StorageSettings& s = storage_settings_of(g);
        // Exactly one load of room is enough here, matching what granary_add_food will take.
        // granary_find_getting is stricter and wants more than one load.
        if (s.resource_mode[food] == STORAGE_REFUSE || s.empty_all || g.granary_stock[0] < STORAGE_LOAD_UNITS)
            return -1;
        return building_distance_estimate(g.x + 1, g.y + 1, x, y, entry_distance, g.distance_from_entry);
    });
}

int32_t granary_find_getting(int32_t x, int32_t y, int32_t food, int32_t entry_distance, int32_t road_network) {
    if (!granary_food_valid(food) || scenario_settings.rome_supplies_wheat || stockpiled(food)) return 0;
    return best_granary(road_network, [&](const BuildingRecord& g) -> int32_t {
        if (!fully_staffed(g)) return -1;
        const StorageSettings& s = storage_settings_of(g);
        if (s.resource_mode[food] != STORAGE_GET || s.empty_all || g.granary_stock[0] <= STORAGE_LOAD_UNITS)
            return -1;
        return building_distance_estimate(g.x + 1, g.y + 1, x, y, entry_distance, g.distance_from_entry);
    });
}

// Looks for a listed granary on the same road network that holds something this one gets and the
// other does not. The asking granary can never choose itself, because no food passes both tests
// for the same record.
int32_t granary_find_supplier(int32_t granary) {
    const BuildingRecord* g = granary_record(granary);
    if (!g || storage_settings_of(*g).empty_all || scenario_settings.rome_supplies_wheat) return 0;
    int any = 0;
    for (int32_t food : FOODS) any |= gets(*g, food);
    if (!any) return 0;
    int32_t best = 0, best_score = 0;
    for (int32_t k = 0; k < granary_spare_count; k++) {
        int32_t id = granary_spare_list[k];
        // Checked again because the list is a snapshot and a granary on it may have gone since it
        // was made.
        const BuildingRecord* c = granary_record(id);
        if (!c || c->road_network_id != g->road_network_id) continue;
        int32_t amount = 0;
        for (int32_t food : FOODS)
            if (gets(*g, food) && !gets(*c, food)) amount += c->granary_stock[food];
        if (amount <= 0) continue;
        int32_t score = building_distance_estimate(c->x + 1, c->y + 1, g->x + 1, g->y + 1, g->distance_from_entry,
                                                   c->distance_from_entry);
        // A small stock counts as twice as far: 300 units at distance 20 score 40 and lose to 500
        // units at distance 30.
        if (amount <= 400) score *= 2;
        if (!best || score < best_score) {
            best = id;
            best_score = score;
        }
    }
    if (best) {
        map_result_x = building_records[best].x + 1;
        map_result_y = building_records[best].y + 1;
    }
    return best;
}

// Half staffing is enough to send a cart out, although the searches for a place to deliver demand
// full staffing. An emptying granary carries out its lowest filled food slot and never fetches.
int32_t granary_choose_task(int32_t granary) {
    const BuildingRecord* g = granary_record(granary);
    if (!g || building_staffing_percent(*g) < 50) return -1;
    if (storage_settings_of(*g).empty_all) {
        for (int32_t f = 1; f < GRANARY_FOOD_SLOTS; f++)
            if (g->granary_stock[f] > 0) return f;
        return -1;
    }
    if (g->granary_stock[0] <= 0) return -1;
    // Compares with the citywide spare total, which ignores road networks, so
    // granary_find_supplier may still find no source after a 0 from here.
    for (int32_t food : FOODS)
        if (gets(*g, food) && granary_spare_food[food] > 100) return 0;
    return -1;
}

int granary_add_food(int32_t granary, int32_t food, int count) {
    BuildingRecord* g = granary_record(granary);
    if (!g || !granary_food_valid(food)) return 0;
    // A load is all or nothing: the cart keeps what does not fit.
    if (g->granary_stock[0] < STORAGE_LOAD_UNITS) return 0;
    if (count) city_current_record().food_delivered_this_month += STORAGE_LOAD_UNITS;
    // The load moves from free room into the food slot, which keeps the sum of the slots constant.
    // The city's granary_food_stored is not touched here and follows at the next recount.
    g->granary_stock[food] = static_cast<int16_t>(g->granary_stock[food] + STORAGE_LOAD_UNITS);
    g->granary_stock[0] = static_cast<int16_t>(g->granary_stock[0] - STORAGE_LOAD_UNITS);
    return 1;
}

int32_t granary_amount_of(int32_t granary, int32_t food) {
    const BuildingRecord* g = granary_record(granary);
    // Slot 0 passes this test, so asking for food 0 returns the free room.
    if (!g || food < 0 || food >= GRANARY_FOOD_SLOTS || food == RESOURCE_OLIVES || food == RESOURCE_VINES) return 0;
    return g->granary_stock[food];
}

// Returns what could not be taken, so a caller can go on to another granary with the rest. Asking
// for 300 where 120 are held takes 120 and returns 180; a bad granary, food or city returns the
// full request.
int32_t granary_remove_food(int32_t city, int32_t granary, int32_t food, int32_t units) {
    if (units < 1) return 0;
    BuildingRecord* g = granary_record(granary);
    if (!g || !granary_food_valid(food) || city < 0 || city >= CITY_RECORD_COUNT) return units;
    int32_t taken = units < g->granary_stock[food] ? units : g->granary_stock[food];
    g->granary_stock[food] = static_cast<int16_t>(g->granary_stock[food] - taken);
    g->granary_stock[0] = static_cast<int16_t>(g->granary_stock[0] + taken);
    // Keeps the city's figure in step with the removal until the next recount.
    city_records[city].granary_food_stored[food] -= taken;
    return units - taken;
}

int32_t granary_remove_food_current(int32_t granary, int32_t food, int32_t units) {
    return granary_remove_food(city_current, granary, food, units);
}

int32_t granary_take_for_cart(int32_t getter, int32_t source) {
    const BuildingRecord* g = granary_record(getter);
    const BuildingRecord* s = granary_record(source);
    if (!g || !s || getter == source) return 0;
    int32_t food = 0, most = 0;
    for (int32_t f : FOODS) {
        // Same rule as in granary_find_supplier, so the cart does not take food the source is
        // collecting. Among the foods that pass, the one the source holds most of wins, and a tie
        // goes to the earlier entry in FOODS.
        if (!gets(*g, f) || gets(*s, f)) continue;
        if (s->granary_stock[f] > most) {
            food = f;
            most = s->granary_stock[f];
        }
    }
    if (!food) return 0;
    // With 950 units at the source and 630 free at the getter, 800 is cut to 630, which makes 6
    // loads: 600 units leave the source.
    int32_t units = most < CART_UNITS_MAX ? most : CART_UNITS_MAX;
    if (units > g->granary_stock[0]) units = g->granary_stock[0];
    // Only whole loads leave: the cart carries loads, not units.
    int32_t loads = units / STORAGE_LOAD_UNITS;
    // The getter's room is not reserved for the trip, so granary_add_food tests it again on
    // arrival.
    granary_remove_food(city_current, source, food, loads * STORAGE_LOAD_UNITS);
    granary_cart_food = food;
    return loads;
}
