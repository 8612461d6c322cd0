// Movement: walking a route tile by tile, arrival, blocking, the route pool,
// straight lines and roaming.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "map/building.h"
#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "open_land.h"

namespace {

void rebuild() {
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_water();
}

int32_t walker(int32_t x, int32_t y, int32_t dx, int32_t dy) {
    int32_t id = figure_create(CITY_PLAYER, FIGURE_PREFECT, x, y, 0);
    FigureRecord* f = figure_get(id);
    f->destination_x = static_cast<uint8_t>(dx);
    f->destination_y = static_cast<uint8_t>(dy);
    return id;
}

TEST(Movement, WalkingARouteArrivesInFifteenTicksATile) {
    open_land();
    rebuild();
    int32_t id = walker(5, 5, 10, 5);
    FigureRecord& f = *figure_get(id);
    int32_t ticks = 0;
    while (ticks < 200) {
        ticks++;
        figure_move_on_route(id, 1);
        if (ticks == 1) {
            EXPECT_GT(f.route_id, 0);
            EXPECT_EQ(f.route_length, 5);
            EXPECT_EQ(figure_route_owner[f.route_id], id);
        }
        // The position reaches the next tile's origin one tick before the next step.
        if (ticks == 15) { EXPECT_EQ(f.exact_x, 6 * 15); }
        if (f.direction == FIGURE_MOVE_ARRIVED) break;
    }
    EXPECT_EQ(ticks, 5 * 15 + 1);
    EXPECT_EQ(f.x, 10);
    EXPECT_EQ(f.route_id, 0);  // released on arrival
    EXPECT_EQ(figure_route_pool_count_free(), ROUTE_CAPACITY - 1);
    EXPECT_EQ(map_figure_ids[map_grid_offset(10, 5)], id);
}

TEST(Movement, OnTheDestinationWithoutARouteIsArrival) {
    open_land();
    rebuild();
    int32_t id = walker(5, 5, 5, 5);
    figure_move_on_route(id, 1);
    EXPECT_EQ(figure_get(id)->direction, FIGURE_MOVE_ARRIVED);
}

TEST(Movement, AFullPoolGivesNoRoute) {
    open_land();
    rebuild();
    for (int32_t r = 1; r < ROUTE_CAPACITY; r++) figure_route_owner[r] = 999;
    EXPECT_EQ(figure_route_pool_count_free(), 0);
    int32_t id = walker(5, 5, 10, 5);
    EXPECT_EQ(figure_find_route(id), 0);
    figure_move_on_route(id, 1);
    EXPECT_EQ(figure_get(id)->direction, FIGURE_MOVE_NO_ROUTE);
    EXPECT_EQ(figure_get(id)->x, 5);
    // The walkers of later tests need places in the pool.
    figure_route_pool_clear();
    figure_clear_all();
}

TEST(Movement, ATileThatBecameImpassableBlocksAndKeepsTheRoute) {
    open_land();
    rebuild();
    int32_t id = walker(5, 5, 10, 5);
    FigureRecord& f = *figure_get(id);
    figure_move_on_route(id, 1);
    int16_t route = f.route_id;
    map_terrain[map_grid_offset(7, 5)] = TERRAIN_TREE;
    for (int i = 0; i < 40; i++) figure_move_on_route(id, 1);
    EXPECT_EQ(f.direction, FIGURE_MOVE_BLOCKED);
    EXPECT_EQ(f.x, 6);
    EXPECT_EQ(f.route_id, route);
}

TEST(Movement, StraightLines) {
    open_land();
    int32_t id = figure_create(CITY_PLAYER, FIGURE_EXPLOSION, 5, 5, 0);
    FigureRecord& f = *figure_get(id);
    // Equal distances: error 0, one unit on both axes per step.
    figure_set_line_destination(id, 75, 75, 90, 90, 0);
    EXPECT_EQ(f.line_error, 0);
    EXPECT_EQ(f.direction, 3);
    EXPECT_EQ(figure_move_on_line(id, 5), 0);
    EXPECT_EQ(f.exact_x, 80);
    EXPECT_EQ(f.exact_y, 80);
    EXPECT_EQ(figure_move_on_line(id, 10), 0);
    EXPECT_EQ(f.x, 6);
    EXPECT_EQ(f.y, 6);
    // Used up: reported by the next call.
    EXPECT_EQ(figure_move_on_line(id, 1), 1);
    // A steep line snaps to the axis and moves mostly along it.
    figure_set_line_destination(id, 90, 90, 93, 120, 0);
    EXPECT_EQ(f.direction, 4);
    EXPECT_EQ(f.line_major_axis, 2);
    while (!figure_move_on_line(id, 1)) {
    }
    EXPECT_EQ(f.exact_x, 93);
    EXPECT_EQ(f.exact_y, 120);
}

TEST(Movement, RoamingTurnsBackAtADeadEnd) {
    open_land();
    for (int32_t x = 5; x <= 12; x++) map_terrain[map_grid_offset(x, 5)] = TERRAIN_ROAD;
    rebuild();
    int32_t id = figure_create(CITY_PLAYER, FIGURE_PRIEST, 10, 5, 2);
    FigureRecord& f = *figure_get(id);
    f.roam_at_junctions = 1;
    f.roam_junctions_left = 100;
    f.direction = f.previous_direction = 2;
    f.progress_on_tile = 14;
    int32_t max_x = 0, turned_at = -1;
    for (int32_t t = 0; t < 15 * 12; t++) {
        figure_roam_move(id, 1);
        if (f.x > max_x) max_x = f.x;
        if (turned_at < 0 && f.direction == 6) turned_at = f.previous_x;  // the step back has begun
    }
    EXPECT_EQ(max_x, 12);
    EXPECT_EQ(turned_at, 12);
    EXPECT_LT(f.x, 12);
    EXPECT_EQ(f.y, 5);
}

void road(int32_t x, int32_t y) { map_terrain[map_grid_offset(x, y)] = TERRAIN_ROAD; }

// A walk begins toward the road that the search around the aim, 8 tiles north
// of home, meets first: the square one tile around the aim, row by row from
// its top left, the aim itself among them.
TEST(Movement, RoamingAimsAtTheFirstRoadOfTheSquareAroundTheAim) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> roads;
        int32_t want_x, want_y;
    } cases[] = {
        {"the aim alone", {{10, 12}}, 10, 12},
        {"the aim and the tile west of it", {{10, 12}, {9, 12}}, 9, 12},
        {"the aim and the tile north of it", {{10, 12}, {10, 11}}, 10, 11},
        {"the aim and its south-east neighbour", {{10, 12}, {11, 13}}, 10, 12},
        {"three tiles out, the upper row first", {{13, 15}, {7, 14}}, 7, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_land();
        for (auto [x, y] : c.roads) road(x, y);
        rebuild();
        int32_t home = building_create(CITY_PLAYER, BUILDING_SMALL_TEMPLE_FARM, 10, 20);
        ASSERT_NE(home, 0);
        building_records[home].figure_roam_direction = 0;
        int32_t id = figure_create(CITY_PLAYER, FIGURE_PRIEST, 10, 19, 0);
        figure_get(id)->agent_for = static_cast<int16_t>(home);
        ASSERT_EQ(figure_roam_start(id), 1);
        EXPECT_EQ(figure_get(id)->destination_x, c.want_x);
        EXPECT_EQ(figure_get(id)->destination_y, c.want_y);
        EXPECT_EQ(figure_get(id)->roam_at_junctions, 0);
        EXPECT_EQ(building_records[home].figure_roam_direction, 2);  // the next walk aims east
    }
}

