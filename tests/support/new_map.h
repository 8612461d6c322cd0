// The map a test starts its city or its replay from: made by the editor's new
// map command, as a program just started makes it.
#pragma once
#include <cstdint>

// In editor mode (left on), a new map of size preset size (0..5). A new map
// keeps the scenario fields it does not default (the empire, the nation, the
// requests) from the map before, so the scenario blocks are emptied first, as
// they are at program start.
void test_new_map(int32_t size);
// The same map saved as file in the current directory; the save's result (0
// when written).
int test_save_new_map(const char* file, int32_t size);
// In game mode, the single map file name (without its extension) started
// as the start menu's map list starts it.
void test_play_map(const char* name);
