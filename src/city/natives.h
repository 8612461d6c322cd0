// Native settlements: the huts, meeting centres and fields painted into a
// map become buildings when it is loaded (in the editor too); every week a
// settlement not calmed by a missionary grows restless, and a restless one
// with the city's buildings near it makes the natives hostile (tick 6).
#pragma once
#include <cstdint>

inline constexpr int32_t NATIVE_UNREST_FULL = 100;

void natives_create_from_map();
void natives_update();
