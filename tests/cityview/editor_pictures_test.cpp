// The editor's own pictures in the city view at 1024 x 768, drawn with the
// kit's graphics: the standards of every kind of special point with their
// numbers, a plateau raised by one level and by two with its access ramp, a
// lake with its shores and the ground beyond the map's edge. Golden pictures
// that were looked at (ZV_SHOT_DIR keeps a copy of each).
#include <gtest/gtest.h>


#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/figure_tick.h"
#include "graphics/screenshot.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/editor_tools.h"
#include "map/elevation.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "scene_fixture.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "test_dir.h"
#include "ui/construction_mouse.h"
#include "ui/sidepanel.h"

namespace {

// Every point unset, then each placed as the point tools would store it
// (the tools' own checks of edge and terrain are the tools' tests' matter).
void place_points() {
    ScenarioSettings& s = scenario_map_settings;
    auto unset = [](auto& a) { for (auto& v : a) v = -1; };
    unset(s.invasion_point_x), unset(s.invasion_point_y), unset(s.fishing_point_x), unset(s.fishing_point_y);
    unset(s.herd_point_x), unset(s.herd_point_y);
    s.earthquake_x = 14, s.earthquake_y = 22;
    s.entry_x = 15, s.entry_y = 21;
    s.exit_x = 16, s.exit_y = 20;
    s.invasion_point_x[0] = 17, s.invasion_point_y[0] = 19;
    s.invasion_point_x[7] = 18, s.invasion_point_y[7] = 18;
    s.herd_point_x[3] = 19, s.herd_point_y[3] = 17;
    s.river_entry_x = 21, s.river_entry_y = 15;
    s.fishing_point_x[2] = 22, s.fishing_point_y[2] = 14;
    s.river_exit_x = 23, s.river_exit_y = 13;
}

void apply(int32_t tool, int32_t x, int32_t y) {
    build_tool = tool;
    build_press_fresh = 1;
    build_editor_tool_apply(x, y);
}

void build_scene() {
    rand_seed();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(40, 40);
    cityview_orientation = 0;
    map_geometry.map_rotation = 0;
    map_grids_clear();
    terrain_refresh_grass(0, 0, 39, 39);
    editor_mode = 1;
    scenario_map_settings = {};
    scenario_map_settings.earthquake_severity = 1;
    editor_brush_size = 0;
    // One level over six by six tiles, a second over three by three.
    build_start_elevation = 0;
    for (int32_t y = 7; y <= 10; y += 3)
        for (int32_t x = 9; x <= 12; x += 3) apply(TOOL_RAISE_LAND, x, y);
    build_start_elevation = 1;
    apply(TOOL_RAISE_LAND, 10, 8);
    terrain_elevation_smooth();
    // The ramp up the plateau's east side, which faces the viewer.
    apply(TOOL_ACCESS_RAMP, 13, 8);
    editor_brush_size = 2;
    apply(TOOL_WATER, 22, 14);
    editor_brush_size = 0;
    figure_reset_for_new_map();
    // The points stand in one screen row, a tile apart, the water points on
    // the lake at its east end.
    place_points();
    build_tool = 0;
    for (int i = 0; i < 3; i++) figure_update_all();
    cityview_build_table(0, 0);
    sidepanel_collapsed = 0;
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(15, 15));
}

struct EditorPictures : testing::Test {
    TestDir dir;
    Scene scene;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(scene_load_graphics(&scene, 1024, 768));
    }
    void TearDown() override {
        screen_pixels = nullptr;
        editor_mode = 0;
        build_tool = 0;
    }
};

TEST_F(EditorPictures, PointStandardsPlateauRampAndShores) {
    build_scene();
    const ScenarioSettings& s = scenario_map_settings;
    ASSERT_EQ(s.herd_point_x[3], 19);
    ASSERT_EQ(s.fishing_point_x[2], 22);
    ASSERT_EQ(s.river_exit_x, 23);
    ASSERT_EQ(s.invasion_point_x[7], 18);
    ASSERT_EQ(map_elevation[map_grid_offset(10, 8)], 2);
    ASSERT_TRUE(map_terrain[map_grid_offset(14, 8)] & TERRAIN_ACCESS_RAMP);
    frame_now_ms = 1000;
    view_geometry.anim_last_ms = 0;
    cityview_draw_at_camera();
    ASSERT_EQ(screenshot_save("pictures.bmp"), 1);
    test_keep_shot("pictures.bmp");
    uint64_t h = scene_hash(test_read_file("pictures.bmp"));
    const uint64_t golden = 0x06c2f4a285f71a14ull;
    if (golden) EXPECT_EQ(h, golden) << std::hex << h;
    else ADD_FAILURE() << "new golden " << std::hex << h;
}

}  // namespace
