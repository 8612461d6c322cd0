// Placement and its refusals, the payment, the drag tools laid whole, the
// undo and its expiry, and the slots every part of a building needs.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "map/building.h"
#include "map/city_record.h"
#include "construction_fixture.h"
#include "map/build_tools.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/undo.h"
#include "map/undo_tick.h"
#include "map_fixture.h"

namespace {

using Construction = ConstructionTest;

// Tests only the road bit, so a road tile that carries other bits as well still counts.
int32_t road_tiles() {
    int32_t n = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) n += (map_terrain[at(x, y)] & TERRAIN_ROAD) != 0;
    return n;
}

// The limit is compared with the balance before payment: at -4999 the five road tiles at 2 each
// still go down and leave -5009, while -5000 is refused.
TEST_F(Construction, TreasuryAtTheLimitRefusesEveryToolAndOneAboveAllowsGoingFurtherDown) {
    const struct {
        int32_t treasury;
        int placed;
    } cases[] = {{-5000, 0}, {-4999, 1}, {-6000, 0}, {0, 1}};
    for (const auto& c : cases) {
        construction_scene();
        city_current_record().treasury = c.treasury;
        construction_drag(BUILDING_ROAD, 5, 5, 9, 5);
        EXPECT_EQ(road_tiles(), c.placed ? 5 : 0) << c.treasury;
        EXPECT_EQ(city_current_record().treasury, c.treasury - (c.placed ? 10 : 0)) << c.treasury;
        if (!c.placed) {
            EXPECT_EQ(construction_warnings.back(), CONSTRUCTION_WARNING_OUT_OF_MONEY);
        }
        // A second scene clears the road and restores the balance, so the prefecture meets the
        // same treasury as the road did.
        construction_scene();
        city_current_record().treasury = c.treasury;
        construction_drag(BUILDING_PREFECTURE, 10, 10, 10, 10);
        EXPECT_EQ(buildings_in_use(), c.placed) << c.treasury;
    }
}

// The granary covers 3 x 3 tiles and the clicked tile is always one of its corners. At rotation 0
// it spans 20 to 22 on both axes; at rotation 4 it starts at 20 - 2 = 18 and spans 18 to 20.
TEST_F(Construction, SingleBuildingCoversTheCursorTileAndExtendsAwayFromTheViewer) {
    const struct {
        int32_t rotation, x1, y1;
    } cases[] = {{0, 20, 20}, {2, 18, 20}, {4, 18, 18}, {6, 20, 18}};
    for (const auto& c : cases) {
        construction_scene();
        map_geometry.map_rotation = c.rotation;
        construction_drag(BUILDING_GRANARY, 20, 20, 20, 20);
        // The window from 16 to 23 holds all four footprints, which lie within 18 to 22, with a
        // margin that would show stray tiles.
        for (int32_t y = 16; y < 24; y++)
            for (int32_t x = 16; x < 24; x++) {
                int inside = x >= c.x1 && x < c.x1 + 3 && y >= c.y1 && y < c.y1 + 3;
                EXPECT_EQ(map_building_ids[at(x, y)] != 0, inside) << c.rotation << " " << x << "," << y;
            }
        // Put back by hand so that the next case or test does not start on a turned map.
        map_geometry.map_rotation = 0;
    }
}

// Everything but `left` slots taken: a building of more parts is refused
// whole, nothing written and nothing paid.
void fill_building_array(int32_t left) {
    // The free slots are the last ones: with 3 left, BUILDING_CAPACITY - 3 to BUILDING_CAPACITY -
    // 1. Slot 0 is not filled, because id 0 on the map stands for no building.
    for (int32_t i = 1; i < BUILDING_CAPACITY - left; i++) building_records[i].state = BUILDING_STATE_IN_USE;
}

