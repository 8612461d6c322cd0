// Formations, legions, invaders, towers, missiles, herds and unrest on a
// small city started from a map: the records are checked after ticks run
// with no drawing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "city/sim_tick.h"
#include "figures/action_legion.h"
#include "figures/action_tower.h"
#include "figures/action_unrest.h"
#include "figures/figure.h"
#include "figures/figure_action.h"
#include "figures/figure_image.h"
#include "graphics/image_groups.h"
#include "figures/figure_tick.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/formation_legion.h"
#include "figures/movement.h"
#include "map/building.h"
#include "map/city_record.h"
#include "headless.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "walker_scene.h"

namespace {

// Every live member is listed once, in the entry its index names, and no
// formation lists more than 16.
void expect_members_consistent() {
    // Starts at 1 because slot 0 is no formation: the tests below use it for the natives' target.
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use) continue;
        // Entries are counted from the formation's own list, while alive is counted below by
        // scanning all figure slots. The two counts are independent, so a stale entry or a member
        // left out of the list shows as a difference.
        int32_t listed = 0;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            const FigureRecord* f = figure_get(m.figure_ids[k]);
            if (!f) continue;
            listed++;
            EXPECT_EQ(f->formation_id, i);
            EXPECT_EQ(f->index_in_formation, k);
        }
        int32_t alive = 0;
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
            const FigureRecord& f = figure_records[id];
            if (f.state == FIGURE_STATE_ALIVE && f.formation_id == i && figure_is_formation_member(f.type)) alive++;
        }
        // num_figures counts members beyond the list as well. With 20 soldiers alive it must be 20
        // while listed is 16; with 12 alive both must be 12.
        EXPECT_EQ(m.num_figures, alive);
        EXPECT_EQ(listed, alive < FORMATION_MEMBERS ? alive : FORMATION_MEMBERS);
    }
}

// Ticks with the formation pass at the two ticks of the week it runs on.
void run(int32_t ticks) {
    // The formation pass follows the figure update of the same tick: argument 0 at t = 0, 50, 100
    // and argument 1 at t = 25, 75. The phase restarts on each call, so run(5) makes one pass, at
    // its first tick.
    for (int32_t t = 0; t < ticks; t++) {
        figure_update_all();
        if (t % 25 == 0) formation_update_all(t % 50 == 0 ? 0 : 1);
    }
}

// Writes only the figure's side of the membership. The formation's count and list stay as they
// were until formation_rebuild_members runs, or until the ticks of run() have brought them up to
// date.
int32_t soldier(int32_t type, int32_t formation, int32_t x, int32_t y, int32_t state) {
    int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
    FigureRecord* f = figure_get(id);
    f->formation_id = static_cast<int16_t>(formation);
    f->action_state = static_cast<uint8_t>(state);
    return id;
}

// A javelin fort beside a road whose legion of n soldiers (their ids written
// to ids) stands listed in the field at (20, 24); 0 when the fort is refused.
int32_t legion_in_the_field(int32_t* ids, int32_t n) {
    scene_road(2, 20, 38, 20);
    const int32_t fort = scene_building(BUILDING_FORT_JAVELIN, 10, 14);
    if (fort <= 0) return 0;
    const int32_t legion = building_get(fort)->formation_id;
    FormationRecord& m = formations[legion];
    // State 84 is the one the tests below expect of a soldier standing on its place in the field,
    // so these soldiers begin as if they had already arrived.
    for (int32_t k = 0; k < n; k++) ids[k] = soldier(FIGURE_LEGION_JAVELIN, legion, 20, 24, 84);
    m.is_at_fort = 0;
    // Position and destination are the same tile, so no march is pending when a test gives its own
    // order.
    m.x = m.destination_x = 20;
    m.y = m.destination_y = 24;
    // Has to come after the soldiers are created: it turns their formation_id values into
    // num_figures and figure_ids, which the callers read at once.
    formation_rebuild_members();
    return legion;
}

// Builds an invading formation whose n soldiers all start hidden on one tile, and returns its
// index with the member list already filled. kind goes straight to formation_set_army; the tests
// pass 0 or 5.
int32_t army(int32_t type, int32_t n, int32_t x, int32_t y, int32_t kind) {
    int32_t a = formation_create(type, FORMATION_LAYOUT_MOB, 0, x, y);
    formation_set_army(a, 2, 0, kind, 0, 1);
    for (int32_t k = 0; k < n; k++) {
        int32_t id = soldier(type, a, x, y, 151);
        FigureRecord* f = figure_get(id);
        f->is_friendly = 0;
        f->ghost = 1;
        // The waits are staggered so that the soldiers don't all appear at once: member 0 waits 10
        // ticks, member 1 waits 20, and the twelfth of an army of twelve waits 120.
        f->wait_ticks = static_cast<int16_t>(10 * k + 10);
    }
    formation_rebuild_members();
    return a;
}

