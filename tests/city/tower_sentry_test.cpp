// The towers' call for sentries in a city started from a map: a staffed tower
// without one asks for two weeks, the barracks sends a sentry instead of a
// recruit while the call lasts, the sentry walks the roads to its tower and
// stands on it, the tower puts its ballista on its own tile, and the sentry
// goes out along the wall and comes back.
#include <gtest/gtest.h>

#include <vector>

#include "city/building_update.h"
#include "city/figure_spawn.h"
#include "city/road_network.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "play_scene.h"

namespace {

std::vector<int32_t> alive_of(int32_t type) {
    std::vector<int32_t> ids;
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++)
        if (figure_records[i].state == FIGURE_STATE_ALIVE && figure_records[i].type == type) ids.push_back(i);
    return ids;
}

// Figure ticks until the figure is in the state; the ticks taken, -1 when it never got there.
int32_t ticks_until(int32_t id, int32_t state, int32_t limit) {
    for (int32_t t = 1; t <= limit; t++) {
        figure_update_all();
        if (figure_records[id].state != FIGURE_STATE_ALIVE) return -1;
        if (figure_records[id].action_state == state) return t;
    }
    return -1;
}

TEST(TowerSentries, ATowersCallSendsASentryFromTheBarracksInsteadOfARecruit) {
    PlayScene scene;
    sentry_request_weeks = 0;
    // The road from the entry at (59, 30); a javelin fort wanting soldiers,
    // the barracks and a tower on a stretch of wall, all beside the road and
    // numbered in that order, so the fort's need and the barracks' turn come
    // before the tower's in a week's run.
    play_place(BUILDING_ROAD, 5, 30, 59, 30);
    const int32_t fort = play_place(BUILDING_FORT_JAVELIN, 20, 33);
    ASSERT_GT(fort, 0);
    const int32_t barracks = play_place(BUILDING_BARRACKS, 10, 27);
    ASSERT_GT(barracks, 0);
    play_place(BUILDING_WALL, 36, 28, 45, 28);
    play_place(BUILDING_WALL, 36, 29, 45, 29);
    const int32_t tower = play_place(BUILDING_TOWER, 40, 28);
    ASSERT_GT(tower, 0);
    play_settle_buildings();
    network_update_roads();
    building_update_road_access();
    BuildingRecord& bk = building_records[barracks];
    BuildingRecord& h = building_records[tower];
    ASSERT_NE(bk.road_network_id, 0);
    ASSERT_EQ(h.road_network_id, bk.road_network_id);
    const int32_t legion = building_records[fort].formation_id;
    ASSERT_GT(legion, 0);
    bk.num_workers = 10;  // fully staffed: a barracks' turn every 9 weeks

    // Unstaffed, the tower asks for no one.
    building_generate_figures();
    EXPECT_EQ(sentry_request_weeks, 0);
    h.num_workers = 10;
    building_generate_figures();
    EXPECT_EQ(sentry_request_weeks, 2);

    // The barracks' turn with the call on (2 lowered to 1): a sentry goes, no recruit.
    bk.figure_spawn_delay = 8;
    building_generate_figures();
    std::vector<int32_t> sentries = alive_of(FIGURE_TOWER_SENTRY);
    ASSERT_EQ(sentries.size(), 1u);
    const int32_t s = sentries[0];
    FigureRecord& f = figure_records[s];
    EXPECT_EQ(h.figure_id, s);
    EXPECT_EQ(f.agent_for, tower);
    EXPECT_EQ(f.action_state, 174);
    EXPECT_EQ(f.y, 30);  // the barracks' road tile
    EXPECT_LT(f.x, 14);
    EXPECT_EQ(formations[legion].num_figures, 0);
    EXPECT_TRUE(alive_of(FIGURE_LEGION_JAVELIN).empty());
    EXPECT_EQ(sentry_request_weeks, 1);  // the tower has its sentry now: no new call
    // With its sentry the tower gets its ballista, on its own tile.
    std::vector<int32_t> ballistas = alive_of(FIGURE_BALLISTA);
    ASSERT_EQ(ballistas.size(), 1u);
    EXPECT_EQ(h.figure_id4, ballistas[0]);
    EXPECT_EQ(figure_records[ballistas[0]].x, 40);
    EXPECT_EQ(figure_records[ballistas[0]].y, 28);
    EXPECT_EQ(figure_records[ballistas[0]].action_state, 180);

    // The next turn of the barracks, the call run out (1 lowered to 0): a recruit.
    bk.figure_spawn_delay = 8;
    building_generate_figures();
    EXPECT_EQ(sentry_request_weeks, 0);
    EXPECT_EQ(alive_of(FIGURE_TOWER_SENTRY).size(), 1u);
    EXPECT_EQ(alive_of(FIGURE_LEGION_JAVELIN).size(), 1u);

    // The sentry walks the road to its tower and stands on the tower's tile.
    ASSERT_GT(ticks_until(s, 170, 3000), 0);
    EXPECT_EQ(f.x, 40);
    EXPECT_EQ(f.y, 28);
    EXPECT_EQ(f.source_x, 40);
    EXPECT_EQ(f.source_y, 28);
    EXPECT_NE(map_figure_ids[map_grid_offset(40, 28)], 0);
    // After 41 ticks on the tower it goes out to a point on the wall...
    const int32_t out = ticks_until(s, 171, 100);
    EXPECT_EQ(out, 41);
    EXPECT_NE(map_terrain[map_grid_offset(f.destination_x, f.destination_y)] & TERRAIN_WALL, 0);
    EXPECT_NE(h.figure_roam_direction, 0);
    // ...walks back from it along the wall...
    ASSERT_GT(ticks_until(s, 173, 3000), 0);
    EXPECT_EQ(f.destination_x, 40);
    EXPECT_EQ(f.destination_y, 28);
    // ...and stands on its tower again.
    ASSERT_GT(ticks_until(s, 170, 3000), 0);
    EXPECT_EQ(f.x, 40);
    EXPECT_EQ(f.y, 28);
    EXPECT_EQ(h.figure_id, s);
    EXPECT_EQ(sentry_request_weeks, 0);
}

}  // namespace
