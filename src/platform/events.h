// The event pump: the window system's events translated into the few messages
// the window procedure handles, plus messages the program posts to itself and
// an optional scripted source (the replay driver). Read by the message loop.
#pragma once
#include <cstdint>

#include "platform/keys.h"

enum PlatEventType : uint8_t {
    PLAT_EV_NONE = 0,
    PLAT_EV_KEY_DOWN,     // key; repeat 1 for an auto-repeat
    PLAT_EV_KEY_UP,       // key
    PLAT_EV_SYSKEY_DOWN,  // key pressed with Alt held
    PLAT_EV_CHAR,         // ch: one 8-bit character
    PLAT_EV_MOUSE_MOVE,   // x, y in client pixels
    PLAT_EV_BUTTON_DOWN,  // button 0 left, 1 right; x, y
    PLAT_EV_BUTTON_UP,
    PLAT_EV_ACTIVATE,     // x: 1 gained focus, 0 lost it
    PLAT_EV_MOVE_SIZE,    // x: 1 minimised
    PLAT_EV_PAINT,        // the window's picture was lost and must be shown again
    PLAT_EV_CLOSE,        // the user or the program asks the window to close
    PLAT_EV_QUIT,         // ends the message loop; x is the exit code
    PLAT_EV_DISPLAY_CHANGE,  // x, y: the new desktop size
};

struct PlatEvent {
    uint8_t type;
    uint8_t key;  // KeyCode
    uint8_t repeat;
    uint8_t button;
    uint8_t ch;
    int32_t x;
    int32_t y;
};

// Takes the next waiting event: posted ones first, then the scripted source
// (when set), then the window system's. 0 when none waits.
int events_poll(PlatEvent* out);
// Like events_poll, but sleeps until an event arrives (a scripted source is
// asked again instead of sleeping).
void events_wait(PlatEvent* out);
// Like events_poll, but sleeps up to ms when none waits; 0 when none came. A
// scripted source is asked once instead of sleeping.
int events_wait_timeout(PlatEvent* out, uint32_t ms);
// 1 while a scripted source replaces the window system's input.
int events_scripted();
// Posts an event to the program's own queue (16 slots; a full queue drops it
// with a log line).
void events_post(const PlatEvent* event);
// A scripted source replaces the window system's input: it returns 1 with an
// event, or 0 to let the loop run idle once. nullptr restores the real input.
void events_set_source(int (*source)(PlatEvent* out));
// Forgets posted events (a new run in the same process).
void events_reset();
