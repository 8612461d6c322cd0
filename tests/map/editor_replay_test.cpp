// The editor's ramp, point tools and river drifters driven through the whole
// program: panel clicks, sub-menu rows and clicks on tiles of the view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "cityview/view_geometry.h"
#include "editor_scene.h"
#include "figures/figure.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/editor_tools.h"
#include "map/elevation.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_patterns.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/construction_mouse.h"
#include "ui/editor_panel.h"
#include "ui/sidepanel.h"
#include "ui/warnings.h"
#include "ui/window.h"

namespace {

// Panel buttons by their place in the panel's table.
constexpr int BUTTON_TREES = 3;
constexpr int BUTTON_WATER = 4;
constexpr int BUTTON_HEIGHT_MENU = 5;
constexpr int BUTTON_BRUSH_MENU = 10;
constexpr int BUTTON_EARTHQUAKE = 11;
constexpr int BUTTON_INVASION_MENU = 12;
constexpr int BUTTON_ENTRY_EXIT_MENU = 13;
constexpr int BUTTON_RIVER_MENU = 14;
constexpr int BUTTON_FISH_HERD_MENU = 16;

struct Tile {
    int32_t x = -1, y = -1;
    int32_t offset() const { return map_grid_offset(x, y); }
};

// The program from the title click that makes a new map in the editor; each
// run replays the whole script from the start, so the state after a run is
// the state the next run reaches at the same line.
struct EditorScene : EditorScript {
    int run() {
        pixels_stale = 1;
        return EditorScript::run();
    }
    // The mouse rests on the screen's left edge until the camera stops at
    // the map's west corner, so that tiles of the map's edge lie in the view.
    int scroll_to_edge() {
        script += "move 0 " + std::to_string(ch / 2) + "\nframes 70\n";
        return run() == 0;
    }
    int start() {
        pixels_stale = 1;
        return EditorScript::start();
    }
    // The hand comes over the tile, holds the press for two frames, lets go.
    // 0 when the tile is not in the view at the camera of the last run.
    int click_tile(Tile t) {
        int32_t px = 0, py = 0;
        if (!tile_pixel(t.offset(), &px, &py)) return 0;
        move(px, py);
        script += "frames 2\npress left\nframes 2\nrelease left\nframes 2\n";
        return 1;
    }
    // The middle of the pixels of the view that pick the tile, away from the
    // screen's edges where the mouse would scroll the view. The view is
    // scanned once after each run.
    static int tile_pixel(int32_t offset, int32_t* px, int32_t* py) {
        if (!map_offset_valid(offset)) return 0;
        if (pixels_stale) scan_view();
        const PixelSum& p = pixel_sums[static_cast<size_t>(offset)];
        if (p.n < 8) return 0;
        *px = static_cast<int32_t>(p.x / p.n);
        *py = static_cast<int32_t>(p.y / p.n);
        mouse_x = *px;
        mouse_y = *py;
        return cityview_pick() == offset;
    }
    struct PixelSum {
        int64_t x = 0, y = 0, n = 0;
    };
    static inline std::vector<PixelSum> pixel_sums;
    static inline int pixels_stale = 1;
    static void scan_view() {
        pixel_sums.assign(MAP_GRID_TILES, PixelSum{});
        int32_t x0 = view_geometry.origin_x, y0 = view_geometry.origin_y;
        for (int32_t y = y0; y < y0 + cityview_pixel_height(); y += 2) {
            for (int32_t x = x0; x < x0 + cityview_pixel_width(); x += 2) {
                if (x < 16 || y < 40 || y > screen_mode_height - 16) continue;
                mouse_x = x;
                mouse_y = y;
                int32_t o = cityview_pick();
                if (!map_offset_valid(o) || o == 0) continue;
                PixelSum& p = pixel_sums[static_cast<size_t>(o)];
                p.x += x, p.y += y, p.n++;
            }
        }
        pixels_stale = 0;
    }
};

int visible(int32_t offset) {
    int32_t x, y;
    return EditorScene::tile_pixel(offset, &x, &y);
}

// The first free tile on the map's edge that the view shows, skipping the
// ones in taken (up to four).
Tile free_edge_tile(const Tile* taken, int32_t count) {
    int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    for (int32_t y = 0; y < h; y++) {
        for (int32_t x = 0; x < w; x++) {
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
            int32_t o = map_grid_offset(x, y);
            if (map_terrain[o] != 0 || map_elevation[o] != 0) continue;
            int skip = 0;
            for (int32_t i = 0; i < count; i++)
                skip |= std::abs(taken[i].x - x) + std::abs(taken[i].y - y) < 6;
            if (skip || !visible(o)) continue;
            return {x, y};
        }
    }
    return {};
}

int32_t flag_on(int32_t number) {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_FREE && f.type == FIGURE_MAP_FLAG && f.resource == number) return f.grid_offset;
    }
    return -2;
}