// Checks both offset tables at their first and last entries and just outside them, where an index
// must give a defined offset and not read a neighbouring row.
TEST(FormationTables, LayoutPlacesAndReroutingRings) {
    struct Case {
        int32_t layout, index, dx, dy;
    } const cases[] = {
        {FORMATION_LAYOUT_BLOCK, 0, 0, 0},       {FORMATION_LAYOUT_BLOCK, 15, 2, 2},
        {FORMATION_LAYOUT_DOUBLE_LINE_X, 14, -4, 0}, {FORMATION_LAYOUT_HERD, 15, -5, 2},
        {FORMATION_LAYOUT_OPEN_SQUARE, 9, 4, -2},    {FORMATION_LAYOUT_BY_ORIENTATION, 7, 0, 0},
        // Members past the 16 places share the last place; the row is never left.
        {FORMATION_LAYOUT_BLOCK, 16, 2, 2},      {FORMATION_LAYOUT_BLOCK, 40, 2, 2},
        {99, 1, 1, 0},  // a layout from a damaged file reads as the block
    };
    for (const Case& c : cases) {
        LayoutOffset o = formation_layout_offset(c.layout, c.index);
        EXPECT_EQ(o.x, c.dx) << c.layout << "/" << c.index;
        EXPECT_EQ(o.y, c.dy) << c.layout << "/" << c.index;
    }
    struct Ring {
        // The rings run clockwise from the north, one radius after another. Ring r has 8r tiles,
        // so index 8 closes the first ring, 9 opens the second, and 8 + 16 + 24 + 32 + 40 + 48 =
        // 168 is the last tile of the sixth. Indexes 0 and 169 lie outside and give no offset.
        int32_t index, dx, dy;
    } const rings[] = {{1, 0, -1}, {2, 1, -1}, {3, 1, 0}, {8, -1, -1}, {9, 0, -2}, {168, -1, -6}, {0, 0, 0}, {169, 0, 0}};
    for (const Ring& r : rings) {
        RerouteOffset o = figure_reroute_offset(r.index);
        EXPECT_EQ(o.x, r.dx) << r.index;
        EXPECT_EQ(o.y, r.dy) << r.index;
    }
}

// The loss grows with the share of the formation that one member makes up: 1 of 16 costs 5 points,
// 1 of 10 costs 10, 1 of 4 costs 15, and the last one left costs 20.
TEST(FormationMorale, AMemberDeathCostsByTheShareOfOne) {
    WalkerScene scene;
    struct Case {
        int32_t members, loss;
    } const cases[] = {{4, 15}, {16, 5}, {1, 20}, {10, 10}};
    for (const Case& c : cases) {
        // Each case starts from empty tables, so the members of the case before cannot add to the
        // count the loss is worked out from.
        figure_clear_all();
        formation_clear_all();
        int32_t a = army(FIGURE_ENEMY_44, c.members, 10, 10, 0);
        // Starting at 50 keeps the result above zero even for the largest loss, 50 - 20 = 30, so
        // the full loss can be read off.
        formations[a].morale = 50;
        formation_member_killed(a);
        EXPECT_EQ(formations[a].morale, 50 - c.loss) << c.members;
    }
    // A figure without a formation has no record: slot 0 keeps the natives' target.
    formations[0].target_x = 7;
    formations[0].morale = 0;
    formation_member_killed(0);
    EXPECT_EQ(formations[0].morale, 0);
    EXPECT_EQ(formations[0].target_x, 7);
}

// Follows a legion from the placing of its fort to its first resting soldier: the fort creates the
// formation and standard, the need update sets what to recruit, the barracks spends a weapon, and
// the ticks walk the recruit home.
TEST(FormationLegion, AFortFormsItsLegionWithItsStandardAndRecruitsComeToIt) {
    WalkerScene scene;
    scene_road(2, 20, 38, 20);
    int32_t fort = scene_building(BUILDING_FORT_HEAVY, 10, 14);
    ASSERT_GT(fort, 0);
    const BuildingRecord* b = building_get(fort);
    int32_t legion = b->formation_id;
    // The first formation made takes index 1, as slot 0 is kept out of use for formations.
    ASSERT_EQ(legion, 1);
    const FormationRecord& m = formations[legion];
    EXPECT_EQ(m.is_legion, 1);
    EXPECT_EQ(m.figure_type, FIGURE_LEGION_HEAVY);
    EXPECT_EQ(m.home_x, b->x + 3);
    EXPECT_EQ(m.home_y, b->y - 1);
    EXPECT_EQ(m.layout, FORMATION_LAYOUT_DOUBLE_LINE_X);
    EXPECT_EQ(m.morale, 50);
    const FigureRecord* standard = figure_get(m.standard_figure_id);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->type, FIGURE_LEGION_STANDARD);
    EXPECT_EQ(formation_legion_count, 1);

    // The heavy need is skipped while the barracks has no weapons.
    int32_t barracks = scene_building(BUILDING_BARRACKS, 20, 17);
    ASSERT_GT(barracks, 0);
    // The need is worked out after the member count has been refreshed, here to an empty legion.
    formation_rebuild_members();
    formation_legion_update_need(fort);
    EXPECT_EQ(m.legion_recruit_type, 3);
    // The tile is handed over in the globals map_result_x and map_result_y, so it is set by hand
    // before the call. (21, 20) lies on the road laid along row 20, just below the barracks.
    map_result_x = 21;
    map_result_y = 20;
    EXPECT_EQ(formation_legion_recruit(barracks), 0);
    // Two weapons, so that spending exactly one shows as 1 left and can't be confused with the
    // store being emptied.
    building_get(barracks)->loads_stored = 2;
    EXPECT_EQ(formation_legion_recruit(barracks), 1);
    EXPECT_EQ(building_get(barracks)->loads_stored, 1);
    // The recruit is counted and listed at once, with no rebuild in between.
    EXPECT_EQ(m.num_figures, 1);
    const FigureRecord* r = figure_get(m.figure_ids[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->action_state, 81);  // no academy: straight to the fort

    // The recruit walks to its square place at the fort and rests there.
    run(400);
    // State 80 is rest at the fort. The first member's place in the block has offset (0, 0), so it
    // must stand on the home tile itself.
    EXPECT_EQ(r->action_state, 80);
    EXPECT_EQ(r->x, m.home_x);
    EXPECT_EQ(r->y, m.home_y);
    expect_members_consistent();
}

