/*
 * Checks where the camera may stand and how scrolling, turning and centring move it. The camera is
 * a column and a row of the view's cell table, held in map_geometry. Each test sets a map and a
 * screen size first, since both decide the limits, then runs an operation and reads the camera
 * back. cityview_cell gives the tile at a row and column; cityview_find_cell goes the other way
 * and leaves its answer in map_result_x and map_result_y.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "view_fixture.h"

namespace {

// For a map n tiles wide the lower limits are 81 - n / 2 and 160 - n, the upper ones 83 + n / 2
// and 166 + n less the columns and rows in view. For 40 at 640 x 480 the last row is 206 - 31 =
// 175, lowered to 174 to be even.
struct ClampCase {
    int32_t map_size, screen_width, screen_height;
    int32_t min_x, max_x, min_y, max_y;
};

// The camera's range for square maps at each resolution (open side panel).
const ClampCase clamp_cases[] = {
    {160, 640, 480, 1, 163 - 8, 0, 326 - 31 - 1},
    {160, 800, 600, 1, 163 - 10, 0, 326 - 39 - 1},
    {160, 1024, 768, 1, 163 - 14, 0, 326 - 50},
    {40, 640, 480, 61, 103 - 8, 120, 206 - 31 - 1},
    {100, 1024, 768, 31, 133 - 14, 60, 266 - 50},
};

TEST(CityViewCamera, ClampAtEveryEdge) {
    for (const ClampCase& c : clamp_cases) {
        SCOPED_TRACE(testing::Message() << c.map_size << " at " << c.screen_width);
        view_fixture_map(c.map_size, c.map_size, 0);
        view_fixture_screen(c.screen_width, c.screen_height, 0);
        struct Start {
            int32_t x, y, want_x, want_y;
        };
        const Start starts[] = {
            {-50, -50, c.min_x, c.min_y}, {500, -50, c.max_x, c.min_y},
            {-50, 900, c.min_x, c.max_y}, {500, 900, c.max_x, c.max_y},
        };
        for (const Start& s : starts) {
            map_geometry.camera_x = s.x;
            map_geometry.camera_y = s.y;
            camera_clamp();
            EXPECT_EQ(map_geometry.camera_x, s.want_x);
            EXPECT_EQ(map_geometry.camera_y, s.want_y);
            // An even camera row keeps odd table rows, drawn half a cell to the left, on odd rows
            // of the view.
            EXPECT_EQ(map_geometry.camera_y % 2, 0);
        }
    }
}

TEST(CityViewCamera, ClampAfterResolutionChange) {
    view_fixture_map(160, 160, 0);
    view_fixture_screen(640, 480, 0);
    map_geometry.camera_x = 999;
    map_geometry.camera_y = 999;
    camera_clamp();
    EXPECT_EQ(map_geometry.camera_x, 155);
    screen_set_geometry(1024, 768);
    // The layout update clamps by itself: with 14 columns and 50 rows in view the limits drop to
    // 149 and 276.
    display_layout_update();
    EXPECT_EQ(map_geometry.camera_x, 163 - 14);
    EXPECT_EQ(map_geometry.camera_y, 326 - 50);
    screen_set_geometry(640, 480);
    display_layout_update();
    EXPECT_EQ(map_geometry.camera_x, 163 - 14);  // still inside: not moved
}

TEST(CityViewCamera, ScrollStepsByDirection) {
    view_fixture_map(160, 160, 0);
    view_fixture_screen(640, 480, 0);
    // Directions run clockwise from 0, straight up; 8 stands still. One column and four rows are
    // both 60 pixels.
    const int32_t dx[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    const int32_t dy[9] = {-4, -4, 0, 4, 4, 4, 0, -4, 0};
    for (int32_t d = 0; d <= 8; d++) {
        map_geometry.camera_x = 60;
        map_geometry.camera_y = 100;
        camera_scroll(d);
        EXPECT_EQ(map_geometry.camera_x, 60 + dx[d]) << d;
        EXPECT_EQ(map_geometry.camera_y, 100 + dy[d]) << d;
    }
}

TEST(CityViewCamera, RotatingKeepsTheCentreTileAndFourTurnsComeBack) {
    view_fixture_map(100, 100, 0);
    view_fixture_screen(800, 600, 0);
    map_geometry.camera_x = 70;
    map_geometry.camera_y = 140;
    auto centre = [] {
        return cityview_cell(map_geometry.camera_y + view_geometry.rows / 2,
                             map_geometry.camera_x + view_geometry.cols / 2);
    };
    int32_t tile = centre();
    // The centre has to show a real tile, because a turn about an off-map centre leaves the camera
    // alone.
    ASSERT_LT(tile, VIEW_CELL_OFF_MAP);
    const int32_t right[4] = {2, 4, 6, 0};
    for (int32_t i = 0; i < 4; i++) {
        cityview_rotate_right();
        EXPECT_EQ(cityview_orientation, right[i]);
        cityview_find_cell(tile);
        // Within one cell of the centre: the turn nudges the camera by a column or a row pair.
        EXPECT_LE(std::abs(map_result_x - (map_geometry.camera_x + view_geometry.cols / 2)), 1);
        EXPECT_LE(std::abs(map_result_y - (map_geometry.camera_y + view_geometry.rows / 2)), 2);
    }
    cityview_rotate_left();
    EXPECT_EQ(cityview_orientation, 6);
    // A view whose centre shows the map edge keeps its camera.
    map_geometry.camera_x = 0;
    // Written directly, below the limits of 31 and 60 for this map; the turn does not clamp it
    // either.
    map_geometry.camera_y = 0;
    cityview_rotate_right();
    EXPECT_EQ(map_geometry.camera_x, 0);
    EXPECT_EQ(map_geometry.camera_y, 0);
}

TEST(CityViewCamera, CentringNearTheCornerEndsClamped) {
    view_fixture_map(160, 160, 0);
    view_fixture_screen(640, 480, 0);
    mouse_edge_scroll = 0;
    cityview_centre_on(map_grid_offset(0, 0));
    // Centring would need a camera row above 0 for this corner tile, so the clamp decides.
    EXPECT_EQ(map_geometry.camera_y, 0);
    EXPECT_EQ(mouse_edge_scroll, 1);
    cityview_centre_on(map_grid_offset(80, 80));
    // Half of the 31 rows and 8 columns in view.
    EXPECT_EQ(cityview_cell(map_geometry.camera_y + 15, map_geometry.camera_x + 4), map_grid_offset(80, 80));
}

}  // namespace
