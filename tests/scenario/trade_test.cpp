/*
 * Exercises trade between the player's city and the cities of the empire, from the empire map down
 * to single loads in a warehouse. Empire objects are turned into the table trade_cities, whose
 * entries, together with the limits of each route, decide what may be traded and when a trader
 * figure is sent out. Traders and dockers then look for a warehouse, and a transfer changes its
 * spaces, the treasury and the route's count. All of this lives in global tables, so the fixture
 * resets them before each test. Many tests skip the table builder and write entry 1 by hand.
 */
#include <gtest/gtest.h>
#include "graphics/image_groups.h"

#include <cstring>
#include <vector>

#include "map/building.h"
#include "city/city_update.h"
#include "city/building_count.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "figures/figure.h"
#include "figures/route.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "scenario/trade_warehouse.h"
#include "test_dir.h"

namespace {

// Message types in the order they were posted. SetUp points the program's message hook at
// record_post, so a test can check both which messages came and how often.
std::vector<int32_t> posted;
void record_post(int32_t type) { posted.push_back(type); }

// Wipes the slot before use, so fields a test does not set are zero whatever stood there before.
// The reference points into the global table, and further fields set through it take effect there.
EmpireObject& add_object(int i, uint8_t kind) {
    EmpireObject& o = empire_objects[size_t(i)];
    o = EmpireObject{};
    o.kind = kind;
    o.in_use = 2;
    return o;
}

// The name id and position are made from the index, so a copied value tells which object it came
// from: object 2 has name 12 and stands at (102, 52). The lists are copied without a length check
// and must fit sell_list and buy_list.
EmpireObject& add_city(int i, uint8_t type, uint8_t route, std::vector<uint8_t> sells, std::vector<uint8_t> buys) {
    EmpireObject& o = add_object(i, EMPIRE_OBJECT_CITY);
    o.city_type = type;
    o.route_id = route;
    o.city_name_id = uint8_t(10 + i);
    o.x = int16_t(100 + i);
    o.y = int16_t(50 + i);
    std::copy(sells.begin(), sells.end(), o.sell_list);
    std::copy(buys.begin(), buys.end(), o.buy_list);
    return o;
}

// Base of the trade tests: a cleared 80 x 80 map, player city 1 with one dock, and the program's
// two hooks replaced by the test's own.
struct TradeTest : ::testing::Test {
    TestDir dir;
    int32_t countdown = 0;
    void SetUp() override {
        map_geometry_set_size(80, 80);
        map_figure_ids.fill(0);
        // No road of an earlier test: a warehouse's far-side road would be there already.
        map_terrain.fill(0);
        city_records_reset();
        // Must come before the first use of city(), which returns the record that city_current
        // names.
        city_current = 1;
        building_clear_all();
        figure_clear_all();
        figure_route_pool_clear();
        storage_clear_all();
        empire_objects.fill(EmpireObject{});
        std::memset(trade_route_limits, 0, sizeof trade_route_limits);
        std::memset(trade_route_traded, 0, sizeof trade_route_traded);
        std::memset(building_count_industry_working, 0, sizeof building_count_industry_working);
        trade_traders_reset();
        trade_prices = trade_prices_initial;
        scenario_settings = ScenarioSettings{};
        // The river entry (3, 4) differs from the land entry point (10, 11) set below, so a
        // trader's position shows which of the two it was created at.
        scenario_settings.river_entry_x = 3;
        scenario_settings.river_entry_y = 4;
        posted.clear();
        trade_post_message = record_post;
        countdown = 0;
        // The program now counts in a member of this fixture object. The object dies with its
        // test, so TearDown has to put the old pointer back or the next pass would write to freed
        // memory.
        trade_no_dock_countdown = &countdown;
        city().entry_point_x = 10;
        city().entry_point_y = 11;
        // With a dock in place sea routes can send ships; tests of the missing dock set this to 0.
        city().nof_docks = 1;
    }
    void TearDown() override {
        trade_post_message = program_post;
        trade_no_dock_countdown = program_countdown;
    }
    // The program's hooks, given back at the end.
    decltype(trade_post_message) program_post = trade_post_message;
    // Member initialisers run when the fixture is constructed, before SetUp, so both saved hooks
    // still hold the program's values and not the test's.
    int32_t* program_countdown = trade_no_dock_countdown;
    static CityRecord& city() { return city_current_record(); }
    // One open route 1 by land (or sea) whose city trades the given limits.
    TradeCity& one_route(bool sea, std::vector<std::pair<int, int>> limits) {
        // Clears the whole table, so a second call in one test also changes what an earlier
        // returned reference shows. trade_route_limits is not cleared here: limits of an earlier
        // call stay, but for resources whose sells flag is now 0 unless they are named again.
        std::memset(trade_cities.data(), 0, sizeof trade_cities);
        TradeCity& t = trade_cities[1];
        t.in_use = 1;
        t.city_type = EMPIRE_CITY_TRADE;
        t.route_id = 1;
        t.is_open = 1;
        t.is_sea_route = sea;
        for (auto [r, limit] : limits) {
            // Only the selling side is filled, which is what the player imports. Tests of exports
            // set the buys flag themselves.
            t.sells[r] = 1;
            trade_route_limits[1][r] = limit;
        }
        return t;
    }
};

// Cities are packed into the table from entry 1 in object order, and route objects are skipped:
// objects 0, 2, 4, 5 and 6 become entries 1 to 5. Whether a route goes by sea comes from the route
// object with the same route_id, not from the city.
TEST_F(TradeTest, TableOfAKnownEmpire) {
    EmpireObject& home = add_city(0, EMPIRE_CITY_HOME, 0, {1, 2}, {});
    add_object(1, EMPIRE_OBJECT_LAND_ROUTE).route_id = 1;
    EmpireObject& land = add_city(2, EMPIRE_CITY_TRADE, 1, {4}, {7});
    land.route_cost = 500;
    // Bit r of a mask gives resource r that mask's limit: bit 4 here becomes a limit of 15, and
    // bit 7 of the next mask a limit of 40.
    land.trade_mask_15 = 1 << 4;
    land.trade_mask_40 = 1 << 7;
    add_object(3, EMPIRE_OBJECT_SEA_ROUTE).route_id = 2;
    EmpireObject& sea = add_city(4, EMPIRE_CITY_TRADE, 2, {9}, {});
    sea.route_open = 1;
    sea.trade_mask_25 = 1 << 9;
    add_city(5, EMPIRE_CITY_FOREIGN, 3, {5}, {});  // its lists do not count
    // Route 25 is too high and is cut to 19, both in the table entry and in the object itself.
    EmpireObject& odd = add_city(6, EMPIRE_CITY_THREATENED, 25, {}, {});
    // Left over from before the build, which has to start the count of this route again at 0.
    trade_route_traded[1][4] = 9;
    trade_build_city_table();

    EXPECT_EQ(empire_home_city_x, home.x);
    EXPECT_EQ(empire_home_city_y, home.y);
    const TradeCity& h = trade_cities[1];
    EXPECT_EQ(h.city_type, EMPIRE_CITY_HOME);
    EXPECT_EQ(h.sells[1], 1);
    EXPECT_EQ(h.sells[2], 1);
    const TradeCity& l = trade_cities[2];
    EXPECT_EQ(l.in_use, 1);
    EXPECT_EQ(l.name_id, 12);
    EXPECT_EQ(l.route_id, 1);
    EXPECT_EQ(l.is_open, 0);
    EXPECT_EQ(l.cost_to_open, 500);
    EXPECT_EQ(l.is_sea_route, 0);
    EXPECT_EQ(l.sells[4], 1);
    EXPECT_EQ(l.buys[7], 1);
    EXPECT_EQ(l.empire_object, 2);
    EXPECT_EQ(l.trader_delay, 4);
    EXPECT_EQ(l.unused_28, 10);
    EXPECT_EQ(trade_route_limits[1][4], 15);
    EXPECT_EQ(trade_route_limits[1][7], 40);
    EXPECT_EQ(trade_route_traded[1][4], 0);
    const TradeCity& s = trade_cities[3];
    EXPECT_EQ(s.is_sea_route, 1);
    EXPECT_EQ(s.is_open, 1);
    EXPECT_EQ(trade_route_limits[2][9], 25);
    EXPECT_EQ(trade_cities[4].sells[5], 0);
    EXPECT_EQ(trade_cities[5].route_id, 19);
    EXPECT_EQ(odd.route_id, 19);  // clamped in the object too
    EXPECT_EQ(trade_cities[6].in_use, 0);

    // The way back from object to entry: object 4 is entry 3. Object 1 is a route and no city, so
    // the answer is 0, an entry that the builder leaves unused.
    EXPECT_EQ(trade_city_of_object(4), 3);
    EXPECT_EQ(trade_city_of_object(1), 0);
    EXPECT_EQ(trade_route_is_open(2), 1);
    EXPECT_EQ(trade_route_is_open(1), 0);
    trade_find_threatened_city();
    EXPECT_EQ(city().distant_battle_city, 5);

    // Goods from the lists: the home city makes wheat; wine needs an open seller of vines.
    EXPECT_EQ(trade_can_produce_now(RESOURCE_WHEAT), 1);
    EXPECT_EQ(trade_can_produce_now(RESOURCE_WEAPONS), 1);  // ore from the open sea route
    EXPECT_EQ(trade_can_produce_now(RESOURCE_OIL), 0);      // olives only on the closed route
    // Unlike trade_can_produce_now, this does not ask whether the route is open, so the closed
    // seller of resource 4 is enough.
    EXPECT_EQ(trade_can_produce(RESOURCE_OIL), 1);
    // Resource 7 is on the buy list of object 2 alone, and its route 1 is closed.
    EXPECT_EQ(trade_open_city_buys(RESOURCE_WINE), 0);
    EXPECT_EQ(trade_open_city_sells(RESOURCE_ORE), 1);
}

TEST_F(TradeTest, TableHoldsFortyCitiesAtMostWithEverySlotFull) {
    // Each object slot is a city, so the builder has to stop at the table's end by itself. Objects
    // 0 to 39 fill entries 1 to 40, and entry 0 stays free.
    for (int i = 0; i < EMPIRE_OBJECT_COUNT; i++) add_city(i, EMPIRE_CITY_ROMAN, 0, {}, {});
    trade_build_city_table();
    EXPECT_EQ(trade_cities[40].empire_object, 39);
    EXPECT_EQ(trade_cities[0].in_use, 0);
}

// A level of 0 to 3 stands for no mask bit or a bit in the 15, 25 or 40 mask. Bit 5 of the first
// city is dropped because resource 5 is in neither list, while resource 8 is listed without a bit
// and stays at 0. The second city has empty lists and gets level 2 for resources 1 to 15.
TEST_F(TradeTest, TradeLevelsFollowTheListsOrBecomeTwo) {
    EmpireObject& a = add_city(0, EMPIRE_CITY_TRADE, 1, {3}, {8});
    a.trade_mask_40 = 1 << 3 | 1 << 5;
    add_city(1, EMPIRE_CITY_TRADE, 2, {}, {});
    empire_fix_trade_levels();
    EXPECT_EQ(empire_trade_level(0, 3), 3);
    EXPECT_EQ(empire_trade_level(0, 5), 0);  // neither sold nor bought
    EXPECT_EQ(empire_trade_level(0, 8), 0);
    for (int r = 1; r <= 15; r++) EXPECT_EQ(empire_trade_level(1, r), 2);
    // The new level must replace the old one: resource 3 had its bit in the 40 mask and now has to
    // read back as 1.
    empire_set_trade_level(0, 3, 1);
    EXPECT_EQ(empire_trade_level(0, 3), 1);
    // Resource 16 and object 200 are out of range and read as level 0.
    EXPECT_EQ(empire_trade_level(0, 16), 0);
    EXPECT_EQ(empire_trade_level(200, 3), 0);
}

TEST_F(TradeTest, ExportAndImportStopAtTheRouteLimit) {
    TradeCity& t = one_route(false, {{RESOURCE_WHEAT, 15}});
    t.buys[RESOURCE_OIL] = 1;
    trade_route_limits[1][RESOURCE_OIL] = 25;
    // Status 1 lets the city import a resource and 2 lets it export one. Without the right status
    // the limits would not be reached.
    city().trade_status[RESOURCE_WHEAT] = 1;
    city().trade_status[RESOURCE_OIL] = 2;
    city().resource_stored[RESOURCE_OIL] = 5;
    city().export_over[RESOURCE_OIL] = 4;
    struct Case {
        int32_t traded_wheat, traded_oil;
        int import_wheat, export_oil;
    };
    // One load below the limit may still be traded, and a count equal to the limit stops it: 14 of
    // 15 and 24 of 25 pass, 15 and 25 do not.
    for (Case c : {Case{14, 24, 1, 1}, Case{15, 25, 0, 0}}) {
        trade_route_traded[1][RESOURCE_WHEAT] = c.traded_wheat;
        trade_route_traded[1][RESOURCE_OIL] = c.traded_oil;
        EXPECT_EQ(trade_can_import(1, 1, RESOURCE_WHEAT), c.import_wheat) << c.traded_wheat;
        EXPECT_EQ(trade_can_export(1, 1, RESOURCE_OIL), c.export_oil) << c.traded_oil;
    }
    // The second argument is the table entry, and 0 stands for the natives. The count is still at
    // its limit of 25 from the last case, yet the export is allowed.
    EXPECT_EQ(trade_can_export(1, 0, RESOURCE_OIL), 1);  // natives know no limit
    // The stock must be above export_over, not just equal to it: 5 stored over 4 may go, 5 over 5
    // may not, for natives too.
    city().export_over[RESOURCE_OIL] = 5;
    EXPECT_EQ(trade_can_export(1, 0, RESOURCE_OIL), 0);
    EXPECT_EQ(trade_can_import(1, 7, RESOURCE_WHEAT), 0);  // no such entry
    EXPECT_EQ(trade_can_import(5, 1, RESOURCE_WHEAT), 0);  // no such city
}

TEST_F(TradeTest, ImportCeilingsByPopulationAndWorkshops) {
    // The route limits of 40 with nothing traded yet stay out of the way, so a refusal below comes
    // from the city's stock ceiling.
    one_route(false, {{RESOURCE_WHEAT, 40}, {RESOURCE_ORE, 40}, {RESOURCE_STONE, 40}});
    for (int r : {RESOURCE_WHEAT, RESOURCE_ORE, RESOURCE_STONE}) city().trade_status[r] = 1;
    struct Case {
        int32_t population;
        int16_t stored;
        int result;
    };
    for (Case c : {Case{1999, 9, 1}, Case{1999, 10, 0}, Case{5999, 29, 1}, Case{5999, 30, 0}, Case{6000, 39, 1},
                   Case{6000, 40, 0}}) {
        city().population = c.population;
        city().resource_stored[RESOURCE_WHEAT] = c.stored;
        EXPECT_EQ(trade_can_import(1, 1, RESOURCE_WHEAT), c.result) << c.population << " " << c.stored;
    }
    // Ore is capped by the workshops that use it, at 2 * 3 + 2 = 8 loads for three working weapons
    // workshops.
    building_count_industry_working[RESOURCE_WEAPONS] = 3;
    city().resource_stored[RESOURCE_ORE] = 7;
    EXPECT_EQ(trade_can_import(1, 1, RESOURCE_ORE), 1);
    city().resource_stored[RESOURCE_ORE] = 8;
    EXPECT_EQ(trade_can_import(1, 1, RESOURCE_ORE), 0);
    city().resource_stored[RESOURCE_STONE] = 10;
    EXPECT_EQ(trade_can_import(1, 1, RESOURCE_STONE), 0);
}

// Limits of 15, 25 and 40 count as 1, 2 and 3, and the mean sets how many traders may be out: 15
// and 40 give (1 + 3) / 2 = 2.
TEST_F(TradeTest, RouteLevelsGiveOneTwoOrThreeTradersAtOnce) {
    struct Case {
        std::vector<std::pair<int, int>> limits;
        int traders;
    };
    for (const Case& c : {Case{{{1, 15}, {2, 40}}, 2}, Case{{{1, 40}}, 3}, Case{{{1, 15}, {2, 15}}, 1},
                          Case{{{1, 0}}, 0}}) {
        figure_clear_all();
        TradeCity& t = one_route(false, c.limits);
        t.trader_delay = 0;
        // A caravan can leave every fifth pass, so 40 passes leave time for eight. No figure moves
        // or ends in between, so it is the cap that holds the number down.
        for (int week = 0; week < 40; week++) trade_spawn_traders();
        int out = 0;
        for (int16_t id : t.trader_ids) out += id != 0;
        EXPECT_EQ(out, c.traders) << c.limits.size();
    }
}

TEST_F(TradeTest, ACaravanLeavesWithTwoDonkeysAndAShipFromTheRiver) {
    TradeCity& t = one_route(false, {{RESOURCE_WHEAT, 15}});
    t.trader_delay = 0;
    trade_spawn_traders();
    EXPECT_EQ(t.trader_delay, TRADE_LAND_DELAY);
    const FigureRecord* caravan = figure_get(t.trader_ids[0]);
    ASSERT_NE(caravan, nullptr);
    EXPECT_EQ(caravan->type, FIGURE_TRADE_CARAVAN);
    EXPECT_EQ(caravan->x, 10);
    EXPECT_EQ(caravan->y, 11);
    EXPECT_EQ(caravan->action_state, 100);
    EXPECT_EQ(caravan->wait_ticks, 10);
    EXPECT_EQ(caravan->empire_city_id, 1);
    // The donkeys' ids follow the caravan's directly because the figure table was empty. They form
    // a chain: the first follows the caravan, the second follows the first.
    const FigureRecord* first = figure_get(t.trader_ids[0] + 1);
    const FigureRecord* second = figure_get(t.trader_ids[0] + 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->type, FIGURE_TRADE_CARAVAN_DONKEY);
    EXPECT_EQ(first->leader_id, t.trader_ids[0]);
    EXPECT_EQ(second->leader_id, t.trader_ids[0] + 1);
    EXPECT_EQ(city().land_routes_open, 1);

    figure_clear_all();
    // Clears the table again, so t and s now name the same entry, this time a sea route.
    TradeCity& s = one_route(true, {{RESOURCE_WHEAT, 15}});
    s.trader_delay = 0;
    trade_spawn_traders();
    const FigureRecord* ship = figure_get(s.trader_ids[0]);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->type, FIGURE_TRADE_SHIP);
    EXPECT_EQ(ship->x, 3);
    EXPECT_EQ(ship->y, 4);
    EXPECT_EQ(ship->action_state, 110);
    EXPECT_EQ(s.trader_delay, TRADE_SEA_DELAY);
    EXPECT_EQ(city().sea_routes_open, 1);
    // Deleting the ship frees its slot.
    figure_delete(s.trader_ids[0]);
    EXPECT_EQ(s.trader_ids[0], 0);
}