// A recruit that can't be created must leave the barracks unchanged: the call reports 0 and the
// weapon remains for a later attempt.
TEST(FormationLegion, ARecruitWithNoFigureSlotIsNotCountedAndKeepsTheWeapon) {
    WalkerScene scene;
    scene_road(2, 20, 38, 20);
    int32_t fort = scene_building(BUILDING_FORT_HEAVY, 10, 14);
    int32_t barracks = scene_building(BUILDING_BARRACKS, 20, 17);
    ASSERT_GT(fort, 0);
    ASSERT_GT(barracks, 0);
    building_get(barracks)->loads_stored = 1;
    formation_rebuild_members();
    formation_legion_update_need(fort);
    // Uses up the figure slots until figure_create returns 0. This comes after the fort and the
    // need update, so the missing slot is the only thing that can stop the recruit.
    while (figure_create(CITY_PLAYER, FIGURE_EXPLOSION, 1, 1, 0) != 0) {
    }
    map_result_x = 21;
    map_result_y = 20;
    EXPECT_EQ(formation_legion_recruit(barracks), 0);
    EXPECT_EQ(building_get(barracks)->loads_stored, 1);
}

// Sends a full legion from its fort into the field and checks that each listed member ends on its
// own layout tile, then that a cursed legion ignores the order to return.
TEST(FormationLegion, AMovedLegionTakesItsPlacesAroundTheOrderedTile) {
    WalkerScene scene;
    scene_road(2, 20, 38, 20);
    int32_t fort = scene_building(BUILDING_FORT_JAVELIN, 10, 14);
    ASSERT_GT(fort, 0);
    int32_t legion = building_get(fort)->formation_id;
    FormationRecord& m = formations[legion];
    for (int32_t k = 0; k < 16; k++) {
        // The soldiers start on the home tile in state 81, on the way to the fort, so the first
        // run settles them on their places and fills the member list before any order is given.
        int32_t id = soldier(FIGURE_LEGION_JAVELIN, legion, m.home_x, m.home_y, 81);
        figure_get(id)->use_square_layout = 1;
    }
    run(300);
    expect_members_consistent();
    EXPECT_EQ(m.num_figures, 16);
    // A move order to the legion's own tile changes nothing.
    formation_legion_order_move(m.x, m.y, legion);
    EXPECT_EQ(m.is_at_fort, 1);

    formation_legion_order_move(25, 30, legion);
    EXPECT_EQ(m.destination_x, 25);
    EXPECT_EQ(m.destination_y, 30);
    // Accepting the order clears is_at_fort immediately, before any soldier has moved.
    EXPECT_EQ(m.is_at_fort, 0);
    run(600);
    int32_t placed = 0;
    for (int32_t k = 0; k < 16; k++) {
        const FigureRecord* f = figure_get(m.figure_ids[k]);
        ASSERT_NE(f, nullptr);
        LayoutOffset o = formation_layout_offset(m.layout, k);
        // Both parts are needed: state 84 alone could be a soldier standing on the wrong tile, and
        // the tile alone could be one still walking across it.
        if (f->action_state == 84 && f->x == 25 + o.x && f->y == 30 + o.y) placed++;
    }
    EXPECT_EQ(placed, 16);
    // The standard stands on the ordered tile.
    const FigureRecord* s = figure_get(m.standard_figure_id);
    EXPECT_EQ(s->x, 25);
    EXPECT_EQ(s->y, 30);
    expect_members_consistent();

    // Cursed: orders are refused.
    m.cursed_lose_orders = 5;
    formation_legion_order_return(legion);
    // The flag is still 0 from the move order; an accepted return would have changed it.
    EXPECT_EQ(m.is_at_fort, 0);
}

// Covers a legion larger than its member list. The order must reach figures through their
// formation_id and not only through figure_ids, or the last four would stay behind at (20, 24).
TEST(FormationLegion, TwentySoldiersAreCountedSixteenListedAndAllTakeTheOrder) {
    WalkerScene scene;
    int32_t ids[20];
    const int32_t legion = legion_in_the_field(ids, 20);
    ASSERT_GT(legion, 0);
    FormationRecord& m = formations[legion];
    EXPECT_EQ(m.num_figures, 20);
    expect_members_consistent();
    // The four past the list are counted but hold no entry; the layout row
    // gives them its last place instead of reading past its 16.
    for (int32_t k = 16; k < 20; k++) {
        bool listed = false;
        for (int16_t id : m.figure_ids) listed = listed || id == ids[k];
        EXPECT_FALSE(listed) << k;
    }
    formation_legion_order_move(30, 30, legion);
    run(600);
    expect_members_consistent();
    for (int32_t k = 0; k < 20; k++) {
        const FigureRecord& f = figure_records[ids[k]];
        ASSERT_EQ(f.state, FIGURE_STATE_ALIVE) << k;
        EXPECT_EQ(f.action_state, 84) << k;
        // A loose bound that holds for all 20, whichever place each one takes. The exact tiles are
        // checked below for the 16 listed members only.
        EXPECT_LE(std::abs(f.x - 30), 4) << k;
        EXPECT_LE(std::abs(f.y - 30), 4) << k;
    }
    // Listed members stand on their own places; the extras share the last.
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        const FigureRecord* f = figure_get(m.figure_ids[k]);
        ASSERT_NE(f, nullptr);
        LayoutOffset o = formation_layout_offset(m.layout, k);
        EXPECT_EQ(f->x, 30 + o.x) << k;
        EXPECT_EQ(f->y, 30 + o.y) << k;
    }
}

