// Invasions of the scenario: set up at the scenario start, advanced monthly.
#pragma once

void invasion_setup();
void invasion_monthly();
