// Texts read on their rows: the contrast of a text colour against the row
// under it, by the WCAG formula from the 5-6-5 screen values, measured on
// screenshots of the running program at 1024 x 768. The goal is 4.5:1 for the
// editor's tool lists (cyan, and orange on the hovered row), the overlay menu
// (the panel font's light ink on both kinds of row), the option dialogs
// (blue), the start menu (black, light on the hovered row), the name in the
// file dialog (the text font's own ink) and the help pages' links (the link
// font's own ink).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "replay.h"
#include "replay_lines.h"
#include "shell/game_mode.h"
#include "test_dir.h"
#include "shell/settings.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr int W = 1024, H = 768;

constexpr const char* right_click = "press right\nframes 1\nrelease right\nframes 3\n";

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(uint16_t v) {
    return 0.2126 * channel(((v >> 11) & 31) / 31.0) + 0.7152 * channel(((v >> 5) & 63) / 63.0) +
           0.0722 * channel((v & 31) / 31.0);
}

double contrast(uint16_t a, uint16_t b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// A pixel of a bottom-up 24-bit BMP back in 5-6-5.
uint16_t pixel(const std::string& bmp, int x, int y) {
    const size_t row = (size_t(W) * 3 + 3) / 4 * 4;
    const size_t at = 54 + size_t(H - 1 - y) * row + size_t(x) * 3;
    const auto b = uint8_t(bmp[at]), g = uint8_t(bmp[at + 1]), r = uint8_t(bmp[at + 2]);
    return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

struct Reading {
    int text_pixels;
    double ratio;
};

// The text's pixels in the rectangle against the commonest other colour there.
Reading read_text(const std::string& bmp, int x, int y, int w, int h, uint16_t text) {
    std::map<uint16_t, int> count;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) count[pixel(bmp, i, j)]++;
    uint16_t bg = text;
    int most = 0;
    for (auto [c, n] : count)
        if (c != text && n > most) most = n, bg = c;
    return {count[text], contrast(text, bg)};
}

struct Row {
    const char* what;
    int x, y, w, h;
    uint16_t text;
};

void expect_readable(const std::string& shot, const Row* rows, size_t n) {
    const std::string bmp = test_read_file(shot);
    ASSERT_EQ(bmp.size(), 54u + size_t(W) * H * 3);
    for (size_t i = 0; i < n; i++) {
        SCOPED_TRACE(rows[i].what);
        Reading r = read_text(bmp, rows[i].x, rows[i].y, rows[i].w, rows[i].h, rows[i].text);
        EXPECT_GT(r.text_pixels, 30);
        EXPECT_GE(r.ratio, 4.5);
    }
}

void to_game(int32_t n) {
    if (n != 1) return;
    editor_mode = 0;
    settings_game_paused = 1;  // no message of the city comes up over the menu
    sidepanel_collapsed = 0;
    sidepanel_set_layout();
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

void to_start_menu(int32_t n) {
    if (n != 1) return;
    editor_mode = 0;
    ui_window_id = WINDOW_START_MENU;
    ui_redraw = 1;
}

}  // namespace

TEST(TextContrast, WorkedValuesOfTheFormula) {
    EXPECT_NEAR(contrast(0xFFFF, 0x0000), 21.0, 1e-9);
    EXPECT_NEAR(contrast(0x0000, 0x0000), 1.0, 1e-9);
    // Pure green 0x07E0 has the luminance 0.7152: (0.7652 / 0.05).
    EXPECT_NEAR(contrast(0x07E0, 0x0000), 15.304, 1e-3);
}

TEST(TextContrast, ToolListOptionsAndFileNameReadAtFourAndAHalf) {
    TestDir dir;
    test_copy_kit();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024;
    // The brush-size list of the editor's panel, the mouse off its rows.
    script += replay_click(971, 376) + "move 500 600\nframes 4\nshot tools.bmp\n" + right_click;
    script += replay_click(80, 10) + replay_click(100, 36) + "move 300 600\nframes 4\nshot display.bmp\n";
    script += right_click;
    script += replay_click(15, 10) + replay_click(40, 76) + replay_click(470, 368) + "char d\nchar u\nchar n\nchar e\nframes 3\nshot file.bmp\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    const Row tools[] = {
        {"single tile", 680, 340, 140, 12, 0x3EFA}, {"small brush", 680, 364, 140, 12, 0x3EFA},
        {"medium brush", 680, 388, 140, 12, 0x3EFA}, {"large brush", 680, 412, 140, 12, 0x3EFA},
        {"very large brush", 680, 436, 140, 12, 0x3EFA},
    };
    expect_readable("tools.bmp", tools, std::size(tools));
    const Row display[] = {
        {"window", 330, 284, 200, 11, 0x02BF},  {"640", 330, 308, 200, 11, 0x02BF},
        {"800", 330, 332, 200, 11, 0x02BF},     {"1024", 330, 356, 200, 11, 0x02BF},
        {"cancel", 330, 380, 200, 11, 0x02BF},
    };
    expect_readable("display.bmp", display, std::size(display));
    const Row name[] = {{"typed name", 352, 234, 100, 11, 0x0000}};
    expect_readable("file.bmp", name, std::size(name));
    test_keep_shot("tools.bmp");
    test_keep_shot("file.bmp");
}