// At a bend, a walker that has yet to choose turns toward its destination:
// from the direction of the destination the turn counts 45-degree steps to the
// first road beside it, clockwise and anticlockwise, and the shorter turn wins,
// the clockwise one when both are as long.
TEST(Movement, RoamingReAimsByTheShorterTurnFromTheDestinationsDirection) {
    struct Case {
        const char* name;
        int32_t dest_x, dest_y;
        int32_t road_dirs[2];
        int32_t want_direction, want_turn_step;
    } cases[] = {
        // North-east is one step from north and from east.
        {"north-east, roads north and east", 15, 5, {0, 2}, 2, 2},
        // North-east: south three steps clockwise, west three anticlockwise.
        {"north-east, roads south and west", 15, 5, {4, 6}, 4, 2},
        // North-east: north one step anticlockwise, west five clockwise.
        {"north-east, roads north and west", 15, 5, {0, 6}, 0, -2},
        {"south-east, roads north and south", 15, 15, {0, 4}, 4, 2},
        {"south-west, roads east and south", 5, 15, {2, 4}, 4, -2},
        // North is the road's own direction, or two steps to east and to west.
        {"north, roads north and east", 10, 3, {0, 2}, 0, 2},
        {"north, roads east and west", 10, 3, {2, 6}, 2, 2},
        // On the destination the turn starts from north.
        {"here, roads south and west", 10, 10, {4, 6}, 6, -2},
    };
    constexpr int32_t dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_land();
        road(10, 10);
        for (int32_t d : c.road_dirs) road(10 + dx[d], 10 + dy[d]);
        rebuild();
        int32_t id = figure_create(CITY_PLAYER, FIGURE_PRIEST, 10, 10, 0);
        FigureRecord& f = *figure_get(id);
        f.roam_at_junctions = 1;
        f.roam_junctions_left = -1;
        f.roam_turn_step = 2;
        f.destination_x = static_cast<uint8_t>(c.dest_x);
        f.destination_y = static_cast<uint8_t>(c.dest_y);
        f.direction = f.previous_direction = static_cast<int8_t>(c.road_dirs[1]);
        f.progress_on_tile = 14;
        figure_roam_move(id, 1);
        EXPECT_EQ(f.direction, c.want_direction);
        EXPECT_EQ(f.roam_turn_step, c.want_turn_step);
        EXPECT_EQ(f.roam_junctions_left, 5);
        EXPECT_EQ(f.x, 10 + dx[c.want_direction]);
        EXPECT_EQ(f.y, 10 + dy[c.want_direction]);
    }
}

