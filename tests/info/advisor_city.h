// A small city in game mode for the advisors' tests: a map saved and started
// for play as a single mission, a few houses, workshops and services placed,
// and the city's records set to values the pages are checked against.
#pragma once
#include <cstdint>

// Saves the current map as "advisors.map", starts it for play (editor mode
// off, a single mission) and builds the city on it; the game stays paused.
void advisor_city_build();
// Puts back what the city changed outside the tables a scenario start resets.
void advisor_city_leave();
