// The placement checks that only warn: after a building passed every test of
// its site, each looks at the city and posts a warning when the new building
// will not work well yet (no market for a granary, no road beside it, no raw
// material for a workshop, ...). The construction runs them through its
// placement_checks hook; none runs in editor mode.
#pragma once
#include <cstdint>

// The checks in the order a placed single building runs them, with the
// footprint's north-west tile and size. Type 90 runs the reservoir check alone.
void warning_placement_checks(int32_t type, int32_t x, int32_t y, int32_t size);

// The checks stay silent once a warning was shown during this placement.
void warning_check_housing(int32_t type);
void warning_check_workers(int32_t type);
void warning_check_granary(int32_t type);
void warning_check_venues(int32_t type);  // theatre, amphitheatre, colosseum, hippodrome
void warning_check_needs_barracks(int32_t type);
void warning_check_barracks(int32_t type);
void warning_check_tower(int32_t type, int32_t x, int32_t y, int32_t size);
void warning_check_water_supply(int32_t type, int32_t x, int32_t y);
void warning_check_reservoir(int32_t type);
// These run whatever was shown before.
void warning_check_workshops(int32_t type);
void warning_check_road_access(int32_t type, int32_t x, int32_t y, int32_t size);
