// The draw passes on a small fixed map drawn with the kit's graphics: golden
// screenshots per orientation and resolution, the view's clip, and what the
// passes may and may not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "map/city_record.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/draw_passes.h"
#include "cityview/view_geometry.h"
#include "ui/sidepanel.h"
#include "graphics/gfx_load.h"
#include "cityview/overlay.h"
#include "figures/figure.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/screenshot.h"
#include "map/bridge.h"
#include "map/construction.h"
#include "map/view_orientation.h"
#include "ui/button.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/tile_query.h"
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
    {640, 480, 0, 0x2e69ba077501b3a4ull},
    {640, 480, 2, 0xd9903e04c27f0adcull},
    {640, 480, 4, 0x52389fc653798f74ull},
    {640, 480, 6, 0x679844ff624244a4ull},
    {1024, 768, 0, 0xdc586f112b7ba0bcull},
    {1024, 768, 2, 0xb0e4fe6087773c94ull},
    {1024, 768, 4, 0x4983857b69aff524ull},
    {1024, 768, 6, 0xa75828adf920385cull},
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
    // The rows drawn after that tile's row: the bottom of the view, first with no
    // figure on the tile at all.
    const size_t first_pixel = size_t(view_geometry.clip_bottom - 60) * size_t(screen_width);
    const size_t last_pixel = size_t(view_geometry.clip_bottom) * size_t(screen_width);
    auto bottom = [&] {
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        frame_now_ms = 1000;
        view_geometry.anim_last_ms = 1000;
        cityview_draw_at_camera();
        return std::vector<uint16_t>(scene.pixels.begin() + long(first_pixel), scene.pixels.begin() + long(last_pixel));
    };
    map_figure_ids[size_t(tile)] = 0;
    const std::vector<uint16_t> whole = bottom();
    ASSERT_NE(std::count(whole.begin(), whole.end(), uint16_t(0)), long(whole.size()));
    for (const Damage& d : damages) {
        SCOPED_TRACE(testing::Message() << "head " << d.head << " links " << d.next1 << ", " << d.next2);
        map_figure_ids[size_t(tile)] = d.head;
        figure_records[f1].next_on_tile = d.next1;
        figure_records[f2].next_on_tile = d.next2;
        // The walk is bounded and the frame goes on to its last row; the links are
        // the simulation's to mend, not the drawing's.
        EXPECT_EQ(bottom(), whole);
        EXPECT_EQ(figure_records[f1].next_on_tile, d.next1);
        EXPECT_EQ(figure_records[f2].next_on_tile, d.next2);
        EXPECT_EQ(map_figure_ids[size_t(tile)], d.head);
    }
}

TEST_F(DrawTest, AFigureInFlightEndsAboveTheFiguresDrawnAfterIt) {
    scene_build_map(0);
    int32_t tile = map_grid_offset(18, 12);
    int32_t a = figure_create(1, FIGURE_PREFECT, 18, 12, 0), b = figure_create(1, FIGURE_PREFECT, 18, 12, 0);
    ASSERT_TRUE(a && b);
    // A in flight and B walking, both at the middle of the tile, B after A in
    // the tile's list: the row pass draws B over A, the late pass A over all.
    FigureRecord& fa = figure_records[a];
    FigureRecord& fb = figure_records[b];
    fa.image = int16_t(image_group_start[IMAGE_GROUP_SCHOOL_CHILD]);
    fb.image = int16_t(image_group_start[IMAGE_GROUP_SCHOOL_CHILD] + 4);
    fa.free_position = 1;
    fa.exact_x = fa.exact_y = 0;
    fa.missile_height = 0;
    fb.progress_on_tile = 15;
    fb.tile_depth = 0;
    fa.ghost = fb.ghost = 0;
    fa.in_building_ticks = fb.in_building_ticks = 0;
    auto frame = [&](int16_t head, int16_t after_head) {
        map_figure_ids[size_t(tile)] = head;
        figure_records[head ? head : a].next_on_tile = after_head;
        if (after_head) figure_records[after_head].next_on_tile = 0;
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        frame_now_ms = 1000;
        view_geometry.anim_last_ms = 1000;
        cityview_draw_at_camera();
        return scene.pixels;
    };
    const std::vector<uint16_t> none = frame(0, 0), only_a = frame(int16_t(a), 0), only_b = frame(int16_t(b), 0),
                                both = frame(int16_t(a), int16_t(b));
    int32_t a_pixels = 0, b_would_cover = 0;
    for (size_t i = 0; i < none.size(); i++) {
        if (only_a[i] == none[i]) continue;
        a_pixels++;
        b_would_cover += only_b[i] != none[i] && only_b[i] != only_a[i];
        EXPECT_EQ(both[i], only_a[i]) << "pixel " << i;
    }
    EXPECT_GT(a_pixels, 20);
    EXPECT_GT(b_would_cover, 10);
}

