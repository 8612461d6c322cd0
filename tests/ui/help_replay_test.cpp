// A user reads the editor's help through the whole program: the Help menu
// opens the contents, a link leads to a topic, Back returns to the contents,
// the close button returns to the map, and the About item shows the about page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "replay.h"
#include "shell/text.h"
#include "test_dir.h"
#include "ui/menu_bar.h"
#include "ui/message_window.h"
#include "ui/rich_text.h"
#include "ui/window.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "ui/sidepanel.h"
#include "client_script.h"

namespace {

// The dummy desktop is 1024 x 768, the back buffer 800 x 600 with its dialog
// origin at (80, 60); the script speaks in client pixels.
constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;
constexpr int HELP_ENTRY = 2, GAME_HELP_ENTRY = 2;
constexpr int HELP_CONTENTS_Y = 44, HELP_ABOUT_Y = 64;  // first and second item band
constexpr int32_t MESSAGE_RECORD_GAME_CONTENTS = 160;   // the kit's contents of the game's pages

struct Script : ClientScript {
    Script() { text = "frames 3\nmove 400 300\npress left\nframes 1\nrelease left\nframes 3\n"; }
    void help_item(int item_y) {
        click(editor_menu_bar[HELP_ENTRY].x_left + 10, 10);
        click(editor_menu_bar[HELP_ENTRY].x_left + 30, item_y);
    }
};

// The editor as it comes up, then left: the menu bar has placed its entries.
void enter_editor() { ASSERT_EQ(replay_run_text(Script().text.c_str()), 0); }

// Pixels of the menu bar's lit-title colour in the Help title of an 800 x 600 shot.
int lit_pixels(const std::string& bmp, const MenuBarEntry& title) {
    constexpr int W = 800, H = 600;
    constexpr uint16_t LIT = 0xFAC1;
    const size_t row = (size_t(W) * 3 + 3) / 4 * 4;
    int n = 0;
    for (int y = 0; y < 20; y++)
        for (int x = title.x_left - 7; x < title.x_right; x++) {
            const size_t at = 54 + size_t(H - 1 - y) * row + size_t(x) * 3;
            const auto b = uint8_t(bmp[at]), g = uint8_t(bmp[at + 1]), r = uint8_t(bmp[at + 2]);
            n += uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)) == LIT;
        }
    return n;
}

int back_x(int record) { return ORIGIN_X + msgwin_entry(record).x + 16 + 15; }
int back_y(int record) { return ORIGIN_Y + msgwin_entry(record).y + 16 * msgwin_entry(record).height - 36 + 10; }
int close_x(int record) { return ORIGIN_X + msgwin_entry(record).x + 16 * msgwin_entry(record).width - 38 + 12; }

