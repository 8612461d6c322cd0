// A small city for the walkers' tests: a scenario started from a saved
// 40 x 40 map in game mode, with roads, buildings and houses placed by the
// construction tool, and figures created directly.
#pragma once
#include <cstdint>

#include "test_dir.h"

struct WalkerScene {
    WalkerScene();
    ~WalkerScene();
    TestDir dir;
    int32_t saved_editor_mode;
};

void scene_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The building placed with its north-west tile at (x, y); 0 when refused.
int32_t scene_building(int32_t type, int32_t x, int32_t y);
// A house of the smallest level holding people.
int32_t scene_house(int32_t x, int32_t y, int32_t people);
// A walker of its home, as the home's figure generation leaves it.
int32_t scene_walker(int32_t type, int32_t home, int32_t x, int32_t y, int32_t action_state);
// Figure ticks with no drawing.
void scene_ticks(int32_t n);
