#include "ui/window.h"

uint8_t ui_window_id;
uint8_t ui_redraw;
uint8_t ui_buttons_redraw;

void ui_window_show(uint8_t window) {
    if (window >= WINDOW_COUNT) return;
    ui_window_id = window;
    ui_redraw = 1;
}
