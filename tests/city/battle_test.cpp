// A battle on a city started from a map: an invasion lands at its point
// against a fort's legion in the field and a manned tower, and the ticks run
// with no drawing. Soldiers fight and die, missiles fly, and after every
// formation pass each formation lists its live members once.
#include <gtest/gtest.h>

#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/invasion.h"

namespace {

constexpr int32_t POINT_X = 44, POINT_Y = 30;

void invasion_point(ScenarioSettings& s) {
    s.invasion_point_x[0] = POINT_X;
    s.invasion_point_y[0] = POINT_Y;
}

// Listed members are live members of the formation, in the entry their
// index names; a formation lists min(members, 16).
int formations_consistent() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use) continue;
        int32_t listed = 0, alive = 0;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            const FigureRecord* f = figure_get(m.figure_ids[k]);
            if (!f || f->state != FIGURE_STATE_ALIVE) continue;
            listed++;
            if (f->formation_id != i || f->index_in_formation != k) return 0;
        }
        for (const FigureRecord& f : figure_records)
            alive += f.state == FIGURE_STATE_ALIVE && f.formation_id == i && figure_is_formation_member(f.type);
        if (m.num_figures != alive || listed != (alive < FORMATION_MEMBERS ? alive : FORMATION_MEMBERS)) return 0;
    }
    return 1;
}

TEST(Battle, AnInvasionLandsAgainstALegionAndATower) {
    PlayScene scene(invasion_point);
    CityRecord& c = city_current_record();
    c.population = 500;  // a city with no one in it and enemies in it is lost
    const int32_t fort = play_place(BUILDING_FORT_HEAVY, 10, 26);
    ASSERT_GT(fort, 0);
    const int32_t legion = building_records[fort].formation_id;
    ASSERT_GT(legion, 0);
    FormationRecord& m = formations[legion];
    // Sixteen legionaries already out in the field between the fort and the point.
    for (int32_t k = 0; k < 16; k++) {
        const int32_t id = figure_create(CITY_PLAYER, FIGURE_LEGION_HEAVY, 34, 30, 0);
        figure_records[id].formation_id = static_cast<int16_t>(legion);
        figure_records[id].action_state = 84;
    }
    m.is_at_fort = 0;
    m.destination_x = m.x = 34;
    m.destination_y = m.y = 30;
    // A tower on a stretch of wall beside the landing, its sentry and ballista manned.
    play_place(BUILDING_WALL, 38, 24, 43, 24);
    play_place(BUILDING_WALL, 38, 25, 43, 25);
    const int32_t tower = play_place(BUILDING_TOWER, 40, 24);
    ASSERT_GT(tower, 0);
    BuildingRecord& t = building_records[tower];
    t.state = BUILDING_STATE_IN_USE;
    t.num_workers = 6;
    const int32_t sentry = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, t.x, t.y, 0);
    figure_records[sentry].agent_for = static_cast<int16_t>(tower);
    figure_records[sentry].action_state = 170;
    t.figure_id = static_cast<int16_t>(sentry);
    const int32_t ballista = figure_create(CITY_PLAYER, FIGURE_BALLISTA, t.x, t.y, 0);
    figure_records[ballista].agent_for = static_cast<int16_t>(tower);
    figure_records[ballista].action_state = 180;
    t.figure_id4 = static_cast<int16_t>(ballista);
    formation_rebuild_members();

    ASSERT_GE(invasion_spawn(5, 24, 0, 0, 0), 0);
    int32_t invaders = 0, armies = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) armies += formations[i].in_use && !formations[i].is_legion && !formations[i].is_herd;
    for (const FigureRecord& f : figure_records) {
        if (f.state == FIGURE_STATE_ALIVE && !f.is_friendly && figure_is_formation_member(f.type)) {
            invaders++;
            EXPECT_EQ(f.x, POINT_X);
            EXPECT_EQ(f.y, POINT_Y);
        }
    }
    EXPECT_EQ(invaders, 24);
    EXPECT_GT(armies, 0);

    int32_t missiles = 0, bolts = 0, dying = 0, consistent = 1;
    for (int32_t n = 0; n < 50 * 40 && consistent; n++) {
        const int32_t job = tick;
        sim_tick_run();
        // Right after the formation pass of the week's ticks 5 and 29.
        if (job == 5 || job == 29) consistent = formations_consistent();
        figure_update_all();
        for (const FigureRecord& f : figure_records) {
            if (f.state != FIGURE_STATE_ALIVE) continue;
            missiles += f.type == FIGURE_ENEMY_ARROW || f.type == FIGURE_JAVELIN || f.type == FIGURE_BALLISTA_BOLT;
            bolts += f.type == FIGURE_BALLISTA_BOLT;
            dying += f.action_state == FIGURE_ACTION_DYING;
        }
    }
    EXPECT_EQ(consistent, 1);
    EXPECT_GT(missiles, 0);
    EXPECT_GT(bolts, 0);
    EXPECT_GT(dying, 0);
    int32_t left = 0;
    for (const FigureRecord& f : figure_records)
        left += f.state == FIGURE_STATE_ALIVE && !f.is_friendly && figure_is_formation_member(f.type);
    EXPECT_LT(left, invaders);
}

}  // namespace
