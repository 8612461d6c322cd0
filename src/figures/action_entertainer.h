// Actors, gladiators, lion tamers and charioteers: from a training school
// they walk to the nearest venue that wants their show and give it there;
// from a venue they roam its streets and walk back. A gladiator on the
// street turns rebel while the city's revolt runs. One entry of the figure
// action table for the four types.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_ENTERTAINER_AT_SCHOOL = 90;
inline constexpr uint8_t ACTION_ENTERTAINER_EXITING = 91;
inline constexpr uint8_t ACTION_ENTERTAINER_TO_VENUE = 92;
inline constexpr uint8_t ACTION_ENTERTAINER_ROAMING = 94;
inline constexpr uint8_t ACTION_ENTERTAINER_RETURNING = 95;
inline constexpr uint8_t ACTION_REBEL_GLADIATOR = 158;

inline constexpr int32_t ENTERTAINER_WALK_LIMIT = 3200;
inline constexpr int32_t ENTERTAINER_ROAM_LENGTH = 512;

void figure_action_entertainer();