TEST_F(TradeTest, OneTraderAWeekWhileTheOthersKeepTheirDelays) {
    one_route(false, {{RESOURCE_WHEAT, 40}});
    trade_cities[2] = trade_cities[1];
    // The copy needs its own route and limit, since limits are kept by route and not by table
    // entry.
    trade_cities[2].route_id = 2;
    trade_route_limits[2][RESOURCE_WHEAT] = 40;
    trade_cities[1].trader_delay = 0;
    trade_cities[2].trader_delay = 0;
    trade_spawn_traders();
    EXPECT_NE(trade_cities[1].trader_ids[0], 0);
    EXPECT_EQ(trade_cities[2].trader_ids[0], 0);
    // Entry 2 was ready too, but a pass sends one trader. Its delay stays at 0 and does not start
    // anew, so it leaves on the next pass.
    EXPECT_EQ(trade_cities[2].trader_delay, 0);
    trade_spawn_traders();  // entry 1 now waits, so entry 2 sends its caravan
    EXPECT_NE(trade_cities[2].trader_ids[0], 0);
    EXPECT_EQ(trade_cities[1].trader_delay, TRADE_LAND_DELAY - 1);
}

TEST_F(TradeTest, NoWorkingDockPostsOncePerCountdownAndSpawnsNothing) {
    TradeCity& t = one_route(true, {{RESOURCE_WHEAT, 40}});
    t.trader_delay = 0;
    city().nof_docks = 0;
    // With a repeat of 384 the message comes on pass 1 and again on pass 386, after 384 silent
    // passes. The third would fall on pass 771, one more than the 770 made here.
    for (int pass = 0; pass < 2 * TRADE_NO_DOCK_REPEAT + 2; pass++) trade_spawn_traders();
    EXPECT_EQ(posted, (std::vector<int32_t>{MESSAGE_NO_WORKING_DOCK, MESSAGE_NO_WORKING_DOCK}));
    EXPECT_EQ(t.trader_ids[0], 0);
    EXPECT_EQ(city().sea_routes_open, 0);
}

