// New maps and the play start from a map file: an empty map of a size
// preset with the new-map scenario defaults, and a map file turned into a
// running city. Called by the scenario start.
#pragma once
#include <cstdint>

// An empty map of preset 0..5 (40, 60, 80, 100, 120, 160 tiles square).
void map_new(int32_t size);
// Loads the map file, copies its scenario block to the play copy and sets
// up the city, empire, trade and invasions from it.
void scenario_start_from_map(const char* name);
