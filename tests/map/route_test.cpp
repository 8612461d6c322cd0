// Routing grids and land floods on small hand-drawn maps.
#include <gtest/gtest.h>

#include "map/building.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "map/routing_orphans.h"
#include "map/terrain.h"
#include "map_fixture.h"
#include "route_fixture.h"

namespace {

// The wall stands in column 2 and its only gap is (2, 2), so a walker from the left half has to
// come down to row 2.
const char* const wall_gap[] = {
    "..#..",
    "..#..",
    ".....",
    "..#..",
};

// Expected distances from (0, 0); 0 for walls.
const int16_t wall_gap_distances[4][5] = {
    {1, 2, 0, 8, 9},
    {2, 3, 0, 7, 8},
    {3, 4, 5, 6, 7},
    {4, 5, 0, 7, 8},
};

// A distance is one more than the number of steps, because the start itself holds 1; 0 is left for
// tiles not reached. From (0, 0) to (4, 0) the way is two down, four across and two up: 8 steps,
// so 9.
TEST(RouteFlood, WallWithOneGapGoesThroughTheGap) {
    route_fixture_draw(40, 40, wall_gap, 4);
    int32_t before = routings;
    EXPECT_EQ(route_flood_citizen(0, 0, 4, 0), 1);
    EXPECT_EQ(routings, before + 1);
    for (int32_t y = 0; y < 4; y++)
        for (int32_t x = 0; x < 5; x++) EXPECT_EQ(dist(x, y), wall_gap_distances[y][x]) << x << "," << y;
    EXPECT_EQ(dist(0, 4), 0);  // rock
    // Invaders without a target climb the wall; with one they keep to free land.
    EXPECT_EQ(route_flood_noncitizen(0, 0, 4, 0, 0, 25000), 1);
    // Straight over the wall it is 4 steps, so 5.
    EXPECT_EQ(dist(4, 0), 5);
    EXPECT_EQ(route_flood_noncitizen(0, 0, 4, 0, 10000, 5000), 1);
    // With a target the wall is closed again and the way is the citizen's: 8 steps through the
    // gap, so 9.
    EXPECT_EQ(dist(4, 0), 9);
    // Lone wall tiles are no wall top for sentries.
    EXPECT_EQ(route_grid_walls[at(2, 0)], ROUTE_BLOCKED);
}

// The picture has no road and no wall top, so the road and wall classes fail and leave the
// destination at 0. Roads-first still arrives, with the same 9 as a citizen, and so does 77, which
// stands for a class number outside the named ones.
TEST(RouteFlood, EachRouteClassTriesItsFloods) {
    route_fixture_draw(40, 40, wall_gap, 4);
    struct Case {
        int32_t route_class;
        int reached;
        int16_t distance;  // of the destination after the last flood tried
    };
    const Case cases[] = {
        {ROUTE_CLASS_CITIZEN, 1, 9}, {ROUTE_CLASS_ROADS, 0, 0},       {ROUTE_CLASS_ENEMY, 1, 5},
        {ROUTE_CLASS_ROADS_FIRST, 1, 9}, {ROUTE_CLASS_WALLS, 0, 0},   {ROUTE_CLASS_ANIMAL, 1, 9},
        {77, 1, 9},
    };
    // The distance is read straight after its own flood, since the next flood writes over the same
    // route_distance.
    for (const Case& c : cases) {
        EXPECT_EQ(route_flood_for_class(c.route_class, 0, 0, 4, 0, 0), c.reached) << c.route_class;
        EXPECT_EQ(dist(4, 0), c.distance) << c.route_class;
    }
}

TEST(RouteFlood, WaterWithAFord) {
    const char* const art[] = {
        "~~~~~~~",
        "~~~~~~~",
        "~~~~~~~",
        "=======",
        "~~~~~~~",
        "~~~~~~~",
        "~~~~~~~",
    };
    route_fixture_draw(40, 40, art, 7);
    // Row 3 is the only land in the picture: 6 steps along it, so 7.
    EXPECT_EQ(route_flood_citizen(0, 3, 6, 3), 1);
    EXPECT_EQ(dist(6, 3), 7);
    EXPECT_EQ(route_flood_citizen(3, 3, 3, 0), 0);  // the river is no path
    EXPECT_EQ(dist(3, 2), 0);
    // Boats: open water needs water on all four sides; the ford closes the river.
    EXPECT_EQ(route_grid_water[at(2, 1)], 0);
    // (2, 2) touches the road in row 3, so only three of its sides are water, while (2, 1) one row
    // up has all four.
    EXPECT_EQ(route_grid_water[at(2, 2)], ROUTE_BLOCKED);
    EXPECT_EQ(route_grid_water[at(0, 1)], ROUTE_WATER_BORDER);  // the map's own edge counts as water
    EXPECT_EQ(route_grid_water[at(6, 1)], ROUTE_BLOCKED);       // rock beyond
}

// The road winds round the rock in row 1, and row 3 is solid rock, which cuts row 4 off from
// everything above it.
TEST(RouteFlood, DeadEndAndEnclosedDestination) {
    const char* const art[] = {
        "=====",
        "RRRR=",
        "=====",
        "RRRRR",
        "=.R..",
    };
    route_fixture_draw(40, 40, art, 5);
    EXPECT_EQ(route_flood_citizen(0, 0, 0, 2), 1);
    // Four steps right, two down and four back left make 10, so 11, although the destination is
    // only two rows below the start.
    EXPECT_EQ(dist(0, 2), 11);
    // (3, 4) is walled in: nothing reaches it, everything reachable is filled.
    EXPECT_EQ(route_flood_citizen(0, 0, 3, 4), 0);
    // The failed flood gives this tile the same 11 as the successful one, so failing does not wipe
    // the distances it filled in.
    EXPECT_EQ(dist(0, 2), 11);
    EXPECT_EQ(dist(3, 4), 0);
    EXPECT_EQ(dist(0, 4), 0);
}

TEST(RouteFlood, ToItselfAndFromABlockedTile) {
    route_fixture_draw(40, 40, wall_gap, 4);
    EXPECT_EQ(route_flood_citizen(1, 1, 1, 1), 1);
    // Counting over the whole array, not just the picture, shows that the flood stops at the start
    // and that no distance from an earlier flood survives.
    int filled = 0;
    for (int16_t v : route_distance) filled += v != 0;
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(dist(1, 1), 1);
    // The start is not tested for being passable: the flood leaves the wall tile and gives both
    // free neighbours 2.
    EXPECT_EQ(route_flood_citizen(2, 0, 4, 0), 1);  // starts on the wall
    EXPECT_EQ(dist(3, 0), 2);
    EXPECT_EQ(dist(1, 0), 2);
}

TEST(RouteFlood, NowhereDestinationOnTheLargestMap) {
    // With a row count of 0 the null rows are never read, and the map comes out as solid rock.
    route_fixture_draw(160, 160, nullptr, 0);
    // The fill clears the whole array, tiles outside the map included, so the off-map marks have
    // to be set again, and both steps must come before the rebuild that reads the terrain.
    map_terrain.fill(0);
    map_mark_off_map();
    route_fixture_rebuild();
    // (-2, -2) lies before the grid on a 160 x 160 map; it must only mean "flood everything".
    EXPECT_EQ(route_flood_citizen(0, 0, -2, -2), 0);
    // 159 steps across and 159 down are 318, plus 1 for the start. It is the far corner, so the
    // flood really covered the map.
    EXPECT_EQ(dist(159, 159), 319);
    EXPECT_EQ(route_flood_noncitizen(5, 5, -2, -2, 0, 25000), 0);
    // A destination past the far edge, and a map without a single road: the answer is still a
    // plain 0.
    EXPECT_EQ(route_flood_roads(5, 5, 200, 200), 0);
    // A start off the map floods nothing.
    EXPECT_EQ(route_flood_citizen(-1, 0, 3, 3), 0);
    // Citizen and invader floods above could reach this tile, so 0 means the old distances were
    // cleared even though nothing was flooded.
    EXPECT_EQ(dist(3, 3), 0);
}

// The last argument limits how many tiles are expanded. At 0 not even the next tile is reached,
// but a start that is its own destination still succeeds.
TEST(RouteFlood, StepLimitOfTheUntargetedInvaderFlood) {
    route_fixture_draw(40, 40, wall_gap, 4);
    int32_t before = barb;
    EXPECT_EQ(route_flood_noncitizen(0, 0, 1, 0, 0, 0), 0);
    EXPECT_EQ(route_flood_noncitizen(0, 0, 0, 0, 0, 0), 1);
    // One for each of the two calls, the failed one as well as the successful one.
    EXPECT_EQ(barb, before + 2);
    EXPECT_EQ(route_flood_noncitizen(0, 0, 4, 3, 0, 1), 0);  // one tile expanded
    // Expanding the start alone gives its neighbours 2; (1, 1) is two steps away and stays at 0.
    EXPECT_EQ(dist(1, 0), 2);
    EXPECT_EQ(dist(1, 1), 0);
}

TEST(RouteFlood, BreakingWallsStopsAtTheFirstBrokenTile) {
    const char* const art[] = {"..#.."};
    route_fixture_draw(40, 40, art, 1);
    // Returns 0 because the destination was not reached, yet the call has changed the map: the
    // wall at (2, 0) is gone, while the rock below it stays.
    EXPECT_EQ(route_flood_citizen_break_walls(0, 0, 4, 0), 0);
    EXPECT_EQ(map_terrain[at(2, 0)], 0);
    EXPECT_EQ(map_terrain[at(2, 1)], TERRAIN_ROCK);
    // The grids are derived from terrain, so the opened tile has to be taken into them before an
    // ordinary flood can walk through it.
    route_fixture_rebuild();
    EXPECT_EQ(route_flood_citizen(0, 0, 4, 0), 1);
}

TEST(RouteGrids, GatehouseLetsCitizensAndUntargetedInvadersThrough) {
    const char* const art[] = {"....."};
    route_fixture_draw(40, 40, art, 1);
    // The row has rock below it, so the gatehouse at (2, 0) is the only way from one end to the
    // other. It is stamped after the draw built the grids, hence the second rebuild.
    place(BUILDING_GATEHOUSE, 2, 0, 1);
    route_fixture_rebuild();
    EXPECT_EQ(route_grid_citizen[at(2, 0)], 0);
    EXPECT_EQ(route_grid_noncitizen[at(2, 0)], ROUTE_ENEMY_GATEHOUSE);
    EXPECT_EQ(route_grid_walls[at(2, 0)], 0);
    EXPECT_EQ(route_flood_citizen(0, 0, 4, 0), 1);
    // Any way to (4, 0) crosses the gatehouse, so an invader with a target, here 7, fails where
    // the untargeted one below succeeds.
    EXPECT_EQ(route_flood_noncitizen(0, 0, 4, 0, 7, 5000), 0);
    EXPECT_EQ(route_flood_noncitizen(0, 0, 4, 0, 0, 5000), 1);
}

TEST(RouteGrids, BuildingTilesByType) {
    const char* const art[] = {".........", ".........", ".........", "........."};
    route_fixture_draw(40, 40, art, 4);
    // Three 3 x 3 footprints side by side fill columns 0 to 8 of rows 0 to 2. Row 3 stays clear,
    // so the floods at the end can start from below the buildings.
    place(BUILDING_GRANARY, 0, 0, 3);
    place(BUILDING_RESERVOIR, 3, 0, 3);
    place(BUILDING_ARCH, 6, 0, 3, 3);
    route_fixture_rebuild();
    // Left to right in threes: the granary is open along its middle row and column, the reservoir
    // has 252 only in the middle of each side, and the arch, placed with sub type 3, is open along
    // its middle row.
    const uint8_t citizen[3][9] = {
        {255, 0, 255, 255, 252, 255, 255, 255, 255},
        {0, 0, 0, 252, 255, 252, 0, 0, 0},
        {255, 0, 255, 255, 252, 255, 255, 255, 255},
    };
    // For invaders only the granary's cross is 0; the arch has 1 even on the row that citizens may
    // walk.
    const uint8_t enemy[3][9] = {
        {1, 0, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 1, 1, 1, 1, 1, 1},
        {1, 0, 1, 1, 1, 1, 1, 1, 1},
    };
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 9; x++) {
            EXPECT_EQ(route_grid_citizen[at(x, y)], citizen[y][x]) << x << "," << y;
            EXPECT_EQ(route_grid_noncitizen[at(x, y)], enemy[y][x]) << x << "," << y;
        }
    // The granary's cross is a passage; the reservoir never is.
    EXPECT_EQ(route_flood_citizen(1, 3, 1, 0), 1);
    // Column 4 enters the reservoir at a 252 tile and meets 255 in its centre.
    EXPECT_EQ(route_flood_citizen(4, 3, 4, 0), 0);
}

