// The window dispatch table: one row of handlers per WindowId (ui/window.h).
// The ui floor asks whether a window is built through ui_hooks.window_built.
#pragma once
#include <array>

#include "ui/window.h"

extern const std::array<WindowHandlers, WINDOW_COUNT> window_handlers;

// A window that nothing draws yet has neither input nor foreground.
int window_table_built(uint8_t window);
