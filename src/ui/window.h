// The full-screen windows' passes: ui_window_id (shell/window_id.h) selects
// the window's background, foreground and input handlers (window_handlers,
// one row per window in the top floor's app/window_table.h) and whether the
// simulation runs; ui_redraw asks for its background. Switched by every window
// change, read by the frame driver.
#pragma once
#include <array>
#include <cstdint>

#include "shell/window_id.h"

extern uint8_t ui_buttons_redraw;  // set by foregrounds; cleared after each foreground pass
// 1 while the frame driver draws a background whose window's foreground is
// drawn next in the same frame, before anything is shown.
extern uint8_t ui_foreground_follows;

// A window's three passes; nullptr means the pass does nothing.
struct WindowHandlers {
    void (*background)();  // on a redraw request
    void (*foreground)();  // every frame
    void (*input)();       // every frame
};
