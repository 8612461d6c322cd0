// Movement by its tables: the tile ahead by terrain, building type and route
// class, the invaders' blows by obstacle, the bridge heights, the unit each
// direction moves, the raised drawing, the straight line's facing and the
// explosion's sixteen pieces.
#include <gtest/gtest.h>

#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "open_land.h"

namespace {

// A figure at (5, 5) holding a one-step route east onto (6, 5).
int32_t stepper(int32_t type, int32_t route_class) {
    // The route is written into slot 1 of the pool by hand, so no search runs and the test alone
    // decides the tile ahead. Slot 1 has to be free, so each caller clears the land first.
    int32_t id = figure_create(CITY_PLAYER, type, 5, 5, 0);
    FigureRecord& f = figure_records[id];
    f.route_class = static_cast<uint8_t>(route_class);
    f.destination_x = 6;
    figure_route_owner[1] = static_cast<int16_t>(id);
    // Direction 2 is one tile east, so the single step ends on (6, 5).
    figure_route_dirs[1][0] = 2;
    f.route_id = 1;
    f.route_step = 0;
    f.route_length = 1;
    return id;
}

int32_t ahead() { return map_grid_offset(6, 5); }

// 1 when the figure stepped onto the tile ahead, 0 when it was blocked.
int steps_ahead(int32_t id) {
    // One unit is enough: x changes to the next tile at the start of a step, not after its fifteen
    // units.
    figure_move_on_route(id, 1);
    const FigureRecord& f = figure_records[id];
    if (f.x == 6) return 1;
    EXPECT_EQ(f.direction, FIGURE_MOVE_BLOCKED);
    EXPECT_EQ(f.route_id, 1);  // a blocked figure keeps its route
    return 0;
}

TEST(MovementTables, AWalkersTileAheadByEachTerrainBit) {
    // Blocking: 0xc75f but for the road and ramp bits, which let walkers on.
    const struct {
        uint16_t bit;
        int passes;
    } rows[] = {
        {0x0001, 0}, {0x0002, 0}, {0x0004, 0}, {0x0008, 0}, {0x0010, 0}, {0x0020, 1},
        {0x0040, 1}, {0x0080, 1}, {0x0100, 0}, {0x0200, 0}, {0x0400, 1}, {0x0800, 1},
        {0x1000, 1}, {0x2000, 1}, {0x4000, 0}, {0x8000, 0}, {0x0000, 1},
        // A road or ramp over a blocking bit passes.
        {0x0044, 1}, {0x4040, 1}, {0x0401, 1}, {0x0048, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bit);
        // Every row starts over, because stepper() takes route slot 1 again and an earlier figure
        // must not still hold it.
        open_land();
        int32_t id = stepper(FIGURE_PREFECT, ROUTE_CLASS_CITIZEN);
        // Only the terrain changes and no route grid is rebuilt, so the walker has to judge the
        // tile as it stands at the moment of the step. For 0x4040 the bit 0x4000 alone would
        // block, but 0x0040 lets it on.
        map_terrain[ahead()] = r.bit;
        EXPECT_EQ(steps_ahead(id), r.passes);
    }
}

TEST(MovementTables, AWalkerPassesOnlyTheFortGroundArchGranaryAndWarehouse) {
    for (int32_t type = 1; type < BUILDING_TYPE_COUNT; type++) {
        SCOPED_TRACE(type);
        open_land();
        int32_t b = building_create(CITY_PLAYER, type, 6, 5);
        ASSERT_GT(b, 0);
        // Building id and terrain are set by hand on this one tile, so the result depends on the
        // type and not on the size of its footprint.
        map_building_ids[ahead()] = static_cast<int16_t>(b);
        map_terrain[ahead()] = TERRAIN_BUILDING;
        int32_t id = stepper(FIGURE_ENGINEER, ROUTE_CLASS_ROADS);
        // These four type numbers are the whole list that passes. The bool becomes 0 or 1 to
        // compare with what steps_ahead() returns.
        int passes = type == 54 || type == 56 || type == 71 || type == 72;
        EXPECT_EQ(steps_ahead(id), passes);
    }
}

TEST(MovementTables, AGatehouseOnTheRoadStopsOnlyARoamersFirstLeg) {
    const struct {
        int32_t building_type;
        int roaming;
        int passes;
    } rows[] = {{58, 0, 1}, {58, 1, 0}, {56, 1, 1}, {72, 1, 1}, {0, 1, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.building_type << " roaming " << r.roaming);
        open_land();
        map_terrain[ahead()] = TERRAIN_ROAD;
        // Type 0 stands for a bare road with no building on it.
        if (r.building_type) {
            int32_t b = building_create(CITY_PLAYER, r.building_type, 6, 5);
            map_building_ids[ahead()] = static_cast<int16_t>(b);
            // The road bit stays under the building bit, unlike in the test above, where the
            // building stands without a road.
            map_terrain[ahead()] |= TERRAIN_BUILDING;
        }
        int32_t id = stepper(FIGURE_PRIEST, ROUTE_CLASS_ROADS);
        // This flag is a global and not part of the figure, so it is set just before the move that
        // reads it. That same move must leave it 0, whether the step passed or was blocked.
        figure_roaming_active = r.roaming;
        EXPECT_EQ(steps_ahead(id), r.passes);
        EXPECT_EQ(figure_roaming_active, 0);
    }
}

TEST(MovementTables, BoatsAndWallWalkersByTheirOwnGrids) {
    for (uint16_t terrain : {uint16_t{TERRAIN_WATER}, uint16_t{0}, uint16_t{TERRAIN_ROAD}, uint16_t{TERRAIN_WATER | TERRAIN_ROAD}}) {
        SCOPED_TRACE(terrain);
        open_land();
        int32_t id = stepper(FIGURE_FISHING_BOAT, ROUTE_CLASS_CITIZEN);
        // The flag outweighs the route class: open land and a plain road would let a citizen on,
        // but they stop a boat. Water with a road over it still passes.
        figure_records[id].is_boat = 1;
        map_terrain[ahead()] = terrain;
        EXPECT_EQ(steps_ahead(id), (terrain & TERRAIN_WATER) ? 1 : 0);
    }
    for (int32_t v : {-1, -2, 0, 1, 2, 5}) {
        SCOPED_TRACE(v);
        open_land();
        int32_t id = stepper(FIGURE_TOWER_SENTRY, ROUTE_CLASS_WALLS);
        // The cell takes a byte, so -1 goes in as 255 and -2 as 254, and both must still count as
        // negative when the step reads them.
        route_grid_walls[ahead()] = static_cast<uint8_t>(v);
        map_terrain[ahead()] = TERRAIN_TREE;  // the walls grid alone decides
        EXPECT_EQ(steps_ahead(id), v >= 0 ? 1 : 0);
    }
}

// An invader's tile ahead by the non-citizen grid: negative blocks, 0 and 5
// pass, 2 passes over garden, ramp and rubble; anything else is struck every
// fourth tick, giving way after 10 blows (buildings, 1 and 2), 200 (walls, 3)
// or 150 (the rest).
TEST(MovementTables, AnInvadersBlowsByWhatStandsAhead) {
    const struct {
        int32_t value;
        uint16_t terrain;
        int32_t result;  // 0 passes, 9 blocked, 11 attacking
        int32_t limit;
    } rows[] = {
        {-1, 0, 9, 0},
        {-100, 0, 9, 0},
        {0, TERRAIN_TREE, 0, 0},
        {5, TERRAIN_TREE, 0, 0},
        {2, TERRAIN_GARDEN, 0, 0},
        {2, TERRAIN_ACCESS_RAMP, 0, 0},
        {2, TERRAIN_RUBBLE, 0, 0},
        {2, TERRAIN_ROAD, 11, 10},
        {1, TERRAIN_GARDEN, 11, 10},
        {3, TERRAIN_WALL, 11, 200},
        {4, TERRAIN_GATEHOUSE, 11, 150},
        {6, TERRAIN_TREE, 11, 150},
        {7, 0, 11, 150},
    };
    // The tick is a global shared with other tests, so it is put back at the end.
    int32_t saved_tick = tick;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        // Damage starts one below the limit and at it, to catch both sides of the change. Rows
        // without a limit give -1 and 0, which both become 0 damage below.
        for (int32_t before : {r.limit - 1, r.limit}) {
            // Ticks 0 and 4 strike, while 1, 2 and 3 must leave the damage alone.
            for (int32_t t : {0, 1, 2, 3, 4}) {
                open_land();
                int32_t id = stepper(FIGURE_ENEMY_44, ROUTE_CLASS_ENEMY);
                route_grid_noncitizen[ahead()] = static_cast<uint8_t>(r.value);
                map_terrain[ahead()] = r.terrain;
                map_tile_damage[ahead()] = static_cast<uint8_t>(before < 0 ? 0 : before);
                tick = t;
                figure_move_on_route(id, 1);
                const FigureRecord& f = figure_records[id];
                if (r.result == 0) {
                    EXPECT_EQ(f.x, 6);
                    continue;
                }
                EXPECT_EQ(f.x, 5);
                // The direction field now holds the result code, so the way the figure faces is
                // checked in attack_direction. It reads 11 on the ticks between blows too.
                EXPECT_EQ(f.direction, r.result);
                if (r.result == 9) continue;
                EXPECT_EQ(f.attack_direction, 2);
                int struck = t % 4 == 0;
                if (!struck) {
                    EXPECT_EQ(map_tile_damage[ahead()], before) << "tick " << t;
                    continue;
                }
                EXPECT_EQ(map_tile_damage[ahead()], before + 1) << "tick " << t;
                // One more blow than the limit turns the obstacle to rubble.
                int gave_way = before + 1 > r.limit;
                // With limit 10, damage 9 becomes 10 and the obstacle stands, while 10 becomes 11
                // and it falls. The check relies on no struck row starting with rubble.
                EXPECT_EQ((map_terrain[ahead()] & TERRAIN_RUBBLE) != 0, gave_way) << "damage before " << before;
            }
        }
    }
    tick = saved_tick;
    open_land();
}

