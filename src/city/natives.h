// Native settlements: their weekly unrest update (tick 6).
#pragma once
#include <cstdint>

void natives_update();
