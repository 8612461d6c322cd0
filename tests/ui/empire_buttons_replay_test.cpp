// The game's empire window through the whole program at 800 x 600 and
// 1024 x 768: its help, close and trade advisor buttons are on the screen
// frame after frame, and the close button leads back to the city. Its help
// button opens the help over the empire map, which stays on the screen
// around the help's box (its corner buttons where they were) when a link of
// the help leads to another page, and a right click goes back to the map.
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
#include "ui/message_window.h"
#include "ui/rich_text.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

struct Seen {
    int32_t help = -1, close = -1, advisor = -1, window = -1, after_close = -1, message = -1, cities_in_view = -1;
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

// 1 when the screen shows the empire window's button of that picture at
// (x, y) in one of its first states pictures: plain, hovered, pressed.
int shows_button(int32_t offset, int32_t x, int32_t y, int32_t states) {
    const int32_t first = image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + offset;
    for (int32_t state = 0; state < states; state++)
        if (replay_screen_shows_image(first + state, x, y)) return 1;
    return 0;
}

// The window and the empire window's three buttons as the screen shows them
// now, each in one of its first states pictures.
Seen look(int32_t states) {
    const int32_t w = screen_width, h = screen_height;
    Seen s;
    s.window = ui_window_id;
    s.message = msgwin_message;
    s.help = shows_button(0, 20, h - 44, states);
    s.close = shows_button(4, w - 44, h - 44, states);
    s.advisor = shows_button(8, w - 44, h - 100, states);
    return s;
}

void steps(int32_t n) {
    switch (n) {
    case 1:
        test_play_map("town");
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        break;
    case 2: window_empire_open(); break;
    case 3:
        seen = look(1);
        seen.cities_in_view = cities_in_view(screen_width, screen_height);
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

constexpr int32_t EMPIRE_HELP = 32;

// The help and the page a link of it leads to, as the screen showed them.
Seen help, linked;
int32_t link_target = -1, help_closed_to = -1;

// Under the help a button stays as it was drawn last: the help button
// pressed, the others as a run before left them.
void help_steps(int32_t n) {
    switch (n) {
    case 1:
    case 2: steps(n); break;
    case 3: {
        help = look(3);
        if (msgwin_link_count < 1) return;
        const MsgwinLink l = msgwin_links[0];
        link_target = l.target;
        replay_insert((replay_click((l.left + l.right) / 2, (l.top + l.bottom) / 2) + "frames 3\nstep 4\nshot linked.bmp\n" +
                       replay_click(300, 100, 2, 3, "right") + "step 5\n")
                          .c_str());
        break;
    }
    case 4: linked = look(3); break;
    case 5: help_closed_to = ui_window_id; break;
    default: break;
    }
}

TEST(EmpireButtonsReplay, TheHelpStandsOverTheEmpireMapItCameFrom) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    std::remove("zv.inf");
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nstep 2\nframes 5\n";
    script += replay_click(20 + 12, 768 - 44 + 12) + "frames 5\nstep 3\nshot help.bmp\n";
    replay_step_hook = help_steps;
    const int code = replay_run_text(script.c_str());
    replay_step_hook = nullptr;
    editor_mode = 1;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(help.window, WINDOW_MESSAGE);
    EXPECT_EQ(help.message, EMPIRE_HELP);
    EXPECT_EQ(help.help, 1) << "the empire's help button is not seen by the help's box";
    EXPECT_EQ(help.close, 1);
    EXPECT_EQ(help.advisor, 1);
    ASSERT_GT(link_target, 0) << "the empire's help names no other page";
    EXPECT_EQ(linked.window, WINDOW_MESSAGE);
    EXPECT_EQ(linked.message, link_target);
    EXPECT_EQ(linked.help, 1) << "the linked page lost the empire map around it";
    EXPECT_EQ(linked.close, 1);
    EXPECT_EQ(linked.advisor, 1);
    EXPECT_EQ(help_closed_to, WINDOW_EMPIRE);
    for (const char* shot : {"help.bmp", "linked.bmp"}) test_keep_shot(shot);
}

}  // namespace
