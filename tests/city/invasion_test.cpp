// Invasions on a city started from a map: the warnings the set-up makes, the
// months they appear and expire in, the landing tile and the split of an
// army into formations, and schedules from files that name nothing.
#include <gtest/gtest.h>

#include "figures/figure.h"
#include "figures/formation.h"

#include <array>
#include <vector>

#include "city/sim_tick.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "play_scene.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

void empire_zero(ScenarioSettings& s) {
    s.empire_id = 0;
    for (int p = 0; p < INVASION_POINTS; p++) s.invasion_point_x[p] = s.invasion_point_y[p] = -1;
    s.exit_x = 59;
    s.exit_y = 30;
}

struct InvasionTest : ::testing::Test {
    PlayScene scene{empire_zero};
    static ScenarioSettings& s() { return scenario_settings; }
    static void clear_schedule() {
        for (int i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) s().invasion_type[i] = INVASION_TYPE_NONE;
    }
    static void enemy(int i, int year_offset, int amount) {
        s().invasion_type[i] = INVASION_TYPE_ENEMY;
        s().invasion_year[i] = static_cast<int16_t>(year_offset);
        s().invasion_amount[i] = static_cast<int16_t>(amount);
        s().invasion_from[i] = 0;
    }
    static std::vector<InvasionWarning> warnings() {
        std::vector<InvasionWarning> v;
        for (const InvasionWarning& w : invasion_warnings)
            if (w.in_use) v.push_back(w);
        return v;
    }
    static int32_t count(int32_t type) { return play_notice_count(type); }
    // One monthly step at the calendar's month; the calendar moves on.
    static void step() { play_month_step(invasion_monthly); }
};

