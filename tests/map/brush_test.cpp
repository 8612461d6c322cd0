// The editor's brushes, height tools, ramps and point tools on small maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/view_orientation.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map_fixture.h"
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

constexpr int32_t N = 40;

void new_map() {
    map_fixture_new(N, N);
    figure_clear_all();
    editor_mode = 1;
    editor_tool = 0;
    editor_brush_size = 0;
    build_press_fresh = 1;
    build_start_elevation = 0;
    warnings_reset();
    ScenarioSettings& s = scenario_map_settings;
    s.earthquake_severity = 0;
    s.earthquake_x = s.earthquake_y = s.entry_x = s.entry_y = s.exit_x = s.exit_y = -1;
    s.river_entry_x = s.river_entry_y = s.river_exit_x = s.river_exit_y = -1;
    for (int i = 0; i < 8; i++) s.invasion_point_x[i] = s.invasion_point_y[i] = s.fishing_point_x[i] = s.fishing_point_y[i] = -1;
    for (int i = 0; i < 4; i++) s.herd_point_x[i] = s.herd_point_y[i] = -1;
}

void fill(uint16_t bits) {
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) map_terrain[at(x, y)] = bits;
}

void apply(int32_t tool, int32_t x, int32_t y) {
    build_tool = tool;
    build_editor_tool_apply(x, y);
}

std::vector<uint16_t> terrain_copy() {
    std::vector<uint16_t> t;
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) t.push_back(map_terrain[at(x, y)]);
    return t;
}

// Every test leaves the program in game mode with no tool, as it found it.
struct Brush : ::testing::Test {
    void TearDown() override {
        editor_mode = 0;
        build_tool = 0;
        editor_tool = 0;
    }
};
using BrushSession = Brush;

struct BrushCase {
    int32_t tool;
    uint16_t before;  // every tile of the map
    uint16_t after;   // the painted tiles
};

TEST_F(Brush, EachShapeAndSizeChangesExactlyTheDiamond) {
    const BrushCase cases[] = {
        {TOOL_GRASS, TERRAIN_TREE, 0},          {TOOL_TREES, 0, TERRAIN_TREE},
        {TOOL_WATER, 0, TERRAIN_WATER},         {TOOL_SHRUB, 0, TERRAIN_SHRUB},
        {TOOL_ROCKS, 0, TERRAIN_ROCK},          {TOOL_MEADOW, TERRAIN_SHRUB, TERRAIN_MEADOW},
        {TOOL_EDITOR_ROAD, 0, TERRAIN_ROAD},
    };
    for (const BrushCase& c : cases) {
        for (int32_t size = 0; size <= 4; size++) {
            new_map();
            fill(c.before);
            editor_brush_size = size;
            mapfile_saved = 1;
            apply(c.tool, 20, 20);
            int32_t changed = 0;
            for (int32_t y = 0; y < N; y++) {
                for (int32_t x = 0; x < N; x++) {
                    int inside = std::abs(x - 20) + std::abs(y - 20) <= size;
                    uint16_t t = map_terrain[at(x, y)];
                    if (inside) { EXPECT_EQ(t, c.after) << c.tool << " size " << size << " at " << x << "," << y; }
                    else EXPECT_EQ(t, c.before) << c.tool << " size " << size << " at " << x << "," << y;
                    changed += inside;
                }
            }
            EXPECT_EQ(changed, brush_tile_counts[static_cast<size_t>(size)]);
            EXPECT_EQ(mapfile_saved, 0);
        }
    }
}

