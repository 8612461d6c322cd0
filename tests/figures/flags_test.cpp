// Map flags on the special points, river drifters and fishing markers.
#include <gtest/gtest.h>

#include <cstring>

#include "app/frame.h"
#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/figure_tick.h"
#include "figures/movement.h"
#include "figures/river_drifter.h"
#include "figures/route.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/scenario_settings.h"

namespace {

// Side of the square test map: tiles run from 0 to 39, and N - 1 is the far edge.
constexpr int32_t N = 40;

// Unset is -1 in both coordinates, because 0 is a real row or column. Points left at zero would
// read as tile (0, 0).
void unset_points(ScenarioSettings& s) {
    s.earthquake_x = s.earthquake_y = s.entry_x = s.entry_y = s.exit_x = s.exit_y = -1;
    s.river_entry_x = s.river_entry_y = s.river_exit_x = s.river_exit_y = -1;
    for (int i = 0; i < 8; i++) s.invasion_point_x[i] = s.invasion_point_y[i] = s.fishing_point_x[i] = s.fishing_point_y[i] = -1;
    for (int i = 0; i < 4; i++) s.herd_point_x[i] = s.herd_point_y[i] = -1;
}

// Starts a test on an empty map in editor mode with no point set. Callers set their points
// afterwards, since this call would wipe them.
void editor_map() {
    map_geometry_set_size(N, N);
    map_grids_clear();
    figure_route_pool_clear();
    city_current = CITY_PLAYER;
    editor_mode = 1;
    unset_points(scenario_map_settings);
    scenario_map_settings.river_drifters = 1;
    figure_reset_for_new_map();
}

// Every test leaves the program in game mode, as it found it.
struct EditorFigures : ::testing::Test {
    // gtest runs TearDown even when an ASSERT ends the test early, so editor mode cannot leak into
    // the next test.
    void TearDown() override { editor_mode = 0; }
};
using MapFlags = EditorFigures;
using RiverDrifters = EditorFigures;
using FishingMarkers = EditorFigures;

// A flag is told from its fellows by the number kept in resource. The search starts at id 1, which
// leaves 0 free to mean that no such flag was found.
int32_t flag(int32_t n) {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].type == FIGURE_MAP_FLAG && figure_records[id].resource == n) return id;
    return 0;
}

// Counts occupied tiles rather than figures: two figures standing on one tile add 1.
int32_t figures_on_map() {
    int32_t n = 0;
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) n += map_figure_ids[map_grid_offset(x, y)] != 0;
    return n;
}

TEST_F(MapFlags, FollowTheirPointsAndStayOffTheMapWhenUnset) {
    editor_map();
    // Round starts far apart show which group a picture came from: 2002 below is the third picture
    // of group 140, and 3003 the fourth of group 127.
    image_group_start[139] = 1000;
    image_group_start[140] = 2000;
    image_group_start[127] = 3000;
    figure_update_all();
    EXPECT_EQ(figures_on_map(), 0);
    // The flags exist as records even while unset; a negative grid_offset is what marks them as
    // off the map.
    for (int32_t n = 1; n <= FIGURE_MAP_FLAGS; n++) EXPECT_LT(figure_records[flag(n)].grid_offset, 0) << n;

    scenario_map_settings.entry_x = 0;
    scenario_map_settings.entry_y = 12;
    scenario_map_settings.fishing_point_x[2] = 0;  // the west edge is a place like any other
    scenario_map_settings.fishing_point_y[2] = 3;
    // herd_point_y[3] is still -1, so this covers a check that looks at x alone.
    scenario_map_settings.herd_point_x[3] = 7;     // half set: no flag
    figure_update_all();
    const FigureRecord& entry = figure_records[flag(2)];
    EXPECT_EQ(entry.x, 0);
    EXPECT_EQ(entry.y, 12);
    // A tile is 15 units wide with its middle at 7, so tile 0 gives 7 and tile 12 gives 12 * 15 +
    // 7 = 187.
    EXPECT_EQ(entry.exact_x, 7);
    EXPECT_EQ(entry.exact_y, 12 * 15 + 7);
    EXPECT_EQ(map_figure_ids[map_grid_offset(0, 12)], flag(2));
    EXPECT_EQ(entry.cart_image, 2002);
    // The flag's picture advances once for every two counts of anim_frame.
    EXPECT_EQ(entry.image, 1000 + entry.anim_frame / 2);
    EXPECT_EQ(map_figure_ids[map_grid_offset(0, 3)], flag(16));
    EXPECT_EQ(figure_records[flag(16)].cart_image, 3003);
    EXPECT_EQ(figures_on_map(), 2);

    // Moving the point moves the flag in the next tick.
    scenario_map_settings.entry_y = 20;
    // The tick must take the flag off its old tile as well as put it on the new one, or (0, 12)
    // would keep a stale figure id.
    figure_update_all();
    EXPECT_EQ(map_figure_ids[map_grid_offset(0, 12)], 0);
    EXPECT_EQ(map_figure_ids[map_grid_offset(0, 20)], flag(2));

    // Values no editor writes, from a damaged file: no flag and no write.
    scenario_map_settings.entry_x = 200;
    // Here x is negative but not -1, and exit_y becomes a valid 9, so a test for -1 alone would
    // let this point through. The entry is the opposite case: x = 200 lies past the last column,
    // 39.
    scenario_map_settings.exit_x = -5;
    scenario_map_settings.exit_y = 9;
    figure_update_all();
    EXPECT_LT(figure_records[flag(2)].grid_offset, 0);
    EXPECT_LT(figure_records[flag(3)].grid_offset, 0);
    // The one left is the fishing flag at (0, 3); the entry flag has also cleared its tile at (0,
    // 20).
    EXPECT_EQ(figures_on_map(), 1);
}

