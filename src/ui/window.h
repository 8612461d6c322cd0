// The current window: ui_window_id selects the window's handlers, ui_redraw
// asks for its background. Owned by the frame driver; written by every
// window switch, read by the drawers that behave per window.
#pragma once
#include <cstdint>

enum WindowId : uint8_t {
    WINDOW_EMPIRE = 20,
    WINDOW_EMPIRE_EDITOR = 21,
};

extern uint8_t ui_window_id;
extern uint8_t ui_redraw;
