/*
 * Finds the warehouse a trader or dock worker should go to and books single loads in and out of
 * it. Each search first fills the candidate lists from the trade rules, then scores every usable
 * warehouse by its spaces and adds the distance, the lowest total winning. Cursors kept in the
 * city record rotate through the goods, so a search changes state and the next one starts from
 * another resource. Booking is a separate step that looks at the spaces again, because a search
 * reserves nothing.
 */
#include "scenario/trade_warehouse.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/storage.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "scenario/trade.h"

int32_t trade_export_candidates[16];
int32_t trade_import_candidates[16];

namespace {

// A score starts here and only goes down, so a warehouse still at this value offers nothing and is
// left out.
constexpr int32_t SCORE_START = 32;
constexpr int32_t TRIP_LOADS_MAX = 8;

struct Spaces {
    BuildingRecord* at[WAREHOUSE_SPACES] = {};  // nullptr: missing, counts as empty
};

BuildingRecord* warehouse(int32_t id) {
    BuildingRecord* b = building_get(id);
    return b && b->type == BUILDING_WAREHOUSE ? b : nullptr;
}

// Follows the chain of building parts from the warehouse. The first link that is not a warehouse
// space ends the walk, and the remaining entries stay null.
Spaces spaces_of(const BuildingRecord& w) {
    Spaces s;
    int32_t next = w.next_part_building_id;
    for (int k = 0; k < WAREHOUSE_SPACES; k++) {
        BuildingRecord* b = building_get(next);
        if (!b || b->type != BUILDING_WAREHOUSE_SPACE) break;
        s.at[k] = b;
        next = b->next_part_building_id;
    }
    return s;
}

bool holds(const BuildingRecord* space, int32_t r) { return space && space->sub_type == r; }
bool empty(const BuildingRecord* space) { return !space || space->sub_type == 0; }

const StorageSettings& settings_of(const BuildingRecord& w) {
    // Static because the function returns a reference, which must outlive the call.
    static const StorageSettings accept_all{};
    return w.storage_id < STORAGE_CAPACITY ? storage_settings[w.storage_id] : accept_all;
}

bool refuses(const StorageSettings& s, int32_t r) { return s.resource_mode[r] == STORAGE_REFUSE; }

// Runs 1 to 15 and wraps to 1. A cursor outside that range also becomes 1, so after one step it is
// fit to index the resource arrays.
int32_t step_resource(int32_t r) { return r >= 15 || r < 1 ? 1 : r + 1; }

bool usable(const BuildingRecord& b) {
    return b.state == BUILDING_STATE_IN_USE && b.type == BUILDING_WAREHOUSE && b.has_road_access &&
           b.distance_from_entry > 0;
}

// The destination tile of the chosen warehouse; 0 when it has none.
int32_t destination(int32_t id) {
    const BuildingRecord* w = building_get(id);
    if (!w) return 0;
    // The warehouse's own x and y serve as the target only when the access value is exactly 1;
    // otherwise a road tile is searched for around it.
    if (w->has_road_access == 1) {
        map_result_x = w->x;
        map_result_y = w->y;
        return id;
    }
    return map_best_road_tile(w->x, w->y, 3) ? id : 0;
}

// Keeps the index inside the yearly count table for any input: a trade city out of range, or 0 for
// a native trader, gives route 0.
int32_t route_of(int32_t trade_city) {
    if (trade_city < 1 || trade_city >= TRADE_CITY_COUNT) return 0;
    return trade_cities[size_t(trade_city)].route_id % TRADE_ROUTE_COUNT;
}

// The ranked search shared by the three: score(w) is below SCORE_START for a
// candidate; the lowest score plus distance wins, the first on a tie.
template <typename Score>
int32_t best_warehouse(int32_t x, int32_t y, int32_t entry_distance, Score score) {
    int32_t best = 0, best_total = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& w = building_records[id];
        if (!usable(w)) continue;
        int32_t s = score(w);
        if (s >= SCORE_START) continue;
        // Goods and distance share one scale: score 16 at distance 10 totals 26 and loses to score
        // 20 at distance 5, which totals 25.
        int32_t total = s + building_distance_estimate(w.x, w.y, x, y, entry_distance, w.distance_from_entry);
        if (!best || total < best_total) {
            best = id;
            best_total = total;
        }
    }
    // Only the winner is tried; when it has no reachable road tile the search returns 0 instead of
    // falling back to the second best.
    return best ? destination(best) : 0;
}