struct EditorReplay : ::testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        editor_mode = 0;
        build_tool = 0;
        editor_tool = 0;
    }
};

TEST_F(EditorReplay, ARampFromTheHeightMenuLeadsUpARaisedPlateau) {
    EditorScene scene;
    ASSERT_TRUE(scene.start());
    int32_t mx = view_geometry.origin_x + cityview_pixel_width() / 2;
    int32_t my = view_geometry.origin_y + cityview_pixel_height() / 2;
    mouse_x = mx;
    mouse_y = my;
    int32_t centre = cityview_pick();
    ASSERT_NE(centre, 0);
    // Raise land lifts three by three tiles a press: four presses three
    // tiles apart make a plateau six tiles wide.
    scene.click_panel(BUTTON_HEIGHT_MENU);
    scene.click_menu_row(3, 0);  // raise land
    int32_t cx = map_offset_x(centre), cy = map_offset_y(centre);
    for (int32_t dy = 0; dy <= 3; dy += 3)
        for (int32_t dx = 0; dx <= 3; dx += 3) ASSERT_TRUE(scene.click_tile({cx + dx, cy + dy}));
    ASSERT_EQ(scene.run(), 0);
    ASSERT_EQ(build_tool, TOOL_RAISE_LAND);
    ASSERT_GT(map_elevation[centre], 0);

    // Probe on the state in memory (the next run starts over) for a tile
    // by the plateau where the ramp fits, and the tiles it covers there.
    int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    Tile target;
    std::vector<int32_t> covered;
    build_tool = TOOL_ACCESS_RAMP;
    for (int32_t dy = -8; dy <= 8 && target.x < 0; dy++) {
        for (int32_t dx = -8; dx <= 8 && target.x < 0; dx++) {
            int32_t x = cx + dx, y = cy + dy;
            if (!map_tile_inside(x, y) || !visible(map_grid_offset(x, y))) continue;
            build_press_fresh = 1;
            build_editor_tool_apply(x, y);
            for (int32_t ty = 0; ty < h; ty++)
                for (int32_t tx = 0; tx < w; tx++)
                    if (map_terrain[map_grid_offset(tx, ty)] & TERRAIN_ACCESS_RAMP) covered.push_back(map_grid_offset(tx, ty));
            if (!covered.empty()) target = {x, y};
        }
    }
    ASSERT_GE(target.x, 0) << "no tile by the plateau takes a ramp";
    EXPECT_EQ(covered.size(), 4u);

    scene.click_panel(BUTTON_HEIGHT_MENU);
    scene.click_menu_row(3, 2);  // access ramp
    ASSERT_TRUE(scene.click_tile(target));
    scene.script += "frames 3\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(build_tool, TOOL_ACCESS_RAMP);
    EXPECT_EQ(editor_tool, 9);
    std::vector<int32_t> ramps;
    for (int32_t ty = 0; ty < h; ty++)
        for (int32_t tx = 0; tx < w; tx++)
            if (map_terrain[map_grid_offset(tx, ty)] & TERRAIN_ACCESS_RAMP) ramps.push_back(map_grid_offset(tx, ty));
    EXPECT_EQ(ramps, covered);
    // Two by two tiles from the clicked one towards the map's far corner.
    int32_t o = target.offset();
    EXPECT_EQ(ramps, (std::vector<int32_t>{o, o + 1, o + MAP_GRID_SIDE, o + MAP_GRID_SIDE + 1}));
    // The plateau is still raised under the ramp's upper tiles.
    int32_t raised = 0;
    for (int32_t r : ramps) raised += map_elevation[r] > 0;
    EXPECT_GT(raised, 0);
}

