// Traders on the walkers' street: a caravan buying and selling at a
// warehouse one load at a time and leaving by the exit with its donkeys, and
// a docked ship whose dock workers carry its loads to and from a warehouse.
#include <gtest/gtest.h>

#include "city/warehouse.h"
#include "figures/action_caravan.h"
#include "figures/action_ship.h"
#include "figures/figure.h"
#include "figures/speech.h"
#include "goods_scene.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "scenario/trade.h"

namespace {

constexpr int32_t WAREHOUSE_X = 24, STORE_Y = 7, ROAD_Y = 10, ENTRY_X = 3, EXIT_X = 36;
constexpr int32_t TC = 1, ROUTE = 1;

// Trade city 1 on route 1 buys pottery from the city and sells it oil, 15 a year each.
struct Trade {
    GoodsScene s;
    int32_t warehouse;
    explicit Trade(int32_t pottery_loads, int sells_oil = 1, int buys_pottery = 1) {
        warehouse = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
        for (int32_t i = 0; i < pottery_loads; i++) warehouse_add_load(city_current, warehouse, RESOURCE_POTTERY);
        goods_ready();
        trade_traders_reset();
        TradeCity& t = trade_cities[TC];
        t = TradeCity{};
        t.in_use = 1;
        t.is_open = 1;
        t.route_id = ROUTE;
        t.sells[RESOURCE_OIL] = static_cast<uint8_t>(sells_oil);
        t.buys[RESOURCE_POTTERY] = static_cast<uint8_t>(buys_pottery);
        for (int32_t r = 0; r < TRADE_RESOURCES; r++) trade_route_limits[ROUTE][r] = trade_route_traded[ROUTE][r] = 0;
        trade_route_limits[ROUTE][RESOURCE_OIL] = trade_route_limits[ROUTE][RESOURCE_POTTERY] = 15;
        CityRecord& c = city_current_record();
        c.trade_status[RESOURCE_OIL] = 1;
        c.trade_status[RESOURCE_POTTERY] = 2;
        c.export_over[RESOURCE_POTTERY] = 0;
        c.entry_point_x = ENTRY_X;
        c.entry_point_y = ROAD_Y;
        c.exit_point_x = EXIT_X;
        c.exit_point_y = ROAD_Y;
        c.trade_centre_id = 0;
    }
    // A caravan with its two donkeys at the entry, as the weekly spawning makes it.
    int32_t caravan() {
        int32_t id = figure_create(city_current, FIGURE_TRADE_CARAVAN, ENTRY_X, ROAD_Y, 0);
        figure_records[id].empire_city_id = TC;
        figure_records[id].action_state = ACTION_CARAVAN_ARRIVING;
        figure_records[id].wait_ticks = 10;
        int32_t leader = id;
        for (int k = 0; k < 2; k++) {
            int32_t d = figure_create(city_current, FIGURE_TRADE_CARAVAN_DONKEY, ENTRY_X, ROAD_Y, 0);
            figure_records[d].action_state = ACTION_CARAVAN_ARRIVING;
            figure_records[d].leader_id = static_cast<int16_t>(leader);
            leader = d;
        }
        return id;
    }
};

TEST(Caravan, BuysAndSellsALoadEvery11TicksAndLeavesByTheExit) {
    Trade t(3);
    int32_t c = t.caravan();
    scene_ticks(10);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CARAVAN_ARRIVING);
    EXPECT_EQ(figure_records[c].ghost, 1);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CARAVAN_TO_WAREHOUSE);
    for (int32_t i = 0; i < 3000 && figure_records[c].action_state != ACTION_CARAVAN_TRADING; i++) scene_ticks(1);
    ASSERT_EQ(figure_records[c].action_state, ACTION_CARAVAN_TRADING);
    scene_ticks(11);
    EXPECT_EQ(figure_records[c].trip_loads_bought, 1);
    EXPECT_EQ(figure_records[c].trip_loads_sold, 1);
    for (int32_t i = 0; i < 3000 && figure_records[c].action_state == ACTION_CARAVAN_TRADING; i++) scene_ticks(1);
    // Three loads of pottery bought; oil sold until the visit's eight.
    EXPECT_EQ(figure_records[c].trip_loads_bought, 3);
    EXPECT_EQ(figure_records[c].trip_loads_sold, 8);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CARAVAN_LEAVING);
    EXPECT_EQ(warehouse_amount_of(t.warehouse, RESOURCE_POTTERY), 0);
    EXPECT_EQ(warehouse_amount_of(t.warehouse, RESOURCE_OIL), 8);
    EXPECT_EQ(trade_route_traded[ROUTE][RESOURCE_POTTERY], 3);
    EXPECT_EQ(trade_route_traded[ROUTE][RESOURCE_OIL], 8);
    EXPECT_GT(goods_run_until_gone(c, 3000), 0);
    scene_ticks(2);
    EXPECT_EQ(goods_count(FIGURE_TRADE_CARAVAN_DONKEY), 0);
}