// The cases sit on both sides of each need: a hippodrome takes 3 slots and a warehouse 9, so 2 and
// 8 are refused while 3 and 9 are enough.
TEST_F(Construction, AMultiPartBuildingWithoutSlotsForEveryPartIsRefusedWhole) {
    const struct {
        int32_t tool, left, placed;
    } cases[] = {{BUILDING_HIPPODROME, 2, 0}, {BUILDING_HIPPODROME, 3, 1}, {BUILDING_WAREHOUSE, 8, 0},
                 {BUILDING_WAREHOUSE, 9, 1}, {BUILDING_PREFECTURE, 0, 0}};
    for (const auto& c : cases) {
        construction_scene();
        fill_building_array(c.left);
        // The copies are taken after the array is filled and before the drag, so any difference
        // comes from the drag itself.
        MapGrid<uint16_t> terrain = map_terrain;
        MapGrid<int16_t> ids = map_building_ids;
        construction_drag(c.tool, 2, 10, 2, 10);
        // The price is paid once for the whole building and not per part: 10000 - 10 = 9990, even
        // for nine warehouse slots.
        EXPECT_EQ(city_current_record().treasury, c.placed ? 9990 : 10000) << c.tool << " " << c.left;
        EXPECT_EQ(city_current_record().hippodrome_placed, c.tool == BUILDING_HIPPODROME && c.placed);
        if (!c.placed) {
            EXPECT_TRUE(map_terrain == terrain) << c.tool;
            EXPECT_TRUE(map_building_ids == ids) << c.tool;
        }
        // A placement that ran out of slots must not fall back on slot 0, since its id reads as no
        // building.
        EXPECT_EQ(building_records[0].state, BUILDING_STATE_FREE);
    }
}

// The three parts stand five tiles apart, at x 2, 7 and 12, and form a linked list whose last next
// id is 0.
TEST_F(Construction, HippodromePartsChainAlongXAndASecondIsRefused) {
    construction_scene();
    construction_drag(BUILDING_HIPPODROME, 2, 10, 2, 10);
    int32_t a = map_building_ids[at(2, 10)], b = map_building_ids[at(7, 10)], c = map_building_ids[at(12, 10)];
    ASSERT_GT(a, 0);
    EXPECT_EQ(building_records[a].next_part_building_id, b);
    EXPECT_EQ(building_records[b].prev_part_building_id, a);
    EXPECT_EQ(building_records[b].next_part_building_id, c);
    EXPECT_EQ(building_records[c].next_part_building_id, 0);
    // The second one goes on free ground at row 20, so the refusal comes from the limit of one and
    // not from a blocked tile.
    construction_drag(BUILDING_HIPPODROME, 2, 20, 2, 20);
    EXPECT_EQ(construction_warnings.back(), CONSTRUCTION_WARNING_ONLY_ONE);
    EXPECT_EQ(map_building_ids[at(2, 20)], 0);
}

// Each case switches on a single rule and names the one tile that satisfies it, near the clicked
// tile (10, 10).
TEST_F(Construction, PlacementRulesWarnByTheFirstSwitchedOnRule) {
    const struct {
        int32_t* rule;
        int32_t tool;
        uint16_t bit;
        int32_t bx, by;  // where the needed terrain lies
        int32_t warning;
    } cases[] = {
        {&build_rule_meadow, BUILDING_WHEAT_FARM, TERRAIN_MEADOW, 13, 10, CONSTRUCTION_WARNING_NEEDS_MEADOW},
        {&build_rule_rock, BUILDING_QUARRY, TERRAIN_ROCK, 12, 10, CONSTRUCTION_WARNING_NEEDS_ROCK},
        {&build_rule_trees, BUILDING_TIMBER_YARD, TERRAIN_SHRUB, 9, 11, CONSTRUCTION_WARNING_NEEDS_TREES},
        {&build_rule_water, BUILDING_CLAY_PIT, TERRAIN_WATER, 14, 10, CONSTRUCTION_WARNING_NEEDS_WATER},
    };
    for (const auto& c : cases) {
        // The loop value is also the expected outcome: 0 leaves plain grass and must be refused, 1
        // paints the needed tile and must be accepted.
        for (int with = 0; with < 2; with++) {
            construction_scene();
            *c.rule = 1;
            if (with) map_terrain[at(c.bx, c.by)] = c.bit;
            construction_drag(c.tool, 10, 10, 10, 10);
            EXPECT_EQ(map_building_ids[at(10, 10)] != 0, with) << c.tool;
            if (!with) {
                EXPECT_EQ(construction_warnings.back(), c.warning) << c.tool;
            }
            *c.rule = 0;
        }
    }
}