int32_t tree_tiles() {
    int32_t n = 0;
    for (int32_t o = 0; o < MAP_GRID_TILES; o++) n += (map_terrain[o] & TERRAIN_TREE) != 0;
    return n;
}

// The tool buttons of the panel that are drawn pressed, by their code.
std::vector<int32_t> pressed_tools() {
    std::vector<int32_t> codes;
    for (const ImageButton& b : editor_panel_buttons)
        if (b.kind == BUTTON_RADIO && b.pressed) codes.push_back(b.param1);
    return codes;
}

// The status box's pixels (its inner panel at the side panel's x + 1, y 175,
// 10 x 7 blocks of 16 px) in a screenshot of the back buffer.
std::string status_box_pixels(const std::string& bmp) {
    const int32_t w = screen_mode_width, h = screen_mode_height;
    const size_t row = (size_t(w) * 3 + 3) / 4 * 4;
    std::string box;
    if (bmp.size() < 54 + row * size_t(h)) return box;
    for (int32_t y = 175; y < 175 + 7 * 16; y++)
        box += bmp.substr(54 + size_t(h - 1 - y) * row + size_t(side_panel_x1 + 1) * 3, 10 * 16 * 3);
    return box;
}

// A right click puts the tool away: the panel shows no tool, as at the start,
// and a drag then paints nothing; the tool's button chooses it again. A tool
// of a sub-menu, put away, lets go of the sub-menu's button as well.
TEST_F(EditorReplay, ARightClickPutsTheToolAwayAndThePanelShowsNone) {
    EditorScene scene;
    ASSERT_TRUE(scene.start());
    const int32_t x1 = view_geometry.origin_x + cityview_pixel_width() / 3, y = view_geometry.origin_y + cityview_pixel_height() / 2;
    const int32_t x2 = x1 + cityview_pixel_width() / 3;
    auto drag = [&](int32_t dy) {
        scene.move(x1, y + dy);
        scene.script += "frames 2\npress left\n";
        for (int32_t k = 1; k <= 4; k++) {
            scene.move(x1 + (x2 - x1) * k / 4, y + dy);
            scene.script += "frames 2\n";
        }
        scene.script += "release left\nframes 2\n";
    };
    scene.script += "frames 2\nshot start.bmp\n";
    scene.click_panel(BUTTON_TREES);
    drag(0);
    scene.script += "frames 2\nshot trees.bmp\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(build_tool, TOOL_TREES);
    EXPECT_EQ(pressed_tools(), std::vector<int32_t>{1});
    const int32_t painted = tree_tiles();
    ASSERT_GT(painted, 0);

    scene.script += "press right\nframes 1\nrelease right\nframes 3\nshot away.bmp\n";
    drag(60);
    scene.script += "frames 2\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(build_tool, 0);
    EXPECT_EQ(pressed_tools(), std::vector<int32_t>{}) << "no tool button stays pressed";
    EXPECT_EQ(tree_tiles(), painted) << "the drag after the right click paints nothing";
    const std::string start = status_box_pixels(test_read_file("start.bmp"));
    ASSERT_FALSE(start.empty());
    EXPECT_NE(status_box_pixels(test_read_file("trees.bmp")), start) << "the box names the tool while it is chosen";
    EXPECT_EQ(status_box_pixels(test_read_file("away.bmp")), start) << "the box shows no tool, as at the start";

    scene.click_panel(BUTTON_TREES);
    drag(60);
    scene.script += "frames 2\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_GT(tree_tiles(), painted) << "the button chooses the tool again";
    EXPECT_EQ(pressed_tools(), std::vector<int32_t>{1});

    scene.click_panel(BUTTON_HEIGHT_MENU);
    scene.click_menu_row(3, 1);  // lower land
    scene.script += "frames 2\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(build_tool, TOOL_LOWER_LAND);
    EXPECT_EQ(pressed_tools(), std::vector<int32_t>{7}) << "the height sub-menu's button";
    scene.script += "press right\nframes 1\nrelease right\nframes 3\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(build_tool, 0);
    EXPECT_EQ(pressed_tools(), std::vector<int32_t>{});
}

