#include "ui/window.h"

uint8_t ui_window_id;
uint8_t ui_redraw;
uint8_t ui_buttons_redraw;
