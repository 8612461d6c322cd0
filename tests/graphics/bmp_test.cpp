// BMP pictures: the template row flip with its header checks, the decoder,
// and screenshots byte for byte from 565 and 555 back buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/bmp.h"
#include "graphics/screenshot.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "shell/file.h"
#include "test_dir.h"

namespace {

// Builds small BMP files in memory and checks what the BMP code makes of them: rows flipped in
// place, pixels decoded and drawn shrunk into a box, and the back buffer written out as a picture.
// The same 54-byte header serves as input for the flip and the decoder and as the expected bytes
// of a screenshot. Decoding follows screen_pixel_format_code while the screenshot cases set
// screen_pixel_format; both are globals that outlast a test, so tests that change them put a value
// back.
void put32(std::vector<uint8_t>& f, size_t at, int32_t v) { std::memcpy(&f[at], &v, 4); }

// The pixel bytes follow the 54 bytes of headers exactly as given: rows are neither padded to four
// bytes nor reordered, so callers pass them bottom row first. The image size at 34 and file size
// at 2 come from the byte count, not from w and h, which lets a test build a file with too few
// pixels.
std::vector<uint8_t> bmp_file(int32_t w, int32_t h, int bits, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> f(54 + pixels.size(), 0);
    for (size_t i = 0; i < pixels.size(); i++) f[54 + i] = pixels[i];
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 10, 54);
    put32(f, 14, 40);
    put32(f, 18, w);
    put32(f, 22, h);
    f[26] = 1;
    f[28] = uint8_t(bits);
    put32(f, 34, int32_t(pixels.size()));
    put32(f, 2, int32_t(f.size()));
    return f;
}