// Water painted with the largest brush over a tile of the map's edge: the
// river tool then finds edge tiles with water on all four sides in it.
Tile paint_edge_water(EditorScene& scene, Tile at) {
    scene.click_panel(BUTTON_BRUSH_MENU);
    scene.click_menu_row(5, 4);  // the largest brush
    scene.click_panel(BUTTON_WATER);
    scene.click_tile(at);
    return at;
}

// Edge tiles of the water around 'at' that the river tools take.
std::vector<Tile> river_tiles(Tile at) {
    std::vector<Tile> out;
    int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    for (int32_t y = at.y - 4; y <= at.y + 4; y++) {
        for (int32_t x = at.x - 4; x <= at.x + 4; x++) {
            if (!map_tile_inside(x, y) || (x != 0 && y != 0 && x != w - 1 && y != h - 1)) continue;
            int32_t o = map_grid_offset(x, y);
            if ((map_terrain[o] & TERRAIN_WATER) && map_water_on_four_sides(o) && visible(o)) out.push_back({x, y});
        }
    }
    return out;
}

TEST_F(EditorReplay, EachPointToolStoresItsTileAndRaisesItsFlag) {
    EditorScene scene;
    ASSERT_TRUE(scene.start());
    ASSERT_TRUE(scene.scroll_to_edge());
    Tile taken[4];
    for (int32_t i = 0; i < 4; i++) {
        taken[i] = free_edge_tile(taken, i);
        ASSERT_GE(taken[i].x, 0) << "edge tile " << i;
    }
    Tile entry = taken[0], exit = taken[1], invasion = taken[2], lake = taken[3];
    // The herd point goes on free land a few tiles inside the map.
    Tile herd;
    for (int32_t y = 3; y < map_geometry.map_height - 3 && herd.x < 0; y++)
        for (int32_t x = 3; x < map_geometry.map_width - 3 && herd.x < 0; x++)
            if (map_terrain[map_grid_offset(x, y)] == 0 && visible(map_grid_offset(x, y))) herd = {x, y};
    ASSERT_GE(herd.x, 0);
    scene.click_panel(BUTTON_ENTRY_EXIT_MENU);
    scene.click_menu_row(2, 0);
    ASSERT_TRUE(scene.click_tile(entry));
    scene.click_panel(BUTTON_ENTRY_EXIT_MENU);
    scene.click_menu_row(2, 1);
    ASSERT_TRUE(scene.click_tile(exit));
    scene.click_panel(BUTTON_INVASION_MENU);
    scene.click_menu_row(8, 4);  // invasion point 5
    ASSERT_TRUE(scene.click_tile(invasion));
    scene.click_panel(BUTTON_FISH_HERD_MENU);
    scene.click_menu_row(12, 11);  // herd point 4
    ASSERT_TRUE(scene.click_tile(herd));
    paint_edge_water(scene, lake);
    ASSERT_EQ(scene.run(), 0);
    ASSERT_TRUE(map_terrain[lake.offset()] & TERRAIN_WATER);
    std::vector<Tile> river = river_tiles(lake);
    ASSERT_GE(river.size(), 2u);
    Tile fishing{lake.x, lake.y};
    scene.click_panel(BUTTON_FISH_HERD_MENU);
    scene.click_menu_row(12, 2);  // fishing point 3
    ASSERT_TRUE(scene.click_tile(fishing));
    scene.click_panel(BUTTON_RIVER_MENU);
    scene.click_menu_row(2, 0);
    ASSERT_TRUE(scene.click_tile(river.front()));
    scene.click_panel(BUTTON_RIVER_MENU);
    scene.click_menu_row(2, 1);
    ASSERT_TRUE(scene.click_tile(river.back()));
    // A new map has no earthquake, so the earthquake tool only warns.
    scene.click_panel(BUTTON_EARTHQUAKE);
    ASSERT_TRUE(scene.click_tile(herd));
    scene.script += "frames 10\n";
    warnings_reset();
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(build_tool, TOOL_EARTHQUAKE_POINT);
    EXPECT_EQ(warning_last_type, WARNING_EDITOR_EARTHQUAKE_OFF);

    const ScenarioSettings& s = scenario_map_settings;
    struct Expect {
        const char* name;
        int32_t flag;
        int32_t x, y;
        Tile want;
    } const cases[] = {
        {"entry", 2, s.entry_x, s.entry_y, entry},
        {"exit", 3, s.exit_x, s.exit_y, exit},
        {"invasion point 5", 8, s.invasion_point_x[4], s.invasion_point_y[4], invasion},
        {"river entry", 12, s.river_entry_x, s.river_entry_y, river.front()},
        {"river exit", 13, s.river_exit_x, s.river_exit_y, river.back()},
        {"fishing point 3", 16, s.fishing_point_x[2], s.fishing_point_y[2], fishing},
        {"herd point 4", 25, s.herd_point_x[3], s.herd_point_y[3], herd},
    };
    for (const Expect& c : cases) {
        EXPECT_EQ(c.x, c.want.x) << c.name;
        EXPECT_EQ(c.y, c.want.y) << c.name;
        EXPECT_EQ(flag_on(c.flag), c.want.offset()) << c.name;
    }
    EXPECT_EQ(s.earthquake_x, -1);
    EXPECT_LT(flag_on(1), 0);
}

