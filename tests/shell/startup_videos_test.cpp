// The start-up videos as a user sees them: the logo plays centred on the
// screen, a click ends each video and the next one starts, and the title
// follows the credits, with no video error in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "replay.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

constexpr int32_t SHOT_W = 800, SHOT_H = 600;

// The shot's pixel as 0xRRGGBB.
uint32_t shot_pixel(const std::string& bmp, int32_t x, int32_t y) {
    const size_t at = 54 + size_t(SHOT_H - 1 - y) * size_t(SHOT_W) * 3 + size_t(x) * 3;
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

// The lit box of the shot: the smallest rectangle holding every pixel that is not black.
void lit_box(const std::string& bmp, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
    *left = SHOT_W, *top = SHOT_H, *right = -1, *bottom = -1;
    for (int32_t y = 0; y < SHOT_H; y++)
        for (int32_t x = 0; x < SHOT_W; x++)
            if (shot_pixel(bmp, x, y)) {
                *left = std::min(*left, x), *right = std::max(*right, x);
                *top = std::min(*top, y), *bottom = std::max(*bottom, y);
            }
}

TEST(StartupVideos, LogoCentredThenEachClickStartsTheNext) {
    if (std::system("ldconfig -p 2>/dev/null | grep -q libavcodec") != 0) GTEST_SKIP() << "no FFmpeg libraries";
    TestDir dir;
    test_copy_kit_with(1);
    // 40 turns of 25 ms: the logo's second second, its mark whole.
    const char* script =
        "frames 40\n"
        "shot logo.bmp\n"
        "move 400 300\n"
        "press left\nframes 1\nrelease left\n"
        "frames 30\n"
        "shot intro.bmp\n"
        "press left\nframes 1\nrelease left\n"
        "frames 30\n"
        "shot credits.bmp\n"
        "press left\nframes 1\nrelease left\n"
        "frames 4\n";
    EXPECT_EQ(replay_run_text(script), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);

    const std::string logo = test_read_file("logo.bmp");
    ASSERT_EQ(logo.size(), 54u + size_t(SHOT_W * SHOT_H * 3));
    // The logo's dark ground fills its whole 500 x 292 box and nothing else is lit.
    int32_t left, top, right, bottom;
    lit_box(logo, &left, &top, &right, &bottom);
    EXPECT_EQ(left, (SHOT_W - 500) / 2);
    EXPECT_EQ(top, (SHOT_H - 292) / 2);
    EXPECT_EQ(right, (SHOT_W - 500) / 2 + 499);
    EXPECT_EQ(bottom, (SHOT_H - 292) / 2 + 291);
    // Its name in gold across the lower part, still coming up from black:
    // red well over blue.
    int gold = 0;
    for (int32_t x = 150; x < 650; x++) {
        const uint32_t p = shot_pixel(logo, x, 154 + 225);
        if ((p >> 16) > 80 && (p >> 16) > 2 * (p & 0xFF)) gold++;
    }
    EXPECT_GT(gold, 40);

    const std::string intro = test_read_file("intro.bmp");
    lit_box(intro, &left, &top, &right, &bottom);
    EXPECT_EQ(left, (SHOT_W - 640) / 2);
    EXPECT_EQ(top, (SHOT_H - 480) / 2);
    EXPECT_EQ(right, (SHOT_W - 640) / 2 + 639);
    EXPECT_EQ(bottom, (SHOT_H - 480) / 2 + 479);

    const std::string log = test_read_file("status.txt");
    EXPECT_EQ(log.find("ERR:SMK"), std::string::npos) << log;
    for (const char* name : {"map_logo.smk", "map_intro.smk", "map_credits.smk"}) {
        EXPECT_NE(log.find(std::string("OK :SMK starting smack ") + name), std::string::npos) << name;
        EXPECT_NE(log.find(std::string("OK :SMK user ends ") + name), std::string::npos) << name;
    }
    test_keep_shot("logo.bmp");
    test_keep_shot("intro.bmp");
    test_keep_shot("credits.bmp");
}

}  // namespace
