// A map of a chosen size whose tiles all carry a drawable image, the view
// geometry of a screen width and a camera, for the geometry and pass tests.
#pragma once
#include <cstdint>

void view_fixture_map(int32_t width, int32_t height, int32_t orientation);
void view_fixture_screen(int32_t width, int32_t height, int wide);
// Screen centre of the diamond of table cell (row, col) seen from the camera
// of view_geometry.draw_col, draw_row.
void view_fixture_cell_centre(int32_t row, int32_t col, int32_t* x, int32_t* y);
