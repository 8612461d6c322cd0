// The searches with which soldiers, towers, ballistas and invaders pick a
// figure to fight or shoot. Each leaves its best distance in
// figure_target_distance; the ranged ones leave the target's tile in
// map_result_x / map_result_y.
#pragma once
#include <cstdint>

// Invaders engaging: the nearest legion soldier nobody targets yet, else the
// first legion soldier; 0 when there is none.
int32_t figure_find_legion_soldier(int32_t x, int32_t y);
// Legion soldiers chasing: the nearest hostile within range (a figure already
// targeted counts twice its distance), else the first hostile; 0 none.
int32_t figure_find_enemy(int32_t x, int32_t y, int32_t range);
// Javelins, sentries, ballistas: the nearest hostile strictly closer than the
// range with a clear missile path.
int32_t figure_find_enemy_in_range(int32_t figure, int32_t range);
// Invaders' missiles: legion soldiers, and the city's people 5 tiles farther
// when with_citizens is set.
int32_t figure_find_enemy_missile_target(int32_t figure, int32_t range, int32_t with_citizens);
// A figure soldiers, prefects and missiles treat as hostile.
int figure_is_hostile_target(const struct FigureRecord& f);
// The figure goes for the target: its tile becomes the destination, the
// target is kept with its serial and knows who chases it; the route is
// released so that a new one is taken next tick.
void figure_chase(int32_t id, int32_t target);
// After a chaser's move along its route: 0 when the way was blocked or there
// was none, and the chase is given up (target cleared); on arrival the
// destination follows the chased figure through re_aim and the route is
// released for a new one; else 1, still chasing.
int figure_chase_moved(int32_t id, void (*re_aim)(struct FigureRecord& f, int32_t x, int32_t y));
