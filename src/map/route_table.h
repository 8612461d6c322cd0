// The saved route pool: 600 routes of 500 direction bytes, each held by at
// most one figure. Path builders fill a route; figures release theirs on
// arrival or deletion; the scenario start clears the pool.
#pragma once
#include <cstdint>

inline constexpr int ROUTE_CAPACITY = 600;
inline constexpr int ROUTE_STEPS = 500;

extern uint8_t figure_route_dirs[ROUTE_CAPACITY][ROUTE_STEPS];
extern int16_t figure_route_owner[ROUTE_CAPACITY];

void figure_route_pool_clear();
int32_t figure_route_pool_count_free();
