// The legions' rules by their numbers: each fort's recruit need and the
// barracks' choice among them, the military academy on the way, the move and
// return orders with their skips, each soldier state's step, the standard's
// pictures, the formation pass's facing, healing, morale and timers, the
// legion presence the invaders avoid, and the distant battle's losses.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_update.h"
#include "city/figure_spawn.h"
#include "figures/action_legion.h"
#include "figures/figure.h"
#include "figures/figure_action.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/formation_legion.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "figures/figure_image.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "layout_places.h"
#include "open_land.h"
#include "shell/warning_post.h"

namespace {

// Makes a fort in use together with its legion. The soldier kind goes into sub_type before
// formation_create_legion runs, because that call gets nothing but the fort's id. On a fresh land
// the first fort's legion takes slot 1 and the next one slot 2, and the tests that name legions by
// slot count on this order of calls.
int32_t fort_of(int32_t soldier, int32_t x, int32_t y) {
    int32_t fort = building_create(CITY_PLAYER, BUILDING_FORT, x, y);
    BuildingRecord& b = building_records[fort];
    b.state = BUILDING_STATE_IN_USE;
    b.sub_type = static_cast<int16_t>(soldier);
    b.formation_id = static_cast<int16_t>(formation_create_legion(fort));
    return fort;
}

int32_t legion_of(int32_t fort) { return building_records[fort].formation_id; }

// Links the figure to its legion through formation_id alone. The legion's figure_ids and
// num_figures are not touched here, so a test that needs them calls formation_rebuild_members once
// its soldiers are made.
int32_t soldier(int32_t type, int32_t legion, int32_t x, int32_t y, int32_t state) {
    int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
    FigureRecord& f = figure_records[id];
    f.formation_id = static_cast<int16_t>(legion);
    f.action_state = static_cast<uint8_t>(state);
    // States 80 and 81 belong to the fort, where a soldier's place comes from the square and not
    // from the legion's current layout; the flag has to agree with the state from the start.
    f.use_square_layout = state == 80 || state == 81;
    return id;
}

// A soldier of a legion of its own, whose fort stands out of the way at (2, 35).
int32_t soldier_afield(int32_t type, int32_t x, int32_t y, int32_t state) {
    // The fort's tile is fixed, so this is called once per open_land_routed; a second call would
    // put another fort on the same ground.
    return soldier(type, legion_of(fort_of(type, 2, 35)), x, y, state);
}

// The figure's own ticks until its state is the one wanted (or the limit).
int32_t ticks_until_state(int32_t id, int32_t state, int32_t limit) {
    // The tick comes before the comparison, so a figure already in the wanted state still gets one
    // tick and the smallest result is 1. Running out of ticks gives -1, which is why callers test
    // for more than 0. Nothing but this figure is ticked: legions, enemies and missiles stand
    // still meanwhile.
    for (int32_t t = 1; t <= limit; t++) {
        tick_figure(id);
        if (figure_records[id].action_state == state) return t;
    }
    return -1;
}

// The warning hook is a plain function pointer and can't carry state, so the warnings collect
// here. A test clears the list before each order it wants to look at.
std::vector<int32_t> warnings_seen;
void record_warning(int32_t type) { warnings_seen.push_back(type); }

// A need is also the rank of the kind: 3 for heavy, 2 for javelin, 1 for fast and 0 for no recruit
// wanted. The rows with 15 and 16 members pin the edge of capacity. A legion away from its fort or
// under the curse asks for nobody, however few members it has.
TEST(LegionRules, EachFortsRecruitNeedByItsCountAndPlace) {
    struct Row {
        const char* what;
        int32_t soldier, members, max_figures, at_fort, cursed, need;
    } const rows[] = {
        {"heavy, empty", FIGURE_LEGION_HEAVY, 0, 16, 1, 0, 3},
        {"heavy, one short", FIGURE_LEGION_HEAVY, 15, 16, 1, 0, 3},
        {"heavy, full", FIGURE_LEGION_HEAVY, 16, 16, 1, 0, 0},
        {"javelin, one short", FIGURE_LEGION_JAVELIN, 15, 16, 1, 0, 2},
        {"javelin, full", FIGURE_LEGION_JAVELIN, 16, 16, 1, 0, 0},
        {"fast, one short", FIGURE_LEGION_FAST, 15, 16, 1, 0, 1},
        {"fast, empty", FIGURE_LEGION_FAST, 0, 16, 1, 0, 1},
        {"away from the fort", FIGURE_LEGION_HEAVY, 5, 16, 0, 0, 0},
        {"cursed", FIGURE_LEGION_JAVELIN, 5, 16, 1, 1, 0},
        {"over capacity", FIGURE_LEGION_JAVELIN, 16, 14, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t fort = fort_of(r.soldier, 10, 10);
        const int32_t l = legion_of(fort);
        for (int32_t k = 0; k < r.members; k++) soldier(r.soldier, l, 13, 9, 80);
        // The need depends on the member count, so the list has to be rebuilt before
        // formation_legion_update_need is asked.
        formation_rebuild_members();
        FormationRecord& m = formations[l];
        // A stale value that no row expects. It shows that the call writes the need in every row,
        // a 0 included, and doesn't merely leave the field as it was.
        m.legion_recruit_type = 7;
        m.is_at_fort = static_cast<uint8_t>(r.at_fort);
        m.cursed_lose_orders = static_cast<int16_t>(r.cursed);
        // Set last because the row for over capacity wants 14 places for 16 listed members; there
        // the need is 0 and not a negative difference.
        m.max_figures = static_cast<uint8_t>(r.max_figures);
        formation_legion_update_need(fort);
        EXPECT_EQ(m.legion_recruit_type, r.need);
    }
}

// With 16 members and room for 13, the excess is 16 - 13 = 3, so places 13, 14 and 15 of the list
// take state 82 and the first thirteen go on resting in 80.
TEST(LegionRules, TheExcessOverCapacityIsDisbandedFromTheEndOfTheList) {
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_JAVELIN, 10, 10);
    const int32_t l = legion_of(fort);
    for (int32_t k = 0; k < 16; k++) soldier(FIGURE_LEGION_JAVELIN, l, 13, 9, 80);
    formation_rebuild_members();
    FormationRecord& m = formations[l];
    // The ids are copied before the call, so the check follows the original order of the list even
    // if the call should change it.
    std::vector<int32_t> ids(m.figure_ids, m.figure_ids + 16);
    m.max_figures = 13;
    formation_legion_update_need(fort);
    for (int32_t k = 0; k < 16; k++) EXPECT_EQ(figure_records[ids[k]].action_state, k >= 13 ? 82 : 80) << k;
}

// The need decides first and distance only among equal needs. With the barracks at (20, 20), a
// fort at (31, 20) is 11 tiles off and one at (20, 30) is 10, so slot 2 wins. With 10 against 11
// it is slot 1, and at 10 against 10 the earlier slot stays chosen. Heavy legions drop out when
// the barracks has no weapons.
TEST(LegionRules, TheBarracksServesTheHighestNeedThenTheNearestFort) {
    // Legions in slots 1.. with their need and their fort's tile; the
    // barracks stands at (20, 20) with its weapons.
    struct Legion {
        int32_t soldier, fort_x, fort_y, away;
    };
    struct Row {
        const char* what;
        std::vector<Legion> legions;
        int32_t weapons, chosen;  // chosen: slot, 0 none
    } const rows[] = {
        {"heavy first with weapons", {{FIGURE_LEGION_FAST, 21, 21, 0}, {FIGURE_LEGION_JAVELIN, 22, 22, 0}, {FIGURE_LEGION_HEAVY, 35, 35, 0}}, 1, 3},
        {"no weapons: javelin", {{FIGURE_LEGION_FAST, 21, 21, 0}, {FIGURE_LEGION_JAVELIN, 35, 35, 0}, {FIGURE_LEGION_HEAVY, 22, 22, 0}}, 0, 2},
        {"javelin over a nearer fast", {{FIGURE_LEGION_FAST, 21, 21, 0}, {FIGURE_LEGION_JAVELIN, 35, 35, 0}}, 0, 2},
        {"the same need: the nearer fort", {{FIGURE_LEGION_JAVELIN, 31, 20, 0}, {FIGURE_LEGION_JAVELIN, 20, 30, 0}}, 0, 2},
        {"nearer by one", {{FIGURE_LEGION_JAVELIN, 30, 20, 0}, {FIGURE_LEGION_JAVELIN, 20, 31, 0}}, 0, 1},
        {"a full tie: the first", {{FIGURE_LEGION_JAVELIN, 30, 20, 0}, {FIGURE_LEGION_JAVELIN, 20, 30, 0}}, 0, 1},
        {"away at the battle", {{FIGURE_LEGION_HEAVY, 21, 21, 1}, {FIGURE_LEGION_FAST, 35, 35, 0}}, 3, 2},
        {"only heavy, no weapons", {{FIGURE_LEGION_HEAVY, 21, 21, 0}}, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 20, 20);
        building_records[barracks].state = BUILDING_STATE_IN_USE;
        building_records[barracks].loads_stored = static_cast<int16_t>(r.weapons);
        std::vector<int32_t> forts;
        for (const Legion& g : r.legions) forts.push_back(fort_of(g.soldier, g.fort_x, g.fort_y));
        // Lists first, needs second, choice last: each step reads what the one before it wrote.
        formation_rebuild_members();
        for (size_t i = 0; i < forts.size(); i++) {
            formation_legion_update_need(forts[i]);
            // The away flag is set after the need is worked out, so the legion at the battle keeps
            // its need of 3. What that row tests is the choice passing it over, not the need being
            // 0.
            formations[legion_of(forts[i])].in_distant_battle = static_cast<uint8_t>(r.legions[i].away);
        }
        // formation_legion_recruit is called directly here, so the test supplies the tile where
        // the recruit appears. These two globals carry it, and the recruit is expected to stand on
        // exactly (21, 19).
        map_result_x = 21;
        map_result_y = 19;
        EXPECT_EQ(formation_legion_recruit(barracks), r.chosen ? 1 : 0);
        if (!r.chosen) continue;
        // The chosen number is used as a slot directly, which holds because the forts were made in
        // the order of the row on a fresh land.
        const FormationRecord& m = formations[r.chosen];
        // The recruit has to be counted and listed by the call itself, since no rebuild follows.
        // The check stops the test here because the next line takes the first listed id.
        ASSERT_EQ(m.num_figures, 1);
        const FigureRecord& f = figure_records[m.figure_ids[0]];
        EXPECT_EQ(f.type, m.figure_type);
        EXPECT_EQ(f.x, 21);
        EXPECT_EQ(f.y, 19);
        EXPECT_EQ(f.use_square_layout, 1);
        EXPECT_EQ(f.action_state, 81);  // no academy
        // A heavy recruit takes one weapon; the others none.
        EXPECT_EQ(building_records[barracks].loads_stored, r.weapons - (m.figure_type == FIGURE_LEGION_HEAVY ? 1 : 0));
    }
}

// Full staff means the model's whole labour value: 19 workers of 20 already rule an academy out.
// Nearness is measured from the fort, so the academy beside the barracks is taken only when the
// other one is short.
TEST(LegionRules, ARecruitGoesByTheFullyStaffedAcademyNearestItsFort) {
    struct Row {
        const char* what;
        int32_t staff_near, staff_far;  // workers short of the model's value
        int32_t state, via_x;           // 85 by the academy at via_x, or 81 straight home
    } const rows[] = {
        {"both staffed: the nearer", 0, 0, 85, 9},
        {"the nearer one short: the farther", 1, 0, 85, 29},
        {"both short: straight to the fort", 1, 1, 81, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 30, 30);
        building_records[barracks].state = BUILDING_STATE_IN_USE;
        const int32_t fort = fort_of(FIGURE_LEGION_FAST, 5, 5);
        // The nearer academy is nearer the fort, the farther one nearer the barracks.
        const int32_t near = building_create(CITY_PLAYER, BUILDING_MILITARY_ACADEMY, 10, 5);
        const int32_t far = building_create(CITY_PLAYER, BUILDING_MILITARY_ACADEMY, 30, 25);
        // The model's labour value of the academy: 20 here.
        const int32_t saved_laborers = building_model[BUILDING_MILITARY_ACADEMY].laborers;
        // The model table is shared by every test in the program, so its value is saved above and
        // put back below. The fixed 20 makes a full academy one with 20 workers and a short one
        // 19.
        building_model[BUILDING_MILITARY_ACADEMY].laborers = 20;
        const int32_t laborers = 20;
        building_records[near].state = building_records[far].state = BUILDING_STATE_IN_USE;
        building_records[near].num_workers = static_cast<int16_t>(laborers - r.staff_near);
        building_records[far].num_workers = static_cast<int16_t>(laborers - r.staff_far);
        // A road beside each academy's west side.
        for (int32_t y = 0; y < 3; y++) {
            // The road tiles give each academy an entrance at x 9 or x 29. Those are the
            // destinations expected below, one tile west of the buildings' own x of 10 and 30.
            map_terrain[map_grid_offset(9, 5 + y)] |= TERRAIN_ROAD;
            map_terrain[map_grid_offset(29, 25 + y)] |= TERRAIN_ROAD;
        }
        formation_rebuild_members();
        formation_legion_update_need(fort);
        map_result_x = 31;
        map_result_y = 29;
        const int recruited = formation_legion_recruit(barracks);
        // Restored before the assertion, because a failing ASSERT leaves the test at once and the
        // changed model would leak into later tests.
        building_model[BUILDING_MILITARY_ACADEMY].laborers = saved_laborers;
        ASSERT_EQ(recruited, 1);
        const FigureRecord& f = figure_records[formations[legion_of(fort)].figure_ids[0]];
        EXPECT_EQ(f.action_state, r.state);
        // A recruit sent straight home has no academy to name, so its row leaves the destination
        // out.
        if (r.state == 85) {
            EXPECT_EQ(f.destination_x, r.via_x);
        }
    }
}

// Follows one recruit through states 85, 81 and 80: to the academy's tile, then home, then at
// rest. The academy itself isn't built; the destination is written by hand three tiles to the
// east.
TEST(LegionRules, ARecruitTrainsAtTheAcademyThenRestsAtItsFortPlace) {
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_JAVELIN, 20, 10);
    const int32_t l = legion_of(fort);
    const int32_t id = soldier(FIGURE_LEGION_JAVELIN, l, 5, 30, 85);
    // Cleared so that the first tick can be seen to set it. Without the square the recruit would
    // head for a place in the legion's field layout and not for its place at the fort.
    figure_records[id].use_square_layout = 0;
    figure_records[id].destination_x = 8;
    figure_records[id].destination_y = 30;
    formation_rebuild_members();
    tick_figure(id);
    EXPECT_EQ(formations[l].has_military_training, 1);  // from its first step on the way
    EXPECT_EQ(figure_records[id].use_square_layout, 1);
    // The state changes on the very tick of arrival, so the next check still finds the soldier on
    // the academy's tile at x 8.
    EXPECT_GT(ticks_until_state(id, 81, 200), 0);
    EXPECT_EQ(figure_records[id].x, 8);
    EXPECT_GT(ticks_until_state(id, 80, 1000), 0);
    // Its place at the fort: the parade tile (fort + 3, fort - 1) and the
    // square's place 0.
    EXPECT_EQ(figure_records[id].x, 23);
    EXPECT_EQ(figure_records[id].y, 9);
}

