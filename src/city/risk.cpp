#include "city/risk.h"

// stub: replaced when its module is built
void risk_update_burning_ruins() {}
void risk_update_fire_and_collapse() {}
void risk_update_crime() {}
void risk_new_fire_direction() {}
void storage_god_curse(int32_t) {}
void storage_god_blessing() {}
