#include "app/frame.h"

#include <cstddef>

const std::array<int32_t, 10> frame_tick_delays = {0, 20, 35, 55, 80, 110, 160, 240, 350, 500};

// The simulation runs on the city view, the side panel's slide, the build and
// overlay menus over the city, the special events, the legion order and the
// tooltip windows 18, 35 and 39; every other window pauses it.
const std::array<int32_t, 70> window_pauses_sim = [] {
    std::array<int32_t, 70> t{};
    t.fill(1);
    for (int id : {1, 2, 6, 8, 18, 29, 30, 35, 39}) t[static_cast<size_t>(id)] = 0;
    return t;
}();

// The option dialogs, the file dialogs, the popups, the resolution and save
// questions and the opened-route notice.
const std::array<uint8_t, 70> window_is_box = [] {
    std::array<uint8_t, 70> t{};
    for (int id : {10, 11, 12, 13, 14, 15, 16, 38, 62, 63, 69}) t[static_cast<size_t>(id)] = 1;
    return t;
}();
