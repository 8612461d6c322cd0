// How long each roaming walker roams before it turns home: one row per walker
// type, each started on the street already roaming from its own home, counted
// tick by tick until it leaves its roaming state.
#include <gtest/gtest.h>

#include "figures/action_entertainer.h"
#include "figures/action_service.h"
#include "figures/action_walker.h"
#include "figures/figure.h"
#include "map/building.h"
#include "walker_scene.h"

namespace {

struct RoamRow {
    int32_t type;
    int32_t home_type;
    int32_t home_y;  // north row of the home, so that it borders the street at y = 10
    int32_t roaming_state;
    int32_t ticks;  // roaming ticks, the turning one included
};

const RoamRow roam_rows[] = {
    {FIGURE_LABOUR_SEEKER, BUILDING_PREFECTURE, 9, ACTION_ROAMING, 384},
    {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 8, 42, 512},
    {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 9, 62, 640},
    {FIGURE_PREFECT, BUILDING_PREFECTURE, 9, 72, 640},
    {FIGURE_MARKET_TRADER, BUILDING_MARKET, 8, ACTION_ROAMING, 384},
    {FIGURE_PRIEST, BUILDING_SMALL_TEMPLE_WAR, 8, ACTION_ROAMING, 384},
    {FIGURE_TEACHER, BUILDING_ACADEMY, 7, ACTION_ROAMING, 384},
    {FIGURE_LIBRARIAN, BUILDING_LIBRARY, 8, ACTION_ROAMING, 384},
    {FIGURE_BARBER, BUILDING_BARBER, 9, ACTION_ROAMING, 384},
    {FIGURE_BATHHOUSE_WORKER, BUILDING_BATHS, 8, ACTION_ROAMING, 384},
    {FIGURE_DOCTOR, BUILDING_CLINIC, 9, ACTION_ROAMING, 384},
    {FIGURE_SURGEON, BUILDING_HOSPITAL, 7, ACTION_ROAMING, 384},
    {FIGURE_PATRICIAN, BUILDING_HOUSE_L0, 9, ACTION_ROAMING, 128},
    {FIGURE_MISSIONARY, BUILDING_MISSION_POST, 8, ACTION_ROAMING, 192},
    {FIGURE_ACTOR, BUILDING_THEATRE, 8, ACTION_ENTERTAINER_ROAMING, 512},
    {FIGURE_GLADIATOR, BUILDING_AMPHITHEATRE, 7, ACTION_ENTERTAINER_ROAMING, 512},
    {FIGURE_LION_TAMER, BUILDING_COLOSSEUM, 5, ACTION_ENTERTAINER_ROAMING, 512},
};

TEST(RoamLength, EachWalkerTypeRoamsItsOwnNumberOfTicks) {
    for (const RoamRow& r : roam_rows) {
        SCOPED_TRACE(r.type);
        WalkerScene scene;
        scene_road(2, 10, 36, 10);
        int32_t home = scene_building(r.home_type, 14, r.home_y);
        ASSERT_NE(home, 0);
        BuildingRecord& h = building_records[home];
        h.market_inventory[0] = 100;  // a market with food lets its trader roam its full time
        h.house_population = 10;
        int32_t w = scene_walker(r.type, home, 14, 10, r.roaming_state);
        ASSERT_NE(w, 0);
        FigureRecord& f = figure_records[w];
        f.roam_at_junctions = 1;  // no first leg: roaming from here
        int32_t ticks = 0;
        while (ticks < 2000 && f.state == FIGURE_STATE_ALIVE && f.action_state == r.roaming_state) {
            scene_ticks(1);
            ticks++;
        }
        EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);  // turned home, not lost
        EXPECT_EQ(ticks, r.ticks);
        EXPECT_EQ(f.max_roam_length, r.ticks);
    }
}

// The school child has no way home: it is gone in the tick its count reaches 96.
TEST(RoamLength, ASchoolChildVanishesInItsNinetySixthTick) {
    WalkerScene scene;
    scene_road(2, 10, 36, 10);
    int32_t school = scene_building(BUILDING_SCHOOL, 14, 8);
    int32_t c = scene_walker(FIGURE_SCHOOL_CHILD, school, 14, 10, ACTION_ROAMING);
    figure_records[c].roam_at_junctions = 1;
    scene_ticks(95);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(figure_records[c].action_state, ACTION_ROAMING);
    EXPECT_EQ(figure_records[c].max_roam_length, 96);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_FREE);
}

}  // namespace
