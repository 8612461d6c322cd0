/*
 * Defines the shell's shared input and application flags and zeroes them all, so no held key or
 * quit request survives.
 */
#include "shell/app_state.h"

int32_t key_ctrl_down;
int32_t key_scroll_up;
int32_t key_scroll_right;
int32_t key_scroll_down;
int32_t key_scroll_left;
int32_t app_active;
int32_t app_paused;
uint8_t app_quit_request;

void app_state_reset() {
    key_ctrl_down = 0;
    key_scroll_up = key_scroll_right = key_scroll_down = key_scroll_left = 0;
    app_active = 0;
    app_paused = 0;
    app_quit_request = 0;
}