TEST_F(Construction, TowerNeedsFourWallTiles) {
    for (int walls = 3; walls <= 4; walls++) {
        construction_scene();
        build_rule_wall = 1;
        // Fills a 2 x 2 square row by row: (10, 10), (11, 10), (10, 11), (11, 11). With three
        // walls the last tile stays bare.
        for (int i = 0; i < walls; i++) map_terrain[at(10 + i % 2, 10 + i / 2)] = TERRAIN_WALL;
        construction_drag(BUILDING_TOWER, 10, 10, 10, 10);
        EXPECT_EQ(map_building_ids[at(10, 10)] != 0, walls == 4);
        if (walls == 4) {
            // Masking with both bits checks two things at once: the wall bit is gone and the
            // gatehouse bit is set.
            EXPECT_EQ(map_terrain[at(11, 11)] & (TERRAIN_WALL | TERRAIN_GATEHOUSE), TERRAIN_GATEHOUSE);
        }
        build_rule_wall = 0;
    }
}

TEST_F(Construction, ALineIsLaidWholeOrNotAtAllAndBlockedEndsLayNothing) {
    construction_scene();
    // The tree stands on the last of the five tiles; the four free ones must stay empty too, and
    // nothing is paid.
    map_terrain[at(9, 5)] = TERRAIN_TREE;
    construction_drag(BUILDING_ROAD, 5, 5, 9, 5);
    EXPECT_EQ(road_tiles(), 0);
    EXPECT_EQ(city_current_record().treasury, 10000);
    // Cut off by a wall of trees: the walk cannot reach the start.
    construction_scene();
    // The trees fill column 20 on all 40 rows, so no detour exists. The scene built its citizen
    // grid before they stood, hence the rebuild after this.
    for (int32_t y = 0; y < 40; y++) map_terrain[at(20, y)] = TERRAIN_TREE;
    route_grid_build_citizen();
    construction_drag(BUILDING_ROAD, 10, 5, 30, 5);
    EXPECT_EQ(road_tiles(), 0);
    EXPECT_EQ(city_current_record().treasury, 10000);
    // The same barrier stops an aqueduct, and here the refusal must also give a warning.
    construction_drag(BUILDING_AQUEDUCT, 10, 5, 30, 5);
    EXPECT_EQ(construction_warnings.back(), CONSTRUCTION_WARNING_CANNOT_BUILD);
    EXPECT_EQ(city_current_record().treasury, 10000);
    // A road cannot end on a wall, a wall not on a road.
    construction_scene();
    map_terrain[at(9, 5)] = TERRAIN_WALL;
    construction_drag(BUILDING_ROAD, 5, 5, 9, 5);
    EXPECT_EQ(road_tiles(), 0);
}

TEST_F(Construction, RoadUndoRefundsAndExpiresAfterFiveHundredTicks) {
    // The two counts straddle the expiry: after 499 ticks the undo still works, after 500 it is
    // gone.
    for (int32_t ticks : {499, 500}) {
        construction_scene();
        construction_drag(BUILDING_ROAD, 5, 5, 14, 5);
        ASSERT_EQ(road_tiles(), 10);
        EXPECT_EQ(city_current_record().treasury, 10000 - 20);
        for (int32_t i = 0; i < ticks; i++) undo_tick();
        EXPECT_EQ(undo_ready && undo_valid, ticks < 500 ? 1 : 0) << ticks;
        // Called in both cases on purpose: an expired undo must leave the ten road tiles and their
        // price of 20 alone.
        undo_perform();
        EXPECT_EQ(road_tiles(), ticks < 500 ? 0 : 10) << ticks;
        EXPECT_EQ(city_current_record().treasury, ticks < 500 ? 10000 : 9980) << ticks;
    }
}