// Each bracket is tried at its lower edge and just below the next one: 75 and 99 both wait 12
// weeks, while 74 falls to 16. A recruit appears once the count has passed the delay, so 8 weeks
// of delay send it in week 9 and 48 weeks in week 49.
TEST(LegionRules, TheBarracksSendsARecruitByItsStaffingsDelay) {
    // Weeks counted past the delay of the staffing bracket: 100% 8, 75%
    // 12, 50% 16, 25% 32, below 25% 48; without staff nothing.
    struct Row {
        int32_t percent, delay;
    } const rows[] = {{100, 8}, {75, 12}, {99, 12}, {50, 16}, {74, 16}, {25, 32}, {49, 32}, {1, 48}, {24, 48}, {0, -1}};
    const int32_t laborers = building_model[BUILDING_BARRACKS].laborers;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.percent);
        open_land_routed();
        // A road right across the land on row 20, three rows below the barracks' own y of 17,
        // gives it a road tile to send its recruits from.
        for (int32_t x = 0; x < 40; x++) map_terrain[map_grid_offset(x, 20)] |= TERRAIN_ROAD;
        // The citizen grid is built from the terrain, so it has to be rebuilt after the road is
        // laid.
        route_grid_build_citizen();
        const int32_t fort = fort_of(FIGURE_LEGION_JAVELIN, 10, 22);
        const int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 20, 17);
        BuildingRecord& b = building_records[barracks];
        b.state = BUILDING_STATE_IN_USE;
        b.houses_covered = 200;  // no labour seeker
        building_update_highest_id();
        // A model of 100 laborers: one worker per percent.
        building_model[BUILDING_BARRACKS].laborers = 100;
        b.num_workers = static_cast<int16_t>(r.percent);
        // A global that earlier tests may have left set. At 0 no tower is calling, so the
        // barracks' turn goes to the recruit.
        sentry_request_weeks = 0;
        int32_t sent_in_week = -1;
        // Sixty weeks reach past the longest wait, which ends in week 49. A barracks without staff
        // uses up all of them and leaves -1.
        for (int32_t week = 1; week <= 60 && sent_in_week < 0; week++) {
            // The count read at the end of the loop and the fort's need both rest on the member
            // lists, so these are brought up to date every week.
            formation_rebuild_members();
            building_generate_figures();
            if (formations[legion_of(fort)].num_figures > 0) sent_in_week = week;
        }
        // Put back inside the loop, before the check, so that the next row and later tests find
        // the table as it was.
        building_model[BUILDING_BARRACKS].laborers = laborers;
        EXPECT_EQ(sent_in_week, r.delay < 0 ? -1 : r.delay + 1);
    }
}