TEST(MovementTables, EachBridgeCodesHeight) {
    // Entry 0 is a filler that the loop never reads, so a code indexes the table directly.
    const int32_t height_of[] = {-1, 10, 16, 16, 10, 20, 20, 14, 14, 14, 14, 36, 36, 30, 36, 36, 36};
    for (int32_t code = 1; code <= 16; code++) {
        SCOPED_TRACE(code);
        open_land();
        map_terrain[ahead()] = TERRAIN_ROAD | TERRAIN_WATER;
        map_bridge[ahead()] = static_cast<uint8_t>(code);
        int32_t id = stepper(FIGURE_PREFECT, ROUTE_CLASS_CITIZEN);
        figure_move_on_route(id, 1);
        const FigureRecord& f = figure_records[id];
        // Without the step onto the bridge the checks below would mean nothing, so a failure here
        // ends the test.
        ASSERT_EQ(f.x, 6);
        EXPECT_EQ(f.target_height, height_of[code]);
        EXPECT_EQ(f.raised_ticks, 17);  // 18, less the first unit of the step
        EXPECT_EQ(f.ghost, 1);
        EXPECT_EQ(f.current_height, 1);
        EXPECT_EQ(f.on_road, 1);
    }
    // A road on land raises nothing.
    open_land();
    map_terrain[ahead()] = TERRAIN_ROAD;
    // Code 13 would give height 30 over water, but without the water bit it must be ignored.
    map_bridge[ahead()] = 13;
    int32_t id = stepper(FIGURE_PREFECT, ROUTE_CLASS_CITIZEN);
    figure_move_on_route(id, 1);
    EXPECT_EQ(figure_records[id].raised_ticks, 0);
    EXPECT_EQ(figure_records[id].target_height, 0);
    EXPECT_EQ(figure_records[id].on_road, 1);
}

