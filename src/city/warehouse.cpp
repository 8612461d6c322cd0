/*
 * Keeps the goods of the warehouses: booking loads in and out, choosing stores and cart errands,
 * and trading with caravans and ships. A warehouse is a main record linked to a chain of eight
 * space records, and the goods lie in the spaces, one resource to a space. Each booking changes
 * the space, the city's room and stock tallies and the map picture together, and
 * warehouse_update_stocks rebuilds the tallies from the spaces. Cursors in the city record spread
 * adding, removing and importing over warehouses and resources from call to call. Functions that
 * send a figure somewhere return an id and may leave the target tile in map_result_x and
 * map_result_y.
 */
#include "city/warehouse.h"

#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/granary.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/workshop.h"
#include "figures/figure.h"
#include "map/building_parts.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"

int32_t warehouse_fetch_resource;

namespace {

constexpr int32_t TRIP_LOADS_MAX = 8;
constexpr int32_t WAREHOUSE_LOADS_MAX = WAREHOUSE_SPACES * WAREHOUSE_SPACE_LOADS;

// The spaces of a warehouse in chain order. A link to a record that is no
// longer a warehouse space ends the chain: that record was freed or reused.
struct Chain {
    // Entries from count onwards stay null. Loop up to count, or test complete() before walking
    // the whole array.
    BuildingRecord* at[WAREHOUSE_SPACES] = {};
    int32_t count = 0;
    bool complete() const { return count == WAREHOUSE_SPACES; }
};

// The limit of eight also stops a chain that links back to itself. Callers may get fewer spaces
// than eight and must allow for that.
Chain chain_of(const BuildingRecord& main) {
    Chain c;
    int32_t next = main.next_part_building_id;
    while (c.count < WAREHOUSE_SPACES) {
        BuildingRecord* s = building_get(next);
        if (!s || s->state == BUILDING_STATE_FREE || s->type != BUILDING_WAREHOUSE_SPACE) break;
        c.at[c.count++] = s;
        next = s->next_part_building_id;
    }
    return c;
}

// The gate for warehouse ids in this code: an id that does not name a warehouse in use gives
// nullptr, and the callers then do nothing or return their failure value.
BuildingRecord* main_record(int32_t id) {
    BuildingRecord* b = building_get(id);
    return b && building_is_in_use(*b, BUILDING_WAREHOUSE) ? b : nullptr;
}

// An id is the record's index, so the pointer must point into building_records.
int32_t id_of(const BuildingRecord* b) { return static_cast<int32_t>(b - building_records); }

bool city_valid(int32_t city) { return city >= 0 && city < CITY_RECORD_COUNT; }
bool resource_valid(int32_t r) { return r >= 1 && r < STORAGE_RESOURCE_COUNT; }

// sub_type 0 marks an empty space, which takes any resource. A used space takes more of its own
// resource up to four loads.
bool has_room_for(const BuildingRecord& s, int32_t r) {
    return s.sub_type == 0 || (s.sub_type == r && s.loads_stored < WAREHOUSE_SPACE_LOADS);
}

// Makes no checks: the city and resource must be valid, and has_room_for must have accepted the
// space. The picture comes last because it is worked out from the new contents.
void book_in(int32_t city, BuildingRecord& space, int32_t r) {
    CityRecord& c = city_records[city];
    c.warehouse_room[r]--;
    c.resource_stored[r]++;
    space.sub_type = static_cast<int16_t>(r);
    space.loads_stored++;
    warehouse_space_set_image(id_of(&space));
}

// Takes up to n loads from the space; returns how many it gave.
int32_t book_out(CityRecord& c, BuildingRecord& space, int32_t n) {
    // Read first, because emptying the space sets sub_type to 0 and the tallies below still need
    // the resource.
    int32_t r = space.sub_type;
    int32_t taken = n < space.loads_stored ? n : space.loads_stored;
    space.loads_stored = static_cast<int16_t>(space.loads_stored - taken);
    // Asking for 5 loads from a space with 3 takes 3 and turns the space back into an empty one,
    // open to any resource.
    if (space.loads_stored <= 0) {
        space.loads_stored = 0;
        space.sub_type = 0;
    }
    if (resource_valid(r)) {
        c.warehouse_room[r] = static_cast<int16_t>(c.warehouse_room[r] + taken);
        c.resource_stored[r] = static_cast<int16_t>(c.resource_stored[r] - taken);
    }
    warehouse_space_set_image(id_of(&space));
    return taken;
}

// Runs its effects once, when the first pottery is in stock; the done flag then blocks it. It
// reads the stock tally, so it has to be called after the load is booked in.
void pottery_stage(int32_t city) {
    if (city_records[city].resource_stored[RESOURCE_POTTERY] <= 0 || tutorial_pottery_done) return;
    tutorial_pottery_done = 1;
    tutorial_pottery_year = year;
    city_notify_build_menu();
    city_notify_message(MESSAGE_POTTERY_STORED, 0, 0, 1, 1);
}

// Looks at the current city, not at a city passed to the caller.
bool stockpiled(int32_t r) { return city_current_record().resource_stockpiled[r] != 0; }

// The working barracks recorded in the city, or nullptr.
const BuildingRecord* working_barracks() {
    const CityRecord& c = city_current_record();
    const BuildingRecord* b = building_get(c.barracks_building_id);
    return b && building_is_in_use(*b, BUILDING_BARRACKS) && b->num_workers > 0 ? b : nullptr;
}

// Walks the ring 1 to 15: after 15 comes 1, and a value out of range also restarts at 1.
int32_t step_resource(int32_t r) { return r >= 15 || r < 1 ? 1 : r + 1; }

}  // namespace

