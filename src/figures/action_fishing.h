// Fishing boats and shipwrecks: a shipyard's boat takes a wharf as its home,
// sails to the nearest fishing point, fishes and brings the catch to its
// wharf, sailing out again as soon as the wharf's staff allows; a cursed
// ship becomes a wreck that settles on open water and sinks after a while.
// Entries of the figure action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_BOAT_AT_SHIPYARD = 190;
inline constexpr uint8_t ACTION_BOAT_TO_FISH = 191;
inline constexpr uint8_t ACTION_BOAT_FISHING = 192;
inline constexpr uint8_t ACTION_BOAT_TO_WHARF = 193;
inline constexpr uint8_t ACTION_BOAT_AT_WHARF = 194;
inline constexpr uint8_t ACTION_BOAT_CATCH_HOME = 195;

inline constexpr int32_t BOAT_FISHING_TICKS = 200;
inline constexpr int32_t WRECK_SETTLED = 1000;
inline constexpr int32_t WRECK_GONE = 2000;
inline constexpr int32_t MESSAGE_BOAT_CANNOT_REACH_WHARF = 118;

// Countdown between two messages of a boat that found no way to its wharf.
extern int32_t fishing_no_route_message_wait;

void figure_action_fishing_boat();
void figure_action_shipwreck();
