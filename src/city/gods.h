// The five gods of the city: target moods from temple coverage and
// festivals, moods, wrath, blessings and curses, kept in the current city
// record. god_reset runs with every city reset; god_update (1) is the job
// of tick 1 and the advisors call it with 0 to refresh the targets only.
#pragma once
#include <cstdint>

inline constexpr int GOD_COUNT = 5;

enum God : int32_t {
    GOD_FARM = 0,
    GOD_SHIP = 1,
    GOD_COMMERCE = 2,
    GOD_WAR = 3,
    GOD_LOVE = 4,
};

void god_reset();
void god_update(int32_t flag);
// Stores the angriest god (1..5, 0 none) in god_angriest; 1 when one was found.
int32_t god_find_angriest();
