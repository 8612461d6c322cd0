// The editor's map view through the whole program: after the title click a
// new map fills the view at every resolution, the arrow keys and the window
// edges scroll it.
#include <gtest/gtest.h>

#include <string>

#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "replay.h"
#include "scene_fixture.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

struct Bmp {
    std::string bytes;
    int width, height;
    // Pixel (x, y) of the bottom-up 24-bit picture as 0xRRGGBB.
    uint32_t at(int x, int y) const {
        const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
        const size_t i = 54 + size_t(height - 1 - y) * row + size_t(x) * 3;
        return uint32_t(uint8_t(bytes[i + 2])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i]);
    }
    // Hash and count of black pixels over the view rectangle only: the side
    // panel and the top bar are other windows' work.
    uint64_t view_hash(int right, int bottom, int* black) const {
        std::string view;
        *black = 0;
        for (int y = 24; y < bottom; y++) {
            for (int x = 0; x < right; x++) {
                uint32_t p = at(x, y);
                *black += p == 0;
                view.append(reinterpret_cast<const char*>(&p), 3);
            }
        }
        return scene_hash(view);
    }
};

struct ShotCase {
    const char* name;
    int width, height, right, bottom;
    uint64_t hash;
};

TEST(CityViewWindow, NewMapFillsTheViewAtEachResolutionAndArrowsScroll) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(replay_run_text("frames 4\nmove 400 300\npress left\nframes 1\nrelease left\nframes 4\n"
                              "shot mid.bmp\n"
                              // Each change of resolution is kept with the confirmation's button.
                              "key F9\nframes 2\nmove 512 336\npress left\nframes 1\nrelease left\nframes 4\n"
                              "shot big.bmp\n"
                              "key F7\nframes 2\nmove 320 192\npress left\nframes 1\nrelease left\nframes 4\n"
                              "shot small.bmp\n"
                              "keydown Right\nframes 12\nkeyup Right\nframes 2\nshot scrolled.bmp\n"
                              "move 0 0\nframes 150\nmove 300 300\nframes 2\nshot corner.bmp\n"),
              0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    const ShotCase shots[] = {
        {"mid.bmp", 800, 600, 598, 594, 0x20255af244a2ade5ull},
        {"big.bmp", 1024, 768, 838, 759, 0x3e332837d5ab7745ull},
        {"small.bmp", 640, 480, 478, 474, 0xdeafc115afb15cbdull},
        {"scrolled.bmp", 640, 480, 478, 474, 0xa902a77c46d35c55ull},
    };
    uint64_t small_hash = 0;
    for (const ShotCase& s : shots) {
        SCOPED_TRACE(s.name);
        test_keep_shot(s.name);
        Bmp bmp{test_read_file(s.name), s.width, s.height};
        ASSERT_EQ(bmp.bytes.size(), 54u + size_t(s.width) * s.height * 3);
        int black = 0;
        uint64_t h = bmp.view_hash(s.right, s.bottom, &black);
        EXPECT_LT(black, s.right * 2) << "the map fills the view";
        if (s.hash) {
            EXPECT_EQ(h, s.hash) << std::hex << h;
        } else {
            ADD_FAILURE() << "new golden " << std::hex << h;
        }
        if (std::string(s.name) == "small.bmp") small_hash = h;
        if (std::string(s.name) == "scrolled.bmp") {
            EXPECT_NE(h, small_hash) << "the arrows moved the view";
        }
    }
    // Edge-scrolled up and left as far as the clamp lets it: the view shows
    // the map-edge image beyond the map's top-left corner.
    Bmp corner{test_read_file("corner.bmp"), 640, 480};
    EXPECT_EQ(map_geometry.camera_x, (165 - map_geometry.map_width) / 2 - 1);
    EXPECT_EQ(map_geometry.camera_y, (323 - 2 * map_geometry.map_height) / 2 & ~1);
    int black = 0;
    corner.view_hash(478, 474, &black);
    EXPECT_LT(black, 478 * 2);
}

}  // namespace
