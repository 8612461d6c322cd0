// The keyboard and application state that the window procedure writes from the
// window's messages and the shell reads: the held Ctrl key, the arrow keys'
// scroll requests, activation, pause and the quit request.
#pragma once
#include <cstdint>

extern int32_t key_ctrl_down;
extern int32_t key_scroll_up;
extern int32_t key_scroll_right;
extern int32_t key_scroll_down;
extern int32_t key_scroll_left;
extern int32_t app_active;
extern int32_t app_paused;
extern uint8_t app_quit_request;  // 0 none, 1 quit asked, 3 close message seen

// Back to the start (a new run in one process).
void app_state_reset();