// The house drag makes one building per tile, so the width is the number of buildings the undo has
// to record: 50 fit, 51 do not.
TEST_F(Construction, AFiftyFirstRecordedBuildingEndsTheUndoButTheConstructionGoesOn) {
    const struct {
        int32_t width, undoable;
    } cases[] = {{50, 1}, {51, 0}};
    for (const auto& c : cases) {
        // The map is 60 wide because 51 plots starting at x 2 end at x 52, beyond the default 40.
        construction_scene(60, 40);
        construction_drag(BUILDING_HOUSE_L0, 2, 10, 1 + c.width, 10);
        EXPECT_EQ(buildings_in_use(), c.width);
        EXPECT_EQ(city_current_record().treasury, 10000 - 10 * c.width);
        EXPECT_EQ(undo_ready && undo_valid, c.undoable) << c.width;
        undo_perform();
        // With 50 plots the 500 comes back in full; with 51 the undo does nothing and the 510
        // stays spent, leaving 9490.
        EXPECT_EQ(city_current_record().treasury, 10000 - (c.undoable ? 0 : 10 * c.width));
    }
}

TEST_F(Construction, UndoOfHousesEndsWhenAPlotHasPeopleAndSlotsAreKeptMeanwhile) {
    construction_scene();
    construction_drag(BUILDING_HOUSE_L0, 5, 5, 7, 5);
    int32_t plot = map_building_ids[at(6, 5)];
    ASSERT_GT(plot, 0);
    // The slot is marked free while the undo still lists it. A new building must get another slot,
    // or undoing the houses would act on a building that is not part of them.
    building_records[plot].state = BUILDING_STATE_FREE;
    EXPECT_NE(building_create(city_current, BUILDING_PREFECTURE, 20, 20), plot);
    // The state goes back before the tick, so that the tick judges an ordinary empty plot.
    building_records[plot].state = BUILDING_STATE_IN_USE;
    undo_tick();
    EXPECT_TRUE(undo_valid);
    // People in a single one of the three plots are enough to end the undo for the whole drag.
    building_records[plot].house_population = 3;
    undo_tick();
    EXPECT_FALSE(undo_valid);
}

TEST_F(Construction, ClearLandSparesRockCliffsRuinsAndNatives) {
    construction_scene();
    map_terrain[at(5, 5)] = TERRAIN_ROCK;
    map_terrain[at(6, 5)] = TERRAIN_CLIFF;
    map_terrain[at(7, 5)] = TERRAIN_TREE;
    map_terrain[at(8, 5)] = TERRAIN_ROAD;
    // These records are made directly, without a drag, so the loop below writes the building bit
    // and id on the map itself; the clear tool needs them there to find the buildings.
    int32_t ruin = building_create(city_current, BUILDING_RUINS, 5, 6);
    int32_t hut = building_create(city_current, BUILDING_NATIVE_HUT, 6, 6);
    int32_t shop = building_create(city_current, BUILDING_PREFECTURE, 7, 6);
    for (int32_t id : {ruin, hut, shop}) {
        map_terrain[at(building_records[id].x, 6)] = TERRAIN_BUILDING;
        map_building_ids[at(building_records[id].x, 6)] = static_cast<int16_t>(id);
    }
    // The state after creation is the reference for ruin and hut, so the test does not depend on
    // which state that is.
    uint8_t standing = building_records[ruin].state;
    construction_drag(BUILDING_CLEAR_LAND, 5, 5, 8, 6);
    EXPECT_EQ(map_terrain[at(5, 5)], TERRAIN_ROCK);
    EXPECT_EQ(map_terrain[at(6, 5)], TERRAIN_CLIFF);
    EXPECT_EQ(map_terrain[at(7, 5)], 0);
    EXPECT_EQ(map_terrain[at(8, 5)], 0);
    EXPECT_EQ(building_records[ruin].state, standing);
    EXPECT_EQ(building_records[hut].state, standing);
    EXPECT_EQ(building_records[shop].state, BUILDING_STATE_CLEARED);
    // Three of the eight tiles are charged at 1 each: the tree, the road and the prefecture. Rock,
    // cliff, ruin, hut and the bare tile (8, 6) cost nothing.
    EXPECT_EQ(city_current_record().treasury, 10000 - 3);
    // A second clear over the condemned building counts nothing for it.
    construction_drag(BUILDING_CLEAR_LAND, 7, 6, 7, 6);
    EXPECT_EQ(city_current_record().treasury, 10000 - 3);
}

