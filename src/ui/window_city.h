// The city view's window (WINDOW_CITY, the editor's map view in editor mode):
// its three passes in the frame's window table.
#pragma once
#include <cstdint>

// The legion that the next click on the map orders (the legion window chooses it).
extern int32_t legion_selected;

void window_city_draw_background();
void window_city_draw_foreground();
void window_city_handle_input();