// The order matters: first road access for the main records, then for their spaces, then the
// recount, which skips warehouses without access.
void warehouse_update_stocks(int32_t city) {
    if (!city_valid(city)) return;
    CityRecord& c = city_records[city];
    for (BuildingRecord& b : building_records) {
        if (!building_is_in_use(b, BUILDING_WAREHOUSE)) continue;
        // 1 when the narrow lookup finds a road, 2 when just the wider one does, 0 for none.
        // storage_find_warehouse_for picks the target tile by this value.
        b.has_road_access = map_best_road_tile(b.x, b.y, 1) ? 1 : map_best_road_tile(b.x, b.y, 3) ? 2 : 0;
    }
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& s = building_records[id];
        if (!building_is_in_use(s, BUILDING_WAREHOUSE_SPACE)) continue;
        const BuildingRecord* main = building_get(building_main_part(id));
        // A main record with 0 leaves the space's own flag as it was, so the recount asks the main
        // record instead.
        if (main && main->has_road_access) s.has_road_access = main->has_road_access;
    }
    warehouse_recount(c.warehouse_room, c.resource_stored);
}

// Builds both tallies anew from the spaces. room[0] counts the loads that empty spaces could take,
// room[r] what still fits in spaces already holding r. One empty space and one with 3 loads of r
// give room[0] = 4, room[r] = 1 and stored[r] = 3.
void warehouse_recount(int16_t room[STORAGE_RESOURCE_COUNT], int16_t stored[STORAGE_RESOURCE_COUNT]) {
    for (int32_t r = 0; r < STORAGE_RESOURCE_COUNT; r++) room[r] = stored[r] = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& s = building_records[id];
        if (!building_is_in_use(s, BUILDING_WAREHOUSE_SPACE)) continue;
        const BuildingRecord* main = building_get(building_main_part(id));
        if (!main || !main->has_road_access) continue;
        if (s.sub_type == 0) {
            room[0] = static_cast<int16_t>(room[0] + WAREHOUSE_SPACE_LOADS);
        } else if (resource_valid(s.sub_type)) {
            room[s.sub_type] = static_cast<int16_t>(room[s.sub_type] + WAREHOUSE_SPACE_LOADS - s.loads_stored);
            stored[s.sub_type] = static_cast<int16_t>(stored[s.sub_type] + s.loads_stored);
        }
    }
}

void storage_update_warehouses() {
    if (city_records[CITY_PLAYER].active) warehouse_update_stocks(CITY_PLAYER);
}

// space_id may name a space or the warehouse itself. A given space is used if it has room;
// otherwise the first one in the chain that has. That may be an empty space even when a later one
// is partly filled with the same resource. Returns 0 with nothing changed when no space fits.
// Staffing and settings are not considered.
int warehouse_add_load(int32_t city, int32_t space_id, int32_t resource) {
    BuildingRecord* given = building_get(space_id);
    if (!given || !city_valid(city) || !resource_valid(resource)) return 0;
    if (given->state != BUILDING_STATE_IN_USE) return 0;
    if (given->type != BUILDING_WAREHOUSE_SPACE && given->type != BUILDING_WAREHOUSE) return 0;
    BuildingRecord* main = main_record(building_main_part(space_id));
    if (!main) return 0;
    BuildingRecord* space = given;
    if (given->type == BUILDING_WAREHOUSE || !has_room_for(*given, resource)) {
        space = nullptr;
        Chain chain = chain_of(*main);
        for (int32_t k = 0; k < chain.count && !space; k++)
            if (has_room_for(*chain.at[k], resource)) space = chain.at[k];
        if (!space) return 0;
    }
    book_in(city, *space, resource);
    // After the booking, so that the stock tally includes this load.
    pottery_stage(city);
    return 1;
}

