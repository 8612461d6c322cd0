// The speed and scroll gates, the tick and the window dispatch of the frame.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/window_proc.h"
#include "platform/clock.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/build_mouse.h"
#include "ui/tooltip.h"
#include "ui/window.h"

namespace {

struct FrameTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        clock_use_fake(1, 100000);
        frame_reset();
        mouse_reset();
        window_proc_reset();
        settings_game_speed = 90;
        settings_scroll_speed = 70;
        settings_game_paused = 0;
        building_in_progress = 0;
        tooltip_id = 0;
        tooltip_saved_window = 0;
        editor_mode = 1;
        // Runs the simulation and draws nothing: the frames here see only
        // the frame driver itself.
        ui_window_id = WINDOW_39;
    }
    void TearDown() override { clock_use_fake(0, 0); }
};

struct GateCase {
    int32_t speed;
    uint8_t window;
    uint8_t paused;
    int32_t drag;
    int32_t edge_scroll;
    int32_t elapsed;  // since the last tick
    int due;
};

TEST_F(FrameTest, SpeedGateTable) {
    const GateCase cases[] = {
        {90, WINDOW_CITY, 0, 0, 0, 22, 1},
        {90, WINDOW_CITY, 0, 0, 0, 21, 0},
        {10, WINDOW_CITY, 0, 0, 0, 501, 0},
        {10, WINDOW_CITY, 0, 0, 0, 502, 1},
        {100, WINDOW_CITY, 0, 0, 0, 2, 1},
        {100, WINDOW_CITY, 0, 0, 0, 1, 0},
        {150, WINDOW_CITY, 0, 0, 0, 2, 1},  // above 100 counts as 100
        {0, WINDOW_CITY, 0, 0, 0, 5000, 0},  // speed 0 never ticks
        {90, WINDOW_CITY, 1, 0, 0, 5000, 0},  // paused
        {90, WINDOW_CITY, 0, 1, 0, 5000, 0},  // construction drag
        {90, WINDOW_CITY, 0, 0, 1, 5000, 0},  // edge scroll
        {90, WINDOW_INFO, 0, 0, 0, 5000, 0},  // information window pauses
        {90, WINDOW_BUILD_MENU, 0, 0, 0, 5000, 1},  // menus over the city run
        {90, WINDOW_OVERLAY_MENU, 0, 0, 0, 5000, 1},
        {90, WINDOW_EDITOR_TITLE, 0, 0, 0, 5000, 0},
        {90, WINDOW_18, 0, 0, 0, 5000, 0},  // tooltip window over a non-city window
        {90, WINDOW_35, 0, 0, 0, 5000, 0},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        const GateCase& c = cases[i];
        settings_game_speed = c.speed;
        ui_window_id = c.window;
        settings_game_paused = c.paused;
        building_in_progress = c.drag;
        mouse_edge_scroll = c.edge_scroll;
        frame_last_tick_ms = 200000;
        clock_use_fake(1, 200000 + static_cast<uint32_t>(c.elapsed));
        int due = frame_ticks_due() != 0;
        EXPECT_EQ(due, c.due) << "case " << i;
        // The stamp moves only when a tick is let through.
        EXPECT_EQ(frame_last_tick_ms, due ? 200000u + static_cast<uint32_t>(c.elapsed) : 200000u) << "case " << i;
    }
}

TEST_F(FrameTest, TooltipWindowsRunOverTheCity) {
    tooltip_saved_window = WINDOW_CITY;
    for (uint8_t w : {WINDOW_18, WINDOW_35}) {
        ui_window_id = w;
        frame_last_tick_ms = 0;
        EXPECT_EQ(frame_ticks_due(), 10000) << int(w);
    }
}

TEST_F(FrameTest, BackwardClockCountsAsDue) {
    frame_last_tick_ms = 100500;  // later than the clock
    EXPECT_EQ(frame_ticks_due(), 10000);
}

TEST_F(FrameTest, OneTickPerFrameAtThirtyFramesAndNextAtOnceAfterPause) {
    for (int i = 0; i < 10; i++) {
        clock_advance_fake(33);
        frame_run();
    }
    EXPECT_EQ(frame_tick_count, 10);
    settings_game_paused = 1;
    for (int i = 0; i < 5; i++) {
        clock_advance_fake(33);
        frame_run();
    }
    EXPECT_EQ(frame_tick_count, 10);
    settings_game_paused = 0;
    clock_advance_fake(1);
    frame_run();
    EXPECT_EQ(frame_tick_count, 11);
    EXPECT_EQ(frame_count, 16);
}

TEST_F(FrameTest, SlowSpeedTicksEvery502Ms) {
    settings_game_speed = 10;
    frame_last_tick_ms = 100000;
    for (int i = 0; i < 100; i++) {
        clock_advance_fake(33);  // 3300 ms in all
        frame_run();
    }
    EXPECT_EQ(frame_tick_count, 6);  // at 3300 / 502 -> due at 528, 1056, ... 3168
}