// The links of the editor's help contents, in the link font's own ink, on
// the inner panel of the message window.
TEST(TextContrast, HelpLinksReadAtFourAndAHalf) {
    TestDir dir;
    test_copy_kit();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024;
    script += replay_click(160, 10) + replay_click(180, 36) + "move 700 740\nframes 3\nshot help.bmp\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    const Row links[] = {
        {"making a new map", 262, 286, 200, 14, 0x0003}, {"painting the land", 262, 302, 200, 14, 0x0003},
        {"about the map editor", 262, 446, 200, 14, 0x0003},
    };
    expect_readable("help.bmp", links, std::size(links));
    test_keep_shot("help.bmp");
}

TEST(TextContrast, StartMenuRowsReadAtFourAndAHalf) {
    TestDir dir;
    test_copy_kit();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + "step 1\nmove 10 700\nframes 4\nshot start.bmp\n" +
                         "move 512 255\nframes 4\nshot start_hover.bmp\n";
    replay_step_hook = to_start_menu;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    // Origin (192, 144); rows at y 100 + 40 n, their text 6 px lower.
    const Row rows[] = {
        {"first", 400, 250, 240, 11, 0x0000}, {"second", 400, 290, 240, 11, 0x0000},
        {"third", 400, 330, 240, 11, 0x0000}, {"fourth", 400, 370, 240, 11, 0x0000},
    };
    expect_readable("start.bmp", rows, std::size(rows));
    const Row hovered[] = {{"first, hovered", 400, 250, 240, 11, 0xFFFF}};
    expect_readable("start_hover.bmp", hovered, std::size(hovered));
    test_keep_shot("start_hover.bmp");
    editor_mode = 1;
}

// The entry and exit list of the editor's panel with the mouse on its first
// row; the game's overlay menu with the mouse on its first row.
TEST(TextContrast, HoveredAndPlainRowsOfTheBuildAndOverlayMenusReadAtFourAndAHalf) {
    TestDir dir;
    test_copy_kit();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + replay_click(970, 411) + "move 750 426\nframes 4\nshot points.bmp\n";
    script += std::string(right_click) + "step 1\nframes 2\n" + replay_click(898, 40) + "move 750 84\nframes 4\nshot overlays.bmp\n";
    replay_step_hook = to_game;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    const Row points[] = {{"entry point, hovered", 680, 419, 140, 12, 0xFAC1}, {"exit point", 680, 443, 140, 12, 0x3EFA}};
    expect_readable("points.bmp", points, std::size(points));
    Row overlays[8];
    for (int n = 0; n < 8; n++) overlays[n] = {n == 0 ? "first, hovered" : "row", 680, 77 + 24 * n, 140, 11, 0xFFFF};
    expect_readable("overlays.bmp", overlays, std::size(overlays));
    test_keep_shot("points.bmp");
    test_keep_shot("overlays.bmp");
    editor_mode = 1;
    settings_game_paused = 0;
}

// The game's first build group with the mouse on its first row: the names and
// the costs of both kinds of row.
TEST(TextContrast, GameBuildMenuNamesAndCostsReadAtFourAndAHalf) {
    TestDir dir;
    test_copy_kit();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024 + "step 1\nframes 2\n" +
                         replay_click(920, 349) + "move 700 120\nframes 6\nshot build.bmp\nmove 700 376\nframes 4\nshot build_hover.bmp\n";
    replay_step_hook = to_game;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    // Panel x 838: names centred in 176 px from x 540, costs from x 756; rows 24 px apart.
    Row plain[8], hovered[2];
    for (int n = 0; n < 4; n++) {
        plain[2 * n] = {"name", 560, 371 + 24 * n, 150, 12, 0x3EFA};
        plain[2 * n + 1] = {"cost", 752, 371 + 24 * n, 60, 12, 0x3EFA};
    }
    expect_readable("build.bmp", plain, std::size(plain));
    hovered[0] = {"name, hovered", 560, 371, 150, 12, 0xFAC1};
    hovered[1] = {"cost, hovered", 752, 371, 60, 12, 0xFAC1};
    expect_readable("build_hover.bmp", hovered, std::size(hovered));
    test_keep_shot("build.bmp");
    test_keep_shot("build_hover.bmp");
    editor_mode = 1;
    settings_game_paused = 0;
}