TEST(RouteGrids, AqueductPiecesThatRoadsMayCross) {
    const char* const art[] = {"A"};
    route_fixture_draw(40, 40, art, 1);
    // Only the picture of the tile changes from round to round; its terrain stays an aqueduct. So
    // the picture alone decides whether citizens may cross: offset 3 may be crossed, offset 4 may
    // not.
    for (int32_t d = 0; d < 40; d++) {
        map_images[at(0, 0)] = static_cast<uint16_t>(map_fixture_group_base(19) + d);
        route_grid_build_citizen();
        int straight = d <= 3 || d == 8 || d == 9 || (d >= 15 && d <= 18) || d == 23 || d == 24;
        EXPECT_EQ(route_grid_citizen[at(0, 0)], straight ? ROUTE_CITIZEN_AQUEDUCT : ROUTE_BLOCKED) << d;
    }
    // This grid was last built by the draw, before the loop set any picture.
    EXPECT_EQ(route_grid_noncitizen[at(0, 0)], 2);  // invaders climb any aqueduct
}

TEST(RouteGrids, OrphanBuildingTileBecomesClearLand) {
    const char* const art[] = {"..."};
    route_fixture_draw(40, 40, art, 1);
    int32_t o = at(1, 0);
    // The building bit is set by hand, without place(), so no building is created for the tile.
    // The meadow bit has to outlive the repair.
    map_terrain[o] = TERRAIN_BUILDING | TERRAIN_MEADOW;
    map_tile_bits[o] = 0x23;
    map_footprint_pos[o] = 0x09;
    int32_t before = map_orphan_tiles_removed;
    // Building the citizen grid does the repair itself, so this call also writes terrain, tile
    // bits, footprint and image.
    route_grid_build_citizen();
    EXPECT_EQ(route_grid_citizen[o], ROUTE_CITIZEN_CLEAR);
    EXPECT_EQ(map_terrain[o], TERRAIN_MEADOW);
    // 0x23 loses its two low bits and keeps 0x20.
    EXPECT_EQ(map_tile_bits[o], 0x20);
    EXPECT_EQ(map_footprint_pos[o], FOOTPRINT_ANCHOR);
    // The low three bits of the tile's random value choose one of eight pictures, offsets 0 to 7.
    EXPECT_EQ(map_images[o], map_fixture_group_base(10) + (map_random[o] & 7));
    EXPECT_EQ(map_orphan_tiles_removed, before + 1);
}

