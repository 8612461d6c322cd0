// Figure generation: once a week every building decides whether it sends
// out a figure (tick 31).
#pragma once
#include <cstdint>

void building_generate_figures();
