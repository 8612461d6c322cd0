/*
 * Turns what reaches the houses into the scores and averages the rest of the city reads. Service
 * access bytes on a house run down in house_decay_services, and house_update_service_levels
 * condenses them into entertainment, education, religion and health scores. house_aggregate_stats
 * averages those stored scores, so the levels must be updated first; it also weighs venues without
 * shows and prices festivals. Desirability is worked out separately, from the land under each
 * building in use.
 */
#include "city/house.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/coverage.h"
#include "map/grid.h"
#include "map/model.h"

int building_is_house_type(int32_t type) { return type >= BUILDING_HOUSE_L0 && type <= BUILDING_HOUSE_L19; }

int32_t house_level(const BuildingRecord& b) {
    // A record that is not a house gives level 0, the same as the lowest house, so callers must
    // check the type if the difference matters.
    return building_is_house_type(b.type) ? b.type - BUILDING_HOUSE_L0 : 0;
}

int32_t house_next_level(const BuildingRecord& b) { return std::min(house_level(b) + 1, HOUSE_LEVEL_MAX); }

int32_t house_capacity(const BuildingRecord& b) {
    int32_t capacity = house_model_row(house_level(b)).max_people;
    // A merged house holds four times the people of a single one at its level.
    return b.house_is_merged ? capacity * 4 : capacity;
}

namespace {

int house_in_use(const BuildingRecord& b) { return b.state == BUILDING_STATE_IN_USE && b.house_size; }

// Service access bytes house_theatre .. house_temple_love, in record order.
constexpr int SERVICE_BYTES = 18;

// Treats the fields from house_theatre on as one array of SERVICE_BYTES. They must stay adjacent
// and in order in BuildingRecord; a field inserted among them would be decayed too.
uint8_t* service_bytes(BuildingRecord& b) { return &b.house_theatre; }

}  // namespace

void house_decay_services() {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (!house_in_use(b)) continue;
        uint8_t* access = service_bytes(b);
        // Stops at 0, as an unsigned byte would otherwise wrap to 255 and give full access.
        for (int i = 0; i < SERVICE_BYTES; i++) access[i] = access[i] <= 1 ? 0 : static_cast<uint8_t>(access[i] - 1);
    }
}

void house_update_service_levels() {
    // A fifth of the mean coverage: four coverages of 100 give 20. With the highest bonuses below,
    // 10, 15, 25 and 30, a house then reaches 100.
    int32_t base = ((coverage_theatre + coverage_amphitheatre + coverage_colosseum + coverage_hippodrome) / 4) / 5;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (!house_in_use(b)) continue;
        int32_t fun = base;
        if (b.house_theatre) fun += 10;
        // Gladiators raise the bonus from 10 to 15 but add nothing without actors; lions in the
        // colosseum depend on gladiators in the same way.
        if (b.house_amphitheatre_actor) fun += b.house_amphitheatre_gladiator ? 15 : 10;
        if (b.house_colosseum_gladiator) fun += b.house_colosseum_lion ? 25 : 15;
        if (b.house_hippodrome) fun += 30;
        b.house_entertainment = static_cast<uint8_t>(fun);

        int32_t education = 0;
        // One of school and library gives 1, both give 2, and an academy lifts that to 3. An
        // academy without both of them changes nothing.
        if (b.house_school || b.house_library) education = 1;
        if (b.house_school && b.house_library) education = b.house_academy ? 3 : 2;
        b.house_education = static_cast<uint8_t>(education);

        b.house_religion = static_cast<uint8_t>((b.house_temple_farm != 0) + (b.house_temple_ship != 0) +
                                                (b.house_temple_commerce != 0) + (b.house_temple_war != 0) +
                                                (b.house_temple_love != 0));
        b.house_health = static_cast<uint8_t>((b.house_clinic != 0) + (b.house_hospital != 0));
    }
}

