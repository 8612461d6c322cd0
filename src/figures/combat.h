// Melee between figures: who engages whom on a tile, the strikes on a timer
// with the bonuses from behind and of a heavy legion's closed ranks, dying,
// and the hit, death and war-cry sounds. Movement engages on every tile a
// figure enters; every action runs the fight and dying steps in states 150
// and 149.
#pragma once
#include <cstdint>

// Starts at most one melee between the figure and a figure of the list that
// begins with first.
void figure_engage_tile(int32_t id, int32_t first);
// The eight neighbour tiles N .. NW in turn, until the figure fights.
void figure_engage_neighbours(int32_t id);
void figure_fight_step(int32_t id);
void figure_fight_end(int32_t id);
// Counts the dying time up; at its end the figure is marked for removal.
void figure_dying_step(int32_t id);
// The picture frame 0..6 of the dying animation for a dying count.
int32_t figure_dying_frame(int32_t wait_ticks);
// 1 when a equals b or is one of b's two neighbours (7 and 0 are neighbours).
int direction_within_one(int32_t a, int32_t b);
void figure_play_death_sound(int32_t type);
void figure_play_hit_sound(int32_t attacker_type);