// Starts at the warehouse used last and goes once round all building ids, filling each warehouse
// before moving on. Loads that fit nowhere are lost without notice, as nothing is returned.
void warehouses_add_resource(int32_t city, int32_t resource, int32_t loads) {
    if (!city_valid(city)) return;
    int16_t& cursor = city_records[city].warehouse_cursor;
    int32_t id = cursor >= 1 && cursor < BUILDING_CAPACITY ? cursor : 1;
    for (int32_t step = 0; step < BUILDING_CAPACITY - 1 && loads > 0; step++) {
        if (main_record(id)) {
            // Moves on even if this warehouse then takes nothing, so the cursor rests on the last
            // warehouse tried.
            cursor = static_cast<int16_t>(id);
            while (loads > 0 && warehouse_add_load(city, id, resource)) loads--;
        }
        if (++id >= BUILDING_CAPACITY) id = 1;
    }
}

// Shares its cursor with warehouses_add_resource. Returns the loads actually taken, which can be
// fewer than asked for.
int32_t warehouses_remove_resource(int32_t city, int32_t resource, int32_t loads) {
    if (!city_valid(city)) return 0;
    int16_t& cursor = city_records[city].warehouse_cursor;
    int32_t id = cursor >= 1 && cursor < BUILDING_CAPACITY ? cursor : 1;
    int32_t left = loads;
    for (int32_t step = 0; step < BUILDING_CAPACITY - 1 && left > 0; step++) {
        if (main_record(id)) {
            cursor = static_cast<int16_t>(id);
            // The callee returns what it could not take, and that is the demand on the next
            // warehouse.
            left = warehouse_remove_resource(city, id, resource, left);
        }
        if (++id >= BUILDING_CAPACITY) id = 1;
    }
    return loads - left;
}

// Returns the loads still missing, not those taken: asking for 5 where 3 are held gives 2. With an
// invalid argument the full request comes back.
int32_t warehouse_remove_resource(int32_t city, int32_t warehouse, int32_t resource, int32_t loads) {
    BuildingRecord* main = main_record(warehouse);
    if (!main || !city_valid(city) || !resource_valid(resource)) return loads;
    Chain chain = chain_of(*main);
    for (int32_t k = 0; k < chain.count && loads > 0; k++)
        if (chain.at[k]->sub_type == resource) loads -= book_out(city_records[city], *chain.at[k], loads);
    return loads;
}

// Empties spaces in chain order, whatever they hold, and charges the tallies of the current city.
void warehouse_remove_any(int32_t warehouse, int32_t loads) {
    BuildingRecord* main = main_record(warehouse);
    if (!main) return;
    Chain chain = chain_of(*main);
    for (int32_t k = 0; k < chain.count && loads > 0; k++)
        if (chain.at[k]->sub_type != 0) loads -= book_out(city_current_record(), *chain.at[k], loads);
}

// An incomplete chain counts as holding nothing, although the removal functions still take from
// the spaces it has.
int32_t warehouse_amount_of(int32_t warehouse, int32_t resource) {
    const BuildingRecord* main = main_record(warehouse);
    if (!main) return 0;
    Chain chain = chain_of(*main);
    if (!chain.complete()) return 0;
    int32_t loads = 0;
    // Walking the whole array is allowed because complete() has ruled out null entries.
    for (const BuildingRecord* s : chain.at)
        if (s->sub_type == resource) loads += s->loads_stored;
    return loads;
}

// 0 while a space is empty or the chain is incomplete, 1 when all 32 loads are there, 2 when each
// space is in use but some have room. Seven full spaces and one with a single load make 29, hence
// 2.
int32_t warehouse_fullness(int32_t warehouse) {
    const BuildingRecord* main = main_record(warehouse);
    if (!main) return 0;
    Chain chain = chain_of(*main);
    if (!chain.complete()) return 0;
    int32_t loads = 0;
    for (const BuildingRecord* s : chain.at) {
        if (s->sub_type == 0) return 0;
        loads += s->loads_stored;
    }
    return loads < WAREHOUSE_LOADS_MAX ? 2 : 1;
}

