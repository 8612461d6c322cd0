// Arrows, javelins and ballista bolts in flight: one step of the straight
// line a tick, striking the first fitting figure on the tile reached, or
// vanishing at the end of the line or after 121 ticks.
#pragma once

void figure_action_enemy_arrow();
void figure_action_javelin();
void figure_action_ballista_bolt();
void figure_action_enemy_javelin();
