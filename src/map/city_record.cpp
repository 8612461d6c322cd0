/*
 * Holds the city records and the current city's index, with two guards that log and fall back to
 * the player's city: one for an index outside the array, one for any index but the player's.
 */
#include "map/city_record.h"

#include "shell/log.h"

CityRecord city_records[CITY_RECORD_COUNT];
int32_t city_current;
int32_t city_count;
uint8_t city_started[CITY_RECORD_COUNT];

CityRecord& city_current_record() {
    if (city_current < 0 || city_current >= CITY_RECORD_COUNT) {
        log_line("ERR:city index out of range ", nullptr, log_number(city_current));
        city_current = CITY_PLAYER;
    }
    return city_records[city_current];
}

void city_current_checked() {
    if (city_current != CITY_PLAYER) {
        log_line("ERR:city index out of range ", nullptr, log_number(city_current));
        city_current = CITY_PLAYER;
    }
}
