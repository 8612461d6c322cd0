// Run-length sprites drawn again and again, as the city view draws its people
// every frame: each draw gives the picture the runs describe, also once the
// bytes change in place, and sprites too large to keep are drawn as before.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "graphics/blit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/rle.h"
#include "graphics/rle_cache.h"
#include "graphics_fixture.h"
#include "shell/display.h"

namespace {

constexpr int32_t W = 120, H = 100;

// A sprite of 5 x 3: row 0 one clear pixel, A B C, one clear; row 1 D..H;
// row 2 clear.
constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333, D = 0x4444, E = 0x5555, F = 0x6666, G = 0x7777,
                   K = 0x0888;
std::vector<uint8_t> small_sprite() {
    std::vector<uint8_t> d;
    auto put = [&d](std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) d.push_back(b);
    };
    put({RLE_SKIP, 1, 3});
    for (uint16_t p : {A, B, C}) put({uint8_t(p), uint8_t(p >> 8)});
    put({RLE_SKIP, 1, 5});
    for (uint16_t p : {D, E, F, G, K}) put({uint8_t(p), uint8_t(p >> 8)});
    put({RLE_SKIP, 5});
    return d;
}

struct RleCache : ::testing::Test {
    TestScreen screen;
    std::vector<uint16_t> background;
    void SetUp() override {
        screen_setup(&screen, W, H);
        images_reset();
        image_tint_mask = 0;
        background = screen_copy();
    }
    void TearDown() override {
        EXPECT_TRUE(screen_guards_intact(screen));
        rle_cache_clear();
    }
    void put_sprite(int32_t id, int16_t w, int16_t h, const std::vector<uint8_t>& data) {
        ImageRecord r = record_of(IMAGE_KIND_SPRITE, w, h, int32_t(data.size()));
        r.rle = 1;
        image_put(id, r, data);
    }
    // The screen back to its pattern, the sprite drawn at (x, y) and the
    // pixels that changed, each as (x, y, value).
    std::vector<std::array<int32_t, 3>> draw(int32_t id, int32_t x, int32_t y) {
        std::memcpy(screen_pixels, background.data(), background.size() * 2);
        image_draw(id, x, y);
        std::vector<uint16_t> now = screen_copy();
        std::vector<std::array<int32_t, 3>> out;
        for (size_t i = 0; i < now.size(); i++)
            if (now[i] != background[i]) out.push_back({int32_t(i % W), int32_t(i / W), now[i]});
        return out;
    }
};

using Pixels = std::vector<std::array<int32_t, 3>>;

const Pixels small_at_10_20 = {{11, 20, A}, {12, 20, B}, {13, 20, C}, {10, 21, D},
                               {11, 21, E}, {12, 21, F}, {13, 21, G}, {14, 21, K}};

TEST_F(RleCache, EveryDrawGivesThePictureOfTheRuns) {
    put_sprite(7, 5, 3, small_sprite());
    for (int round = 0; round < 5; round++) EXPECT_EQ(draw(7, 10, 20), small_at_10_20) << "draw " << round;
    // Elsewhere on the screen, and cut by the bottom of the clip: row 0 only.
    Pixels moved;
    for (auto p : small_at_10_20) moved.push_back({p[0] + 50, p[1] + 30, p[2]});
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(7, 60, 50), moved);
    screen_clip_bottom = 21;
    for (int round = 0; round < 3; round++)
        EXPECT_EQ(draw(7, 10, 20), Pixels(small_at_10_20.begin(), small_at_10_20.begin() + 3));
    screen_clip_bottom = H;
    EXPECT_EQ(draw(7, 10, 20), small_at_10_20);
}

TEST_F(RleCache, BytesChangedInPlaceAreDrawnAsTheyNowAre) {
    put_sprite(7, 5, 3, small_sprite());
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(7, 10, 20), small_at_10_20);
    uint8_t* bytes = image_pixels + image_records[7].offset;
    // Pixel B becomes 0x0123: one byte of a literal.
    bytes[5] = 0x23;
    bytes[6] = 0x01;
    Pixels changed = small_at_10_20;
    changed[1][2] = 0x0123;
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(7, 10, 20), changed);
    // Row 2 becomes five pixels of 0x0999 in place of its skip: the runs grow
    // past the bytes kept, so the record grows with them.
    std::vector<uint8_t> grown(bytes, bytes + image_records[7].length - 2);
    grown.push_back(5);
    for (int i = 0; i < 5; i++) grown.insert(grown.end(), {0x99, 0x09});
    std::memcpy(bytes, grown.data(), grown.size());
    image_records[7].length = int32_t(grown.size());
    for (int x = 10; x < 15; x++) changed.push_back({x, 22, 0x0999});
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(7, 10, 20), changed);
}