// The barracks' sentry goes to the first staffed tower without one on its
// road network, walking from the barracks' road tile to the tower's; a tower
// with no road near it has its sentry taken away at once.
TEST(LegionRules, TheBarracksSendsASentryToTheFirstStaffedTowerWithoutOne) {
    open_land_routed();
    // Builds a tower with a chosen staff and road network. The network id is written by hand, so
    // the roads don't have to be joined for two towers to count as connected.
    auto tower = [](int32_t x, int32_t workers, int32_t network) {
        const int32_t id = building_create(CITY_PLAYER, BUILDING_TOWER, x, 10);
        BuildingRecord& t = building_records[id];
        t.state = BUILDING_STATE_IN_USE;
        t.num_workers = static_cast<int16_t>(workers);
        t.road_network_id = static_cast<uint8_t>(network);
        map_terrain[map_grid_offset(x, 12)] |= TERRAIN_ROAD;  // the road just below
        return id;
    };
    const int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 2, 20);
    building_records[barracks].state = BUILDING_STATE_IN_USE;
    building_records[barracks].road_network_id = 1;
    // The towers are made in the order in which they should be looked at, and each one before the
    // expected tower has its own reason to be passed over: no staff, a sentry already there, or
    // another road network.
    const int32_t unstaffed = tower(4, 0, 1);
    const int32_t manned = tower(8, 6, 1);
    // A tower counts as manned through its figure_id alone; this sentry has no link back to the
    // tower.
    building_records[manned].figure_id = static_cast<int16_t>(figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 8, 10, 0));
    const int32_t elsewhere = tower(12, 6, 2);
    const int32_t first = tower(16, 6, 1);
    const int32_t second = tower(20, 6, 1);
    // The starting tile is set again for each send because it travels in shared globals, which
    // other map queries may overwrite.
    auto send = [barracks] {
        map_result_x = 3;
        map_result_y = 23;
        return figure_sentry_send(barracks);
    };
    sentry_request_weeks = 0;
    EXPECT_EQ(send(), 0);  // no tower calling
    EXPECT_EQ(building_records[first].figure_id, 0);
    // One request is enough for all the sends that follow; the value isn't set again before them,
    // and each still finds a tower.
    sentry_request_weeks = 1;
    EXPECT_EQ(send(), 1);
    const int32_t s = building_records[first].figure_id;
    const FigureRecord* f = figure_get(s);
    // The following lines go through the pointer, so a missing sentry has to end the test here.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, FIGURE_TOWER_SENTRY);
    EXPECT_EQ(f->state, FIGURE_STATE_ALIVE);
    // The link runs both ways: the tower holds the sentry's id in figure_id and the sentry holds
    // the tower's in agent_for.
    EXPECT_EQ(f->agent_for, first);
    EXPECT_EQ(f->action_state, 174);
    EXPECT_EQ(f->x, 3);
    EXPECT_EQ(f->y, 23);
    // The destination is the road tile (16, 12) below the tower and not the tower's own tile (16,
    // 10).
    EXPECT_EQ(f->destination_x, 16);
    EXPECT_EQ(f->destination_y, 12);
    EXPECT_EQ(building_records[unstaffed].figure_id, 0);
    EXPECT_EQ(building_records[elsewhere].figure_id, 0);
    EXPECT_EQ(building_records[second].figure_id, 0);
    EXPECT_EQ(send(), 1);  // the next one asked goes to the next tower
    EXPECT_EQ(figure_get(building_records[second].figure_id)->agent_for, second);
    EXPECT_EQ(send(), 0);  // every tower of the network has its sentry
    // A tower with no road within two tiles: the sentry sent is removed at once.
    const int32_t roadless = building_create(CITY_PLAYER, BUILDING_TOWER, 30, 30);
    building_records[roadless].state = BUILDING_STATE_IN_USE;
    building_records[roadless].num_workers = 6;
    building_records[roadless].road_network_id = 1;
    // The send still reports 1, and the tower's figure_id still names the sentry, though its state
    // is already the one for removal.
    EXPECT_EQ(send(), 1);
    EXPECT_EQ(figure_get(building_records[roadless].figure_id)->state, FIGURE_STATE_REMOVE);
    // The request is a global, so it is cleared for the tests that follow.
    sentry_request_weeks = 0;
}

// A legion of n heavy soldiers standing in the field around (20, 20), listed.
int32_t legion_in_field(int32_t n, int32_t state = 84) {
    const int32_t fort = fort_of(FIGURE_LEGION_HEAVY, 5, 30);
    const int32_t l = legion_of(fort);
    for (int32_t k = 0; k < n; k++) {
        int32_t id = soldier(FIGURE_LEGION_HEAVY, l, 20, 20, state);
        // A marker: an order that sends a member sets the index back to 0, so a 7 found later
        // proves that the member was left alone.
        figure_records[id].reroute_index = 7;
    }
    // The list is rebuilt before the legion's place is written by hand, and the tests rely on the
    // figure_ids filled here.
    formation_rebuild_members();
    FormationRecord& m = formations[l];
    // The legion starts away from its fort, standing on the tile it was last ordered to. An order
    // to (20, 20) is therefore an order to stay, and a return order has an is_at_fort to change.
    m.is_at_fort = 0;
    m.x = m.destination_x = 20;
    m.y = m.destination_y = 20;
    m.has_military_training = 1;  // morale up to 100
    return l;
}

// Two outcomes are kept apart. A cursed legion, an order to its own tile and an unreachable tile
// change nothing at all. A second waver or a rout still takes the new destination, but no member
// is sent. At a first waver each member sent adds 10: 30 + 3 x 10 = 60.
TEST(LegionRules, AMoveOrderByTheLegionsMoraleWaverAndRout) {
    struct Row {
        const char* what;
        int32_t morale, waver, rout, cursed;
        int32_t to_x, to_y;
        int32_t sent;          // members that took state 83
        int32_t morale_after;  // +10 per member sent at a first waver
        int warned;            // warning 51 at morale 20 or less
        int moved;             // the legion's destination changed
    } const rows[] = {
        {"steady", 50, 0, 0, 0, 30, 30, 3, 50, 0, 1},
        {"morale 21", 21, 0, 0, 0, 30, 30, 3, 21, 0, 1},
        {"morale 20", 20, 0, 0, 0, 30, 30, 3, 20, 1, 1},
        {"first waver", 30, 1, 0, 0, 30, 30, 3, 60, 0, 1},
        {"first waver at 15", 15, 1, 0, 0, 30, 30, 3, 45, 1, 1},
        {"second waver", 30, 2, 0, 0, 30, 30, 0, 30, 0, 1},
        {"routing", 30, 0, 1, 0, 30, 30, 0, 30, 0, 1},
        {"cursed", 50, 0, 0, 1, 30, 30, 0, 50, 0, 0},
        {"its own tile", 50, 0, 0, 0, 20, 20, 0, 50, 0, 0},
        {"unreachable", 50, 0, 0, 0, 35, 5, 0, 50, 0, 0},
    };
    // The hook is global, so the one in place is kept and put back after the last row.
    auto* saved = warning_show_hook;
    warning_show_hook = record_warning;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        // A lake around (35, 5).
        for (int32_t y = 2; y <= 8; y++)
            for (int32_t x = 32; x <= 38; x++) map_terrain[map_grid_offset(x, y)] |= TERRAIN_WATER;
        // The middle tile is dry again. The order thus names a tile that could be stood on but
        // that no route reaches, which is a different case from ordering the legion into water.
        map_terrain[map_grid_offset(35, 5)] &= static_cast<uint16_t>(~TERRAIN_WATER);
        // Needed after the lake is drawn: reachability comes from this grid, and the old one would
        // still lead across.
        route_grid_build_citizen();
        const int32_t l = legion_in_field(3);
        FormationRecord& m = formations[l];
        m.morale = static_cast<int16_t>(r.morale);
        m.waver_count = static_cast<uint8_t>(r.waver);
        m.rout_count = static_cast<uint8_t>(r.rout);
        m.cursed_lose_orders = static_cast<int16_t>(r.cursed);
        warnings_seen.clear();
        // The warning looks at the morale before the rally. In the row that starts at 15 the
        // legion ends at 45 and the warning is still given.
        formation_legion_order_move(r.to_x, r.to_y, l);
        int32_t sent = 0;
        for (int32_t k = 0; k < 3; k++) {
            const FigureRecord& f = figure_records[m.figure_ids[k]];
            if (f.action_state == 83) {
                sent++;
                // A new order starts the search for a free place from the beginning, at the
                // member's own place.
                EXPECT_EQ(f.reroute_index, 0);
            } else {
                EXPECT_EQ(f.action_state, 84);
                EXPECT_EQ(f.reroute_index, 7);
            }
        }
        EXPECT_EQ(sent, r.sent);
        EXPECT_EQ(m.morale, r.morale_after);
        // True only for a list holding exactly one warning, number 51.
        EXPECT_EQ(warnings_seen == std::vector<int32_t>{51}, r.warned == 1);
        // 20 is where the legion stood ordered before, so a refused order must leave both
        // coordinates at that value.
        EXPECT_EQ(m.destination_x, r.moved ? r.to_x : 20);
        EXPECT_EQ(m.destination_y, r.moved ? r.to_y : 20);
    }
    warning_show_hook = saved;
}

// Members 1 and 2 are busy and keep their states, while 0 and 3 take the order. Member 3 matters
// most: it shows that a skipped member doesn't end the walk through the list. The same four
// members are tried under both kinds of order.
TEST(LegionRules, MembersFightingOrDyingKeepTheirStateUnderAnOrder) {
    for (int32_t order : {0, 1}) {
        SCOPED_TRACE(order ? "return" : "move");
        open_land_routed();
        const int32_t l = legion_in_field(4);
        FormationRecord& m = formations[l];
        figure_records[m.figure_ids[1]].action_state = FIGURE_ACTION_FIGHTING;
        figure_records[m.figure_ids[2]].action_state = FIGURE_ACTION_DYING;
        if (order) formation_legion_order_return(l);
        else formation_legion_order_move(30, 30, l);
        const int32_t taken = order ? 81 : 83;
        const int32_t expected[4] = {taken, FIGURE_ACTION_FIGHTING, FIGURE_ACTION_DYING, taken};
        for (int32_t k = 0; k < 4; k++) EXPECT_EQ(figure_records[m.figure_ids[k]].action_state, expected[k]) << k;
        // The legion as a whole follows the order even when some members can't: the flag turns to
        // 1 on a return and stays 0 on a move.
        EXPECT_EQ(m.is_at_fort, order ? 1 : 0);
    }
}

