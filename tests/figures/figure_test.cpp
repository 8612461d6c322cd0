/*
 * Exercises the life of a figure in the global record array: creation, its place in the linked
 * list of its tile, its name and serial, and the cleanup on deletion. A tile's list starts at
 * map_figure_ids and continues through next_on_tile, with 0 as its end, so id 0 never stands for a
 * figure. Buildings, routes and hunters keep bare figure ids, which is why deletion must clear the
 * hooks and why a kept id is checked with a serial. The tests share these globals, so the fixture
 * resets them before each one. Several cases plant damaged values to show that walks and lookups
 * stay within bounds.
 */
#include <gtest/gtest.h>

#include "map/building.h"
#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "figures/route.h"
#include "map/grid.h"
#include "test_dir.h"

namespace {

// The state under test is global and outlives a test, so the reset happens in SetUp. After it the
// first figure created gets id 1, which several tests rely on when they compare ids with plain
// numbers.
struct FigureTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        // The size comes first because tile offsets depend on it; an offset taken under another
        // map size names a different tile.
        map_geometry_set_size(80, 80);
        map_figure_ids.fill(0);
        city_records_reset();
        building_clear_all();
        figure_clear_all();
        figure_route_pool_clear();
        // With its counter at zero, a group hands out its base index first, which is why the first
        // engineer below is named 165.
        for (int32_t& c : figure_name_counters) c = 0;
    }
    static int32_t offset(int x, int y) { return map_grid_offset(x, y); }
};

// Follows one creation through the record, the tile grid and the global counters.
TEST_F(FigureTest, CreateFillsPositionAndSerial) {
    figure_serial_counter = 41;
    int32_t id = figure_create(CITY_PLAYER, FIGURE_ENGINEER, 12, 7, 4);
    ASSERT_EQ(id, 1);
    const FigureRecord& f = figure_records[id];
    EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(f.is_friendly, 1);
    // The figure takes the counter's value before it is raised, so 41 goes into the record and 42
    // waits for the next figure.
    EXPECT_EQ(f.creation_serial, 41);
    EXPECT_EQ(figure_serial_counter, 42);
    EXPECT_EQ(f.direction, 4);
    EXPECT_EQ(f.grid_offset, offset(12, 7));
    EXPECT_EQ(f.source_x, 12);
    EXPECT_EQ(f.destination_y, 7);
    // The exact position counts 15 steps to a tile: 12 * 15 = 180.
    EXPECT_EQ(f.exact_x, 180);
    EXPECT_EQ(f.progress_on_tile, 15);
    EXPECT_EQ(f.name, 165);  // engineers' group starts at 165
    EXPECT_EQ(map_figure_ids[offset(12, 7)], id);
    EXPECT_EQ(figure_highest_id, 1);
}

// Slots 1 to 999 can be filled, as slot 0 is reserved. The next creation must fail before it
// touches the serial or the tile list, or a failed call would leave traces behind.
TEST_F(FigureTest, FullArrayReturnsZeroAndChangesNothing) {
    for (int i = 1; i < FIGURE_CAPACITY; i++) ASSERT_EQ(figure_create(CITY_PLAYER, FIGURE_PREFECT, 5, 5, 0), i);
    int32_t serial = figure_serial_counter;
    int32_t on_tile = figure_count_on_tile(offset(5, 5));
    EXPECT_EQ(figure_create(CITY_PLAYER, FIGURE_PREFECT, 5, 5, 0), 0);
    EXPECT_EQ(figure_serial_counter, serial);
    EXPECT_EQ(figure_count_on_tile(offset(5, 5)), on_tile);
    EXPECT_EQ(on_tile, 999);
    // Figure 999 has 998 others before it in the list, but its stored depth stops at 20.
    EXPECT_EQ(figure_records[999].tile_depth, 20);
    figure_delete(500);
    // The freed slot in the middle is the only one left, so the search has to find it there and
    // not just look past the highest id.
    EXPECT_EQ(figure_create(CITY_PLAYER, FIGURE_PREFECT, 6, 6, 0), 500);
}

