/*
 * Keeps the city's people in two places that must agree: a table of people by age, from which the
 * city total is summed, and the head count of each house. The population_age functions and their
 * wrappers change the table alone, and the two house functions change houses alone, so a caller
 * moving people has to pair them. Once a year people age, die and are born, then the totals are
 * closed. The rest derives workforce, level counts and the monthly history from these numbers.
 */
#include "city/population.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/house.h"
#include "city/migration.h"
#include "city/sim_tick.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"
#include "shell/random.h"

const int32_t population_birth_table[10] = {0, 3, 16, 9, 2, 0, 0, 0, 0, 0};
const int32_t population_death_table[11][10] = {
    {20, 10, 5, 10, 20, 30, 50, 85, 100, 100}, {15, 8, 4, 8, 16, 25, 45, 70, 90, 100},
    {10, 6, 2, 6, 12, 20, 30, 55, 80, 90},     {5, 4, 0, 4, 8, 15, 25, 40, 65, 80},
    {3, 2, 0, 2, 6, 12, 20, 30, 50, 70},       {2, 0, 0, 0, 4, 8, 15, 25, 40, 60},
    {1, 0, 0, 0, 2, 6, 12, 20, 30, 50},        {0, 0, 0, 0, 0, 4, 8, 15, 20, 40},
    {0, 0, 0, 0, 0, 2, 6, 10, 15, 30},         {0, 0, 0, 0, 0, 0, 4, 5, 10, 20},
    {0, 0, 0, 0, 0, 0, 0, 2, 5, 10},
};

namespace {

// A city number out of range falls back to the current city, so the functions here always have a
// record to work on.
CityRecord& city_of(int32_t city) {
    return city >= 0 && city < CITY_RECORD_COUNT ? city_records[city] : city_current_record();
}

int32_t cells_sum(const CityRecord& c, int32_t first, int32_t last) {
    int32_t sum = 0;
    for (int32_t age = first; age <= last; age++) sum += c.population_at_age[age];
    return sum;
}

int take_one(CityRecord& c, int32_t age) {
    if (c.population_at_age[age] <= 0) return 0;
    c.population_at_age[age]--;
    return 1;
}

// The double modulo wraps negative indices too: -1 reads entry 99.
int32_t history_value(int32_t index) {
    return rand_history[static_cast<size_t>(((index % 100) + 100) % 100)];
}

int house_with_people(const BuildingRecord& b) {
    return b.state == BUILDING_STATE_IN_USE && b.house_size && b.house_population > 0;
}

}  // namespace

void population_recount(int32_t city) {
    CityRecord& c = city_of(city);
    c.population = cells_sum(c, 0, 99);
    c.population_highest = std::max(c.population_highest, c.population);
}

// The recent random values choose the ages, so newcomers and leavers spread
// over the young and middle years the way the game has always drawn them.
void population_age_add(int32_t city, int32_t people) {
    CityRecord& c = city_of(city);
    int32_t index = rand_history_index;
    for (int32_t k = 0; k < people; k++) {
        int32_t age = history_value(index) & 0x3f;
        index++;
        // Draws run from 0 to 63. Those above 50 drop by 30, so 57 becomes 27, and every second
        // person drawn under 10 is moved up by 20, so 5 becomes 25.
        if (age > 50) age -= 30;
        if ((k & 1) && age < 10) age += 20;
        c.population_at_age[age]++;
    }
    population_recount(city);
}

int32_t population_age_remove(int32_t city, int32_t people) {
    CityRecord& c = city_of(city);
    int32_t removed = 0, empty = 0, index = rand_history_index;
    // The history repeats after 100 entries, so 100 misses in a row mean that none of the ages it
    // can draw has anyone left.
    while (removed < people && empty < 100) {
        int32_t age = history_value(index) & 0x3f;
        index++;
        if (take_one(c, age)) {
            removed++;
            empty = 0;
        } else {
            empty++;
        }
    }
    empty = 0;
    // The fallback walks the ages from 10 up, wrapping from 99 to 0. A hundred misses here cover
    // the whole table, so fewer than asked are removed only when it is empty.
    for (int32_t age = 10; removed < people && empty < 100; age = age + 1 >= 100 ? 0 : age + 1) {
        if (take_one(c, age)) {
            removed++;
            empty = 0;
        } else {
            empty++;
        }
    }
    population_recount(city);
    return removed;
}

void population_change(int32_t city, int32_t count) {
    city_of(city).population_last_change = count;
    if (count < 0) population_age_remove(city, -count);
    else population_age_add(city, count);
}

void population_remove(int32_t city, int32_t people) {
    if (people <= 0) return;
    city_of(city).people_lost_with_houses += people;
    population_age_remove(city, people);
}

// The homeless are not part of the population: they leave the age table here and get new ages in
// population_homeless_settle.
void population_homeless_add(int32_t city, int32_t people) {
    city_of(city).homeless_count += people;
    population_age_remove(city, people);
}

void population_homeless_settle(int32_t city, int32_t people) {
    city_of(city).homeless_count -= people;
    population_age_add(city, people);
}

