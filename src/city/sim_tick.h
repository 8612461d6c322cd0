// The city simulation tick. Run by the frame driver's
// tick while the editor mode is off.
#pragma once

void sim_tick_run();
