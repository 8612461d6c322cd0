// Typing into the program's text fields through the whole program on the
// 800 x 600 screen: a field opens with its caret after the text it offers,
// so Backspace takes that text back and typing goes on from its end, and a
// click into a field puts the caret at the end of its text again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client_script.h"
#include "map/scenario_settings.h"
#include "replay.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/textinput.h"
#include "ui/window.h"

namespace {

constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;  // the dialog origin on the 800 x 600 screen

struct Script : ClientScript {
    void in_dialog(int x, int y) { click(ORIGIN_X + x, ORIGIN_Y + y); }
    void keys(const char* key, int times) {
        for (int i = 0; i < times; i++) line(std::string("key ") + key);
    }
};

std::string seen[4];
int32_t window_seen[4];

// Steps 0..3 note the field under test and the window shown; 10 leaves the
// editor for the game's start menu, as the game's File menu does.
const char* (*field_under_test)();
void steps(int32_t n) {
    if (n == 10) {
        editor_mode = 0;
        ui_window_id = WINDOW_START_MENU;
        ui_redraw = 1;
        return;
    }
    if (n < 0 || n >= 4) return;
    seen[n] = field_under_test();
    window_seen[n] = ui_window_id;
}

struct TextFieldReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        for (std::string& s : seen) s.clear();
        replay_step_hook = steps;
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        field_under_test = nullptr;
        editor_mode = 1;
    }
    void run(const Script& s) {
        ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
        EXPECT_EQ(replay_errors, 0);
    }
};

TEST_F(TextFieldReplay, TheScenarioNameIsTypedOnFromItsEnd) {
    field_under_test = [] { return static_cast<const char*>(scenario_map_settings.scenario_name); };
    Script s;
    s.line("frames 3");
    s.click(400, 300);  // the title opens the editor
    s.click(598 + 84 + 35, 24 + 123 + 11);  // the panel's scenario page
    s.line("step 0");
    // "New scenario" taken back, then a name of its own.
    s.keys("Backspace", 12);
    s.line("text Vale of Severn");
    s.line("step 1");
    s.line("frames 2");
    s.line("shot typed.bmp");
    s.line("key Home");
    s.in_dialog(120, 56);  // into the name's box, left of its first letter
    s.line("text  West");
    s.line("step 2");
    s.line("frames 2");
    s.line("shot clicked.bmp");
    run(s);
    EXPECT_EQ(seen[0], "New scenario");
    EXPECT_EQ(seen[1], "Vale of Severn");
    EXPECT_EQ(seen[2], "Vale of Severn West");
    for (const char* shot : {"typed.bmp", "clicked.bmp"}) test_keep_shot(shot);
}

TEST_F(TextFieldReplay, AClickIntoTheMapFileNamePutsTheCaretAtItsEnd) {
    field_under_test = [] { return static_cast<const char*>(mapfile_name_field); };
    Script s;
    s.line("frames 3");
    s.click(400, 300);
    s.file_menu(84);
    s.click(300, 284);  // save it anyway, without an empire
    s.line("step 0");
    s.line("key Home");
    s.in_dialog(150, 96);  // into the name's box, left of its first letter
    s.line("text 2");
    s.line("step 1");
    s.line("frames 2");
    s.line("shot map_name.bmp");
    s.line("press right");
    s.line("frames 1");
    s.line("release right");
    s.line("frames 2");
    run(s);
    ASSERT_EQ(window_seen[0], WINDOW_MAPFILE_DIALOG);
    ASSERT_FALSE(seen[0].empty());
    EXPECT_EQ(seen[1], seen[0] + "2");
    test_keep_shot("map_name.bmp");
}

TEST_F(TextFieldReplay, ThePlayerNameIsTypedOnFromItsEnd) {
    field_under_test = [] { return static_cast<const char*>(settings_player_name); };
    Script s;
    s.line("frames 3");
    s.click(400, 300);
    s.line("step 10");
    s.line("frames 3");
    s.in_dialog(320, 110);  // "Start a new career"
    s.line("step 0");
    s.keys("Backspace", 8);
    s.line("text Marcus");
    s.line("step 1");
    s.line("key Home");
    s.in_dialog(170, 224);  // into the name's box, left of its first letter
    s.line("text  Aurelius");
    s.line("step 2");
    s.line("frames 2");
    s.line("shot player.bmp");
    run(s);
    ASSERT_EQ(window_seen[0], WINDOW_PLAYER_NAME);
    EXPECT_EQ(seen[0], "Governor");
    EXPECT_EQ(seen[1], "Marcus");
    EXPECT_EQ(seen[2], "Marcus Aurelius");
    EXPECT_EQ(window_seen[2], WINDOW_PLAYER_NAME);
    test_keep_shot("player.bmp");
}

}  // namespace