// Returns the id of a space, not of its warehouse, or 0. The lowest distance score wins and a tie
// stays with the lower id. source is the warehouse to leave out, so that goods are not sent back
// to where they came from.
int32_t storage_find_warehouse_for(int32_t source, int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                   int32_t road_network) {
    if (!resource_valid(resource)) return 0;
    int32_t best = 0, best_score = 10000;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& s = building_records[id];
        if (!building_is_in_use(s, BUILDING_WAREHOUSE_SPACE) || !s.has_road_access || s.distance_from_entry <= 0 ||
            s.road_network_id != road_network)
            continue;
        int32_t main_id = building_main_part(id);
        const BuildingRecord* main = main_record(main_id);
        if (!main || main_id == source) continue;
        const StorageSettings& settings = storage_settings_of(*main);
        if (settings.resource_mode[resource] == STORAGE_REFUSE || settings.empty_all) continue;
        // Anything below full staffing rules the warehouse out. The counter goes up once for each
        // space examined, so one understaffed warehouse can add eight.
        if (building_staffing_percent(*main) < 100) {
            storage_understaffed_seen++;
            continue;
        }
        // A score of 0 stands for no room and is passed over below, so a candidate must score from
        // 1 to 9999.
        int32_t score = has_room_for(s, resource)
                            ? building_distance_estimate(s.x, s.y, x, y, entry_distance, s.distance_from_entry)
                            : 0;
        if (score > 0 && score < best_score) {
            best = id;
            best_score = score;
        }
    }
    const BuildingRecord* main = main_record(building_main_part(best));
    if (!best || !main) return 0;
    // With access 1 the target is the main record's own tile. Otherwise the road is looked up
    // afresh, and the search fails if none is found.
    if (main->has_road_access == 1) {
        map_result_x = main->x;
        map_result_y = main->y;
        return best;
    }
    return map_best_road_tile(main->x, main->y, 3) ? best : 0;
}

// Finds another warehouse to fetch the resource from, weighing distance against stock: each load
// held makes up for four tiles. With equal entry distances, 8 loads 20 tiles away score 20 - 32 =
// -12 and beat 2 loads 5 tiles away at 5 - 8 = -3.
int32_t warehouse_find_with_resource(int32_t warehouse, int32_t resource) {
    const BuildingRecord* w = main_record(warehouse);
    if (!w) return 0;
    int32_t best = 0, best_score = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord* other = main_record(id);
        if (!other || id == warehouse) continue;
        int32_t loads = warehouse_amount_of(id, resource);
        if (loads <= 0) continue;
        int32_t score = building_distance_estimate(other->x, other->y, w->x, w->y, w->distance_from_entry,
                                                   other->distance_from_entry) -
                        4 * loads;
        // Scores can be negative, so an empty best marks the first candidate rather than a
        // starting score.
        if (!best || score < best_score) {
            best = id;
            best_score = score;
        }
    }
    if (!best) return 0;
    map_result_x = building_records[best].road_access_x;
    map_result_y = building_records[best].road_access_y;
    return best;
}

