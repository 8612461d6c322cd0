// The keep-this-resolution question (window 62) after a resolution key:
// opened when the new resolution is higher than any confirmed before, and
// falling back to 640 x 480 when not answered within 10 seconds.
#pragma once
#include <cstdint>

extern uint32_t resolution_confirm_time;

void window_resolution_confirm_open();
void resolution_keep_click();
void window_resolution_revert();
void window_resolution_confirm_draw();
void window_resolution_confirm_draw_button();
void window_resolution_confirm_input();
