// The kit's pictures of the information windows as the program draws them:
// the residents and workers icons leave room for the numbers printed after
// them, and every portrait the figure window shows is a face.
#include <gtest/gtest.h>

#include <set>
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

// Every entry of the figure window's portrait table, of its enemy table and
// the prefect at a fire (image 18) draws its own picture: people as a head
// with skin in the head's place, the animals and boats as pictures of many
// colours, each unlike the pictures beside it. The first thirteen are also
// the side panel's build pictures.
TEST_F(KitInfoPictures, EveryPortraitTheFigureWindowShowsIsAFaceOfItsOwn) {
    const int people[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                          23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                          46, 47, 48, 50, 52, 53, 58, 63};
    const int others[] = {30, 54, 55, 56, 60, 62};  // the elephant, sheep, wolf, zebra, fishing boat and wreck
    auto pixels = [&](int entry) {
        const int32_t id = image_group_start[IMAGE_GROUP_PORTRAITS] + entry - 1;
        EXPECT_EQ(image_width(id), 48);
        EXPECT_EQ(image_height(id), 48);
        for (int32_t i = 0; i < screen_width * screen_height; i++) screen_pixels[i] = 0;
        image_draw(id, 100, 100);
        std::vector<uint16_t> p;
        for (int32_t y = 0; y < 48; y++)
            for (int32_t x = 0; x < 48; x++) p.push_back(screen_pixels[(100 + y) * screen_width + 100 + x]);
        return p;
    };
    auto check = [&](int entry, bool face) {
        SCOPED_TRACE(entry);
        const std::vector<uint16_t> p = pixels(entry);
        EXPECT_GE(std::set<uint16_t>(p.begin(), p.end()).size(), 12u) << "not a flat block";
        if (face) {
            // Skin: warm, red over green over blue, neither pale nor dark.
            int skin = 0;
            for (int32_t y = 8; y < 30; y++)
                for (int32_t x = 14; x < 34; x++) {
                    const uint16_t c = p[size_t(y) * 48 + size_t(x)];
                    const int r = (c >> 10) & 31, g = (c >> 5) & 31, b = c & 31;  // 5-5-5
                    if (r >= 14 && r > g && g > b && r - b >= 8) skin++;
                }
            EXPECT_GE(skin, 60) << "skin in the head's place";
        }
        for (int beside : {entry - 1, entry + 1}) {
            if (beside < 1 || beside > 63) continue;
            const std::vector<uint16_t> q = pixels(beside);
            int differ = 0;
            for (size_t i = 0; i < p.size(); i++) differ += p[i] != q[i];
            EXPECT_GT(differ, 48 * 48 / 10) << "against " << beside;
        }
    };
    for (int entry : people) check(entry, true);
    for (int entry : others) check(entry, false);
}

}  // namespace
