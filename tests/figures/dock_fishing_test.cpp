// Sea trade and fishing by their edges: when a docked ship counts its dock
// lost or its trade done, where it moors by the dock's facing, how long it
// waits at the entry and the berth, a ship whose dock is pulled down on the
// way or that finds no way there, the dockers at the ship's side and the
// reservation they drop; the fishing boat's wait by its wharf's staffing, its
// boatyard, its wharf taken, its fishing time and its lost ways.
#include <gtest/gtest.h>

#include <array>

#include "city/city_message.h"
#include "figures/action_fishing.h"
#include "figures/action_ship.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "goods_scene.h"
#include "group_ids.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "scenario/trade.h"

namespace {

// Runs docks, trade ships, dockers and fishing boats through single edges of their rules and reads
// the records afterwards. Harbour and Fishery build a working pair of building and vessel, a test
// then changes a field or two, and either calls one rule directly or lets scene_ticks move
// everything. The pairs are linked from both ends, ship and dock by destination_building and
// dock_boat_id, boat and wharf by agent_for and wharf_boat_id, and many cases break one end to see
// how the other reacts. Both fixtures change global settings and put them back when destroyed, so
// each case builds its own.
constexpr int32_t DOCK_X = 8, DOCK_Y = 11;

// Open water from y = 14 down, where the boats find their ways.
void open_water() {
    // The water covers x 1 to 38 and y 14 to 29. The flag is added with |= so that other terrain
    // bits on those tiles survive.
    for (int32_t y = 14; y < 30; y++)
        for (int32_t x = 1; x < 39; x++) map_terrain[map_grid_offset(x, y)] |= TERRAIN_WATER;
    // Ways are found on a grid derived from the terrain, so it must be rebuilt after the tiles
    // change or the boats would still find no water.
    route_grid_build_water();
}

// Counts over the whole message list, so the result adds up from the last city_messages_reset,
// which both fixtures call when built.
int32_t messages_of(int32_t type) {
    int32_t n = 0;
    for (const CityMessage& m : city_messages) n += m.type == type;
    return n;
}

// A staffed dock with its ship lying at it, booked on trader record 1, and
// the river entry at (1, 30).
struct Harbour {
    // Members are set up in the order they are declared: the scene first, then the copies of the
    // globals, before the constructor body changes any of them. Moving the copies into the body
    // after those changes would save the wrong values.
    GoodsScene s;
    std::array<TraderRecord, TRADE_TRADER_COUNT> saved_traders = trade_traders;
    ScenarioSettings saved_settings = scenario_settings;
    int32_t dock, ship;
    explicit Harbour(int32_t orientation = 0) {
        city_messages_reset();
        ship_no_route_message_count = 0;
        dock = goods_dock(DOCK_X, DOCK_Y);
        BuildingRecord& d = building_records[dock];
        d.dock_orientation = static_cast<uint8_t>(orientation);
        CityRecord& c = city_current_record();
        c.nof_docks = 1;
        // The list is emptied before the one dock goes in, so a ship looking for a berth can find
        // no dock but this one.
        for (int16_t& k : c.docks_list) k = 0;
        c.docks_list[0] = static_cast<int16_t>(dock);
        scenario_settings.river_entry_x = 1;
        scenario_settings.river_entry_y = 30;
        // A blank trader record starts the ship with no loads booked, so a docker's tick does not
        // find the limit of 12 reached unless a test sets it.
        trade_traders[1] = TraderRecord{};
        ship = a_ship(ACTION_SHIP_DOCKED, 9, 14);
        figure_records[ship].destination_building = static_cast<int16_t>(dock);
        // The dock's end of the link. Without it the ship would count its dock as lost, as case 4
        // of the first test shows.
        d.dock_boat_id = static_cast<int16_t>(ship);
    }
    // This body runs before the scene member is destroyed. It puts back the saved globals and
    // takes the dock off the city's list.
    ~Harbour() {
        trade_traders = saved_traders;
        scenario_settings = saved_settings;
        ship_no_route_message_count = 0;
        CityRecord& c = city_current_record();
        c.nof_docks = 0;
        for (int16_t& k : c.docks_list) k = 0;
    }
    // Makes a ship on trader record 1 but links it to no dock; the caller sets
    // destination_building and dock_boat_id where the case needs them.
    int32_t a_ship(int32_t state, int32_t x, int32_t y) {
        int32_t id = figure_create(city_current, FIGURE_TRADE_SHIP, x, y, 0);
        FigureRecord& f = figure_records[id];
        f.action_state = static_cast<uint8_t>(state);
        f.trader_id = 1;
        f.trip_loads_sold = 12;
        return id;
    }
    // Links a docker and the dock both ways: agent_for names the dock, and the chosen slot of
    // dock_docker_ids names the docker. The slot matters where two dockers compete for the place
    // at the ship's side.
    int32_t docker(int32_t place, int32_t state) {
        int32_t id = figure_create(city_current, FIGURE_DOCKER, DOCK_X + 1, 10, 0);
        FigureRecord& f = figure_records[id];
        f.agent_for = static_cast<int16_t>(dock);
        f.action_state = static_cast<uint8_t>(state);
        building_records[dock].dock_docker_ids[place] = static_cast<int16_t>(id);
        return id;
    }
    BuildingRecord& d() { return building_records[dock]; }
    FigureRecord& s_() { return figure_records[ship]; }
};

TEST(DockRules, WhenADockedShipCountsItsDockLost) {
    struct Case {
        int what;  // 0 as it stands; 1 pulled down; 2 a wharf; 3 no workers; 4 no reservation; 5 another ship's
        int lost;
    };
    // The harbour is built anew for each row, since a row leaves its dock broken. Row 0 is the
    // control: nothing is changed and the dock is not lost.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{5, 1}}) {
        Harbour h;
        BuildingRecord& d = h.d();
        if (c.what == 1) d.state = BUILDING_STATE_DESTROYED;
        if (c.what == 2) d.type = BUILDING_WHARF;
        if (c.what == 3) d.num_workers = 0;
        if (c.what == 4) d.dock_boat_id = 0;
        // Any id other than the ship's own will do here; the dock is then held for somebody else.
        if (c.what == 5) d.dock_boat_id = static_cast<int16_t>(h.ship + 1);
        EXPECT_EQ(figure_ship_lost_dock(h.ship), c.lost) << c.what;
    }
}

