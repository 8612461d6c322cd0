// Integer percent and distance helpers used everywhere instead of floating
// point. No state; called by every subsystem.
#pragma once
#include <cstdint>

// value * percent / 100, truncating toward zero.
int32_t calc_percent_of(int32_t value, int32_t percent);
// part * 100 / whole; 0 when whole is 0.
int32_t calc_percentage(int32_t part, int32_t whole);
// The next value of a counter that counts up for ever (a serial number):
// after the top of 32 bits it starts again from 0.
int32_t calc_count_next(int32_t counter);
// The larger of the two axis distances: tiles along the eight directions.
int32_t calc_distance_max(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
