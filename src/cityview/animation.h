// Building animation timers by speed class. Stepped by the frame driver at
// the start of every frame.
#pragma once

void anim_timers_update();
