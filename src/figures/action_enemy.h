// The invaders' soldiers (types 43..53 and the imperial soldier 57) and the
// rebel gladiator: keep the place the army's layout gives, wait out the
// landing stagger, march behind the march signal, fight the legions, shoot
// when ranged, and flee when the army breaks.
#pragma once

void figure_action_enemy_soldier();
void figure_action_rebel_gladiator();
// The shared action of every invader type, after its handler's first step.
void figure_enemy_action();