TEST_F(DrawTest, WaterAnimatesOnlyOnTheViewStep) {
    scene_build_map(0);
    int32_t first = image_group_start[IMAGE_GROUP_WATER];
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
    map_images[wet] = uint16_t(image_group_start[IMAGE_GROUP_WATER] + 1);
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
    // Where a tile sits in the view's cell table for each orientation, by the
    // table's formulas: (row, doubled column) = (1 + x + y, 164 + x - y) at 0,
    // (164 - x + y, 1 + x + y) at 2, (323 - x - y, 164 - x + y) at 4,
    // (164 + x - y, 323 - x - y) at 6, over the whole 162-wide grid.
    auto cell_of = [](int32_t orientation, int32_t gx, int32_t gy, int32_t* row, int32_t* col) {
        int32_t k = 0;
        switch (orientation) {
        case 0: *row = 1 + gx + gy, k = 164 + gx - gy; break;
        case 2: *row = 164 - gx + gy, k = 1 + gx + gy; break;
        case 4: *row = 323 - gx - gy, k = 164 - gx + gy; break;
        default: *row = 164 + gx - gy, k = 323 - gx - gy; break;
        }
        *col = k / 2;
    };
    for (int32_t turn = 1; turn <= 4; turn++) {
        turn_right();
        EXPECT_EQ(cityview_orientation, (2 * turn) % 8);
        for (const int32_t tile : {map_grid_offset(14, 8), map_grid_offset(5, 5), map_grid_offset(30, 21)}) {
            int32_t row = 0, col = 0;
            cell_of(cityview_orientation, tile % MAP_GRID_SIDE, tile / MAP_GRID_SIDE, &row, &col);
            EXPECT_EQ(cityview_cell(row, col), tile) << "turn " << turn << " tile " << tile;
        }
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

// A low bridge across the river, turned with the side panel's buttons: its
// pieces take the codes of a bridge laid in the new view, and it draws as one.
TEST_F(DrawTest, ABridgeTurnsWithTheView) {
    scene_build_map(0);
    frame_now_ms = 1000;
    view_geometry.anim_last_ms = 1000;  // no ground animation step between pictures
    const int32_t bx = 16, by = 20, n = 4;  // the river's north shore tile, four tiles to the far shore
    auto tile = [&](int32_t i) { return size_t(map_grid_offset(bx, by + i)); };
    auto lay = [&] {
        for (int32_t i = 0; i < n; i++) {
            map_bridge[tile(i)] = 0;
            map_terrain[tile(i)] &= uint16_t(~TERRAIN_ROAD);
        }
        build_bridge_scan(bx, by);
        build_bridge(bx, by, 0);
    };
    auto picture = [&] {
        cityview_centre_on(map_grid_offset(bx, by + 2));
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        cityview_draw_at_camera();
        return scene.pixels;
    };
    auto codes = [&] {
        std::vector<int32_t> c;
        for (int32_t i = 0; i < n; i++) c.push_back(map_bridge[tile(i)]);
        return c;
    };
    lay();
    ASSERT_EQ(bridge_length, n);
    // The codes of a low bridge by view orientation, the bridge running
    // south from the shore (direction 4): first tile, middles, last tile.
    auto expected = [](int32_t orientation) -> std::vector<int32_t> {
        switch (orientation) {
            case 0: return {3, 5, 5, 1};
            case 2: return {2, 6, 6, 4};
            case 4: return {1, 5, 5, 3};
            default: return {4, 6, 6, 2};
        }
    };
    EXPECT_EQ(codes(), expected(0));
    for (int32_t way : {0, 1}) {
        for (int32_t turn = 1; turn <= 4; turn++) {
            button_param1 = way;
            sidepanel_rotate_click();
            SCOPED_TRACE(testing::Message() << "way " << way << " turn " << turn << " orientation " << cityview_orientation);
            EXPECT_EQ(cityview_last_rotation_dir, way);
            EXPECT_EQ(codes(), expected(cityview_orientation));
            const std::vector<int32_t> turned = codes();
            const std::vector<uint16_t> shown = picture();
            lay();
            EXPECT_EQ(codes(), expected(cityview_orientation));
            EXPECT_EQ(shown, picture());
            for (int32_t i = 0; i < n; i++) map_bridge[tile(i)] = 0;
            EXPECT_NE(shown, picture());
            for (int32_t i = 0; i < n; i++) map_bridge[tile(i)] = uint8_t(turned[size_t(i)]);
        }
        EXPECT_EQ(cityview_orientation, 0);
    }
    // North from orientation 4 turns twice: the pieces turn twice too.
    button_param1 = 0;
    sidepanel_rotate_click();
    sidepanel_rotate_click();
    ASSERT_EQ(cityview_orientation, 4);
    sidepanel_rotate_north_click();
    EXPECT_EQ(cityview_orientation, 0);
    EXPECT_EQ(codes(), expected(0));
    map_geometry.map_rotation = 0;
}

// A 40 x 40 map with no picture on any tile, on a cleared 640 x 480 screen.
void blank_map(Scene& scene) {
    screen_set_geometry(640, 480);
    std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
    building_clear_all();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(40, 40);
    cityview_orientation = 0;
    map_geometry.map_rotation = 0;
    map_style = 0;
    for (auto* grid : {&map_images, &map_terrain}) grid->fill(0);
    for (auto* grid : {&map_footprint_pos, &map_tile_bits, &map_bridge}) grid->fill(0);
    map_building_ids.fill(0);
    map_figure_ids.fill(0);
}

// The view of the map as the hand-worked tests see it: camera at column 80,
// row 156, the side panel open, the view's clip ending at x 478.
void draw_hand_worked_view() {
    cityview_build_table(0, 0);
    sidepanel_collapsed = 0;
    cityview_setup_normal();
    ASSERT_EQ(view_geometry.clip_right, 478);
    frame_now_ms = 1000;
    view_geometry.anim_last_ms = 1000;
    cityview_draw(80, 156, map_geometry.map_start_offset);
}

// Pixels worked out by hand, not by the code: three tiles on an otherwise
// empty grid (every other cell shows the map-edge picture, group 1), drawn at
// 640 x 480 with the side panel open (8 x 31 cells, clip x 0..477, y 24..473)
// from camera column 80, row 156. By the cell table at orientation 0 (row
// 1 + x + y, doubled column 164 + x - y) and the cell placement (left edge
// 60 (c - C), less 30 on odd rows; top edge 24 + 15 (r - R) - 15):
// - grid (80, 80): row 161, column 82: its box at (90, 84);
// - grid (77, 78): row 156, column 81: box at (60, 9), across the top edge, so
//   only its rows 15..29 show, from y 24;
// - grid (86, 74): row 161, column 88: box at (450, 84), across the right
//   edge, so only its columns 0..27 show.
// A diamond's 900 pixels run row by row: row 0 is pixels 0, 1 at columns 28,
// 29; rows 0..13 hold 2 + 4r pixels, 392 in all, so row 14 is pixels 392..449
// at columns 0..57 and row 15 pixels 450..507; row 29 is pixels 898, 899.
TEST_F(DrawTest, TilesLandOnTheirHandWorkedPixels) {
    blank_map(scene);
    const int32_t shrub = image_group_start[IMAGE_GROUP_SHRUB], tree = image_group_start[IMAGE_GROUP_TREES];
    const int32_t grass = image_group_start[IMAGE_GROUP_GRASS_FILL] + 5;
    const int32_t edge = image_group_start[IMAGE_GROUP_MAP_EDGE];
    auto put = [](int32_t gx, int32_t gy, int32_t image) {
        const size_t g = size_t(gy * MAP_GRID_SIDE + gx);
        map_images[g] = uint16_t(image);
        map_footprint_pos[g] = FOOTPRINT_ANCHOR;
    };
    put(80, 80, shrub);
    put(77, 78, tree);
    put(86, 74, grass);
    ASSERT_NO_FATAL_FAILURE(draw_hand_worked_view());

    auto data = [](int32_t id) {
        const ImageRecord* r = image_record(id);
        return reinterpret_cast<const uint16_t*>(image_pixels + r->offset);
    };
    const uint16_t *s = data(shrub), *t = data(tree), *g = data(grass), *e = data(edge);
    auto at = [&](int32_t x, int32_t y) { return scene.pixels[size_t(y) * 640 + size_t(x)]; };
    struct Point {
        const char* what;
        int32_t x, y;
        uint16_t want;
    } points[] = {
        {"shrub row 0, column 28", 90 + 28, 84, s[0]},
        {"shrub row 0, column 29", 90 + 29, 84, s[1]},
        {"shrub row 1, column 26", 90 + 26, 85, s[2]},
        {"shrub row 14, column 0", 90, 84 + 14, s[392]},
        {"shrub row 14, column 57", 90 + 57, 84 + 14, s[449]},
        {"shrub row 15, column 0", 90, 84 + 15, s[450]},
        {"shrub row 29, column 29", 90 + 29, 84 + 29, s[899]},
        // Left of the shrub's top: row 15, column 57 of the edge cell above
        // and left of it (row 160, column 81, box at (60, 69)).
        {"edge beside the shrub", 90 + 27, 84, e[450 + 57]},
        {"tree row 15 at the top edge", 60, 24, t[450]},
        {"tree row 29 at the top edge", 60 + 28, 24 + 14, t[898]},
        {"grass row 14, column 0", 450, 84 + 14, g[392]},
        {"grass row 14, column 27", 450 + 27, 84 + 14, g[392 + 27]},
        {"grass row 15, column 27", 450 + 27, 84 + 15, g[450 + 27]},
        {"past the right edge", 478, 84 + 14, 0},
        {"above the view", 60, 23, 0},
    };
    // The pictures differ where they are sampled, so a tile drawn in another's
    // place fails.
    EXPECT_NE(s[392], e[392]);
    EXPECT_NE(t[450], e[450]);
    EXPECT_NE(g[392], e[392]);
    for (const Point& p : points) EXPECT_EQ(at(p.x, p.y), p.want) << p.what;
}

// A picture on a tile that is no diamond, here a 520 x 228 one, covers the
// row above's diamonds where it reaches them, far to its right too, as the
// ground is drawn row by row.
TEST_F(DrawTest, AWidePictureOnTheGroundCoversTheRowAbove) {
    blank_map(scene);
    const int32_t grass = image_group_start[IMAGE_GROUP_GRASS_FILL] + 5;
    const int32_t wide = image_group_start[IMAGE_GROUP_RATINGS_BACKGROUND];
    ASSERT_EQ(image_record(wide)->width, 520);
    map_images.fill(uint16_t(grass));
    map_footprint_pos.fill(FOOTPRINT_ANCHOR);
    map_images[size_t(80 * MAP_GRID_SIDE + 80)] = uint16_t(wide);  // its box at (90, 84)
    ASSERT_NO_FATAL_FAILURE(draw_hand_worked_view());
    // (445, 90) is row 21, column 25 of the diamond of the row above whose
    // box is at (420, 69), and column 355, row 6 of the wide picture.
    const uint16_t shown = scene.pixels[90 * 640 + 445];
    const uint16_t* g = reinterpret_cast<const uint16_t*>(image_pixels + image_record(grass)->offset);
    EXPECT_NE(shown, g[751]);
    std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
    image_draw(wide, 90, 84);
    EXPECT_EQ(shown, scene.pixels[90 * 640 + 445]);
}

// A ground of plain diamonds against the clip. The view's boxes lie 60 pixels
// apart along a row (x = 0 mod 60 on the rows whose box is at y = 9 mod 30,
// 30 mod 60 on the others) and 15 apart down the rows (y = 9 mod 15), and the
// diamonds tile the plane. Diamond row r holds 2 + 4r pixels from column
// 28 - 2r, and row 29 - r as many.
// - The view's own clip (x 0..477, y 24..473) is met by the boxes from x 0
//   and 420 and from y 24 and 444 at their edges, and cut by the boxes from x
//   -30 and 450 and from y 9 and 459 in halves: the ground fills it exactly.
// - With the clip's edges moved through every place against the boxes, 60
//   across and 15 down, nothing shows outside the clip, a diamond wholly
//   inside shows every pixel, one that the right or the bottom edge alone
//   cuts shows its left half (columns 0..27) or its upper half (rows 0..14)
//   as far as the clip reaches, and one that the left or the top edge alone
//   cuts shows at that edge, on its row 14 or its column 29.
TEST_F(DrawTest, PlainDiamondsAgainstTheClip) {
    blank_map(scene);
    const int32_t grass = image_group_start[IMAGE_GROUP_GRASS_FILL] + 5;
    const int32_t edge = image_group_start[IMAGE_GROUP_MAP_EDGE];
    for (int32_t id : {grass, edge}) {
        const uint16_t* p = reinterpret_cast<const uint16_t*>(image_pixels + image_record(id)->offset);
        ASSERT_EQ(std::count(p, p + ISO_TILE_PIXELS, uint16_t(0)), 0) << "a black pixel would pass for one not drawn";
    }
    map_images.fill(uint16_t(grass));
    map_footprint_pos.fill(FOOTPRINT_ANCHOR);
    auto drawn = [&](int32_t x, int32_t y) { return scene.pixels[size_t(y) * 640 + size_t(x)] != 0; };
    // Drawn pixels outside the clip, and blank ones inside it.
    auto against = [&](int32_t left, int32_t right, int32_t top, int32_t bottom) {
        std::pair<int32_t, int32_t> n{0, 0};
        for (int32_t y = 0; y < 480; y++) {
            for (int32_t x = 0; x < 640; x++) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                n.first += !inside && drawn(x, y);
                n.second += inside && !drawn(x, y);
            }
        }
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(draw_hand_worked_view());
    EXPECT_EQ(against(0, 478, 24, 474), std::make_pair(0, 0));

    for (int32_t d = 0; d < 60; d++) {
        const int32_t left = 60 + d, right = 361 + d, top = 60 + d % 15, bottom = 331 + (d + 7) % 15;
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        screen_clip_left = left, screen_clip_right = right, screen_clip_top = top, screen_clip_bottom = bottom;
        cityview_draw_ground();
        cityview_draw_rows(CITYVIEW_FIGURES_ALL);
        int32_t missing = 0;
        for (int32_t by = 9 - 30; by < 480; by += 15) {
            for (int32_t bx = ((by - 9) / 15 % 2 ? 30 : 0) - 60; bx < 640; bx += 60) {
                const bool cut_left = bx < left, cut_right = bx + 58 > right;
                const bool cut_top = by < top, cut_bottom = by + 30 > bottom;
                if (bx + 58 <= left || bx >= right || by + 30 <= top || by >= bottom) continue;
                if (cut_left + cut_right + cut_top + cut_bottom > 1) continue;  // a corner
                if (cut_left || cut_top) {
                    missing += cut_left ? !drawn(left, by + 14) : !drawn(bx + 29, top);
                    continue;
                }
                for (int32_t r = 0; r < (cut_bottom ? 15 : 30); r++) {
                    const int32_t n = r < 15 ? r : 29 - r;
                    for (int32_t col = 28 - 2 * n; col < (cut_right ? 28 : 30 + 2 * n); col++) {
                        const int32_t x = bx + col, y = by + r;
                        if (x < right && y < bottom) missing += !drawn(x, y);
                    }
                }
            }
        }
        const std::string clip = std::to_string(left) + ".." + std::to_string(right) + " x " +
                                 std::to_string(top) + ".." + std::to_string(bottom);
        EXPECT_EQ(against(left, right, top, bottom).first, 0) << clip;
        EXPECT_EQ(missing, 0) << clip;
    }
    screen_clip_left = screen_clip_top = 0;
    screen_clip_right = 640;
    screen_clip_bottom = 480;
}

// The warehouse the city trades through (chosen in its window) carries the
// mark at its place; another warehouse, or none chosen, does not.
TEST_F(DrawTest, TheTradeCentreCarriesItsMarkAboveTheWarehouse) {
    scene_build_map(0);
    const int32_t wx = 30, wy = 14;
    const int32_t id = building_create(1, BUILDING_WAREHOUSE, wx, wy);
    building_records[id].state = BUILDING_STATE_IN_USE;
    building_records[id].num_workers = 10;
    // The warehouse's main part is its one-tile corner; its spaces do not matter here.
    footprint_add(id, wx, wy, 1, 1, image_group_start[IMAGE_GROUP_WAREHOUSE], TERRAIN_BUILDING);
    const int32_t anchor = map_grid_offset(wx, wy);
    cityview_centre_on(anchor);
    cityview_find_cell(anchor);
    // The anchor cell's diamond box on the screen.
    const int32_t col = map_result_x, row = map_result_y;
    const int32_t x = 60 * (col - map_geometry.camera_x) - (row & 1 ? 30 : 0);
    const int32_t y = 24 + 15 * (row - map_geometry.camera_y) - 15;
    auto draw = [&](int32_t centre) {
        city_current_record().trade_centre_id = centre;
        std::fill(scene.pixels.begin(), scene.pixels.end(), 0);
        frame_now_ms = 5000;
        view_geometry.anim_last_ms = 5000;
        cityview_draw_at_camera();
        return scene.pixels;
    };
    const std::vector<uint16_t> plain = draw(0), other = draw(id + 1), marked = draw(id);
    EXPECT_EQ(plain, other);
    const int32_t mark = image_group_start[IMAGE_GROUP_WAREHOUSE_MARK];
    const int32_t mw = image_width(mark), mh = image_height(mark);
    ASSERT_GT(mw, 0);
    int32_t changed = 0, outside = 0;
    for (int32_t py = 0; py < 480; py++) {
        for (int32_t px = 0; px < 640; px++) {
            const size_t k = size_t(py) * 640 + size_t(px);
            if (plain[k] == marked[k]) continue;
            changed++;
            if (px < x + 19 || px >= x + 19 + mw || py < y - 56 || py >= y - 56 + mh) outside++;
        }
    }
    EXPECT_GT(changed, mw * mh / 4);
    EXPECT_EQ(outside, 0);
    city_current_record().trade_centre_id = 0;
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
