// The game's empire window through the whole program at 1024 x 768: its help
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
#include "shell/game_mode.h"
#include "test_dir.h"
#include "ui/message_window.h"
#include "ui/rich_text.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr int32_t EMPIRE_HELP = 32;

// What the screen showed with the help open.
struct Shown {
    int32_t window = -1, message = -1;
    int help = -1, close = -1, advisor = -1;
};
Shown help, linked;
int32_t link_target = -1, after_close = -1;

// The empire window's button of that picture at (x, y), plain, hovered or
// pressed (the help button stays pressed under the help it opened).
int shows_button(int32_t offset, int32_t x, int32_t y) {
    const int32_t first = image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + offset;
    for (int32_t state = 0; state < 3; state++)
        if (replay_screen_shows_image(first + state, x, y)) return 1;
    return 0;
}

Shown look() {
    const int32_t w = screen_width, h = screen_height;
    Shown s;
    s.window = ui_window_id;
    s.message = msgwin_message;
    s.help = shows_button(0, 20, h - 44);
    s.close = shows_button(4, w - 44, h - 44);
    s.advisor = shows_button(8, w - 44, h - 100);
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
    case 3: {
        help = look();
        if (msgwin_link_count < 1) return;
        const MsgwinLink l = msgwin_links[0];
        link_target = l.target;
        replay_insert((replay_click((l.left + l.right) / 2, (l.top + l.bottom) / 2) + "frames 3\nstep 4\nshot linked.bmp\n" +
                       replay_click(300, 100, 2, 3, "right") + "step 5\n")
                          .c_str());
        break;
    }
    case 4: linked = look(); break;
    case 5: after_close = ui_window_id; break;
    default: break;
    }
}

TEST(EmpireHelpReplay, TheHelpStandsOverTheEmpireMapItCameFrom) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    std::remove("zv.inf");
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nstep 2\nframes 5\n";
    script += replay_click(20 + 12, 768 - 44 + 12) + "frames 5\nstep 3\nshot help.bmp\n";
    replay_step_hook = steps;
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
    EXPECT_EQ(after_close, WINDOW_EMPIRE);
    for (const char* shot : {"help.bmp", "linked.bmp"}) test_keep_shot(shot);
}

}  // namespace