// Takes figures out of the middle, the front and the end of a list, since each case repairs a
// different link. Creation appends at the end, so the list starts as a, b, c.
TEST_F(FigureTest, TileListsFollowMovesAndDeletes) {
    int32_t a = figure_create(CITY_PLAYER, FIGURE_ACTOR, 3, 3, 0);
    int32_t b = figure_create(CITY_PLAYER, FIGURE_ACTOR, 3, 3, 0);
    int32_t c = figure_create(CITY_PLAYER, FIGURE_ACTOR, 3, 3, 0);
    EXPECT_EQ(figure_records[c].tile_depth, 2);

    // b steps to the next tile.
    figure_tile_unlink(b);
    // The offset changes between unlink and link. Changing it while the figure is still linked
    // would leave it in the old tile's list under a new position. Only grid_offset is set, so the
    // link goes by that and not by x and y.
    figure_records[b].grid_offset = static_cast<int16_t>(offset(4, 3));
    figure_tile_link(b);
    // With b gone, a points straight to c.
    EXPECT_EQ(figure_records[a].next_on_tile, c);
    EXPECT_EQ(figure_count_on_tile(offset(3, 3)), 2);
    EXPECT_EQ(map_figure_ids[offset(4, 3)], b);
    EXPECT_EQ(figure_records[b].tile_depth, 0);

    figure_delete(a);  // the head: its successor leads the list
    EXPECT_EQ(map_figure_ids[offset(3, 3)], c);
    int32_t d = figure_create(CITY_PLAYER, FIGURE_ACTOR, 3, 3, 0);
    EXPECT_EQ(d, a);  // slot reused
    figure_delete(d);  // the last one: its predecessor ends the list
    EXPECT_EQ(figure_records[c].next_on_tile, 0);
    figure_delete(c);
    EXPECT_EQ(map_figure_ids[offset(3, 3)], 0);

    // Linking twice does not close the list into a cycle.
    figure_tile_link(b);
    EXPECT_EQ(figure_records[b].next_on_tile, 0);
    EXPECT_EQ(figure_count_on_tile(offset(4, 3)), 1);
}

// Depth is the number of figures ahead in the list. Ids start at 1, so figure 20 has 19 ahead and
// figure 21 has 20; the 22nd has 21 ahead and still gets 20.
TEST_F(FigureTest, DepthIsCappedAtTwenty) {
    int32_t last = 0;
    for (int i = 0; i < 22; i++) last = figure_create(CITY_PLAYER, FIGURE_PRIEST, 9, 9, 0);
    EXPECT_EQ(figure_records[last].tile_depth, 20);
    EXPECT_EQ(figure_records[21].tile_depth, 20);
    EXPECT_EQ(figure_records[20].tile_depth, 19);
}

// A damaged save can hold any link value, so counting and linking must both come to an end on a
// broken list.
TEST_F(FigureTest, DamagedListsEndTheWalks) {
    int32_t a = figure_create(CITY_PLAYER, FIGURE_ACTOR, 2, 2, 0);
    int32_t b = figure_create(CITY_PLAYER, FIGURE_ACTOR, 2, 2, 0);
    struct Case {
        const char* what;
        int16_t a_next, b_next;
        int32_t count;
    };
    // The head is a. A cycle of two is cut off after 999 steps, the number of usable slots. A
    // figure that links to itself ends the walk, so a and b count once each. An id outside the
    // array ends it at the last good figure.
    const Case cases[] = {
        {"two-figure cycle", static_cast<int16_t>(b), static_cast<int16_t>(a), 999},
        {"self loop", static_cast<int16_t>(b), static_cast<int16_t>(b), 2},
        {"id past the array", static_cast<int16_t>(b), 30000, 2},
        {"negative id", -4, 0, 1},
    };
    for (const Case& c : cases) {
        figure_records[a].next_on_tile = c.a_next;
        figure_records[b].next_on_tile = c.b_next;
        EXPECT_EQ(figure_count_on_tile(offset(2, 2)), c.count) << c.what;
        int32_t n = figure_create(CITY_PLAYER, FIGURE_ACTOR, 2, 2, 0);  // link walks the same list
        EXPECT_NE(n, 0) << c.what;
        figure_tile_unlink(n);
        // The slot is cleared by hand after the unlink, so the next case gets it again. The links
        // of a and b are rewritten at the top of the loop, which undoes whatever the linking
        // changed there.
        figure_records[n] = {};
    }
    map_figure_ids[offset(2, 2)] = -7;  // a head outside the array
    EXPECT_EQ(figure_count_on_tile(offset(2, 2)), 0);
    // Offsets on either side of the grid count as empty tiles.
    EXPECT_EQ(figure_count_on_tile(-1), 0);
    EXPECT_EQ(figure_count_on_tile(MAP_GRID_TILES), 0);
}