// Either coordinate alone can rule the point out. On a map 80 wide x runs from 0 to 79, so 80 is
// the first value past the edge.
TEST_F(TradeTest, ARiverEntryHalfUnsetOrOffTheMapSendsNoShip) {
    struct Case {
        int16_t x, y;
    };
    for (Case c : {Case{-1, 4}, Case{3, -1}, Case{-1, -1}, Case{80, 4}, Case{3, 200}}) {
        figure_clear_all();
        TradeCity& t = one_route(true, {{RESOURCE_WHEAT, 40}});
        t.trader_delay = 0;
        scenario_settings.river_entry_x = c.x;
        scenario_settings.river_entry_y = c.y;
        trade_spawn_traders();
        EXPECT_EQ(t.trader_ids[0], 0) << c.x << "," << c.y;
        // The figure table was cleared, so a ship would have taken slot 1. That it is free shows
        // no ship was made and then left without an entry.
        EXPECT_EQ(figure_records[1].state, 0);
    }
}

// Creating a caravan takes the trader record at the cursor and moves the cursor on. Records run
// from 0 to 99, so after 99 it returns to 0 and the oldest record is used again.
TEST_F(TradeTest, TraderRecordsCountLoadsAndWrapAtAHundred) {
    trade_trader_cursor = 99;
    int32_t id = figure_create(1, FIGURE_TRADE_CARAVAN, 5, 5, 0);
    EXPECT_EQ(figure_records[id].trader_id, 99);
    EXPECT_EQ(trade_trader_cursor, 0);
    trade_trader_count_sale(id, RESOURCE_WINE);
    trade_trader_count_sale(id, RESOURCE_WINE);
    trade_trader_count_purchase(id, RESOURCE_ORE);
    const TraderRecord& r = trade_traders[99];
    EXPECT_EQ(r.loads_sold, 2);
    EXPECT_EQ(r.sold_by_resource[RESOURCE_WINE], 2);
    // Sales by the trader are booked at the city's buy_price, 215 for wine, and its purchases at
    // the city's sell_price, 40 for ore.
    EXPECT_EQ(r.money_from_sales, 2 * 215);
    EXPECT_EQ(r.loads_bought, 1);
    EXPECT_EQ(r.money_for_purchases, 40);
    trade_trader_count_sale(id, 16);  // out of range: nothing
    trade_trader_count_sale(0, RESOURCE_WINE);
    EXPECT_EQ(r.loads_sold, 2);
    figure_records[id].trader_id = 200;  // as read from a damaged saved game
    EXPECT_EQ(trade_trader_of(id), nullptr);
    // With trader id 200 there is no record to count in, so this call must do nothing and must not
    // write past the table's end.
    trade_trader_count_sale(id, RESOURCE_WINE);
}

