// Sheep, wolves and zebras: rest and graze, walk to their place around the
// herd's target tile, and for wolves hunt the prey their herd gave them.
#pragma once

void figure_action_sheep();
void figure_action_wolf();
void figure_action_zebra();