// Steps a docker cursor once, then on until it names a candidate; false when
// none of the fifteen does.
bool cursor_to_candidate(int32_t& cursor, const int32_t* candidates) {
    // Stepping before testing makes repeated calls take turns. With candidates 2 and 7 and the
    // cursor at 3, this call stops at 7 and the next wraps round to 2.
    cursor = step_resource(cursor);
    for (int k = 0; k < 15 && !candidates[cursor]; k++) cursor = step_resource(cursor);
    return candidates[cursor] != 0;
}

}  // namespace

int32_t trade_caravan_find_warehouse(int32_t figure_id, int32_t x, int32_t y, int32_t trade_city,
                                     int32_t entry_distance) {
    const FigureRecord* f = figure_get(figure_id);
    if (!f) return 0;
    int32_t n_import = 0;
    for (int32_t r = 1; r < 16; r++) {
        // Directions cross here: what the trader buys is the city's export. Each direction closes
        // once the trip has reached eight loads, and a native trader never brings imports.
        trade_export_candidates[r] =
            f->trip_loads_bought >= TRIP_LOADS_MAX ? 0 : trade_can_export(city_current, trade_city, r);
        trade_import_candidates[r] = !trade_city || f->trip_loads_sold >= TRIP_LOADS_MAX
                                         ? 0
                                         : trade_can_import(city_current, trade_city, r);
        n_import += trade_import_candidates[r];
    }
    CityRecord& c = city_current_record();
    return best_warehouse(x, y, entry_distance, [&](const BuildingRecord& w) {
        const StorageSettings& s = settings_of(w);
        // Above 0 this proves that the warehouse accepts at least one resource, so the cursor loop
        // below, which tries all fifteen, ends on an accepted one.
        int32_t n_here = 0;
        for (int32_t r = 1; r < 16; r++)
            n_here += !refuses(s, r) && trade_can_import(city_current, trade_city, r);
        // One space with an exportable good and two empty ones give 32 - 4 - 16 - 16 = -4 when
        // imports are possible, so room for imports outweighs goods to fetch.
        int32_t score = SCORE_START;
        Spaces spaces = spaces_of(w);
        for (const BuildingRecord* space : spaces.at) {
            if (space && space->sub_type >= 1 && space->sub_type < 16 && trade_export_candidates[space->sub_type])
                score -= 4;
            if (n_import <= 0 || n_here <= 0 || s.empty_all) continue;
            // A reference into the city record: the cursor moves on for each space examined,
            // across all warehouses, and keeps its place for the next search.
            int32_t& cursor = c.caravan_import_cursor;
            for (int k = 0; k < 15; k++) {
                cursor = step_resource(cursor);
                if (!refuses(s, cursor)) break;
            }
            if (refuses(s, cursor)) continue;
            if (empty(space)) score -= 16;
            else if (holds(space, cursor) && space->loads_stored < WAREHOUSE_SPACE_LOADS &&
                     trade_import_candidates[cursor])
                score -= 8;
        }
        return score;
    });
}