TEST(MovementTables, EachDirectionsUnitAndTheRaisedDrawing) {
    open_land();
    // The last four directions, 8 to 11, move nothing: result codes such as 9 for blocked share
    // this field and must not shift the figure.
    const int32_t unit[12][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
                                 {0, 0},  {0, 0},  {0, 0}, {0, 0}};
    int32_t id = figure_create(CITY_PLAYER, FIGURE_PREFECT, 10, 10, 0);
    FigureRecord& f = figure_records[id];
    for (int32_t d = 0; d < 12; d++) {
        SCOPED_TRACE(d);
        f.exact_x = f.exact_y = 150;
        f.direction = static_cast<int8_t>(d);
        figure_advance_subtile(id);
        EXPECT_EQ(f.exact_x, 150 + unit[d][0]);
        EXPECT_EQ(f.exact_y, 150 + unit[d][1]);
    }
    // Up toward the bridge's height while raised; down once raised_ticks runs out.
    f.direction = 8;
    f.raised_ticks = 4;
    f.current_height = 0;
    f.target_height = 2;
    // Each row holds raised_ticks, ghost and current_height after one call. The height climbs to 2
    // and stays there. The call that brings the count to 0 clears ghost but keeps the height, and
    // the later calls lower it by one until it rests at 0.
    const int32_t rows[][3] = {{3, 1, 1}, {2, 1, 2}, {1, 1, 2}, {0, 0, 2}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    for (const auto& r : rows) {
        figure_advance_subtile(id);
        EXPECT_EQ(f.raised_ticks, r[0]);
        EXPECT_EQ(f.ghost, r[1]);
        EXPECT_EQ(f.current_height, r[2]);
    }
    // A height above the target comes down by one a call even while the figure is raised.
    f.raised_ticks = 3;
    f.current_height = 9;
    f.target_height = 7;
    figure_advance_subtile(id);
    EXPECT_EQ(f.current_height, 8);
    figure_advance_subtile(id);
    EXPECT_EQ(f.current_height, 7);
}

TEST(MovementTables, AStraightLinesFacingErrorAndMajorAxis) {
    open_land();
    int32_t id = figure_create(CITY_PLAYER, FIGURE_EXPLOSION, 5, 5, 0);
    const FigureRecord& f = figure_records[id];
    // From (150, 150): dx and dy in units, the eight-way facing after snapping,
    // the error and the major axis.
    const struct {
        // The error is twice the shorter distance less the longer: 14 and 30 give 28 - 30 = -2.
        // Equal distances give 0 and count x, 1, as the major axis. The facing snaps to a straight
        // direction once the longer distance is more than twice the shorter, so 14 snaps and 15
        // stays diagonal.
        int32_t dx, dy, direction, error, major;
    } rows[] = {
        {0, -30, 0, -30, 2},  {14, -30, 0, -2, 2},   {15, -30, 1, 0, 2},    {30, -30, 1, 0, 1},
        {30, -15, 1, 0, 1},   {30, -14, 2, -2, 1},   {30, 0, 2, -30, 1},    {30, 14, 2, -2, 1},
        {30, 15, 3, 0, 1},    {30, 30, 3, 0, 1},     {14, 30, 4, -2, 2},    {0, 30, 4, -30, 2},
        {-14, 30, 4, -2, 2},  {-15, 30, 5, 0, 2},    {-30, 15, 5, 0, 1},    {-30, 14, 6, -2, 1},
        {-30, 0, 6, -30, 1},  {-30, -14, 6, -2, 1},  {-30, -15, 7, 0, 1},   {-14, -30, 0, -2, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << ", " << r.dy);
        // The same figure serves all rows, so each call has to overwrite every field the row
        // before left behind.
        figure_set_line_destination(id, 150, 150, 150 + r.dx, 150 + r.dy, 0);
        EXPECT_EQ(f.direction, r.direction);
        EXPECT_EQ(f.line_error, r.error);
        EXPECT_EQ(f.line_major_axis, r.major);
        // The distances left carry no sign: a dx of -14 leaves 14, and the way shows only in the
        // target, 136.
        EXPECT_EQ(f.line_left_x, r.dx < 0 ? -r.dx : r.dx);
        EXPECT_EQ(f.line_left_y, r.dy < 0 ? -r.dy : r.dy);
        EXPECT_EQ(f.line_target_x, 150 + r.dx);
        EXPECT_EQ(f.line_target_y, 150 + r.dy);
    }
}

TEST(MovementTables, EveryPieceOfAnExplosionOfEverySize) {
    // The second eight pieces repeat the targets of the first eight, so two pieces fly to each, at
    // speeds that may differ.
    const int32_t dx[16] = {0, -2, -4, -5, -6, -5, -4, -2, 0, -2, -4, -5, -6, -5, -4, -2};
    const int32_t dy[16] = {-6, -5, -4, -2, 0, -2, -4, -5, -6, -5, -4, -2, 0, -2, -4, -5};
    const int32_t speed[16] = {1, 2, 1, 3, 2, 1, 3, 2, 1, 1, 2, 1, 2, 1, 3, 1};
    // Both tables are indexed by size, with entry 0 unused. Size 3 starts at 21 * 15 + 7 = 322,
    // the middle of units 300 to 344. An even size has its middle on a tile border, so size 2
    // starts one unit short of it, at 314.
    const int32_t centre[6] = {0, 0, 0, 1, 1, 2};
    const int32_t units[6] = {0, 7, 14, 7, 14, 7};
    for (int32_t size = 1; size <= 5; size++) {
        SCOPED_TRACE(size);
        open_land();
        figure_spawn_explosion(20, 20, size);
        int32_t tx = 20 + centre[size], u = units[size];
        for (int32_t i = 0; i < 16; i++) {
            SCOPED_TRACE(i);
            // On cleared land the pieces take ids 1 to 16 in table order, which is why slot 17
            // must still be free afterwards.
            const FigureRecord& f = figure_records[i + 1];
            ASSERT_EQ(f.type, FIGURE_EXPLOSION);
            EXPECT_EQ(f.x, tx);
            EXPECT_EQ(f.y, tx);
            EXPECT_EQ(f.exact_x, tx * 15 + u);
            EXPECT_EQ(f.exact_y, tx * 15 + u);
            EXPECT_EQ(f.destination_x, tx + dx[i]);
            EXPECT_EQ(f.destination_y, tx + dy[i]);
            EXPECT_EQ(f.line_target_x, u + (tx + dx[i]) * 15);
            EXPECT_EQ(f.line_target_y, u + (tx + dy[i]) * 15);
            EXPECT_EQ(f.speed_multiplier, speed[i]);
        }
        EXPECT_EQ(figure_records[17].state, FIGURE_STATE_FREE);
    }
    // Leaves no debris behind for the tests that follow.
    open_land();
}

}  // namespace
