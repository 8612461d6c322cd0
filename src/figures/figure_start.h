// The figures a map starts with: the editor's 25 map flags, and in game mode
// the fishing markers, the herds and the river drifters. Run by the scenario
// start, the map load and the editor's river-exit tool.
#pragma once
#include <cstdint>

inline constexpr int FIGURE_MAP_FLAGS = 25;

void figure_reset_for_new_map();
// x, y: the river entry point of the editor's scenario copy.
void figure_create_map_start(int32_t x, int32_t y, int32_t flag);