void draw_river() {
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 18; x <= 22; x++) map_terrain[map_grid_offset(x, y)] = TERRAIN_WATER;
    // Comes after the terrain is written, because the water routes are built from the map as it
    // stands at the call.
    route_grid_build_water();
}

// A river down x = 18..22 with its entry at the top and, when asked, its exit at the bottom.
void river_map(int with_exit) {
    editor_map();
    draw_river();
    scenario_map_settings.river_entry_x = 20;
    scenario_map_settings.river_entry_y = 0;
    // Leaves the exit at the -1 that editor_map gave it, which is how a river without an exit
    // looks to the drifters.
    if (!with_exit) return;
    scenario_map_settings.river_exit_x = 20;
    scenario_map_settings.river_exit_y = N - 1;
}

// Requires a nonzero state as well as the type, so a free record is not taken for a drifter.
// Returns the lowest id, or 0 when there is none.
int32_t first_drifter() {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].type == FIGURE_RIVER_DRIFTER && figure_records[id].state) return id;
    return 0;
}

TEST_F(RiverDrifters, WaitDriftAndStartOver) {
    river_map(1);
    figure_create_map_start(20, 0, 1);
    int32_t id = first_drifter();
    ASSERT_NE(id, 0);
    FigureRecord& f = figure_records[id];
    // A short wait shows the boundary: the first tick leaves the drifter waiting and the second
    // sets it drifting.
    f.wait_ticks = 2;
    figure_update_all();
    EXPECT_EQ(f.action_state, ACTION_DRIFTER_WAITING);
    figure_update_all();
    EXPECT_EQ(f.action_state, ACTION_DRIFTER_DRIFTING);
    int32_t ticks = 0;
    // The trip should take about 1172 ticks, two for each of its 586 moves. The limit of 5000 ends
    // the loop if the drifter never arrives, and the state check below then fails.
    while (f.action_state == ACTION_DRIFTER_DRIFTING && ticks < 5000) {
        figure_update_all();
        ticks++;
    }
    EXPECT_EQ(f.action_state, ACTION_DRIFTER_FINISHED);
    // Every second tick is a move: 39 tiles of 15 moves, plus the arrival move.
    EXPECT_EQ(f.wait_ticks, 39 * 15 + 1);
    EXPECT_EQ(f.y, N - 1);
    // One tick in the finished state is enough to put the drifter back on the river entry at (20,
    // 0).
    figure_update_all();
    EXPECT_EQ(f.action_state, ACTION_DRIFTER_WAITING);
    EXPECT_EQ(f.x, 20);
    EXPECT_EQ(f.y, 0);
    EXPECT_GE(f.wait_ticks, 0);  // a trip of 400 moves or more waits at most 7 ticks
    EXPECT_LT(f.wait_ticks, 8);
}