TEST_F(InvasionTest, WarningsOfYearThreeMonthFiveAppearAtTheirSteps) {
    clear_schedule();
    enemy(0, 3, 20);
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    invasion_setup();
    const int32_t m = s().invasion_month[0];
    ASSERT_GE(m, 2);
    ASSERT_LE(m, 9);
    auto w = warnings();
    ASSERT_EQ(w.size(), 7u);
    for (const InvasionWarning& x : w) {
        EXPECT_EQ(x.months_until_visible, 36 + m - 12 * x.point_number) << int(x.point_number);
        const EmpireObject& o = empire_objects[size_t(x.empire_object)];
        EXPECT_EQ(o.kind, EMPIRE_OBJECT_LANDING_POINT);
        EXPECT_EQ(o.landing_number, x.point_number);
        EXPECT_EQ(x.x, o.x);
        EXPECT_EQ(x.image_id, o.image_id);
    }
    EXPECT_EQ(invasion_warnings[0].in_use, 0);  // the set-up fills from entry 1

    // With month 5 the point-1 warning shows at the 29th step, point 2 at the
    // 17th, point 3 at the 5th and the others at the first.
    month = 0;
    year = s().start_year;
    std::array<int32_t, 8> shown_at{};
    for (int32_t n = 1; n <= 37 + m; n++) {
        step();
        for (const InvasionWarning& x : invasion_warnings)
            if (x.in_use && x.visible && !shown_at[x.point_number]) shown_at[x.point_number] = n;
    }
    EXPECT_EQ(shown_at[1], 36 + m - 12);
    EXPECT_EQ(shown_at[2], 36 + m - 24);
    EXPECT_EQ(shown_at[3], 36 + m - 36);
    for (int n = 4; n <= 7; n++) EXPECT_EQ(shown_at[n], 1) << n;
    EXPECT_EQ(count(MESSAGE_INVASION_WARNING_CLASS1), 1);
    EXPECT_EQ(count(MESSAGE_INVASION_WARNING_CLASS2), 1);
    EXPECT_EQ(count(MESSAGE_INVASION_WARNING_CLASS3), 5);
    // The step of year 3, month m lands the army and clears every warning.
    EXPECT_EQ(count(MESSAGE_ENEMY_INVASION), 1);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(InvasionTest, SuccessiveInvasionsUseSuccessiveGroupsAndTheTableHoldsAHundred) {
    clear_schedule();
    for (int i = 0; i < 3; i++) enemy(i, 2 + i, 10);
    invasion_setup();
    auto w = warnings();
    ASSERT_EQ(w.size(), 21u);
    for (const InvasionWarning& x : w) EXPECT_EQ(x.landing_group, x.invasion_entry == 1 ? 2 : 1);

    for (int i = 0; i < 20; i++) enemy(i, 5, 10);
    invasion_setup();
    EXPECT_EQ(warnings().size(), 100u);  // 140 asked for: the last 40 are not made
    EXPECT_EQ(invasion_warnings[100].invasion_entry, 14);
}

TEST_F(InvasionTest, AGroupWithoutPointOneNeverLands) {
    clear_schedule();
    enemy(0, 1, 10);
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    for (EmpireObject& o : empire_objects)
        if (o.kind == EMPIRE_OBJECT_LANDING_POINT && o.landing_group == 1 && o.landing_number == 1) o.landing_number = 0;
    invasion_setup();
    EXPECT_EQ(warnings().size(), 6u);
    month = 0;
    year = s().start_year;
    for (int n = 0; n < 24; n++) step();
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(count(MESSAGE_ENEMY_INVASION), 0);
}

TEST_F(InvasionTest, NoLandingPointsNoWarningsAndNoMonthDrawn) {
    clear_schedule();
    enemy(0, 1, 10);
    s().invasion_month[0] = 0;
    for (EmpireObject& o : empire_objects)
        if (o.kind == EMPIRE_OBJECT_LANDING_POINT) o.in_use = 0;
    invasion_setup();
    EXPECT_EQ(invasion_landing_group_max, 0);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(s().invasion_month[0], 0);
}

TEST_F(InvasionTest, UprisingLandsInItsMonthOnly) {
    clear_schedule();
    s().invasion_type[0] = INVASION_TYPE_UPRISING;
    s().invasion_year[0] = 0;
    s().invasion_amount[0] = 12;
    s().invasion_from[0] = 2;
    s().invasion_point_x[2] = 10;
    s().invasion_point_y[2] = 0;
    invasion_setup();
    EXPECT_TRUE(warnings().empty());  // uprisings come unannounced
    month = 0;
    year = s().start_year;
    for (int n = 0; n < 24; n++) {
        const int32_t m = month, y = year;
        size_t before = play_notices.size();
        step();
        bool due = y == s().start_year && m == s().invasion_month[0];
        EXPECT_EQ(play_notices.size() - before, due ? 1u : 0u) << n;
        if (due) {
            EXPECT_EQ(play_notices.back().type, MESSAGE_UPRISING);
            EXPECT_EQ(play_notices.back().param2, map_grid_offset(10, 0));
            EXPECT_EQ(play_notices.back().popup, 1);
        }
    }
}

TEST(InvasionSplit, SoldiersPerTypeAndFormations) {
    struct Case {
        int32_t kind, soldiers;
        std::array<int32_t, 3> per_type;
    };
    const Case types[] = {
        {0, 150, {150, 0, 0}},
        {1, 10, {4, 6, 0}},   // the second type's share first, the first takes the rest
        {3, 7, {6, 1, 0}},
        {10, 33, {30, 3, 0}},
        {11, 144, {144, 0, 0}},
    };
    for (const Case& k : types) EXPECT_EQ(invasion_soldiers_per_type(k.kind, k.soldiers), k.per_type) << k.kind;
    EXPECT_EQ(invasion_soldiers_per_type(12, 10), (std::array<int32_t, 3>{0, 0, 0}));

    struct Split {
        int32_t soldiers;
        std::array<int32_t, 3> sizes;
    };
    const Split splits[] = {
        {0, {0, 0, 0}},   {1, {1, 0, 0}},    {16, {16, 0, 0}},   {17, {9, 8, 0}},
        {32, {16, 16, 0}}, {33, {11, 11, 11}}, {34, {12, 11, 11}}, {150, {50, 50, 50}},
    };
    for (const Split& k : splits) EXPECT_EQ(invasion_formation_sizes(k.soldiers), k.sizes) << k.soldiers;
}

TEST_F(InvasionTest, LandingTileFromThePointTheRandomPointOrTheExit) {
    // Only point 5 set: a random point always finds it.
    s().invasion_point_x[5] = 20;
    s().invasion_point_y[5] = 59;
    for (int i = 0; i < 8; i++) {
        rand_next();
        EXPECT_EQ(invasion_spawn(0, 5, INVASION_POINT_RANDOM, 0, 0), map_grid_offset(20, 59));
    }
    // An unset point falls back to the exit; a point off the map counts as unset.
    EXPECT_EQ(invasion_spawn(0, 5, 3, 0, 0), map_grid_offset(59, 30));
    s().invasion_point_x[3] = 200;
    s().invasion_point_y[3] = 5;
    EXPECT_EQ(invasion_spawn(0, 5, 3, 0, 0), map_grid_offset(59, 30));
    // The emperor's army lands at the entry.
    s().entry_x = 0;
    s().entry_y = 12;
    EXPECT_EQ(invasion_spawn(INVASION_KIND_IMPERIAL, 5, 5, 0, INVASION_ENTRY_EMPEROR), map_grid_offset(0, 12));
    // Nothing lands without soldiers, for a kind or point no table knows, or
    // with neither the point nor the exit on the map.
    EXPECT_EQ(invasion_spawn(0, 0, 5, 0, 0), -1);
    EXPECT_EQ(invasion_spawn(12, 5, 5, 0, 0), -1);
    EXPECT_EQ(invasion_spawn(0, 5, 9, 0, 0), -1);
    s().exit_x = -1;
    EXPECT_EQ(invasion_spawn(0, 5, 3, 0, 0), -1);
}

TEST_F(InvasionTest, LandingTerrainDecides) {
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    const int32_t at = map_grid_offset(30, 30);
    struct Case {
        uint16_t terrain;
        int lands;
    };
    const Case cases[] = {
        {0, 1},
        {TERRAIN_TREE, 0},
        {TERRAIN_ROCK, 0},
        {TERRAIN_CLIFF, 0},
        {TERRAIN_WATER, 0},
        {TERRAIN_WATER | TERRAIN_ROAD, 1},  // a bridge
        {TERRAIN_ROAD, 1},
    };
    const uint16_t keep = map_terrain[at];
    for (const Case& k : cases) {
        map_terrain[at] = k.terrain;
        EXPECT_EQ(invasion_spawn(0, 5, 0, 0, 0), k.lands ? at : -1) << k.terrain;
    }
    map_terrain[at] = keep;
    // The soldiers landed so far would refuse a building near them.
    figure_clear_all();
    formation_clear_all();
    map_figure_ids.fill(0);
    // A building on the landing tile is knocked down.
    int32_t b = play_place(BUILDING_WELL, 30, 30);
    ASSERT_GT(b, 0);
    play_settle_buildings();
    ASSERT_NE(map_terrain[at] & TERRAIN_BUILDING, 0);
    EXPECT_EQ(invasion_spawn(0, 5, 0, 0, 0), at);
    EXPECT_NE(building_records[b].state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(map_terrain[at] & TERRAIN_BUILDING, 0);
}

TEST_F(InvasionTest, InvasionIdsWrapFrom32000To1) {
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    invasion_last_id = 31999;
    invasion_spawn(0, 5, 0, 0, 0);
    EXPECT_EQ(invasion_last_id, 32000);
    invasion_spawn(0, 5, 0, 0, 0);
    EXPECT_EQ(invasion_last_id, 1);
}

TEST_F(InvasionTest, EntriesThatNameNothingAreIgnored) {
    clear_schedule();
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    enemy(0, 0, 10);
    s().invasion_type[1] = 9;  // no such type: no month, no warnings
    s().invasion_year[1] = 1;
    invasion_setup();
    EXPECT_EQ(s().invasion_month[1], 0);
    // An enemy nation beyond the table lands nobody.
    s().enemy_id = 25;
    year = s().start_year;
    month = s().invasion_month[0];
    for (InvasionWarning& w : invasion_warnings) w.months_until_visible = 0;
    invasion_monthly();
    EXPECT_EQ(count(MESSAGE_ENEMY_INVASION) + count(MESSAGE_ENEMY_INVASION_FOREIGN), 0);
    EXPECT_TRUE(warnings().empty());
    // A saved warning naming entry 40 is dropped without an army.
    invasion_warnings[3] = InvasionWarning{};
    invasion_warnings[3].in_use = 1;
    invasion_warnings[3].point_number = 1;
    invasion_warnings[3].invasion_entry = 40;
    invasion_monthly();
    EXPECT_EQ(invasion_warnings[3].in_use, 0);
}

TEST_F(InvasionTest, ForeignNationsGetTheirOwnMessageAndTheCurseItsUprising) {
    clear_schedule();
    s().invasion_point_x[0] = 30;
    s().invasion_point_y[0] = 30;
    enemy(0, 0, 10);
    s().enemy_id = 3;  // invader kind 10
    invasion_setup();
    year = s().start_year;
    month = s().invasion_month[0];
    invasion_monthly();
    EXPECT_EQ(count(MESSAGE_ENEMY_INVASION_FOREIGN), 1);
    EXPECT_EQ(count(MESSAGE_ENEMY_INVASION), 0);

    const int32_t keep = scenario_mission_index;
    struct Case {
        int32_t mission, result;
    };
    for (Case k : {Case{0, 0}, Case{5, 1}, Case{9, 1}, Case{8, 0}, Case{-1, 0}, Case{20, 0}}) {
        scenario_mission_index = k.mission;
        EXPECT_EQ(invasion_spawn_curse(), k.result) << k.mission;
    }
    scenario_mission_index = keep;
    EXPECT_EQ(count(MESSAGE_CURSE_UPRISING), 2);
}

}  // namespace
