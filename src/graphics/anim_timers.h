// The animation timers: 51 speed classes on the frame clock, class i due
// every 20 x i ms. They step at the start of every frame; the city view's
// draw passes and the empire map read them.
#pragma once
#include <cstdint>

inline constexpr int ANIM_SPEED_CLASSES = 51;

extern int32_t anim_timer_stamps[ANIM_SPEED_CLASSES];
// Speed class i advances this frame (every 20 x i ms).
extern uint8_t anim_timer_due[ANIM_SPEED_CLASSES];

void anim_timers_update();
// Clears the 51 animation stamps and due flags (scenario start).
void anim_timers_reset();