TEST_F(EditorReplay, DriftersFloatFromTheRiverEntryOnwards) {
    EditorScene scene;
    ASSERT_TRUE(scene.start());
    ASSERT_TRUE(scene.scroll_to_edge());
    Tile lake = free_edge_tile(nullptr, 0);
    ASSERT_GE(lake.x, 0);
    paint_edge_water(scene, lake);
    ASSERT_EQ(scene.run(), 0);
    std::vector<Tile> river = river_tiles(lake);
    ASSERT_GE(river.size(), 2u);
    scene.click_panel(BUTTON_RIVER_MENU);
    scene.click_menu_row(2, 0);
    ASSERT_TRUE(scene.click_tile(river.front()));
    scene.click_panel(BUTTON_RIVER_MENU);
    scene.click_menu_row(2, 1);
    ASSERT_TRUE(scene.click_tile(river.back()));
    ASSERT_EQ(scene.run(), 0);
    std::vector<int32_t> drifters, tiles;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        if (figure_records[id].state == FIGURE_STATE_FREE || figure_records[id].type != FIGURE_RIVER_DRIFTER) continue;
        drifters.push_back(id);
        tiles.push_back(figure_records[id].grid_offset);
    }
    EXPECT_EQ(drifters.size(), 20u);
    for (int32_t t : tiles) EXPECT_EQ(t, river.front().offset());
    // As the frames go by the first ones leave the entry for the exit.
    scene.script += "frames 150\n";
    ASSERT_EQ(scene.run(), 0);
    int32_t moved = 0;
    for (size_t i = 0; i < drifters.size(); i++) {
        const FigureRecord& f = figure_records[drifters[i]];
        EXPECT_EQ(f.type, FIGURE_RIVER_DRIFTER);
        moved += f.grid_offset != tiles[i];
    }
    EXPECT_GT(moved, 0);
}

}  // namespace

