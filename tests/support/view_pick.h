// The replay tests' way to a tile on screen: a back-buffer pixel of the city
// view whose picked tile is the one wanted, and a click there as script lines.
#pragma once
#include <cstdint>
#include <string>

// A screen pixel whose tile is the one given, searched near the middle of a
// 1024 x 768 view; false when no pixel shows it. The mouse is left as it was.
bool test_pixel_of_tile(int32_t grid_offset, int32_t* px, int32_t* py);
// A press and release of the button ("left", "right") at (x, y), with frames around it.
std::string test_click(int32_t x, int32_t y, const char* button);