TEST(Caravan, EachExchangeFallsOnTheEleventhTickAtTheWarehouse) {
    // Loads each way after so many ticks at the warehouse, counted from the
    // tick it arrived in: one exchange every 11.
    struct Step {
        int32_t ticks, loads;
    };
    const Step steps[] = {{10, 0}, {11, 1}, {21, 1}, {22, 2}, {32, 2}, {33, 3}, {43, 3}, {44, 4}};
    Trade t(6);
    int32_t c = t.caravan();
    for (int32_t i = 0; i < 3000 && figure_records[c].action_state != ACTION_CARAVAN_TRADING; i++) scene_ticks(1);
    ASSERT_EQ(figure_records[c].action_state, ACTION_CARAVAN_TRADING);
    int32_t done = 0;
    for (const Step& s : steps) {
        scene_ticks(s.ticks - done);
        done = s.ticks;
        EXPECT_EQ(figure_records[c].trip_loads_bought, s.loads) << s.ticks << " ticks";
        EXPECT_EQ(figure_records[c].trip_loads_sold, s.loads) << s.ticks << " ticks";
        EXPECT_EQ(figure_records[c].action_state, ACTION_CARAVAN_TRADING) << s.ticks << " ticks";
    }
}

TEST(Caravan, ACaravanWithNothingToTradeWalksStraightToTheExit) {
    Trade t(0, 0, 0);
    int32_t c = t.caravan();
    scene_ticks(11);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CARAVAN_LEAVING);
    EXPECT_EQ(figure_records[c].destination_x, EXIT_X);
}

TEST(Caravan, AWarehousePulledDownUnderTheCaravanTradesNoMore) {
    Trade t(3);
    int32_t c = t.caravan();
    FigureRecord& f = figure_records[c];
    f.action_state = ACTION_CARAVAN_TRADING;
    f.destination_building = static_cast<int16_t>(t.warehouse);
    f.wait_ticks = 0;
    building_records[t.warehouse].state = BUILDING_STATE_DESTROYED;
    scene_ticks(11);
    EXPECT_EQ(f.trip_loads_bought, 0);
    EXPECT_EQ(f.trip_loads_sold, 0);
    EXPECT_EQ(f.action_state, ACTION_CARAVAN_LEAVING);
}

TEST(NativeTrader, TakesALoadEveryElevenTicksAndBooksItOnNoTrader) {
    Trade t(3);
    const TraderRecord before = trade_traders[0];
    int32_t n = figure_create(city_current, FIGURE_NATIVE_TRADER, WAREHOUSE_X, ROAD_Y, 0);
    FigureRecord& f = figure_records[n];
    f.action_state = 163;  // at the warehouse
    f.destination_building = static_cast<int16_t>(t.warehouse);
    f.ruler = static_cast<uint8_t>(city_current);
    f.trader_id = 0;
    scene_ticks(11);
    EXPECT_EQ(warehouse_amount_of(t.warehouse, RESOURCE_POTTERY), 2);
    EXPECT_EQ(f.trip_loads_bought, 3);
    // Record 0 is no trader's: a native's load is booked nowhere.
    EXPECT_EQ(trade_traders[0].loads_sold, before.loads_sold);
    EXPECT_EQ(trade_traders[0].money_from_sales, before.money_from_sales);
    EXPECT_EQ(trade_traders[0].sold_by_resource[RESOURCE_POTTERY], before.sold_by_resource[RESOURCE_POTTERY]);
}

