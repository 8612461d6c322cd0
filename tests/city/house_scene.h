// A 40 x 40 grass map in game mode with empty building and figure arrays, a
// fresh city, a house model of round numbers and image groups that start at
// 100 x their number, so that a house's picture names its group and offset.
#pragma once
#include <cstdint>

#include "map/building.h"

inline constexpr int32_t HOUSE_SCENE_CAPACITY = 10;  // people per level-0 house; level L holds 10 + 2 L

void house_scene();
// A house of type at (x, y) in use, connected to the entry, drawn on the map.
int32_t house_place(int32_t type, int32_t x, int32_t y, int32_t people);
// The same house drawn as a merged block of four.
int32_t house_place_merged(int32_t type, int32_t x, int32_t y, int32_t people);
// Every level needs nothing; desirability bands -10 and 10.
void house_scene_model_plain();
int32_t group_base(int group);
// The people of every house record that still stands.
int32_t people_in_houses();
// The people the immigrant on its way to the house carries; 0 with none.
int32_t immigrants_coming_to(int32_t house);
// The sentiment's inequality modifier of a city of 100 people with low of them
// in the lowest houses, ten at the tenth level or above and twelve at the
// twelfth or above.
int32_t inequality_modifier_of_100(int32_t low, int32_t ten, int32_t twelve);
