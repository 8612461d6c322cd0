// The kit's Smacker writer, read back through the program's own player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "movie_fixture.h"
#include "platform/mixer.h"
#include "smacker.h"

namespace {

// A 16 x 8 picture: two rows of four 4 x 4 blocks.
constexpr int32_t W = 16, H = 8;

// Palette: 0 black, 1 red, 2 green, 3 blue, 4 white; the rest black.
SmackerPalette base_palette() {
    SmackerPalette p{};
    const uint8_t colours[5][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 5; i++)
        for (int c = 0; c < 3; c++) p[size_t(3 * i + c)] = colours[i][c];
    return p;
}

// Frame 0, block by block:
//   (0,0) solid red; (1,0) mono: columns 0-1 green, 2-3 white;
//   (2,0) full: pixel (r, c) = 1 + (r + c) % 3; (3,0) solid black;
//   the second row solid blue, one run of four.
std::vector<uint8_t> first_frame() {
    std::vector<uint8_t> f(size_t(W * H), 0);
    auto at = [&](int x, int y) -> uint8_t& { return f[size_t(y * W + x)]; };
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            at(x, y) = 1;
            at(4 + x, y) = x < 2 ? 2 : 4;
            at(8 + x, y) = uint8_t(1 + (x + y) % 3);
            at(12 + x, y) = 0;
        }
    for (int y = 4; y < 8; y++)
        for (int x = 0; x < W; x++) at(x, y) = 3;
    return f;
}

struct SmackerWriterTest : MovieFixture {
    std::vector<uint16_t> picture() {
        std::vector<uint16_t> px(size_t(W * H), 0x1234);
        movie_to_buffer(px.data(), W * 2, W, H, 0, 0);
        return px;
    }
    void write(const SmackerMovie& m, const char* name) {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(smacker_write(m, &bytes), 1);
        test_write_file(name, std::string(bytes.begin(), bytes.end()));
    }
};

// 5-6-5 values of the palette's colours.
constexpr uint16_t BLACK = 0x0000, RED = 0xF800, GREEN = 0x07E0, BLUE = 0x001F, WHITE = 0xFFFF;
// (130, 65, 195): 6-bit 32, 16, 48, shown as 130, 65, 195; 5-6-5 (16, 16, 24).
constexpr uint16_t VIOLET = 0x8218;
// (65, 130, 0): 6-bit 16, 32, 0; 5-6-5 (8, 32, 0).
constexpr uint16_t OLIVE = 0x4400;

TEST_F(SmackerWriterTest, BlocksAndPaletteChangesComeBackPixelForPixel) {
    SmackerMovie m;
    m.width = W;
    m.height = H;
    m.frame_ms = 100;
    m.frames.push_back(first_frame());
    // Frame 1: only the first block changes, to solid white; the rest is kept.
    std::vector<uint8_t> f1 = first_frame();
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) f1[size_t(y * W + x)] = 4;
    m.frames.push_back(f1);
    // Frame 2: the same pixels, but blue becomes violet and red olive.
    m.frames.push_back(f1);
    SmackerPalette changed = base_palette();
    changed[9] = 130, changed[10] = 65, changed[11] = 195;
    changed[3] = 65, changed[4] = 130, changed[5] = 0;
    m.palettes = {base_palette(), base_palette(), changed};
    write(m, "fixture.smk");

    ASSERT_EQ(movie_open("fixture.smk", 1, 0), 1);
    EXPECT_EQ(movie_width(), W);
    EXPECT_EQ(movie_height(), H);
    const uint16_t full_row0[4] = {RED, GREEN, BLUE, RED}, full_row1[4] = {GREEN, BLUE, RED, GREEN};
    const uint16_t full_row2[4] = {BLUE, RED, GREEN, BLUE};
    const uint16_t* full_rows[4] = {full_row0, full_row1, full_row2, full_row0};
    auto check = [&](int frame, uint16_t first, uint16_t blue, uint16_t red) {
        SCOPED_TRACE(frame);
        std::vector<uint16_t> px = picture();
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                EXPECT_EQ(px[size_t(y * W + x)], first);
                EXPECT_EQ(px[size_t(y * W + 4 + x)], x < 2 ? GREEN : WHITE);
                uint16_t full = full_rows[y][x];
                if (full == RED) full = red;
                if (full == BLUE) full = blue;
                EXPECT_EQ(px[size_t(y * W + 8 + x)], full);
                EXPECT_EQ(px[size_t(y * W + 12 + x)], BLACK);
            }
        for (int y = 4; y < 8; y++)
            for (int x = 0; x < W; x++) EXPECT_EQ(px[size_t(y * W + x)], blue);
    };
    check(0, RED, BLUE, RED);
    ASSERT_EQ(movie_next_frame(), 1);
    check(1, WHITE, BLUE, RED);
    ASSERT_EQ(movie_next_frame(), 1);
    check(2, WHITE, VIOLET, OLIVE);
    EXPECT_EQ(movie_next_frame(), 0);
}

// Long runs: a 64 x 64 picture of one colour is 256 solid blocks in one run
// (the run table's 256), then a frame that keeps them all (void), then one
// whose last block differs: a void run of 255 (128 + 59 + ... split) and a solid one.
TEST_F(SmackerWriterTest, LongRunsSplitAndTheSoundTrackPlays) {
    SmackerMovie m;
    m.width = 64;
    m.height = 64;
    m.frame_ms = 100;
    std::vector<uint8_t> flat(64 * 64, 2);
    m.frames = {flat, flat, flat};
    for (int y = 60; y < 64; y++)
        for (int x = 60; x < 64; x++) m.frames[2][size_t(y * 64 + x)] = 3;
    m.palettes.assign(3, base_palette());
    // A square wave of +-8000 at 11025 Hz, three tenths of a second.
    m.audio_rate = 11025;
    for (int i = 0; i < 3308; i++) m.audio.push_back(int16_t((i / 25) % 2 ? 8000 : -8000));
    write(m, "runs.smk");

    ASSERT_EQ(movie_open("runs.smk", 1, 1), 1);
    std::vector<uint16_t> px(64 * 64, 0x1234);
    movie_to_buffer(px.data(), 128, 64, 64, 0, 0);
    for (uint16_t p : px) ASSERT_EQ(p, GREEN);
    ASSERT_EQ(movie_next_frame(), 1);
    ASSERT_EQ(movie_next_frame(), 1);
    movie_to_buffer(px.data(), 128, 64, 64, 0, 0);
    EXPECT_EQ(px[0], GREEN);
    EXPECT_EQ(px[59 * 64 + 59], GREEN);
    EXPECT_EQ(px[60 * 64 + 60], BLUE);
    EXPECT_EQ(px[63 * 64 + 63], BLUE);
    EXPECT_EQ(movie_next_frame(), 0);
    // The sound went to the mixer and is not silence.
    EXPECT_GT(mixer_ring_written(MIXER_RING_VIDEO), 0u);
    std::vector<int16_t> out(2 * 4096);
    mixer_mix(out.data(), 4096);
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 2000);
}

TEST_F(SmackerWriterTest, RefusesMoviesItCannotWrite) {
    SmackerMovie m;
    m.width = 18;  // not a multiple of 4
    m.height = 8;
    m.frames.push_back(std::vector<uint8_t>(18 * 8, 0));
    m.palettes.push_back(base_palette());
    std::vector<uint8_t> bytes;
    EXPECT_EQ(smacker_write(m, &bytes), 0);
    m.width = 16;
    m.frames[0].resize(16 * 8);
    m.palettes.clear();
    EXPECT_EQ(smacker_write(m, &bytes), 0);
}

}  // namespace