TEST(Movement, MissilesFlyOverTheirOwnWallButNotThroughTrees) {
    open_land();
    for (int32_t x = 5; x <= 7; x++) map_terrain[map_grid_offset(x, 10)] = TERRAIN_WALL;
    EXPECT_EQ(figure_missile_path_clear(5, 10, 20, 10), 1);
    map_terrain[map_grid_offset(15, 10)] = TERRAIN_TREE;
    EXPECT_EQ(figure_missile_path_clear(5, 10, 20, 10), 0);
    // From open land the wall ahead stops it.
    EXPECT_EQ(figure_missile_path_clear(2, 10, 12, 10), 0);
    EXPECT_EQ(figure_missile_path_clear(2, 12, 12, 12), 1);
}

TEST(Movement, ExplosionDebrisFliesTowardSmallerCoordinates) {
    open_land();
    figure_spawn_explosion(20, 20, 3);
    int32_t debris = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state == FIGURE_STATE_FREE) continue;
        debris++;
        EXPECT_EQ(f.type, FIGURE_EXPLOSION);
        EXPECT_EQ(f.x, 21);  // the centre of the 3 x 3
        EXPECT_EQ(f.exact_x, 21 * 15 + 7);
        EXPECT_LE(f.line_target_x, f.exact_x);
        EXPECT_LE(f.line_target_y, f.exact_y);
        EXPECT_GE(f.speed_multiplier, 1);
    }
    EXPECT_EQ(debris, 16);
    int32_t id = figure_launch_missile(1, 5, 5, 9, 5, FIGURE_BALLISTA_BOLT);
    ASSERT_NE(id, 0);
    EXPECT_EQ(figure_records[id].missile_height, 60);
    EXPECT_EQ(figure_records[id].direction, 4);  // east of sixteen
}

}  // namespace
