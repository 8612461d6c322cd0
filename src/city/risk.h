// Risks: burning ruins, fire and collapse, crime, and the year's fire
// spread direction (ticks 43, 44, 45 and the year end).
#pragma once
#include <cstdint>

void risk_update_burning_ruins();
void risk_update_fire_and_collapse();
void risk_update_crime();
void risk_new_fire_direction();
// The commerce god's curse (major: the fullest store burns) and blessing.
void storage_god_curse(int32_t major);
void storage_god_blessing();
