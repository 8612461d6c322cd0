// Developer overlays, each drawn only while its switch is on. Drawn by the
// frame driver and the city view.
#pragma once
#include <cstdint>

#include "cityview/debug_switches.h"

void debug_network_info_draw();
