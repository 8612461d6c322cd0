// The game's empire window through the whole program at 800 x 600 and
// 1024 x 768: its help, close and trade advisor buttons are on the screen
// frame after frame, and the close button leads back to the city.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "new_map.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/display.h"
#include "scenario/empire.h"
#include "shell/game_mode.h"
#include "test_dir.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

struct Seen {
    int32_t help = -1, close = -1, advisor = -1, window = -1, after_close = -1, cities_in_view = -1;
};

// The cities whose whole box lies in the map area, inside the frame and above the bottom panel.
int32_t cities_in_view(int32_t w, int32_t h) {
    int32_t n = 0;
    for (const EmpireObject& o : empire_objects) {
        if (o.in_use < 2 || o.kind != EMPIRE_OBJECT_CITY) continue;
        const int32_t x = o.x + 16 - empire_scroll_x, y = o.y + 16 - empire_scroll_y;
        n += x >= 16 && x + o.width <= w - 16 && y >= 16 && y + o.height <= h - 120;
    }
    return n;
}
Seen seen;

void steps(int32_t n) {
    const int32_t w = screen_width, h = screen_height, buttons = image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS];
    switch (n) {
    case 1:
        test_play_map("town");
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        break;
    case 2: window_empire_open(); break;
    case 3:
        seen.window = ui_window_id;
        seen.cities_in_view = cities_in_view(w, h);
        seen.help = replay_screen_shows_image(buttons + 0, 20, h - 44);
        seen.close = replay_screen_shows_image(buttons + 4, w - 44, h - 44);
        seen.advisor = replay_screen_shows_image(buttons + 8, w - 44, h - 100);
        break;
    case 4: seen.after_close = ui_window_id; break;
    default: break;
    }
}

TEST(EmpireButtonsReplay, TheGameWindowShowsItsButtonsAndTheCloseButtonLeaves) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(replay_run_text(replay_enter_editor), 0);
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    const struct {
        const char* to;  // the lines that pick the resolution
        int32_t width, height;
        double client;   // client pixels per screen pixel
    } screens[] = {{"", 800, 600, 1024.0 / 800.0}, {replay_to_1024, 1024, 768, 1.0}};
    for (const auto& sc : screens) {
        SCOPED_TRACE(sc.width);
        std::remove("zv.inf");
        const std::string shot = "empire" + std::to_string(sc.width) + ".bmp";
        std::string script = std::string(replay_enter_editor) + sc.to + "step 1\nframes 3\nstep 2\nframes 5\n";
        // The mouse rests away from the buttons: nothing hovered asks for them. The
        // close button's press of the run before has run out by then.
        script += "move 300 200\nframes 25\nstep 3\nshot " + shot + "\n";
        const int cx = int((sc.width - 44 + 12) * sc.client), cy = int((sc.height - 44 + 12) * sc.client);
        script += replay_click(cx, cy) + "step 4\n";
        seen = {};
        replay_step_hook = steps;
        ASSERT_EQ(replay_run_text(script.c_str()), 0);
        replay_step_hook = nullptr;
        EXPECT_EQ(replay_errors, 0);
        EXPECT_EQ(screen_width, sc.width);
        EXPECT_EQ(seen.window, WINDOW_EMPIRE);
        EXPECT_EQ(seen.help, 1) << "help at (20, h - 44)";
        EXPECT_EQ(seen.close, 1) << "close at (w - 44, h - 44)";
        EXPECT_EQ(seen.advisor, 1) << "trade advisor at (w - 44, h - 100)";
        EXPECT_EQ(seen.after_close, WINDOW_CITY);
        EXPECT_GE(seen.cities_in_view, 1) << "the window opens on the empire's cities";
        test_keep_shot(shot);
    }
    editor_mode = 1;
}

}  // namespace
