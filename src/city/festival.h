// Festivals planned by the player: the monthly count-down to the day, the
// sentiment bonus with its cool-downs and the honoured god's festival clock.
// The month step runs festival_update_monthly; the festival dialog plans.
#pragma once
#include <cstdint>

inline constexpr int32_t FESTIVAL_SIZES = 3;  // 1 small, 2 large, 3 grand

void festival_update_monthly();
