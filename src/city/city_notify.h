// What the simulation tells the floors above it: city messages posted with
// their pop-up and sound choice, and a changed build menu (enables
// recomputed, side panel redrawn). The top floor sets the hook at start-up;
// while it is null the call does nothing, so headless runs need none.
#pragma once
#include <cstdint>

struct CityNotifyHooks {
    void (*build_menu_changed)();
};
extern CityNotifyHooks city_notify_hooks;

// popup 1 asks for a pop-up; sound 0 posts silently.
void city_notify_message(int32_t type, int32_t param1, int32_t param2, int popup, int sound);
void city_notify_build_menu();
