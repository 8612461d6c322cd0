// The prefect: a building walker that also puts out burning ruins and chases
// rioters, invaders, rebel gladiators, restless natives and wolves. Entry of
// the figure action table; the nearest-fire search asks who attends a fire.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_PREFECT_TO_FIRE = 74;
inline constexpr uint8_t ACTION_PREFECT_AT_FIRE = 75;
inline constexpr uint8_t ACTION_PREFECT_CHASING = 76;
inline constexpr int32_t PREFECT_TARGET_RANGE = 31;  // weighted distance
inline constexpr int32_t PREFECT_FIRE_RANGE = 26;

// Best weighted distance of the last target search.
extern int32_t figure_target_distance;

// 1 while a live prefect is on its way to the ruin or putting it out: a claim
// of a prefect that died, was removed or went elsewhere does not count.
int figure_prefect_attending(int32_t ruin_id);
// The nearest figure a prefect at (x, y) would chase, 0 when none; its
// weighted distance in figure_target_distance.
int32_t prefect_nearest_target(int32_t x, int32_t y);

void figure_action_prefect();
