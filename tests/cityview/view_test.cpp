/*
 * Checks the cell table and mouse picking against each other and against fixed numbers. The usual
 * path is to build a map and view, clamp a camera, copy it into view_geometry, put the mouse on a
 * computed position and compare cityview_pick with the expected tile. The copy matters because
 * view_fixture_cell_centre reads draw_col and draw_row, not the camera. These are shared globals,
 * so the tests set up their own map or view first.
 */
#include <gtest/gtest.h>

#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/mouse.h"
#include "view_fixture.h"

namespace {

struct Corner {
    int32_t x, y;  // map tile of the largest map
    int32_t row, col;
};
// Orientations 0 and 4 are half a turn apart, as are 2 and 6: the cell of tile 0, 0 in one is that
// of 159, 159 in the other.
struct OrientationCase {
    int32_t orientation;
    Corner corners[4];
};

// Where the four corner tiles of a 160 x 160 map sit in the cell table.
const OrientationCase corner_cases[] = {
    {0, {{0, 0, 3, 82}, {159, 0, 162, 161}, {0, 159, 162, 2}, {159, 159, 321, 82}}},
    {2, {{0, 0, 164, 1}, {159, 0, 5, 81}, {0, 159, 323, 81}, {159, 159, 164, 160}}},
    {4, {{0, 0, 321, 82}, {159, 0, 162, 2}, {0, 159, 162, 161}, {159, 159, 3, 82}}},
    {6, {{0, 0, 164, 160}, {159, 0, 323, 81}, {0, 159, 5, 81}, {159, 159, 164, 1}}},
};

TEST(CityViewGeometry, CornersOfTheLargestMapFoundAndPickedInEachOrientation) {
    view_fixture_screen(1024, 768, 0);
    for (const OrientationCase& oc : corner_cases) {
        view_fixture_map(160, 160, oc.orientation);
        for (const Corner& c : oc.corners) {
            SCOPED_TRACE(testing::Message() << "orientation " << oc.orientation << " tile " << c.x << "," << c.y);
            int32_t g = map_grid_offset(c.x, c.y);
            cityview_find_cell(g);
            EXPECT_EQ(map_result_x, c.col);
            EXPECT_EQ(map_result_y, c.row);
            // Camera with the cell in the middle of the view, as the draw sets it.
            map_geometry.camera_x = c.col - view_geometry.cols / 2;
            map_geometry.camera_y = (c.row - view_geometry.rows / 2) & ~1;
            camera_clamp();
            // Copied after the clamp, which may have moved the camera away from the centred
            // position for a corner near the table's edge.
            view_geometry.draw_col = map_geometry.camera_x;
            view_geometry.draw_row = map_geometry.camera_y;
            view_fixture_cell_centre(c.row, c.col, &mouse_x, &mouse_y);
            EXPECT_EQ(cityview_pick(), g);
        }
    }
}

TEST(CityViewGeometry, PickOfEveryVisibleCellRoundTripsToWhereItIsDrawn) {
    for (int32_t orientation : {0, 2, 4, 6}) {
        view_fixture_map(80, 60, orientation);
        view_fixture_screen(800, 600, 0);
        map_geometry.camera_x = 60;
        map_geometry.camera_y = 150;
        camera_clamp();
        view_geometry.draw_col = map_geometry.camera_x;
        view_geometry.draw_row = map_geometry.camera_y;
        int32_t picked = 0;
        // Starts at 1 because the upper half of row 0 lies above the view, where the probe 13 px
        // up would miss.
        for (int32_t r = 1; r < view_geometry.rows; r++) {
            for (int32_t c = 0; c < view_geometry.cols; c++) {
                int32_t row = view_geometry.draw_row + r, col = view_geometry.draw_col + c;
                int32_t x, y;
                view_fixture_cell_centre(row, col, &x, &y);
                // Odd rows start 30 px further left, so their first centre falls at -1 when
                // origin_x is 0, outside the view.
                if (x < 0) continue;
                // The centre and points inside the diamond near its corners.
                const int32_t probes[][2] = {{0, 0}, {-26, 0}, {26, 0}, {0, -13}, {0, 13}};
                for (const auto& p : probes) {
                    mouse_x = x + p[0];
                    mouse_y = y + p[1];
                    int32_t e = cityview_cell(row, col);
                    // Entries from VIEW_CELL_OFF_MAP up mark cells without a map tile, and picking
                    // reports those as 0.
                    int32_t expect = e >= VIEW_CELL_OFF_MAP ? 0 : e;
                    ASSERT_EQ(cityview_pick(), expect) << orientation << " cell " << row << "," << col << " probe "
                                                       << p[0] << "," << p[1];
                    // The picked cell's position is where the passes draw it.
                    EXPECT_EQ(view_geometry.pick_screen_x, x - 29);
                    EXPECT_EQ(view_geometry.pick_screen_y, y);
                    picked += expect != 0;
                }
            }
        }
        // Keeps the test from passing on a view that shows only cells off the map, where each
        // expected pick would be 0.
        EXPECT_GT(picked, 500);
    }
}

TEST(CityViewGeometry, PickOutsideTheViewOrTheTableIsNoTile) {
    view_fixture_map(160, 160, 0);
    view_fixture_screen(640, 480, 0);
    map_geometry.camera_x = 0;
    map_geometry.camera_y = 400;
    camera_clamp();
    // With 31 rows in view, camera row 294 makes 324 the last one shown, which is the last of the
    // table's 325 rows.
    EXPECT_EQ(map_geometry.camera_y, 326 - 31 - 1);
    // Seen from the lowest camera, the bottom row of the view is row 325 or
    // 326 of the table, which has 325 rows: no tile, and nothing read there.
    view_geometry.draw_col = map_geometry.camera_x;
    // Two rows past the clamped limit, set directly because camera_clamp would not allow it.
    view_geometry.draw_row = map_geometry.camera_y + 2;
    struct Point {
        int32_t x, y;
    };
    for (Point p : {Point{100, 24 + 31 * 15 - 1}, Point{30, 24 + 31 * 15 - 2}}) {
        mouse_x = p.x;
        mouse_y = p.y;
        EXPECT_EQ(cityview_pick(), 0);
    }
    view_geometry.draw_row = map_geometry.camera_y;
    struct Outside {
        int32_t x, y;
    };
    // One pixel beyond each edge: the view is 8 columns of 60 px, x 0 to 479, and 31 rows of 15
    // px, y 24 to 488.
    for (Outside o : {Outside{-1, 100}, Outside{480, 100}, Outside{100, 23}, Outside{100, 24 + 31 * 15}}) {
        mouse_x = o.x;
        mouse_y = o.y;
        EXPECT_EQ(cityview_pick(), 0) << o.x << "," << o.y;
    }
    // The top-left corner of the view is the camera's own cell.
    mouse_x = 0;
    mouse_y = 24;
    cityview_pick();
    EXPECT_EQ(view_geometry.pick_screen_x, 0);
    EXPECT_EQ(view_geometry.pick_screen_y, 24);
}

TEST(CityViewGeometry, OrientationOutsideTheFourBuildsOrientationZero) {
    view_fixture_map(60, 60, 0);
    auto reference = view_cell_table;
    for (int32_t bad : {1, 3, 7, 8, -2, 1000}) {
        // Building orientation 4 first replaces the table, so one left over from orientation 0
        // cannot make the comparison pass.
        view_fixture_map(60, 60, 4);
        cityview_orientation = bad;
        cityview_build_table(bad, 0);
        EXPECT_EQ(cityview_orientation, 0) << bad;
        EXPECT_TRUE(view_cell_table == reference) << bad;
    }
}

TEST(CityViewGeometry, ViewSizesByScreenWidth) {
    struct SizeCase {
        int32_t width, height, wide, cols, rows, clip_right, clip_bottom;
    };
    // Wide adds two columns. The numbers follow from the counts: clip_right is 60 * cols - 2, so 8
    // gives 478, and clip_bottom is 24 + 15 * (rows - 1), so 31 gives 474.
    const SizeCase cases[] = {
        {640, 480, 0, 8, 31, 478, 474},     {640, 480, 1, 10, 31, 598, 474},
        {800, 600, 0, 10, 39, 598, 594},    {800, 600, 1, 12, 39, 718, 594},
        {1024, 768, 0, 14, 50, 838, 759},   {1024, 768, 1, 16, 50, 958, 759},
    };
    for (const SizeCase& c : cases) {
        view_fixture_screen(c.width, c.height, c.wide);
        EXPECT_EQ(cityview_cols(), c.cols);
        EXPECT_EQ(cityview_rows(), c.rows);
        EXPECT_EQ(view_geometry.clip_right, c.clip_right);
        EXPECT_EQ(view_geometry.clip_bottom, c.clip_bottom);
    }
}

}  // namespace
