// A player in game mode through the whole program: a city message posted by
// the simulation pops up in the message window, the close button returns to
// the map, the side panel's messages button lists it, a click reads it again
// and a right click deletes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/scenario_start.h"
#include "city/city_message.h"
#include "replay.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/message_list.h"
#include "ui/message_window.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr double CLIENT_SCALE = 1024.0 / 800.0;
constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;
constexpr int LIST_X1 = ORIGIN_X + 16, LIST_Y1 = ORIGIN_Y + 112;

struct Script {
    std::string text = "frames 3\nmove 400 300\npress left\nframes 1\nrelease left\nframes 3\n";
    void line(const std::string& l) { text += l + "\n"; }
    void move(int x, int y) {
        line("move " + std::to_string(std::lround(x * CLIENT_SCALE)) + " " +
             std::to_string(std::lround(y * CLIENT_SCALE)));
        line("frames 2");
    }
    void click(int x, int y, const char* button = "left") {
        move(x, y);
        line(std::string("press ") + button);
        line("frames 1");
        line(std::string("release ") + button);
        line("frames 3");
    }
};

struct Seen {
    int32_t window_after_post = -1, message_after_post = -1;
    int32_t window_after_close = -1;
    int32_t read_after_post = -1;
};
Seen seen;

// Step 1 turns the editor into a city in game mode; step 2 posts a message
// the way the simulation does; the others note what the player sees.
void steps(int32_t n) {
    switch (n) {
    case 1: {
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
        char name[64] = "town";
        scenario_start(name, sizeof name);
        sidepanel_collapsed = 0;
        sidepanel_set_layout();
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        break;
    }
    case 2:
        city_message_popup_flag = 1;
        city_message_post(MESSAGE_DATED, 0, 0);
        city_message_popup_flag = 0;
        break;
    case 3:
        seen.window_after_post = ui_window_id;
        seen.message_after_post = msgwin_message;
        seen.read_after_post = city_messages[0].read;
        break;
    case 4: seen.window_after_close = ui_window_id; break;
    default: break;
    }
}

TEST(CityMessageReplay, PopUpThenTheListReadsAndDeletesIt) {
    TestDir dir;
    test_copy_kit();
    // The map the city is started from, made once in the editor's tables.
    editor_mode = 1;
    scenario_init(nullptr, 2);
    ASSERT_EQ(mapfile_save("town.map"), 0);

    // A first run loads the message file and lays out the panel the script aims at.
    ASSERT_EQ(replay_run_text(Script().text.c_str()), 0);
    screen_width = 800;
    screen_height = 600;
    sidepanel_set_layout();

    Script s;
    s.line("step 1");
    s.line("frames 3");
    s.line("step 2");
    s.line("frames 4");
    s.line("step 3");
    s.line("shot popup.bmp");
    const MessageTextEntry& e = msgwin_entry(city_message_text_index(MESSAGE_DATED));
    const int close_x = ORIGIN_X + e.x + 16 * e.width - 38 + 12, close_y = ORIGIN_Y + e.y + 16 * e.height - 36 + 12;
    s.click(close_x, close_y);
    s.line("step 4");
    s.click(side_panel_x1 + 63 + 20, 24 + 421 + 13);  // the side panel's messages button
    s.line("shot list.bmp");
    s.click(LIST_X1 + 200, LIST_Y1 + 9);  // the first row
    s.line("shot read.bmp");
    s.click(close_x, close_y);
    s.click(side_panel_x1 + 63 + 20, 24 + 421 + 13);
    s.click(LIST_X1 + 200, LIST_Y1 + 9, "right");
    s.line("shot deleted.bmp");

    seen = {};
    replay_step_hook = steps;
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);

    EXPECT_EQ(seen.window_after_post, WINDOW_MESSAGE);  // popped up at once over the map
    EXPECT_EQ(seen.message_after_post, city_message_text_index(MESSAGE_DATED));
    EXPECT_EQ(seen.read_after_post, 1);
    EXPECT_EQ(seen.window_after_close, WINDOW_CITY);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE_LIST);
    EXPECT_EQ(city_message_count, 0);  // the right click deleted it
    for (const char* shot : {"popup.bmp", "list.bmp", "read.bmp", "deleted.bmp"}) test_keep_shot(shot);
    EXPECT_NE(replay_hash_file("list.bmp"), replay_hash_file("deleted.bmp"));
    EXPECT_NE(replay_hash_file("list.bmp"), replay_hash_file("read.bmp"));
    editor_mode = 1;
}

}  // namespace
