// Invasions of the scenario: set up at the scenario start, advanced monthly.
#pragma once

void invasion_setup();
void invasion_monthly();
// The war god's uprising: 1 when one was spawned.
int invasion_spawn_curse();
