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
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "replay.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "new_map.h"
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
        test_play_map("town");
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
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);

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

// A fire message names its place; its go-to button centres the view there.
struct GotoSeen {
    int32_t kind = -1, button_x = -1, button_y = -1, window_after = -1;
    int32_t camera_x_before = -1, camera_y_before = -1;
};
GotoSeen goto_seen;
int32_t goto_place;

void goto_steps(int32_t n) {
    if (n == 1 || n > 3) {
        if (n == 1) steps(1);
        if (n == 4) goto_seen.window_after = ui_window_id;
        return;
    }
    if (n == 2) {
        goto_place = map_grid_offset(map_geometry.map_width / 2 - 14, map_geometry.map_height / 2 + 12);
        goto_seen.camera_x_before = map_geometry.camera_x;
        goto_seen.camera_y_before = map_geometry.camera_y;
        city_message_popup_flag = 1;
        city_message_post(MESSAGE_FIRE, 0, goto_place);
        city_message_popup_flag = 0;
        return;
    }
    goto_seen.kind = msgwin_entry(msgwin_message).kind;
    // The go-to button sits at (panel x + 64, text top + 36), the text area 16 px into the panel.
    goto_seen.button_x = msgwin_text_x - 16 + 64;
    goto_seen.button_y = msgwin_text_top + 36;
}

TEST(CityMessageReplay, TheGoToButtonOfAPlaceMessageCentresTheViewOnIt) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    ASSERT_EQ(replay_run_text(Script().text.c_str()), 0);

    Script s;
    for (const char* l : {"step 1", "frames 3", "step 2", "frames 4", "step 3"}) s.line(l);
    // The first run finds the button where the pop-up draws it; the second clicks it.
    goto_seen = {};
    replay_step_hook = goto_steps;
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    ASSERT_EQ(goto_seen.kind, 1);  // a place message: it has the button
    ASSERT_GT(goto_seen.button_x, 0);
    const int bx = goto_seen.button_x + 13, by = goto_seen.button_y + 13;
    s.click(bx, by);
    s.line("step 4");
    goto_seen = {};
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);

    EXPECT_EQ(goto_seen.window_after, WINDOW_CITY);
    // Centred: the place's view cell in the middle column and the middle (even) row.
    cityview_find_cell(goto_place);
    const int32_t col = map_result_x, row = map_result_y;
    EXPECT_TRUE(map_geometry.camera_x != goto_seen.camera_x_before || map_geometry.camera_y != goto_seen.camera_y_before);
    EXPECT_EQ(map_geometry.camera_x, col - view_geometry.cols / 2);
    EXPECT_EQ(map_geometry.camera_y, (row - view_geometry.rows / 2) & ~1);
    editor_mode = 1;
}

}  // namespace
