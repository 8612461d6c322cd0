// The figures of civic unrest: protesters and criminals stand where they
// appeared and vanish; rioters wait, walk toward a target building and set
// fire to the buildings beside their way.
#pragma once
#include <cstdint>

extern uint32_t riot_message_time;  // frame time of the last fire message heard

void figure_action_protester();
void figure_action_criminal();
void figure_action_rioter();
// Called on every tile a rioter enters; 1 when it set a building on fire.
int figure_rioter_burn_adjacent(int32_t id);
