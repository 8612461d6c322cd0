// Widgets: a fired control copies its two parameters here before calling its
// callback. Set by the button routines and the window procedure's keys.
#pragma once
#include <cstdint>

extern int32_t button_param1;
extern int32_t button_param2;
// Hover state, cleared by the frame before each input pass (0 none).
extern int32_t button_hover_image;
extern int32_t button_hover_arrow;
extern int32_t menu_bar_hover;
extern int32_t ui_hit_x;  // mouse position at the last hit
extern int32_t ui_hit_y;