TEST_F(FrameTest, ScrollGateTable) {
    struct Case { int32_t speed; int32_t elapsed; int due; };
    const Case cases[] = {
        {70, 38, 1}, {70, 37, 0}, {100, 2, 1}, {100, 1, 0}, {0, 100000, 0}, {120, 0, 1},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        settings_scroll_speed = cases[i].speed;
        frame_last_scroll_ms = 300000;
        clock_use_fake(1, 300000 + static_cast<uint32_t>(cases[i].elapsed));
        EXPECT_EQ(frame_scroll_due(), cases[i].due) << "case " << i;
    }
}

TEST_F(FrameTest, NextFrameFallsDueAfterThePeriodOrWithTheTickOrScroll) {
    struct Case {
        int32_t speed;
        uint8_t paused;
        int32_t edge_scroll;
        int32_t since_frame, since_tick, since_scroll;
        int32_t wait;
    };
    const Case cases[] = {
        {90, 0, 0, 0, 0, 0, 22},     // the tick 2 ms past the period takes the frame
        {80, 0, 0, 0, 0, 0, 20},     // a tick due at 37 ms: the period first
        {80, 0, 0, 0, 20, 0, 17},    // then the tick
        {90, 1, 0, 0, 0, 0, 20},     // paused: the period alone
        {90, 1, 0, 5, 0, 0, 15},
        {100, 0, 0, 0, 0, 0, 2},     // the fastest speed ticks every 2 ms
        {90, 0, 0, 20, 100, 0, 0},   // due now
        {90, 0, 0, 50, 0, 0, 0},     // overdue counts as now
        {90, 0, 1, 0, 0, 30, 8},     // scrolling: the next scroll step at 38 ms
        {10, 0, 0, 0, 0, 0, 20},
    };
    ui_window_id = WINDOW_CITY;
    for (size_t i = 0; i < std::size(cases); i++) {
        const Case& c = cases[i];
        settings_game_speed = c.speed;
        settings_game_paused = c.paused;
        mouse_edge_scroll = c.edge_scroll;
        const uint32_t now = 200000;
        frame_now_ms = now - static_cast<uint32_t>(c.since_frame);
        frame_last_tick_ms = now - static_cast<uint32_t>(c.since_tick);
        frame_last_scroll_ms = now - static_cast<uint32_t>(c.since_scroll);
        clock_use_fake(1, now);
        EXPECT_EQ(frame_ms_until_due(), c.wait) << "case " << i;
    }
    mouse_edge_scroll = 0;
    // The window that pauses the game waits the period only.
    ui_window_id = WINDOW_EDITOR_TITLE;
    settings_game_speed = 100;
    frame_now_ms = 200000;
    EXPECT_EQ(frame_ms_until_due(), 20);
}

// With no video file present each video window passes on at once.
TEST_F(FrameTest, StartChainReachesTitleInThreeFramesAndClickEntersEditor) {
    editor_mode = 0;
    ui_window_id = WINDOW_VIDEO_LOGO;
    const uint8_t expected[] = {WINDOW_VIDEO_INTRO, WINDOW_VIDEO_CREDITS, WINDOW_EDITOR_TITLE, WINDOW_EDITOR_TITLE};
    for (uint8_t want : expected) {
        clock_advance_fake(25);
        frame_run();
        EXPECT_EQ(ui_window_id, want) << "frame " << frame_count;
    }
    PlatEvent press{};
    press.type = PLAT_EV_BUTTON_DOWN;
    window_proc(press);
    frame_run();
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);  // a press alone does not enter
    PlatEvent release{};
    release.type = PLAT_EV_BUTTON_UP;
    window_proc(release);
    frame_run();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(scenario_game_type, GAME_TYPE_EDITOR);
    EXPECT_EQ(ui_redraw, 1);
}

TEST_F(FrameTest, ExitPicturesGoOnAndTheLastQuits) {
    struct Case { uint8_t window; uint8_t type; uint8_t button; uint8_t next; uint8_t quit; };
    const Case cases[] = {
        {WINDOW_EXIT_PICTURE_1, PLAT_EV_BUTTON_DOWN, 0, WINDOW_EXIT_PICTURE_2, 0},  // left press
        {WINDOW_EXIT_PICTURE_2, PLAT_EV_BUTTON_UP, 1, WINDOW_EXIT_PICTURE_3, 0},    // right release
        {WINDOW_EXIT_PICTURE_3, PLAT_EV_BUTTON_DOWN, 0, WINDOW_EXIT_PICTURE_3, 1},
        {WINDOW_58, PLAT_EV_BUTTON_DOWN, 0, WINDOW_START_MENU, 0},
        {WINDOW_EXIT_PICTURE_1, PLAT_EV_BUTTON_DOWN, 1, WINDOW_EXIT_PICTURE_1, 0},  // right press: nothing
    };
    for (const Case& c : cases) {
        mouse_reset();
        app_quit_request = 0;
        if (c.type == PLAT_EV_BUTTON_UP) {  // a release needs its press a frame before
            PlatEvent down{};
            down.type = PLAT_EV_BUTTON_DOWN;
            down.button = c.button;
            window_proc(down);
            ui_window_id = WINDOW_39;
            frame_run();
        }
        ui_window_id = c.window;
        PlatEvent e{};
        e.type = c.type;
        e.button = c.button;
        window_proc(e);
        frame_run();
        EXPECT_EQ(ui_window_id, c.next) << int(c.window);
        EXPECT_EQ(app_quit_request, c.quit) << int(c.window);
    }
}

}  // namespace
