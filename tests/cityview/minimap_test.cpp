// The minimap: its window into the cell table (centred on small maps,
// following the camera on large ones), picking, the figure dots (stored as two
// 16-bit pixels on odd rows too), terrain and building pictures, and the view
// frame at the map's edge; drawn with the kit's graphics.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "map/building.h"
#include "cityview/camera.h"
#include "cityview/minimap.h"
#include "cityview/minimap_cache.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/brush.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "scene_fixture.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "test_dir.h"

namespace {

// BOX_W counts cells two pixels wide and BOX_H counts rows one pixel high, so the box covers 146
// by 111 pixels.
constexpr int32_t BOX_X = 486, BOX_Y = 59, BOX_W = 73, BOX_H = 111;

struct MinimapTest : testing::Test {
    TestDir dir;
    Scene scene;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(scene_load_graphics(&scene, 640, 480));
    }
    // The kept picture and the editor flag are global, so both are reset here lest the next test
    // start from this one's minimap. The screen pointer must not outlive the fixture's scene.
    void TearDown() override {
        editor_mode = 0;
        minimap_cache_clear();
        screen_pixels = nullptr;
    }

    // Sets up an empty square map at rotation 0. The size is set before the cell table is built,
    // and the draw position is copied from the camera last; tests then move draw_col and draw_row
    // directly to stand for a scrolled view.
    void plain_map(int32_t size) {
        building_clear_all();
        figure_clear_all();
        map_geometry = {};
        map_geometry_set_size(size, size);
        map_grids_clear();
        cityview_orientation = 0;
        map_geometry.map_rotation = 0;
        cityview_build_table(0, 0);
        cityview_setup_normal();
        view_geometry.draw_col = map_geometry.camera_x;
        view_geometry.draw_row = map_geometry.camera_y;
    }
    uint16_t pixel(int32_t x, int32_t y) const { return scene.pixels[size_t(y) * size_t(screen_width) + size_t(x)]; }
    // Screen position of the left pixel of the cell that shows the tile.
    void cell_of(int32_t grid_offset, int32_t* x, int32_t* y) {
        // The answer arrives in the globals map_result_x (column) and map_result_y (row). They
        // keep it after the return, and the dot test reads the row from there.
        cityview_find_cell(grid_offset);
        // Odd rows sit one pixel further left. Ten columns into the window, x is 486 + 20 = 506 on
        // an even row and 505 on an odd one. The window must already be set by a draw or a pick.
        int32_t row = map_result_y, col = map_result_x;
        *x = BOX_X + 2 * (col - minimap_first_col) - (row & 1);
        *y = BOX_Y + row - minimap_first_row;
    }
    // The first two pixels of an image, as the minimap paints them.
    std::pair<uint16_t, uint16_t> swatch(int32_t id) {
        // Row 470 is far below the box, which ends at row 170, so painting the sample leaves the
        // minimap under test untouched.
        image_draw_pixel_pair(id, 0, 470);
        return {pixel(0, 470), pixel(1, 470)};
    }
};

TEST_F(MinimapTest, SmallMapIsCentredWhateverTheCamera) {
    plain_map(40);
    // The camera row moves along with the column, from 0 to 60, yet the window must start at the
    // same cell each time.
    for (int32_t cam : {0, 10, 30}) {
        view_geometry.draw_col = cam;
        view_geometry.draw_row = cam * 2;
        minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
        EXPECT_EQ(minimap_first_col, 46) << cam;
        EXPECT_EQ(minimap_first_row, 106) << cam;
    }
    // The far edges are 486 + 2 * 73 = 632 and 59 + 111 = 170.
    EXPECT_EQ(minimap_x1, BOX_X + 146);
    EXPECT_EQ(minimap_y1, BOX_Y + 111);
}

