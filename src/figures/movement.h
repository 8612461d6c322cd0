// Figure movement: walking routes, roaming, following, and straight lines in
// sub-tile units. Called by the figures' actions and by the map start.
#pragma once
#include <cstdint>

// Sets up a straight line from (x0, y0) to (x1, y1) in sub-tile units.
void figure_set_line_destination(int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                 int32_t sixteen_directions);
