#include "city/victory.h"

#include "shell/settings.h"

int8_t victory_state;

void victory_check() {}         // stub: replaced when its module is built
void victory_count_months() {}  // stub: replaced when its module is built

void victory_career_reset() {
    for (int32_t& savings : scenario_savings_by_rank) savings = 0;
    scenario_start_favour = 50;
    scenario_start_savings = 0;
    scenario_rank = 0;
    scenario_mission_index = 0;
}
