// A small city run headless: a prefecture, an engineer's post and a temple
// send their walkers along a street of houses; the walkers serve the houses
// they pass and come back.
#include <gtest/gtest.h>

#include "map/building.h"
#include "figures/action_service.h"
#include "figures/action_walker.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "map/grid.h"
#include "walker_scene.h"

namespace {

TEST(CityWalkers, LeaveServeTheStreetAndComeBack) {
    WalkerScene scene;
    scene_road(2, 10, 30, 10);
    int32_t prefecture = scene_building(BUILDING_PREFECTURE, 10, 9);
    int32_t post = scene_building(BUILDING_ENGINEER_POST, 12, 9);
    int32_t temple = scene_building(BUILDING_SMALL_TEMPLE_FARM, 14, 8);
    ASSERT_TRUE(prefecture && post && temple);
    int32_t houses[4];
    for (int32_t i = 0; i < 4; i++) {
        houses[i] = scene_house(12 + i, 11, 5);
        ASSERT_NE(houses[i], 0);
        BuildingRecord& h = building_records[houses[i]];
        h.fire_risk = 50;
        h.damage_risk = 40;
    }
    int32_t prefect = scene_walker(FIGURE_PREFECT, prefecture, 10, 9, ACTION_PREFECT_INSIDE);
    int32_t engineer = scene_walker(FIGURE_ENGINEER, post, 12, 9, ACTION_ENGINEER_INSIDE);
    figure_records[prefect].wait_ticks = 1;
    figure_records[engineer].wait_ticks = 1;
    int32_t priest = scene_walker(FIGURE_PRIEST, temple, 14, 10, ACTION_ROAMING);
    figure_roam_start(priest);

    scene_ticks(1);
    // Out of the door on the first tick, walking the straight line to the road.
    EXPECT_EQ(figure_records[prefect].action_state, ACTION_PREFECT_INSIDE + WALKER_LINE);
    EXPECT_EQ(figure_records[engineer].action_state, ACTION_ENGINEER_INSIDE + WALKER_LINE);
    scene_ticks(40);
    EXPECT_EQ(figure_records[prefect].action_state, ACTION_PREFECT_INSIDE + WALKER_ROAMING);

    int returned_prefect = 0, returned_priest = 0;
    for (int32_t t = 0; t < 3000 && figure_records[prefect].state + figure_records[priest].state +
                                            figure_records[engineer].state != 0; t++) {
        scene_ticks(1);
        if (figure_records[prefect].action_state == ACTION_PREFECT_INSIDE + WALKER_RETURNING) returned_prefect = 1;
        if (figure_records[priest].action_state == ACTION_ROAMING_RETURNING) returned_priest = 1;
    }
    EXPECT_TRUE(returned_prefect);
    EXPECT_TRUE(returned_priest);
    // All three walked home and are gone; their homes may send new ones.
    EXPECT_EQ(figure_records[prefect].state, FIGURE_STATE_FREE);
    EXPECT_EQ(figure_records[engineer].state, FIGURE_STATE_FREE);
    EXPECT_EQ(figure_records[priest].state, FIGURE_STATE_FREE);
    EXPECT_EQ(building_records[prefecture].figure_id, 0);
    EXPECT_EQ(building_records[post].figure_id, 0);
    EXPECT_EQ(building_records[temple].figure_id, 0);
    // Each house was reached, once per tile the walkers stood on within 2.
    EXPECT_GE(building_records[prefecture].houses_covered, 4);
    EXPECT_GE(building_records[post].houses_covered, 4);
    EXPECT_GE(building_records[temple].houses_covered, 4);
    for (int32_t h : houses) {
        EXPECT_EQ(building_records[h].fire_risk, 0);
        EXPECT_EQ(building_records[h].damage_risk, 0);
        EXPECT_EQ(building_records[h].house_temple_farm, 96);
    }
}

}  // namespace
