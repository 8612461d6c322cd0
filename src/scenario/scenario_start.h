// The start of a scenario: a new or loaded map with its settings.
#pragma once
#include <cstdint>

// name nullptr: an empty map of the given size class.
void scenario_init(const char* name, int32_t map_size);