TEST_F(TradeTest, CursorsAndIdsFromASavedGameAreMended) {
    trade_trader_cursor = 150;
    city().caravan_import_cursor = 16;
    city().docker_import_cursor = 99;
    city().docker_export_cursor = -3;
    trade_cities[4].route_id = 30;
    trade_cities[4].empire_object = 250;
    trade_cities[4].trader_ids[1] = 1200;
    // One for each of the seven bad values set above. The second call below returns 0, which shows
    // that the mended values themselves pass the check.
    EXPECT_EQ(trade_tables_mend(), 7);
    EXPECT_EQ(trade_trader_cursor, 0);
    // Import cursors name a resource from 1 to 15, so they go back to 1, while the trader cursor
    // is an index and goes back to 0.
    EXPECT_EQ(city().caravan_import_cursor, 1);
    EXPECT_EQ(city().docker_import_cursor, 1);
    EXPECT_EQ(trade_cities[4].route_id, 0);
    EXPECT_EQ(trade_cities[4].trader_ids[1], 0);
    EXPECT_EQ(trade_tables_mend(), 0);
}

TEST_F(TradeTest, ScheduledEmpireChangeOpensOnceInItsYear) {
    trade_cities.fill(TradeCity{});
    add_city(0, EMPIRE_CITY_FUTURE_TRADE, 1, {}, {});
    add_city(1, EMPIRE_CITY_FUTURE_ROMAN, 2, {}, {});
    trade_build_city_table();
    scenario_settings.start_year = -100;
    scenario_settings.empire_change_year = 3;
    // The change is due in start_year + empire_change_year = -100 + 3 = -97, so in -98 nothing may
    // happen yet.
    year = -98;
    trade_open_scheduled_routes();
    EXPECT_EQ(trade_cities[1].city_type, EMPIRE_CITY_FUTURE_TRADE);
    year = -97;
    trade_open_scheduled_routes();
    EXPECT_EQ(trade_cities[1].city_type, EMPIRE_CITY_TRADE);
    EXPECT_EQ(trade_cities[2].city_type, EMPIRE_CITY_ROMAN);
    // The type is changed in the empire object as well as in the table, so both go on agreeing
    // about the city.
    EXPECT_EQ(empire_objects[0].city_type, EMPIRE_CITY_TRADE);
    EXPECT_EQ(empire_objects[0].second_image_id, image_group_start[IMAGE_GROUP_EMPIRE_TRADE_CITY]);
    EXPECT_EQ(scenario_settings.empire_second_layout, 1);
    EXPECT_EQ(posted, std::vector<int32_t>{MESSAGE_EMPIRE_CHANGED});
    // Asked again in the same year, it must not post the message a second time.
    trade_open_scheduled_routes();
    EXPECT_EQ(posted.size(), 1u);
}

