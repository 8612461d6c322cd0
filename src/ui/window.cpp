// stub: replaced when its module is built
#include "ui/window.h"

uint8_t ui_window_id;
uint8_t ui_redraw;
