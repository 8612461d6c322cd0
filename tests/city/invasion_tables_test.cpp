// The invader kinds landed row by row: the figure types and the number of
// each, the formation layout, the army's facing by the edge it lands on, the
// kind of each enemy nation and the uprising each mission's curse raises.
#include <gtest/gtest.h>

#include <map>

#include "figures/figure.h"
#include "figures/formation.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/invasion.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// Takes every landing point off the map with -1, so a test has just the points it sets itself. The
// exit stays on the map at (59, 30).
void no_points(ScenarioSettings& s) {
    s.empire_id = 0;
    for (int p = 0; p < INVASION_POINTS; p++) s.invasion_point_x[p] = s.invasion_point_y[p] = -1;
    s.exit_x = 59;
    s.exit_y = 30;
}

// Deletes every figure in use that is not friendly, whatever its state, then clears the
// formations. Without it the soldiers and armies of one row would be counted again in the next.
// Slot 0 is skipped here as in the count below.
void clear_armies() {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state && !figure_records[id].is_friendly) figure_delete(id);
    formation_clear_all();
}

// Live invaders by figure type.
std::map<int32_t, int32_t> invaders() {
    // A type gets an entry only when a live invader of it is found, so comparing with an expected
    // map also fails on a type that should not be there.
    std::map<int32_t, int32_t> n;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state == FIGURE_STATE_ALIVE && !f.is_friendly) n[f.type]++;
    }
    return n;
}

struct KindRow {
    int32_t kind;
    std::map<int32_t, int32_t> soldiers;  // of 20, by figure type
    int32_t layout;                       // landing on the west edge
};

TEST(InvasionTables, EveryKindLandsItsTypesInItsLayout) {
    PlayScene scene{no_points};
    scenario_settings.invasion_point_x[0] = 0;
    scenario_settings.invasion_point_y[0] = 20;
    const KindRow rows[] = {
        {0, {{49, 20}}, 8},
        {1, {{49, 8}, {51, 12}}, 8},
        {2, {{50, 10}, {53, 10}}, 8},
        {3, {{50, 16}, {48, 4}}, 8},
        {4, {{49, 10}, {52, 10}}, 8},
        {5, {{44, 6}, {43, 14}}, 0},
        {6, {{44, 10}, {43, 10}}, 2},  // by facing: the west edge makes double lines along y
        {7, {{45, 10}, {43, 10}}, 2},
        {8, {{45, 16}, {43, 4}}, 2},
        {9, {{44, 16}, {46, 4}}, 11},
        {10, {{45, 18}, {47, 2}}, 11},
        {11, {{57, 20}}, 0},
    };
    for (const KindRow& r : rows) {
        SCOPED_TRACE(r.kind);
        clear_armies();
        // Lands 20 soldiers at point 0, set to (0, 20) above. The last argument, 5, has to come
        // back as the invasion_sequence of each formation.
        ASSERT_GT(invasion_spawn(r.kind, 20, 0, 0, 5), 0);
        EXPECT_EQ(invaders(), r.soldiers);
        int32_t armies = 0;
        for (const FormationRecord& m : formations) {
            if (!m.in_use) continue;
            armies++;
            EXPECT_EQ(m.layout, r.layout) << m.figure_type;
            EXPECT_EQ(m.enemy_type, r.kind);
            EXPECT_EQ(m.invasion_sequence, 5);
        }
        // 20 soldiers of one type make two formations; of two types one each,
        // unless a share passes 16.
        int32_t expected = 0;
        // Counts the formations type by type. Kind 0 has 20 of one type, over 16, so 2; kind 3 has
        // 16 and 4, so 1 + 1 = 2; kind 10 has 18 and 2, so 2 + 1 = 3.
        for (const auto& [type, n] : r.soldiers) expected += n > 16 ? 2 : 1;
        EXPECT_EQ(armies, expected);
    }
}

TEST(InvasionTables, TheArmyFacesAwayFromTheEdgeItLandsOn) {
    PlayScene scene{no_points};
    struct Edge {
        int32_t x, y, orientation, layout;
    };
    // The corners (0, 0) and (0, 59) go by their y edge, not by x. A point on no edge, (20, 20),
    // faces 4 like the y 0 edge, and (59, 1) shows that one tile off the corner the x edge
    // decides.
    const Edge edges[] = {
        {20, 0, 4, 1},  {0, 0, 4, 1},   {20, 59, 0, 1}, {0, 59, 0, 1},
        {0, 20, 2, 2},  {59, 20, 6, 2}, {20, 20, 4, 1}, {59, 1, 6, 2},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
        clear_armies();
        scenario_settings.invasion_point_x[0] = static_cast<int16_t>(e.x);
        scenario_settings.invasion_point_y[0] = static_cast<int16_t>(e.y);
        // Kind 6 is used because its layout follows the facing: 1 for orientations 0 and 4, 2 for
        // orientations 2 and 6. The call returns the landing tile's offset, which confirms that
        // the point was used as set.
        ASSERT_EQ(invasion_spawn(6, 10, 0, 0, 0), map_grid_offset(e.x, e.y));
        const FormationRecord& m = formations[FORMATION_FIRST_ARMY];
        ASSERT_EQ(m.in_use, 1);
        EXPECT_EQ(m.orientation, e.orientation);
        EXPECT_EQ(m.layout, e.layout);
    }
}

TEST(InvasionTables, EachNationSendsItsKind) {
    const int32_t kinds[20] = {0, 7, 7, 10, 8, 8, 9, 5, 6, 3, 3, 3, 2, 2, 4, 4, 4, 6, 1, 6};
    for (int32_t n = 0; n < 20; n++) EXPECT_EQ(invasion_enemy_kinds[size_t(n)], kinds[n]) << n;
}

TEST(InvasionTables, EachMissionsCurseRaisesItsUprising) {
    PlayScene scene{no_points};
    scenario_settings.invasion_point_x[4] = 30;
    scenario_settings.invasion_point_y[4] = 30;
    const int32_t sizes[20] = {0, 0, 0, 0, 0, 3, 3, 3, 0, 6, 6, 6, 6, 6, 9, 9, 9, 9, 9, 9};
    // The mission index is a global that the loop overwrites, so it is kept here and put back
    // after the last mission.
    const int32_t keep = scenario_mission_index;
    for (int32_t mission = 0; mission < 20; mission++) {
        SCOPED_TRACE(mission);
        clear_armies();
        scenario_mission_index = mission;
        EXPECT_EQ(invasion_spawn_curse(), sizes[mission] ? 1 : 0);
        std::map<int32_t, int32_t> expected;
        // The entry is added only for a size above zero: a map holding a type with count 0 would
        // not equal the empty map that invaders() returns when nobody landed.
        if (sizes[mission]) expected[FIGURE_ENEMY_49] = sizes[mission];
        EXPECT_EQ(invaders(), expected);
    }
    scenario_mission_index = keep;
}

}  // namespace
