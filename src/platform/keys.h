// The keys the window procedure acts on, as the platform layer reports them,
// with their names for replay scripts. The platform translates its key codes
// into these; window_proc and the replay driver read them.
#pragma once
#include <cstdint>

enum KeyCode : uint8_t {
    KEY_NONE = 0,
    KEY_BACKSPACE,
    KEY_ENTER,
    KEY_CTRL,
    KEY_ESCAPE,
    KEY_END,
    KEY_HOME,
    KEY_LEFT,
    KEY_UP,
    KEY_RIGHT,
    KEY_DOWN,
    KEY_INSERT,
    KEY_DELETE,
    KEY_A,
    KEY_M,
    KEY_X,
    KEY_1,
    KEY_2,
    KEY_NUMPAD_1,
    KEY_NUMPAD_2,
    KEY_NUMPAD_8,
    KEY_NUMPAD_MINUS,
    KEY_F1,
    KEY_F2,
    KEY_F3,
    KEY_F4,
    KEY_F5,
    KEY_F6,
    KEY_F7,
    KEY_F8,
    KEY_F9,
    KEY_COUNT
};

// "Escape", "F6", "Left", ... (as in the table in keys.cpp); nullptr for KEY_NONE.
const char* key_name(KeyCode key);
// The key of a name, compared without case; KEY_NONE when unknown.
KeyCode key_from_name(const char* name);
