/*
 * Translates between key codes and key names through one table, in both directions.
 */
#include "platform/keys.h"

#include <array>
#include <strings.h>

namespace {

// The key code is the index, so the order here must follow the KeyCode values.
constexpr std::array<const char*, KEY_COUNT> key_names = {
    nullptr,  "Backspace", "Enter", "Ctrl", "Escape", "End",     "Home",     "Left",
    "Up",     "Right",     "Down",  "Insert", "Delete", "A",     "M",        "X",
    "1",      "2",         "Numpad1", "Numpad2", "Numpad8", "NumpadMinus", "F1", "F2",
    "F3",     "F4",        "F5",    "F6",    "F7",     "F8",     "F9",
};

}  // namespace

const char* key_name(KeyCode key) { return key < KEY_COUNT ? key_names[key] : nullptr; }

KeyCode key_from_name(const char* name) {
    if (!name) return KEY_NONE;
    // Starts at 1 because entry 0 is null, which strcasecmp cannot take.
    for (int k = 1; k < KEY_COUNT; k++) {
        if (strcasecmp(key_names[static_cast<size_t>(k)], name) == 0) return static_cast<KeyCode>(k);
    }
    return KEY_NONE;
}