TEST(HelpReplay, ContentsLinkBackCloseAndAbout) {
    TestDir dir;
    test_copy_kit();
    enter_editor();
    ASSERT_GT(editor_menu_bar[HELP_ENTRY].x_left, 0);

    // First look: where the contents put their links.
    Script look;
    look.help_item(HELP_CONTENTS_Y);
    look.line("shot contents.bmp");
    ASSERT_EQ(replay_run_text(look.text.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    EXPECT_EQ(msgwin_message, MESSAGE_RECORD_HELP_CONTENTS);
    ASSERT_GE(msgwin_link_count, 10);  // one per topic and the about page
    const MsgwinLink second = msgwin_links[1];
    const int target = second.target;
    // The editor's pages keep apart from the records the buildings' help buttons open.
    EXPECT_EQ(target, 151);
    EXPECT_STREQ(msgwin_string(msgwin_entries[target].title), "Painting the land");
    test_keep_shot("contents.bmp");

    Script s;
    s.help_item(HELP_CONTENTS_Y);
    s.click((second.left + second.right) / 2, second.top + 6);
    s.line("shot topic.bmp");
    s.click(back_x(target), back_y(target));
    s.line("shot back.bmp");
    s.click(close_x(MESSAGE_RECORD_HELP_CONTENTS), back_y(MESSAGE_RECORD_HELP_CONTENTS));
    s.line("step 1");
    s.help_item(HELP_ABOUT_Y);
    s.line("shot about.bmp");
    int steps = 0, closed_to = -1;
    static int* steps_seen;
    static int* window_seen;
    steps_seen = &steps;
    window_seen = &closed_to;
    replay_step_hook = [](int32_t) {
        ++*steps_seen;
        *window_seen = ui_window_id;
    };
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(closed_to, WINDOW_CITY);  // the close button returned to the map
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    EXPECT_EQ(msgwin_message, MESSAGE_RECORD_ABOUT);
    EXPECT_EQ(msgwin_history_length, 0);  // opening from the menu starts a new history
    for (const char* shot : {"topic.bmp", "back.bmp", "about.bmp"}) test_keep_shot(shot);

    // The topic differs from the contents; Back shows the contents as they were.
    const std::string contents = test_read_file("contents.bmp"), topic = test_read_file("topic.bmp"),
                      back = test_read_file("back.bmp"), about = test_read_file("about.bmp");
    ASSERT_EQ(contents.size(), 54u + 800u * 600u * 3u);
    EXPECT_EQ(lit_pixels(contents, editor_menu_bar[HELP_ENTRY]), 0);
    EXPECT_NE(topic, contents);
    EXPECT_EQ(back, contents);
    EXPECT_NE(about, contents);
}

// The close button's hover and press end with the window: the help opened
// again right after its close shows its buttons at rest, as the first time.
TEST(HelpReplay, OpenedAgainAfterItsCloseTheHelpShowsItsButtonsAtRest) {
    TestDir dir;
    test_copy_kit();
    enter_editor();
    Script s;
    s.help_item(HELP_CONTENTS_Y);
    s.line("shot first.bmp");
    s.click(close_x(MESSAGE_RECORD_HELP_CONTENTS), back_y(MESSAGE_RECORD_HELP_CONTENTS), 1);
    s.help_item(HELP_CONTENTS_Y);
    s.line("shot again.bmp");
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    const std::string first = test_read_file("first.bmp"), again = test_read_file("again.bmp");
    ASSERT_EQ(first.size(), 54u + 800u * 600u * 3u);
    EXPECT_TRUE(first == again);
    for (const char* shot : {"first.bmp", "again.bmp"}) test_keep_shot(shot);
}

// In the game the same Help item opens the same contents: they name no
// single side, and one link leads to the game's own pages, whose links each
// open a written page.
TEST(HelpReplay, InTheGameTheContentsLeadToTheGamesOwnPages) {
    TestDir dir;
    test_copy_kit();
    enter_editor();
    Script s;
    s.line("step 1");
    s.line("frames 2");
    s.line("step 2");
    replay_step_hook = [](int32_t n) {
        if (n == 1) {
            editor_mode = 0;
            settings_game_paused = 1;
            sidepanel_collapsed = 0;
            sidepanel_set_layout();
            ui_window_id = WINDOW_CITY;
            ui_redraw = 1;
            return;
        }
        if (n == 2) {  // the game's bar has placed its entries
            Script help;
            help.text.clear();
            help.click(game_menu_bar[GAME_HELP_ENTRY].x_left + 10, 10);
            help.click(game_menu_bar[GAME_HELP_ENTRY].x_left + 30, HELP_CONTENTS_Y);
            help.line("shot game_contents.bmp");
            help.line("step 3");
            replay_insert(help.text.c_str());
            return;
        }
        // The link to the game's pages, clicked.
        for (int32_t i = 0; i < msgwin_link_count; i++) {
            const MsgwinLink& l = msgwin_links[i];
            if (l.target != MESSAGE_RECORD_GAME_CONTENTS) continue;
            const int x = int(std::lround((l.left + l.right) / 2 * ClientScript::SCALE));
            const int y = int(std::lround((l.top + 6) * ClientScript::SCALE));
            replay_insert(("move " + std::to_string(x) + " " + std::to_string(y) +
                           "\nframes 2\npress left\nframes 1\nrelease left\nframes 3\nshot game_pages.bmp\n")
                              .c_str());
        }
    };
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    editor_mode = 1;
    settings_game_paused = 0;
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    EXPECT_EQ(msgwin_message, MESSAGE_RECORD_GAME_CONTENTS);
    EXPECT_EQ(msgwin_history_length, 1);
    EXPECT_EQ(msgwin_history[0], MESSAGE_RECORD_HELP_CONTENTS);
    const std::string title = msgwin_string(msgwin_entries[MESSAGE_RECORD_HELP_CONTENTS].title);
    EXPECT_EQ(title.find("editor"), std::string::npos) << title;
    // The drop-down closed as the contents opened: its title is no longer lit.
    const std::string shot = test_read_file("game_contents.bmp");
    ASSERT_EQ(shot.size(), 54u + 800u * 600u * 3u);
    EXPECT_EQ(lit_pixels(shot, game_menu_bar[GAME_HELP_ENTRY]), 0);
    // The overlays, the houses, water, the senate and the empire, each a page of its own.
    ASSERT_GE(msgwin_link_count, 40);
    for (int32_t want : {18, 56, 59, 77, 32}) {
        bool linked = false;
        for (int32_t i = 0; i < msgwin_link_count; i++) linked |= msgwin_links[i].target == want;
        EXPECT_TRUE(linked) << want;
    }
    for (int32_t i = 0; i < msgwin_link_count; i++) {
        const int32_t target = msgwin_links[i].target;
        EXPECT_STRNE(msgwin_string(msgwin_entries[target].title), "") << target;
    }
    test_keep_shot("game_contents.bmp");
    test_keep_shot("game_pages.bmp");
}

}  // namespace