// A warehouse at (20, 20) with eight spaces whose contents are given.
struct WarehouseTest : TradeTest {
    // The first warehouse a test makes, and the ids of its spaces in chain order. Later warehouses
    // do not replace them and are known only by the id that make_warehouse returns.
    int32_t main_id = 0;
    std::vector<int32_t> space_ids;
    // Builds the warehouse and links its spaces through next_part_building_id. Each given pair is
    // a resource and its loads, and spaces past the end of the list stay as created. The spaces
    // lie in rows of three: number 0 shares the main building's tile and number 7 is at (x + 1, y
    // + 2). City totals such as resource_stored are not touched.
    int32_t make_warehouse(int x, int y, std::vector<std::pair<int, int>> spaces, uint8_t network = 1) {
        int32_t id = building_create(1, BUILDING_WAREHOUSE, x, y);
        BuildingRecord& w = building_records[id];
        w.state = BUILDING_STATE_IN_USE;
        w.has_road_access = 1;
        w.distance_from_entry = 5;
        w.road_network_id = network;
        w.storage_id = uint8_t(storage_settings_alloc());
        int32_t prev = id;
        for (size_t k = 0; k < WAREHOUSE_SPACES; k++) {
            int32_t s = building_create(1, BUILDING_WAREHOUSE_SPACE, x + int(k % 3), y + int(k / 3));
            building_records[s].state = BUILDING_STATE_IN_USE;
            if (k < spaces.size()) {
                building_records[s].sub_type = int16_t(spaces[k].first);
                building_records[s].loads_stored = int16_t(spaces[k].second);
            }
            building_records[prev].next_part_building_id = int16_t(s);
            if (id == prev && !main_id) space_ids.clear();
            if (!main_id) space_ids.push_back(s);
            prev = s;
        }
        // Set only after the loop, which takes main_id == 0 as the sign to collect the space ids.
        if (!main_id) main_id = id;
        return id;
    }
};