TEST_F(MinimapTest, LargeMapFollowsTheCameraToTheFarEast) {
    plain_map(160);
    const ViewGeometry& v = view_geometry;
    // The last value is the furthest column at which the view still fits inside the cell table.
    for (int32_t cam : {0, 60, 140, VIEW_TABLE_COLS - v.cols}) {
        view_geometry.draw_col = cam;
        view_geometry.draw_row = 150;
        // A pick works out the window just as a draw does, so nothing needs painting here.
        minimap_pick(BOX_X, BOX_Y, BOX_W, BOX_H);
        // Together these two checks say that the window holds the full width of the view, from its
        // first column to its last.
        EXPECT_LE(minimap_first_col, cam) << cam;
        EXPECT_GE(minimap_first_col + BOX_W, cam + v.cols) << cam;
        // With an even first row, a table row and its line in the box keep the same parity, so the
        // one-pixel shift of odd rows stays on the same lines while the window scrolls.
        EXPECT_EQ(minimap_first_row % 2, 0);
    }
}

TEST_F(MinimapTest, PickNamesTheTileUnderEitherPixelOfItsCell) {
    plain_map(40);
    // The draw sets the window that cell_of relies on.
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    for (int32_t g : {map_grid_offset(0, 0), map_grid_offset(20, 7), map_grid_offset(39, 39)}) {
        int32_t x, y;
        cell_of(g, &x, &y);
        for (int32_t dx : {0, 1}) {
            mouse_x = x + dx;
            mouse_y = y;
            EXPECT_EQ(minimap_pick(BOX_X, BOX_Y, BOX_W, BOX_H), g) << g << " +" << dx;
        }
    }
    mouse_x = BOX_X;  // the box's corner lies outside the diamond of a small map
    mouse_y = BOX_Y;
    // Zero is the answer for no tile.
    EXPECT_EQ(minimap_pick(BOX_X, BOX_Y, BOX_W, BOX_H), 0);
    mouse_x = 5;  // far from the box: no cell
    EXPECT_EQ(minimap_pick(BOX_X, BOX_Y, BOX_W, BOX_H), 0);
}

// The class is 1 for a soldier, 2 for an enemy and 0 for neither. The walk passes over figures of
// class 0 and stops at the first that counts, so enemy before soldier gives 2, while walker,
// soldier, enemy gives 1.
TEST_F(MinimapTest, FirstSoldierOrEnemyOfTheListColoursTheTile) {
    plain_map(40);
    int32_t soldier = figure_create(1, FIGURE_LEGION_HEAVY, 5, 5, 0);
    int32_t enemy = figure_create(1, FIGURE_ENEMY_48, 5, 5, 0);
    int32_t walker = figure_create(1, FIGURE_PREFECT, 5, 5, 0);
    int32_t native = figure_create(1, FIGURE_NATIVE, 5, 5, 0);
    struct Case {
        std::vector<int32_t> list;
        int32_t expected;
    } cases[] = {
        {{walker, soldier, enemy}, 1}, {{enemy, soldier}, 2}, {{walker}, 0}, {{native}, 0}, {{walker, native}, 2},
    };
    for (const Case& c : cases) {
        // Relinks the figures in the order of the case and ends the chain with 0, overwriting the
        // links of the case before.
        for (size_t i = 0; i < c.list.size(); i++)
            figure_records[c.list[i]].next_on_tile = static_cast<int16_t>(i + 1 < c.list.size() ? c.list[i + 1] : 0);
        // A native counts as an enemy only in action state 159. The condition picks out the walker
        // and native case alone: enemy and soldier also expects 2 from two figures, but does not
        // begin with the walker.
        figure_records[native].action_state = c.expected == 2 && c.list.size() == 2 && c.list[0] == walker ? 159 : 0;
        EXPECT_EQ(minimap_figure_class(c.list[0]), c.expected);
    }
    // A cycle from a damaged file ends the walk.
    figure_records[walker].next_on_tile = static_cast<int16_t>(walker);
    // The walker now links to itself and has no class of its own, so the walk must both end and
    // give 0.
    EXPECT_EQ(minimap_figure_class(walker), 0);
}