// Orders a legion to tile (0, 0), where a place with a negative offset would fall outside the map.
// Such members need another tile, and still have to reach state 84.
TEST(FormationLegion, PlacesOffTheMapCornerAreReroutedOntoIt) {
    WalkerScene scene;
    int32_t ids[16];
    const int32_t legion = legion_in_the_field(ids, 16);
    ASSERT_GT(legion, 0);
    FormationRecord& m = formations[legion];
    // Some places of the layout lie up or left of the ordered corner, off the map.
    int32_t off_map = 0;
    for (int32_t k = 0; k < 16; k++) {
        LayoutOffset o = formation_layout_offset(m.layout, k);
        off_map += o.x < 0 || o.y < 0;
    }
    // Keeps the test meaningful: if no offset were negative, the layout would fit at the corner
    // and nothing would have to be rerouted.
    ASSERT_GT(off_map, 0);
    formation_legion_order_move(0, 0, legion);
    ASSERT_EQ(m.destination_x, 0);
    run(1500);
    int32_t standing = 0;
    for (int32_t id : ids) {
        const FigureRecord& f = figure_records[id];
        ASSERT_EQ(f.state, FIGURE_STATE_ALIVE) << id;
        EXPECT_TRUE(map_tile_inside(f.x, f.y)) << id;
        // The destination is checked as well as the position, since a soldier could stand on the
        // map while still heading for a tile outside it.
        EXPECT_TRUE(map_tile_inside(f.destination_x, f.destination_y)) << id;
        standing += f.action_state == 84;
    }
    EXPECT_EQ(standing, 16);
    expect_members_consistent();
}

// Runs a whole battle and checks the member lists after every formation pass, so that a death
// leaving a stale entry or a wrong count is caught in the pass where it happens.
TEST(FormationArmy, AnArmyLandsHiddenMarchesOnATargetAndFightsTheLegion) {
    WalkerScene scene;
    scene_road(2, 20, 38, 20);
    int32_t fort = scene_building(BUILDING_FORT_HEAVY, 4, 4);
    ASSERT_GT(fort, 0);
    // Gives the invaders a building to march on. The legion is put at (30, 24), near it and on the
    // side of the landing tile (36, 36).
    int32_t senate_like = scene_building(BUILDING_PREFECTURE, 30, 21);
    ASSERT_GT(senate_like, 0);
    int32_t legion = building_get(fort)->formation_id;
    for (int32_t k = 0; k < 8; k++) soldier(FIGURE_LEGION_HEAVY, legion, 30, 24, 84);
    formations[legion].destination_x = 30;
    formations[legion].destination_y = 24;
    formations[legion].is_at_fort = 0;
    int32_t a = army(FIGURE_ENEMY_49, 12, 36, 36, 0);
    expect_members_consistent();
    // The count is 1 although twelve soldiers were created, so it goes by army and not by figure.
    EXPECT_EQ(figure_enemy_count, 1);
    run(5);
    // Still hidden: the stagger has not run out for the later soldiers.
    int32_t hidden = 0;
    for (int32_t k = 0; k < 12; k++) hidden += figure_get(formations[a].figure_ids[k])->ghost;
    EXPECT_GT(hidden, 0);
    int32_t deaths = 0;
    // At most 120 passes of 25 ticks, 3000 ticks in all, ending early if the army is wiped out and
    // its record released. pass & 1 alternates the argument as run() does.
    for (int32_t pass = 0; pass < 120 && formations[a].in_use; pass++) {
        for (int32_t t = 0; t < 25; t++) figure_update_all();
        formation_update_all(pass & 1);
        // A figure is seen dying here once per pass for as long as it lies there, so deaths may
        // count one soldier more than once. It only serves to show that there was fighting.
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
            if (figure_records[id].state == FIGURE_STATE_ALIVE && figure_records[id].action_state == FIGURE_ACTION_DYING)
                deaths++;
        expect_members_consistent();
    }
    EXPECT_GT(deaths, 0);
    // Every soldier has marched off its landing tile.
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        const FigureRecord* f = figure_get(formations[a].figure_ids[k]);
        if (f && f->state == FIGURE_STATE_ALIVE) {
            EXPECT_FALSE(f->x == 36 && f->y == 36);
        }
    }
}