// Picks the next cart errand. Returns -1 for none, 0 for fetching the resource left in
// warehouse_fetch_resource, or the resource to deliver. The first match wins: fetching, weapons
// for the barracks, raw materials for workshops, food for granaries that are getting, food for
// those accepting, then emptying the warehouse.
int32_t warehouse_choose_task(int32_t warehouse) {
    const BuildingRecord* w = main_record(warehouse);
    if (!w || building_staffing_percent(*w) < 50) return -1;
    const StorageSettings& s = storage_settings_of(*w);
    const CityRecord& c = city_current_record();
    Chain chain = chain_of(*w);
    for (int32_t r = 1; r < STORAGE_RESOURCE_COUNT; r++) {
        if (s.resource_mode[r] != STORAGE_GET || stockpiled(r)) continue;
        int32_t held = 0, room = 0;
        for (int32_t k = 0; k < chain.count; k++) {
            const BuildingRecord& space = *chain.at[k];
            if (space.sub_type == 0) room += WAREHOUSE_SPACE_LOADS;
            else if (space.sub_type == r) {
                room += WAREHOUSE_SPACE_LOADS - space.loads_stored;
                held += space.loads_stored;
            }
        }
        // Fetches when two spaces' worth of room is free, fewer than 5 loads are here and more
        // than 4 lie elsewhere. With 4 held and 9 in the city, 9 - 4 = 5 is enough; with 8 in the
        // city it is not.
        if (room >= 8 && held < 5 && c.resource_stored[r] - held > 4) {
            warehouse_fetch_resource = r;
            return 0;
        }
    }
    // Searches in chain order and returns the resource of the first stocked space the test
    // accepts, or 0. The position of the space decides, not the number of the resource.
    auto first_holding = [&](auto wanted) -> int32_t {
        for (int32_t k = 0; k < chain.count; k++) {
            int32_t r = chain.at[k]->sub_type;
            if (r > 0 && chain.at[k]->loads_stored > 0 && wanted(r)) return r;
        }
        return 0;
    };
    const BuildingRecord* barracks = working_barracks();
    // Weapons go out while the barracks has fewer than 4 loads, the city has a heavy legion and
    // both buildings are on the same road network.
    if (barracks && barracks->loads_stored < 4 && c.heavy_legion_count >= 1 &&
        w->road_network_id == barracks->road_network_id) {
        if (first_holding([](int32_t r) { return r == RESOURCE_WEAPONS && !stockpiled(r); })) return RESOURCE_WEAPONS;
    }
    // Goes by the room for raw material left over the whole city for that kind of workshop; the
    // receiving workshop is not chosen here.
    if (int32_t found = first_holding([&](int32_t r) {
            int32_t kind = workshop_kind_for_raw(r);
            return kind > 0 && !stockpiled(r) && c.workshop_raw_room[kind] > 0;
        }))
        return found;
    auto is_food = [](int32_t r) {
        return r == RESOURCE_WHEAT || r == RESOURCE_VEGETABLES || r == RESOURCE_FIGS || r == RESOURCE_MEAT;
    };
    if (granaries_count_getting()) {
        if (int32_t found =
                first_holding([&](int32_t r) { return is_food(r) && !stockpiled(r) && granaries_getting[r] > 0; }))
            return found;
    }
    // When Rome supplies wheat this step is skipped for all four foods; granaries set to getting
    // were already served above.
    if (!scenario_settings.rome_supplies_wheat && granaries_count_accepting()) {
        if (int32_t found =
                first_holding([&](int32_t r) { return is_food(r) && !stockpiled(r) && granaries_accepting[r] > 0; }))
            return found;
    }
    // Emptying ignores the stockpile setting, unlike the steps above.
    if (s.empty_all) {
        if (int32_t found = first_holding([](int32_t) { return true; })) return found;
    }
    return -1;
}

int warehouse_standing(int32_t warehouse) { return main_record(warehouse) != nullptr; }

// Only asks; nothing is moved. The trader's count of bought loads is read but not raised here, so
// the limit of 8 a trip depends on the caller keeping it.
int warehouse_has_export_for(int32_t figure, int32_t city, int32_t warehouse, int32_t trade_city) {
    const BuildingRecord* w = main_record(warehouse);
    const FigureRecord* f = figure_get(figure);
    if (!w || !f || f->trip_loads_bought >= TRIP_LOADS_MAX) return 0;
    Chain chain = chain_of(*w);
    for (int32_t k = 0; k < chain.count; k++) {
        const BuildingRecord& s = *chain.at[k];
        if (s.loads_stored > 0 && resource_valid(s.sub_type) && trade_can_export(city, trade_city, s.sub_type))
            return 1;
    }
    return 0;
}

// Sells one load from the first space with something the trade city will buy, and returns its
// resource, or 0 if there was none.
int32_t warehouse_export_load(int32_t city, int32_t warehouse, int32_t trade_city) {
    BuildingRecord* w = main_record(warehouse);
    if (!w || !city_valid(city)) return 0;
    Chain chain = chain_of(*w);
    for (int32_t k = 0; k < chain.count; k++) {
        BuildingRecord& s = *chain.at[k];
        // Copied before book_out, which clears sub_type when the last load leaves.
        int32_t r = s.sub_type;
        if (s.loads_stored <= 0 || !resource_valid(r) || !trade_can_export(city, trade_city, r)) continue;
        CityRecord& c = city_records[city];
        book_out(c, s, 1);
        int32_t price = trade_prices[size_t(r)].sell_price;
        // The blessing is read from the current city although the income goes to the city passed
        // in. A price of 100 then brings 200.
        int32_t paid = city_current_record().ship_blessing_active ? 2 * price : price;
        c.treasury += paid;
        c.export_income_this_year += paid;
        return r;
    }
    return 0;
}

