/*
 * Checks the figures that a new map or the start of play puts in the figure table. Each test
 * begins with an empty table and a scenario whose points are unset, calls a creation function,
 * then counts live figures by type or reads them at fixed ids. Those ids hold only because slots
 * fill in order from 1 after the clear. editor_mode is global, so the tear-down resets it for the
 * next test.
 */
#include <gtest/gtest.h>

#include "app/frame.h"
#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/figure_tile.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "test_dir.h"

namespace {

struct MapStartTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        map_geometry_set_size(80, 80);
        map_figure_ids.fill(0);
        figure_clear_all();
        scenario_settings = {};
        for (int i = 0; i < 8; i++) scenario_settings.fishing_point_x[i] = scenario_settings.fishing_point_y[i] = -1;
        for (int i = 0; i < 4; i++) scenario_settings.herd_point_x[i] = scenario_settings.herd_point_y[i] = -1;
    }
    void TearDown() override { editor_mode = 0; }
    static int count(int type) {
        int n = 0;
        for (const FigureRecord& f : figure_records) n += f.state == FIGURE_STATE_ALIVE && f.type == type;
        return n;
    }
};

TEST_F(MapStartTest, ANewMapHasItsTwentyFiveFlags) {
    // Occupies a slot beforehand: the flags can hold ids from 1 up only if the reset empties the
    // table first.
    figure_create(CITY_PLAYER, FIGURE_PREFECT, 3, 3, 0);
    figure_reset_for_new_map();
    EXPECT_EQ(count(FIGURE_PREFECT), 0);
    EXPECT_EQ(count(FIGURE_MAP_FLAG), FIGURE_MAP_FLAGS);
    for (int id = 1; id <= FIGURE_MAP_FLAGS; id++) {
        EXPECT_EQ(figure_records[id].resource, id);
        EXPECT_EQ(figure_records[id].x, 255);
    }
}

TEST_F(MapStartTest, PlayStartsWithFishingMarkersAndDrifters) {
    editor_mode = 0;
    scenario_settings.fishing_point_x[0] = 10;
    scenario_settings.fishing_point_y[0] = 12;
    scenario_settings.fishing_point_x[5] = 40;
    scenario_settings.fishing_point_y[5] = 41;
    scenario_settings.fishing_point_x[6] = 0;  // x 0 counts as not set
    scenario_settings.river_drifters = 1;
    figure_create_map_start(5, 6, 1);
    EXPECT_EQ(count(FIGURE_FISHING_MARKER), 2);
    EXPECT_EQ(count(FIGURE_RIVER_DRIFTER), 20);
    // Markers fill ids 1 and 2 in point order, so id 2 is point 5, and the 20 drifters follow in
    // ids 3 to 22.
    const FigureRecord& marker = figure_records[2];
    EXPECT_EQ(marker.type, FIGURE_FISHING_MARKER);
    EXPECT_EQ(marker.x, 40);
    EXPECT_LT(marker.anim_frame, 32);
    EXPECT_LT(marker.progress_on_tile, 8);
    const FigureRecord& first = figure_records[3];
    EXPECT_EQ(first.x, 5);
    EXPECT_EQ(first.action_state, 128);
    EXPECT_EQ(first.resource, 3);
    EXPECT_EQ(first.wait_ticks, 10);
    EXPECT_EQ(figure_records[22].resource, 1);
    EXPECT_EQ(figure_records[22].wait_ticks, 1300);
}

TEST_F(MapStartTest, TheEditorOnlyReplacesTheDrifters) {
    editor_mode = 1;
    scenario_settings.fishing_point_x[0] = 10;
    struct Case {
        int flag, drifters;
    };
    // The cases share one table with no clear between them: a second flag of 1 still gives 20, not
    // 40, and a flag of 0 leaves the existing drifters alone.
    const Case cases[] = {{0, 0}, {1, 20}, {1, 20}, {0, 20}};
    for (const Case& c : cases) {
        figure_create_map_start(7, 7, c.flag);
        EXPECT_EQ(count(FIGURE_RIVER_DRIFTER), c.drifters);
    }
    EXPECT_EQ(count(FIGURE_FISHING_MARKER), 0);
    editor_mode = 0;
    // Without this the 20 drifters left by the cases would still be counted.
    figure_clear_all();
    scenario_settings.river_drifters = 0;
    figure_create_map_start(7, 7, 1);  // play without the drifters byte
    EXPECT_EQ(count(FIGURE_RIVER_DRIFTER), 0);
}

}  // namespace
