// The build menu's rows through the whole program at 1024 x 768: a click
// counts on the strip drawn for a row and nowhere else. The editor's brush
// list draws its strips 160 px wide from 170 px left of the panel, the
// game's lists 288 px wide from 298 px left of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "map/brush.h"
#include "map/building.h"
#include "map/construction.h"
#include "menu_pick.h"
#include "new_map.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/editor_panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr int32_t LARGE_BRUSH_ROW = 3;  // "Large brush", the fourth of the five sizes
constexpr int32_t EDITOR_STRIP_X = 170, EDITOR_STRIP_W = 160;
constexpr int32_t GAME_STRIP_X = 298;
constexpr int32_t SECURITY_BUTTON = 10;  // the eleventh group button

// The pointer rests on the row for two frames before the optional shot, so the picture is taken
// ahead of the press; replay_click then moves to the same pixel and clicks.
std::string click(int32_t x, int32_t y, const std::string& shot) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nframes 2\n" + (shot.empty() ? "" : "shot " + shot + "\n") +
           replay_click(x, y);
}

// What the steps saw during the run, checked by the tests once it has ended. A field still at -1
// means its step did not run, or for menu that another window was showing.
struct Seen {
    int32_t menu = -1, brush_before = -1;
    int32_t after_stray_window = -1, after_stray_brush = -1;
    int32_t after_strip_window = -1, after_strip_brush = -1;
    int32_t tool = -1, tool_window = -1;
};
Seen seen;

// Each step queues the next input together with the step that follows it, because the click
// positions are worked out from the panel and the open menu while the program runs. Step 1 opens
// the brush list, step 2 queues a stray click and then a click on the strip, and steps 3 and 4
// record the outcome of each.
void editor_steps(int32_t n) {
    switch (n) {
    case 1:
        seen.brush_before = editor_brush_size;
        replay_insert((test_panel_button_click(editor_panel_buttons[10]) + "frames 10\nstep 2\n").c_str());
        break;
    case 2: {
        seen.menu = ui_window_id == WINDOW_BUILD_MENU ? buildmenu_category : -1;
        // With the panel's left edge at x, the stray click lands at x - 248. That is outside the
        // editor strip, which runs from x - 170 to x - 10, but inside the span of the wider game
        // strip, so using the game's width here would be noticed.
        const int32_t x = side_panel_x1, y = test_menu_row_y(LARGE_BRUSH_ROW);
        // 78 px left of the strip: the map, whatever the row's height.
        std::string s = click(x - EDITOR_STRIP_X - 78, y, "brush_stray.bmp") + "step 3\n";
        // This lands at x - 14, four pixels inside the strip's right end. It relies on the stray
        // click having left the menu open.
        s += click(x - EDITOR_STRIP_X + EDITOR_STRIP_W - 4, y, "brush_strip.bmp") + "step 4\n";
        replay_insert(s.c_str());
        break;
    }
    case 3:
        seen.after_stray_window = ui_window_id;
        seen.after_stray_brush = editor_brush_size;
        break;
    case 4:
        seen.after_strip_window = ui_window_id;
        seen.after_strip_brush = editor_brush_size;
        break;
    default: break;
    }
}

// The same chain for the game's list: step 1 starts the saved map and clicks the group button,
// step 2 clicks the prefecture row, step 3 records the chosen tool and the window.
void game_steps(int32_t n) {
    switch (n) {
    case 1:
        test_play_map("town");
        settings_game_paused = 1;
        sidepanel_collapsed = 0;
        sidepanel_set_layout();
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        replay_insert((test_panel_button_click(sidepanel_main_buttons[SECURITY_BUTTON]) + "frames 10\nstep 2\n").c_str());
        break;
    case 2: {
        seen.menu = ui_window_id == WINDOW_BUILD_MENU ? buildmenu_category : -1;
        // Near the strip's left end, in its first 40 px.
        const int32_t y = test_menu_row_y(test_menu_row_of(SECURITY_BUTTON, BUILDING_PREFECTURE));
        // The click is at x - 278, left of where an editor strip would begin (x - 170), so a row
        // that only took clicks over the narrower width would miss it.
        const std::string s = click(side_panel_x1 - GAME_STRIP_X + 20, y, "prefecture_row.bmp");
        replay_insert((s + "step 3\n").c_str());
        break;
    }
    case 3:
        seen.tool = build_tool;
        seen.tool_window = ui_window_id;
        break;
    default: break;
    }
}

struct BuildMenuRowsReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        std::remove("zv.inf");
        // The record is shared by both tests, so values from an earlier one must not pass for this
        // one's.
        seen = {};
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        build_tool = 0;
        settings_game_paused = 0;
        editor_mode = 1;
    }
};

TEST_F(BuildMenuRowsReplay, AnEditorRowTakesClicksOnItsStripOnly) {
    replay_step_hook = editor_steps;
    const std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_EQ(seen.menu, BUILDMENU_EDITOR_BRUSH);
    // If the large brush were already chosen, the strip click could not be seen to change
    // anything.
    ASSERT_NE(seen.brush_before, LARGE_BRUSH_ROW);
    EXPECT_EQ(seen.after_stray_brush, seen.brush_before) << "a click beside the strip chose its size";
    EXPECT_EQ(seen.after_stray_window, WINDOW_BUILD_MENU);
    // The row's index is also the brush size it sets, so one constant serves for both.
    EXPECT_EQ(seen.after_strip_brush, LARGE_BRUSH_ROW);
    EXPECT_EQ(seen.after_strip_window, WINDOW_CITY);
    for (const char* shot : {"brush_stray.bmp", "brush_strip.bmp"}) test_keep_shot(shot);
}

TEST_F(BuildMenuRowsReplay, AGameRowTakesClicksAlongItsWholeStrip) {
    // The map has to be on disk before the run, since step 1 plays it by name.
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    replay_step_hook = game_steps;
    const std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    // The category is one more than the button's index: button 10 opens category 11.
    ASSERT_EQ(seen.menu, SECURITY_BUTTON + 1);
    EXPECT_EQ(seen.tool, BUILDING_PREFECTURE);
    EXPECT_EQ(seen.tool_window, WINDOW_CITY);
    test_keep_shot("prefecture_row.bmp");
}

}  // namespace