// Space 0 holds oil but is full at 4 loads. The first load goes to space 3, which has room for
// one, although the empty space 2 comes earlier in the chain. Only the second load opens space 2.
TEST_F(WarehouseTest, ImportFillsAPartSpaceFirstThenAnEmptyOne) {
    one_route(false, {{RESOURCE_OIL, 40}});
    make_warehouse(20, 20, {{RESOURCE_OIL, 4}, {RESOURCE_WINE, 1}, {0, 0}, {RESOURCE_OIL, 3}});
    city().treasury = 1000;
    ASSERT_EQ(trade_import_into_warehouse(main_id, RESOURCE_OIL, 1), 1);
    EXPECT_EQ(building_records[space_ids[3]].loads_stored, 4);
    ASSERT_EQ(trade_import_into_warehouse(main_id, RESOURCE_OIL, 1), 1);
    EXPECT_EQ(building_records[space_ids[2]].sub_type, RESOURCE_OIL);
    EXPECT_EQ(building_records[space_ids[2]].loads_stored, 1);
    // Each resource has four pictures, one for each number of loads. Oil is resource 8, so one
    // load shows picture 4 * 7 = 28 of the group.
    EXPECT_EQ(map_images[building_records[space_ids[2]].grid_offset],
              image_group_start[IMAGE_GROUP_WAREHOUSE_GOODS] + 4 * (RESOURCE_OIL - 1));
    EXPECT_EQ(city().treasury, 1000 - 2 * 180);
    EXPECT_EQ(city().import_cost_this_year, 2 * 180);
    // Only the two imported loads, since the oil placed by make_warehouse was never added to the
    // city's total.
    EXPECT_EQ(city().resource_stored[RESOURCE_OIL], 2);
    EXPECT_EQ(trade_route_traded[1][RESOURCE_OIL], 2);
    EXPECT_EQ(trade_import_into_warehouse(space_ids[0], RESOURCE_OIL, 1), 0);  // a space is no warehouse
    EXPECT_EQ(trade_import_into_warehouse(main_id, 0, 1), 0);
}

TEST_F(WarehouseTest, AFullWarehouseTakesNoImport) {
    std::vector<std::pair<int, int>> full(8, {RESOURCE_CLAY, 4});
    // The oil space is full as well, so there is neither a part-filled space nor an empty one to
    // use.
    full[5] = {RESOURCE_OIL, 4};
    make_warehouse(20, 20, full);
    EXPECT_EQ(trade_import_into_warehouse(main_id, RESOURCE_OIL, 1), 0);
}

// Space 0 is marked for wine but has no loads, so the load must come from space 1. The blessing
// doubles the price of 160 to 320. Wine's limit on this route is 0 and the load still goes out, so
// the transfer itself does not check the limit.
TEST_F(WarehouseTest, ExportTakesTheLastLoadAndShowsTheEmptySpace) {
    one_route(false, {});
    make_warehouse(20, 20, {{RESOURCE_WINE, 0}, {RESOURCE_WINE, 1}});
    city().resource_stored[RESOURCE_WINE] = 1;
    city().ship_blessing_active = 1;
    ASSERT_EQ(trade_export_from_warehouse(main_id, RESOURCE_WINE, 1), 1);
    const BuildingRecord& s = building_records[space_ids[1]];
    EXPECT_EQ(s.loads_stored, 0);
    EXPECT_EQ(s.sub_type, 0);
    EXPECT_EQ(map_images[s.grid_offset], image_group_start[IMAGE_GROUP_WAREHOUSE_SPACE]);
    EXPECT_EQ(city().treasury, 2 * 160);
    EXPECT_EQ(city().export_income_this_year, 2 * 160);
    EXPECT_EQ(city().resource_stored[RESOURCE_WINE], 0);
    EXPECT_EQ(city().warehouse_room[RESOURCE_WINE], 1);
    EXPECT_EQ(trade_route_traded[1][RESOURCE_WINE], 1);
    EXPECT_EQ(trade_export_from_warehouse(main_id, RESOURCE_WINE, 1), 0);
}