// Position (-1, -1) still needs a list to live in: one row up and one column left of the map's
// first tile, which is 163 tiles back in a grid 162 wide.
TEST_F(FigureTest, OffMapFiguresLieInTheBorderTileNorthWestOfTheMap) {
    struct Case {
        int size;
        int32_t list;
    };
    // The second entry is worked out here, while the 80 by 80 size from SetUp still applies; the
    // loop switches to 160 first.
    const Case cases[] = {{160, 0}, {80, map_grid_offset(0, 0) - 163}};
    for (const Case& c : cases) {
        map_geometry_set_size(c.size, c.size);
        figure_clear_all();
        map_figure_ids.fill(0);
        int32_t id = figure_create(CITY_PLAYER, FIGURE_MAP_FLAG, -1, -1, 0);
        EXPECT_EQ(figure_records[id].grid_offset, c.list) << c.size;
        EXPECT_EQ(map_figure_ids[c.list], id) << c.size;
        // The coordinate is an unsigned byte, so -1 is stored as 255.
        EXPECT_EQ(figure_records[id].x, 255);
    }
}

// Buildings refer to their figures through different members depending on the figure type. Each
// part deletes a figure and checks that its own hook is cleared and the neighbouring ones are left
// alone.
TEST_F(FigureTest, DeletingUnhooksTheHomeBuilding) {
    int32_t dock = building_create(CITY_PLAYER, BUILDING_DOCK, 20, 20);
    int32_t market = building_create(CITY_PLAYER, BUILDING_MARKET, 30, 30);
    int32_t house = building_create(CITY_PLAYER, BUILDING_HOUSE_L2, 40, 40);
    BuildingRecord& d = building_records[dock];
    int32_t docker1 = figure_create(CITY_PLAYER, FIGURE_DOCKER, 21, 21, 0);
    int32_t docker2 = figure_create(CITY_PLAYER, FIGURE_DOCKER, 21, 21, 0);
    d.dock_docker_ids[0] = static_cast<int16_t>(docker1);
    d.dock_docker_ids[1] = static_cast<int16_t>(docker2);
    // A planted id that belongs to neither docker: deleting a docker must clear its entry in
    // dock_docker_ids and leave figure_id as it is.
    d.figure_id = 99;
    figure_records[docker2].agent_for = static_cast<int16_t>(dock);
    figure_delete(docker2);
    EXPECT_EQ(d.dock_docker_ids[0], docker1);
    EXPECT_EQ(d.dock_docker_ids[1], 0);
    EXPECT_EQ(d.figure_id, 99);

    BuildingRecord& m = building_records[market];
    int32_t buyer = figure_create(CITY_PLAYER, FIGURE_MARKET_BUYER, 31, 31, 0);
    int32_t trader = figure_create(CITY_PLAYER, FIGURE_MARKET_TRADER, 31, 31, 0);
    m.figure_id = static_cast<int16_t>(trader);
    m.figure_id2 = static_cast<int16_t>(buyer);
    figure_records[buyer].agent_for = figure_records[trader].agent_for = static_cast<int16_t>(market);
    figure_delete(buyer);
    EXPECT_EQ(m.figure_id2, 0);
    EXPECT_EQ(m.figure_id, trader);
    figure_delete(trader);
    EXPECT_EQ(m.figure_id, 0);

    int32_t migrant = figure_create(CITY_PLAYER, FIGURE_IMMIGRANT, 1, 1, 0);
    building_records[house].immigrant_figure_id = static_cast<int16_t>(migrant);
    figure_records[migrant].immigrant_to = static_cast<int16_t>(house);
    // An immigrant is unhooked through immigrant_to, so the bad agent_for must neither stop the
    // deletion nor be used as a building index.
    figure_records[migrant].agent_for = 31000;  // from a damaged file: ignored
    figure_delete(migrant);
    EXPECT_EQ(building_records[house].immigrant_figure_id, 0);
    EXPECT_EQ(figure_records[migrant].state, FIGURE_STATE_FREE);

    int32_t heavy = figure_create(0, FIGURE_ENEMY_LEGION_HEAVY, 1, 1, 0);
    figure_delete(heavy);
    // The figure was made for city 0, yet the kill is counted in the record of city 1.
    EXPECT_EQ(city_records[1].figures_imperial_soldiers_killed, 1);
}

// A route slot names its owner, so deletion has to free it or the slot would stay taken by a dead
// figure. A route id outside the pool is simply dropped.
TEST_F(FigureTest, DeletingReleasesTheRoute) {
    int32_t id = figure_create(CITY_PLAYER, FIGURE_ENGINEER, 1, 1, 0);
    figure_route_owner[17] = static_cast<int16_t>(id);
    figure_records[id].route_id = 17;
    figure_delete(id);
    EXPECT_EQ(figure_route_owner[17], 0);
    int32_t other = figure_create(CITY_PLAYER, FIGURE_ENGINEER, 1, 1, 0);
    figure_records[other].route_id = 4000;  // outside the pool
    figure_release_route(other);
    EXPECT_EQ(figure_records[other].route_id, 0);
}