TEST(DockRules, TheTradeIsDoneOnTheTenthIdleTickAndWheneverTheDockStopsWorking) {
    struct Case {
        int what;  // 0 idle dockers; 1 one unloading; 2 one unloading but dead; 3 pulled down; 4 no workers
        int16_t idle_before;
        int done;
        int16_t idle_after;
    };
    // An idle tick raises the count, 8 to 9, and the trade is done when a call finds 9, which
    // leaves the count at 11. A live docker at work holds the count still, and a dead one counts
    // for nothing. A dock that is down or without workers ends the trade at once, with the count
    // untouched at 0.
    const Case cases[] = {{0, 8, 0, 9}, {0, 9, 1, 11}, {0, 0, 0, 1}, {1, 9, 0, 9},
                          {2, 9, 1, 11}, {3, 0, 1, 0},  {4, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " after " << c.idle_before);
        Harbour h;
        h.docker(0, ACTION_DOCKER_IDLE);
        int32_t busy = h.docker(1, c.what == 1 || c.what == 2 ? ACTION_DOCKER_UNLOADING : ACTION_DOCKER_IDLE);
        // The action state stays at unloading and only the figure's life ends, so the rule has to
        // look at both.
        if (c.what == 2) figure_records[busy].state = FIGURE_STATE_FREE;
        if (c.what == 3) h.d().state = BUILDING_STATE_DESTROYED;
        if (c.what == 4) h.d().num_workers = 0;
        h.s_().dock_wait_ticks = static_cast<uint8_t>(c.idle_before);
        EXPECT_EQ(figure_ship_trade_done(h.ship), c.done);
        EXPECT_EQ(h.s_().dock_wait_ticks, c.idle_after);
    }
}

TEST(DockRules, ADockedShipFacesByItsDockAndSailsOutWhenItsDockStopsWorking) {
    struct Case {
        int32_t orientation;
        int what;  // 0 stays; 1 pulled down; 2 no workers; 3 reservation dropped
        int32_t facing;
    };
    // While the ship stays, its facing is (2 + 2 x orientation) % 8, so orientation 3 gives 8 % 8
    // = 0. In the last three rows the ship leaves and the 0 given for the facing is not checked.
    const Case cases[] = {{0, 0, 2}, {1, 0, 4}, {2, 0, 6}, {3, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " / " << c.what);
        Harbour h(c.orientation);
        h.docker(0, ACTION_DOCKER_UNLOADING);  // busy: the trade is not done
        // Set to 1 beforehand so that the reset by a docked ship can be seen. The reset is
        // expected in every row, even when the ship leaves in the same tick.
        ship_no_route_message_count = 1;
        if (c.what == 1) h.d().state = BUILDING_STATE_DESTROYED;
        if (c.what == 2) h.d().num_workers = 0;
        if (c.what == 3) h.d().dock_boat_id = 0;
        h.s_().dock_wait_ticks = 5;
        scene_ticks(1);
        FigureRecord& s = h.s_();
        EXPECT_EQ(ship_no_route_message_count, 0);
        if (c.what == 0) {
            EXPECT_EQ(s.action_state, ACTION_SHIP_DOCKED);
            EXPECT_EQ(s.direction, c.facing);
            EXPECT_EQ(s.dock_wait_ticks, 5);
        } else {
            // 115 is the state of a ship on its way out, aimed at the river entry (1, 30) that
            // Harbour sets.
            EXPECT_EQ(s.action_state, 115);
            EXPECT_EQ(s.dock_wait_ticks, 0);
            EXPECT_EQ(s.destination_x, 1);
            EXPECT_EQ(s.destination_y, 30);
        }
    }
}

