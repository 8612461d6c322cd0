/*
 * Recounts the player's city from scratch by one pass over the building records, keeping totals
 * and working numbers in global counters. A table ties a building type to its counters and serves
 * the clearing, the counting and the lookups by type, while production buildings go by resource
 * into two arrays outside it. The same pass fills dock, wharf, hospital and barracks fields of the
 * city record, drops stale immigrant links and steps the venues' show counters. Because of those
 * last two effects an update changes building records too, so running it an extra time is not
 * harmless repetition.
 */
#include "city/building_count.h"

#include <initializer_list>

#include "map/building.h"
#include "map/city_record.h"
#include "figures/figure.h"

// Plain globals reached through the addresses in count_rows; a new pair declared here without a
// row there is neither cleared nor counted.
int32_t building_count_theatre, building_count_theatre_working;
int32_t building_count_amphitheatre, building_count_amphitheatre_working;
int32_t building_count_colosseum, building_count_colosseum_working;
int32_t building_count_hippodrome, building_count_hippodrome_working;
int32_t building_count_school, building_count_school_working;
int32_t building_count_library, building_count_library_working;
int32_t building_count_academy, building_count_academy_working;
int32_t building_count_barber, building_count_barber_working;
int32_t building_count_baths, building_count_baths_working;
int32_t building_count_clinic, building_count_clinic_working;
int32_t building_count_hospital, building_count_hospital_working;
int32_t building_count_senate_2, building_count_senate_2_working;
int32_t building_count_senate, building_count_senate_working;
int32_t building_count_forum, building_count_forum_working;
int32_t building_count_forum_2, building_count_forum_2_working;
int32_t building_count_gladiator_pit, building_count_gladiator_pit_working;
int32_t building_count_lion_pit, building_count_lion_pit_working;
int32_t building_count_actor_pit, building_count_actor_pit_working;
int32_t building_count_chariot_pit, building_count_chariot_pit_working;
int32_t building_count_market, building_count_market_working;
int32_t building_count_military_academy, building_count_military_academy_working;
int32_t building_count_barracks, building_count_barracks_working;
int32_t building_count_small_temple_farm, building_count_small_temple_farm_working;
int32_t building_count_small_temple_ship, building_count_small_temple_ship_working;
int32_t building_count_small_temple_commerce, building_count_small_temple_commerce_working;
int32_t building_count_small_temple_war, building_count_small_temple_war_working;
int32_t building_count_small_temple_love, building_count_small_temple_love_working;
int32_t building_count_large_temple_farm, building_count_large_temple_farm_working;
int32_t building_count_large_temple_ship, building_count_large_temple_ship_working;
int32_t building_count_large_temple_commerce, building_count_large_temple_commerce_working;
int32_t building_count_large_temple_war, building_count_large_temple_war_working;
int32_t building_count_large_temple_love, building_count_large_temple_love_working;
// No working partner: the oracle's row carries nullptr in that place.
int32_t building_count_oracle;
int32_t building_count_reservoir, building_count_reservoir_with_water;
int32_t building_count_fountain, building_count_fountain_with_water;
// Indexed by the low four bits of a building's output resource, hence sixteen entries.
int32_t building_count_industry[16];
int32_t building_count_industry_working[16];