TEST(RouteGrids, WallTopsFollowTheViewOrientation) {
    const char* const art[] = {"....", ".##.", ".##.", "...."};
    struct Case {
        int32_t orientation;
        int32_t x, y;  // the one walkable tile of the block
    };
    // As the orientation goes up in twos, the walkable tile moves round the 2 x 2 block: top left,
    // top right, bottom right, bottom left.
    for (Case c : {Case{0, 1, 1}, Case{2, 2, 1}, Case{4, 2, 2}, Case{6, 1, 2}}) {
        route_fixture_draw(40, 40, art, 4);
        cityview_orientation = c.orientation;
        // The draw built this grid before the orientation was set, so it has to be built again.
        route_grid_build_walls();
        for (int32_t y = 1; y <= 2; y++)
            for (int32_t x = 1; x <= 2; x++)
                EXPECT_EQ(route_grid_walls[at(x, y)], (x == c.x && y == c.y) ? 0 : 255) << c.orientation;
    }
    // The orientation is global and would otherwise carry over into later tests.
    cityview_orientation = 0;
}

TEST(RouteGrids, WaterBorderAndBridges) {
    route_fixture_draw(40, 40, nullptr, 0);
    for (int32_t y = 0; y < 40; y++)
        for (int32_t x = 0; x < 40; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
    // The same bridge value 5 stands at the map edge and inland: at the edge the border value
    // wins, inland it is a low bridge. Value 13 blocks boats.
    map_bridge[at(0, 5)] = 5;
    map_bridge[at(5, 5)] = 5;
    map_bridge[at(6, 5)] = 13;
    route_grid_build_water();
    EXPECT_EQ(route_grid_water[at(0, 5)], ROUTE_WATER_BORDER);
    EXPECT_EQ(route_grid_water[at(5, 5)], ROUTE_WATER_LOW_BRIDGE);
    EXPECT_EQ(route_grid_water[at(6, 5)], ROUTE_BLOCKED);
    // A neighbour of a bridge tile stays open water, since the terrain under the bridge is still
    // water.
    EXPECT_EQ(route_grid_water[at(7, 5)], 0);
    EXPECT_EQ(route_grid_water[at(-1, 5)], ROUTE_BLOCKED);
}

// Most of a row is settled eight tiles at a time: a tile of every kind at the
// first and last place of a run of eight, and in the row's tail after the
// last run, must still get its own value, and the plain tiles round it theirs.
TEST(RouteGrids, EveryKindAmongRunsOfPlainLand) {
    //                          0         1         2         3         4
    //                          0123456789012345678901234567890123456789012
    const char* const art[] = {"=......TG......#A......~......M....T....R.."};
    // 43 tiles are five runs of eight, 0 to 39, and a tail of 40 to 42. Tiles 7, 15 and 23 end a
    // run, 8 and 16 begin one, and 40 begins the tail.
    route_fixture_draw(43, 40, art, 1);
    // The draw has no case for 'M' and leaves the tile clear, so the meadow is set here, before
    // the rebuild.
    map_terrain[at(30, 0)] = TERRAIN_MEADOW;
    map_images[at(16, 0)] = static_cast<uint16_t>(map_fixture_group_base(19));  // a straight piece
    route_fixture_rebuild();
    struct Tile {
        int32_t x;
        uint8_t citizen, enemy;
    } tiles[] = {
        {0, ROUTE_CITIZEN_ROAD, 0},       {1, ROUTE_CITIZEN_CLEAR, 0},     {6, ROUTE_CITIZEN_CLEAR, 0},
        {7, ROUTE_BLOCKED, ROUTE_BLOCKED}, {8, ROUTE_CITIZEN_PATH, 2},      {9, ROUTE_CITIZEN_CLEAR, 0},
        {15, ROUTE_BLOCKED, 3},            {16, ROUTE_CITIZEN_AQUEDUCT, 2}, {23, ROUTE_BLOCKED, ROUTE_BLOCKED},
        {30, ROUTE_CITIZEN_CLEAR, 0},     {34, ROUTE_CITIZEN_CLEAR, 0},    {35, ROUTE_BLOCKED, ROUTE_BLOCKED},
        {39, ROUTE_CITIZEN_CLEAR, 0},    {40, ROUTE_BLOCKED, ROUTE_BLOCKED},
        {41, ROUTE_CITIZEN_CLEAR, 0},     {42, ROUTE_CITIZEN_CLEAR, 0},
    };
    for (const Tile& t : tiles) {
        EXPECT_EQ(route_grid_citizen[at(t.x, 0)], t.citizen) << t.x;
        EXPECT_EQ(route_grid_noncitizen[at(t.x, 0)], t.enemy) << t.x;
        // This holds for the water at 23 too, which has land on both sides, and the lone wall at
        // 15 is no wall top.
        EXPECT_EQ(route_grid_water[at(t.x, 0)], ROUTE_BLOCKED) << t.x;
        EXPECT_EQ(route_grid_walls[at(t.x, 0)], ROUTE_BLOCKED) << t.x;
    }
    EXPECT_EQ(route_grid_citizen[at(5, 1)], ROUTE_BLOCKED);  // the rock below
}

}  // namespace
