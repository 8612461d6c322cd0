// Mouse state: what the window procedure recorded turned once per frame into
// the position in back-buffer pixels, the held buttons and one-frame edges;
// also the edge-scroll direction. mouse_update runs in every frame before the
// window passes; widgets, the city view and the dialogs read the flags.
#pragma once
#include <cstdint>

// Written by the window procedure.
extern int16_t mouse_client_x;
extern int16_t mouse_client_y;
extern uint8_t mouse_buttons;  // bit 0 left down, bit 1 right down
extern uint8_t mouse_left_clicked;
// Bit 0 left, bit 1 right: a button went down since the last mouse_update.
extern uint8_t mouse_press_latch;

// Written by mouse_update.
extern int32_t mouse_screen_x;
extern int32_t mouse_screen_y;
extern int32_t mouse_x;
extern int32_t mouse_y;
extern uint8_t mouse_left_down;
extern uint8_t mouse_right_down;
extern uint8_t mouse_left_pressed;
extern uint8_t mouse_right_pressed;
extern uint8_t mouse_left_released;
extern uint8_t mouse_right_released;
extern int32_t mouse_movement;
extern int32_t mouse_edge_scroll;

// A press and its release between two updates show as a press in this frame
// and a release in the next, so a tap counts as a click everywhere.
void mouse_update();
// Buttons held now are taken as released without an edge (focus lost, a
// modal box took the releases).
void mouse_forget_buttons();
void mouse_clear_clicks();
int mouse_in_rect(int32_t x, int32_t y, int32_t w, int32_t h);
// Direction 0..7 of the screen (0 up, clockwise) or 8 for none.
int32_t mouse_edge_scroll_step();
void mouse_set_cursor(int32_t shape);
// count x 10000 additions, measured by the start-up timing calibration.
void cpu_busy_loop(int32_t count);
// All state back to its start (a new run in the same process).
void mouse_reset();
