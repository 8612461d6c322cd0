// The editor's screens at 1024 x 768 through the whole program: golden
// pictures of the sound and speed options with their arrows and of a warning
// box with its ornaments (each looked at; ZV_SHOT_DIR keeps a copy), and the
// windows that open over a drop-down, a list or a question repainting what the
// covered one left: outside the top window the screen is the map view again.
#include <gtest/gtest.h>

#include <string>

#include "editor/special_events.h"
#include "editor/win_criteria.h"
#include "graphics/text.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/game_mode.h"
#include "shell/text_groups.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

constexpr int W = 1024, H = 768;

uint32_t pixel(const std::string& bmp, int x, int y) {
    const size_t row = (size_t(W) * 3 + 3) / 4 * 4;
    const size_t at = 54 + size_t(H - 1 - y) * row + size_t(x) * 3;
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

struct Rect {
    int x0, y0, x1, y1;
};

// Pixels of the map view (below the menu bar, left of the side panel) that
// differ from the plain view, outside the top window's rectangle.
int differing_outside(const std::string& shot, const std::string& plain, Rect top) {
    int n = 0;
    for (int y = 24; y < H; y++)
        for (int x = 0; x < 838; x++) {
            if (x >= top.x0 && x < top.x1 && y >= top.y0 && y < top.y1) continue;
            n += pixel(shot, x, y) != pixel(plain, x, y);
        }
    return n;
}

void warnings_on(int32_t n) {
    if (n == 1) settings_warnings_on = 1;
}

struct EditorScreens : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        settings_warnings_on = 0;
    }
};

TEST_F(EditorScreens, OptionArrowsAndTheWarningBoxAsGoldenPictures) {
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024;
    // Options, then its sound and its speed items.
    script += replay_click(80, 10) + replay_click(100, 56) + "move 300 650\nframes 4\nshot sound.bmp\n";
    script += "press right\nframes 1\nrelease right\nframes 3\n";
    script += replay_click(80, 10) + replay_click(100, 76) + "move 300 650\nframes 4\nshot speed.bmp\n";
    script += "press right\nframes 1\nrelease right\nframes 3\n";
    // The entry point tool from the panel's list, pressed in the middle of
    // the map: the point belongs on the map's edge.
    script += "step 1\n" + replay_click(970, 411) + replay_click(750, 426) + replay_click(400, 400) + "move 300 650\nframes 30\nshot warning.bmp\n";
    replay_step_hook = warnings_on;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    const struct {
        const char* name;
        uint64_t hash;
    } goldens[] = {{"sound.bmp", 0x1f1a8e3143f5da1cull}, {"speed.bmp", 0x83ed9ce8614901c0ull}, {"warning.bmp", 0xa217e246f9bc371cull}};
    for (const auto& g : goldens) {
        SCOPED_TRACE(g.name);
        const std::string bmp = test_read_file(g.name);
        ASSERT_EQ(bmp.size(), 54u + size_t(W) * H * 3);
        test_keep_shot(g.name);
        const uint64_t h = replay_hash_bytes(bmp.data(), bmp.size());
        if (g.hash) EXPECT_EQ(h, g.hash) << std::hex << h;
        else ADD_FAILURE() << "new golden " << std::hex << h;
    }
}

