/*
 * Keeps the raw-material totals of workshops, finds a destination for carts and books the load on
 * arrival. Both workshop searches share best_workshop and differ only in the penalty they add for
 * loads already stored. A search reserves nothing, so the booking calls check the record again
 * when the cart arrives. The searches rely on has_road_access, which workshop_update_stocks
 * refreshes.
 */
#include "city/workshop.h"

#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/storage.h"
#include "map/tile_query.h"
#include "scenario/trade.h"

namespace {

bool stockpiled(int32_t r) { return city_current_record().resource_stockpiled[r] != 0; }

// The strictly smallest score among the workshops of the raw resource's
// kind on the road network; extra(loads) < 0 leaves a workshop out.
template <typename Extra>
int32_t best_workshop(int32_t x, int32_t y, int32_t resource, int32_t entry_distance, int32_t road_network,
                      Extra extra) {
    // The kind must equal the workshop's sub_type. Resources no workshop works give 0 and end the
    // search, as does a resource being stockpiled.
    int32_t kind = workshop_kind_for_raw(resource);
    if (!kind || stockpiled(resource)) return 0;
    int32_t best = 0, best_score = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& w = building_records[id];
        if (w.state != BUILDING_STATE_IN_USE || !workshop_is_workshop(w.type) || w.sub_type != kind ||
            !w.has_road_access || w.distance_from_entry <= 0 || w.road_network_id != road_network)
            continue;
        int32_t e = extra(w.loads_stored);
        if (e < 0) continue;
        // The penalty counts like extra distance: an estimate of 12 with a penalty of 20 scores 32
        // and loses to an empty workshop at 25.
        int32_t score = building_distance_estimate(w.x, w.y, x, y, entry_distance, w.distance_from_entry) + e;
        // Testing best first lets any score win initially; on a tie the lower id stays.
        if (!best || score < best_score) {
            best = id;
            best_score = score;
        }
    }
    if (best) {
        map_result_x = building_records[best].road_access_x;
        map_result_y = building_records[best].road_access_y;
    }
    return best;
}

}  // namespace

int32_t workshop_kind_for_raw(int32_t resource) {
    switch (resource) {
        case RESOURCE_OLIVES: return 1;
        case RESOURCE_VINES: return 2;
        case RESOURCE_ORE: return 3;
        case RESOURCE_TIMBER: return 4;
        case RESOURCE_CLAY: return 5;
        default: return 0;
    }
}

// Relies on the workshop types being numbered without a gap or a foreign type between these two.
int workshop_is_workshop(int32_t type) { return type >= BUILDING_WINE_WORKSHOP && type <= BUILDING_POTTERY_WORKSHOP; }

void workshop_update_stocks(int32_t city) {
    if (city < 0 || city >= CITY_RECORD_COUNT) return;
    CityRecord& c = city_records[city];
    for (int32_t k = 0; k < WORKSHOP_KINDS; k++) c.workshop_raw_room[k] = c.workshop_raw_stored[k] = 0;
    for (BuildingRecord& w : building_records) {
        if (w.state != BUILDING_STATE_IN_USE || !workshop_is_workshop(w.type)) continue;
        // Refreshed even for a workshop whose sub_type then keeps it out of the totals.
        w.has_road_access = map_best_road_tile(w.x, w.y, w.size) ? 1 : 0;
        if (!w.has_road_access || w.sub_type < 1 || w.sub_type >= WORKSHOP_KINDS) continue;
        int32_t room = WORKSHOP_RAW_WANTED - w.loads_stored;
        // Stock may exceed the wanted two loads, so room is held at zero: 0 loads leave 2, 1
        // leaves 1, 3 leave 0.
        c.workshop_raw_room[w.sub_type] += room > 0 ? room : 0;
        c.workshop_raw_stored[w.sub_type] += w.loads_stored;
    }
}

void storage_update_workshops() {
    if (city_records[CITY_PLAYER].active) workshop_update_stocks(CITY_PLAYER);
}

int32_t workshop_find_needing_raw(int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                  int32_t road_network) {
    return best_workshop(x, y, resource, entry_distance, road_network, [](int32_t loads) {
        // Two or more loads rule a workshop out; one load costs 20, so an empty workshop up to 20
        // farther away is still preferred or level.
        return loads >= WORKSHOP_RAW_WANTED ? -1 : loads == 1 ? 20 : 0;
    });
}

int32_t workshop_find_accepting_raw(int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                    int32_t road_network) {
    return best_workshop(x, y, resource, entry_distance, road_network,
                         [](int32_t loads) { return 10 * (loads > 0 ? loads : 0); });
}

int32_t building_find_barracks_for_weapons(int32_t, int32_t, int32_t resource, int32_t road_network) {
    if (resource != RESOURCE_WEAPONS || stockpiled(resource)) return 0;
    const CityRecord& c = city_current_record();
    const BuildingRecord* b = building_get(c.barracks_building_id);
    // The city record names a single barracks, so there is no distance to compare. It takes
    // weapons only while staffed, below five loads and with at least one heavy legion.
    if (!b || !building_is_in_use(*b, BUILDING_BARRACKS) || b->num_workers <= 0 || b->loads_stored >= 5 ||
        c.heavy_legion_count < 1)
        return 0;
    if (!map_best_road_tile(b->x, b->y, b->size) || b->road_network_id != road_network) return 0;
    return c.barracks_building_id;
}

int workshop_add_raw_load(int32_t building) {
    BuildingRecord* b = building_get(building);
    if (!b || b->state != BUILDING_STATE_IN_USE || !workshop_is_workshop(b->type)) return 0;
    // No upper limit applies here, which is how stock can pass WORKSHOP_RAW_WANTED.
    b->loads_stored++;
    return 1;
}

int building_add_goods_load(int32_t building) {
    BuildingRecord* b = building_get(building);
    if (!b || !building_is_in_use(*b, BUILDING_BARRACKS)) return 0;
    // The limit of five is tested during the search, not on arrival.
    b->loads_stored++;
    return 1;
}
