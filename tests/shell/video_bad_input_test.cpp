// Damaged Smacker files are refused with a line in status.txt, and the
// program goes on at the window the video would have returned to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "shell/video.h"
#include "smacker.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

// A good 32 x 16 video of 4 frames: stripes that move down a row a frame.
std::string good_video() {
    // The movie is built in memory and encoded by smacker_write, so no sample file is needed. Row
    // y of frame k equals row y + 1 of frame k - 1, so each picture differs from the one before
    // it.
    SmackerMovie m;
    m.width = 32;
    m.height = 16;
    m.frame_ms = 100;
    // Entry i takes three bytes: the first is i, the second 255 - i, and the third stays 0 from
    // the empty braces.
    SmackerPalette p{};
    for (int i = 0; i < 256; i++) p[size_t(3 * i)] = uint8_t(i), p[size_t(3 * i + 1)] = uint8_t(255 - i);
    for (int k = 0; k < 4; k++) {
        std::vector<uint8_t> f(32 * 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 32; x++) f[size_t(y * 32 + x)] = uint8_t((x * 7 + (y + k) * 13) & 0xFF);
        m.frames.push_back(f);
        m.palettes.push_back(p);
    }
    std::vector<uint8_t> bytes;
    smacker_write(m, &bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Writes v over four bytes, lowest first, the order Smacker headers use: 40000 is 0x9C40 and
// becomes 40 9C 00 00. The length of s stays the same, and operator[] checks no range, so at + 4
// must not pass the end.
void put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) s[at + size_t(i)] = char(v >> (8 * i));
}

// The saved_ members are filled at construction, before SetUp redirects the screen. GoogleTest
// runs TearDown even after a skip in SetUp, so the old values come back in both cases.
struct VideoBadInput : ::testing::Test {
    TestDir dir;
    std::vector<uint16_t> pixels = std::vector<uint16_t>(64 * 48, 0);
    uint16_t* saved_pixels = screen_pixels;
    int32_t saved_w = screen_width, saved_h = screen_height, saved_pitch = screen_pitch;
    void SetUp() override {
        // grep -q exits non-zero when the linker's cache lists no libavcodec, and then the test is
        // skipped rather than failed.
        if (std::system("ldconfig -p 2>/dev/null | grep -q libavcodec") != 0) GTEST_SKIP() << "no FFmpeg libraries";
        clock_use_fake(1, 1000);
        audio_use_null_backend(1);
        sound_init();
        screen_pixels = pixels.data();
        screen_width = 64;
        screen_height = 48;
        // The pitch counts bytes: 64 pixels of two bytes each.
        screen_pitch = 128;
    }
    void TearDown() override {
        video_close();
        sound_shutdown();
        audio_use_null_backend(0);
        clock_use_fake(0, 0);
        screen_pixels = saved_pixels;
        screen_width = saved_w;
        screen_height = saved_h;
        screen_pitch = saved_pitch;
    }
    // Plays name from the city window's message: 1 when it played.
    int play(const char* name) {
        // The start window is neither WINDOW_VIDEO nor WINDOW_CITY, so ui_window_id alone shows
        // where video_play went.
        ui_window_id = WINDOW_MESSAGE;
        ui_redraw = 0;
        video_request = 2;
        return video_play(name, 0, 0, 0, WINDOW_CITY);
    }
};

// The control for the refusals below: the undamaged bytes must play, or a refusal would say
// nothing about the damage.
TEST_F(VideoBadInput, TheGoodFilePlays) {
    test_write_file("good.smk", good_video());
    EXPECT_EQ(play("good.smk"), 1);
    EXPECT_EQ(ui_window_id, WINDOW_VIDEO);
}

TEST_F(VideoBadInput, DamagedTruncatedAndHugeFilesAreRefused) {
    const std::string good = good_video();
    // The patches below reach up to byte 108 and the cut takes 40 bytes from the end, so 200 bytes
    // keep each offset inside the string and the unsigned subtraction from wrapping.
    ASSERT_GT(good.size(), 200u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut.smk", good.substr(0, good.size() - 40)});
    // 60 bytes end inside the 104-byte header.
    cases.push_back({"header.smk", good.substr(0, 60)});
    std::string wide = good;
    put32(wide, 0x04, 40000);
    cases.push_back({"wide.smk", wide});
    std::string tall = good;
    put32(tall, 0x08, 0x7FFFFFFF);
    cases.push_back({"tall.smk", tall});
    std::string frames = good;
    put32(frames, 0x0C, 0xFFFFFF);
    cases.push_back({"frames.smk", frames});
    std::string trees = good;
    put32(trees, 0x38, 0x0FFFFFF0);
    cases.push_back({"trees.smk", trees});
    std::string tree_block = good;
    put32(tree_block, 0x34, 0x7FFFFFF0);
    cases.push_back({"treeblock.smk", tree_block});
    std::string frame_size = good;
    // Offset 104 is the first entry of the frame size table, which follows the header directly.
    put32(frame_size, 104, 0xFFFFFFF0);
    cases.push_back({"framesize.smk", frame_size});
    std::string sign = good;
    sign[3] = '9';
    cases.push_back({"sign.smk", sign});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_write_file(c.name, c.bytes);
        EXPECT_EQ(play(c.name), 0);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
        EXPECT_EQ(video_playing, 0);
        const std::string log = test_read_file("status.txt");
        EXPECT_NE(log.find(std::string("ERR:SMK Could not open ") + c.name), std::string::npos);
        EXPECT_NE(log.find("ERR:SMK Not a whole Smacker file"), std::string::npos);
    }
}

// Garbage in the trees or the frames: FFmpeg refuses the file or draws what
// it can; either way nothing is written outside the video's place and the
// program ends up back at its window.
TEST_F(VideoBadInput, GarbageInsideIsRefusedOrPlaysToTheEnd) {
    const std::string good = good_video();
    // After the header each of the 4 frames has a four-byte size and a one-byte type, so the trees
    // start at 104 + 20 = 124.
    const size_t tables = 104 + 5 * 4;
    for (size_t at : {tables, tables + 4, tables + 40, good.size() - 30}) {
        SCOPED_TRACE(at);
        std::string bad = good;
        // The noise depends only on the position, so a failing run can be repeated exactly.
        for (size_t i = at; i < at + 24 && i < bad.size(); i++) bad[i] = char(0xA5 ^ (i * 29));
        test_write_file("garbage.smk", bad);
        // The fill has to come before play, because video_play already draws the first frame.
        std::fill(pixels.begin(), pixels.end(), uint16_t(0x1111));
        const int played = play("garbage.smk");
        // Twenty steps of 100 ms are far more than 4 frames need; a video that never ends fails
        // the window check below instead of hanging the test.
        for (int i = 0; i < 20 && ui_window_id == WINDOW_VIDEO; i++) {
            clock_advance_fake(100);
            video_frame();
        }
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
        EXPECT_EQ(video_playing, 0);
        if (!played) {
            EXPECT_NE(test_read_file("status.txt").find("ERR:SMK Could not open garbage.smk"), std::string::npos);
        }
        // Outside the 32 x 16 video the back buffer is untouched.
        for (int y = 0; y < 48; y++)
            for (int x = 0; x < 64; x++) {
                if (x < 32 && y < 16) continue;
                ASSERT_EQ(pixels[size_t(y * 64 + x)], 0x1111) << x << "," << y;
            }
    }
}

}  // namespace
