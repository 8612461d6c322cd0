// The kit's graphics as the program loads them: every group present, ids
// 1..5 unused, the fixed ids in place, placeholders free of magenta, and every
// image drawable at any place in every climate.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

// 1 when a keyed image's own pixels contain the value.
int keyed_image_holds(const ImageRecord& r, uint16_t value) {
    const uint8_t* d = image_pixels + r.offset;
    auto at = [&](int32_t i) { uint16_t v; std::memcpy(&v, d + i, 2); return v; };
    if (r.kind != IMAGE_KIND_SPRITE) return 0;
    if (!r.rle) {
        for (int32_t i = 0; i + 1 < r.length; i += 2)
            if (at(i) == value) return 1;
        return 0;
    }
    for (int32_t i = 0; i < r.length;) {
        if (d[i] == RLE_SKIP) { i += 2; continue; }
        int32_t n = d[i++];
        for (int32_t k = 0; k < n; k++, i += 2)
            if (at(i) == value) return 1;
    }
    return 0;
}

TEST(KitGraphics, LoadsWithEveryGroupAndTheFixedIds) {
    TestDir dir;
    test_copy_kit();
    TestScreen screen;
    screen_setup(&screen, 640, 480);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    ASSERT_EQ(gfx_load_graphics(), 0);
    EXPECT_EQ(image_group_start[0], 6);
    EXPECT_EQ(image_group_start[16], 107);
    // The option arrows are read by their ids 15..18 (higher, lit, lower,
    // lit), 24 px squares like their hot areas; the arrow group keeps its own
    // message icons (14..17) and messages button (18) apart from them.
    for (int id = 15; id <= 18; id++) {
        EXPECT_EQ(image_records[id].width, 24) << id;
        EXPECT_EQ(image_records[id].height, 24) << id;
    }
    EXPECT_GT(image_group_start[IMAGE_GROUP_FIXED_PANEL_PIECES + 1], 18);
    const int arrows = image_group_start[IMAGE_GROUP_ARROWS];
    EXPECT_GT(arrows, 18);
    for (int k = 14; k <= 17; k++) EXPECT_EQ(image_records[arrows + k].width, 31) << k;
    EXPECT_EQ(image_records[arrows + 18].width, 39);  // the side panel's messages button
    for (int id = 1; id < 6; id++) EXPECT_EQ(image_records[id].width, 0) << id;
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) {
        ASSERT_GE(image_group_start[g], 6) << g;
        EXPECT_GT(image_records[image_group_start[g]].width, 0) << g;
    }
    for (int id = 6; id < IMAGE_RECORD_COUNT; id++) {
        const ImageRecord& r = image_records[id];
        if (r.width == 0 || r.external) continue;
        EXPECT_FALSE(keyed_image_holds(r, 0x7C1F)) << id;
        if (r.kind == IMAGE_KIND_ISOMETRIC) {
            int n = image_footprint_tiles(r.width);
            ASSERT_GT(n, 0) << id;
            EXPECT_GE(r.length, n * n * 1800) << id;
            EXPECT_GE(r.height, 30 * n) << id;
        }
    }
    EXPECT_TRUE(screen_guards_intact(screen));
}

TEST(KitGraphics, EveryImageDrawsInEveryClimate) {
    TestDir dir;
    test_copy_kit();
    TestScreen screen;
    screen_setup(&screen, 640, 480);
    gfx_climate_loaded = -1;
    ASSERT_EQ(gfx_load_graphics(), 0);
    const int32_t places[][2] = {{100, 100}, {-20, -10}, {600, 460}, {-200, 300}, {630, -5}};
    for (int climate : {1, 2, 0}) {
        ASSERT_EQ(gfx_load_climate(climate), 0);
        int drawn = 0;
        for (int id = 6; id < IMAGE_RECORD_COUNT; id++) {
            const auto& p = places[id % 5];
            drawn += image_draw(id, p[0], p[1]) > 0;
            image_draw_top(id, p[0], p[1]);
        }
        EXPECT_GT(drawn, 3000) << climate;
        ASSERT_TRUE(screen_guards_intact(screen));
    }
}

}  // namespace
