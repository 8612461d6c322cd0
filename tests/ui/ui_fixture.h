// A 640x480 back buffer and tiny images for drawing tests: each marker image is
// one pixel whose value is its own image id, so a test reads off the screen
// which image was drawn where.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "shell/display.h"
#include "shell/mouse.h"

class ScreenTest : public ::testing::Test {
protected:
    static constexpr int W = 640, H = 480;
    void SetUp() override {
        std::memset(image_records, 0, sizeof image_records);
        saved_pixels = image_pixels;
        image_pixels = pixels.data();
        screen_pixels = screen.data();
        screen_width = screen_mode_width = W;
        screen_height = screen_mode_height = H;
        screen_pitch = 2 * W;
        screen_clip_left = screen_clip_top = 0;
        screen_clip_right = W;
        screen_clip_bottom = H;
        screen_pixel_format = PIXEL_FORMAT_565;
        mouse_reset();
    }
    // The mouse as at start-up: a button a test left held would drag the
    // next test's scroll thumb instead of following its link.
    void TearDown() override {
        image_pixels = saved_pixels;
        screen_pixels = nullptr;
        mouse_reset();
    }
    // Images first .. first + count - 1 become one-pixel markers.
    void markers(int32_t first, int32_t count) {
        for (int32_t id = first; id < first + count; id++) {
            ImageRecord& r = image_records[id];
            r.width = r.height = 1;
            r.rle = 1;
            r.offset = used;
            r.length = 3;
            pixels[used] = 1;
            pixels[used + 1] = static_cast<uint8_t>(id & 0xFF);
            pixels[used + 2] = static_cast<uint8_t>(id >> 8);
            used += 3;
        }
    }
    uint16_t at(int x, int y) const { return screen[y * W + x]; }
    int lit_count() const {
        int n = 0;
        for (uint16_t p : screen) n += p != 0;
        return n;
    }
    std::vector<uint8_t> pixels = std::vector<uint8_t>(GFX_MAIN_BYTES);
    std::vector<uint16_t> screen = std::vector<uint16_t>(W * H);
    uint8_t* saved_pixels = nullptr;
    int32_t used = 4;
};
