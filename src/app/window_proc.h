// The window procedure: every message of the one main window (keys, typed
// characters, mouse, activation, size, paint, close) turned into program
// state, the quit question and the view bookmarks. Called by the message loop
// for each message; writes the keyboard and application state of shell/app_state.
#pragma once
#include <cstdint>

#include "platform/events.h"
#include "shell/app_state.h"


void window_proc(const PlatEvent& event);
// Escape and Alt+X: 1 when the answer was yes.
int window_quit_question();
void view_bookmark_go(int32_t index);
void view_bookmark_set(int32_t index);
// Keyboard and application state back to its start (a new run in one process).
void window_proc_reset();