TEST_F(WarehouseTest, CaravanGoesWhereItCanTradeAndNotAfterEightLoads) {
    TradeCity& t = one_route(false, {});
    t.buys[RESOURCE_WINE] = 1;
    trade_route_limits[1][RESOURCE_WINE] = 40;
    city().trade_status[RESOURCE_WINE] = 2;
    city().resource_stored[RESOURCE_WINE] = 4;
    make_warehouse(60, 60, {{RESOURCE_WINE, 4}});  // far, but holds wine
    // Much nearer to the caravan at (10, 10), but it holds only clay, which this city does not
    // buy.
    int32_t near = make_warehouse(12, 12, {{RESOURCE_CLAY, 2}});
    int32_t caravan = figure_create(1, FIGURE_TRADE_CARAVAN, 10, 10, 0);
    EXPECT_EQ(trade_caravan_find_warehouse(caravan, 10, 10, 1, 5), main_id);
    EXPECT_EQ(map_result_x, 60);
    EXPECT_EQ(trade_export_candidates[RESOURCE_WINE], 1);
    // After eight loads bought on one trip nothing more may be exported. The city sells nothing
    // either, so no warehouse is left to go to.
    figure_records[caravan].trip_loads_bought = 8;
    EXPECT_EQ(trade_caravan_find_warehouse(caravan, 10, 10, 1, 5), 0);
    EXPECT_EQ(trade_export_candidates[RESOURCE_WINE], 0);
    // A warehouse beside no road of its own needs a road beside its 3 x 3
    // area: none, then one by its far side, which the trader walks to.
    figure_records[caravan].trip_loads_bought = 0;
    building_records[main_id].has_road_access = 2;
    EXPECT_EQ(trade_caravan_find_warehouse(caravan, 10, 10, 1, 5), 0);
    // The area covers x from 60 to 62, so x = 63 is the column just beyond it. The result is then
    // this road tile and not the warehouse's own (60, 60).
    map_terrain[map_grid_offset(63, 61)] |= TERRAIN_ROAD;
    EXPECT_EQ(trade_caravan_find_warehouse(caravan, 10, 10, 1, 5), main_id);
    EXPECT_EQ(map_result_x, 63);
    EXPECT_EQ(map_result_y, 61);
    (void)near;
}

TEST_F(WarehouseTest, DockersPickTheWarehouseOfTheirNetworkByTheCursor) {
    TradeCity& t = one_route(true, {{RESOURCE_OIL, 40}, {RESOURCE_FIGS, 40}});
    city().trade_status[RESOURCE_OIL] = 1;
    city().docker_import_cursor = 7;  // the next step names oil
    make_warehouse(30, 30, {{RESOURCE_OIL, 2}}, 2);
    int32_t same = make_warehouse(40, 40, {{RESOURCE_OIL, 2}}, 1);
    // The warehouse at (30, 30) is nearer to (10, 10) but lies on road network 2. The last
    // argument asks for network 1, so the farther one is taken.
    EXPECT_EQ(trade_docker_find_import_warehouse(10, 10, 1, 5, 1), same);
    EXPECT_EQ(city().docker_import_cursor, RESOURCE_OIL);
    // The space with room for oil is still there, but the warehouse's own order to refuse oil
    // rules it out.
    storage_settings[building_records[same].storage_id].resource_mode[RESOURCE_OIL] = STORAGE_REFUSE;
    EXPECT_EQ(trade_docker_find_import_warehouse(10, 10, 1, 5, 1), 0);
    // Nothing to import at all: the cursor goes round once and gives up.
    city().trade_status[RESOURCE_OIL] = 0;
    EXPECT_EQ(trade_docker_find_import_warehouse(10, 10, 1, 5, 1), 0);

    t.buys[RESOURCE_FIGS] = 1;
    city().trade_status[RESOURCE_FIGS] = 2;
    city().resource_stored[RESOURCE_FIGS] = 3;
    // space_ids belongs to the first warehouse, which is on network 2. That is why the search
    // finds it for network 2 and finds nothing for network 1.
    building_records[space_ids[1]].sub_type = RESOURCE_FIGS;
    building_records[space_ids[1]].loads_stored = 3;
    EXPECT_EQ(trade_docker_find_export_warehouse(10, 10, 1, 5, 2), main_id);
    EXPECT_EQ(trade_docker_find_export_warehouse(10, 10, 1, 5, 1), 0);  // its network holds none
}

}  // namespace

namespace {

// Each row holds buy_price, then sell_price. Row 0 is no resource and stays at zero. This checks
// the starting table, from which the trade tests copy trade_prices.
TEST(TradePrices, EveryResourceStartsAtItsPrice) {
    const int32_t prices[16][2] = {
        {0, 0},    {28, 22},   {38, 30},   {38, 30},   {42, 34},   {44, 36},   {44, 36},   {215, 160},
        {180, 140}, {60, 40},  {50, 35},   {40, 30},   {200, 140}, {250, 180}, {200, 150}, {180, 140},
    };
    for (int r = 0; r < 16; r++) {
        EXPECT_EQ(trade_prices_initial[size_t(r)].buy_price, prices[r][0]) << r;
        EXPECT_EQ(trade_prices_initial[size_t(r)].sell_price, prices[r][1]) << r;
    }
}

}  // namespace