TEST(DockRules, AShipWithIdleDockersLeavesOnItsTenthTickAndFreesTheShipside) {
    Harbour h;
    // Values no docker put there, so it shows when they are cleared: they must outlast the nine
    // idle ticks and go with the ship on the tenth.
    h.d().dock_shipside_docker = 77;
    h.d().dock_shipside_ticks = 99;
    scene_ticks(9);
    EXPECT_EQ(h.s_().action_state, ACTION_SHIP_DOCKED);
    EXPECT_EQ(h.d().dock_shipside_docker, 77);
    scene_ticks(1);
    EXPECT_EQ(h.s_().action_state, 115);
    EXPECT_EQ(h.d().dock_shipside_docker, 0);
    EXPECT_EQ(h.d().dock_shipside_ticks, 0);
}

TEST(DockRules, AnArrivingShipWaitsTwentyTicksThenMoorsByTheDocksFacing) {
    struct Case {
        int32_t orientation, x, y;
    };
    // The mooring tile is the middle one just outside the side the dock faces, taking the dock as
    // a square of three tiles. With the dock at (8, 11) the four tiles are (9, 10), (11, 12), (9,
    // 14) and (7, 12).
    const Case cases[] = {{0, DOCK_X + 1, DOCK_Y - 1},
                          {1, DOCK_X + 3, DOCK_Y + 1},
                          {2, DOCK_X + 1, DOCK_Y + 3},
                          {3, DOCK_X - 1, DOCK_Y + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Harbour h(c.orientation);
        // The dock has to be free before the new ship looks for one, or it would be sent to a
        // waiting berth instead.
        h.d().dock_boat_id = 0;
        figure_delete(h.ship);
        int32_t s = h.a_ship(ACTION_SHIP_ARRIVING, 30, 30);
        FigureRecord& f = figure_records[s];
        // Wrong on purpose: the arriving ship must set its own loads to 12 and 0, and from 3 and 4
        // the change can be seen.
        f.trip_loads_sold = 3;
        f.trip_loads_bought = 4;
        scene_ticks(20);
        EXPECT_EQ(f.action_state, ACTION_SHIP_ARRIVING);
        EXPECT_EQ(f.ghost, 1);
        EXPECT_EQ(f.trip_loads_sold, 12);
        EXPECT_EQ(f.trip_loads_bought, 0);
        EXPECT_EQ(f.wait_ticks, 20);
        scene_ticks(1);
        EXPECT_EQ(f.action_state, 111);
        EXPECT_EQ(f.destination_building, h.dock);
        // The dock is reserved as soon as the ship sets off for it, well before it moors, so
        // another arriving ship finds it taken.
        EXPECT_EQ(h.d().dock_boat_id, s);
        EXPECT_EQ(f.destination_x, c.x);
        EXPECT_EQ(f.destination_y, c.y);
        EXPECT_EQ(f.wait_ticks, 0);
    }
}

TEST(DockRules, WithTheDockTakenAShipWaitsAtABerthAndTriesAgainEveryFortyFirstTick) {
    Harbour h;  // the docked ship holds the dock
    int32_t s = h.a_ship(ACTION_SHIP_ARRIVING, 30, 30);
    FigureRecord& f = figure_records[s];
    // The entry wait is put at its end, so the next tick is the one on which the ship chooses
    // where to go.
    f.wait_ticks = 20;
    scene_ticks(1);
    // 113 is the way to a waiting berth, where 111 would be the way to the dock itself.
    EXPECT_EQ(f.action_state, 113);
    // The first pass's waiting tile of a dock facing 0.
    EXPECT_EQ(f.destination_x, DOCK_X + 2);
    EXPECT_EQ(f.destination_y, DOCK_Y - 2);
    // Lying at the berth, it asks again only after 40 ticks.
    f.action_state = ACTION_SHIP_AT_BERTH;
    f.wait_ticks = 0;
    // The dock is freed before the 40 ticks begin, so what holds the ship at its berth is its own
    // wait and not the lack of a dock.
    figure_delete(h.ship);
    h.d().dock_boat_id = 0;
    scene_ticks(40);
    EXPECT_EQ(f.action_state, ACTION_SHIP_AT_BERTH);
    scene_ticks(1);
    EXPECT_EQ(f.action_state, 111);
    EXPECT_EQ(h.d().dock_boat_id, s);
}

TEST(DockRules, AShipWithNoWayToItsDockIsGoneAndOnlyTheFirstSaysSoUntilAShipDocks) {
    Harbour h;
    figure_delete(h.ship);
    h.d().dock_boat_id = 0;
    // No water on this map: no ship finds a way.
    auto sail = [&]() {
        // The ship is put straight into state 111, under way to the dock, which skips the entry
        // wait and the choice of a dock.
        int32_t s = h.a_ship(111, 30, 30);
        figure_records[s].destination_building = static_cast<int16_t>(h.dock);
        figure_records[s].destination_x = DOCK_X + 1;
        figure_records[s].destination_y = DOCK_Y - 1;
        EXPECT_EQ(goods_run_until_gone(s, 3), 1);
    };
    // The first lost ship finds the count at 0, sends message 15 and leaves the count at 1. The
    // second finds 1 and is gone in silence. Once a docked ship has set the count back to 0, the
    // third sends the second message.
    sail();
    EXPECT_EQ(messages_of(15), 1);
    EXPECT_EQ(ship_no_route_message_count, 1);
    sail();
    EXPECT_EQ(messages_of(15), 1);
    // A ship lying at a dock lets the next one speak again.
    int32_t docked = h.a_ship(ACTION_SHIP_DOCKED, 9, 14);
    figure_records[docked].destination_building = static_cast<int16_t>(h.dock);
    // The reservation keeps this ship at the dock; without it the ship would take its dock as lost
    // and sail out.
    h.d().dock_boat_id = static_cast<int16_t>(docked);
    h.docker(0, ACTION_DOCKER_UNLOADING);
    scene_ticks(1);
    EXPECT_EQ(ship_no_route_message_count, 0);
    sail();
    EXPECT_EQ(messages_of(15), 2);
}

TEST(DockRules, AShipSailingToADockPulledDownTurnsBackInThatTick) {
    Harbour h;
    figure_delete(h.ship);
    open_water();
    int32_t s = h.a_ship(111, 30, 25);
    FigureRecord& f = figure_records[s];
    f.destination_building = static_cast<int16_t>(h.dock);
    // This target is (9, 18), inside the open water and away from the dock, so the ship has a real
    // way to sail and cannot be lost for want of a route.
    f.destination_x = DOCK_X + 1;
    f.destination_y = DOCK_Y + 7;
    h.d().dock_boat_id = static_cast<int16_t>(s);
    scene_ticks(3);
    // The ship must still be sailing here. If it had already turned back, the check after the dock
    // is pulled down would prove nothing.
    ASSERT_EQ(f.action_state, 111);
    ASSERT_EQ(f.state, FIGURE_STATE_ALIVE);
    h.d().state = BUILDING_STATE_DESTROYED;
    scene_ticks(1);
    EXPECT_EQ(f.action_state, 115);
    EXPECT_EQ(f.destination_x, 1);
    EXPECT_EQ(f.destination_y, 30);
    // Turning back is not the same as finding no way, so the message of the lost ships must not
    // appear.
    EXPECT_EQ(messages_of(15), 0);
}

TEST(DockerRules, TheDockDropsAShipWithTwelveLoadsBookedEitherWayOrLeaving) {
    struct Case {
        int16_t sold, bought;
        int32_t ship_state;
        int ship_gone, dropped;
    };
    // The two counts are judged separately: 11 sold and 11 bought make 22 together, yet the ship
    // is kept, while 12 of either drops it. A ship in state 115 or one that is gone is dropped
    // with nothing booked.
    const Case cases[] = {{11, 11, ACTION_SHIP_DOCKED, 0, 0}, {12, 0, ACTION_SHIP_DOCKED, 0, 1},
                          {0, 12, ACTION_SHIP_DOCKED, 0, 1},  {0, 0, 115, 0, 1},
                          {0, 0, ACTION_SHIP_DOCKED, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sold << "/" << c.bought << " " << c.ship_state << " " << c.ship_gone);
        Harbour h;
        // The docker's rule goes by the trader record's loads, not by the trip loads that a_ship
        // puts on the figure.
        trade_traders[1].loads_sold = c.sold;
        trade_traders[1].loads_bought = c.bought;
        int32_t w = h.docker(0, ACTION_DOCKER_RETURNING);
        figure_records[w].destination_x = 20;
        figure_records[w].destination_y = 10;
        if (c.ship_gone) figure_delete(h.ship);
        else h.s_().action_state = static_cast<uint8_t>(c.ship_state);
        h.s_().state = c.ship_gone ? FIGURE_STATE_FREE : FIGURE_STATE_ALIVE;
        // Only the docker's own tick.
        figure_current_id = w;
        // The action works on the figure named by figure_current_id. A whole scene tick would move
        // the ship too, and the ship could then change the reservation itself.
        figure_action_docker();
        EXPECT_EQ(h.d().dock_boat_id, c.dropped ? 0 : h.ship);
    }
}

TEST(DockerRules, UnloadingTakesEightyTicksAtTheShipsSideLoadingTenThereOrTwentyWaiting) {
    {
        Harbour h;
        int32_t w = h.docker(0, ACTION_DOCKER_UNLOADING);
        FigureRecord& f = figure_records[w];
        // The docker is dropped into the middle of its work, so the load it would have been given
        // has to be set by hand.
        f.resource = RESOURCE_OIL;
        scene_ticks(79);
        EXPECT_EQ(f.action_state, ACTION_DOCKER_UNLOADING);
        EXPECT_EQ(h.d().dock_shipside_docker, w);
        EXPECT_GE(h.d().dock_shipside_ticks, 119);
        scene_ticks(1);
        EXPECT_EQ(f.action_state, ACTION_DOCKER_IMPORT_OUT);
        // An unloading docker gives up the place as it walks off with its load. A loading docker,
        // in the next block, still holds it after turning idle.
        EXPECT_EQ(h.d().dock_shipside_docker, 0);
        EXPECT_NE(f.cart_image, 0);
    }
    {
        Harbour h;
        int32_t a = h.docker(0, ACTION_DOCKER_LOADING);
        figure_records[a].resource = RESOURCE_OIL;
        scene_ticks(9);
        EXPECT_EQ(figure_records[a].action_state, ACTION_DOCKER_LOADING);
        scene_ticks(1);
        EXPECT_EQ(figure_records[a].action_state, ACTION_DOCKER_IDLE);
        EXPECT_EQ(h.d().dock_shipside_docker, a);  // kept until another finds it idle
    }
    {
        Harbour h;
        int32_t a = h.docker(0, ACTION_DOCKER_UNLOADING);
        // Both dockers want the one place at the ship's side. The first gets it and, with 80 ticks
        // of unloading, holds it through all 20 of this check, so the second finishes by the
        // longer wait.
        int32_t b = h.docker(1, ACTION_DOCKER_LOADING);
        figure_records[a].resource = figure_records[b].resource = RESOURCE_OIL;
        scene_ticks(19);
        EXPECT_EQ(figure_records[b].action_state, ACTION_DOCKER_LOADING);
        EXPECT_EQ(h.d().dock_shipside_docker, a);
        scene_ticks(1);
        EXPECT_EQ(figure_records[b].action_state, ACTION_DOCKER_IDLE);
    }
    {
        // The place named for a figure that is none of the dock's workers is freed.
        Harbour h;
        int32_t b = h.docker(1, ACTION_DOCKER_LOADING);
        h.d().dock_shipside_docker = static_cast<int16_t>(h.ship);
        // Clearing the false holder uses up this tick: the docker has waited 1 tick and the place
        // is empty. It takes the place on the next tick.
        scene_ticks(1);
        EXPECT_EQ(h.d().dock_shipside_docker, 0);
        EXPECT_EQ(figure_records[b].wait_ticks, 1);
        scene_ticks(1);
        EXPECT_EQ(h.d().dock_shipside_docker, b);
    }
}

TEST(DockerRules, WhatTheDockersAreDoingByTheirStates) {
    struct Case {
        int32_t state, activity, present;
    };
    // Each row gives a docker's state, the trade activity seen from the ship and whether the dock
    // counts its dockers as present. States 132 and 133 are the two that count as present, and 132
    // is the one that gives activity 0.
    const Case cases[] = {{132, 0, 1}, {133, 1, 1}, {134, 2, 0}, {135, 1, 0}, {136, 2, 0},
                          {137, 2, 0}, {138, 1, 0}, {139, 1, 0}, {140, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Harbour h;
        // Slot 1 is used and not slot 0, so both functions have to look beyond the first slot.
        h.docker(1, c.state);
        EXPECT_EQ(figure_dock_trade_activity(h.ship), c.activity);
        EXPECT_EQ(figure_dock_dockers_present(h.dock), c.present);
        h.d().state = BUILDING_STATE_DESTROYED;
        // With the dock down the answer is 1 whatever the docker is doing, also for the states
        // that gave 0 or 2 just before.
        EXPECT_EQ(figure_dock_trade_activity(h.ship), 1);
    }
}

TEST(DockerRules, ADockersCartSitsAtItsOwnDirectionsOffset) {
    const int8_t offsets[8][2] = {{13, -7}, {18, -1}, {12, 7}, {0, 11}, {-13, 6}, {-18, -1}, {-13, -7}, {0, -12}};
    Harbour h;
    SpacedGroupIds ids;
    int32_t warehouse = goods_building(BUILDING_WAREHOUSE, 24, 7);
    int32_t w = h.docker(0, ACTION_DOCKER_STORING);
    FigureRecord& f = figure_records[w];
    f.destination_building = static_cast<int16_t>(warehouse);
    f.resource = RESOURCE_OIL;
    int32_t first = 0;
    for (int32_t d = 0; d < 8; d++) {
        SCOPED_TRACE(d);
        // State and wait are set again for each direction, so a change made by one tick cannot
        // carry over into the next round.
        f.action_state = ACTION_DOCKER_STORING;
        f.wait_ticks = 0;
        f.direction = static_cast<int8_t>(d);
        scene_ticks(1);
        EXPECT_EQ(f.cart_offset_x, offsets[d][0]);
        EXPECT_EQ(f.cart_offset_y, offsets[d][1]);
        // The picture for direction 0 serves as the base, so the check asks for eight pictures in
        // a row without knowing where they begin.
        if (d == 0) first = f.cart_image;
        EXPECT_EQ(f.cart_image, first + d);
        EXPECT_EQ(f.image, spaced_group(107) + d);
    }
    // A docker whose dock is gone goes with it.
    h.d().state = BUILDING_STATE_DESTROYED;
    EXPECT_EQ(goods_run_until_gone(w, 2), 1);
}

// A wharf at (10, 20) facing by its orientation, its boat lying at it.
struct Fishery {
    // As in Harbour, the scene comes first and the settings are copied before the constructor body
    // changes the fishing points.
    GoodsScene s;
    ScenarioSettings saved_settings = scenario_settings;
    int32_t wharf, boat;
    explicit Fishery(int32_t workers = 10, int32_t needed = 10) {
        city_messages_reset();
        fishing_no_route_message_wait = 0;
        building_model[BUILDING_WHARF].laborers = needed;
        wharf = a_wharf(10, 20, 0);
        building_records[wharf].num_workers = static_cast<int16_t>(workers);
        boat = figure_create(city_current, FIGURE_FISHING_BOAT, 11, 19, 0);
        FigureRecord& f = figure_records[boat];
        f.agent_for = static_cast<int16_t>(wharf);
        f.action_state = ACTION_BOAT_AT_WHARF;
        // The source tile is the boat's mooring, the way home from fishing. (11, 19) is the
        // wharf's (10, 20) plus (1, -1), the offset for orientation 0.
        f.source_x = 11;
        f.source_y = 19;
        building_records[wharf].wharf_boat_id = static_cast<int16_t>(boat);
        // A coordinate of -1 marks an unused fishing point. All eight are cleared first, so the
        // single point at (30, 30) is the one a boat can pick.
        for (int32_t i = 0; i < 8; i++) scenario_settings.fishing_point_x[i] = scenario_settings.fishing_point_y[i] = -1;
        scenario_settings.fishing_point_x[0] = 30;
        scenario_settings.fishing_point_y[0] = 30;
    }
    ~Fishery() {
        scenario_settings = saved_settings;
        fishing_no_route_message_wait = 0;
    }
    // Static, so a test can add further wharves beside the fixture's own. The wharf is in use and
    // has workers, but no boat is linked to it.
    static int32_t a_wharf(int32_t x, int32_t y, int32_t orientation) {
        int32_t w = building_create(city_current, BUILDING_WHARF, x, y);
        building_records[w].state = BUILDING_STATE_IN_USE;
        building_records[w].num_workers = 10;
        building_records[w].dock_orientation = static_cast<uint8_t>(orientation);
        return w;
    }
    FigureRecord& b() { return figure_records[boat]; }
};

TEST(FishingRules, TheBoatSailsOutByTheWharfsStaffing) {
    struct Case {
        int32_t workers, needed, ticks;
    };
    // (102 - p) x 5 ticks at p percent.
    const Case cases[] = {{10, 10, 10}, {99, 100, 15}, {50, 100, 260}, {1, 100, 505}};
    // At 50 of 100 workers the wait is (102 - 50) x 5 = 260 ticks, and at full staffing it is
    // still 2 x 5 = 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workers);
        Fishery h(c.workers, c.needed);
        int32_t t = 0;
        // t ends as the number of ticks until the boat left. The bound of 1000 lies well above the
        // longest wait of 505, so a boat that never sails fails the count and does not hang the
        // test.
        for (; t < 1000 && h.b().action_state == ACTION_BOAT_AT_WHARF; t++) scene_ticks(1);
        EXPECT_EQ(t, c.ticks);
        EXPECT_EQ(h.b().action_state, ACTION_BOAT_TO_FISH);
        EXPECT_EQ(h.b().destination_x, 30);
        EXPECT_EQ(h.b().destination_y, 30);
    }
    // No workers, or a catch waiting for its cart: the boat stays in.
    for (int catch_waiting : {0, 1}) {
        // One cause at a time: the first round has no workers and no catch, the second has full
        // staffing and one load waiting.
        Fishery h(catch_waiting ? 10 : 0, 10);
        building_records[h.wharf].wharf_catch_loads = static_cast<int16_t>(catch_waiting);
        // 600 ticks is more than the longest wait at any staffing in the table, so the boat is
        // held back and not merely slow.
        scene_ticks(600);
        EXPECT_EQ(h.b().action_state, ACTION_BOAT_AT_WHARF) << catch_waiting;
        EXPECT_EQ(h.b().wait_ticks, 0);
    }
}

TEST(FishingRules, WithNoFishingPointTheBoatLooksAgainEachPeriod) {
    Fishery h;
    scenario_settings.fishing_point_x[0] = scenario_settings.fishing_point_y[0] = -1;
    scene_ticks(10);
    EXPECT_EQ(h.b().action_state, ACTION_BOAT_AT_WHARF);
    // A failed search starts the wait over at 0, so at full staffing the next look comes after
    // another 10 ticks and not on the following one.
    EXPECT_EQ(h.b().wait_ticks, 0);
    // The new point goes into slot 3 with the slots before it unused, so the search must pass over
    // empty ones.
    scenario_settings.fishing_point_x[3] = 25;
    scenario_settings.fishing_point_y[3] = 22;
    scene_ticks(9);
    EXPECT_EQ(h.b().action_state, ACTION_BOAT_AT_WHARF);
    scene_ticks(1);
    EXPECT_EQ(h.b().action_state, ACTION_BOAT_TO_FISH);
    EXPECT_EQ(h.b().destination_x, 25);
    EXPECT_EQ(h.b().destination_y, 22);
}

TEST(FishingRules, ANewBoatWaitsFiftyTicksAtItsYardForAFreeWharfAndMoorsByItsFacing) {
    struct Case {
        int32_t orientation, dx, dy;
    };
    const Case cases[] = {{0, 1, -1}, {1, 2, 1}, {2, 1, 2}, {3, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Fishery h;
        // The fixture's own wharf is taken out, or the new boat might be given that one and not
        // the wharf under test.
        building_records[h.wharf].state = BUILDING_STATE_DESTROYED;
        int32_t yard = building_create(city_current, BUILDING_SHIPYARD, 20, 4);
        building_records[yard].state = BUILDING_STATE_IN_USE;
        int32_t w = Fishery::a_wharf(30, 20, c.orientation);
        FigureRecord& f = h.b();
        f.agent_for = static_cast<int16_t>(yard);
        f.action_state = ACTION_BOAT_AT_SHIPYARD;
        f.wait_ticks = 0;
        building_records[yard].figure_id = static_cast<int16_t>(h.boat);
        // The wharf held by another live boat first: the new one keeps waiting.
        int32_t other = figure_create(city_current, FIGURE_FISHING_BOAT, 35, 35, 0);
        figure_records[other].agent_for = static_cast<int16_t>(w);
        figure_records[other].action_state = ACTION_BOAT_AT_WHARF;
        building_records[w].wharf_boat_id = static_cast<int16_t>(other);
        // A whole wait of 50 ticks passes with the wharf taken. The boat stays at the yard and
        // starts again from 0, which is why the next check needs a full 49 and 1.
        scene_ticks(50);
        EXPECT_EQ(f.action_state, ACTION_BOAT_AT_SHIPYARD);
        EXPECT_EQ(f.wait_ticks, 0);
        building_records[w].wharf_boat_id = 0;
        figure_delete(other);
        scene_ticks(49);
        EXPECT_EQ(f.action_state, ACTION_BOAT_AT_SHIPYARD);
        scene_ticks(1);
        EXPECT_EQ(f.action_state, ACTION_BOAT_TO_WHARF);
        EXPECT_EQ(f.agent_for, w);
        EXPECT_EQ(building_records[w].wharf_boat_id, h.boat);
        // The yard must let go of the boat when the wharf takes it over; otherwise two buildings
        // would name the same figure.
        EXPECT_EQ(building_records[yard].figure_id, 0);
        EXPECT_EQ(f.destination_x, 30 + c.dx);
        EXPECT_EQ(f.destination_y, 20 + c.dy);
        // The source is set to the mooring tile together with the destination, as later trips lead
        // back to it.
        EXPECT_EQ(f.source_x, 30 + c.dx);
        EXPECT_EQ(f.source_y, 20 + c.dy);
    }
}

TEST(FishingRules, ABoatWhoseWharfTookAnotherLooksForAFreeOneOrIsGone) {
    for (int second_wharf : {1, 0}) {
        SCOPED_TRACE(second_wharf);
        Fishery h;
        int32_t other = figure_create(city_current, FIGURE_FISHING_BOAT, 35, 35, 0);
        figure_records[other].agent_for = static_cast<int16_t>(h.wharf);
        figure_records[other].action_state = ACTION_BOAT_AT_WHARF;
        // The wharf now names the other boat, while the fixture's boat still names the wharf. That
        // one-sided link is what tells the boat it has lost its place.
        building_records[h.wharf].wharf_boat_id = static_cast<int16_t>(other);
        // The second wharf moors its boat at (31, 16), on the open water.
        open_water();
        int32_t w = second_wharf ? Fishery::a_wharf(30, 14, 2) : 0;
        scene_ticks(1);
        if (second_wharf) {
            EXPECT_EQ(h.b().action_state, ACTION_BOAT_TO_WHARF);
            EXPECT_EQ(h.b().agent_for, w);
            EXPECT_EQ(building_records[w].wharf_boat_id, h.boat);
            // The boat that lost its place must not take the old wharf back from the one that now
            // holds it.
            EXPECT_EQ(building_records[h.wharf].wharf_boat_id, other);
            EXPECT_EQ(h.b().destination_x, 31);
            EXPECT_EQ(h.b().destination_y, 16);
        } else {
            EXPECT_EQ(h.b().state, FIGURE_STATE_FREE);
        }
    }
}

TEST(FishingRules, ABoatFishesTwoHundredTicksAndBringsItsCatchToTheWharf) {
    Fishery h;
    FigureRecord& f = h.b();
    f.action_state = ACTION_BOAT_FISHING;
    f.wait_ticks = 0;
    scene_ticks(199);
    EXPECT_EQ(f.action_state, ACTION_BOAT_FISHING);
    scene_ticks(1);
    EXPECT_EQ(f.action_state, ACTION_BOAT_CATCH_HOME);
    EXPECT_EQ(f.wait_ticks, 0);
    // With the catch aboard the boat heads for its source tile, the mooring that Fishery set at
    // (11, 19).
    EXPECT_EQ(f.destination_x, 11);
    EXPECT_EQ(f.destination_y, 19);
    // Fishing where it lies: home at once, the catch booked on the wharf.
    scene_ticks(1);
    EXPECT_EQ(f.action_state, ACTION_BOAT_AT_WHARF);
    EXPECT_EQ(building_records[h.wharf].wharf_catch_loads, 1);
    EXPECT_EQ(building_records[h.wharf].figure_spawn_delay, 1);
}

TEST(FishingRules, NoWayToTheFishStopsTheBoatWhereItIs) {
    Fishery h;  // no water: no way anywhere
    FigureRecord& f = h.b();
    f.action_state = ACTION_BOAT_TO_FISH;
    f.destination_x = 30;
    f.destination_y = 30;
    // Taken before the tick, so the check below shows that the boat did not move. Its state goes
    // back to being at the wharf and its destination to the mooring.
    int32_t x = f.x, y = f.y;
    scene_ticks(1);
    EXPECT_EQ(f.action_state, ACTION_BOAT_AT_WHARF);
    EXPECT_EQ(f.x, x);
    EXPECT_EQ(f.y, y);
    EXPECT_EQ(f.destination_x, 11);
    EXPECT_EQ(f.destination_y, 19);
}

TEST(FishingRules, ABoatWithNoWayToANewWharfIsGoneAndOnlyOneInThirteenSaysSo) {
    Fishery h;
    // The wharf's own boat is removed, since each round below links a new boat to the same wharf.
    figure_delete(h.boat);
    for (int32_t n = 1; n <= 14; n++) {
        SCOPED_TRACE(n);
        int32_t b = figure_create(city_current, FIGURE_FISHING_BOAT, 20, 30, 0);
        figure_records[b].agent_for = static_cast<int16_t>(h.wharf);
        figure_records[b].action_state = ACTION_BOAT_TO_WHARF;
        figure_records[b].destination_x = 11;
        figure_records[b].destination_y = 19;
        // The wharf has to name the new boat, or the boat would count its place as taken and look
        // for another wharf before the missing way could matter.
        building_records[h.wharf].wharf_boat_id = static_cast<int16_t>(b);
        EXPECT_EQ(goods_run_until_gone(b, 2), 1);
        // The first boat finds the wait at 0, sends message 118 and sets the wait to 12. Each boat
        // after it lowers the wait by one, so the 13th leaves 13 - 13 = 0, and the 14th speaks
        // again and sets it back to 12.
        EXPECT_EQ(messages_of(118), n < 14 ? 1 : 2);
        EXPECT_EQ(fishing_no_route_message_wait, n < 14 ? 13 - n : 12);
    }
}

}  // namespace
