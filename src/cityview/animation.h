// Building animation timers by speed class. Stepped by the frame driver at
// the start of every frame.
#pragma once
#include <cstdint>

// Speed class i advances this frame (every 20 x i ms).
extern uint8_t anim_timer_due[51];

void anim_timers_update();
// Clears the 51 animation stamps and due flags (scenario start).
void anim_timers_reset();
