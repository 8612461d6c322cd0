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

// Burning ruins this week, and the distance of the fire the last search found.
extern int32_t burning_ruins;
extern int32_t risk_nearest_fire_distance;
// The nearest burning ruin that no prefect is on its way to; 0 when none.
int32_t risk_find_nearest_fire(int32_t x, int32_t y);
