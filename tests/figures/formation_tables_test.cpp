// The formation tables walked whole: every member place of every layout, the
// rings of places a soldier tries when its own is out of reach, the morale
// cap of each kind of formation, the morale a member's death costs by its
// share, and the strength each kind of legion takes to a distant battle.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "figures/action_legion.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/route.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "layout_places.h"
#include "open_land.h"

namespace {

TEST(FormationTables, EveryPlaceOfEveryLayout) {
    for (int32_t l = 0; l < FORMATION_LAYOUT_COUNT; l++) {
        for (int32_t i = 0; i < FORMATION_MEMBERS; i++) {
            LayoutOffset o = formation_layout_offset(l, i);
            EXPECT_EQ(o.x, layout_places[l][i][0]) << "layout " << l << " place " << i;
            EXPECT_EQ(o.y, layout_places[l][i][1]) << "layout " << l << " place " << i;
        }
    }
}

TEST(FormationTables, TheSixRingsOfPlacesInTheirOrder) {
    // Ring r starts due north, runs east along the north side, south, west,
    // north again and east up to the tile before its start.
    int32_t index = 1;
    for (int32_t r = 1; r <= 6; r++) {
        int32_t x = 0, y = -r;
        const int32_t steps[5][3] = {{1, 0, r}, {0, 1, 2 * r}, {-1, 0, 2 * r}, {0, -1, 2 * r}, {1, 0, r - 1}};
        auto expect_here = [&] {
            RerouteOffset o = figure_reroute_offset(index);
            EXPECT_EQ(o.x, x) << "index " << index;
            EXPECT_EQ(o.y, y) << "index " << index;
            index++;
        };
        expect_here();
        for (const auto& s : steps) {
            for (int32_t k = 0; k < s[2]; k++) {
                x += s[0];
                y += s[1];
                expect_here();
            }
        }
    }
    EXPECT_EQ(index, 169);
}

TEST(FormationTables, EachKindOfFormationHasItsMoraleCap) {
    struct Cap {
        int32_t figure_type, trained, enemy_type, cap;
    };
    const Cap caps[] = {
        {FIGURE_LEGION_HEAVY, 1, 0, 100}, {FIGURE_LEGION_HEAVY, 0, 0, 80},
        {FIGURE_LEGION_JAVELIN, 1, 0, 80}, {FIGURE_LEGION_JAVELIN, 0, 0, 60},
        {FIGURE_LEGION_FAST, 1, 0, 80},   {FIGURE_LEGION_FAST, 0, 0, 60},
        {FIGURE_ENEMY_LEGION_HEAVY, 0, 11, 100},
        {FIGURE_ENEMY_49, 0, 0, 80},  {FIGURE_ENEMY_49, 0, 1, 80},  {FIGURE_ENEMY_50, 0, 2, 80},
        {FIGURE_ENEMY_50, 0, 3, 80},  {FIGURE_ENEMY_52, 0, 4, 80},  {FIGURE_ENEMY_43, 0, 5, 70},
        {FIGURE_ENEMY_44, 0, 6, 70},  {FIGURE_ENEMY_45, 0, 7, 70},  {FIGURE_ENEMY_45, 0, 8, 90},
        {FIGURE_ENEMY_CAMEL, 0, 9, 70}, {FIGURE_ENEMY_ELEPHANT, 0, 10, 90},
        {FIGURE_ENEMY_44, 1, 11, 70},  // training counts for legions only
        {FIGURE_WOLF, 0, 0, 80},       // herds carry kind 0
    };
    open_land();
    for (const Cap& c : caps) {
        FormationRecord& m = formations[12];
        m = FormationRecord{};
        m.in_use = 1;
        m.figure_type = static_cast<int16_t>(c.figure_type);
        m.has_military_training = static_cast<int16_t>(c.trained);
        m.enemy_type = static_cast<uint8_t>(c.enemy_type);
        m.morale = 50;
        formation_change_morale(12, 1000);
        EXPECT_EQ(m.morale, c.cap) << c.figure_type << " trained " << c.trained << " kind " << c.enemy_type;
        formation_change_morale(12, -(c.cap - 1));
        EXPECT_EQ(m.morale, 1);
        formation_change_morale(12, -2);
        EXPECT_EQ(m.morale, 0);
    }
}

TEST(FormationTables, AMembersDeathCostsByItsShareOfTheFormation) {
    // By the members counted, the dying one among them: share 100 / members.
    const int32_t losses[17] = {0, 20, 20, 20, 15, 15, 12, 12, 10, 10, 10, 7, 7, 5, 5, 5, 5};
    for (int32_t members = 1; members <= 16; members++) {
        open_land();
        int32_t a = formation_create(FIGURE_ENEMY_44, FORMATION_LAYOUT_MOB, 0, 10, 10);
        for (int32_t k = 0; k < members; k++) {
            int32_t id = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 10, 10, 0);
            figure_records[id].formation_id = static_cast<int16_t>(a);
        }
        formations[a].morale = 50;
        formation_member_killed(a);
        EXPECT_EQ(formations[a].morale, 50 - losses[members]) << members << " members";
    }
}

TEST(FormationTables, EachLegionKindsStrengthAtADistantBattle) {
    struct Strength {
        int32_t type, trained, per_soldier;
    };
    const Strength rows[] = {
        {FIGURE_LEGION_HEAVY, 1, 3}, {FIGURE_LEGION_HEAVY, 0, 2},   {FIGURE_LEGION_JAVELIN, 1, 2},
        {FIGURE_LEGION_JAVELIN, 0, 1}, {FIGURE_LEGION_FAST, 1, 2}, {FIGURE_LEGION_FAST, 0, 1},
    };
    for (const Strength& s : rows) {
        open_land();
        FormationRecord& m = formations[2];
        m.in_use = m.is_legion = 1;
        m.figure_type = static_cast<int16_t>(s.type);
        m.has_military_training = static_cast<int16_t>(s.trained);
        m.empire_service = 1;
        for (int32_t k = 0; k < 10; k++) {
            int32_t id = figure_create(CITY_PLAYER, s.type, 5, 5, 0);
            figure_records[id].formation_id = 2;
            figure_records[id].action_state = 80;
        }
        formation_rebuild_members();
        formation_legions_dispatch();
        EXPECT_EQ(city_current_record().distant_battle_roman_strength, 10 * s.per_soldier)
            << s.type << " trained " << s.trained;
    }
}

}  // namespace