TEST_F(EditorScreens, AWindowOpenedOverAnotherLeavesNothingOfItOutside) {
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + "move 300 650\nframes 3\nshot plain.bmp\n";
    // Options, then display options over its drop-down.
    script += replay_click(80, 10) + replay_click(100, 40) + "move 300 650\nframes 4\nshot display.bmp\n";
    script += "press right\nframes 1\nrelease right\nframes 3\n";
    // File, then the new map's size list over its drop-down.
    script += replay_click(15, 10) + replay_click(40, 40) + "move 600 650\nframes 4\nshot sizes.bmp\n";
    script += "press right\nframes 1\nrelease right\nframes 3\n";
    // File, save: the question about the empire, then the save dialog over it.
    script += replay_click(15, 10) + replay_click(40, 76) + replay_click(470, 368) + "move 300 650\nframes 4\nshot save.bmp\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MAPFILE_DIALOG);
    const std::string plain = test_read_file("plain.bmp");
    ASSERT_EQ(plain.size(), 54u + size_t(W) * H * 3);
    const struct {
        const char* name;
        Rect top;
    } shots[] = {
        {"display.bmp", {288, 224, 576, 416}},
        {"sizes.bmp", {50, 50, 290, 210}},
        {"save.bmp", {320, 184, 704, 520}},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        const std::string bmp = test_read_file(s.name);
        ASSERT_EQ(bmp.size(), plain.size());
        test_keep_shot(s.name);
        EXPECT_GT(differing_outside(bmp, plain, {0, 0, 0, 0}), 1000) << "the window is drawn";
        EXPECT_EQ(differing_outside(bmp, plain, s.top), 0);
    }
}

// The pointer that reaches a drop-down item and presses in the same frame
// chooses that item, in the real window as in a replay.
TEST_F(EditorScreens, AnItemPressedInTheFrameThePointerReachedItIsChosen) {
    const struct {
        int title_x, item_y;
        uint8_t window;
    } cases[] = {
        {15, 56, WINDOW_MAPFILE_DIALOG},    // File, Load map
        {80, 40, WINDOW_DISPLAY_OPTIONS},   // Options, Display
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item_y);
        std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + replay_click(c.title_x, 10);
        script += "move " + std::to_string(c.title_x + 25) + " " + std::to_string(c.item_y) + "\npress left\nframes 1\nrelease left\nframes 3\n";
        ASSERT_EQ(replay_run_text(script.c_str()), 0);
        EXPECT_EQ(replay_errors, 0);
        EXPECT_EQ(ui_window_id, c.window);
    }
}

// The scenario page's dialogs stand over the map view: outside their panels
// the screen is the map as the tools page shows it, with nothing of the
// scenario page left beside or below them. The win criteria start right under
// their title when the open-play row is not shown, and every size of
// earthquake fits its button.
TEST_F(EditorScreens, TheScenarioDialogsStandOverTheMapAlone) {
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + "move 700 700\nframes 3\nshot plain.bmp\n";
    script += replay_click(957, 158);  // the scenario page
    const struct {
        const char* name;
        int row_y;  // the page's row that opens the dialog
        Rect panel;
    } dialogs[] = {
        {"allowed.bmp", 435, {208, 176, 816, 592}},
        {"win.bmp", 475, {208, 176, 816, 592}},
        {"events.bmp", 515, {208, 176, 688, 592}},
    };
    for (const auto& d : dialogs)
        script += replay_click(529, d.row_y) + "move 700 700\nframes 3\nshot " + d.name + "\npress right\nframes 1\nrelease right\nframes 3\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    const std::string plain = test_read_file("plain.bmp");
    ASSERT_EQ(plain.size(), 54u + size_t(W) * H * 3);
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const std::string bmp = test_read_file(d.name);
        ASSERT_EQ(bmp.size(), plain.size());
        test_keep_shot(d.name);
        EXPECT_GT(differing_outside(bmp, plain, {0, 0, 0, 0}), 1000) << "the dialog is drawn";
        EXPECT_EQ(differing_outside(bmp, plain, d.panel), 0);
    }
    // The first criterion stands where the hidden open-play row would.
    EXPECT_EQ(editor_win_criteria_buttons[0].y1, 101);
    EXPECT_EQ(editor_win_criteria_buttons[WIN_CRITERIA_ROWS].y1, 101);
    EXPECT_EQ(editor_win_criteria_buttons[WIN_CRITERIA_ROWS - 1].y1, 101 + 40 * (WIN_CRITERIA_ROWS - 1));
    const TextButton& quake = editor_special_events_buttons[0];
    for (int32_t size = 0; size <= 3; size++)
        EXPECT_LE(text_string_width(TEXT_GROUP_EARTHQUAKES, size, FONT_NORMAL_BODY), quake.x2 - quake.x1 - 8) << size;
}

}  // namespace
