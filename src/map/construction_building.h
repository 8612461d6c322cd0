// Placement of one building at the drag's end tile: the refusal rules by type
// (free ground, shore, meadow, rock, trees, water, walls, one-only rules, the
// legion limit), the creation of its records and parts, and its footprint.
// The preview side marks the footprint when it can stand. Called by
// build_place and build_estimate_cost for every tool that is no drag tool.
#pragma once
#include <cstdint>

inline constexpr int32_t BUILD_TEMPLE_GOODS = 12;  // the resource large temples and the oracle take
inline constexpr int32_t BUILD_TEMPLE_LOADS = 2;
inline constexpr int32_t BUILD_LEGIONS_MAX = 6;

// 1 placed, 0 refused (a warning shown, or no slot for every part).
int build_place_building(int32_t city, int32_t orientation, int32_t x, int32_t y, int32_t tool);
void build_estimate_building(int32_t x, int32_t y, int32_t tool);
// The legions standing and the barracks counted by the city.
int32_t build_legion_count();
int32_t build_barracks_count();