TEST(Bmp, FlipReversesRowsAndTwiceRestores) {
    std::vector<uint8_t> f = bmp_file(3, 2, 8, {1, 2, 3, 4, 5, 6});
    std::vector<uint8_t> stored = f;
    ASSERT_EQ(bmp_flip_rows(f.data(), f.size()), 1);
    EXPECT_EQ(std::vector<uint8_t>(f.begin() + 54, f.end()), (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(bmp_width, 3);
    EXPECT_EQ(bmp_height, 2);
    EXPECT_EQ(bmp_data_offset(f.data(), f.size()), 54);
    // The second flip is compared over the whole file, so a header field left changed would fail
    // too.
    ASSERT_EQ(bmp_flip_rows(f.data(), f.size()), 1);
    EXPECT_EQ(f, stored);
}

// One header field at a time is spoiled in an otherwise good file, and a refusal must leave the
// bytes as they were. The file is 60 bytes long, so a data offset of 58 lies inside it, but the 6
// pixel bytes would run on to 64.
TEST(Bmp, FlipRefusesHeadersThatDoNotDescribeTheData) {
    TestDir dir;
    struct { const char* name; size_t at; int32_t value; } cases[] = {
        {"image size 0", 34, 0},
        {"image size not width x height", 34, 5},
        {"negative height", 22, -2},
        {"24 bits per pixel", 28, 24},
        {"data offset past the end", 10, 58},
        {"data offset inside the headers", 10, 2},
    };
    for (auto c : cases) {
        std::vector<uint8_t> f = bmp_file(3, 2, 8, {1, 2, 3, 4, 5, 6});
        // The depth is a two-byte field; put32 here would reach into the field after it.
        if (c.at == 28) f[28] = uint8_t(c.value);
        else put32(f, c.at, c.value);
        std::vector<uint8_t> before = f;
        EXPECT_EQ(bmp_flip_rows(f.data(), f.size()), 0) << c.name;
        EXPECT_EQ(f, before) << c.name;
    }
    std::vector<uint8_t> tiny(20, 0);
    EXPECT_EQ(bmp_flip_rows(tiny.data(), tiny.size()), 0);
    // Eight bytes end before the data offset field at 10, so there is nothing to read it from.
    EXPECT_EQ(bmp_data_offset(tiny.data(), 8), 0);
    EXPECT_NE(test_read_file("status.txt").find("ERR:BMP"), std::string::npos);
}

// Pixels are stored blue, green, red. Magenta must come out as 0xF81F even under 0x555, where
// packing it in 5-5-5 would give 0x7C1F.
TEST(Bmp, DecodeMagentaIsTheKeyOnBothFormats) {
    std::vector<uint8_t> f = bmp_file(2, 1, 24, {255, 0, 255, 255, 255, 255});
    uint8_t out[6];
    struct { int32_t code; uint16_t white; } formats[] = {{0x565, 0xFFFF}, {0x555, 0xFFFF}};
    for (auto fm : formats) {
        screen_pixel_format_code = fm.code;
        // The room asked for is three bytes a pixel, 2 x 1 x 3 = 6, although the two decoded
        // pixels fill only 4.
        EXPECT_EQ(bmp_decode(f.data(), f.size(), out, 5), 0);  // needs w x h x 3
        ASSERT_EQ(bmp_decode(f.data(), f.size(), out, 6), 1);
        uint16_t p[2];
        std::memcpy(p, out, 4);
        EXPECT_EQ(p[0], 0xF81F);
        EXPECT_EQ(p[1], fm.white);
    }
    screen_pixel_format_code = 0x555;
    // A 2 x 2 picture at 24 bits needs 12 bytes and has 3; the destination is ample, so the
    // refusal comes from the source.
    std::vector<uint8_t> short_file = bmp_file(2, 2, 24, {1, 2, 3});
    uint8_t big[100];
    EXPECT_EQ(bmp_decode(short_file.data(), short_file.size(), big, sizeof big), 0);
}

TEST(Bmp, ADepthThatIsNotDecodedIsRefusedAndLeavesTheDestination) {
    for (int bits : {32, 12, 20}) {
        std::vector<uint8_t> f = bmp_file(1, 1, bits, {10, 20, 30, 40});
        uint8_t out[8];
        std::memset(out, 0xAB, sizeof out);
        EXPECT_EQ(bmp_decode(f.data(), f.size(), out, sizeof out), 0) << bits;
        EXPECT_EQ(out[0], 0xAB) << bits;
    }
}

// A 5 x 3 picture whose pixel in column c of row r (from the top) decodes in
// 5-6-5 to 1 + 5r + c: blue 8 x that, no red or green. Rows are stored bottom-up.
std::vector<uint8_t> numbered_picture() {
    std::vector<uint8_t> stored;
    // The factor 8 survives the loss of blue's low three bits: the last pixel, 15, is stored as
    // 120, and 120 / 8 is 15 again.
    for (int r = 2; r >= 0; r--)
        for (int c = 0; c < 5; c++)
            for (int byte : {8 * (1 + 5 * r + c), 0, 0}) stored.push_back(uint8_t(byte));
    return bmp_file(5, 3, 24, stored);
}

struct Fitted : ::testing::Test {
    static constexpr int32_t W = 12, H = 6;
    TestScreen screen;
    // 45 bytes is what the decoder demands for 5 x 3; the 16-bit pixels take 30 of them.
    std::vector<uint8_t> decoded = std::vector<uint8_t>(5 * 3 * 3);
    // Read when the fixture is constructed, before SetUp changes the code.
    int32_t code_before = screen_pixel_format_code;
    void SetUp() override {
        screen_setup(&screen, W, H, 64);
        screen_pixel_format_code = 0x565;
        std::vector<uint8_t> f = numbered_picture();
        ASSERT_EQ(bmp_decode(f.data(), f.size(), decoded.data(), decoded.size()), 1);
    }
    void TearDown() override { screen_pixel_format_code = code_before; }
    // Neither the picture's size nor its depth is passed, so the result depends on which picture
    // was decoded last.
    int draw(int32_t x, int32_t y, int32_t bw, int32_t bh) {
        return bmp_draw_fitted(decoded.data(), decoded.size(), x, y, bw, bh);
    }
};

// The step is the smallest whole number that times the box reaches the picture, and picture / step
// pixels are drawn. For the 2 x 1 box both steps are 3, and 5 / 3 and 3 / 3 leave one pixel.
TEST_F(Fitted, EverySxthColumnAndSythRowOfThePictureFillsTheBox) {
    struct Case {
        int32_t box_w, box_h;
        std::vector<std::vector<uint16_t>> drawn;  // rows from (2, 1)
    } cases[] = {
        // Fits as it is: the whole picture, never enlarged.
        {5, 3, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}},
        {9, 4, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}},
        // sx 2 (3 x 2 reaches 5), sy 1: columns 0 and 2 of each row; 5 / 2 leaves
        // the box's third column undrawn.
        {3, 3, {{1, 3}, {6, 8}, {11, 13}}},
        // sx 2, sy 2 (2 x 2 reaches 3): rows 0 only, as 3 / 2 is 1.
        {4, 2, {{1, 3}}},
        // sx 5, sy 3: the top left pixel alone.
        {1, 1, {{1}}},
        {2, 1, {{1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box_w << " x " << c.box_h);
        // A fresh screen for each case, or pixels of the case before would remain outside a
        // smaller drawing.
        screen_setup(&screen, W, H, 64);
        std::vector<uint16_t> want = screen_copy();
        for (size_t i = 0; i < c.drawn.size(); i++)
            for (size_t j = 0; j < c.drawn[i].size(); j++) want[(1 + i) * W + 2 + j] = c.drawn[i][j];
        ASSERT_EQ(draw(2, 1, c.box_w, c.box_h), 1);
        EXPECT_EQ(screen_copy(), want);
    }
}

TEST_F(Fitted, TheClipRectangleCutsAndNothingBeyondTheScreenIsWritten) {
    std::vector<uint16_t> want = screen_copy();
    want[0 * W + 11] = 6;  // from (11, -1): only column 0 of rows 1 and 2 falls inside
    want[1 * W + 11] = 11;
    ASSERT_EQ(draw(W - 1, -1, 5, 3), 1);
    // The result is 1 even with no pixel inside the clip: it tells that the picture could be
    // drawn, not that something was.
    ASSERT_EQ(draw(-5, 2, 5, 3), 1);  // wholly left of the screen
    EXPECT_EQ(screen_copy(), want);
    EXPECT_TRUE(screen_guards_intact(screen));
    // A clip rectangle inside the screen holds too.
    screen_clip_left = 3;
    screen_clip_right = 5;
    screen_clip_top = 3;
    screen_clip_bottom = 4;
    ASSERT_EQ(draw(2, 2, 5, 3), 1);
    // Drawn from (2, 2), screen pixel (3, 3) is column 1 of row 1: 1 + 5 + 1 = 7. The right and
    // bottom limits are exclusive, so x = 5 and y = 4 stay untouched.
    want[3 * W + 3] = 7;
    want[3 * W + 4] = 8;
    EXPECT_EQ(screen_copy(), want);
}

TEST_F(Fitted, NoBoxOrNoPictureOfScreenPixelsDrawsNothing) {
    const std::vector<uint16_t> before = screen_copy();
    EXPECT_EQ(draw(0, 0, 0, 3), 0);
    EXPECT_EQ(draw(0, 0, 5, -1), 0);
    // One byte less than the 30 that 5 x 3 pixels of two bytes take.
    EXPECT_EQ(bmp_draw_fitted(decoded.data(), 5 * 3 * 2 - 1, 0, 0, 5, 3), 0);  // bytes short of the picture
    EXPECT_EQ(bmp_draw_fitted(nullptr, 0, 0, 0, 5, 3), 0);
    // An 8-bit picture decodes to palette bytes.
    std::vector<uint8_t> f = bmp_file(2, 2, 8, {1, 2, 3, 4});
    ASSERT_EQ(bmp_decode(f.data(), f.size(), decoded.data(), decoded.size()), 1);
    EXPECT_EQ(draw(0, 0, 2, 2), 0);
    EXPECT_EQ(screen_copy(), before);
}

TEST(Screenshot, NoScreenOrAFileThatCannotBeWrittenIsAFailure) {
    TestDir dir;
    {
        TestScreen screen;
        screen_setup(&screen, 2, 2);
        EXPECT_EQ(screenshot_save("no_such_folder/shot1.bmp"), 0);
        // Saving works on the same screen, so the failure before it was due to the missing folder.
        EXPECT_EQ(screenshot_save("shot1.bmp"), 1);
    }
    // The screen is gone with its buffer.
    EXPECT_EQ(screenshot_save("shot2.bmp"), 0);
    EXPECT_FALSE(file_exists("shot2.bmp"));
}

// Channels widen by shifting, with low bits left zero: five bits of 31 give 248, and the six green
// bits of 5-6-5 give 63 x 4 = 252.
TEST(Screenshot, ByteForByteFromBothFormats) {
    struct { int32_t format; uint16_t a, b; std::vector<uint8_t> a_bgr, b_bgr; } cases[] = {
        {PIXEL_FORMAT_565, 0xFFFF, 0xF81F, {248, 252, 248}, {248, 0, 248}},
        {PIXEL_FORMAT_555, 0x7FFF, 0x7C00, {248, 248, 248}, {0, 0, 248}},
    };
    for (auto& c : cases) {
        TestDir dir;
        TestScreen screen;
        screen_setup(&screen, 2, 2);
        screen_pixel_format = c.format;
        screen_pixels[0] = c.a;  // top left
        screen_pixels[1] = 0;
        screen_pixels[2] = c.b;  // bottom left: the first pixel in the file
        screen_pixels[3] = 0x001F;
        ASSERT_EQ(screenshot_save("shot1.bmp"), 1);
        std::string got = test_read_file("shot1.bmp");
        // Built without pixels, the header holds sizes for none; the file size and image size are
        // then set for two rows of 6 bytes.
        std::vector<uint8_t> want = bmp_file(2, 2, 24, {});
        put32(want, 2, 54 + 12);
        put32(want, 34, 12);
        for (auto v : {c.b_bgr, {248, 0, 0}, c.a_bgr, {0, 0, 0}})
            for (uint8_t byte : v) want.push_back(byte);
        EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), want);
        screen_pixels[0] = 0;
        ASSERT_EQ(screenshot_save("shot1.bmp"), 1);  // a later shot overwrites
        // Byte 6 of the pixels begins the second stored row, the top one, so it is the blue of the
        // top left pixel: 248 in the first shot, 0 now.
        EXPECT_EQ(uint8_t(test_read_file("shot1.bmp")[54 + 6]), 0);
        screen_pixel_format = PIXEL_FORMAT_555;
    }
}

TEST(Screenshot, FullScreenSize) {
    TestDir dir;
    TestScreen screen;
    screen_setup(&screen, 640, 480);
    ASSERT_EQ(screenshot_save("shot2.bmp"), 1);
    EXPECT_EQ(test_read_file("shot2.bmp").size(), size_t(640 * 480 * 3 + 54));
}

}  // namespace
