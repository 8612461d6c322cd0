// The five gods of the city: moods, wrath, blessings and curses kept in the
// current city record. god_reset runs with every city reset; god_update is
// the job of tick 1.
#pragma once
#include <cstdint>

inline constexpr int GOD_COUNT = 5;

void god_reset();
void god_update(int32_t flag);
void health_update_monthly();
void festival_update_monthly();