TEST_F(TradeTest, ImportCeilingOfEveryResource) {
    std::vector<std::pair<int, int>> all;
    for (int r = 1; r <= 15; r++) all.push_back({r, 40});
    one_route(false, all);
    for (int r = 1; r <= 15; r++) city().trade_status[r] = 1;
    // Foods and goods by population, each band seen from both sides.
    const int by_people[] = {1, 2, 3, 6, 7, 8, 14, 15};
    // Each pair is a population and the ceiling it gives. One load below the ceiling may still be
    // imported, and a stock equal to it is refused.
    const int32_t bands[][2] = {{0, 10}, {1999, 10}, {2000, 20}, {3999, 20}, {4000, 30}, {5999, 30}, {6000, 40}, {90000, 40}};
    for (int r : by_people) {
        for (const auto& b : bands) {
            city().population = b[0];
            city().resource_stored[r] = int16_t(b[1] - 1);
            EXPECT_EQ(trade_can_import(1, 1, r), 1) << r << " with " << b[0];
            city().resource_stored[r] = int16_t(b[1]);
            EXPECT_EQ(trade_can_import(1, 1, r), 0) << r << " with " << b[0];
        }
        city().resource_stored[r] = 0;
    }
    // Raw materials by the working workshops of the good made from each.
    const int raw_for[][2] = {{4, 8}, {5, 7}, {9, 13}, {10, 14}, {11, 15}};
    // By the population rule this many people would allow 40 loads, so a refusal at 2 or 8 shows
    // that the population plays no part here.
    city().population = 90000;
    for (const auto& k : raw_for) {
        std::memset(building_count_industry_working, 0, sizeof building_count_industry_working);
        for (int32_t workshops : {0, 3}) {
            building_count_industry_working[k[1]] = workshops;
            // The ceiling is 2 * workshops + 2: without a workshop 1 load stored still allows an
            // import and 2 do not, with three workshops the same holds for 7 and 8.
            city().resource_stored[k[0]] = int16_t(2 * workshops + 1);
            EXPECT_EQ(trade_can_import(1, 1, k[0]), 1) << k[0] << " with " << workshops;
            city().resource_stored[k[0]] = int16_t(2 * workshops + 2);
            EXPECT_EQ(trade_can_import(1, 1, k[0]), 0) << k[0] << " with " << workshops;
        }
        city().resource_stored[k[0]] = 0;
    }
    // Marble and weapons: ten, whatever the population.
    for (int r : {12, 13}) {
        for (int32_t people : {0, 90000}) {
            city().population = people;
            city().resource_stored[r] = 9;
            EXPECT_EQ(trade_can_import(1, 1, r), 1) << r;
            city().resource_stored[r] = 10;
            EXPECT_EQ(trade_can_import(1, 1, r), 0) << r;
        }
    }
}

TEST_F(TradeTest, TheRouteLevelIsTheMeanOfItsLimitsRoundedUp) {
    struct Case {
        std::vector<std::pair<int, int>> limits;
        int traders;
    };
    const Case cases[] = {
        {{{1, 15}}, 1},
        {{{1, 25}}, 2},
        {{{1, 15}, {2, 25}}, 2},           // 3 / 2
        {{{1, 15}, {2, 15}, {3, 25}}, 2},  // 4 / 3
        {{{1, 25}, {2, 40}}, 3},           // 5 / 2
        {{{1, 15}, {2, 15}, {3, 15}, {4, 40}}, 2},  // 6 / 4
        {{{1, 15}, {2, 0}}, 1},            // a resource not traded counts 0: 1 / 2
        {{{1, 0}, {2, 0}}, 0},
    };
    for (const Case& c : cases) {
        figure_clear_all();
        TradeCity& t = one_route(false, c.limits);
        t.trader_delay = 0;
        for (int w = 0; w < 40; w++) trade_spawn_traders();
        int out = 0;
        for (int16_t id : t.trader_ids) out += id != 0;
        EXPECT_EQ(out, c.traders) << c.limits.size() << " resources, the first at " << c.limits[0].second;
    }
}

// A delay of 1 is only counted down to 0 on the first pass, and the trader leaves on the second.
// Its new delay is then 30 by sea or 4 by land.
TEST_F(TradeTest, ATraderLeavesInTheWeekItsDelayIsSpentThenWaitsFourOrThirty) {
    for (bool sea : {false, true}) {
        figure_clear_all();
        TradeCity& t = one_route(sea, {{RESOURCE_WHEAT, 40}});
        t.trader_delay = 1;
        trade_spawn_traders();
        EXPECT_EQ(t.trader_ids[0], 0) << sea;
        EXPECT_EQ(t.trader_delay, 0) << sea;
        trade_spawn_traders();
        EXPECT_NE(t.trader_ids[0], 0) << sea;
        EXPECT_EQ(t.trader_delay, sea ? 30 : 4);
    }
    // No working dock: message 117, again only after 384 more passes.
    figure_clear_all();
    // The cleared entry has a delay of 0, so the very first pass gets as far as looking for a dock
    // and posts the message.
    TradeCity& t = one_route(true, {{RESOURCE_WHEAT, 40}});
    city().nof_docks = 0;
    trade_spawn_traders();
    EXPECT_EQ(posted, (std::vector<int32_t>{117}));
    EXPECT_EQ(countdown, 384);
    // These passes use up the countdown without a word, and the one after them posts again.
    for (int pass = 0; pass < 384; pass++) trade_spawn_traders();
    EXPECT_EQ(posted.size(), 1u);
    trade_spawn_traders();
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(t.trader_ids[0], 0);
}