TEST_F(Construction, UndoOfClearLandRestoresTheBuildingsAndTheTrees) {
    construction_scene();
    construction_drag(BUILDING_PREFECTURE, 10, 10, 10, 10);
    int32_t id = map_building_ids[at(10, 10)];
    // The tree is painted before the second drag takes its snapshot, so it belongs to the state
    // the undo must bring back.
    map_terrain[at(11, 10)] = TERRAIN_TREE;
    construction_drag(BUILDING_CLEAR_LAND, 10, 10, 11, 10);
    EXPECT_EQ(building_records[id].state, BUILDING_STATE_CLEARED);
    undo_perform();
    // Only the clearing is undone; the prefecture from the earlier drag stands again with its old
    // id.
    EXPECT_EQ(building_records[id].state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(map_terrain[at(11, 10)], TERRAIN_TREE);
    EXPECT_EQ(map_building_ids[at(10, 10)], id);
}

TEST_F(Construction, ReservoirAqueductNeedsThreeTilesBetweenTwoNewReservoirsAndUndoRestoresIt) {
    // The ends lie 12 - 10 = 2 and 13 - 10 = 3 tiles apart; at two the whole drag is refused, so
    // not even one reservoir remains.
    const struct {
        int32_t x2, placed;
    } cases[] = {{12, 0}, {13, 1}};
    for (const auto& c : cases) {
        construction_scene();
        construction_drag(BUILDING_AQUEDUCT_RESERVOIR, 10, 10, c.x2, 10);
        EXPECT_EQ(buildings_in_use(), c.placed ? 2 : 0) << c.x2;
    }
    // Between two standing reservoirs nothing is recorded; undo still takes the pieces back.
    construction_scene();
    // A drag that starts and ends on one tile places a single reservoir, which gives the two
    // standing ones.
    construction_drag(BUILDING_AQUEDUCT_RESERVOIR, 10, 10, 10, 10);
    construction_drag(BUILDING_AQUEDUCT_RESERVOIR, 20, 10, 20, 10);
    ASSERT_EQ(buildings_in_use(), 2);
    construction_drag(BUILDING_AQUEDUCT_RESERVOIR, 10, 10, 20, 10);
    EXPECT_EQ(buildings_in_use(), 2);
    int32_t pieces = 0;
    // Only the gap between the reservoirs is counted, x 12 to 18.
    for (int32_t x = 12; x <= 18; x++) pieces += (map_terrain[at(x, 10)] & TERRAIN_AQUEDUCT) != 0;
    EXPECT_GT(pieces, 0);
    int32_t treasury = city_current_record().treasury;
    // A tick runs before the undo to show that an undo without any recorded building outlives it.
    undo_tick();
    undo_perform();
    EXPECT_GT(city_current_record().treasury, treasury);
    for (int32_t x = 12; x <= 18; x++) EXPECT_FALSE(map_terrain[at(x, 10)] & TERRAIN_AQUEDUCT) << x;
}

TEST_F(Construction, EditorPlacesRoadsAndNativesFreeAndUndoesThem) {
    construction_scene();
    editor_mode = 1;
    // This is far below the -5000 at which the game refuses every tool, so the drags succeed only
    // if the editor skips the money check.
    city_current_record().treasury = -9000;
    construction_drag(BUILDING_ROAD, 5, 5, 9, 5);
    EXPECT_EQ(road_tiles(), 5);
    construction_drag(BUILDING_NATIVE_CENTRE, 20, 20, 20, 20);
    int32_t id = map_building_ids[at(20, 20)];
    ASSERT_GT(id, 0);
    EXPECT_EQ(building_records[id].type, BUILDING_NATIVE_CENTRE);
    EXPECT_EQ(city_current_record().treasury, -9000);
    undo_perform();
    // Undo marks the record for removal and does not free its slot at once.
    EXPECT_EQ(building_records[id].state, BUILDING_STATE_TO_REMOVE);
    EXPECT_TRUE(construction_warnings.empty());
    editor_mode = 0;
}

TEST_F(Construction, AnArchPutsTheToolAwayAndCannotBeUndone) {
    construction_scene();
    city_current_record().triumphal_arches_earned = 1;
    // The road runs along x 11, the middle column of the arch placed at (10, 10), so it passes
    // under the arch.
    for (int32_t y = 5; y < 15; y++) map_terrain[at(11, y)] = TERRAIN_ROAD;
    construction_drag(BUILDING_ARCH, 10, 10, 10, 10);
    int32_t id = map_building_ids[at(10, 10)];
    ASSERT_GT(id, 0);
    EXPECT_EQ(building_records[id].sub_type, 1);
    // The drag itself set the tool and took a snapshot, so both zeros here are the work of the
    // placement.
    EXPECT_EQ(build_tool, 0);
    EXPECT_FALSE(undo_ready);
    // The road survives in the middle column, while the column at x 10 beside it carries none.
    EXPECT_TRUE(map_terrain[at(11, 11)] & TERRAIN_ROAD);
    EXPECT_FALSE(map_terrain[at(10, 11)] & TERRAIN_ROAD);
}

}  // namespace