// After a stroke the pictures are chosen again over the square of radius s + 1
// around the tile (1 for the single-tile tool). On land that is all of the
// brush's kind, with every picture set to a mark no refresh writes, the tiles
// that lose the mark are that square; for trees and meadow one tile more each
// way, as their setter picks the pictures of the 3 x 3 square around each tile.
TEST_F(Brush, StrokeRefreshesThePicturesOfTheSquareOfRadiusSizePlusOne) {
    struct Case {
        int32_t tool;
        uint16_t land;
        int32_t size, single_tile, changed_radius;
    };
    const Case cases[] = {
        {TOOL_GRASS, 0, 0, 0, 1},
        {TOOL_GRASS, 0, 2, 0, 3},
        {TOOL_GRASS, 0, 4, 0, 5},
        {TOOL_GRASS, 0, 4, 1, 1},
        {TOOL_SHRUB, TERRAIN_SHRUB, 1, 0, 2},
        {TOOL_SHRUB, TERRAIN_SHRUB, 3, 0, 4},
        {TOOL_TREES, TERRAIN_TREE, 0, 0, 2},
        {TOOL_TREES, TERRAIN_TREE, 3, 0, 5},
        {TOOL_MEADOW, TERRAIN_MEADOW, 2, 0, 4},
    };
    constexpr uint16_t mark = 0x7ABC;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " size " << c.size << " single " << c.single_tile);
        new_map();
        fill(c.land);
        for (int32_t y = 0; y < N; y++)
            for (int32_t x = 0; x < N; x++) map_images[at(x, y)] = mark;
        editor_brush_size = c.size;
        editor_tool = c.single_tile ? EDITOR_TOOL_SINGLE_TILE : 0;
        apply(c.tool, 20, 20);
        int32_t outside_changed = 0, inside_kept = 0;
        for (int32_t y = 0; y < N; y++)
            for (int32_t x = 0; x < N; x++) {
                const int inside = std::abs(x - 20) <= c.changed_radius && std::abs(y - 20) <= c.changed_radius;
                const int kept = map_images[at(x, y)] == mark;
                outside_changed += !inside && !kept;
                inside_kept += inside && kept;
            }
        EXPECT_EQ(outside_changed, 0);
        EXPECT_EQ(inside_kept, 0);
    }
}

TEST_F(Brush, StrokeAtTheCornerSkipsTilesOffTheMap) {
    new_map();
    editor_brush_size = 4;
    apply(TOOL_TREES, 0, 0);
    int32_t trees = 0;
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) trees += (map_terrain[at(x, y)] & TERRAIN_TREE) != 0;
    EXPECT_EQ(trees, 15);  // the quarter of the 41-tile diamond inside the map
    EXPECT_EQ(map_terrain[map_grid_offset(-1, 0)], TERRAIN_OFF_MAP);
}

TEST_F(Brush, SingleTileToolIgnoresTheSize) {
    new_map();
    editor_brush_size = 4;
    editor_tool = EDITOR_TOOL_SINGLE_TILE;
    apply(TOOL_ROCKS, 20, 20);
    int32_t rocks = 0;
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) rocks += (map_terrain[at(x, y)] & TERRAIN_ROCK) != 0;
    EXPECT_EQ(rocks, 1);
}

TEST_F(Brush, KindsReplaceEachOtherButKeepCliffsAndRanges) {
    new_map();
    map_terrain[at(20, 20)] = TERRAIN_SHRUB | TERRAIN_CLIFF | TERRAIN_RESERVOIR_RANGE;
    apply(TOOL_MEADOW, 20, 20);
    EXPECT_EQ(map_terrain[at(20, 20)], TERRAIN_MEADOW | TERRAIN_CLIFF | TERRAIN_RESERVOIR_RANGE);
    // Meadow over meadow changes nothing.
    std::vector<uint16_t> before = terrain_copy();
    apply(TOOL_MEADOW, 20, 20);
    EXPECT_EQ(terrain_copy(), before);
    // Water stays off raised land.
    map_elevation[at(10, 10)] = 1;
    apply(TOOL_WATER, 10, 10);
    EXPECT_FALSE(map_terrain[at(10, 10)] & TERRAIN_WATER);
    // The images follow the bits.
    apply(TOOL_TREES, 30, 30);
    int32_t trees = map_fixture_group_base(4);
    EXPECT_GE(map_images[at(30, 30)], trees);
    EXPECT_LT(map_images[at(30, 30)], trees + 32);
}

TEST_F(Brush, StrokeOverABuildingRemovesItFirst) {
    new_map();
    int32_t id = building_create(1, 30, 10, 10);  // any two-tile-wide type will do
    ASSERT_NE(id, 0);
    footprint_add(id, 10, 10, 2, 2, 77, TERRAIN_BUILDING);
    apply(TOOL_TREES, 11, 11);
    for (int32_t y = 10; y <= 11; y++)
        for (int32_t x = 10; x <= 11; x++) EXPECT_EQ(map_building_ids[at(x, y)], 0);
    EXPECT_EQ(building_get(id)->state, 0);
    EXPECT_EQ(map_terrain[at(11, 11)] & (TERRAIN_TREE | TERRAIN_BUILDING), TERRAIN_TREE);
    EXPECT_FALSE(map_terrain[at(10, 10)] & TERRAIN_BUILDING);
}

