// A player in game mode through the whole program: the messages of a landed
// army and of the emperor's request pop up with their pictures, and the
// empire map shows the warnings of an invasion on its way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scenario_start.h"
#include "city/city_message.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "replay.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/message_window.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "client_script.h"

namespace {

constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;

struct Script : ClientScript {
    Script() { text = "frames 3\nmove 400 300\npress left\nframes 1\nrelease left\nframes 3\n"; }
};

struct Seen {
    int32_t invasion_window = -1, invasion_message = -1, request_message = -1, after_close = -1;
    int32_t warnings_shown = -1, empire_window = -1, invasion_video = -1;
};
Seen seen;

void post_popup(int32_t type, int32_t param1, int32_t param2) {
    city_message_popup_flag = 1;
    city_message_post(type, param1, param2);
    city_message_popup_flag = 0;
}

void steps(int32_t n) {
    switch (n) {
    case 1: {
        test_play_map("town");
        // An enemy invasion four years off, set up as the start sets it up.
        scenario_settings.invasion_type[0] = INVASION_TYPE_ENEMY;
        scenario_settings.invasion_year[0] = 4;
        scenario_settings.invasion_amount[0] = 30;
        invasion_setup();
        sidepanel_collapsed = 0;
        sidepanel_set_layout();
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        break;
    }
    case 2: post_popup(MESSAGE_ENEMY_INVASION, 1, map_grid_offset(20, 0)); break;
    case 3:
        seen.invasion_window = ui_window_id;
        seen.invasion_message = msgwin_message;
        seen.invasion_video = msgwin_video_layout;
        break;
    case 4:
        seen.after_close = ui_window_id;
        post_popup(MESSAGE_REQUEST_NEW, 0, 0);
        break;
    case 5: seen.request_message = msgwin_message; break;
    case 6: {
        // Two years on: the warnings of the far landing points are up.
        for (int i = 0; i < 24; i++) invasion_monthly();
        seen.warnings_shown = invasion_warning_active();
        window_empire_open();
        // The view on the warnings' way to the city.
        for (const InvasionWarning& w : invasion_warnings)
            if (w.in_use && w.visible && w.point_number == 3) {
                empire_scroll_x = w.x - 400;
                empire_scroll_y = w.y - 230;
            }
        ui_redraw = 1;
        break;
    }
    case 7: seen.empire_window = ui_window_id; break;
    default: break;
    }
}

TEST(EmpireEventsReplay, ArmyAndRequestMessagesAndTheWarningsOnTheEmpireMap) {
    TestDir dir;
    test_copy_kit();
    // A first run loads the message file and lays out the panel the script aims at.
    ASSERT_EQ(replay_run_text(Script().text.c_str()), 0);
    screen_width = 800;
    screen_height = 600;
    sidepanel_set_layout();
    // The map the city is started from, made in the editor's tables.
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);

    Script s;
    s.line("step 1");
    s.line("frames 3");
    s.line("step 2");
    s.line("frames 4");
    s.line("step 3");
    s.line("shot invasion.bmp");
    // The invasion pops up with its video: the close button of the video layout.
    s.click(ORIGIN_X + 32 + 372 + 12, ORIGIN_Y + 28 + 410 + 12);
    s.line("step 4");
    s.line("frames 4");
    s.line("step 5");
    s.line("shot request.bmp");
    s.line("step 6");
    s.line("frames 3");
    s.line("step 7");
    s.line("shot warnings.bmp");

    seen = {};
    replay_step_hook = steps;
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);

    EXPECT_EQ(seen.invasion_window, WINDOW_VIDEO);  // the message window with its video playing
    EXPECT_EQ(seen.invasion_video, 1);
    EXPECT_EQ(seen.invasion_message, city_message_text_index(MESSAGE_ENEMY_INVASION));
    EXPECT_EQ(seen.after_close, WINDOW_CITY);
    EXPECT_EQ(seen.request_message, city_message_text_index(MESSAGE_REQUEST_NEW));
    EXPECT_EQ(seen.warnings_shown, 1);
    EXPECT_EQ(seen.empire_window, WINDOW_EMPIRE);
    for (const char* shot : {"invasion.bmp", "request.bmp", "warnings.bmp"}) test_keep_shot(shot);
    EXPECT_NE(replay_hash_file("invasion.bmp"), replay_hash_file("request.bmp"));
    invasion_warnings.fill(InvasionWarning{});
    editor_mode = 1;
}

}  // namespace