// The counterpart of the move order, with the same rally of 10 for each member sent at a first
// waver: 30 becomes 60. A second waver and a rout mark the legion as at its fort though nobody
// sets out, while the curse or a blocked home leaves the mark as it was.
TEST(LegionRules, AReturnOrderByTheLegionsWaverRoutAndCurse) {
    struct Row {
        const char* what;
        int32_t morale, waver, rout, cursed, home_blocked;
        int32_t sent, morale_after, at_fort;
    } const rows[] = {
        {"steady", 50, 0, 0, 0, 0, 3, 50, 1},
        {"first waver", 30, 1, 0, 0, 0, 3, 60, 1},
        {"second waver", 30, 2, 0, 0, 0, 0, 30, 1},
        {"routing", 30, 0, 2, 0, 0, 0, 30, 1},
        {"cursed", 50, 0, 0, 1, 0, 0, 50, 0},
        {"home unreachable", 50, 0, 0, 0, 1, 0, 50, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t l = legion_in_field(3);
        FormationRecord& m = formations[l];
        if (r.home_blocked) {
            // Water on the home tile alone makes the return impossible. The citizen grid is
            // rebuilt afterwards, or the order would still see dry land there.
            map_terrain[map_grid_offset(m.home_x, m.home_y)] |= TERRAIN_WATER;
            route_grid_build_citizen();
        }
        m.morale = static_cast<int16_t>(r.morale);
        m.waver_count = static_cast<uint8_t>(r.waver);
        m.rout_count = static_cast<uint8_t>(r.rout);
        m.cursed_lose_orders = static_cast<int16_t>(r.cursed);
        formation_legion_order_return(l);
        int32_t sent = 0;
        // Each comparison adds 0 or 1, so the sum is the number of members in state 81.
        for (int32_t k = 0; k < 3; k++) sent += figure_records[m.figure_ids[k]].action_state == 81;
        EXPECT_EQ(sent, r.sent);
        EXPECT_EQ(m.morale, r.morale_after);
        EXPECT_EQ(m.is_at_fort, r.at_fort);
    }
}

// Ten tiles of 15 units make 150. The javelin soldier needs 75 ticks to walk them, the fast one 50
// and the heavy one 150, each with one more tick in front for the route.
TEST(LegionRules, EachKindOfSoldierWalksAtItsSpeed) {
    // Steps of 1/15 tile per tick: javelin 2, fast 3, heavy 1; ten tiles
    // east take 150 units.
    struct Row {
        int32_t type, speed;
    } const rows[] = {{FIGURE_LEGION_JAVELIN, 2}, {FIGURE_LEGION_FAST, 3}, {FIGURE_LEGION_HEAVY, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        open_land_routed();
        const int32_t id = soldier_afield(r.type, 5, 20, 83);
        formation_rebuild_members();
        // The layout and the destination are written straight into the legion and the soldier
        // already stands in state 83, so no order is involved and nothing but the walk is timed.
        FormationRecord& m = formations[figure_records[id].formation_id];
        m.layout = FORMATION_LAYOUT_BLOCK;  // place 0 on the ordered tile
        m.destination_x = 15;
        m.destination_y = 20;
        // The limit of 400 leaves room for the slowest kind, which arrives at tick 151. The exact
        // count below is what pins the speed.
        const int32_t ticks = ticks_until_state(id, 84, 400);
        EXPECT_EQ(figure_records[id].x, 15);
        // The first tick finds the route; then 150 / speed ticks of walking.
        EXPECT_EQ(ticks, 150 / r.speed + 1);
    }
}

// The rows flood the tiles one after another in the order in which they are tried: the place
// itself, then north and clockwise around it, then the north of the second ring. Each row's
// soldier should end on the first tile left dry.
TEST(LegionRules, AnUnreachablePlaceIsTriedRingTileByRingTile) {
    struct Row {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> water;  // offsets from the place
        int32_t dx, dy;                                  // where the soldier stands at last
    } const rows[] = {
        {"its own place", {}, 0, 0},
        {"north of it", {{0, 0}}, 0, -1},
        {"north-east", {{0, 0}, {0, -1}}, 1, -1},
        {"east", {{0, 0}, {0, -1}, {1, -1}}, 1, 0},
        {"the whole first ring: the second ring's north", {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}, 0, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        // The offsets count from the ordered tile (25, 20). The soldier starts fifteen tiles west
        // of it, well clear of the water.
        for (auto [dx, dy] : r.water) map_terrain[map_grid_offset(25 + dx, 20 + dy)] |= TERRAIN_WATER;
        route_grid_build_citizen();
        const int32_t id = soldier_afield(FIGURE_LEGION_HEAVY, 10, 20, 83);
        formation_rebuild_members();
        FormationRecord& m = formations[figure_records[id].formation_id];
        m.layout = FORMATION_LAYOUT_BLOCK;
        m.destination_x = 25;
        m.destination_y = 20;
        EXPECT_GT(ticks_until_state(id, 84, 600), 0);
        EXPECT_EQ(figure_records[id].x, 25 + r.dx);
        EXPECT_EQ(figure_records[id].y, 20 + r.dy);
        // The index counts the tiles given up. With nothing flooded it is 0; with the place and
        // its eight neighbours flooded it is 9, and entry 9 is the tile two north.
        EXPECT_EQ(figure_records[id].reroute_index, static_cast<int32_t>(r.water.size()));
    }
}

// Three timers of the legion hold its soldiers where they stand: the target pick, the recent fight
// and the missile cooldown. Any one of them above 0 is enough, even for a soldier off its place.
TEST(LegionRules, AStandingSoldierOffItsPlaceWalksBackOnlyWhenNoTimerRuns) {
    struct Row {
        const char* what;
        int32_t pick, recent, cooldown, off_place, state;
    } const rows[] = {
        {"all quiet, off its place", 0, 0, 0, 1, 83},
        {"all quiet, on its place", 0, 0, 0, 0, 84},
        {"a javelin thrown", 1, 0, 0, 1, 84},
        {"a recent fight", 0, 1, 0, 1, 84},
        {"hit by missiles", 0, 0, 1, 1, 84},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        // Off its place means one tile east, at x 21, while the legion is ordered to x 20.
        const int32_t id = soldier_afield(FIGURE_LEGION_FAST, 20 + r.off_place, 20, 84);
        // Not 0, so that the return to state 83 can be seen to start the search over.
        figure_records[id].reroute_index = 5;
        formation_rebuild_members();
        FormationRecord& m = formations[figure_records[id].formation_id];
        m.layout = FORMATION_LAYOUT_BLOCK;
        m.destination_x = 20;
        m.destination_y = 20;
        // The ring tile tried last is where it stands when it is on its place.
        if (!r.off_place) figure_records[id].reroute_index = 0;
        m.enemy_target_pick = static_cast<int16_t>(r.pick);
        m.recent_fight = static_cast<int16_t>(r.recent);
        m.missile_cooldown = static_cast<int16_t>(r.cooldown);
        // A single tick decides: the soldier looks at its place and the timers at once and doesn't
        // wait for a later pass.
        tick_figure(id);
        EXPECT_EQ(figure_records[id].action_state, r.state);
        if (r.state == 83) {
            EXPECT_EQ(figure_records[id].reroute_index, 0);
        }
    }
}

// The range is strict: an enemy 9 tiles away draws a javelin and one at 10 doesn't. The ticks are
// counted one by one to show that the throw comes on tick 101 and not on tick 100.
TEST(LegionRules, AJavelinSoldierThrowsEveryHundredAndFirstTickAtAnEnemyCloserThanTen) {
    struct Row {
        int32_t distance;
        int thrown;
    } const rows[] = {{9, 1}, {10, 0}, {1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        open_land_routed();
        const int32_t id = soldier_afield(FIGURE_LEGION_JAVELIN, 20, 20, 84);
        formation_rebuild_members();
        FormationRecord& m = formations[figure_records[id].formation_id];
        m.layout = FORMATION_LAYOUT_BLOCK;
        m.destination_x = 20;
        m.destination_y = 20;
        const int32_t enemy = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 20 + r.distance, 20, 0);
        // Set by hand, since only the soldier is ticked and the enemy never takes a step of its
        // own. The distance therefore stays that of the row.
        figure_records[enemy].action_state = 152;
        // Counts the javelins in flight over the whole figure table, whoever threw them.
        auto javelins = [] {
            int32_t n = 0;
            for (const FigureRecord& f : figure_records) n += f.state == FIGURE_STATE_ALIVE && f.type == FIGURE_JAVELIN;
            return n;
        };
        for (int32_t t = 0; t < 100; t++) tick_figure(id);
        EXPECT_EQ(javelins(), 0);
        EXPECT_EQ(m.enemy_target_pick, 0);
        tick_figure(id);
        EXPECT_EQ(javelins(), r.thrown);
        // The throw starts the legion's timer at 6. It is the same timer that keeps a standing
        // soldier from walking back to its place.
        EXPECT_EQ(m.enemy_target_pick, r.thrown ? 6 : 0);
        if (!r.thrown) continue;
        EXPECT_EQ(figure_records[id].direction, 2);  // east
        // The next: 101 ticks after this one.
        for (int32_t t = 0; t < 100; t++) tick_figure(id);
        // Still the first javelin: it isn't ticked, so it hangs where it was thrown and can't be
        // told from a new one by the count.
        EXPECT_EQ(javelins(), 1);
        // The first javelin is cleared away so that the count of 1 after the next tick can only
        // mean a second throw.
        for (int32_t j = 1; j < FIGURE_CAPACITY; j++)
            if (figure_records[j].type == FIGURE_JAVELIN && figure_records[j].state != FIGURE_STATE_FREE) figure_delete(j);
        tick_figure(id);
        EXPECT_EQ(javelins(), 1);
    }
}

// Takes one soldier through the states in turn by writing each starting state by hand and ticking
// it until the expected end. The parts build on each other: every walk starts where the one before
// it ended.
TEST(LegionRules, TheFortStatesTheirStepsAndEnds) {
    open_land_routed();
    CityRecord& c = city_current_record();
    // The way to the distant battle leads to the city's exit point, so it has to be set before
    // state 87 is entered.
    c.exit_point_x = 38;
    c.exit_point_y = 20;
    const int32_t fort = fort_of(FIGURE_LEGION_FAST, 10, 10);
    const int32_t l = legion_of(fort);
    FormationRecord& m = formations[l];
    // 80 off its place walks back (81), and rests there (80).
    const int32_t a = soldier(FIGURE_LEGION_FAST, l, 20, 20, 80);
    formation_rebuild_members();
    tick_figure(a);
    EXPECT_EQ(figure_records[a].action_state, 81);
    EXPECT_GT(ticks_until_state(a, 80, 400), 0);
    // The legion's home tile equals this soldier's place because it is the first and only member
    // listed.
    EXPECT_EQ(figure_records[a].x, m.home_x);
    EXPECT_EQ(figure_records[a].y, m.home_y);
    // To the distant battle: at the exit it is away (89) and hidden.
    figure_records[a].action_state = 87;
    EXPECT_GT(ticks_until_state(a, 89, 400), 0);
    EXPECT_EQ(figure_records[a].x, 38);
    // Arrival and hiding are two ticks: the soldier enters 89 at the exit, and the next tick,
    // spent in that state, sets the ghost flag.
    tick_figure(a);
    EXPECT_EQ(figure_records[a].ghost, 1);
    EXPECT_EQ(figure_records[a].use_square_layout, 1);
    // Back (88): seen again at once, resting at its place at the end.
    figure_records[a].action_state = 88;
    tick_figure(a);
    EXPECT_EQ(figure_records[a].ghost, 0);
    EXPECT_GT(ticks_until_state(a, 80, 400), 0);
    EXPECT_EQ(figure_records[a].x, m.home_x);
    // Returning (148) ends at its place too.
    figure_records[a].action_state = 148;
    // The soldier already stands on its place after the walk before, so one tick is enough to end
    // in 80.
    tick_figure(a);
    EXPECT_EQ(figure_records[a].action_state, 80);
    // Disbanded (82): walks to where it came from and is removed there.
    const int32_t d = soldier(FIGURE_LEGION_FAST, l, 30, 30, 82);
    figure_records[d].source_x = 33;
    figure_records[d].source_y = 30;
    int32_t removed_after = 0;
    // The loop ends when the figure is no longer alive, so removed_after holds the tick of its
    // removal, or 200 if that never came. More than 1 shows that it walked the three tiles first
    // and wasn't removed on the spot.
    for (int32_t t = 1; t <= 200 && figure_records[d].state == FIGURE_STATE_ALIVE; t++) {
        tick_figure(d);
        removed_after = t;
    }
    EXPECT_EQ(figure_records[d].state, FIGURE_STATE_REMOVE);
    EXPECT_EQ(figure_records[d].x, 33);
    EXPECT_GT(removed_after, 1);
    // Its legion gone, a soldier starts dying at its next tick.
    const int32_t e = soldier(FIGURE_LEGION_FAST, l, 22, 22, 84);
    // The soldier keeps the formation_id of a legion that is gone, and that is the state the tick
    // has to notice.
    formation_delete(l);
    tick_figure(e);
    EXPECT_EQ(figure_records[e].action_state, FIGURE_ACTION_DYING);
}

// Distances count from the soldier at x 10. Enemies at 30 and 25 are 20 and 15 away, so the nearer
// is taken; 20 is still inside the range and 21 isn't. With both outside, at 22 and 21, the first
// one created is chosen although it is farther.
TEST(LegionRules, AChasingSoldierTakesTheNearestEnemyWithinTwentyElseTheFirst) {
    struct Row {
        const char* what;
        int32_t first_type, first_x, second_type, second_x;
        int32_t chosen;  // 1 the first created, 2 the second, 0 none
    } const rows[] = {
        {"the nearer", FIGURE_ENEMY_44, 30, FIGURE_ENEMY_44, 25, 2},
        {"at twenty against beyond", FIGURE_ENEMY_44, 31, FIGURE_ENEMY_44, 30, 2},
        {"none within twenty: the first", FIGURE_ENEMY_44, 32, FIGURE_ENEMY_44, 31, 1},
        {"a rioter", FIGURE_PREFECT, 12, FIGURE_RIOTER, 14, 2},
        {"a calm native is no enemy", FIGURE_NATIVE, 12, FIGURE_WOLF, 13, 0},
        {"the imperial legion", FIGURE_ENEMY_LEGION_HEAVY, 15, FIGURE_ENEMY_43, 16, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t id = soldier_afield(FIGURE_LEGION_FAST, 10, 20, 86);
        formation_rebuild_members();
        const int32_t one = figure_create(CITY_PLAYER, r.first_type, r.first_x, 20, 0);
        const int32_t two = figure_create(CITY_PLAYER, r.second_type, r.second_x, 20, 0);
        // Both get the same state, which for a native isn't the restless one. The row with the
        // native and the wolf therefore has no enemy and the soldier goes back to standing.
        figure_records[one].action_state = figure_records[two].action_state = 152;
        tick_figure(id);
        const FigureRecord& f = figure_records[id];
        const int32_t want = r.chosen == 1 ? one : r.chosen == 2 ? two : 0;
        EXPECT_EQ(f.target_figure_id, want);
        if (want) {
            EXPECT_EQ(f.action_state, 86);
            // The chase is recorded on both figures. The enemy's mark is what makes other soldiers
            // count its distance double.
            EXPECT_EQ(figure_records[want].targeted_by_figure_id, id);
            // The enemy's creation serial is kept beside its id, since the id is a slot and says
            // nothing about which figure holds it.
            EXPECT_EQ(f.target_creation_serial, figure_records[want].creation_serial);
            EXPECT_EQ(f.destination_x, figure_records[want].x);
        } else {
            EXPECT_EQ(f.action_state, 84);
        }
    }
    // A restless native is an enemy; an enemy already chased counts double.
    open_land_routed();
    const int32_t id = soldier_afield(FIGURE_LEGION_FAST, 10, 20, 86);
    const int32_t chased = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 14, 20, 0);
    const int32_t native = figure_create(CITY_PLAYER, FIGURE_NATIVE, 17, 20, 0);
    figure_records[native].action_state = 159;
    figure_records[chased].action_state = 152;
    // Any number but 0 marks the enemy as chased. Weighted, its distance of 4 becomes 8 and loses
    // to the native's 7.
    figure_records[chased].targeted_by_figure_id = 999;
    tick_figure(id);
    EXPECT_EQ(figure_records[id].target_figure_id, native);  // 7 against 4 x 2
}

// The morale picture steps once every 5 points, by whole division: 20 - morale / 5. So 99 gives 20
// - 19 = 1, 94 gives 20 - 18 = 2, and 4 gives 20. Full morale is the first picture and the lowest
// morale the last.
TEST(LegionRules, TheStandardShowsTheMoraleAndTheBanner) {
    struct Row {
        int32_t morale, picture;
    } const morale_rows[] = {{100, 0}, {99, 1}, {95, 1}, {94, 2}, {50, 10}, {5, 19}, {4, 20}, {0, 20}};
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_HEAVY, 10, 10);
    const int32_t l = legion_of(fort);
    FormationRecord& m = formations[l];
    // The standard is a figure made along with the legion, so it is there before any soldier is.
    const int32_t s = m.standard_figure_id;
    for (const Row& r : morale_rows) {
        m.morale = static_cast<int16_t>(r.morale);
        tick_figure(s);
        EXPECT_EQ(figure_records[s].image, figure_image_group(241) + r.picture) << r.morale;
    }
    // On the parade tile at the fort, on the ordered tile away from it.
    EXPECT_EQ(figure_records[s].x, 13);
    EXPECT_EQ(figure_records[s].y, 9);
    // A tile is 15 units wide and 7 is its middle: 13 x 15 + 7 = 202 across and 9 x 15 + 7 = 142
    // down.
    EXPECT_EQ(figure_records[s].exact_x, 13 * 15 + 7);
    EXPECT_EQ(figure_records[s].exact_y, 9 * 15 + 7);
    m.is_at_fort = 0;
    m.destination_x = 30;
    m.destination_y = 25;
    tick_figure(s);
    EXPECT_EQ(figure_records[s].x, 30);
    EXPECT_EQ(figure_records[s].y, 25);
    // Moving the standard also has to move it in the map's figure list, or the new tile wouldn't
    // know of it.
    EXPECT_EQ(map_figure_ids[map_grid_offset(30, 25)], s);
    // The banner: waving frames 0..7 by the count of 0..15, or still.
    struct Banner {
        // Each kind owns nine pictures in a row: eight that wave and then the still one. That puts
        // the next kind's first picture at 9 and the last kind's at 18.
        int32_t soldier, first, still;
    } const banners[] = {{FIGURE_LEGION_HEAVY, 0, 8}, {FIGURE_LEGION_JAVELIN, 9, 17}, {FIGURE_LEGION_FAST, 18, 26}};
    const int32_t g = figure_image_group(126);
    for (const Banner& b : banners) {
        SCOPED_TRACE(b.soldier);
        // The banner follows the legion's figure_type and not the fort, so changing this field
        // alone is enough to see the other kinds.
        m.figure_type = static_cast<int16_t>(b.soldier);
        m.all_in_place = 0;
        // Two counts share one picture. From 14 the tick makes 15, and 15 / 2 = 7 is the last
        // waving frame; the next tick wraps to 0, and picture 1 comes only at count 2.
        figure_records[s].anim_frame = 14;
        tick_figure(s);  // 15
        EXPECT_EQ(figure_records[s].cart_image, g + b.first + 7);
        tick_figure(s);  // back to 0
        EXPECT_EQ(figure_records[s].anim_frame, 0);
        EXPECT_EQ(figure_records[s].cart_image, g + b.first);
        tick_figure(s);  // 1
        EXPECT_EQ(figure_records[s].cart_image, g + b.first);
        tick_figure(s);  // 2
        EXPECT_EQ(figure_records[s].cart_image, g + b.first + 1);
        // Once every member is in place the picture no longer depends on the count.
        m.all_in_place = 1;
        tick_figure(s);
        EXPECT_EQ(figure_records[s].cart_image, g + b.still);
    }
}

// Layouts 1 and 3 look only at the north-south shift, 2 and 4 only at the east-west one. Layouts 0
// and 5 take the larger shift, and an even one goes to north-south: (2, -2) faces 0. Layouts 6 to
// 12 don't turn at all. No shift along the axis that counts leaves the facing at 9.
TEST(LegionRules, EachLayoutTurnsTheFormationByItsOwnAxis) {
    // Facing after the first member moved by (dx, dy) from 4 (south).
    struct Row {
        int32_t layout, dx, dy, facing;
    } const rows[] = {
        {1, 0, -1, 0}, {1, 0, 2, 4},  {1, 3, 0, 9},  {3, 0, -1, 0}, {3, -2, 1, 4},
        {2, -1, 0, 6}, {2, 1, 0, 2},  {2, 0, -3, 9}, {4, -1, 5, 6}, {4, 1, 0, 2},
        {0, 2, 1, 2},  {0, 1, 2, 4},  {0, 1, -1, 0}, {0, -2, -1, 6}, {0, -1, 1, 4},
        {5, 3, -2, 2}, {5, 2, -2, 0}, {0, 0, 0, 9},
        {6, 3, 0, 9},  {7, 0, 3, 9},  {8, -3, 0, 9}, {9, 0, -3, 9}, {10, 3, 3, 9}, {11, -3, 0, 9}, {12, 0, 3, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "layout " << r.layout << " by " << r.dx << "," << r.dy);
        open_land_routed();
        // formation_create is not called with 10: the army is made with 8 and gets its real layout
        // two lines below.
        const int32_t a = formation_create(FIGURE_ENEMY_44, r.layout == 10 ? 8 : r.layout, 0, 20, 20);
        FormationRecord& m = formations[a];
        m.layout = static_cast<int16_t>(r.layout);
        // The first member stands at the shift from (20, 20), so the pass sees it as having moved
        // from the previous place written below.
        const int32_t id = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 20 + r.dx, 20 + r.dy, 0);
        figure_records[id].formation_id = static_cast<int16_t>(a);
        figure_records[id].action_state = 152;
        m.x = m.prev_x_for_direction = 20;
        m.y = m.prev_y_for_direction = 20;
        m.direction = 9;  // no facing of its own yet
        formation_rebuild_members();
        formation_update_all(1);
        EXPECT_EQ(m.direction, r.facing);
        // The remembered place follows the member even when the facing stayed the same, so the
        // next pass measures from here.
        EXPECT_EQ(m.prev_x_for_direction, 20 + r.dx);
        EXPECT_EQ(m.prev_y_for_direction, 20 + r.dy);
    }
    // A held facing only counts down; while a missile flies the formation
    // faces as its first member does.
    open_land_routed();
    const int32_t a = formation_create(FIGURE_ENEMY_44, 1, 0, 20, 20);
    FormationRecord& m = formations[a];
    const int32_t id = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 20, 22, 0);
    figure_records[id].formation_id = static_cast<int16_t>(a);
    figure_records[id].action_state = 152;
    figure_records[id].direction = 6;
    m.x = m.prev_x_for_direction = 20;
    m.y = m.prev_y_for_direction = 20;
    m.direction = 9;
    // With a hold of 2 the pass takes it to 1 and does nothing else: the facing stays 9 and the
    // remembered place stays at 20, though the member is at 22.
    m.direction_hold = 2;
    formation_rebuild_members();
    formation_update_all(1);
    EXPECT_EQ(m.direction, 9);
    EXPECT_EQ(m.direction_hold, 1);
    EXPECT_EQ(m.prev_y_for_direction, 20);
    m.direction_hold = 0;
    // The member is still two tiles south, which would turn layout 1 to 4. The timer being above 0
    // gives the member's own 6 instead.
    m.enemy_target_pick = 3;
    formation_update_all(1);
    EXPECT_EQ(m.direction, 6);
}

