// Building animation: the next animation frame of the building drawn on a
// tile (kept in map_bridge on its drawing-anchor tile), stepped by the
// animation timers of graphics/anim_timers.h.
#pragma once
#include <cstdint>

#include "graphics/anim_timers.h"

// The frame (0 = no sprite) to draw for the building anchored at grid_offset
// whose tile image is image_id; stores the advanced frame in map_bridge.
int32_t building_anim_next_frame(int32_t image_id, int32_t grid_offset);
