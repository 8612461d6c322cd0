// View geometry of the city view: the orientation the view table is built for.
// Changed by the rotate commands and the view reset; read by the footprint
// anchoring and the ramp test of the map layer.
#pragma once
#include <cstdint>

extern int32_t cityview_orientation;  // 0, 2, 4 or 6
// Refills the view-cell table for an orientation.
void cityview_build_table(int32_t orientation, int32_t unused);
