/*
 * Points the global screen at a pixel buffer owned by the test, then loads the kit's graphics and
 * texts, so drawing code runs without a window.
 */
#include "kit_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "graphics/gfx_load.h"
#include "graphics/screenshot.h"
#include "shell/display.h"
#include "shell/text.h"
#include "test_dir.h"

void KitScreen::open(int32_t w, int32_t h) {
    test_copy_kit();
    pixels.assign(size_t(w) * size_t(h), 0);
    screen_pixels = pixels.data();
    screen_pitch = 2 * w;
    screen_set_geometry(w, h);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    ASSERT_EQ(gfx_load_graphics(), 0);
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
}

// The buffer is freed right after this body, so the global must stop pointing into it.
KitScreen::~KitScreen() { screen_pixels = nullptr; }

void kit_shot(const char* name) {
    const std::string folder = std::string(ZV_BINARY_DIR) + "/shots";
    mkdir(folder.c_str(), 0777);
    screenshot_save((folder + "/" + name).c_str());
}
