#include "ui/window.h"

uint8_t ui_buttons_redraw;
