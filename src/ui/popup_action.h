// What a popup runs once it is answered: run(value, arg), with the value the
// popup chose (the number typed, the row picked, 1 yes or 0 no) and the arg
// its opener gave. The opener passes it when it opens the popup, so the popup
// itself never knows who asked; a null run does nothing.
#pragma once
#include <cstdint>

struct PopupAction {
    void (*run)(int32_t value, void* arg) = nullptr;
    void* arg = nullptr;
};

inline void popup_action_run(const PopupAction& action, int32_t value) {
    if (action.run) action.run(value, action.arg);
}
