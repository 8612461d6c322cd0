// The simulation's operations on the city records: the reset of a new run,
// the active-city count, the gift costs, the countdown and the favour.
#pragma once
#include <cstdint>

#include "map/city_record.h"

void city_records_reset();
void city_count_clear();
void city_count_active();
void city_update_gift_costs();
void city_countdown_tick();
void rating_favour_add(int32_t delta);
void rating_favour_cap(int32_t maximum);