TEST_F(MinimapTest, DotsOnOddRowsAreTwoPixelsAndNothingBeside) {
    plain_map(40);
    // The dot colour expected below, 0xF000, belongs to this pixel format; the format is put back
    // at the end because it is global.
    screen_pixel_format = PIXEL_FORMAT_565;
    // Two tiles whose cells lie on an even and an odd row.
    for (int32_t g : {map_grid_offset(10, 10), map_grid_offset(11, 10)}) {
        int32_t f = figure_create(1, FIGURE_LEGION_JAVELIN, 0, 0, 0);
        // The figure is created at tile 0, 0 and its id written into the grid by hand, so the dot
        // must follow the grid and not the figure's own position.
        map_figure_ids[static_cast<size_t>(g)] = static_cast<int16_t>(f);
    }
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    int odd_rows = 0;
    for (int32_t g : {map_grid_offset(10, 10), map_grid_offset(11, 10)}) {
        int32_t x, y;
        cell_of(g, &x, &y);
        odd_rows += (map_result_y & 1);
        EXPECT_EQ(pixel(x, y), 0xF000);
        EXPECT_EQ(pixel(x + 1, y), 0xF000);
        EXPECT_NE(pixel(x - 1, y), 0xF000);
        EXPECT_NE(pixel(x + 2, y), 0xF000);
    }
    // Guards the choice of tiles: exactly one of the two must lie on an odd row, or one parity
    // would go untested.
    EXPECT_EQ(odd_rows, 1);
    screen_pixel_format = PIXEL_FORMAT_555;
}

// Both footprints get the same image and the same terrain bit, so only the building type can make
// the two tiles look different.
TEST_F(MinimapTest, FortGroundIsPlainLandAndTheFortItsBuilding) {
    plain_map(40);
    int32_t ground = building_create(1, BUILDING_FORT_GROUND, 8, 8);
    footprint_add(ground, 8, 8, 1, 1, image_group_start[IMAGE_GROUP_GRASS_FILL], TERRAIN_BUILDING);
    int32_t fort = building_create(1, BUILDING_FORT, 12, 8);
    footprint_add(fort, 12, 8, 1, 1, image_group_start[IMAGE_GROUP_GRASS_FILL], TERRAIN_BUILDING);
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    int32_t x, y;
    uint8_t random = map_random[static_cast<size_t>(map_grid_offset(8, 8))];
    // The low three bits of the tile's random value pick one of eight land pictures; a value of 13
    // would pick number 5.
    auto land = swatch(image_group_start[IMAGE_GROUP_MINIMAP_LAND] + (random & 7));
    auto building = swatch(image_group_start[IMAGE_GROUP_MINIMAP_BUILDINGS]);
    cell_of(map_grid_offset(8, 8), &x, &y);
    EXPECT_EQ(pixel(x, y), land.first);
    EXPECT_EQ(pixel(x + 1, y), land.second);
    cell_of(map_grid_offset(12, 8), &x, &y);
    EXPECT_EQ(pixel(x, y), building.first);
    EXPECT_EQ(pixel(x + 1, y), building.second);
}

TEST_F(MinimapTest, BuildingBelowTheBoxReachesIntoIt) {
    plain_map(160);
    view_geometry.draw_col = 40;
    view_geometry.draw_row = 100;
    // Settles the window for this camera so that the cell below the box can be found before
    // anything is drawn.
    minimap_pick(BOX_X, BOX_Y, BOX_W, BOX_H);
    // A 3 x 3 building whose anchor cell lies one row below the box, mid-box.
    int32_t row = minimap_first_row + BOX_H, col = minimap_first_col + 30;
    int32_t anchor = cityview_cell(row, col);
    // Values from VIEW_CELL_OFF_MAP upward are not tiles, and the anchor is used below as an index
    // into the grids.
    ASSERT_LT(anchor, VIEW_CELL_OFF_MAP);
    int32_t x = BOX_X + 2 * 30 - (row & 1);
    // Takes the bottom two rows of the box, six pixels wide from the anchor cell, which is the
    // width of three cells.
    auto last_rows = [&] {
        std::vector<uint16_t> p;
        for (int32_t y = BOX_Y + BOX_H - 2; y < BOX_Y + BOX_H; y++)
            for (int32_t dx = 0; dx < 6; dx++) p.push_back(pixel(x + dx, y));
        return p;
    };
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    std::vector<uint16_t> before = last_rows();
    int32_t id = building_create(1, BUILDING_GRANARY, 0, 0);
    size_t t = static_cast<size_t>(anchor);
    // Only the anchor tile is filled in, because the picture is painted from that tile alone.
    map_terrain[t] = TERRAIN_BUILDING;
    map_building_ids[t] = static_cast<int16_t>(id);
    map_footprint_pos[t] = FOOTPRINT_ANCHOR;
    map_tile_bits[t] = 2;  // the 3 x 3 size code
    // Blanks the screen so that any pixel painted below the box shows up as non-zero.
    std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    EXPECT_NE(last_rows(), before) << "the picture's upper rows lie inside the box";
    for (int32_t dx = 0; dx < 6; dx++) EXPECT_EQ(pixel(x + dx, BOX_Y + BOX_H), 0) << "nothing below the box";
}