namespace {

// Holds addresses, not numbers, so one loop can clear or raise counters that are separate
// variables.
struct CountRow {
    int16_t type;
    int32_t* total;
    int32_t* working;  // nullptr: only the total is kept
};

// A type should appear once: row_of stops at the first match, so a second row for it would be
// cleared but never raised.
constexpr CountRow count_rows[] = {
    {BUILDING_THEATRE, &building_count_theatre, &building_count_theatre_working},
    {BUILDING_AMPHITHEATRE, &building_count_amphitheatre, &building_count_amphitheatre_working},
    {BUILDING_COLOSSEUM, &building_count_colosseum, &building_count_colosseum_working},
    {BUILDING_HIPPODROME, &building_count_hippodrome, &building_count_hippodrome_working},
    {BUILDING_SCHOOL, &building_count_school, &building_count_school_working},
    {BUILDING_LIBRARY, &building_count_library, &building_count_library_working},
    {BUILDING_ACADEMY, &building_count_academy, &building_count_academy_working},
    {BUILDING_BARBER, &building_count_barber, &building_count_barber_working},
    {BUILDING_BATHS, &building_count_baths, &building_count_baths_working},
    {BUILDING_CLINIC, &building_count_clinic, &building_count_clinic_working},
    {BUILDING_HOSPITAL, &building_count_hospital, &building_count_hospital_working},
    {BUILDING_SENATE_2, &building_count_senate_2, &building_count_senate_2_working},
    {BUILDING_SENATE, &building_count_senate, &building_count_senate_working},
    {BUILDING_FORUM, &building_count_forum, &building_count_forum_working},
    {BUILDING_FORUM_2, &building_count_forum_2, &building_count_forum_2_working},
    {BUILDING_GLADIATOR_PIT, &building_count_gladiator_pit, &building_count_gladiator_pit_working},
    {BUILDING_LION_PIT, &building_count_lion_pit, &building_count_lion_pit_working},
    {BUILDING_ACTOR_PIT, &building_count_actor_pit, &building_count_actor_pit_working},
    {BUILDING_CHARIOT_PIT, &building_count_chariot_pit, &building_count_chariot_pit_working},
    {BUILDING_MARKET, &building_count_market, &building_count_market_working},
    {BUILDING_MILITARY_ACADEMY, &building_count_military_academy, &building_count_military_academy_working},
    {BUILDING_BARRACKS, &building_count_barracks, &building_count_barracks_working},
    {BUILDING_SMALL_TEMPLE_FARM, &building_count_small_temple_farm, &building_count_small_temple_farm_working},
    {BUILDING_SMALL_TEMPLE_SHIP, &building_count_small_temple_ship, &building_count_small_temple_ship_working},
    {BUILDING_SMALL_TEMPLE_COMMERCE, &building_count_small_temple_commerce,
     &building_count_small_temple_commerce_working},
    {BUILDING_SMALL_TEMPLE_WAR, &building_count_small_temple_war, &building_count_small_temple_war_working},
    {BUILDING_SMALL_TEMPLE_LOVE, &building_count_small_temple_love, &building_count_small_temple_love_working},
    {BUILDING_LARGE_TEMPLE_FARM, &building_count_large_temple_farm, &building_count_large_temple_farm_working},
    {BUILDING_LARGE_TEMPLE_SHIP, &building_count_large_temple_ship, &building_count_large_temple_ship_working},
    {BUILDING_LARGE_TEMPLE_COMMERCE, &building_count_large_temple_commerce,
     &building_count_large_temple_commerce_working},
    {BUILDING_LARGE_TEMPLE_WAR, &building_count_large_temple_war, &building_count_large_temple_war_working},
    {BUILDING_LARGE_TEMPLE_LOVE, &building_count_large_temple_love, &building_count_large_temple_love_working},
    {BUILDING_ORACLE, &building_count_oracle, nullptr},
    {BUILDING_RESERVOIR, &building_count_reservoir, &building_count_reservoir_with_water},
    {BUILDING_FOUNTAIN, &building_count_fountain, &building_count_fountain_with_water},
};

// A linear search, run for each non-house building in use; the returned row is static and stays
// valid.
const CountRow* row_of(int32_t type) {
    for (const CountRow& r : count_rows)
        if (r.type == type) return &r;
    return nullptr;
}

// A range test on type numbers, so it relies on the enum keeping production buildings together
// between these two; another type placed among them would be counted as industry.
int is_producer(int32_t type) { return type >= BUILDING_WHEAT_FARM && type <= BUILDING_POTTERY_WORKSHOP; }

int is_working(const BuildingRecord& b) {
    // These two are judged by water alone; their number of workers is not looked at.
    if (b.type == BUILDING_RESERVOIR || b.type == BUILDING_FOUNTAIN) return b.has_water_access != 0;
    return b.num_workers > 0;
}

// An immigrant kept by a building that is no longer on its way there.
void forget_lost_immigrant(int32_t id, BuildingRecord& b) {
    if (!b.immigrant_figure_id) return;
    const FigureRecord* f = figure_get(b.immigrant_figure_id);
    // The link is dropped when the figure is gone, is not alive, or is heading for another
    // building, which also covers a figure slot since reused. Only the building's side is changed.
    if (!f || f->state != FIGURE_STATE_ALIVE || f->immigrant_to != id) b.immigrant_figure_id = 0;
}

// Each pass takes one off both counters that are above zero. With 3 and 1 they become 2 and 0 and
// two shows are running; the next pass gives 1 and 0 with one running.
void step_shows(BuildingRecord& b) {
    int running = 0;
    for (uint8_t* days : {&b.venue_days_1, &b.venue_days_2})
        if (*days) {
            (*days)--;
            // Counted by the value before the decrement, so a show on its last step still counts
            // as running in this pass.
            running++;
        }
    b.venue_shows_running = static_cast<uint8_t>(running);
}

void clear_counts(CityRecord& city) {
    for (const CountRow& r : count_rows) {
        *r.total = 0;
        if (r.working) *r.working = 0;
    }
    // The industry arrays have no rows in the table and need their own clearing.
    for (int32_t i = 0; i < 16; i++) building_count_industry[i] = building_count_industry_working[i] = 0;
    city.wharves_working = 0;
    city.wharves_without_boat = 0;
    city.nof_docks = 0;
    city.hospital_workers = 0;
    for (int16_t& d : city.docks_list) d = 0;
}

}  // namespace

