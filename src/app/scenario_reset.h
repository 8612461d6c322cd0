// The reset of the view and the user interface: at start-up (after the sound
// starts) and from every scenario start.
#pragma once

void scenario_reset_ui();