TEST_F(RiverDrifters, WithoutARiverExitNothingChanges) {
    river_map(0);
    figure_create_map_start(20, 0, 1);
    FigureRecord before[FIGURE_CAPACITY];
    // The copy is taken after the drifters are created and before the first tick, so any change
    // found later was made by the 30 updates.
    std::memcpy(before, figure_records, sizeof before);
    for (int i = 0; i < 30; i++) figure_update_all();
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        if (figure_records[id].type != FIGURE_RIVER_DRIFTER) continue;
        const FigureRecord& f = figure_records[id];
        EXPECT_EQ(f.action_state, before[id].action_state) << id;
        EXPECT_EQ(f.wait_ticks, before[id].wait_ticks) << id;
        EXPECT_EQ(f.grid_offset, before[id].grid_offset) << id;
        EXPECT_EQ(f.image, before[id].image) << id;
        EXPECT_EQ(f.anim_frame, before[id].anim_frame) << id;
    }
}

TEST_F(RiverDrifters, VariantThreeShowsTenOfEveryTwentyFourTicks) {
    river_map(1);
    // A nonzero start keeps pictures of this group apart from image 0, which the test counts as
    // hidden.
    image_group_start[156] = 4000;
    figure_create_map_start(20, 0, 1);
    int32_t id = first_drifter();
    ASSERT_EQ(figure_records[id].resource, 3);
    int32_t shown = 0;
    // A run as long as the cycle meets each of its steps once, so the count of 10 does not depend
    // on the frame the drifter starts at.
    for (int i = 0; i < 24; i++) {
        figure_update_all();
        shown += figure_records[id].image != 0;
    }
    EXPECT_EQ(shown, 10);
    // Hidden in the editor while the scenario has them off.
    scenario_map_settings.river_drifters = 0;
    for (int i = 0; i < 24; i++) {
        figure_update_all();
        EXPECT_EQ(figure_records[id].image, 0);
    }
}

TEST_F(FishingMarkers, APointOnTheWestEdgeGetsItsMarker) {
    editor_map();
    // In game mode the markers come from scenario_settings, so the points are set there and not in
    // the scenario_map_settings that editor_map cleared.
    editor_mode = 0;
    unset_points(scenario_settings);
    scenario_settings.fishing_point_x[4] = 0;
    scenario_settings.fishing_point_y[4] = 12;
    scenario_settings.fishing_point_x[5] = 0;  // half set
    figure_create_map_start(0, 0, 0);
    int32_t markers = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        // The type alone does not show that a record is in use, so free ones are skipped first.
        if (f.state == FIGURE_STATE_FREE || f.type != FIGURE_FISHING_MARKER) continue;
        markers++;
        EXPECT_EQ(f.x, 0);
        EXPECT_EQ(f.y, 12);
    }
    EXPECT_EQ(markers, 1);
}

TEST_F(FishingMarkers, MoveOneUnitEveryFourthTick) {
    editor_map();
    editor_mode = 0;
    int32_t id = figure_create(CITY_PLAYER, FIGURE_FISHING_MARKER, 10, 10, 0);
    FigureRecord& f = figure_records[id];
    f.progress_on_tile = 0;
    f.anim_frame = 0;
    // A line from the marker's place to itself has no length, so the first step finds it already
    // finished and has to choose a new target.
    figure_set_line_destination(id, f.exact_x, f.exact_y, f.exact_x, f.exact_y, 0);
    int32_t moves = 0;
    int16_t last_x = f.exact_x, last_y = f.exact_y;
    for (int i = 0; i < 40; i++) {
        // Read before the update, because the tick itself advances anim_frame and the rule holds
        // for the value it started with.
        uint8_t frame = f.anim_frame;
        figure_update_all();
        int moved = f.exact_x != last_x || f.exact_y != last_y;
        if (moved) {
            EXPECT_EQ(frame % 4, 0);
            moves++;
        }
        last_x = f.exact_x;
        last_y = f.exact_y;
    }
    // The first fourth tick ends the empty line and aims at the first circle point.
    EXPECT_EQ(f.progress_on_tile, 1);
    // 40 ticks hold 10 fourth ticks, and the first of them only picks the target, which leaves 9
    // moves.
    EXPECT_EQ(moves, 9);
    EXPECT_EQ(f.destination_x, 10);
    EXPECT_EQ(f.destination_y, 8);
    editor_mode = 1;
}

}  // namespace