// A slot can be reused while another figure still holds its id. The hunter therefore keeps the
// serial as well, and the target is valid only if that matches and the target is not dying.
TEST_F(FigureTest, KeptIdsAreCheckedAgainstSixteenBitSerials) {
    int32_t target = figure_create(CITY_PLAYER, FIGURE_CRIMINAL, 1, 1, 0);
    int32_t hunter = figure_create(CITY_PLAYER, FIGURE_PREFECT, 1, 1, 0);
    FigureRecord& h = figure_records[hunter];
    h.target_figure_id = static_cast<int16_t>(target);
    h.target_creation_serial = figure_records[target].creation_serial;
    EXPECT_EQ(figure_target_is_valid(hunter), 1);

    figure_records[target].action_state = FIGURE_ACTION_DYING;
    EXPECT_EQ(figure_target_is_valid(hunter), 0);
    figure_delete(target);
    int32_t reused = figure_create(CITY_PLAYER, FIGURE_CRIMINAL, 1, 1, 0);
    ASSERT_EQ(reused, target);
    EXPECT_EQ(figure_target_is_valid(hunter), 0);  // same slot, newer serial

    // 65536 creations later a serial repeats and counts as the same figure.
    figure_delete(reused);
    // The record keeps the low 16 bits of the counter. Had the first serial been 41, the counter
    // would now be 65577, which is stored as 41 again, so the hunter accepts the new figure.
    figure_serial_counter = h.target_creation_serial + 65536;
    ASSERT_EQ(figure_create(CITY_PLAYER, FIGURE_CRIMINAL, 1, 1, 0), target);
    EXPECT_EQ(figure_target_is_valid(hunter), 1);

    struct Case {
        int32_t id, serial, expected;
    };
    const FigureRecord& t = figure_records[target];
    // The full serial may be passed in, as it is compared in 16 bits. Ids 0, 1000 and -1 name no
    // figure and fail whatever the serial.
    const Case cases[] = {
        {target, t.creation_serial, 1}, {target, t.creation_serial + 65536, 1},
        {target, t.creation_serial + 1, 0}, {0, 0, 0}, {1000, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(figure_serial_matches(c.id, c.serial), c.expected) << c.id;
}

// A name is the group's base plus its counter. Gladiators use base 363, so counter 5 gives 368;
// the school child's 63 gives 64, the last of its group, and the next starts again at 1.
TEST_F(FigureTest, NamesCycleWithinTheirGroups) {
    struct Case {
        int type;
        int counter;
        int first, second;
    };
    const Case cases[] = {
        {FIGURE_GLADIATOR, 5, 368, 369},
        {FIGURE_LION_TAMER, 15, 411, 396},  // a cycle of 16 wraps
        {FIGURE_TRADE_SHIP, 0, 579, 580},
        {FIGURE_SCHOOL_CHILD, 63, 64, 1},
    };
    for (const Case& c : cases) {
        int32_t group = figure_name_group(c.type, 0);
        figure_name_counters[group] = c.counter;
        int32_t one = figure_create(CITY_PLAYER, c.type, 1, 1, 0);
        int32_t two = figure_create(CITY_PLAYER, c.type, 1, 1, 0);
        EXPECT_EQ(figure_records[one].name, c.first) << c.type;
        EXPECT_EQ(figure_records[two].name, c.second) << c.type;
    }
    for (int type : {FIGURE_EXPLOSION, FIGURE_LEGION_STANDARD, FIGURE_FISHING_MARKER, FIGURE_HIPPODROME_CHARIOT})
        EXPECT_EQ(figure_name_group(type, 0), -1) << type;
    struct Kind {
        int kind, group;
    };
    const Kind kinds[] = {{7, 5}, {8, 14}, {9, 15}, {1, 16}, {5, 16}, {10, 16}, {0, 13}, {11, 13}};
    for (const Kind& k : kinds) EXPECT_EQ(figure_name_group(FIGURE_ENEMY_45, k.kind), k.group) << k.kind;
    figure_name_counters[4] = 9999;  // a counter from a damaged file
    // The bad counter restarts the group and is not reduced by the cycle: 9999 modulo 32 is 15,
    // which would have given 180.
    EXPECT_EQ(figure_records[figure_create(CITY_PLAYER, FIGURE_ENGINEER, 1, 1, 0)].name, 165);
}

// The queries walk a tile's list in order and return the first match that is not dying. The
// soldier was created first, so it hides the citizen until it is marked as dying.
TEST_F(FigureTest, TileQueriesFindTheirKinds) {
    int32_t soldier = figure_create(CITY_PLAYER, FIGURE_LEGION_HEAVY, 6, 6, 0);
    figure_records[soldier].formation_id = 3;
    int32_t citizen = figure_create(CITY_PLAYER, FIGURE_ACTOR, 6, 6, 0);
    int32_t wolf = figure_create(CITY_PLAYER, FIGURE_WOLF, 6, 6, 0);
    EXPECT_EQ(figure_legion_on_tile(offset(6, 6)), 3);
    EXPECT_EQ(figure_hostile_on_tile(soldier), wolf);
    EXPECT_EQ(figure_citizen_on_tile(wolf), soldier);  // soldiers count: types 1..40
    figure_records[soldier].action_state = FIGURE_ACTION_DYING;
    EXPECT_EQ(figure_citizen_on_tile(wolf), citizen);
    figure_records[wolf].action_state = FIGURE_ACTION_DYING;
    EXPECT_EQ(figure_hostile_on_tile(soldier), 0);

    EXPECT_EQ(figure_enemy_near(30, 30, 50, 50), 0);
    int32_t enemy = figure_create(0, FIGURE_ENEMY_44, 42, 40, 0);
    EXPECT_EQ(figure_enemy_near(30, 30, 50, 50), 1);
    EXPECT_EQ(figure_enemy_near(30, 30, 30, 55), 1);
    // The enemy at (42, 40) is 12 columns from x 30 and counts, but 13 from x 29 and does not. It
    // lies between the two points given here, so this is a test of distance and not of a
    // rectangle.
    EXPECT_EQ(figure_enemy_near(29, 30, 60, 60), 0);
    figure_delete(enemy);

    int32_t fort = building_create(CITY_PLAYER, BUILDING_FORT, 10, 10);
    building_records[fort].formation_id = 4;
    // The lookup goes from the tile to the building and on to its formation, so the tile entry is
    // written by hand here.
    map_building_ids[offset(10, 10)] = static_cast<int16_t>(fort);
    EXPECT_EQ(formation_fort_at_tile(offset(10, 10)), 0);  // not yet in use
    building_records[fort].state = BUILDING_STATE_IN_USE;
    EXPECT_EQ(formation_fort_at_tile(offset(10, 10)), 4);
    // Takes back the hand-written entry so that no later test finds this building id on the tile.
    map_building_ids[offset(10, 10)] = 0;
}

}  // namespace

namespace {

// The ship is tied to its dock through destination_building and the boat to its wharf through
// agent_for, so sinking must follow both links to clear the two boat ids. The engineer shows that
// other figures keep their type and their building.
TEST_F(FigureTest, TheSeaGodSinksShipsAndBoats) {
    int32_t dock = building_create(CITY_PLAYER, BUILDING_DOCK, 20, 20);
    int32_t wharf = building_create(CITY_PLAYER, BUILDING_WHARF, 30, 30);
    int32_t ship = figure_create(CITY_PLAYER, FIGURE_TRADE_SHIP, 21, 19, 0);
    int32_t boat = figure_create(CITY_PLAYER, FIGURE_FISHING_BOAT, 31, 29, 0);
    int32_t walker = figure_create(CITY_PLAYER, FIGURE_ENGINEER, 1, 1, 0);
    building_records[dock].dock_boat_id = static_cast<int16_t>(ship);
    building_records[wharf].wharf_boat_id = static_cast<int16_t>(boat);
    figure_records[ship].destination_building = static_cast<int16_t>(dock);
    figure_records[boat].agent_for = static_cast<int16_t>(wharf);
    figure_records[boat].wait_ticks = 40;
    figure_records[walker].agent_for = 7;
    figure_sink_ships();
    for (int32_t id : {ship, boat}) {
        EXPECT_EQ(figure_records[id].type, FIGURE_SHIPWRECK) << id;
        EXPECT_EQ(figure_records[id].agent_for, 0) << id;
        EXPECT_EQ(figure_records[id].wait_ticks, 0) << id;
    }
    EXPECT_EQ(building_records[dock].dock_boat_id, 0);
    EXPECT_EQ(building_records[wharf].wharf_boat_id, 0);
    EXPECT_EQ(figure_records[walker].type, FIGURE_ENGINEER);
    EXPECT_EQ(figure_records[walker].agent_for, 7);
}

}  // namespace