// A prefecture inside a ring of wall with a gatehouse on its road, that ring
// inside one of wall alone; an invader marching on it from the east meets the
// outer wall first, then the gatehouse. One blow every fourth tick: the wall
// gives way at its 201st blow, the gatehouse at its 151st, and the damage
// never rises on the ticks between.
TEST(FormationArmy, AnInvaderBreaksThroughAWallThenAGatehouseAndWalksOn) {
    WalkerScene scene;
    scene_road(8, 20, 22, 20);
    const int32_t prefecture = scene_building(BUILDING_PREFECTURE, 9, 19);
    ASSERT_GT(prefecture, 0);
    // The inner ring spans x 5 to 15 and y 15 to 25. Its east side is laid in two pieces, y 16 to
    // 18 and 21 to 24, leaving the gap at y 19 and 20 where the gatehouse goes.
    headless_build(BUILDING_WALL, 5, 15, 15, 15);
    headless_build(BUILDING_WALL, 5, 25, 15, 25);
    headless_build(BUILDING_WALL, 5, 16, 5, 24);
    headless_build(BUILDING_WALL, 15, 16, 15, 18);
    headless_build(BUILDING_WALL, 15, 21, 15, 24);
    const int32_t gate = scene_building(BUILDING_GATEHOUSE, 15, 19);
    ASSERT_EQ(building_get(gate)->type, BUILDING_GATEHOUSE);
    // The outer ring spans x 2 to 26 and y 10 to 30 and has no gate, so the invader must break it.
    // The tile watched is (26, 20), on the row the invader starts from.
    headless_build(BUILDING_WALL, 2, 10, 26, 10);
    headless_build(BUILDING_WALL, 2, 30, 26, 30);
    headless_build(BUILDING_WALL, 2, 11, 2, 29);
    headless_build(BUILDING_WALL, 26, 11, 26, 29);
    const int32_t wall = map_grid_offset(26, 20);
    ASSERT_TRUE(map_terrain[wall] & TERRAIN_WALL);
    // An army of one, so every blow counted below comes from the same figure.
    const int32_t a = army(FIGURE_ENEMY_49, 1, 36, 20, 0);
    const int32_t invader = formations[a].figure_ids[0];
    struct Obstacle {
        int32_t blows;            // attack ticks whose tick is a multiple of 4
        int32_t first_blow, fell; // the ticks of the first blow and of the fall
    } outer{0, -1, -1}, inner{0, -1, -1};
    auto stands_wall = [&] { return (map_terrain[wall] & TERRAIN_WALL) != 0; };
    auto stands_gate = [&] { return building_records[gate].state == BUILDING_STATE_IN_USE; };
    int32_t n = 0, off_beat = 0;
    for (int32_t pass = 0; pass < 400 && inner.fell < 0; pass++) {
        for (int32_t t = 0; t < 25; t++, n++) {
            // The tick global is set by hand because the blows are timed by it. It wraps at 50, so
            // the blows fall on 0, 4 and so on to 48, which makes 13 in each 50 ticks, with only
            // two ticks between 48 and the next 0.
            tick = n % 50;
            // Taken before the update, so that the blow which brings an obstacle down is still
            // credited to that obstacle and not to the next one.
            const int wall_before = stands_wall(), gate_before = stands_gate();
            const uint8_t wall_damage = map_tile_damage[wall];
            figure_update_all();
            const FigureRecord& f = figure_records[invader];
            // Ticks spent walking or waiting are left out; only ticks that end with the invader
            // attacking are counted.
            if (f.direction != FIGURE_MOVE_ATTACKING) continue;
            if (tick % 4 != 0) {
                // Between the beats the damage must stay as it was. Each change is counted, and
                // the total is expected to be 0.
                off_beat += map_tile_damage[wall] != wall_damage;
                continue;
            }
            // While the wall stands the blow belongs to the outer ring, afterwards to the
            // gatehouse.
            Obstacle& o = wall_before ? outer : inner;
            if (o.first_blow < 0) o.first_blow = n;
            o.blows++;
            if (wall_before && !stands_wall()) o.fell = n;
            if (!wall_before && gate_before && !stands_gate()) o.fell = n;
        }
        formation_update_all(pass & 1);
    }
    EXPECT_EQ(outer.blows, 201);
    EXPECT_EQ(inner.blows, 151);
    EXPECT_GT(outer.fell, outer.first_blow);
    // The order matters: the gatehouse may only be struck after the wall has fallen, or the blows
    // would have been shared out wrongly.
    EXPECT_GT(inner.first_blow, outer.fell);
    EXPECT_EQ(off_beat, 0);
    EXPECT_TRUE(map_terrain[wall] & TERRAIN_RUBBLE);
    // Through both: the invader walks on into the inner ring.
    for (int32_t pass = 0; pass < 40; pass++) {
        // n runs on from the first loop, so the tick continues its cycle without a jump.
        for (int32_t t = 0; t < 25; t++, n++) {
            tick = n % 50;
            figure_update_all();
        }
        formation_update_all(pass & 1);
    }
    const FigureRecord& f = figure_records[invader];
    EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
    // x below 15 is past the gatehouse side, and y between 15 and 25 is between the north and
    // south walls, so together they place the invader inside the inner ring.
    EXPECT_LT(f.x, 15);
    EXPECT_GT(f.y, 15);
    EXPECT_LT(f.y, 25);
}

TEST(FormationArmy, AnInvasionEntryFromADamagedFileIndexesNoTable) {
    WalkerScene scene;
    int32_t a = army(FIGURE_ENEMY_44, 3, 20, 20, 5);
    // Set after army() has filled in the record, so the out-of-range value is what the formation
    // passes meet.
    formations[a].invasion_sequence = 200;
    run(60);  // the sanitizer run catches a read past the tables
    EXPECT_EQ(formations[a].in_use, 1);
}

// All 25 armies are made with the same arguments apart from their x, so they count as one invasion
// and are numbered together.
TEST(FormationArmy, TwentyFiveArmiesOfOneInvasionStandPastTheTwentyPlaces) {
    WalkerScene scene;
    int32_t ids[25];
    for (int32_t i = 0; i < 25; i++) ids[i] = army(FIGURE_ENEMY_44, 2, 10 + i, 30, 5);
    run(60);  // the sanitizer run catches a read past the 20 places
    int32_t highest = 0;
    for (int32_t id : ids) {
        const FormationRecord& m = formations[id];
        ASSERT_EQ(m.in_use, 1);
        if (m.army_formation_index > highest) highest = m.army_formation_index;
        EXPECT_TRUE(map_tile_inside(m.target_x, m.target_y)) << id;
    }
    // The numbers start at 0, so 24 means that all 25 armies were numbered and the count didn't
    // stop at the twentieth place.
    EXPECT_EQ(highest, 24);
    expect_members_consistent();
}

TEST(FormationArmy, FreePlacesNeverLeaveTheMap) {
    WalkerScene scene;
    int32_t a = army(FIGURE_ENEMY_44, 16, 1, 1, 5);
    formations[a].layout = FORMATION_LAYOUT_OPEN_SQUARE;
    // The search begins at the corner (0, 0), where the open square can't fit: member 9 has offset
    // (4, -2), so the place found must have y of at least 2. The result comes back in army_place_x
    // and army_place_y.
    ASSERT_EQ(formation_find_free_place(a, 0, 0), 1);
    for (int32_t k = 0; k < 16; k++) {
        LayoutOffset o = formation_layout_offset(FORMATION_LAYOUT_OPEN_SQUARE, k);
        EXPECT_TRUE(map_tile_inside(army_place_x + o.x, army_place_y + o.y)) << k;
    }
}