// The age table is not touched, since these people left it when they became homeless. The count
// stops at 0.
void population_homeless_leave(int32_t city, int32_t people) {
    CityRecord& c = city_of(city);
    c.homeless_count = std::max(0, c.homeless_count - std::max(0, people));
}

// Only the number the houses really gave up leaves the age table, which keeps the two in step when
// houses hold fewer than asked.
void population_remove_for_request(int32_t people) {
    int32_t removed = population_remove_from_houses(city_current, people);
    population_age_remove(city_current, removed);
    city_current_record().people_sent_to_rome += removed;
}

int32_t population_decade_sum(int32_t city, int32_t decade) {
    if (decade < 0 || decade > 9) return 0;
    return cells_sum(city_of(city), decade * 10, decade * 10 + 9);
}
int32_t population_school_age(int32_t city) { return cells_sum(city_of(city), 0, 13); }
int32_t population_academy_age(int32_t city) { return cells_sum(city_of(city), 14, 20); }
int32_t population_working_age_sum(int32_t city) { return cells_sum(city_of(city), 20, 49); }

// The groups overlap: people at level 0 count in both lower groups, and those at level 12 in both
// upper ones.
int32_t population_count_by_house_level(int32_t city) {
    CityRecord& c = city_of(city);
    c.population_level_1_or_less = c.population_level_3_or_less = 0;
    c.population_level_10_or_more = c.population_level_12_or_more = 0;
    int32_t total = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!b.house_size || (b.state != BUILDING_STATE_IN_USE && b.state != BUILDING_STATE_CREATED &&
                              b.state != BUILDING_STATE_DESTROYED))
            continue;
        int32_t people = b.house_population, level = house_level(b);
        total += people;
        if (level <= 1) c.population_level_1_or_less += people;
        if (level <= 3) c.population_level_3_or_less += people;
        if (level >= 10) c.population_level_10_or_more += people;
        if (level >= 12) c.population_level_12_or_more += people;
    }
    return total;
}

// Takes one person per house in turn, starting after the house where the last call stopped, so
// losses spread over the city. The steps are bounded, so the result can be less than asked; the
// caller takes that many out of the age table.
int32_t population_remove_from_houses(int32_t city, int32_t people) {
    CityRecord& c = city_of(city);
    int32_t id = std::clamp<int32_t>(c.death_house_cursor, 0, BUILDING_CAPACITY - 1);
    int32_t removed = 0;
    for (int32_t step = 0; step < 7999 && removed < people; step++) {
        id = id + 1 >= BUILDING_CAPACITY ? 1 : id + 1;
        BuildingRecord& b = building_records[id];
        if (!house_with_people(b)) continue;
        b.house_population--;
        removed++;
    }
    c.death_house_cursor = static_cast<int16_t>(id);
    return removed;
}

// The counterpart for births has its own cursor and serves only connected, inhabited houses below
// capacity. People who find no place are not added, so the caller must use the result.
int32_t population_add_to_houses(int32_t city, int32_t people) {
    CityRecord& c = city_of(city);
    int32_t id = std::clamp<int32_t>(c.birth_house_cursor, 0, BUILDING_CAPACITY - 1);
    int32_t added = 0;
    for (int32_t step = 0; step < 1999 && added < people; step++) {
        id = id + 1 >= BUILDING_CAPACITY ? 1 : id + 1;
        BuildingRecord& b = building_records[id];
        if (!house_with_people(b) || b.distance_from_entry <= 0) continue;
        int32_t capacity = house_capacity(b);
        if (b.house_population >= capacity) continue;
        b.house_population++;
        // The stored room is renewed with each birth, so that later searches for room do not count
        // the place twice.
        b.house_population_room = static_cast<int16_t>(capacity - b.house_population);
        added++;
    }
    c.birth_house_cursor = id;
    return added;
}

void population_age_and_die(int32_t city) {
    CityRecord& c = city_of(city);
    int32_t aged_99 = c.population_at_age[99];
    // The shift runs from the oldest down; going upwards would copy age 0 into every cell.
    for (int32_t age = 99; age > 0; age--) c.population_at_age[age] = c.population_at_age[age - 1];
    c.population_at_age[0] = 0;
    c.deaths_this_year = 0;
    int32_t band = std::clamp(c.health / 10, 0, 10);
    for (int32_t decade = 9; decade >= 0; decade--) {
        // Health 57 gives band 5, where the last decade has 60 percent: 50 people in their
        // nineties mean 30 deaths. The division rounds down, so 12 people at 4 percent lose
        // nobody.
        int32_t deaths = population_decade_sum(city, decade) * population_death_table[band][decade] / 100;
        // The people who were 99 left the age table with the shift; they still
        // leave their houses, but the table must not lose them a second time.
        int32_t shifted_out = decade == 9 ? aged_99 : 0;
        int32_t removed = population_remove_from_houses(city, deaths + shifted_out);
        // With those 30 deaths and 7 people shifted out, the houses are asked for 37, and the
        // cells then lose only 30.
        int32_t from_cells = std::max(0, removed - shifted_out);
        int32_t age = decade * 10, empty = 0;
        // Deaths go round the decade's ten ages one person at a time; ten misses in a row mean the
        // decade is empty.
        while (from_cells > 0 && empty < 10) {
            if (take_one(c, age)) {
                from_cells--;
                empty = 0;
            } else {
                empty++;
            }
            age = age + 1 > decade * 10 + 9 ? decade * 10 : age + 1;
        }
        c.deaths_this_year += removed;
    }
}

