// The city simulation tick and its countdowns. Run by the frame driver's
// tick while the editor mode is off.
#pragma once

void sim_tick_run();
void city_countdown_tick();