TEST(FormationDistantBattle, SixTrainedHeavyLegionsSaturateTheStrength) {
    WalkerScene scene;
    // The six legions are written straight into slots 1 to 6, without forts, so the strength
    // depends only on the fields set here.
    for (int32_t i = 1; i <= 6; i++) {
        FormationRecord& m = formations[i];
        m.in_use = m.is_legion = 1;
        m.figure_type = FIGURE_LEGION_HEAVY;
        m.has_military_training = 1;
        m.empire_service = 1;
        for (int32_t k = 0; k < 16; k++) soldier(FIGURE_LEGION_HEAVY, i, 5 + i, 5, 80);
    }
    // Needed before the dispatch, since soldier() does not fill in the legions' member counts.
    formation_rebuild_members();
    formation_legions_dispatch();
    // 6 x 16 x 3 = 288 does not fit the byte: it holds its highest value, not 32.
    EXPECT_EQ(city_current_record().distant_battle_roman_strength, 255);
    EXPECT_EQ(formations[1].in_distant_battle, 1);
    // The dispatch also changes the soldiers themselves, from state 80 at rest to state 87.
    EXPECT_EQ(figure_get(formations[1].figure_ids[0])->action_state, 87);
}

// Fires one javelin at a native that is already hurt, and checks both the kill and that a target
// without a formation leaves slot 0 untouched.
TEST(Missiles, AJavelinKillsANativeOnTheAttackAndMarksIts) {
    WalkerScene scene;
    int32_t native = figure_create(CITY_PLAYER, FIGURE_NATIVE, 20, 10, 0);
    FigureRecord* n = figure_get(native);
    n->action_state = 159;
    n->damage = 25;
    int32_t shooter = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 20, 14, 0);
    int32_t j = figure_launch_missile(shooter, 20, 14, 20, 10, FIGURE_JAVELIN);
    ASSERT_GT(j, 0);
    // The slot's type is tested too, so the loop ends when the slot no longer holds the javelin.
    // The limit of 40 stops a missile that never lands from hanging the test.
    for (int32_t t = 0; t < 40 && figure_records[j].state == FIGURE_STATE_ALIVE && figure_records[j].type == FIGURE_JAVELIN; t++) {
        // The action works on the figure named by figure_current_id, so this has to be set first.
        // Running only the javelin's action keeps the native on its tile.
        figure_current_id = j;
        figure_action_for(FIGURE_JAVELIN)();
        if (figure_records[j].state == FIGURE_STATE_REMOVE) figure_delete(j);
    }
    EXPECT_EQ(n->action_state, FIGURE_ACTION_DYING);
    EXPECT_EQ(n->damage, 41);  // 25 + 20 > 40: the maximum + 1
    // The native has no formation: slot 0, which holds the natives' target,
    // is neither marked as shot at nor charged a member's loss.
    EXPECT_EQ(formations[0].missile_cooldown, 0);
    EXPECT_EQ(formations[0].missile_attacker_formation, 0);
}

// The reduced damage needs both conditions at once: every soldier in place and the block layout.
// With either one missing the same arrow does 12 instead of 1.
TEST(Missiles, AHeavyLegionInItsClosedBlockTakesOneFromAnArrow) {
    WalkerScene scene;
    struct Case {
        int16_t all_in_place, layout;
        int32_t damage;
    } const cases[] = {{1, FORMATION_LAYOUT_BLOCK, 1}, {0, FORMATION_LAYOUT_BLOCK, 12}, {1, FORMATION_LAYOUT_DOUBLE_LINE_X, 12}};
    for (const Case& c : cases) {
        figure_clear_all();
        formation_clear_all();
        FormationRecord& m = formations[1];
        m.in_use = m.is_legion = 1;
        m.figure_type = FIGURE_LEGION_HEAVY;
        m.all_in_place = c.all_in_place;
        m.layout = c.layout;
        int32_t s = soldier(FIGURE_LEGION_HEAVY, 1, 20, 10, 84);
        int32_t j = figure_launch_missile(0, 20, 13, 20, 10, FIGURE_ENEMY_ARROW);
        for (int32_t t = 0; t < 40 && figure_records[j].type == FIGURE_ENEMY_ARROW && figure_records[j].state == FIGURE_STATE_ALIVE; t++) {
            figure_current_id = j;
            figure_action_for(FIGURE_ENEMY_ARROW)();
        }
        EXPECT_EQ(figure_get(s)->damage, c.damage);
        // Expected in all three cases, so a hit marks the legion as shot at even when the block
        // takes most of the damage.
        EXPECT_EQ(m.missile_cooldown, 6);
    }
}

// The sighting takes 21 ticks and changes the state to 181; the first bolt leaves on tick 22. The
// next 200 ticks bring nothing and the 201st brings the second bolt, on tick 223 overall.
TEST(Towers, ABallistaShootsOneTickAfterSeeingAnEnemyThenEvery201) {
    WalkerScene scene;
    int32_t tower = building_create(CITY_PLAYER, BUILDING_TOWER, 10, 10);
    BuildingRecord* h = building_get(tower);
    h->state = BUILDING_STATE_IN_USE;
    h->num_workers = 4;
    h->figure_id = static_cast<int16_t>(figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 10, 10, 0));
    int32_t ballista = figure_create(CITY_PLAYER, FIGURE_BALLISTA, 10, 10, 0);
    // The link runs both ways: the tower names its ballista in figure_id4 and the ballista names
    // its tower in agent_for.
    h->figure_id4 = static_cast<int16_t>(ballista);
    figure_get(ballista)->agent_for = static_cast<int16_t>(tower);
    figure_get(ballista)->action_state = 180;
    int32_t enemy = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 10, 20, 0);
    figure_get(enemy)->action_state = 152;
    auto bolts = [] {
        int32_t n = 0;
        for (const FigureRecord& f : figure_records) n += f.state != FIGURE_STATE_FREE && f.type == FIGURE_BALLISTA_BOLT;
        return n;
    };
    // Only the ballista is run. The bolts already fired never move or land, so bolts() gives the
    // total number of shots so far.
    auto tick_ballista = [ballista] {
        figure_current_id = ballista;
        figure_action_for(FIGURE_BALLISTA)();
    };
    for (int32_t t = 0; t < 21; t++) tick_ballista();
    EXPECT_EQ(figure_get(ballista)->action_state, 181);
    EXPECT_EQ(bolts(), 0);
    tick_ballista();
    EXPECT_EQ(bolts(), 1);
    for (int32_t t = 0; t < 200; t++) tick_ballista();
    EXPECT_EQ(bolts(), 1);
    tick_ballista();
    EXPECT_EQ(bolts(), 2);
}

