#include "shell/window_id.h"

uint8_t ui_window_id;
uint8_t ui_redraw;
