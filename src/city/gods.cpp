#include "city/gods.h"

#include "city/city.h"

void god_reset() {
    CityRecord& c = city_current_record();
    for (int g = 0; g < GOD_COUNT; g++) {
        c.god_target_mood[g] = 50;
        c.god_mood[g] = 50;
        c.god_wrath[g] = 0;
        c.god_blessing_done[g] = 0;
        c.god_small_curse_done[g] = 0;
        c.god_spare_1[g] = 0;
        c.god_spare_2[g] = 0;
        c.god_spare_3[g] = 0;
        c.god_months_since_festival[g] = 0;
    }
    c.god_angriest = 0;
}

void god_update(int32_t) {}  // stub: replaced when its module is built
void health_update_monthly() {}      // stub: replaced when its module is built
void festival_update_monthly() {}    // stub: replaced when its module is built