// One pass takes one point of damage from a soldier in state 80 and from no other state listed
// here, not even from one on its way home in 81. The damage is an unsigned byte, so the row
// starting at 0 matters: a step below would wrap to 255.
TEST(LegionRules, RestingSoldiersHealOneAPass) {
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_HEAVY, 10, 10);
    const int32_t l = legion_of(fort);
    struct Row {
        int32_t state, damage, after;
    } const rows[] = {{80, 5, 4}, {80, 1, 0}, {80, 0, 0}, {81, 5, 5}, {84, 5, 5}, {148, 5, 5}};
    std::vector<int32_t> ids;
    for (const Row& r : rows) {
        ids.push_back(soldier(FIGURE_LEGION_HEAVY, l, 13, 9, r.state));
        figure_records[ids.back()].damage = static_cast<uint8_t>(r.damage);
    }
    formation_update_all(1);
    for (size_t i = 0; i < ids.size(); i++) EXPECT_EQ(figure_records[ids[i]].damage, rows[i].after) << rows[i].state;
}

// The shock moves 10 points for everyone. From a legion at 20 it takes its own side to 10 and 40
// and lifts the army from 60 to 70. The waver and rout counts are taken after that, so this legion
// counts as routing and not as wavering. An army at 20 does the same the other way round.
TEST(LegionRules, AFirstWaverShakesTheOtherSideAndSteadiesItsOwnSide) {
    // Morale of a legion away (slot 1), a second legion (slot 2) and an army.
    struct Row {
        const char* what;
        int32_t legion, legion_at_fort, army, flag;
        int32_t legion_after, other_after, army_after;
        int32_t waver, rout, army_rout;
    } const rows[] = {
        {"legion at 21", 21, 0, 60, 0, 21, 50, 60, 0, 0, 0},
        {"legion at 20", 20, 0, 60, 0, 10, 40, 70, 0, 1, 0},
        {"legion at 15: it routs after the shock", 15, 0, 60, 0, 5, 40, 70, 0, 1, 0},
        {"legion at 30: army at 20", 30, 0, 20, 0, 40, 60, 10, 0, 0, 1},
        {"at its fort it never wavers", 20, 1, 60, 0, 20, 50, 60, 0, 0, 0},
        {"only the first pass of the week", 20, 0, 60, 1, 20, 50, 60, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t f1 = fort_of(FIGURE_LEGION_HEAVY, 5, 5);
        const int32_t f2 = fort_of(FIGURE_LEGION_HEAVY, 5, 15);
        FormationRecord& one = formations[legion_of(f1)];
        FormationRecord& two = formations[legion_of(f2)];
        // Training raises the ceiling of morale, so that the rise of 10 isn't cut off for the
        // legions in the row where the army wavers.
        one.has_military_training = two.has_military_training = 1;
        // Being at the fort is told through the soldier's state alone, 80 or 84. The legion's own
        // flag isn't written here, so the pass has to work it out from its member.
        soldier(FIGURE_LEGION_HEAVY, legion_of(f1), 20, 20, r.legion_at_fort ? 80 : 84);
        soldier(FIGURE_LEGION_HEAVY, legion_of(f2), 8, 14, 80);
        const int32_t a = formation_create(FIGURE_ENEMY_LEGION_HEAVY, 8, 0, 30, 30);
        const int32_t e = figure_create(CITY_PLAYER, FIGURE_ENEMY_LEGION_HEAVY, 30, 30, 0);
        figure_records[e].formation_id = static_cast<int16_t>(a);
        figure_records[e].action_state = 152;
        one.morale = static_cast<int16_t>(r.legion);
        two.morale = 50;
        formations[a].morale = static_cast<int16_t>(r.army);
        // With 0 the pass does the wavering and with 1 it leaves morale as it is, as the last row
        // shows with a legion at 20.
        formation_update_all(r.flag);
        EXPECT_EQ(one.morale, r.legion_after);
        EXPECT_EQ(two.morale, r.other_after);
        EXPECT_EQ(formations[a].morale, r.army_after);
        // After the shock: 20 or less wavers, 10 or less routs.
        EXPECT_EQ(one.waver_count, r.waver);
        EXPECT_EQ(one.rout_count, r.rout);
        EXPECT_EQ(formations[a].waver_count, 0);
        EXPECT_EQ(formations[a].rout_count, r.army_rout);
    }
}

// The two counts exclude each other: 20 down to 11 adds a waver, and 10 or less adds a rout and no
// waver. The morale itself must come out unchanged, which sets this apart from a first waver with
// its shock.
TEST(LegionRules, AWaverOrRoutAtItsOwnBoundary) {
    struct Row {
        int32_t morale, waver, rout;
    } const rows[] = {{21, 0, 0}, {20, 1, 0}, {11, 1, 0}, {10, 0, 1}, {0, 0, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.morale);
        open_land_routed();
        const int32_t f1 = fort_of(FIGURE_LEGION_HEAVY, 5, 5);
        FormationRecord& m = formations[legion_of(f1)];
        soldier(FIGURE_LEGION_HEAVY, legion_of(f1), 20, 20, 84);
        m.morale = static_cast<int16_t>(r.morale);
        m.waver_count = 3;  // not a first waver: no shock
        formation_update_all(0);
        EXPECT_EQ(m.morale, r.morale);
        // The count goes on from 3, so a waver is seen as 4 and a rout leaves it at 3.
        EXPECT_EQ(m.waver_count, 3 + r.waver);
        EXPECT_EQ(m.rout_count, r.rout);
    }
}

// One legion goes through the weekly bookkeeping step by step, each pass starting from what the
// last one left. The second member is dying throughout and serves as the control: no order of the
// pass may change its state.
TEST(LegionRules, TheLegionTimersAndTheFightLayout) {
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_FAST, 5, 5);
    const int32_t l = legion_of(fort);
    FormationRecord& m = formations[l];
    const int32_t a = soldier(FIGURE_LEGION_FAST, l, 20, 20, 84);
    const int32_t b = soldier(FIGURE_LEGION_FAST, l, 21, 20, FIGURE_ACTION_DYING);
    CityRecord& c = city_current_record();
    // Each counts down by one while enemies are about; the curse too.
    m.cursed_lose_orders = 3;
    m.enemy_target_pick = 4;
    m.missile_cooldown = 2;
    m.recent_fight = 1;
    // Written by hand because no enemy exists yet; the countdown looks at this number in the city
    // record and not at the figures.
    c.figures_enemies_this_tick = 1;
    formation_update_all(1);
    EXPECT_EQ(m.cursed_lose_orders, 2);
    EXPECT_EQ(m.enemy_target_pick, 3);
    EXPECT_EQ(m.missile_cooldown, 1);
    EXPECT_EQ(m.recent_fight, 0);
    // Without enemies the three end at once; the curse runs on.
    c.figures_enemies_this_tick = 0;
    formation_update_all(1);
    EXPECT_EQ(m.cursed_lose_orders, 1);
    EXPECT_EQ(m.enemy_target_pick, 0);
    EXPECT_EQ(m.missile_cooldown, 0);
    // A member fighting marks a recent fight.
    figure_records[a].action_state = FIGURE_ACTION_FIGHTING;
    // The city's enemy count is still 0, which ends the timer in the pass before. The 6 found here
    // shows that a member fighting sets it all the same.
    formation_update_all(1);
    EXPECT_EQ(m.recent_fight, 6);
    // In the fight layout with an army about, every member not fighting or
    // dying attacks; with none, the layout before it comes back.
    figure_records[a].action_state = 84;
    // The layout to come back to is stored separately, so both fields are set: the fight layout
    // now and the open line for afterwards.
    m.layout = FORMATION_LAYOUT_ATTACK;
    m.prev_layout = FORMATION_LAYOUT_OPEN_LINE_Y;
    // The army gets a member, since the pass at the end of this part shows that a formation whose
    // last figure is deleted no longer counts as an army about.
    const int32_t army = formation_create(FIGURE_ENEMY_44, 8, 0, 35, 35);
    const int32_t e = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 35, 35, 0);
    figure_records[e].formation_id = static_cast<int16_t>(army);
    figure_records[e].action_state = 152;
    formation_update_all(1);
    EXPECT_EQ(figure_records[a].action_state, 86);
    EXPECT_EQ(figure_records[b].action_state, FIGURE_ACTION_DYING);
    EXPECT_EQ(m.layout, FORMATION_LAYOUT_ATTACK);
    figure_delete(e);
    formation_update_all(1);
    EXPECT_EQ(m.layout, FORMATION_LAYOUT_OPEN_LINE_Y);
    // Wavering, the members not fighting, dying or fleeing flee (148).
    m.waver_count = 1;
    figure_records[a].action_state = 84;
    formation_update_all(1);
    EXPECT_EQ(figure_records[a].action_state, 148);
    EXPECT_EQ(figure_records[b].action_state, FIGURE_ACTION_DYING);
}