namespace {

constexpr int BUTTON_ROAD = 9;
constexpr int BUTTON_NATIVE_MENU = 15;

int32_t road_tiles() {
    int32_t n = 0;
    for (size_t i = 0; i < MAP_GRID_TILES; i++) n += (map_terrain[i] & TERRAIN_ROAD) != 0;
    return n;
}

// A road dragged across the view and a native hut from the panel's sub-menu,
// saved through the File menu, a new map, and the saved map loaded back.
// (The editor has no undo command of its own: the undo button belongs to
// the game's side panel.)
TEST_F(EditorReplay, ARoadComesBackFromTheSavedMapAndTheFileHoldsTheNativeHut) {
    EditorScene scene;
    ASSERT_TRUE(scene.start());
    int32_t cx = map_geometry.map_width / 2, cy = map_geometry.map_height / 2;
    Tile from{cx - 3, cy}, to{cx + 3, cy}, hut{cx, cy + 4};
    int32_t px = 0, py = 0, qx = 0, qy = 0;
    ASSERT_TRUE(EditorScene::tile_pixel(from.offset(), &px, &py));
    ASSERT_TRUE(EditorScene::tile_pixel(to.offset(), &qx, &qy));
    scene.click_panel(BUTTON_ROAD);
    scene.move(px, py);
    scene.script += "frames 2\npress left\nframes 2\n";
    scene.move(qx, qy);
    scene.script += "frames 2\nrelease left\nframes 2\n";
    scene.click_panel(BUTTON_NATIVE_MENU);
    scene.click_menu_row(3, 0);
    ASSERT_TRUE(scene.click_tile(hut));
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(road_tiles(), 7);
    int32_t placed = map_building_ids[hut.offset()];
    ASSERT_GT(placed, 0);
    EXPECT_EQ(building_records[placed].type, BUILDING_NATIVE_HUT);
    const uint16_t hut_image = map_images[hut.offset()];

    // File, Save map, past the question about the empire, as "roads".
    auto file_item = [&](int32_t item_y) {
        scene.click(15, 10);
        scene.script += "frames 2\n";
        scene.move(40, item_y);
        scene.script += "frames 2\n";
        scene.click(40, item_y);
        scene.script += "frames 3\n";
    };
    auto type_name = [&](const char* name) {
        for (int i = 0; i < 40; i++) scene.script += "key Backspace\n";
        for (const char* c = name; *c; c++) scene.script += std::string("char ") + *c + "\n";
        scene.script += "key Enter\nframes 3\n";
    };
    file_item(84);
    scene.click(300, 284);
    scene.script += "frames 3\n";
    type_name("roads");
    ASSERT_EQ(scene.run(), 0);
    const std::string saved = test_read_file("roads.map");
    ASSERT_EQ(saved.size(), MAPFILE_BYTES);
    {
        // The file holds the hut's picture and building tile (images first,
        // then the footprint byte row, then the terrain words).
        size_t o = static_cast<size_t>(hut.offset());
        auto image = uint16_t(uint8_t(saved[2 * o]) | uint8_t(saved[2 * o + 1]) << 8);
        size_t t = MAP_GRID_TILES * 3 + 2 * o;
        auto terrain = uint16_t(uint8_t(saved[t]) | uint8_t(saved[t + 1]) << 8);
        EXPECT_EQ(image, hut_image);
        EXPECT_NE(terrain & TERRAIN_BUILDING, 0);
    }
    file_item(44);
    scene.click(150, 82);  // a small new map
    scene.script += "frames 5\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(road_tiles(), 0);
    file_item(64);
    type_name("roads");
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(road_tiles(), 7);
    EXPECT_EQ(replay_errors, 0);
}

}  // namespace
