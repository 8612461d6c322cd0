/*
 * Holds the current window and redraw request, and returns to the city.
 */
#include "shell/window_id.h"

uint8_t ui_window_id;
uint8_t ui_redraw;

void window_back_to_city() {
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}
