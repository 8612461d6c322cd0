// The kit's pictures of the information windows as the program draws them:
// the residents and workers icons leave room for the numbers printed after
// them.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

struct KitInfoPictures : testing::Test {
    TestDir dir;
    TestScreen screen;
    void SetUp() override { ASSERT_TRUE(kit_graphics_load(&screen, 640, 480)); }
    // The pixels image id puts on the screen drawn at (x, y): drawn over two
    // grounds, a pixel that comes out the same on both is the image's.
    std::vector<bool> drawn(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
        std::vector<uint16_t> first;
        std::vector<bool> mine(size_t(w) * size_t(h), false);
        for (uint16_t ground : {uint16_t(0x0000), uint16_t(0x7FFF)}) {
            for (int32_t py = 0; py < h; py++)
                for (int32_t px = 0; px < w; px++) screen_pixels[(y + py) * screen_width + x + px] = ground;
            image_draw(id, x, y);
            std::vector<uint16_t> now;
            for (int32_t py = 0; py < h; py++)
                for (int32_t px = 0; px < w; px++) now.push_back(screen_pixels[(y + py) * screen_width + x + px]);
            if (first.empty()) first = now;
            else
                for (size_t i = 0; i < now.size(); i++) mine[i] = now[i] == first[i];
        }
        return mine;
    }
};

// The house window prints its residents 16 px right of where it draws their
// icon, a building window its workers 20 px right of theirs.
TEST_F(KitInfoPictures, ResidentsAndWorkersIconsEndBeforeTheirNumbers) {
    const struct {
        int index, room;
    } icons[] = {{13, 16}, {14, 20}};
    for (const auto& icon : icons) {
        const int32_t id = image_group_start[IMAGE_GROUP_MESSAGE_ORNAMENTS] + icon.index;
        const std::vector<bool> mine = drawn(id, 100, 100, 40, 40);
        int32_t inside = 0, beyond = 0;
        for (int32_t py = 0; py < 40; py++)
            for (int32_t px = 0; px < 40; px++)
                if (mine[size_t(py) * 40 + size_t(px)]) (px < icon.room ? inside : beyond)++;
        EXPECT_GT(inside, 60) << icon.index << ": people are drawn";
        EXPECT_EQ(beyond, 0) << icon.index;
    }
}

}  // namespace
