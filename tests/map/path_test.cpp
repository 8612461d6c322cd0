// Directions, path read-back, construction routes and water routes.
#include <gtest/gtest.h>

#include <vector>

#include "map/building.h"
#include "figures/route.h"
#include "map/construction.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/route_water.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "map_fixture.h"
#include "route_fixture.h"
#include "shell/random.h"

namespace {

struct DirCase {
    int32_t x2, y2;
    int32_t plain, sixteen, ratio;
};

TEST(RouteDirection, FromTenTenToEachTarget) {
    const DirCase cases[] = {
        {10, 10, DIR_NONE, 0, 0}, {15, 9, DIR_NORTHEAST, 4, 2}, {14, 9, DIR_NORTHEAST, 3, 2},
        {12, 9, DIR_NORTHEAST, 3, 1}, {13, 9, DIR_NORTHEAST, 3, 1}, {13, 8, DIR_NORTHEAST, 2, 1},
        {11, 15, DIR_SOUTHEAST, 8, 4}, {10, 4, DIR_NORTH, 0, 0}, {10, 12, DIR_SOUTH, 8, 4},
        {3, 10, DIR_WEST, 12, 6}, {12, 10, DIR_EAST, 4, 2}, {9, 12, DIR_SOUTHWEST, 9, 5},
        {5, 9, DIR_NORTHWEST, 12, 6}, {4, 8, DIR_NORTHWEST, 13, 7}, {8, 8, DIR_NORTHWEST, 14, 7},
        {9, 6, DIR_NORTHWEST, 15, 0}, {16, 13, DIR_SOUTHEAST, 5, 3},
    };
    for (const DirCase& c : cases) {
        EXPECT_EQ(route_direction(10, 10, c.x2, c.y2), c.plain) << c.x2 << "," << c.y2;
        EXPECT_EQ(route_direction_16(10, 10, c.x2, c.y2), c.sixteen) << c.x2 << "," << c.y2;
        EXPECT_EQ(route_direction_ratio(10, 10, c.x2, c.y2), c.ratio) << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(route_direction_4_near(10, 10, 12, 9, 2), DIR_NONE);
    EXPECT_EQ(route_direction_4_near(10, 10, 13, 7, 2), DIR_NORTH);
    EXPECT_EQ(route_direction_4_near(10, 10, 14, 7, 2), DIR_EAST);
    for (int32_t d = 0; d < 8; d++)
        EXPECT_EQ(route_dir_offset[d], route_dir_delta[d].x + MAP_GRID_SIDE * route_dir_delta[d].y);
}

std::vector<int> route_of(int32_t id, int32_t n) {
    return std::vector<int>(figure_route_dirs[id], figure_route_dirs[id] + (n > 0 ? n : 0));
}

TEST(RoutePath, OpenFieldEightAndFourDirections) {
    route_fixture_draw(40, 40, nullptr, 0);
    map_terrain.fill(0);
    map_mark_off_map();
    route_fixture_rebuild();
    route_flood_citizen(0, 0, -2, -2);
    EXPECT_EQ(route_path_build(8, 5, 0, 0, 3, 3), 3);
    EXPECT_EQ(route_of(5, 3), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(route_path_build(4, 5, 0, 0, 3, 3), 6);
    EXPECT_EQ(route_of(5, 6), (std::vector<int>{2, 2, 2, 4, 4, 4}));
    EXPECT_EQ(route_path_build(8, 5, 0, 0, 0, 0), 0);    // the source itself
    EXPECT_EQ(route_path_build(8, 0, 0, 0, 3, 3), 0);    // route 0 is never used
    EXPECT_EQ(route_path_build(8, 600, 0, 0, 3, 3), 0);  // nor one past the store
    EXPECT_EQ(route_path_build(8, 5, 0, 0, -1, 3), 0);
    EXPECT_EQ(route_path_tile_at_distance(8, 0, 0, 6, 6, 4), 1);
    EXPECT_EQ(map_result_x, 1);  // distance 3, the first on the way back within 4
    EXPECT_EQ(map_result_y, 1);
    route_distance[at(3, 3)] = 998;
    EXPECT_EQ(route_path_build(8, 5, 0, 0, 3, 3), 0);
}

TEST(RoutePath, WallGapRoutesInEightAndFourDirections) {
    const char* const art[] = {"..#..", "..#..", ".....", "..#.."};
    route_fixture_draw(40, 40, art, 4);
    ASSERT_EQ(route_flood_citizen(0, 0, 4, 0), 1);
    EXPECT_EQ(route_path_build(8, 7, 0, 0, 4, 0), 4);
    EXPECT_EQ(route_of(7, 4), (std::vector<int>{3, 3, 1, 1}));
    EXPECT_EQ(route_path_build(4, 7, 0, 0, 4, 0), 8);
    EXPECT_EQ(route_of(7, 8), (std::vector<int>{2, 4, 4, 2, 2, 0, 0, 2}));
}

// Corridors one tile wide, walls between them open at alternate ends.
void draw_serpentine() {
    route_fixture_draw(40, 40, nullptr, 0);
    for (int32_t y = 0; y < 40; y++)
        for (int32_t x = 0; x < 40; x++) {
            int wall = (x % 2 == 1) && !((x % 4 == 1) ? y == 39 : y == 0);
            map_terrain[at(x, y)] = wall ? TERRAIN_ROCK : 0;
        }
    route_fixture_rebuild();
}

TEST(RoutePath, RouteLongerThanTheLimitFails) {
    draw_serpentine();
    route_flood_citizen(0, 0, -2, -2);
    int32_t x499 = -1, y499 = -1, x500 = -1, y500 = -1;
    for (int32_t y = 0; y < 40; y++)
        for (int32_t x = 0; x < 40; x++) {
            if (dist(x, y) == 500) x499 = x, y499 = y;
            if (dist(x, y) == 501) x500 = x, y500 = y;
        }
    ASSERT_GE(x500, 0);
    EXPECT_EQ(route_path_build(4, 9, 0, 0, x499, y499), 499);
    EXPECT_EQ(route_path_build(4, 9, 0, 0, x500, y500), 0);
    // A construction walk gives up after 399 tiles.
    ASSERT_EQ(route_flood_construction(0, 0, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(route_walk_apply(0, 0, x499, y499, 4), 0);
    EXPECT_EQ(build_tile_count, ROUTE_WALK_MAX);
}

TEST(RouteConstruction, RoadDragGoesAroundAnObstacle) {
    const char* const art[] = {
        "..........",
        "..........",
        ".....R....",
        ".....R....",
        ".....R....",
        "..........",
    };
    route_fixture_draw(40, 40, art, 6);
    ASSERT_EQ(route_flood_construction(2, 3, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(dist(5, 3), 0);
    EXPECT_EQ(dist(8, 3), 11);  // two rows up, six across, two down
    EXPECT_EQ(route_walk_apply(2, 3, 8, 3, 4), 1);
    EXPECT_EQ(build_tile_count, 11);
    for (int16_t v : map_terrain) EXPECT_FALSE(v & TERRAIN_ROAD);
    EXPECT_EQ(route_walk_apply(2, 3, 8, 3, 0), 1);
    int roads = 0;
    for (int32_t y = 0; y < 6; y++)
        for (int32_t x = 0; x < 10; x++)
            if (map_terrain[at(x, y)] & TERRAIN_ROAD) {
                roads++;
                EXPECT_FALSE(x == 5 && y >= 2 && y <= 4) << y;
            }
    EXPECT_EQ(roads, 11);
    EXPECT_EQ(build_tile_count, 11);
    EXPECT_TRUE(map_terrain[at(2, 3)] & TERRAIN_ROAD);
    EXPECT_TRUE(map_terrain[at(8, 3)] & TERRAIN_ROAD);
    // Nothing of the rock or the gardens starts a road.
    EXPECT_EQ(route_flood_construction(5, 3, ROUTE_CONSTRUCTION_ROAD), 0);
    map_terrain[at(0, 0)] = TERRAIN_GARDEN;
    route_grid_build_citizen();
    EXPECT_EQ(route_flood_construction(0, 0, ROUTE_CONSTRUCTION_ROAD), 0);
    EXPECT_EQ(route_flood_construction(0, 0, ROUTE_CONSTRUCTION_AQUEDUCT), 0);
}

TEST(RouteConstruction, RoadCrossesAStraightAqueductOnlyFromTheSide) {
    const char* const art[] = {
        "..A..",
        "..A..",
        "..A..",
    };
    route_fixture_draw(40, 40, art, 3);
    // A straight north-south piece (image offset 0) in the middle, ends above and below.
    for (int32_t y = 0; y < 3; y++) map_images[at(2, y)] = static_cast<uint16_t>(map_fixture_group_base(19) + (y == 1 ? 0 : 5));
    route_grid_build_citizen();
    EXPECT_EQ(route_grid_citizen[at(2, 1)], ROUTE_CITIZEN_AQUEDUCT);
    EXPECT_EQ(route_grid_citizen[at(2, 0)], ROUTE_BLOCKED);
    ASSERT_EQ(route_flood_construction(0, 1, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(dist(2, 1), 3);
    EXPECT_EQ(dist(4, 1), 5);
    // Turned a quarter, the same image runs east-west: the road now arrives along it.
    map_geometry.map_rotation = 2;
    ASSERT_EQ(route_flood_construction(0, 1, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(dist(2, 1), -1);
    EXPECT_EQ(dist(4, 1), 0);
    map_geometry.map_rotation = 0;
    // An aqueduct may not start on a crossable piece, a road drag may.
    EXPECT_EQ(route_flood_construction(2, 1, ROUTE_CONSTRUCTION_AQUEDUCT), 0);
    EXPECT_EQ(route_flood_construction(2, 1, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(route_flood_construction(2, 0, ROUTE_CONSTRUCTION_AQUEDUCT), 1);
    EXPECT_EQ(route_aqueduct_piece_kind(at(2, 1)), 0);
    EXPECT_EQ(route_aqueduct_piece_kind(at(2, 0)), 8);
}

TEST(RouteConstruction, AqueductCrossesAStraightRoadAndEndsAtAReservoir) {
    const char* const art[] = {
        "...=.....",
        "...=.....",
        "...=.....",
    };
    route_fixture_draw(40, 40, art, 3);
    // A straight north-south road piece in the middle, a bend above and below.
    for (int32_t y = 0; y < 3; y++) map_images[at(3, y)] = static_cast<uint16_t>(map_fixture_group_base(112) + (y == 1 ? 0 : 5));
    place(BUILDING_RESERVOIR, 6, 0, 3);
    route_grid_build_citizen();
    ASSERT_EQ(route_flood_construction(0, 1, ROUTE_CONSTRUCTION_AQUEDUCT), 1);
    EXPECT_EQ(dist(3, 1), 4);
    EXPECT_EQ(dist(6, 1), 7);   // the middle of the reservoir's west side
    EXPECT_EQ(dist(7, 1), 0);
    EXPECT_EQ(dist(3, 0), -1);  // the bend is no crossing
    ASSERT_EQ(route_flood_construction(0, 1, ROUTE_CONSTRUCTION_ROAD), 1);
    EXPECT_EQ(dist(3, 0), 5);
    EXPECT_EQ(dist(6, 1), 0);
    // Aqueducts may start anywhere on a reservoir, roads nowhere on it.
    EXPECT_EQ(route_flood_construction(6, 0, ROUTE_CONSTRUCTION_AQUEDUCT), 1);
    EXPECT_EQ(route_flood_construction(7, 1, ROUTE_CONSTRUCTION_AQUEDUCT), 1);
    EXPECT_EQ(route_flood_construction(6, 0, ROUTE_CONSTRUCTION_ROAD), 0);
    // An aqueduct does not start on the bend of a road.
    EXPECT_EQ(route_flood_construction(3, 0, ROUTE_CONSTRUCTION_AQUEDUCT), 0);
    EXPECT_EQ(route_flood_construction(3, 1, ROUTE_CONSTRUCTION_AQUEDUCT), 1);
}

TEST(RouteConstruction, ClearLandFloodForWalls) {
    const char* const art[] = {"..=..", "....."};
    route_fixture_draw(40, 40, art, 2);
    EXPECT_EQ(route_flood_clear_land(0, 0), 1);
    EXPECT_EQ(dist(2, 0), 0);
    EXPECT_EQ(dist(4, 0), 7);
}

void draw_sea(int32_t side = 40) {
    route_fixture_draw(side, side, nullptr, 0);
    for (int32_t y = 0; y < side; y++)
        for (int32_t x = 0; x < side; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
}

TEST(RouteWater, BorderCostsFiveAndWaits) {
    draw_sea();
    map_bridge[at(5, 3)] = 5;
    route_grid_build_water();
    ASSERT_EQ(route_flood_water(5, 5), 1);
    EXPECT_EQ(dist(5, 1), 7);       // six steps around the low bridge
    EXPECT_EQ(dist(5, 0), 7 + 5);   // one step onto the border
    EXPECT_EQ(dist(5, 3), 0);       // closed to ordinary boats
    EXPECT_EQ(dist(1, 1), 9);
    EXPECT_EQ(route_flood_water_8(5, 5), 1);
    EXPECT_EQ(dist(5, 3), 3);
    EXPECT_EQ(dist(1, 1), 5);
    EXPECT_EQ(dist(0, 0), 6);
    // Land starts nothing.
    map_terrain[at(20, 20)] = 0;
    route_grid_build_water();
    EXPECT_EQ(route_flood_water(20, 20), 0);
    EXPECT_EQ(route_flood_water_8(20, 20), 0);
    EXPECT_EQ(dist(20, 20), 0);
}

// A sea filling the largest map, so that its edge tiles lie beside the
// grid's outer ring. The eight-way flood counts kings' moves; the boats'
// flood reaches the open sea from the inside, each border step +5, and its
// border tiles go back to the queue so often that the queue wraps.
struct CornerCase {
    int eight;
    int32_t sx, sy, x, y, distance;
};

TEST(RouteWater, FloodsFromTheCornersOfTheLargestMap) {
    static constexpr CornerCase cases[] = {
        {1, 0, 0, 1, 1, 2},         {1, 0, 0, 159, 159, 160}, {1, 0, 0, 159, 0, 160},
        {1, 0, 0, 0, 159, 160},     {1, 0, 0, 80, 159, 160},  {1, 159, 159, 0, 0, 160},
        {1, 159, 0, 0, 159, 160},   {0, 0, 0, 1, 0, 6},       {0, 0, 0, 1, 1, 7},
        {0, 0, 0, 2, 0, 11},        {0, 0, 0, 2, 1, 8},       {0, 0, 0, 158, 158, 321},
        {0, 0, 0, 158, 159, 326},   {0, 0, 0, 159, 159, 331}, {0, 0, 0, 159, 0, 174},
    };
    draw_sea(160);
    route_grid_build_water();
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.eight ? "eight ways " : "four ways ") << c.sx << "," << c.sy << " to "
                                        << c.x << "," << c.y);
        ASSERT_EQ(c.eight ? route_flood_water_8(c.sx, c.sy) : route_flood_water(c.sx, c.sy), 1);
        EXPECT_EQ(dist(c.x, c.y), c.distance);
        // The ring around the map is never entered.
        EXPECT_EQ(route_distance[0], 0);
        EXPECT_EQ(route_distance[at(c.sx, c.sy) + (c.sx ? 1 : -1) + (c.sy ? MAP_GRID_SIDE : -MAP_GRID_SIDE)], 0);
        EXPECT_EQ(route_distance[MAP_GRID_TILES - 1], 0);
    }
}

TEST(RouteWater, PathTieBreakByRandom) {
    draw_sea();
    route_grid_build_water();
    ASSERT_EQ(route_flood_water_8(10, 10), 1);
    int32_t n = route_path_build_water(3, 10, 10, 14, 12, 0);
    EXPECT_EQ(n, 4);
    int32_t x = 10, y = 10;
    for (int32_t k = 0; k < n; k++) {
        x += route_dir_delta[figure_route_dirs[3][k]].x;
        y += route_dir_delta[figure_route_dirs[3][k]].y;
    }
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(route_path_build_water(3, 10, 10, 10, 10, 1), 0);
}

}  // namespace
