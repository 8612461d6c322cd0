// Widgets: a fired control copies its two parameters here before calling its
// callback. Set by the button routines and the window procedure's keys.
#pragma once
#include <cstdint>

extern int32_t button_param1;
extern int32_t button_param2;
