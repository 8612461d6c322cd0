// The building walkers, prefects, roaming walkers and explosion debris one
// behaviour at a time, and the service pass they run on every tile.
#include <gtest/gtest.h>

#include "map/building.h"
#include "map/city_record.h"
#include "city/risk.h"
#include "figures/action_prefect.h"
#include "figures/action_service.h"
#include "figures/action_walker.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/service_effect.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "walker_scene.h"

namespace {

// A street along y = 10 from x = 2 to 36 with a prefecture at (10, 9).
struct Street {
    // WalkerScene's constructor runs before the Street constructor's body, so the road and the
    // prefecture go onto a freshly started map with no figures of an earlier scene. Its destructor
    // puts back the building costs and the editor mode.
    WalkerScene scene;
    int32_t prefecture;
    Street() {
        scene_road(2, 10, 36, 10);
        prefecture = scene_building(BUILDING_PREFECTURE, 10, 9);
    }
};

TEST(WalkerActions, ATaxCollectorLeavesOnItsFirstTickAndRoams512Ticks) {
    Street s;
    int32_t forum = scene_building(BUILDING_FORUM, 14, 8);
    // scene_building returns the id the grid holds at the tile, 0 when the placement is refused.
    // Without this stop the collector would be tested with no home.
    ASSERT_NE(forum, 0);
    int32_t t = scene_walker(FIGURE_TAX_COLLECTOR, forum, 14, 8, ACTION_TAX_COLLECTOR_INSIDE);
    figure_records[t].wait_ticks = 1;
    scene_ticks(1);
    // The stages of a walker are offsets added to the INSIDE state of its kind, so the same
    // WALKER_ offsets serve tax collectors, prefects and engineers.
    EXPECT_EQ(figure_records[t].action_state, ACTION_TAX_COLLECTOR_INSIDE + WALKER_LINE);
    int32_t roaming_ticks = 0;
    // The limit of 2000 ends the loop for a collector that never turns home. Ticks spent in the
    // first leg are run here but not counted.
    for (int32_t i = 0; i < 2000 && figure_records[t].action_state != ACTION_TAX_COLLECTOR_INSIDE + WALKER_RETURNING; i++) {
        scene_ticks(1);
        if (figure_records[t].action_state == ACTION_TAX_COLLECTOR_INSIDE + WALKER_ROAMING) roaming_ticks++;
    }
    // Counted after each tick: the tick it stepped onto the road, then 511
    // roaming ticks; the 512th turns it home.
    EXPECT_EQ(roaming_ticks, 512);
}

TEST(WalkerActions, AWalkerWhoseHomeHasNoRoadVanishesAtOnce) {
    WalkerScene scene;
    // No scene_road call comes before this, so the post stands without a street beside it.
    int32_t post = scene_building(BUILDING_ENGINEER_POST, 20, 20);
    int32_t e = scene_walker(FIGURE_ENGINEER, post, 20, 20, ACTION_ENGINEER_INSIDE);
    figure_records[e].wait_ticks = 1;
    scene_ticks(1);
    // One tick is enough to reach FREE, because figure_update_all deletes a figure marked for
    // removal on that figure's own turn.
    EXPECT_EQ(figure_records[e].state, FIGURE_STATE_FREE);
}

TEST(WalkerActions, AReplacedWalkerGoesAndLeavesItsHomesNewWalkerNamed) {
    Street s;
    int32_t old_one = scene_walker(FIGURE_PREFECT, s.prefecture, 10, 10, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    // scene_walker writes each new walker into the home's figure_id, so this second call is what
    // replaces the first prefect. Creating the two in the other order would make the wrong one go.
    int32_t new_one = scene_walker(FIGURE_PREFECT, s.prefecture, 10, 10, ACTION_PREFECT_INSIDE);
    // A long wait keeps the new prefect inside while the old one takes its turn.
    figure_records[new_one].wait_ticks = 50;
    scene_ticks(1);
    EXPECT_EQ(figure_records[old_one].state, FIGURE_STATE_FREE);
    // The deleted walker does not clear the field that names its successor.
    EXPECT_EQ(building_records[s.prefecture].figure_id, new_one);
}

TEST(WalkerActions, AFireIsTakenByTheFirstPrefectWithinRange) {
    Street s;
    int32_t near_ruin = scene_building(BUILDING_RUINS, 20, 11);
    int32_t far_ruin = scene_building(BUILDING_RUINS, 34, 12);
    for (int32_t r : {near_ruin, far_ruin}) {
        building_records[r].distance_from_entry = 5;
        // The access point is the street tile in the ruin's own column, (20, 10) and (34, 10),
        // which a prefect can reach along the road.
        building_records[r].road_access_x = static_cast<uint8_t>(building_records[r].x);
        building_records[r].road_access_y = 10;
    }
    risk_update_burning_ruins();  // lists the burning ruins
    // Both ruins must be listed, or the second prefect would go on roaming merely because there
    // was no other fire to weigh.
    ASSERT_EQ(burning_ruins, 2);
    // Both prefects stand at x = 4: the near ruin is 16 away, the far one 30.
    int32_t p1 = scene_walker(FIGURE_PREFECT, s.prefecture, 4, 10, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    // The second prefect needs a prefecture of its own. Sharing one would overwrite figure_id, and
    // the first prefect would be deleted as replaced.
    int32_t other = scene_building(BUILDING_PREFECTURE, 4, 9);
    int32_t p2 = scene_walker(FIGURE_PREFECT, other, 4, 10, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    figure_records[p1].roam_at_junctions = figure_records[p2].roam_at_junctions = 1;
    // The single tick below has to include the look for a fire, so both counters start high.
    figure_records[p1].reload_ticks = figure_records[p2].reload_ticks = 99;
    // Both prefects take their turn within this one tick, so the second has to see a claim the
    // first made moments before.
    scene_ticks(1);
    EXPECT_EQ(figure_records[p1].action_state, ACTION_PREFECT_TO_FIRE);
    EXPECT_EQ(figure_records[p1].destination_building, near_ruin);
    EXPECT_EQ(building_records[near_ruin].figure_id4, p1);
    EXPECT_TRUE(figure_prefect_attending(near_ruin));
    // The second passes the taken fire by, and the far one is out of range.
    EXPECT_EQ(figure_records[p2].action_state, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    // The first prefect removed: its claim no longer counts.
    figure_delete(p1);
    EXPECT_FALSE(figure_prefect_attending(near_ruin));
    // Once the claim lapses the search offers the ruin again, so a fire is not lost with the
    // prefect who set out for it.
    EXPECT_EQ(risk_find_nearest_fire(4, 10), near_ruin);
    // burning_ruins is global and WalkerScene's destructor does not reset it, so the test empties
    // the list itself.
    burning_ruins = 0;
}

TEST(WalkerActions, APrefectPutsOutTheFireItReaches) {
    Street s;
    int32_t ruin = scene_building(BUILDING_RUINS, 14, 11);
    building_records[ruin].distance_from_entry = 5;
    building_records[ruin].road_access_x = 14;
    building_records[ruin].road_access_y = 10;
    // The start value differs from the 32 expected below, so the check shows that the prefect's
    // tick at the fire changed it.
    building_records[ruin].fire_duration = 3;
    risk_update_burning_ruins();
    int32_t p = scene_walker(FIGURE_PREFECT, s.prefecture, 10, 10, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    figure_records[p].roam_at_junctions = 1;
    figure_records[p].reload_ticks = 99;
    scene_ticks(1);
    ASSERT_EQ(figure_records[p].action_state, ACTION_PREFECT_TO_FIRE);
    for (int32_t i = 0; i < 200 && figure_records[p].action_state == ACTION_PREFECT_TO_FIRE; i++) scene_ticks(1);
    EXPECT_EQ(figure_records[p].action_state, ACTION_PREFECT_AT_FIRE);
    scene_ticks(1);
    EXPECT_EQ(building_records[ruin].fire_duration, 32);
    EXPECT_EQ(figure_records[p].attack_direction, 4);  // facing the ruin to the south
    burning_ruins = 0;
}

TEST(WalkerActions, ExplosionDebrisLive45TicksAndStayOnTheMap) {
    WalkerScene scene;
    // Tile (1, 1) lies close to the map's corner, so debris flying outward soon meets the edge
    // that the position checks guard.
    figure_spawn_explosion(1, 1, 1);
    int32_t alive = 0;
    // Ids start at 1 because 0 means no figure.
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) alive += figure_records[id].type == FIGURE_EXPLOSION;
    ASSERT_EQ(alive, 16);
    for (int32_t t = 1; t <= 45; t++) {
        scene_ticks(1);
        int32_t left = 0;
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
            const FigureRecord& f = figure_records[id];
            // Pieces are counted by type alone, so a deleted one drops out of the count only
            // because its record no longer holds this type.
            if (f.type != FIGURE_EXPLOSION) continue;
            left++;
            EXPECT_GE(f.exact_x, 0);
            EXPECT_GE(f.exact_y, 0);
            EXPECT_TRUE(map_tile_inside(f.x, f.y));
        }
        // All 16 pieces are still there after tick 44 and go together in tick 45.
        EXPECT_EQ(left, t < 45 ? 16 : 0) << "tick " << t;
    }
}

TEST(WalkerActions, AMovementResultDrawsTheLastStepsFacing) {
    WalkerScene scene;
    int32_t temple = scene_building(BUILDING_SMALL_TEMPLE_FARM, 14, 8);
    int32_t p = scene_walker(FIGURE_PRIEST, temple, 14, 10, ACTION_ROAMING_RETURNING);
    FigureRecord& f = figure_records[p];
    // A blocked result is not one of the eight facings, so the picture has to come from
    // previous_direction. No tick is run; the image function reads the record as set here.
    f.direction = FIGURE_MOVE_BLOCKED;
    f.previous_direction = 2;
    f.anim_frame = 3;
    // Each animation frame holds eight facings: facing 2 in frame 3 gives 2 + 24 = 26 past the
    // start of the group.
    EXPECT_EQ(figure_walker_image(f, IMAGE_GROUP_PRIEST), figure_image_group(IMAGE_GROUP_PRIEST) + 2 + 8 * 3);
    f.action_state = FIGURE_ACTION_DYING;
    f.wait_ticks = 40;
    // The dying pictures start at 96 and 40 waited ticks select the one at offset 5. The facing
    // and frame set above are still in the record but do not enter the sum.
    EXPECT_EQ(figure_walker_image(f, IMAGE_GROUP_PRIEST), figure_image_group(IMAGE_GROUP_PRIEST) + 96 + 5);
}

TEST(WalkerActions, APriestTurnsHomeOnThe384thTickAfterItsFirstPoint) {
    Street s;
    int32_t temple = scene_building(BUILDING_SMALL_TEMPLE_FARM, 14, 8);
    int32_t p = scene_walker(FIGURE_PRIEST, temple, 14, 10, ACTION_ROAMING);
    figure_records[p].roam_at_junctions = 1;  // no first leg: roaming from here
    int32_t ticks = 0;
    while (ticks < 1000 && figure_records[p].action_state == ACTION_ROAMING) {
        scene_ticks(1);
        ticks++;
    }
    // The tick that turns the priest is counted too: 383 ticks end in roaming and the 384th ends
    // in another state. The tax collector's test counts just the ticks that end in roaming.
    EXPECT_EQ(ticks, 384);
}

TEST(WalkerActions, AMarketTraderTurnsHomeEarlyFromAnEmptyMarket) {
    for (int32_t food : {0, 100}) {
        // A new Street for each pass clears the market and trader of the pass before, so the
        // second count starts from nothing.
        Street s;
        int32_t market = scene_building(BUILDING_MARKET, 14, 8);
        building_records[market].market_inventory[1] = static_cast<int16_t>(food);
        int32_t m = scene_walker(FIGURE_MARKET_TRADER, market, 14, 10, ACTION_ROAMING);
        figure_records[m].roam_at_junctions = 1;
        int32_t ticks = 0;
        while (ticks < 1000 && figure_records[m].action_state == ACTION_ROAMING) {
            scene_ticks(1);
            ticks++;
        }
        // Empty: the count passes 95 after 96 ticks, and the next tick turns it.
        EXPECT_EQ(ticks, food ? 384 : 97) << food;
    }
}

TEST(WalkerActions, ASchoolChildIsGoneAfter96TicksAndAPatricianStaysWhileItsHouseStands) {
    Street s;
    int32_t school = scene_building(BUILDING_SCHOOL, 14, 8);
    int32_t c = scene_walker(FIGURE_SCHOOL_CHILD, school, 14, 10, ACTION_ROAMING);
    figure_records[c].roam_at_junctions = 1;
    int32_t house = scene_house(20, 11, 10);
    int32_t pat = scene_walker(FIGURE_PATRICIAN, house, 20, 10, ACTION_ROAMING);
    // scene_walker has just named the patrician here. Clearing the field would remove a prefect as
    // replaced, but a patrician must stay.
    building_records[house].figure_id = 0;  // names another figure, or none
    figure_records[pat].roam_at_junctions = 1;
    // Stopping one tick short shows that the child lives through tick 95 and goes in tick 96
    // exactly.
    scene_ticks(95);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(figure_records[pat].state, FIGURE_STATE_ALIVE);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_FREE);
}

TEST(ServicePass, WhatEachWalkerLeavesBehind) {
    WalkerScene scene;
    int32_t house = scene_house(10, 11, 5);
    int32_t temple = scene_building(BUILDING_SMALL_TEMPLE_LOVE, 14, 8);
    int32_t school = scene_building(BUILDING_SCHOOL, 4, 8);
    int32_t amph = scene_building(BUILDING_AMPHITHEATRE, 20, 20);
    // With this at 0 the actor would have no gladiator show to bring to the houses.
    building_records[amph].venue_days_1 = 5;
    // A priest from a temple serves its god; from a school, nothing.
    int32_t priest = scene_walker(FIGURE_PRIEST, temple, 10, 10, ACTION_ROAMING);
    // The pass is called directly and no tick runs in this test, so each walker stays at (10, 10),
    // next to the house at (10, 11).
    figure_serve_tile(priest);
    EXPECT_EQ(building_records[house].house_temple_love, 96);
    EXPECT_EQ(building_records[temple].houses_covered, 1);
    // The earlier 96 is wiped first, or it would hide whether the second pass wrote anything.
    building_records[house].house_temple_love = 0;
    // The service is worked out from agent_for at each pass, so changing the home changes what the
    // same priest brings.
    figure_records[priest].agent_for = static_cast<int16_t>(school);
    figure_serve_tile(priest);
    EXPECT_EQ(building_records[house].house_temple_love, 0);
    EXPECT_EQ(building_records[school].houses_covered, 0);
    // An actor roaming from its amphitheatre serves both kinds while gladiators show there.
    int32_t actor = scene_walker(FIGURE_ACTOR, amph, 10, 10, 94);
    figure_serve_tile(actor);
    EXPECT_EQ(building_records[house].house_amphitheatre_actor, 96);
    EXPECT_EQ(building_records[house].house_amphitheatre_gladiator, 96);
    // Coverage is capped at 300.
    building_records[amph].houses_covered = 299;
    figure_serve_tile(actor);
    // The first pass takes the count from 299 to 300; the second would make it 301 without the
    // cap.
    figure_serve_tile(actor);
    EXPECT_EQ(building_records[amph].houses_covered, 300);
    // An engineer remembers 25, then sees no damage: 15, 5, 0.
    int32_t post = scene_building(BUILDING_ENGINEER_POST, 30, 30);
    int32_t eng = scene_walker(FIGURE_ENGINEER, post, 10, 10, ACTION_ENGINEER_INSIDE + WALKER_ROAMING);
    building_records[house].damage_risk = 25;
    figure_serve_tile(eng);
    EXPECT_EQ(figure_records[eng].service_value_seen, 25);
    // The remembered value falls by 10 a pass and stops at 0, where 5 - 10 would go negative.
    for (int32_t expected : {15, 5, 0}) {
        figure_serve_tile(eng);
        EXPECT_EQ(figure_records[eng].service_value_seen, expected);
    }
    // A prefect keeps the lowest sentiment around; a tax collector the best tax value.
    building_records[house].sentiment = 30;
    // The engineer post serves as home for the prefect and the tax collector as well. Each call
    // overwrites its figure_id, which does no harm while no tick runs, and these two serve the
    // house whatever kind of home they have, unlike the priest.
    int32_t pre = scene_walker(FIGURE_PREFECT, post, 10, 10, ACTION_PREFECT_INSIDE + WALKER_ROAMING);
    building_records[house].fire_risk = 70;
    figure_serve_tile(pre);
    EXPECT_EQ(building_records[house].fire_risk, 0);
    EXPECT_EQ(figure_records[pre].service_value_seen, 30);
    int32_t tax = scene_walker(FIGURE_TAX_COLLECTOR, post, 10, 10, ACTION_TAX_COLLECTOR_INSIDE + WALKER_ROAMING);
    figure_serve_tile(tax);
    // The collector leaves 50 on the house, where the priest and the actor leave 96.
    EXPECT_EQ(building_records[house].house_tax_coverage, 50);
}

}  // namespace