// Newborns land in age 0, whose decade comes last and has a rate of 0, so they cannot add to this
// year's births. 200 people in their twenties give 16 percent, or 32 births, of which only those
// housed count.
void population_births(int32_t city) {
    CityRecord& c = city_of(city);
    c.births_this_year = 0;
    for (int32_t decade = 9; decade >= 0; decade--) {
        int32_t births = population_decade_sum(city, decade) * population_birth_table[decade] / 100;
        int32_t added = population_add_to_houses(city, births);
        c.population_at_age[0] = static_cast<int16_t>(c.population_at_age[0] + added);
        c.births_this_year += added;
    }
}

void population_year_end(int32_t city) {
    CityRecord& c = city_of(city);
    c.population_yearly_update_due = 0;
    // Taken before the recount, this is the population from before the year's deaths and births.
    c.population_last_year = c.population;
    population_recount(city);
    c.people_lost_with_houses = 0;
    // Centuries of a large city would pass the top of 32 bits: the sum and the count stop there.
    c.population_yearly_sum = int32_t(std::min<int64_t>(int64_t(c.population_yearly_sum) + c.population, INT32_MAX));
    // Counting the year before dividing makes the first average divide by 1 rather than 0.
    if (c.population_years_counted < INT32_MAX) c.population_years_counted++;
    c.population_yearly_average = c.population_yearly_sum / c.population_years_counted;
}

// Only raises the flag; the yearly work itself is done by the next migration_update.
void population_year_start() { city_current_record().population_yearly_update_due = 1; }

// Reads house_list, so house_update_room must have run. With 400 people aged 20 to 49, 60 percent
// gives 240 of working age; if 75 percent of the housed live at level 11 or below, the workforce
// is 180.
void population_update_workforce(int32_t city) {
    CityRecord& c = city_of(city);
    int32_t people = 0, plebs = 0;
    for (int32_t i = 0; i < house_list_count; i++) {
        const BuildingRecord* b = building_get(house_list[i]);
        if (!b || b->house_population <= 0) continue;
        people += b->house_population;
        if (house_level(*b) <= 11) plebs += b->house_population;
    }
    c.population_plebs_percentage = calc_percentage(plebs, people);
    c.population_working_age = calc_percent_of(population_working_age_sum(city), 60);
    c.workforce_available = calc_percent_of(c.population_working_age, c.population_plebs_percentage);
}

// The history is a ring: the index names the next slot to write, while the month count keeps
// growing and tells how much has been recorded.
void population_history_record() {
    CityRecord& c = city_current_record();
    int32_t index = std::clamp(c.population_history_index, 0, POPULATION_HISTORY_MONTHS - 1);
    c.population_history[index] = c.population;
    c.population_history_index = index + 1 >= POPULATION_HISTORY_MONTHS ? 0 : index + 1;
    c.population_history_months++;
}

// Entry i counts from the oldest month of the span. Until more than span months are recorded the
// reading starts at slot 0; after that it starts span slots behind the write index, wrapping round
// the ring.
int32_t population_history_at(int32_t span, int32_t i) {
    const CityRecord& c = city_current_record();
    int32_t start = 0;
    if (c.population_history_months > span) {
        start = c.population_history_index - span;
        if (start < 0) start += POPULATION_HISTORY_MONTHS;
    }
    int32_t at = start + i;
    at = ((at % POPULATION_HISTORY_MONTHS) + POPULATION_HISTORY_MONTHS) % POPULATION_HISTORY_MONTHS;
    return c.population_history[at];
}

PopulationHistoryDates population_history_date(int32_t span) {
    const CityRecord& c = city_current_record();
    PopulationHistoryDates d{};
    // A short history is shown from the start year with the full span ahead: 20 months end in
    // month 8 of the following year.
    if (c.population_history_months <= span) {
        d.first_month = 0;
        d.first_year = scenario_settings.start_year;
        d.last_month = span % 12;
        d.last_year = scenario_settings.start_year + span / 12;
        return d;
    }
    // Months count from 0, and the last recorded one is the month before the current. In month 2
    // of year 50 a span of 40 ends at month 1; 1 - 4 = -3 becomes month 9, and the first year is
    // 50 - 3 - 1 = 46.
    d.last_month = month - 1;
    d.last_year = year;
    if (d.last_month < 0) {
        d.last_month = 11;
        d.last_year--;
    }
    d.first_month = d.last_month - span % 12;
    d.first_year = d.last_year - span / 12;
    // Months before January belong to the year before.
    if (d.first_month < 0) {
        d.first_month += 12;
        d.first_year--;
    }
    return d;
}