// Hands out the live counter, not a copy, so its value changes with the next clear or update.
int32_t* building_count_total_of(int32_t type) {
    const CountRow* r = row_of(type);
    return r ? r->total : nullptr;
}

// nullptr has two meanings here: the type has no row, or, as with the oracle, its row keeps a
// total only.
int32_t* building_count_working_of(int32_t type) {
    const CountRow* r = row_of(type);
    return r ? r->working : nullptr;
}

void building_count_clear() { clear_counts(city_records[CITY_PLAYER]); }

void building_count_update() {
    CityRecord& city = city_records[CITY_PLAYER];
    // Must come before the loop, which only adds; otherwise each update would pile onto the last
    // one.
    clear_counts(city);
    // Starts at 1 because id 0 stands for no building, as in the emptied docks_list.
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.house_size) continue;
        int working = is_working(b);
        if (const CountRow* r = row_of(b.type)) {
            (*r->total)++;
            if (r->working && working) (*r->working)++;
            forget_lost_immigrant(id, b);
        } else if (is_producer(b.type)) {
            // The mask keeps the index within 0 to 15 whatever the record holds; 18, for instance,
            // would land on 2.
            int32_t res = b.output_resource_id & 15;
            building_count_industry[res]++;
            if (working) building_count_industry_working[res]++;
            forget_lost_immigrant(id, b);
        }
        // Runs whether or not the type was counted above, which is how wharves and docks, absent
        // from the table, are handled.
        switch (b.type) {
            case BUILDING_HOSPITAL:
                city.hospital_workers += b.num_workers;
                break;
            case BUILDING_BARRACKS:
                // With several barracks the highest id remains, as each one overwrites the last.
                city.barracks_building_id = id;
                break;
            case BUILDING_WHARF:
                if (working) {
                    city.wharves_working++;
                    if (!b.wharf_boat_id) city.wharves_without_boat++;
                }
                break;
            case BUILDING_DOCK:
                if (working && b.has_water_access) {
                    // Only the first ten docks are listed but all are counted: with 12, nof_docks
                    // is 12, so a reader of the list must stop at ten.
                    if (city.nof_docks < 10) city.docks_list[city.nof_docks] = static_cast<int16_t>(id);
                    city.nof_docks++;
                }
                break;
            case BUILDING_AMPHITHEATRE:
            case BUILDING_THEATRE:
            case BUILDING_HIPPODROME:
            case BUILDING_COLOSSEUM:
                step_shows(b);
                break;
            default:
                break;
        }
    }
    // Capped after the loop, so three hippodrome records with two staffed read as 1 and 1, while
    // none staffed stays 0.
    if (building_count_hippodrome > 1) building_count_hippodrome = 1;
    if (building_count_hippodrome_working > 1) building_count_hippodrome_working = 1;
}
