// The window procedure: every message of the one main window (keys, typed
// characters, mouse, activation, size, paint, close) turned into program
// state, the quit question and the view bookmarks. Called by the message loop
// for each message; owns the keyboard and application state below.
#pragma once
#include <cstdint>

#include "platform/events.h"

extern int32_t key_ctrl_down;
extern int32_t key_scroll_up;
extern int32_t key_scroll_right;
extern int32_t key_scroll_down;
extern int32_t key_scroll_left;
extern int32_t app_active;
extern int32_t app_paused;
extern uint8_t app_quit_request;  // 0 none, 1 quit asked, 3 close message seen

void window_proc(const PlatEvent& event);
// Escape and Alt+X: 1 when the answer was yes.
int window_quit_question();
void view_bookmark_go(int32_t index);
void view_bookmark_set(int32_t index);
// Keyboard and application state back to its start (a new run in one process).
void window_proc_reset();
