// The draw passes on a small fixed map drawn with the kit's graphics: golden
// screenshots per orientation and resolution, the view's clip, and what the
// passes may and may not change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "map/city_record.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/draw_passes.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/image_index.h"
#include "graphics/screenshot.h"
#include "map/construction.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "scene_fixture.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/random.h"
#include "test_dir.h"

namespace {

struct DrawTest : testing::Test {
    TestDir dir;
    Scene scene;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(scene_load_graphics(&scene, 640, 480));
    }
    void TearDown() override { screen_pixels = nullptr; }
};

struct GoldenCase {
    int32_t width, height, orientation;
    uint64_t hash;
};

const GoldenCase golden_cases[] = {
    {640, 480, 0, 0x159056bc5bdf25fcull},
    {640, 480, 2, 0xcc58767a7964db1cull},
    {640, 480, 4, 0x46fc19ce385d4ca4ull},
    {640, 480, 6, 0x4b49077d175f0adcull},
    {1024, 768, 0, 0xca5828b58685584cull},
    {1024, 768, 2, 0xb6164b7c53a18414ull},
    {1024, 768, 4, 0xb9a9df487b0bd294ull},
    {1024, 768, 6, 0x4459e41360e15654ull},
};

TEST_F(DrawTest, GoldenScreenshotsOfAFixedMapInEachOrientation) {
    for (const GoldenCase& c : golden_cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " orientation " << c.orientation);
        screen_set_geometry(c.width, c.height);
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        scene_build_map(c.orientation);
        frame_now_ms = 1000;
        view_geometry.anim_last_ms = 0;
        cityview_draw_at_camera();
        ASSERT_EQ(screenshot_save("shot1.bmp"), 1);
        if (c.orientation == 0) test_keep_shot("shot1.bmp");
        uint64_t h = scene_hash(test_read_file("shot1.bmp"));
        if (c.hash) {
            EXPECT_EQ(h, c.hash) << std::hex << h;
        } else {
            ADD_FAILURE() << "new golden " << std::hex << h;
        }
        // Nothing lands outside the view: right of it and below it stays clear.
        int32_t outside = 0;
        for (int32_t y = 0; y < c.height; y++)
            for (int32_t x = 0; x < c.width; x++)
                if ((x >= view_geometry.clip_right || y < 24 || y >= view_geometry.clip_bottom) &&
                    scene.pixels[size_t(y) * c.width + x] != 0)
                    outside++;
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(DrawTest, DrawingLeavesTheTablesAndTheRandomStatesAlone) {
    scene_build_map(0);
    // Gardens make their sound through the building type, not record 0.
    for (int32_t x = 30; x < 34; x++) map_terrain[size_t(map_grid_offset(x, 30))] = TERRAIN_GARDEN;
    map_footprint_pos[size_t(map_grid_offset(30, 30))] |= FOOTPRINT_ANCHOR;
    std::vector<uint8_t> buildings(sizeof building_records), figures(sizeof figure_records);
    std::memcpy(buildings.data(), building_records, buildings.size());
    std::memcpy(figures.data(), figure_records, figures.size());
    uint32_t a = rand_state_a, b = rand_state_b;
    for (int32_t i = 0; i < 5; i++) {
        frame_now_ms += 100;
        cityview_draw_at_camera();
    }
    EXPECT_EQ(std::memcmp(buildings.data(), building_records, buildings.size()), 0);
    EXPECT_EQ(std::memcmp(figures.data(), figure_records, figures.size()), 0);
    EXPECT_EQ(rand_state_a, a);
    EXPECT_EQ(rand_state_b, b);
}

TEST_F(DrawTest, CyclicFigureListsEndTheFrame) {
    scene_build_map(0);
    int32_t tile = map_grid_offset(18, 12);
    int32_t f1 = figure_create(1, FIGURE_PREFECT, 18, 12, 0), f2 = figure_create(1, FIGURE_PREFECT, 18, 12, 0);
    struct Damage {
        int16_t head, next1, next2;
    };
    // A two-figure cycle, a figure naming itself, and a link out of range.
    const Damage damages[] = {{int16_t(f1), int16_t(f2), int16_t(f1)},
                              {int16_t(f1), int16_t(f1), 0},
                              {int16_t(f1), int16_t(30000), 0}};
    for (const Damage& d : damages) {
        map_figure_ids[size_t(tile)] = d.head;
        figure_records[f1].next_on_tile = d.next1;
        figure_records[f2].next_on_tile = d.next2;
        cityview_draw_at_camera();  // returns: the walk is bounded
    }
    SUCCEED();
}

TEST_F(DrawTest, WaterAnimatesOnlyOnTheViewStep) {
    scene_build_map(0);
    int32_t first = image_group_start[5];
    int32_t g = map_grid_offset(18, 21);
    ASSERT_NE(cityview_cell(0, 0), 0);
    struct Step {
        int32_t image, now, want;
    };
    // 2 -> 3 on a step; no change 20 ms later; the sixth wraps to the first.
    const Step steps[] = {{2, 1000, 3}, {3, 1020, 3}, {5, 1100, 0}};
    view_geometry.anim_last_ms = 0;
    for (const Step& s : steps) {
        map_images[size_t(g)] = uint16_t(first + s.image);
        frame_now_ms = uint32_t(s.now);
        cityview_draw_at_camera();
        EXPECT_EQ(map_images[size_t(g)], first + s.want) << s.now;
    }
}

TEST_F(DrawTest, BridgeCodesOnDryLandAreCleared) {
    scene_build_map(0);
    size_t dry = size_t(map_grid_offset(17, 12)), wet = size_t(map_grid_offset(17, 21));
    map_bridge[dry] = 3;
    map_bridge[wet] = 3;
    map_images[wet] = uint16_t(image_group_start[5] + 1);
    cityview_draw_at_camera();
    EXPECT_EQ(map_bridge[dry], 0);
    EXPECT_EQ(map_bridge[wet], 3);
}

// The side panel's turn: rotate, copy the orientation, re-anchor, clamp.
void turn_right() {
    cityview_rotate_right();
    map_geometry.map_rotation = cityview_orientation;
    footprint_anchors_refresh();
    camera_clamp();
}

TEST_F(DrawTest, RotatingTurnsThePictureAndFourTurnsBringItBack) {
    scene_build_map(0);
    auto picture = [&] {
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        cityview_draw_at_camera();
        return scene.pixels;
    };
    frame_now_ms = 1000;
    view_geometry.anim_last_ms = 1000;  // no ground animation step between pictures
    const std::vector<uint16_t> first = picture();
    std::vector<uint16_t> previous = first;
    for (int32_t turn = 1; turn <= 4; turn++) {
        turn_right();
        std::vector<uint16_t> now = picture();
        if (turn < 4) {
            EXPECT_NE(now, previous) << turn;
        } else {
            EXPECT_EQ(cityview_orientation, 0);
            EXPECT_EQ(now, first);
        }
        previous = now;
    }
}

TEST_F(DrawTest, CostLabelShowsForOneFrameInRedWhenTooDear) {
    scene_build_map(0);
    struct Case {
        int32_t treasury;
        uint16_t colour;
    };
    for (Case c : {Case{0, 0xF800}, Case{100000, 0xFAC1}}) {
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        city_current_record().treasury = c.treasury;
        map_geometry.cursor_grid_offset = map_grid_offset(18, 12);
        mouse_edge_scroll = 0;
        view_geometry.pick_screen_x = 200;
        view_geometry.pick_screen_y = 200;
        build_price = 500;
        cityview_draw_cost_label();
        EXPECT_EQ(build_price, 0);
        auto count = [&] {
            int32_t n = 0;
            for (int32_t y = 180; y < 205; y++)
                for (int32_t x = 250; x < 320; x++) n += scene.pixels[size_t(y) * 640 + x] == c.colour;
            return n;
        };
        int32_t drawn = count();
        EXPECT_GT(drawn, 10) << c.treasury;
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        cityview_draw_cost_label();  // the price was shown: nothing the next frame
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(screen_clip_right, 640);
    }
}

}  // namespace