namespace {

bool importable(const StorageSettings& s, int32_t city, int32_t trade_city, int32_t r) {
    return s.resource_mode[r] != STORAGE_REFUSE && trade_can_import(city, trade_city, r);
}

// Moves the cursor on (at most fifteen times) until it names a resource the
// warehouse takes from that city; false when none does.
bool cursor_to_importable(int32_t& cursor, const StorageSettings& s, int32_t city, int32_t trade_city) {
    if (!resource_valid(cursor)) cursor = 1;
    // Fifteen steps lead round the whole ring to the start, so the final test fails only if no
    // resource qualifies.
    for (int32_t k = 0; k < 15 && !importable(s, city, trade_city, cursor); k++) cursor = step_resource(cursor);
    return importable(s, city, trade_city, cursor);
}

}  // namespace

// Not a pure question: it may move the city's caravan cursor on to an importable resource, from
// which warehouse_import_load then starts.
int warehouse_can_import_for(int32_t figure, int32_t city, int32_t warehouse, int32_t trade_city) {
    const BuildingRecord* w = main_record(warehouse);
    const FigureRecord* f = figure_get(figure);
    if (!w || !f || !city_valid(city) || f->trip_loads_sold >= TRIP_LOADS_MAX) return 0;
    const StorageSettings& s = storage_settings_of(*w);
    if (s.empty_all) return 0;
    int32_t any = 0;
    for (int32_t r = 1; r < STORAGE_RESOURCE_COUNT; r++) any += importable(s, city, trade_city, r);
    if (!any) return 0;
    if (!cursor_to_importable(city_records[city].caravan_import_cursor, s, city, trade_city)) return 0;
    Chain chain = chain_of(*w);
    for (int32_t k = 0; k < chain.count; k++) {
        const BuildingRecord& space = *chain.at[k];
        if (space.sub_type == 0) return 1;
        // The space may hold a resource other than the one at the cursor; the fallback in
        // warehouse_import_load covers that case.
        if (space.loads_stored < WAREHOUSE_SPACE_LOADS && importable(s, city, trade_city, space.sub_type)) return 1;
    }
    return 0;
}

// Buys one load and returns its resource, or 0. The emptying order and the trip limit are tested
// in warehouse_can_import_for and not here, so ask that first.
int32_t warehouse_import_load(int32_t city, int32_t warehouse, int32_t trade_city) {
    const BuildingRecord* w = main_record(warehouse);
    if (!w || !city_valid(city)) return 0;
    const StorageSettings& s = storage_settings_of(*w);
    CityRecord& c = city_records[city];
    Chain chain = chain_of(*w);
    if (cursor_to_importable(c.caravan_import_cursor, s, city, trade_city)) {
        int32_t r = c.caravan_import_cursor;
        BuildingRecord* chosen = nullptr;
        // Partly filled spaces of the resource go first and empty ones second, which keeps empty
        // spaces free for other goods.
        for (int32_t k = 0; k < chain.count && !chosen; k++)
            if (chain.at[k]->sub_type == r && chain.at[k]->loads_stored < WAREHOUSE_SPACE_LOADS) chosen = chain.at[k];
        for (int32_t k = 0; k < chain.count && !chosen; k++)
            if (chain.at[k]->sub_type == 0) chosen = chain.at[k];
        if (chosen) {
            warehouse_store_import(city, id_of(chosen), r);
            // Moves on only after a purchase, so successive loads vary: after resource 15 the next
            // search starts at 1.
            c.caravan_import_cursor = step_resource(r);
            return r;
        }
    }
    // Reached when the cursor's resource found no space. This pass only tops up partly filled
    // spaces and opens no empty one.
    int32_t& fallback = c.import_fallback_cursor;
    for (int32_t k = 0; k < 15; k++) {
        // Steps before testing, so the search begins after the resource bought last this way and
        // comes to that one at the end.
        fallback = step_resource(fallback);
        if (!importable(s, city, trade_city, fallback)) continue;
        for (int32_t j = 0; j < chain.count; j++) {
            BuildingRecord& space = *chain.at[j];
            if (space.sub_type == fallback && space.loads_stored < WAREHOUSE_SPACE_LOADS) {
                warehouse_store_import(city, id_of(&space), fallback);
                return fallback;
            }
        }
    }
    return 0;
}