TEST(Towers, ASentryShootsFromTheWallButNeverFromItsTower) {
    WalkerScene scene;
    // Set by hand because this enemy is a lone figure and no army has been formed.
    figure_enemy_count = 1;
    int32_t enemy = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 10, 16, 0);
    figure_get(enemy)->action_state = 152;
    int32_t s = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 10, 10, 0);
    FigureRecord* f = figure_get(s);
    f->action_state = 170;
    // A value above zero means the sentry is inside its tower. Nothing but the target check runs
    // here, and all 100 calls must refuse to shoot although the enemy is only six tiles away.
    f->in_building_ticks = 24;
    for (int32_t t = 0; t < 100; t++) EXPECT_EQ(figure_sentry_check_targets(s), 0);
    f->in_building_ticks = 0;
    int shot = 0;
    // The shot need not come on the first call, so the results are gathered over 40 of them.
    for (int32_t t = 0; t < 40; t++) shot |= figure_sentry_check_targets(s);
    EXPECT_EQ(shot, 1);
    EXPECT_EQ(f->action_state, 172);
}

// A block of wall (its north-west tile the one walked on) at each point eight
// tiles out on the four sides: four patrols of one tower look north, east,
// south and west in turn.
TEST(Towers, ATowersPatrolsTurnClockwiseRoundItsWalls) {
    WalkerScene scene;
    const int32_t tower = building_create(CITY_PLAYER, BUILDING_TOWER, 20, 20);
    building_get(tower)->state = BUILDING_STATE_IN_USE;
    const int32_t s = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 20, 20, 0);
    figure_get(s)->agent_for = static_cast<int16_t>(tower);
    struct Side {
        // The direction the tower must hold after each patrol. It moves on by 2 each time and
        // wraps from 6 to 0, so the sides have to be listed in the order they are searched.
        int32_t x, y, direction_after;
    } const sides[] = {{20, 12, 2}, {28, 20, 4}, {20, 28, 6}, {12, 20, 0}};
    // k runs over a 2 by 2 block: (0, 0), (1, 0), (0, 1), (1, 1). The wall bit is added with an OR
    // so the tile's other terrain bits are kept.
    for (const Side& w : sides)
        for (int32_t k = 0; k < 4; k++) map_terrain[map_grid_offset(w.x + k % 2, w.y + k / 2)] |= TERRAIN_WALL;
    // The wall grid is built from the terrain, so it must be rebuilt after the walls are written
    // in directly.
    route_grid_build_walls();
    for (const Side& w : sides) {
        SCOPED_TRACE(w.direction_after);
        ASSERT_EQ(figure_sentry_find_patrol_point(s), 1);
        EXPECT_EQ(map_result_x, w.x);
        EXPECT_EQ(map_result_y, w.y);
        EXPECT_EQ(building_get(tower)->figure_roam_direction, w.direction_after);
    }
}

// Checks two herd rules on one flock: a building close by sets a wait and a direction of escape,
// and the picture of each sheep depends on its id.
TEST(Herds, AHerdNearANewBuildingTurnsAwayAndSheepGraze) {
    WalkerScene scene;
    int32_t h = formation_create(FIGURE_SHEEP, FORMATION_LAYOUT_HERD, 0, 20, 20);
    formation_make_herd(h, 24, 10);
    for (int32_t k = 0; k < 10; k++) soldier(FIGURE_SHEEP, h, 20, 20, 196);
    formation_rebuild_members();
    formations[h].x = 20;
    formations[h].y = 20;
    // The building is four tiles east of the herd, so the way out is west.
    formation_herds_scare(24, 20);
    EXPECT_EQ(formations[h].wait_ticks, 50);
    EXPECT_EQ(formations[h].herd_escape_direction, DIR_WEST);
    formation_herds_scare(30, 30);  // 10 tiles away: no effect on a later herd pass
    EXPECT_EQ(formations[h].herd_escape_direction, DIR_WEST);
    // A sheep whose id is a multiple of 4 stands still; the others graze.
    scene_ticks(2);
    int32_t g = figure_image_group(IMAGE_GROUP_SHEEP);
    for (int32_t k = 0; k < 10; k++) {
        int32_t id = formations[h].figure_ids[k];
        int32_t picture = figure_records[id].image - g;
        // Counted from the start of the sheep's image group, pictures 96 to 103 are the standing
        // ones and 40 to 95 the grazing ones.
        if (id % 4 == 0) {
            EXPECT_GE(picture, 96) << id;
            EXPECT_LT(picture, 104) << id;
        } else {
            EXPECT_GE(picture, 40) << id;
            EXPECT_LT(picture, 96) << id;
        }
    }
}

