// Building animation: 51 speed classes on the frame clock, class i due every
// 20 x i ms, and the next animation frame of the building drawn on a tile
// (kept in map_bridge on its drawing-anchor tile). The timers step at the
// start of every frame; the draw passes and the empire map read them.
#pragma once
#include <cstdint>

inline constexpr int ANIM_SPEED_CLASSES = 51;

extern int32_t anim_timer_stamps[ANIM_SPEED_CLASSES];
// Speed class i advances this frame (every 20 x i ms).
extern uint8_t anim_timer_due[ANIM_SPEED_CLASSES];

void anim_timers_update();
// Clears the 51 animation stamps and due flags (scenario start).
void anim_timers_reset();
// The frame (0 = no sprite) to draw for the building anchored at grid_offset
// whose tile image is image_id; stores the advanced frame in map_bridge.
int32_t building_anim_next_frame(int32_t image_id, int32_t grid_offset);
