// A market's buyer at a granary or warehouse on the walkers' street: how much
// it takes, the chain of boys that carries it home, and what happens to the
// loads when the buyer or the market is gone on the way.
#include <gtest/gtest.h>

#include "city/granary.h"
#include "city/warehouse.h"
#include "figures/action_market_buyer.h"
#include "figures/figure.h"
#include "goods_scene.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "scenario/trade.h"

namespace {

// Both buildings stand beside the road at y 10; the buyer walks it from x 6 to x 25, 19 tiles.
constexpr int32_t MARKET_X = 6, MARKET_Y = 8, STORE_X = 24, STORE_Y = 7, ROAD_Y = 10;

// Members are built in declaration order, so the scene exists before the market is placed in it.
// Each test makes its own Market and so its own scene.
struct Market {
    GoodsScene s;
    int32_t market = goods_building(BUILDING_MARKET, MARKET_X, MARKET_Y);
    // The buyer on the market's road, sent to the store for one item.
    int32_t buyer(int32_t store, int32_t item) {
        int32_t b = goods_market_buyer(market, store, item, MARKET_X, ROAD_Y);
        figure_records[b].destination_x = STORE_X + 1;
        figure_records[b].destination_y = ROAD_Y;
        return b;
    }
    void run_until_home(int32_t b) { goods_run_until_gone(b, 3000); }
    // Ticks until no delivery boy is left.
    void run_until_delivered() {
        // The limit of 50 ticks keeps a boy who never leaves from hanging the test.
        for (int32_t t = 0; t < 50 && goods_count(FIGURE_DELIVERY_BOY) > 0; t++) scene_ticks(1);
    }
    int16_t stock(int32_t item) const { return building_records[market].market_inventory[item]; }
};

TEST(MarketBuyer, TheBoysAddTheirLoadsWhenTheBuyerIsHome) {
    Market m;
    int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
    building_records[g].granary_stock[RESOURCE_WHEAT] = 1000;
    // Stock held beforehand shows that loads are added to it and do not replace it.
    building_records[m.market].market_inventory[0] = 250;
    // The item number indexes market_inventory and is not the resource constant: here 0 goes with
    // wheat, 2 with figs and 4 with wine.
    int32_t b = m.buyer(g, 0);
    m.run_until_home(b);
    EXPECT_EQ(figure_records[b].state, FIGURE_STATE_FREE);
    m.run_until_delivered();
    // 250 held plus 500 delivered makes 750, and the granary drops by the same 500.
    EXPECT_EQ(m.stock(0), 750);
    EXPECT_EQ(building_records[g].granary_stock[RESOURCE_WHEAT], 500);
}

TEST(MarketBuyer, AGranaryWithLessThanALoadSendsTheBuyerAwayEmpty) {
    Market m;
    int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
    // One unit short of the 100 that a boy carries, so no boy is made and the figs stay put.
    building_records[g].granary_stock[RESOURCE_FIGS] = 99;
    int32_t b = m.buyer(g, 2);
    int32_t ticks = goods_run_until_gone(b, 3000);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), 0);
    EXPECT_EQ(building_records[g].granary_stock[RESOURCE_FIGS], 99);
    EXPECT_EQ(m.stock(2), 0);
}

TEST(MarketBuyer, TwoOfThreeLoadsOfWineComeHome) {
    Market m;
    int32_t w = goods_building(BUILDING_WAREHOUSE, STORE_X, STORE_Y);
    for (int i = 0; i < 3; i++) ASSERT_EQ(warehouse_add_load(city_current, w, RESOURCE_WINE), 1);
    int32_t b = m.buyer(w, 4);
    m.run_until_home(b);
    m.run_until_delivered();
    // The market counts units and the warehouse counts loads: two loads arrive as 200, and one of
    // the three stays behind.
    EXPECT_EQ(m.stock(4), 200);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_WINE), 1);
}

TEST(MarketBuyer, OnlyWhatTheBoysCarryLeavesTheStoreWhenTheFigureTableIsFull) {
    Market m;
    int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
    building_records[g].granary_stock[RESOURCE_WHEAT] = 1000;
    int32_t b = m.buyer(g, 0);
    // Leave room for two boys only.
    int32_t free_slots = 0;
    // Counted after the buyer is created, so its own slot is already excluded.
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state == FIGURE_STATE_FREE) free_slots++;
    for (int32_t i = 0; i < free_slots - 2; i++) figure_create(city_current, FIGURE_EXPLOSION, 30, 30, 0);
    // Called directly, with no tick after the filling, so exactly two slots are still free. It
    // returns 1 although only part of the food could be taken.
    EXPECT_EQ(figure_market_buyer_take_food(b, m.market, g), 1);
    EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), 2);
    // Two boys at 100 each take 200 from 1000; nothing is deducted for boys that found no slot.
    EXPECT_EQ(building_records[g].granary_stock[RESOURCE_WHEAT], 800);
}

TEST(MarketBuyer, NoLoadReachesTheMarketAfterTheBuyerDiedOrTheMarketWentAway) {
    // The first pass kills the buyer and the second destroys the market, each in a fresh scene.
    for (int died : {1, 0}) {
        Market m;
        int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
        building_records[g].granary_stock[RESOURCE_WHEAT] = 1000;
        int32_t b = m.buyer(g, 0);
        // Stops as soon as the buyer turns for home, when the boys exist but nothing has been
        // delivered yet.
        for (int32_t t = 0; t < 3000 && figure_records[b].action_state != ACTION_BUYER_HOME; t++) scene_ticks(1);
        // The market starts empty, so eight boys set out with 800 units, against the 500 fetched
        // when it already held 250.
        ASSERT_EQ(goods_count(FIGURE_DELIVERY_BOY), 8);
        scene_ticks(3);
        if (died) {
            figure_records[b].action_state = FIGURE_ACTION_DYING;
            figure_records[b].wait_ticks = 0;
        } else {
            building_records[m.market].state = BUILDING_STATE_DESTROYED;
        }
        // Waits for the boys and the buyer's record to go, for at most 200 ticks, so a late
        // delivery would still show up in the stock.
        for (int32_t t = 0; t < 200 && (goods_count(FIGURE_DELIVERY_BOY) || figure_records[b].state); t++) scene_ticks(1);
        // Printing died tells which of the two passes failed.
        EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), 0) << died;
        EXPECT_EQ(m.stock(0), 0) << died;
    }
}

}  // namespace