TEST(NativeTrader, AWarehousePulledDownUnderTheTraderSendsItOnAtOnce) {
    Trade t(3);
    const int32_t other = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X + 6, STORE_Y);
    warehouse_add_load(city_current, other, RESOURCE_POTTERY);
    goods_ready();
    int32_t n = figure_create(city_current, FIGURE_NATIVE_TRADER, WAREHOUSE_X, ROAD_Y, 0);
    FigureRecord& f = figure_records[n];
    f.ruler = static_cast<uint8_t>(city_current);
    f.trader_id = 0;
    struct Case {
        int other_stands;
        int32_t state, destination;
    };
    // With another warehouse to go to it walks there (160), else home (161);
    // either way in the first tick, and nothing is taken.
    const Case cases[] = {{1, 160, other}, {0, 161, t.warehouse}};
    for (const Case& c : cases) {
        building_records[other].state = c.other_stands ? BUILDING_STATE_IN_USE : BUILDING_STATE_DESTROYED;
        building_records[t.warehouse].state = BUILDING_STATE_DESTROYED;
        f.action_state = 163;
        f.destination_building = static_cast<int16_t>(t.warehouse);
        f.wait_ticks = 10;
        f.trip_loads_bought = 0;
        scene_ticks(1);
        EXPECT_EQ(f.action_state, c.state) << c.other_stands;
        EXPECT_EQ(f.destination_building, c.destination) << c.other_stands;
        EXPECT_EQ(f.trip_loads_bought, 0);
    }
    building_records[other].state = BUILDING_STATE_IN_USE;
    EXPECT_EQ(warehouse_amount_of(other, RESOURCE_POTTERY), 1);
}

TEST(Caravan, TheDonkeysOfACaravanThatDiedGoInTheNextTick) {
    Trade t(0);
    int32_t c = t.caravan();
    scene_ticks(1);
    figure_records[c].action_state = FIGURE_ACTION_DYING;
    scene_ticks(1);
    EXPECT_EQ(goods_count(FIGURE_TRADE_CARAVAN_DONKEY), 0);
}

// A dock standing on the street with a ship lying at it (the water itself
// plays no part once the ship is docked).
struct Docked : Trade {
    int32_t dock, ship;
    explicit Docked(int32_t pottery_loads, int sells_oil = 1) : Trade(pottery_loads, sells_oil) {
        dock = goods_dock(8, 11);
        BuildingRecord& d = building_records[dock];
        ship = figure_create(city_current, FIGURE_TRADE_SHIP, 9, 13, 0);
        FigureRecord& sh = figure_records[ship];
        sh.empire_city_id = TC;
        sh.action_state = ACTION_SHIP_DOCKED;
        sh.destination_building = static_cast<int16_t>(dock);
        sh.trip_loads_sold = SHIP_LOADS;
        d.dock_boat_id = static_cast<int16_t>(ship);
        for (int32_t k = 0; k < 3; k++) {
            int32_t w = figure_create(city_current, FIGURE_DOCKER, 9, ROAD_Y, 0);
            figure_records[w].agent_for = static_cast<int16_t>(dock);
            figure_records[w].action_state = ACTION_DOCKER_IDLE;
            d.dock_docker_ids[k] = static_cast<int16_t>(w);
        }
    }
    int32_t docker(int k) const { return building_records[dock].dock_docker_ids[k]; }
};

TEST(Ship, DockersUnloadImportsAndLoadExportsUntilTheShipLeaves) {
    Docked d(2);
    int32_t w0 = d.docker(0);
    scene_ticks(1);
    EXPECT_EQ(figure_records[w0].action_state, ACTION_DOCKER_UNLOADING);
    // An idle docker is not drawn; one taking a load off the ship has no cart yet.
    EXPECT_EQ(figure_records[w0].image, 0);
    for (int32_t i = 0; i < 20000 && figure_records[d.ship].action_state == ACTION_SHIP_DOCKED; i++) scene_ticks(1);
    EXPECT_EQ(figure_records[d.ship].action_state, ACTION_SHIP_LEAVING);
    const TraderRecord* tr = trade_trader_of(d.ship);
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->loads_sold, 2);
    EXPECT_EQ(warehouse_amount_of(d.warehouse, RESOURCE_POTTERY), 0);
    EXPECT_GE(warehouse_amount_of(d.warehouse, RESOURCE_OIL), 1);
    EXPECT_EQ(tr->loads_bought, warehouse_amount_of(d.warehouse, RESOURCE_OIL));
}

