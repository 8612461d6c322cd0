// The city's health: the monthly move toward the share of people with
// clinic access and food, and the outbreaks below 40 that turn houses into
// plague ruins. The month step runs it; gods and outbreaks move it.
#pragma once
#include <cstdint>

inline constexpr int32_t HEALTH_OUTBREAK_BELOW = 40;

void health_update_monthly();
// Health += delta, kept within 0..100.
void health_add(int32_t delta);
