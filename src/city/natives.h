// Native settlements: their weekly unrest update (tick 6).
#pragma once
#include <cstdint>

void natives_update();
// The native buildings of a loaded map become live settlements.
void natives_create_from_map();
