// The whole program under the replay driver, scripted from the title click
// that makes a new map in the editor. Positions are back-buffer pixels; the
// script speaks the window's client pixels, which may be larger, so the first
// run tells how the two map.
#pragma once
#include <cstdint>
#include <string>

#include "app/frame.h"
#include "replay.h"
#include "shell/display.h"
#include "ui/build_menu_list.h"
#include "ui/editor_panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

struct EditorScript {
    std::string script = "frames 5\nmove 320 240\npress left\nframes 1\nrelease left\nframes 3\n";
    int32_t cw = 0, ch = 0;

    int run() { return replay_run_text(script.c_str()); }
    // 1 when the title click reached the editor.
    int start() {
        if (run() != 0 || editor_mode != 1 || screen_mode_width <= 0) return 0;
        cw = window_client_rect.right - window_client_rect.left;
        ch = window_client_rect.bottom - window_client_rect.top;
        return 1;
    }
    void move(int32_t x, int32_t y) {
        script += "move " + std::to_string((x * cw + cw / 2) / screen_mode_width) + " " +
                  std::to_string((y * ch + ch / 2) / screen_mode_height) + "\n";
    }
    void click(int32_t x, int32_t y) {
        move(x, y);
        script += "press left\nframes 1\nrelease left\nframes 1\n";
    }
    void click_panel(int button) {
        const ImageButton& b = editor_panel_buttons[button];
        click(side_panel_x1 + b.x + b.width / 2, SIDEPANEL_TOP + b.y + b.height / 2);
    }
    // Row n (0-based) of the build menu with count rows.
    void click_menu_row(int32_t count, int32_t n) {
        click(side_panel_x1 - 258 + 128, buildmenu_positions[static_cast<size_t>(count)].y + 110 + 24 * n + 10);
    }
};