// A month at the fort adds 5 up to the ceiling of 100, so 98 gives 100, and clears the months
// away, the waver and the rout. Away, the months count up and morale falls by 5 from the fourth
// month on. The count stands still at 100, and a recent fight stops both the count and the loss.
TEST(LegionRules, TheMonthsMoraleAtTheFortAndAway) {
    struct Row {
        const char* what;
        int32_t at_fort, recent, months, layout, morale;
        int32_t months_after, morale_after, layout_after;
    } const rows[] = {
        {"at the fort", 1, 0, 7, 6, 50, 0, 55, 2},
        {"at the fort, full", 1, 0, 0, 1, 98, 0, 100, 1},
        {"first month away", 0, 0, 0, 1, 50, 1, 50, 1},
        {"third month away", 0, 0, 2, 1, 50, 3, 50, 1},
        {"fourth month away", 0, 0, 3, 1, 50, 4, 45, 1},
        {"a hundred months", 0, 0, 100, 1, 50, 100, 45, 1},
        {"fighting lately", 0, 3, 5, 1, 50, 5, 50, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t fort = fort_of(FIGURE_LEGION_HEAVY, 5, 5);
        FormationRecord& m = formations[legion_of(fort)];
        m.has_military_training = 1;
        m.is_at_fort = static_cast<uint8_t>(r.at_fort);
        m.recent_fight = static_cast<int16_t>(r.recent);
        m.months_from_home = static_cast<uint8_t>(r.months);
        m.layout = static_cast<int16_t>(r.layout);
        // The layout put back in the first row: at the fort, layout 6 gives way to the one before
        // it, while layout 1 stays.
        m.prev_layout = 2;
        m.morale = static_cast<int16_t>(r.morale);
        // Both start at 2, so the rows at the fort show them cleared and the rows away show them
        // left alone.
        m.waver_count = m.rout_count = 2;
        formation_update_morale();
        EXPECT_EQ(m.months_from_home, r.months_after);
        EXPECT_EQ(m.morale, r.morale_after);
        EXPECT_EQ(m.layout, r.layout_after);
        EXPECT_EQ(m.waver_count, r.at_fort ? 0 : 2);
        EXPECT_EQ(m.rout_count, r.at_fort ? 0 : 2);
    }
}

// The squares lie on top of each other, so the value is highest in the middle. One soldier gives 1
// out to 7 tiles. Four give 2 out to 6 tiles and 1 at the seventh. Sixteen give 6 in the middle
// and out to 2 tiles.
TEST(LegionRules, TheLegionPresenceSpreadsByTheLegionsSize) {
    // Squares of radius 7 from one soldier, 6 from 4, 5 from 7, 4 from 10,
    // 3 from 13 and 2 from 16, each adding 1.
    const int32_t radii[6] = {7, 6, 5, 4, 3, 2};
    const int32_t thresholds[6] = {1, 4, 7, 10, 13, 16};
    // Sizes on both sides of each threshold, so that a square added one soldier too early or too
    // late shows.
    for (int32_t n : {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16}) {
        SCOPED_TRACE(n);
        open_land_routed();
        const int32_t fort = fort_of(FIGURE_LEGION_JAVELIN, 2, 37);
        const int32_t l = legion_of(fort);
        // The soldiers stand far off at (1, 1), outside every square around (20, 20), so none of
        // them adds the extra for a tile with a legion soldier.
        for (int32_t k = 0; k < n; k++) soldier(FIGURE_LEGION_JAVELIN, l, 1, 1, 84);
        formation_rebuild_members();
        // Written after the lists are rebuilt and before the map is, because the squares are drawn
        // around the legion's own place.
        formations[l].x = 20;
        formations[l].y = 20;
        formation_legion_presence_rebuild();
        // One step past the largest radius, to see that the map is 0 beyond it.
        for (int32_t d = 0; d <= 8; d++) {
            int32_t expected = 0;
            // Adds one for each square that the legion is large enough for and that reaches this
            // far.
            for (int32_t b = 0; b < 6; b++) expected += n >= thresholds[b] && radii[b] >= d;
            EXPECT_EQ(map_legion_presence[map_grid_offset(20 + d, 20)], expected) << "east " << d;
            // The diagonal must give the same numbers as the straight line: the areas are squares,
            // with no rounding off at the corners.
            EXPECT_EQ(map_legion_presence[map_grid_offset(20 - d, 20 - d)], expected) << "north-west " << d;
        }
    }
    // A legion soldier first on a tile adds 2 more per square; a legion past
    // slot 6 adds nothing.
    open_land_routed();
    const int32_t fort = fort_of(FIGURE_LEGION_JAVELIN, 2, 37);
    const int32_t l = legion_of(fort);
    for (int32_t k = 0; k < 4; k++) soldier(FIGURE_LEGION_JAVELIN, l, 22, 20, 84);
    formation_rebuild_members();
    formations[l].x = 20;
    formations[l].y = 20;
    // A full copy in slot 7 has everything an active legion has, so its slot is the only reason
    // left for it to add nothing.
    formations[7] = formations[l];
    formations[7].x = 30;
    formations[7].y = 30;
    formation_legion_presence_rebuild();
    // Four soldiers draw two squares, of radius 7 and 6, and the tile two east lies in both. Each
    // gives it 1 for the square and 2 for the soldier.
    EXPECT_EQ(map_legion_presence[map_grid_offset(22, 20)], 2 * 3);
    EXPECT_EQ(map_legion_presence[map_grid_offset(30, 30)], 0);
}

// The share is taken of the ten living members and rounded down: 9 in a hundred is 0.9 and removes
// nobody, 25 is 2.5 and removes two, 99 is 9.9 and removes nine. Only a complete loss ends the
// battle for the legion and marks it as home again.
TEST(LegionRules, ADistantBattlesLossesByTheirShare) {
    struct Row {
        int32_t percent, removed, home;
    } const rows[] = {{0, 0, 0}, {9, 0, 0}, {10, 1, 0}, {25, 2, 0}, {99, 9, 0}, {100, 10, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.percent);
        open_land_routed();
        const int32_t fort = fort_of(FIGURE_LEGION_HEAVY, 5, 5);
        const int32_t l = legion_of(fort);
        FormationRecord& m = formations[l];
        std::vector<int32_t> ids;
        for (int32_t k = 0; k < 10; k++) ids.push_back(soldier(FIGURE_LEGION_HEAVY, l, 20, 20, 89));
        // An eleventh member that is already dying. It is neither counted in the share nor
        // removed, not even at 100.
        const int32_t dying = soldier(FIGURE_LEGION_HEAVY, l, 20, 20, FIGURE_ACTION_DYING);
        formation_rebuild_members();
        m.in_distant_battle = 1;
        m.is_at_fort = 0;
        m.morale = 80;
        formation_legions_apply_losses(r.percent);
        // Morale drops to 5 whatever the losses, in the row without any loss too.
        EXPECT_EQ(m.morale, 5);
        int32_t removed = 0;
        for (size_t k = 0; k < ids.size(); k++) {
            const int gone = figure_records[ids[k]].state == FIGURE_STATE_REMOVE;
            removed += gone;
            // In list order: the first k go.
            EXPECT_EQ(gone, static_cast<int32_t>(k) < r.removed) << k;
        }
        EXPECT_EQ(removed, r.removed);
        EXPECT_EQ(figure_records[dying].state, FIGURE_STATE_ALIVE);
        EXPECT_EQ(m.is_at_fort, r.home);
        EXPECT_EQ(m.in_distant_battle, r.home ? 0 : 1);
    }
}

// Strength is the member count, doubled for heavy: 6 x 2 = 12 beats 11, but 5 x 2 = 10 doesn't. At
// 12 against 12 the earlier slot stays chosen, so a later legion has to be strictly stronger.
TEST(LegionRules, TheWarGodDisbandsTheStrongestLegionHeavyCountingTwice) {
    struct Row {
        const char* what;
        int32_t heavy, javelin;  // soldiers in slot 1 (heavy) and slot 2
        int32_t disbanded;       // slot
    } const rows[] = {
        {"6 heavy (12) over 11 javelin", 6, 11, 1},
        {"5 heavy (10) under 11 javelin", 5, 11, 2},
        {"a tie: the first", 6, 12, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t f1 = fort_of(FIGURE_LEGION_HEAVY, 5, 5);
        const int32_t f2 = fort_of(FIGURE_LEGION_JAVELIN, 5, 15);
        for (int32_t k = 0; k < r.heavy; k++) soldier(FIGURE_LEGION_HEAVY, legion_of(f1), 20, 20, 84);
        for (int32_t k = 0; k < r.javelin; k++) soldier(FIGURE_LEGION_JAVELIN, legion_of(f2), 25, 20, 84);
        formation_rebuild_members();
        EXPECT_EQ(formation_legion_strongest_disband(), 1);
        // Both legions are checked, because the one not chosen has to keep its orders and its
        // members' state. The chosen one gets a curse of 96 and its first member walks off in 82.
        for (int32_t slot : {1, 2}) {
            const FormationRecord& m = formations[slot];
            const int hit = slot == r.disbanded;
            EXPECT_EQ(m.cursed_lose_orders, hit ? 96 : 0) << slot;
            EXPECT_EQ(figure_records[m.figure_ids[0]].action_state, hit ? 82 : 84) << slot;
        }
    }
    open_land_routed();
    // On a land without any legion there is nothing to disband, and the result says so.
    EXPECT_EQ(formation_legion_strongest_disband(), 0);
}

// The numbers in a row are those before the tick, and the tick counts on before it picks: a timer
// of 15 draws as 16. In a fight the frame is then (16 - 12) / 2 = 2, so the picture is 96 + 5 + 8
// x 2. Dying at 32 gives 32 / 2 = 16, just past 15 and so frame 5. Most pictures come in sets of
// eight, one for each direction.
TEST(LegionRules, EachSoldiersPictureByStateAndKind) {
    // Groups: javelin 202, fast 232, heavy 204; d the drawn direction.
    struct Row {
        const char* what;
        int32_t type, state;
        int32_t timer, wait, anim;              // before the tick
        int32_t layout, all_in_place, cooldown;  // the legion's
        int32_t offset;                         // from the group's first picture
    } const rows[] = {
        // Fighting, facing its attack direction 5: frame 0 below timer 12.
        {"javelin fighting early", FIGURE_LEGION_JAVELIN, 150, 5, 0, 0, 0, 1, 0, 96 + 5},
        {"javelin fighting at 16", FIGURE_LEGION_JAVELIN, 150, 15, 0, 0, 0, 1, 0, 96 + 5 + 8 * 2},
        {"heavy fighting at 20", FIGURE_LEGION_HEAVY, 150, 19, 0, 0, 0, 1, 0, 96 + 5 + 8 * 4},
        {"fast fighting at 12", FIGURE_LEGION_FAST, 150, 11, 0, 0, 0, 1, 0, 96 + 5},
        // Dying: frames 0..3, then 4 to 15, 5 to 35, 6 to 63 of wait / 2.
        {"javelin dying at 1", FIGURE_LEGION_JAVELIN, 149, 0, 0, 0, 0, 1, 0, 144 + 0},
        {"javelin dying at 7", FIGURE_LEGION_JAVELIN, 149, 0, 6, 0, 0, 1, 0, 144 + 3},
        {"fast dying at 10", FIGURE_LEGION_FAST, 149, 0, 9, 0, 0, 1, 0, 144 + 4},
        {"heavy dying at 32", FIGURE_LEGION_HEAVY, 149, 0, 31, 0, 0, 1, 0, 152 + 5},
        {"heavy dying at 72", FIGURE_LEGION_HEAVY, 149, 0, 71, 0, 0, 1, 0, 152 + 6},
        // Standing, facing the legion's direction 3.
        {"javelin throwing at 8", FIGURE_LEGION_JAVELIN, 84, 7, 0, 0, 0, 1, 0, 96 + 3 + 8 * 4},
        {"javelin throwing at 20", FIGURE_LEGION_JAVELIN, 84, 19, 0, 0, 0, 1, 0, 96 + 3 + 8 * 5},
        {"javelin throwing at 31", FIGURE_LEGION_JAVELIN, 84, 30, 0, 0, 0, 1, 0, 96 + 3 + 8 * 5},
        {"javelin past the throw at 32", FIGURE_LEGION_JAVELIN, 84, 31, 0, 0, 0, 1, 0, 96 + 3},
        {"heavy, shields raised", FIGURE_LEGION_HEAVY, 84, 0, 0, 0, 0, 1, 2, 144 + 3},
        {"heavy, double line: no shields", FIGURE_LEGION_HEAVY, 84, 0, 0, 0, 1, 1, 2, 3},
        {"heavy, not all in place", FIGURE_LEGION_HEAVY, 84, 0, 0, 0, 0, 0, 2, 3},
        {"heavy, no missiles", FIGURE_LEGION_HEAVY, 84, 0, 0, 0, 0, 1, 0, 3},
        {"fast standing", FIGURE_LEGION_FAST, 84, 0, 0, 0, 0, 1, 2, 3},
        // Away at the battle: its own direction 6 and the frame counted on.
        {"javelin away, frame 5", FIGURE_LEGION_JAVELIN, 89, 0, 0, 4, 0, 1, 0, 6 + 8 * 5},
        {"heavy away, frame 0 after 11", FIGURE_LEGION_HEAVY, 89, 0, 0, 11, 0, 1, 0, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t id = soldier_afield(r.type, 20, 20, r.state);
        FigureRecord& f = figure_records[id];
        formation_rebuild_members();
        FormationRecord& m = formations[figure_records[id].formation_id];
        // The ordered tile is the soldier's own, so a standing soldier is on its place and the
        // tick doesn't send it walking in place of drawing it.
        m.destination_x = 20;
        m.destination_y = 20;
        m.layout = static_cast<int16_t>(r.layout);
        m.all_in_place = static_cast<int16_t>(r.all_in_place);
        m.missile_cooldown = static_cast<int16_t>(r.cooldown);
        // Three different facings, 3 for the legion, 6 for the soldier and 5 for its attack, so
        // the offset of the picture also tells which of them was used.
        m.direction = 3;
        f.direction = 6;
        f.attack_direction = 5;
        f.attack_timer = static_cast<uint8_t>(r.timer);
        f.wait_ticks = static_cast<int16_t>(r.wait);
        f.anim_frame = static_cast<uint8_t>(r.anim);
        // A lone soldier in state 150 has nobody to fight, and the tick would take it out of the
        // state under test.
        if (r.state == 150) {
            // Its opponent strikes back: the fight goes on through the tick.
            const int32_t e = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 20, 20, 0);
            FigureRecord& o = figure_records[e];
            o.action_state = f.action_state = 150;
            o.num_attackers = f.num_attackers = 1;
            // The two figures name each other as opponent and as first attacker, each with one
            // attacker, so the fight looks complete from both sides.
            o.opponent_id = o.attacker_id1 = static_cast<int16_t>(id);
            f.opponent_id = f.attacker_id1 = static_cast<int16_t>(e);
        }
        // Indexed by the distance of the type from FIGURE_LEGION_JAVELIN, so the order here has to
        // follow the types' numbers: javelin, fast, heavy.
        const int32_t groups[3] = {202, 232, 204};
        tick_figure(id);
        EXPECT_EQ(f.image, figure_image_group(groups[r.type - FIGURE_LEGION_JAVELIN]) + r.offset);
    }
}

// Takes a full legion through a real move order and lets it walk until it stands, once for each
// layout from 0 to 5. What is tested is the end: every member in 84 on the place that its position
// in the list gives it.
TEST(LegionRules, AMovedLegionStandsInEachOfItsLayouts) {
    for (int32_t layout = 0; layout <= 5; layout++) {
        SCOPED_TRACE(layout);
        open_land_routed();
        const int32_t fort = fort_of(FIGURE_LEGION_FAST, 2, 35);
        const int32_t l = legion_of(fort);
        std::vector<int32_t> ids;
        // They start as a block of four by four from (10, 10) whatever the layout, so most of them
        // have to find a new place and not merely shift along.
        for (int32_t k = 0; k < 16; k++) ids.push_back(soldier(FIGURE_LEGION_FAST, l, 10 + k % 4, 10 + k / 4, 84));
        formation_rebuild_members();
        FormationRecord& m = formations[l];
        m.x = m.destination_x = 10;
        m.y = m.destination_y = 10;
        m.layout = static_cast<int16_t>(layout);
        // The layout is set before the order goes out, so that the members head for their places
        // in it from the first step.
        formation_legion_order_move(22, 22, l);
        // All members advance together, one tick each per round. 400 rounds are ample for the fast
        // kind, which covers a tile in 5 ticks.
        for (int32_t t = 0; t < 400; t++)
            for (int32_t id : ids) tick_figure(id);
        for (int32_t k = 0; k < 16; k++) {
            const FigureRecord& f = figure_records[m.figure_ids[k]];
            EXPECT_EQ(f.action_state, 84) << k;
            // The table holds offsets from the ordered tile, so place k of a layout lies at (22,
            // 22) plus its entry. The member is looked up through figure_ids because its position
            // in that list is its place number.
            EXPECT_EQ(f.x, 22 + layout_places[layout][k][0]) << k;
            EXPECT_EQ(f.y, 22 + layout_places[layout][k][1]) << k;
        }
    }
}

}  // namespace