TEST(Ship, WithNothingToImportTheDockersOnlyLoadAndTheShipLeavesAfterTenIdleTicks) {
    Docked d(0, 0);
    int32_t ticks = 0;
    for (; ticks < 100 && figure_records[d.ship].action_state == ACTION_SHIP_DOCKED; ticks++) scene_ticks(1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(figure_records[d.ship].trip_loads_sold, SHIP_LOADS);
}

TEST(Ship, ADockerBooksItsLoadOnTheShipItStartedFor) {
    Docked d(0);
    int32_t w0 = d.docker(0);
    FigureRecord& f = figure_records[w0];
    scene_ticks(1);
    ASSERT_EQ(f.action_state, ACTION_DOCKER_UNLOADING);
    // The first ship sails off while the load is on its way; another lies at the dock.
    figure_records[d.ship].action_state = ACTION_SHIP_AT_BERTH;
    figure_records[d.ship].wait_ticks = 0;
    int32_t other = figure_create(city_current, FIGURE_TRADE_SHIP, 9, 13, 0);
    figure_records[other].empire_city_id = TC;
    figure_records[other].action_state = ACTION_SHIP_DOCKED;
    figure_records[other].destination_building = static_cast<int16_t>(d.dock);
    f.action_state = ACTION_DOCKER_STORING;
    f.resource = RESOURCE_OIL;
    f.wait_ticks = 0;
    building_records[d.dock].dock_boat_id = static_cast<int16_t>(other);
    scene_ticks(11);
    EXPECT_EQ(warehouse_amount_of(d.warehouse, RESOURCE_OIL), 1);
    EXPECT_EQ(trade_trader_of(other)->loads_bought + trade_trader_of(other)->loads_sold, 0);
    EXPECT_EQ(trade_trader_of(d.ship)->loads_bought, 1);
}

TEST(Ship, AShipWithNoDockAndNoBerthIsRemovedWhenItsWaitEnds) {
    Trade t(0);
    city_current_record().nof_docks = 0;
    int32_t s = figure_create(city_current, FIGURE_TRADE_SHIP, 5, 5, 0);
    figure_records[s].action_state = ACTION_SHIP_ARRIVING;
    figure_records[s].wait_ticks = 10;
    EXPECT_EQ(goods_run_until_gone(s, 20), 11);
}

// What a caravan at a warehouse and a docked ship say: the caravan names the
// exchange still to come, the ship what its dockers are doing.
TEST(TraderSpeech, TheCaravanAtTheWarehouseAndTheDockedShip) {
    struct CaravanCase {
        int32_t pottery;
        int sells_oil;
        int32_t phrase;
    };
    // Pottery to buy: 11; only oil to sell: 10; neither: the caravan's own
    // sequence from its start (8).
    const CaravanCase caravan_cases[] = {{3, 1, 11}, {0, 1, 10}, {0, 0, 8}};
    for (const CaravanCase& c : caravan_cases) {
        Trade t(c.pottery, c.sells_oil);
        int32_t id = t.caravan();
        FigureRecord& f = figure_records[id];
        f.action_state = ACTION_CARAVAN_TRADING;
        f.destination_building = static_cast<int16_t>(t.warehouse);
        f.ruler = static_cast<uint8_t>(city_current);
        f.phrase_own_index = 0;
        phrase_choose(id);
        EXPECT_EQ(f.phrase_id, c.phrase) << c.pottery << " pottery, oil " << c.sells_oil;
    }
    struct ShipCase {
        uint8_t docker_state;
        int32_t phrase;
    };
    // A docker carrying an import: 8; fetching an export: 7; all idle: 9.
    const ShipCase ship_cases[] = {{ACTION_DOCKER_UNLOADING, 8}, {ACTION_DOCKER_EXPORT_FETCH, 7}, {ACTION_DOCKER_IDLE, 9}};
    for (const ShipCase& c : ship_cases) {
        Docked d(0);
        figure_records[d.docker(1)].action_state = c.docker_state;
        phrase_choose(d.ship);
        EXPECT_EQ(figure_records[d.ship].phrase_id, c.phrase) << int(c.docker_state);
    }
}

}  // namespace
