/*
 * Holds two window redraw flags, both zero at program start.
 */
#include "ui/window.h"

uint8_t ui_buttons_redraw;
uint8_t ui_foreground_follows;
