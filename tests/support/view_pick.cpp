/*
 * Finds a tile's pixel by trying screen positions until picking answers with that tile, and writes
 * clicks as script lines.
 */
#include "view_pick.h"

#include "cityview/view_geometry.h"
#include "shell/mouse.h"

bool test_pixel_of_tile(int32_t grid_offset, int32_t* px, int32_t* py) {
    const int32_t sx = mouse_x, sy = mouse_y;
    bool found = false;
    for (int32_t y = 40; y < 740 && !found; y += 3)
        for (int32_t x = 10; x < 800 && !found; x += 3) {
            // cityview_pick takes no position, so the mouse globals carry each candidate; px and
            // py stay untouched when none matches.
            mouse_x = x;
            mouse_y = y;
            if (cityview_pick() == grid_offset) {
                *px = x;
                *py = y;
                found = true;
            }
        }
    mouse_x = sx;
    mouse_y = sy;
    return found;
}

std::string test_click(int32_t x, int32_t y, const char* button) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nframes 2\npress " + button +
           "\nframes 1\nrelease " + button + "\nframes 3\n";
}