// The road is laid as usual, but its price of 10 reaches neither the treasury nor the yearly
// expense.
TEST_F(Construction, ACityNotInUseIsChargedNothing) {
    construction_scene();
    city_current_record().active = 0;
    construction_drag(BUILDING_ROAD, 5, 5, 9, 5);
    EXPECT_EQ(road_tiles(), 5);
    EXPECT_EQ(city_current_record().treasury, 10000);
    EXPECT_EQ(city_current_record().expense_construction_this_year, 0);
}

// A band of river water across rows 20..24 and a pond at rows 5..7 cut off
// from it; the dock site's top row stands in the band at (10, 24).
TEST_F(Construction, ADockIsPlacedOnlyWhereBoatsFromTheRiverEntryReachIt) {
    // The click is the same in both cases and only the river entry moves: (0, 22) lies in the band
    // and (3, 6) in the pond, so reachability alone decides.
    const struct {
        int16_t entry_x, entry_y;
        int placed;
    } cases[] = {{0, 22, 1}, {3, 6, 0}};
    for (const auto& c : cases) {
        construction_scene();
        for (int32_t x = 0; x < 40; x++) {
            for (int32_t y = 20; y <= 24; y++) map_terrain[at(x, y)] = TERRAIN_WATER;
            if (x < 8)
                for (int32_t y = 5; y <= 7; y++) map_terrain[at(x, y)] = TERRAIN_WATER;
        }
        // The scene built the water grid on a map without water, so it has to be rebuilt before
        // boats can be routed.
        route_grid_build_water();
        scenario_settings.river_entry_x = c.entry_x;
        scenario_settings.river_entry_y = c.entry_y;
        construction_drag(BUILDING_DOCK, 10, 24, 10, 24);
        EXPECT_EQ(buildings_in_use(), c.placed) << c.entry_y;
        EXPECT_EQ(city_current_record().treasury, 10000 - (c.placed ? 10 : 0)) << c.entry_y;
        if (!c.placed) {
            // Stops the test here when there is no warning, because back() on an empty vector is
            // undefined.
            ASSERT_FALSE(construction_warnings.empty());
            EXPECT_EQ(construction_warnings.back(), CONSTRUCTION_WARNING_DOCK_UNREACHABLE);
        }
    }
}