// Heights of a 5 x 5 patch around (20, 20), row by row; the rest of the map is 0.
using Patch = std::array<uint8_t, 25>;

void set_patch(const Patch& p) {
    for (int32_t i = 0; i < 25; i++) map_elevation[at(18 + i % 5, 18 + i / 5)] = p[static_cast<size_t>(i)];
}
Patch get_patch() {
    Patch p{};
    for (int32_t i = 0; i < 25; i++) p[static_cast<size_t>(i)] = map_elevation[at(18 + i % 5, 18 + i / 5)];
    return p;
}

struct HeightCase {
    const char* name;
    int32_t tool;
    Patch before;
    Patch after;
};

TEST_F(Brush, RaiseAndLowerAgainstTheStartHeight) {
    const HeightCase cases[] = {
        {"raise flat", TOOL_RAISE_LAND,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"raise only the start level", TOOL_RAISE_LAND,
         {0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 2, 2, 3, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 3, 1, 0, 0, 3, 3, 3, 0, 0, 1, 3, 1, 0, 0, 0, 0, 0, 0}},
        {"no tile above five", TOOL_RAISE_LAND,
         {0, 0, 0, 0, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0}},
        {"lower the start level", TOOL_LOWER_LAND,
         {0, 0, 0, 0, 0, 0, 2, 2, 1, 0, 0, 2, 2, 3, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 3, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"lowering the lowest land stays at zero", TOOL_LOWER_LAND,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const HeightCase& c : cases) {
        new_map();
        set_patch(c.before);
        build_start_elevation = map_elevation[at(20, 20)];
        apply(c.tool, 20, 20);
        EXPECT_EQ(get_patch(), c.after) << c.name;
        // A second frame of the drag over the same tile changes no height further.
        apply(c.tool, 20, 20);
        if (c.tool == TOOL_RAISE_LAND) { EXPECT_EQ(get_patch(), c.after) << c.name; }
    }
}

TEST_F(Brush, RaisingRemovesWater) {
    new_map();
    map_terrain[at(20, 20)] = TERRAIN_WATER;
    apply(TOOL_RAISE_LAND, 20, 20);
    EXPECT_EQ(map_elevation[at(20, 20)], 1);
    EXPECT_FALSE(map_terrain[at(20, 20)] & TERRAIN_WATER);
}

// A 5 x 5 patch of heights before and after the smoothing.
struct SmoothCase {
    const char* name;
    Patch before;
    Patch after;
};

template <size_t N>
void expect_smoothed(const SmoothCase (&cases)[N]) {
    for (const SmoothCase& c : cases) {
        new_map();
        set_patch(c.before);
        terrain_elevation_smooth();
        EXPECT_EQ(get_patch(), c.after) << c.name;
    }
}

TEST_F(Brush, SmoothingEvensOutSteepSteps) {
    const SmoothCase cases[] = {
        {"a spike sinks to one",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a plateau of two keeps its centre",
         {0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 2, 2, 2, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"gentle slopes stay",
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
    };
    expect_smoothed(cases);
    // Beyond the edge the land counts as height 0.
    new_map();
    map_elevation[at(0, 20)] = 3;
    map_elevation[at(1, 20)] = 3;
    map_elevation[at(0, 19)] = map_elevation[at(0, 21)] = 3;
    terrain_elevation_smooth();
    EXPECT_EQ(map_elevation[at(0, 20)], 1);
}

// Fields that need all four passes, worked by hand pass by pass. A lone 5 drops
// one a pass: 4, 3, 2, 1 (three passes would leave 2). A 3 x 3 plateau of 5: each
// pass lowers the rim by one (an outer neighbour is 0), and the centre, whose
// northern neighbour was lowered earlier in the same pass, follows one behind:
// rim 4 3 2 1, centre 5 4 3 2; a fifth pass would change nothing.
TEST_F(Brush, SmoothingMakesFourPasses) {
    const SmoothCase cases[] = {
        {"a spike of five ends at one",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a plateau of five ends at one around two",
         {0, 0, 0, 0, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
    };
    expect_smoothed(cases);
}

TEST_F(Brush, RampOnAOneStepSlope) {
    new_map();
    for (int32_t y = 21; y < N; y++)
        for (int32_t x = 0; x < N; x++) map_elevation[at(x, y)] = 1;
    for (int32_t x = 0; x < N; x++) map_terrain[at(x, 21)] = TERRAIN_CLIFF;
    apply(TOOL_ACCESS_RAMP, 20, 20);
    for (int32_t y = 20; y <= 21; y++)
        for (int32_t x = 20; x <= 21; x++) {
            EXPECT_TRUE(map_terrain[at(x, y)] & TERRAIN_ACCESS_RAMP) << x << "," << y;
            EXPECT_EQ(map_tile_bits[at(x, y)] & TILE_SIZE_MASK, 1);
        }
    // On flat land no direction fits.
    new_map();
    apply(TOOL_ACCESS_RAMP, 20, 20);
    EXPECT_FALSE(map_terrain[at(20, 20)] & TERRAIN_ACCESS_RAMP);
}

// The ramp's picture is group 216 + its direction, and the direction turns with
// the view: the direction d that fits the slope, plus 0, 1, 2, 3 for orientations
// 0, 6, 4, 2. One slope for each d, by the four ramp patterns (upper cliff tiles,
// the plateau beyond them one higher, the two lower tiles), with the ramp's square
// at (20, 20) to (21, 21).
TEST_F(Brush, RampPictureTurnsWithTheView) {
    struct Slope {
        int32_t d;
        int32_t plateau_x1, plateau_y1, plateau_x2, plateau_y2;  // height 1
        int32_t cliff_x1, cliff_y1, cliff_x2, cliff_y2;          // cliff edge of the plateau
    };
    const Slope slopes[] = {
        {0, 0, 21, N - 1, N - 1, 0, 21, N - 1, 21},  // plateau to the south
        {1, 0, 0, 20, N - 1, 20, 0, 20, N - 1},      // plateau to the west
        {2, 0, 0, N - 1, 20, 0, 20, N - 1, 20},      // plateau to the north
        {3, 21, 0, N - 1, N - 1, 21, 0, 21, N - 1},  // plateau to the east
    };
    struct View {
        int32_t orientation, turn;
    };
    const View views[] = {{0, 0}, {6, 1}, {4, 2}, {2, 3}};
    const int16_t saved_group = image_group_start[IMAGE_GROUP_RAMPS];
    const int32_t saved_orientation = cityview_orientation;
    for (const Slope& s : slopes) {
        for (const View& v : views) {
            SCOPED_TRACE(testing::Message() << "slope d " << s.d << " orientation " << v.orientation);
            new_map();
            image_group_start[IMAGE_GROUP_RAMPS] = 4000;
            cityview_orientation = v.orientation;
            for (int32_t y = s.plateau_y1; y <= s.plateau_y2; y++)
                for (int32_t x = s.plateau_x1; x <= s.plateau_x2; x++) map_elevation[at(x, y)] = 1;
            for (int32_t y = s.cliff_y1; y <= s.cliff_y2; y++)
                for (int32_t x = s.cliff_x1; x <= s.cliff_x2; x++) map_terrain[at(x, y)] = TERRAIN_CLIFF;
            apply(TOOL_ACCESS_RAMP, 20, 20);
            const int32_t picture = 4000 + (s.d + v.turn) % 4;
            for (int32_t y = 20; y <= 21; y++)
                for (int32_t x = 20; x <= 21; x++) {
                    EXPECT_TRUE(map_terrain[at(x, y)] & TERRAIN_ACCESS_RAMP) << x << "," << y;
                    EXPECT_EQ(map_images[at(x, y)], picture) << x << "," << y;
                }
        }
    }
    image_group_start[IMAGE_GROUP_RAMPS] = saved_group;
    cityview_orientation = saved_orientation;
}

struct PointCase {
    const char* name;
    int32_t tool;
    int32_t x, y;
    int16_t ScenarioSettings::*px;
    int32_t warning;  // 0 accepted
};

TEST_F(Brush, PointToolsStoreTheirTileOrWarnOnThePress) {
    static int16_t ScenarioSettings::*const none = nullptr;
    const PointCase cases[] = {
        {"entry on the edge", TOOL_ENTRY_POINT, 0, 5, &ScenarioSettings::entry_x, 0},
        {"entry on a road of the edge", TOOL_ENTRY_POINT, 5, 0, &ScenarioSettings::entry_x, 0},
        {"entry on trees", TOOL_ENTRY_POINT, 0, 7, none, WARNING_EDITOR_POINT_NOT_FREE},
        {"exit inside", TOOL_EXIT_POINT, 5, 5, none, WARNING_EDITOR_POINT_EDGE},
        {"exit on the east edge", TOOL_EXIT_POINT, N - 1, 9, &ScenarioSettings::exit_x, 0},
        {"earthquake without severity", TOOL_EARTHQUAKE_POINT, 5, 5, none, WARNING_EDITOR_EARTHQUAKE_OFF},
        {"herd on trees", TOOL_HERD_POINT, 0, 7, none, WARNING_EDITOR_POINT_NOT_FREE},
        {"herd on land", TOOL_HERD_POINT, 12, 12, nullptr, 0},
        {"fishing on land", TOOL_FISHING_POINT, 12, 12, none, WARNING_EDITOR_POINT_TERRAIN},
        {"fishing on water", TOOL_FISHING_POINT, 30, 30, nullptr, 0},
        {"invasion inside", TOOL_INVASION_POINT, 10, 10, none, WARNING_EDITOR_POINT_EDGE},
        {"invasion on the south edge", TOOL_INVASION_POINT, 3, N - 1, nullptr, 0},
        {"river entry inside", TOOL_RIVER_ENTRY, 20, 10, none, WARNING_EDITOR_POINT_EDGE},
        {"river entry on the edge", TOOL_RIVER_ENTRY, 20, 0, &ScenarioSettings::river_entry_x, 0},
        {"river exit on a shore", TOOL_RIVER_EXIT, 19, N - 1, none, WARNING_EDITOR_POINT_TERRAIN},
    };
    for (const PointCase& c : cases) {
        new_map();
        map_terrain[at(5, 0)] = TERRAIN_ROAD;
        map_terrain[at(0, 7)] = TERRAIN_TREE;
        map_terrain[at(30, 30)] = TERRAIN_WATER;
        for (int32_t y = 0; y < N; y++)
            for (int32_t x = 19; x <= 21; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
        editor_invasion_point = 3;
        editor_fishing_point = 8;
        editor_herd_point = 2;
        ScenarioSettings before = scenario_map_settings;
        mapfile_saved = 1;
        apply(c.tool, c.x, c.y);
        const ScenarioSettings& s = scenario_map_settings;
        if (c.warning) {
            EXPECT_EQ(warning_show_count, 1) << c.name;
            EXPECT_EQ(warning_last_type, c.warning) << c.name;
            EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0) << c.name;
            EXPECT_EQ(mapfile_saved, 1) << c.name;
            // Dragging on over the tile refuses again, silently.
            build_press_fresh = 0;
            apply(c.tool, c.x, c.y);
            EXPECT_EQ(warning_show_count, 1) << c.name;
            continue;
        }
        EXPECT_EQ(warning_show_count, 0) << c.name;
        EXPECT_EQ(mapfile_saved, 0) << c.name;
        if (c.px) { EXPECT_EQ(s.*(c.px), c.x) << c.name; }
        if (c.tool == TOOL_HERD_POINT) { EXPECT_EQ(s.herd_point_y[1], c.y); }
        if (c.tool == TOOL_FISHING_POINT) { EXPECT_EQ(s.fishing_point_x[7], c.x); }
        if (c.tool == TOOL_INVASION_POINT) { EXPECT_EQ(s.invasion_point_y[2], c.y); }
    }
}

TEST_F(Brush, EarthquakePointNeedsSeverityAndFreeLand) {
    new_map();
    scenario_map_settings.earthquake_severity = 2;
    map_terrain[at(6, 6)] = TERRAIN_ROCK;
    apply(TOOL_EARTHQUAKE_POINT, 6, 6);
    EXPECT_EQ(warning_last_type, WARNING_EDITOR_POINT_NOT_FREE);
    apply(TOOL_EARTHQUAKE_POINT, 7, 6);
    EXPECT_EQ(scenario_map_settings.earthquake_x, 7);
    EXPECT_EQ(scenario_map_settings.earthquake_y, 6);
}

int32_t drifters() {
    int32_t n = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        n += figure_records[id].state != FIGURE_STATE_FREE && figure_records[id].type == FIGURE_RIVER_DRIFTER;
    return n;
}

TEST_F(Brush, DriftersStartOnlyWithBothRiverPointsOnTheMap) {
    new_map();
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 19; x <= 21; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
    apply(TOOL_RIVER_ENTRY, 20, 0);
    EXPECT_EQ(drifters(), 0);
    apply(TOOL_RIVER_EXIT, 20, N - 1);
    EXPECT_EQ(drifters(), 20);
    // Moving the entry starts them again from there, still twenty.
    apply(TOOL_RIVER_ENTRY, 20, 0);
    EXPECT_EQ(drifters(), 20);
}

// One frame of the city view's mouse handling with the left button in the
// given state at screen pixel (x, y).
void mouse_frame(int32_t x, int32_t y, int pressed, int down, int released) {
    mouse_x = x;
    mouse_y = y;
    mouse_left_pressed = static_cast<uint8_t>(pressed);
    mouse_left_down = static_cast<uint8_t>(down);
    mouse_left_released = static_cast<uint8_t>(released);
    mouse_right_released = 0;
    ui_construction_mouse();
}

// A drag over the view from (x, y), stepping dx pixels a frame.
void drag(int32_t x, int32_t y, int32_t dx, int32_t frames) {
    mouse_frame(x, y, 1, 1, 0);
    for (int32_t i = 1; i <= frames; i++) mouse_frame(x + dx * i, y, 0, 1, 0);
    mouse_frame(x + dx * frames, y, 0, 0, 1);
}

int32_t count_bits(uint16_t bits) {
    int32_t n = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) n += (map_terrain[map_grid_offset(x, y)] & bits) != 0;
    return n;
}

template <typename T>
std::vector<T> grid_copy(const MapGrid<T>& g) {
    return std::vector<T>(g.begin(), g.end());
}

TEST_F(BrushSession, DragsInTheEditorThenTheMapFileGivesBackGridsAndPoints) {
    TestDir dir;
    test_copy_kit();
    // The program starts, the title click makes a new map in the editor.
    ASSERT_EQ(replay_run_text("frames 5\nmove 320 240\npress left\nframes 1\nrelease left\nframes 3\n"), 0);
    ASSERT_EQ(editor_mode, 1);
    ASSERT_EQ(ui_window_id, WINDOW_CITY);
    int32_t cx = view_geometry.origin_x + cityview_pixel_width() / 2;
    int32_t cy = view_geometry.origin_y + cityview_pixel_height() / 2;
    mouse_frame(cx, cy, 0, 0, 0);
    ASSERT_NE(map_geometry.cursor_grid_offset, 0);
    warnings_reset();

    int32_t trees_before = count_bits(TERRAIN_TREE);
    editor_tool = 1;
    editor_brush_size = 4;
    build_tool = TOOL_TREES;
    drag(cx, cy, 60, 4);
    EXPECT_GE(count_bits(TERRAIN_TREE) - trees_before, 41);
    EXPECT_EQ(building_in_progress, 0);

    editor_tool = 11;
    build_tool = TOOL_RAISE_LAND;
    drag(cx, cy + 90, 0, 3);
    int32_t raised = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) raised += map_elevation[map_grid_offset(x, y)] > 0;
    EXPECT_GE(raised, 9);

    build_tool = TOOL_ENTRY_POINT;
    build_press_fresh = 1;
    int32_t edge_y = map_geometry.map_height / 2;
    map_terrain[map_grid_offset(0, edge_y)] = 0;
    build_editor_tool_apply(0, edge_y);
    EXPECT_EQ(scenario_map_settings.entry_x, 0);
    EXPECT_EQ(scenario_map_settings.entry_y, edge_y);

    ASSERT_EQ(mapfile_save("drag.map"), 0);
    ScenarioSettings saved = scenario_map_settings;
    auto terrain = grid_copy(map_terrain);
    auto images = grid_copy(map_images);
    auto elevation = grid_copy(map_elevation);
    auto bits = grid_copy(map_tile_bits);
    auto positions = grid_copy(map_footprint_pos);
    auto random = grid_copy(map_random);

    // Anything else in memory, then the file back.
    build_tool = TOOL_WATER;
    drag(cx, cy, -60, 3);
    scenario_map_settings.entry_x = 5;
    ASSERT_EQ(mapfile_load("drag.map"), 0);
    EXPECT_EQ(std::memcmp(&saved, &scenario_map_settings, sizeof saved), 0);
    EXPECT_EQ(grid_copy(map_terrain), terrain);
    EXPECT_EQ(grid_copy(map_images), images);
    EXPECT_EQ(grid_copy(map_elevation), elevation);
    EXPECT_EQ(grid_copy(map_tile_bits), bits);
    EXPECT_EQ(grid_copy(map_footprint_pos), positions);
    EXPECT_EQ(grid_copy(map_random), random);
}

// The whole program under the replay driver: the title click makes a new map
// in the editor. A first run tells where the panel and the view lie and how
// back-buffer pixels map to the window's client pixels, which may be larger.
struct ReplayScene : EditorScript {
    int32_t mx = 0, my = 0;

    int start() {
        if (!EditorScript::start()) return 0;
        mx = view_geometry.origin_x + cityview_pixel_width() / 2;
        my = view_geometry.origin_y + cityview_pixel_height() / 2;
        return 1;
    }
    // The hand comes over the map before it presses, as a user's does, then
    // drags steps columns to the right.
    void drag_across_view(int32_t steps) {
        move(mx, my);
        // A press is held for a frame at least before the hand moves or lets go.
        script += "frames 2\npress left\nframes 2\n";
        for (int i = 1; i <= steps; i++) {
            move(mx + 60 * i, my);
            script += "frames 1\n";
        }
        script += "release left\nframes 2\n";
    }
};

TEST_F(BrushSession, ThePanelsTreeButtonAndADragPaintThroughTheProgram) {
    TestDir dir;
    test_copy_kit();
    ReplayScene scene;
    ASSERT_TRUE(scene.start());
    int32_t trees_before = count_bits(TERRAIN_TREE);
    scene.click_panel(3);
    scene.drag_across_view(3);
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_tool, 1);
    EXPECT_EQ(build_tool, TOOL_TREES);
    EXPECT_EQ(building_in_progress, 0);
    // The 13-tile brush of the first frame, and new tiles in each later one.
    EXPECT_GT(count_bits(TERRAIN_TREE) - trees_before, 13 + 3);
    EXPECT_EQ(mapfile_saved, 0);
}

TEST_F(BrushSession, RaisingLandFromTheHeightMenuIsSmoothedOnRelease) {
    TestDir dir;
    test_copy_kit();
    ReplayScene scene;
    ASSERT_TRUE(scene.start());
    scene.click_panel(5);           // the land height sub-menu
    scene.click_menu_row(3, 0);     // raise land
    scene.drag_across_view(2);
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(build_tool, TOOL_RAISE_LAND);
    EXPECT_EQ(editor_tool, 11);
    int32_t raised = 0, steep = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++) {
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int32_t h = map_elevation[map_grid_offset(x, y)];
            raised += h > 0;
            if (x + 1 < map_geometry.map_width) steep += std::abs(h - map_elevation[map_grid_offset(x + 1, y)]) > 1;
        }
    }
    EXPECT_GE(raised, 9);
    EXPECT_EQ(steep, 0);
}

TEST_F(BrushSession, AHerdPointFromTheMenuIsShownByItsFlag) {
    TestDir dir;
    test_copy_kit();
    ReplayScene scene;
    ASSERT_TRUE(scene.start());
    scene.click_panel(16);          // the fishing and herd points sub-menu
    scene.click_menu_row(12, 9);    // herd point 2
    scene.drag_across_view(0);
    scene.script += "frames 10\n";
    ASSERT_EQ(scene.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(build_tool, TOOL_HERD_POINT);
    EXPECT_EQ(editor_herd_point, 2);
    const ScenarioSettings& s = scenario_map_settings;
    ASSERT_TRUE(map_tile_inside(s.herd_point_x[1], s.herd_point_y[1]));
    EXPECT_EQ(map_grid_offset(s.herd_point_x[1], s.herd_point_y[1]), map_geometry.cursor_grid_offset);
    // Map flag 23 stands on it once the figures have acted.
    int32_t flag = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].type == FIGURE_MAP_FLAG && figure_records[id].resource == 23) flag = id;
    ASSERT_NE(flag, 0);
    EXPECT_EQ(figure_records[flag].grid_offset, map_grid_offset(s.herd_point_x[1], s.herd_point_y[1]));
}

}  // namespace