TEST_F(RleCache, BytesChangedBetweenFramesAreDrawnAsTheyNowAre) {
    put_sprite(7, 5, 3, small_sprite());
    // Twice a frame, as a figure and its twin on the next tile.
    auto frame = [this](Pixels* second) {
        rle_cache_frame_begin();
        Pixels first = draw(7, 10, 20);
        *second = draw(7, 10, 20);
        rle_cache_frame_end();
        return first;
    };
    Pixels again;
    for (int round = 0; round < 3; round++) {
        EXPECT_EQ(frame(&again), small_at_10_20);
        EXPECT_EQ(again, small_at_10_20);
    }
    uint8_t* bytes = image_pixels + image_records[7].offset;
    bytes[5] = 0x23;  // pixel B becomes 0x0123
    bytes[6] = 0x01;
    Pixels changed = small_at_10_20;
    changed[1][2] = 0x0123;
    for (int round = 0; round < 3; round++) {
        EXPECT_EQ(frame(&again), changed);
        EXPECT_EQ(again, changed);
    }
}

TEST_F(RleCache, SpritesTooWideOrTooTallToKeepAreDrawnWhole) {
    // 40 x 2: one clear pixel and 16 + 16 + 7 pixels, then a clear row; and
    // a column of 1 x 70 pixels.
    std::vector<uint8_t> wide = {RLE_SKIP, 1};
    Pixels wide_expected;
    for (int run : {16, 16, 7}) {
        wide.push_back(uint8_t(run));
        for (int i = 0; i < run; i++) {
            int32_t col = 1 + int32_t(wide_expected.size());
            wide.insert(wide.end(), {uint8_t(col), 0x40});
            wide_expected.push_back({5 + col, 8, 0x4000 + col});
        }
    }
    wide.insert(wide.end(), {RLE_SKIP, 40});
    put_sprite(8, 40, 2, wide);
    std::vector<uint8_t> tall;
    Pixels tall_expected;
    for (int row = 0; row < 70; row++) {
        tall.insert(tall.end(), {1, uint8_t(row), 0x50});
        tall_expected.push_back({3, 20 + row, 0x5000 + row});
    }
    put_sprite(9, 1, 70, tall);
    for (int round = 0; round < 3; round++) {
        EXPECT_EQ(draw(8, 5, 8), wide_expected);
        EXPECT_EQ(draw(9, 3, 20), tall_expected);
    }
}

TEST_F(RleCache, WideSpritesAndSpritesAtTheBuffersLastPixels) {
    // 20 x 2: row 0 clear pixel, 18 pixels, clear pixel; row 1 clear. Its
    // kept rows span two 16-pixel halves.
    std::vector<uint8_t> wide = {RLE_SKIP, 1, 16};
    Pixels wide_expected;
    for (int col = 1; col <= 18; col++) {
        if (col == 17) wide.push_back(2);
        wide.insert(wide.end(), {uint8_t(col), 0x60});
        wide_expected.push_back({30 + col, 40, 0x6000 + col});
    }
    wide.insert(wide.end(), {RLE_SKIP, 1, RLE_SKIP, 20});
    put_sprite(8, 20, 2, wide);
    put_sprite(7, 5, 3, small_sprite());
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(8, 30, 40), wide_expected);
    // The small sprite's last row ends on the back buffer's last pixel, with
    // nothing after the buffer: no move may reach past it.
    TestScreen tight;
    screen_setup(&tight, W, H, 0);
    background = screen_copy();
    Pixels corner;
    for (auto p : small_at_10_20) corner.push_back({p[0] + W - 15, p[1] + H - 22, p[2]});
    for (int round = 0; round < 3; round++) EXPECT_EQ(draw(7, W - 5, H - 2), corner);
    screen_setup(&screen, W, H);
}

}  // namespace