TEST(Unrest, ProtestersAndCriminalsStandTwoHundredTicksAndVanishWhenStruck) {
    WalkerScene scene;
    for (int32_t type : {FIGURE_PROTESTER, FIGURE_CRIMINAL}) {
        int32_t stays = figure_create(CITY_PLAYER, type, 10, 10, 0);
        int32_t struck = figure_create(CITY_PLAYER, type, 12, 10, 0);
        figure_get(struck)->action_state = FIGURE_ACTION_DYING;
        scene_ticks(1);
        EXPECT_EQ(figure_records[struck].state, FIGURE_STATE_FREE) << type;  // gone before drawn dying
        // Together with the tick above this makes 200, the last tick on which the figure must
        // still be there.
        scene_ticks(199);
        EXPECT_EQ(figure_records[stays].state, FIGURE_STATE_ALIVE) << type;
        EXPECT_EQ(figure_records[stays].type, type);
        scene_ticks(2);  // removed in its 201st tick, freed the tick after
        EXPECT_NE(figure_records[stays].state, FIGURE_STATE_ALIVE) << type;
    }
}

TEST(Unrest, RestlessNativesGoForTheNativesTargetAndCalmOnesToTheirCentre) {
    WalkerScene scene;
    int32_t centre = scene_building(BUILDING_NATIVE_CENTRE, 20, 20);
    int32_t hut = scene_building(BUILDING_NATIVE_HUT, 24, 20);
    ASSERT_GT(centre, 0);
    ASSERT_GT(hut, 0);
    building_get(centre)->state = building_get(hut)->state = BUILDING_STATE_IN_USE;
    // The hut finds its centre through sub_type, which holds the centre's building id.
    building_get(hut)->sub_type = static_cast<int16_t>(centre);
    int32_t prefecture = scene_building(BUILDING_PREFECTURE, 30, 30);
    ASSERT_GT(prefecture, 0);
    // Slot 0 holds the natives' target: the city's building they march on.
    formations[0].target_x = 30;
    formations[0].target_y = 30;
    formations[0].target_building_id = static_cast<int16_t>(prefecture);
    for (int32_t restless : {2, 0}) {
        city_current_record().natives_are_restless = restless;
        int32_t n = figure_create(CITY_PLAYER, FIGURE_NATIVE, 24, 21, 0);
        FigureRecord& f = figure_records[n];
        f.agent_for = static_cast<int16_t>(hut);
        f.action_state = 158;  // at home
        building_get(hut)->figure_id = static_cast<int16_t>(n);
        // The wait depends on the figure's id: with n = 5 it is 10 + 1 = 11 ticks at home, and the
        // native leaves on the twelfth. Using n here keeps the test exact whichever slot the
        // figure gets.
        scene_ticks(10 + n % 4);
        EXPECT_EQ(f.action_state, 158) << restless;  // still waiting out its ticks
        scene_ticks(1);
        if (restless) {
            EXPECT_EQ(f.action_state, 159);
            EXPECT_EQ(f.destination_x, 30);
            EXPECT_EQ(f.destination_y, 30);
            EXPECT_EQ(f.destination_building, prefecture);
        } else {
            EXPECT_EQ(f.action_state, 156);  // to the meeting by its centre
            EXPECT_LE(std::abs(f.destination_x - 20), 2);
            EXPECT_LE(std::abs(f.destination_y - 20), 2);
        }
        // Removed before the second round, so the restless native can't be mixed up with the calm
        // one at the same hut.
        figure_delete(n);
    }
}

// First tests which house a rioter sets alight from the road, with level 5 spared and level 6
// burned, then which building is chosen as its target.
TEST(Unrest, RioterTargetsAndTheBuildingsItBurns) {
    WalkerScene scene;
    scene_road(2, 20, 38, 20);
    int32_t low = scene_house(10, 19, 10);
    int32_t high = scene_house(12, 19, 10);
    ASSERT_GT(low, 0);
    ASSERT_GT(high, 0);
    building_get(low)->sub_type = 5;
    building_get(high)->sub_type = 6;
    int32_t r = figure_create(CITY_PLAYER, FIGURE_RIOTER, 10, 20, 0);
    EXPECT_EQ(figure_rioter_burn_adjacent(r), 0);  // a level 5 house beside the way stays
    // The figure is listed under its tile, so it must be unlinked while grid_offset still names
    // the old one and linked again once both x and grid_offset are changed. Otherwise the old
    // tile's list would keep it.
    figure_tile_unlink(r);
    FigureRecord* f = figure_get(r);
    f->x = 12;
    f->grid_offset = static_cast<int16_t>(map_grid_offset(12, 20));
    figure_tile_link(r);
    EXPECT_EQ(figure_rioter_burn_adjacent(r), 1);
    EXPECT_EQ(f->action_state, 120);
    EXPECT_EQ(f->direction, DIR_NORTH);
    EXPECT_EQ(building_get(high)->type, BUILDING_RUINS);
    EXPECT_EQ(building_get(low)->type, BUILDING_HOUSE_L0);

    // The target: earliest in the priority list, a warehouse by its first space.
    int32_t prefecture = scene_building(BUILDING_PREFECTURE, 20, 21);
    ASSERT_GT(prefecture, 0);
    EXPECT_EQ(figure_find_target_building(), prefecture);
    EXPECT_EQ(map_result_x, 20);
    EXPECT_EQ(map_result_y, 21);
    int32_t warehouse = scene_building(BUILDING_WAREHOUSE, 24, 21);
    ASSERT_GT(warehouse, 0);
    // The warehouse comes before the prefecture that was found a moment ago. The id returned is
    // the one after the warehouse's own, the space at (25, 21), one tile east of its corner.
    EXPECT_EQ(figure_find_target_building(), warehouse + 1);
    EXPECT_EQ(map_result_x, 25);
    EXPECT_EQ(map_result_y, 21);
}

}  // namespace
