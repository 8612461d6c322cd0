// Building animation timers by speed class. Stepped by the frame driver at
// the start of every frame.
#pragma once

void anim_timers_update();
// Clears the 51 animation stamps and due flags (scenario start).
void anim_timers_reset();
