// A 40 x 40 grass map in game mode with the building array, the city and the
// undo cleared, known prices, and the construction's warnings recorded.
#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "map/construction_hooks.h"
#include "map/grid.h"

extern std::vector<int32_t> construction_warnings;
void construction_scene(int32_t width = 40, int32_t height = 40);
// Press, preview and release of a drag the way the construction mouse runs them.
void construction_drag(int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t buildings_in_use();

// The fixture of the tests that set up construction scenes: the scene puts
// in hooks of its own, and the program's go back when the test ends.
struct ConstructionTest : ::testing::Test {
    ConstructionHooks program_hooks = construction_hooks;
    void TearDown() override { construction_hooks = program_hooks; }
};
