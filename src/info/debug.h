// Developer overlays, each drawn only while its switch is on. Drawn by the
// frame driver and the city view.
#pragma once

void debug_network_info_draw();
