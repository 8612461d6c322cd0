#include "city/city_update.h"

#include <cstring>

#include "city/gods.h"
#include "city/labour.h"

void city_records_reset() {
    std::memset(city_records, 0, sizeof city_records);
    city_count_active();
    city_started[0] = 0;
    city_started[1] = 0;
    CityRecord& c = city_records[CITY_PLAYER];
    c.tax_percentage = 7;
    c.sentiment = 60;
    c.health_target = 50;
    c.health = 50;
    c.food_month_flag = 3;
    c.wages = 30;
    c.wages_rome = 30;
    c.caravan_import_cursor = 1;
    c.import_fallback_cursor = 1;
    c.population_history_index = 0;
    c.population_history_months = 0;
    c.months_since_festival = 1;
    c.festival_size = 1;
    for (int32_t& cost : c.gift_cost) cost = 0;
    // The gods' start values go into the current record; before any city has
    // existed that index is still 0, so the player city is made current first.
    city_current = CITY_PLAYER;
    god_reset();
    labour_reset();
}

void city_count_clear() { city_count = 0; }

void city_count_active() {
    // Only the player record is ever examined; record 0 never counts.
    city_count = city_records[CITY_PLAYER].in_use != 0 ? 1 : 0;
}

void city_update_gift_costs() {
    CityRecord& c = city_current_record();
    int32_t s = c.personal_savings;
    c.gift_cost[0] = s / 8 + 20;
    c.gift_cost[1] = s / 4 + 50;
    c.gift_cost[2] = s / 2 + 100;
}

void city_countdown_tick() {
    CityRecord& c = city_records[CITY_PLAYER];
    if (c.tick_countdown > 0) c.tick_countdown--;
}

void rating_favour_add(int32_t delta) {
    CityRecord& c = city_current_record();
    int32_t v = c.rating_favour + delta;
    c.rating_favour = v < 0 ? 0 : v > 100 ? 100 : v;
}

void rating_favour_cap(int32_t maximum) {
    CityRecord& c = city_current_record();
    if (c.rating_favour > maximum) c.rating_favour = maximum;
}