void building_update_desirability() {
    static constexpr int32_t elevation_bonus[6] = {0, 10, 12, 14, 16, 18};
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        int32_t origin = b.grid_offset;
        if (!map_offset_valid(origin)) continue;
        int32_t value = map_desirability[origin];
        if (b.size > 1) {
            // Starts far below the land values, so a site whose tiles are all negative still gets
            // its best tile and not 0.
            value = -9999;
            int32_t size = std::min<int32_t>(b.size, 5);
            for (int32_t dy = 0; dy < size; dy++)
                for (int32_t dx = 0; dx < size; dx++) {
                    int32_t o = origin + dx + MAP_GRID_SIDE * dy;
                    if (map_offset_valid(o)) value = std::max<int32_t>(value, map_desirability[o]);
                }
        }
        if (b.near_water) value += 10;
        // Heights above 5 use the last entry and stay inside the table. A best tile of 110 beside
        // water at height 2 sums to 132 and is stored as 127.
        value += elevation_bonus[std::min<int32_t>(map_elevation[origin], 5)];
        // A site at the top of the grid's range beside water on high land
        // sums beyond the signed byte: it stays the most desirable site.
        b.desirability = static_cast<int8_t>(std::clamp(value, -128, 127));
    }
}

void house_aggregate_stats() {
    CityRecord& c = city_current_record();
    int32_t houses = 0, entertainment = 0, religion = 0, education = 0, health = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!house_in_use(b)) continue;
        houses++;
        entertainment += b.house_entertainment;
        religion += b.house_religion;
        education += b.house_education;
        health += b.house_health;
    }
    // Guards the division; without houses the averages are 0. Whole division drops fractions, so
    // religion scores of 1, 1 and 3 average 1.
    if (houses) {
        entertainment /= houses;
        religion /= houses;
        education /= houses;
        health /= houses;
    }
    c.average_entertainment = entertainment;
    c.average_religion = religion;
    c.average_education = education;
    c.average_health = health;

    c.theatre_shows = c.theatre_no_shows = 0;
    c.amphitheatre_shows = c.amphitheatre_no_shows = 0;
    c.colosseum_shows = c.colosseum_no_shows = 0;
    c.hippodrome_shows = c.hippodrome_no_shows = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        switch (b.type) {
            case BUILDING_THEATRE:
                if (b.venue_days_1) c.theatre_shows++;
                else c.theatre_no_shows++;
                break;
            case BUILDING_AMPHITHEATRE:
                // The two shows are counted apart, so one venue can add to both counters. A
                // missing show weighs 2 here, 3 in a colosseum, 100 in a hippodrome and 1 in a
                // theatre.
                for (uint8_t days : {b.venue_days_1, b.venue_days_2}) {
                    if (days) c.amphitheatre_shows++;
                    else c.amphitheatre_no_shows += 2;
                }
                break;
            case BUILDING_COLOSSEUM:
                for (uint8_t days : {b.venue_days_1, b.venue_days_2}) {
                    if (days) c.colosseum_shows++;
                    else c.colosseum_no_shows += 3;
                }
                break;
            case BUILDING_HIPPODROME:
                if (b.venue_days_1) c.hippodrome_shows++;
                else c.hippodrome_no_shows += 100;
                break;
            default:
                break;
        }
    }
    const int32_t lacking[4] = {c.theatre_no_shows, c.amphitheatre_no_shows, c.colosseum_no_shows,
                                c.hippodrome_no_shows};
    // A dark colosseum scores 6 and beats five dark theatres, giving kind 3. Ties go to the
    // earlier venue, and 0 means no show is lacking.
    int32_t kind = 0, largest = 0;
    for (int32_t k = 0; k < 4; k++)
        if (lacking[k] > largest) {
            largest = lacking[k];
            kind = k + 1;
        }
    c.venue_needing_shows = kind;

    // A population of 2000 gives costs of 110, 220 and 440, and 5 wine for the grand festival.
    c.festival_cost_small = c.population / 20 + 10;
    c.festival_cost_large = c.population / 10 + 20;
    c.festival_cost_grand = c.population / 5 + 40;
    c.festival_wine_grand = c.population / 500 + 1;
    c.festival_not_enough_wine = 0;
    if (c.resource_stored[7] < c.festival_wine_grand) {
        c.festival_not_enough_wine = 1;
        // A planned festival of size 3 drops to size 2 when the wine falls short, and is not
        // raised again here when wine returns.
        if (c.festival_size == 3) c.festival_size = 2;
    }
}