TEST_F(MinimapTest, FrameAtTheWestEdgeStartsAtTheBoxEdge) {
    plain_map(160);
    view_geometry.draw_col = 0;
    view_geometry.draw_row = 150;
    std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
    minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
    // A line two rows below the top of the view, where the frame's left and right sides are both
    // expected.
    int32_t top = BOX_Y + view_geometry.draw_row - minimap_first_row + 2;
    EXPECT_EQ(pixel(BOX_X, top), 0xE70B);
    EXPECT_EQ(pixel(BOX_X + 2 * view_geometry.cols + 3, top), 0xE70B);
    EXPECT_NE(pixel(BOX_X - 1, top), 0xE70B);
    // The draw must hand back clipping at the full screen width, or later drawing would be cut to
    // the box.
    EXPECT_EQ(screen_clip_left, 0);
    EXPECT_EQ(screen_clip_right, screen_width);
}

// The editor keeps the minimap's picture and paints again only the cells the
// strokes changed: after any run of changes the box must hold what one whole
// draw over the same screen gives, the pixels the minimap never writes too.
TEST_F(MinimapTest, PictureKeptThroughStrokesEqualsOneDrawnWhole) {
    // Whatever lay under the box shows through where the minimap writes nothing.
    auto under = [&] {
        // A fixed pattern with varied neighbours: it is identical before both draws, so a pixel
        // left unwritten compares equal only if both draws left it alone.
        for (size_t i = 0; i < scene.pixels.size(); i++) scene.pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
    };
    auto box = [&] {
        std::vector<uint16_t> p;
        // The copy takes in a margin of one row above and below and two pixels at each side, so
        // paint spilling out of the box counts as a difference too.
        for (int32_t y = BOX_Y - 1; y <= BOX_Y + BOX_H; y++)
            for (int32_t x = BOX_X - 2; x <= BOX_X + 2 * BOX_W + 1; x++) p.push_back(pixel(x, y));
        return p;
    };
    auto stroke = [](int32_t tool, int32_t x0, int32_t y0, int32_t dx, int32_t dy, int32_t steps) {
        // The values are captured by copy because the change runs long after this call has
        // returned. Trees from 5, 5 with step 1, 0 and six steps touch 5, 5 to 10, 5.
        return [=] {
            for (int32_t i = 0; i < steps; i++) editor_brush_apply(tool, x0 + i * dx, y0 + i * dy);
        };
    };
    auto granary_at = [](int32_t x, int32_t y) {
        return [=] {
            int32_t id = building_create(1, BUILDING_GRANARY, x, y);
            footprint_add(id, x, y, 3, 3, image_group_start[IMAGE_GROUP_GRASS_FILL], TERRAIN_BUILDING);
        };
    };
    auto soldier_at = [](int32_t x, int32_t y) {
        return [=] {
            int32_t f = figure_create(1, FIGURE_LEGION_JAVELIN, 0, 0, 0);
            map_figure_ids[static_cast<size_t>(map_grid_offset(x, y))] = static_cast<int16_t>(f);
        };
    };
    // A figure that turns soldier between ticks changes no grid.
    auto walker_turns_soldier = [] {
        // Needs the figure that the change before it in the same case put on this tile.
        int32_t f = map_figure_ids[static_cast<size_t>(map_grid_offset(30, 30))];
        figure_records[f].type = FIGURE_LEGION_HEAVY;
        frame_tick_count++;
    };
    struct Case {
        const char* what;
        // They run in order on one map, so each builds on what the earlier ones left.
        std::vector<std::function<void()>> changes;  // the box is checked after each
        int32_t size = 40;
    } cases[] = {
        {"trees along a line", {stroke(TOOL_TREES, 5, 5, 1, 0, 6), stroke(TOOL_TREES, 10, 5, 0, 1, 8)}},
        {"water, then grass over it", {stroke(TOOL_WATER, 20, 20, 1, 1, 5), stroke(TOOL_GRASS, 22, 20, 0, 1, 4)}},
        {"rocks and meadow far apart", {stroke(TOOL_ROCKS, 2, 36, 1, 0, 3), stroke(TOOL_MEADOW, 36, 2, 0, 1, 3)}},
        {"a building, then a brush over it", {granary_at(14, 14), stroke(TOOL_TREES, 15, 15, 0, 0, 1)}},
        {"a building turns house between ticks",
         {granary_at(24, 8), [] {
              // Finds the granary placed by the change before and alters its record in place; the
              // grids stay as they were, and only the tick count moves besides.
              BuildingRecord* b = building_get(map_building_ids[static_cast<size_t>(map_grid_offset(24, 8))]);
              b->type = BUILDING_HOUSE_L2;
              b->house_size = 3;
              frame_tick_count++;
          }}},
        // Only the anchor's tile changes: its picture reaches over cells that do not.
        {"a picture painted by its anchor alone, then gone",
         {[] {
              size_t t = static_cast<size_t>(map_grid_offset(28, 20));
              map_terrain[t] = TERRAIN_BUILDING;
              map_building_ids[t] = static_cast<int16_t>(building_create(1, BUILDING_GRANARY, 0, 0));
              map_footprint_pos[t] = FOOTPRINT_ANCHOR;
              map_tile_bits[t] = 2;  // the 3 x 3 size code
          },
          [] { map_terrain[static_cast<size_t>(map_grid_offset(28, 20))] = 0; }}},
        {"a soldier appears, a walker turns soldier",
         {soldier_at(8, 30), [] {
              int32_t f = figure_create(1, FIGURE_PREFECT, 0, 0, 0);
              map_figure_ids[static_cast<size_t>(map_grid_offset(30, 30))] = static_cast<int16_t>(f);
          },
          walker_turns_soldier}},
        // The box shows a part of a large map: strokes in it, beside it and far off.
        {"a large map, strokes across it",
         {stroke(TOOL_TREES, 2, 2, 1, 1, 6), stroke(TOOL_WATER, 60, 4, 1, 0, 8), stroke(TOOL_ROCKS, 150, 150, 0, 1, 4)},
         160},
    };
    for (const Case& c : cases) {
        plain_map(c.size);
        editor_mode = 1;
        editor_tool = 0;
        editor_brush_size = 1;
        // The map has just been rebuilt, so a picture kept from the previous case must go; the
        // draw below makes the first one of this case.
        minimap_cache_clear();
        under();
        minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
        for (const auto& change : c.changes) {
            change();
            // The screen is overwritten before the draw, so cells that did not change must come
            // from the kept picture and not from pixels still standing on the screen.
            under();
            minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
            std::vector<uint16_t> kept = box();
            // Outside the editor the minimap is drawn whole, which gives the picture to compare
            // with. The kept one has been copied by then, and the flag goes back on before the
            // next change.
            editor_mode = 0;
            under();
            minimap_draw(BOX_X, BOX_Y, BOX_W, BOX_H);
            editor_mode = 1;
            std::vector<uint16_t> whole = box();
            // Counting the differing pixels makes a failure report one number instead of two long
            // lists.
            size_t differ = 0;
            for (size_t i = 0; i < kept.size(); i++) differ += kept[i] != whole[i];
            // The loop variable refers to the element itself, so the subtraction gives its index,
            // counted from 0.
            EXPECT_EQ(differ, 0u) << c.what << ", change " << (&change - c.changes.data());
        }
    }
}

}  // namespace
