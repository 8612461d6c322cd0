/*
 * Turns the raw client position and button bits into back-buffer coordinates, held flags and press
 * or release edges, and picks the edge-scroll direction. mouse_update finds edges by comparing
 * with the flags its previous call left, so a second call in the same frame would wipe them before
 * they are read. mouse_edge_scroll_step works from the desktop position mouse_update computed,
 * joined with the key_scroll flags, and is paced by frame_scroll_due.
 */
#include "shell/mouse.h"

#include "shell/frame_clock.h"
#include "platform/window.h"
#include "shell/app_state.h"
#include "shell/calc.h"
#include "shell/display.h"

int16_t mouse_client_x;
int16_t mouse_client_y;
uint8_t mouse_buttons;
uint8_t mouse_left_clicked;
uint8_t mouse_press_latch;
int32_t mouse_screen_x;
int32_t mouse_screen_y;
int32_t mouse_x;
int32_t mouse_y;
uint8_t mouse_left_down;
uint8_t mouse_right_down;
uint8_t mouse_left_pressed;
uint8_t mouse_right_pressed;
uint8_t mouse_left_released;
uint8_t mouse_right_released;
int32_t mouse_movement;
int32_t mouse_edge_scroll;

void mouse_update() {
    // The program knows the cursor only inside its window, so its desktop
    // position is the client position moved by the window's place; in full
    // screen the two are the same.
    mouse_screen_x = window_client_rect.left + mouse_client_x;
    mouse_screen_y = window_client_rect.top + mouse_client_y;
    int32_t old_x = mouse_x;
    int32_t old_y = mouse_y;
    uint8_t old_left = mouse_left_down;
    uint8_t old_right = mouse_right_down;
    mouse_movement = 0;

    // The client area can differ in size from the screen mode, so each axis gets its own scale.
    int32_t sx = calc_percentage(screen_mode_width, window_client_rect.right - window_client_rect.left);
    int32_t sy = calc_percentage(screen_mode_height, window_client_rect.bottom - window_client_rect.top);
    mouse_x = calc_percent_of(mouse_client_x, sx);
    mouse_y = calc_percent_of(mouse_client_y, sy);

    mouse_left_pressed = mouse_left_released = 0;
    mouse_right_pressed = mouse_right_released = 0;
    uint8_t old_bits = static_cast<uint8_t>(old_left | (old_right << 1));
    // A tap is a latched press whose button is up now and was up at the last update. With latch 1,
    // buttons 0 and old_bits 0, held becomes 1 and the left press shows; the next call finds the
    // latch cleared and shows the release.
    uint8_t tapped = static_cast<uint8_t>(mouse_press_latch & ~mouse_buttons & ~old_bits & 3);
    uint8_t held = static_cast<uint8_t>(mouse_buttons | tapped);
    mouse_press_latch = 0;
    mouse_right_down = (held >> 1) & 1;
    mouse_left_down = held & 1;

    if (mouse_x != old_x || mouse_y != old_y) mouse_movement = 1;
    if (mouse_left_down != old_left) {
        // A button change counts as movement even when the cursor rests.
        mouse_movement = 1;
        if (mouse_left_down) mouse_left_pressed = 1;
        else mouse_left_released = 1;
    }
    if (mouse_right_down != old_right) {
        mouse_movement = 1;
        if (mouse_right_down) mouse_right_pressed = 1;
        else mouse_right_released = 1;
    }
}

void mouse_clear_clicks() { mouse_left_clicked = 0; }

void mouse_forget_buttons() {
    mouse_buttons = 0;
    mouse_press_latch = 0;
}

// The right and bottom edges lie outside: x 10 with w 5 covers 10 to 14.
int mouse_in_rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    return x <= mouse_x && mouse_x < x + w && y <= mouse_y && mouse_y < y + h;
}

int32_t mouse_edge_scroll_step() {
    // Before the step is due, mouse_edge_scroll and the key flags stay untouched, so a key request
    // waits for the next due step.
    if (!frame_scroll_due()) return 8;
    mouse_edge_scroll = 0;
    // The window's edges stand for the desktop's: a full-screen window covers
    // the desktop, and a smaller window sees no cursor beyond its border.
    int left = mouse_screen_x <= window_client_rect.left;
    // The right edge is exclusive, so the last column is right - 1.
    int right = mouse_screen_x >= window_client_rect.right - 1;
    int up = mouse_screen_y <= window_client_rect.top;
    int down = mouse_screen_y >= window_client_rect.bottom - 1;
    if (left || right || up || down) mouse_edge_scroll = 1;
    if (key_scroll_left) left = 1;
    if (key_scroll_right) right = 1;
    if (key_scroll_up) up = 1;
    if (key_scroll_down) down = 1;
    if (key_scroll_left || key_scroll_right || key_scroll_up || key_scroll_down) mouse_edge_scroll = 1;
    // Each key request is used up by one step and must be set again for another.
    key_scroll_left = key_scroll_right = key_scroll_up = key_scroll_down = 0;
    // Corners come before single edges, or a diagonal would never be returned. For opposite
    // directions, left wins over right and up over down.
    if (left && up) return 7;
    if (left && down) return 5;
    if (right && up) return 1;
    if (right && down) return 3;
    if (left) return 6;
    if (up) return 0;
    if (down) return 4;
    if (right) return 2;
    return 8;
}

// The shape is ignored; each value leads to the same platform call.
void mouse_set_cursor(int32_t) { platform_cursor_arrow(); }

void cpu_busy_loop(int32_t count) {
    // volatile keeps the compiler from dropping a loop whose sum is never read.
    volatile int32_t sum = 0;
    for (int32_t i = 0; i < count * 10000; i++) sum = sum + 1;
}

void mouse_reset() {
    mouse_client_x = mouse_client_y = 0;
    mouse_buttons = mouse_left_clicked = mouse_press_latch = 0;
    mouse_screen_x = mouse_screen_y = mouse_x = mouse_y = 0;
    mouse_left_down = mouse_right_down = 0;
    mouse_left_pressed = mouse_right_pressed = mouse_left_released = mouse_right_released = 0;
    mouse_movement = mouse_edge_scroll = 0;
}
