// The editor's title window through the whole program: the start chain finds
// no videos, the title picture shows with its line, and a click enters the editor.
#include <gtest/gtest.h>

#include <string>

#include "app/frame.h"
#include "replay.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

uint64_t fnv1a(const std::string& bytes) { return replay_hash_bytes(bytes.data(), bytes.size()); }

// Pixel (x, y) of a bottom-up 24-bit BMP as 0xRRGGBB.
uint32_t bmp_pixel(const std::string& bmp, int width, int height, int x, int y) {
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
    const size_t at = 54 + size_t(height - 1 - y) * row + size_t(x) * 3;
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

TEST(TitleWindow, ShowsThePictureAndItsLineThenEntersTheEditor) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(replay_run_text("frames 4\nshot title.bmp\nmove 400 300\npress left\nframes 1\nrelease left\nframes 2\n"), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(editor_mode, 1);

    const std::string bmp = test_read_file("title.bmp");
    const int w = 800, h = 600, ui_x = 80, ui_y = 60;
    ASSERT_EQ(bmp.size(), 54u + size_t(w) * h * 3);
    EXPECT_EQ(bmp_pixel(bmp, w, h, 10, 10), 0u);  // cleared around the picture
    EXPECT_NE(bmp_pixel(bmp, w, h, ui_x + 320, ui_y + 200), 0u);
    // The line under the picture is white on the dark band.
    int white = 0;
    for (int y = ui_y + 462; y < ui_y + 473; y++)
        for (int x = (w - 320) / 2; x < (w + 320) / 2; x++) white += bmp_pixel(bmp, w, h, x, y) == 0xF8FCF8u;
    EXPECT_GT(white, 100);
    EXPECT_EQ(fnv1a(bmp), 0x82cdf7404031db4aull) << std::hex << fnv1a(bmp);
}

}  // namespace