namespace {

// A dock worker's search: the cursor names the good, then the warehouses of
// the dock's road network are ranked, for an import by room for it, for an
// export by loads of it.
int32_t docker_find(bool import, int32_t x, int32_t y, int32_t trade_city, int32_t entry_distance,
                    int32_t road_network) {
    int32_t* candidates = import ? trade_import_candidates : trade_export_candidates;
    for (int32_t r = 1; r < 16; r++)
        candidates[r] = import ? trade_can_import(city_current, trade_city, r) : trade_can_export(city_current, trade_city, r);
    CityRecord& c = city_current_record();
    int32_t& cursor = import ? c.docker_import_cursor : c.docker_export_cursor;
    if (!cursor_to_candidate(cursor, candidates)) return 0;
    // The good is fixed before ranking, so all warehouses are compared for the same resource.
    const int32_t r = cursor;
    return best_warehouse(x, y, entry_distance, [&](const BuildingRecord& w) {
        if (w.road_network_id != road_network) return SCORE_START;
        const StorageSettings& s = settings_of(w);
        if (import && (refuses(s, r) || s.empty_all)) return SCORE_START;
        // For an import, two empty spaces and one partly filled with the good give 32 - 8 - 8 - 4
        // = 12. For an export each space holding the good takes off 1, however many loads it has.
        int32_t score = SCORE_START;
        for (const BuildingRecord* space : spaces_of(w).at) {
            if (!import) score -= holds(space, r) && space->loads_stored >= 1;
            else if (empty(space)) score -= 8;
            else if (holds(space, r) && space->loads_stored < WAREHOUSE_SPACE_LOADS) score -= 4;
        }
        return score;
    });
}

}  // namespace

int32_t trade_docker_find_import_warehouse(int32_t x, int32_t y, int32_t trade_city, int32_t entry_distance,
                                           int32_t road_network) {
    return docker_find(true, x, y, trade_city, entry_distance, road_network);
}

int32_t trade_docker_find_export_warehouse(int32_t x, int32_t y, int32_t trade_city, int32_t entry_distance,
                                           int32_t road_network) {
    return docker_find(false, x, y, trade_city, entry_distance, road_network);
}

int trade_import_into_warehouse(int32_t warehouse_id, int32_t resource, int32_t trade_city) {
    const BuildingRecord* w = warehouse(warehouse_id);
    if (!w || resource < 1 || resource >= 16) return 0;
    Spaces spaces = spaces_of(*w);
    BuildingRecord* chosen = nullptr;
    // A partly filled space of the same good is topped up first, which keeps empty spaces free for
    // other goods.
    for (BuildingRecord* space : spaces.at)
        if (!chosen && holds(space, resource) && space->loads_stored >= 1 && space->loads_stored < 4) chosen = space;
    // Unlike in the scoring, a missing space does not count as empty here, since there is no
    // record to store the load in.
    for (BuildingRecord* space : spaces.at)
        if (!chosen && space && space->sub_type == 0) chosen = space;
    if (!chosen) return 0;
    warehouse_store_import(city_current, int32_t(chosen - building_records), resource);
    // Counted only after the load is stored, so a refused import does not use up the yearly limit.
    trade_route_traded[route_of(trade_city)][resource]++;
    return 1;
}

int trade_export_from_warehouse(int32_t warehouse_id, int32_t resource, int32_t trade_city) {
    const BuildingRecord* w = warehouse(warehouse_id);
    if (!w || resource < 1 || resource >= 16) return 0;
    for (BuildingRecord* space : spaces_of(*w).at) {
        if (!holds(space, resource) || space->loads_stored < 1) continue;
        CityRecord& c = city_current_record();
        // The city totals must move together with the space's own count: one load less stored is
        // one more load of room.
        c.warehouse_room[resource]++;
        c.resource_stored[resource]--;
        space->loads_stored--;
        // Clearing the type of an emptied space lets it take any resource again.
        if (space->loads_stored == 0) space->sub_type = 0;
        int32_t price = trade_prices[size_t(resource)].sell_price;
        // The blessing doubles the income: a price of 100 pays 200 into both the treasury and the
        // yearly export account.
        int32_t paid = c.ship_blessing_active ? 2 * price : price;
        c.treasury += paid;
        c.export_income_this_year += paid;
        trade_route_traded[route_of(trade_city)][resource]++;
        // Called last, once the load count and type have their new values.
        warehouse_space_set_image(int32_t(space - building_records));
        return 1;
    }
    return 0;
}
