// A market's walkers by their numbers: what the buyer takes of each of the
// eight items from a granary or warehouse at the edges of the market's room
// and the store's stock, where it goes when it cannot reach the store, and
// what the market trader hands each house of each food and good and when it
// turns home from a market without food.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "city/warehouse.h"
#include "figures/action_market_buyer.h"
#include "figures/figure.h"
#include "figures/service_effect.h"
#include "goods_scene.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/model.h"

namespace {

constexpr int32_t MARKET_X = 6, MARKET_Y = 8, STORE_X = 24, STORE_Y = 7, ROAD_Y = 10;

struct Market {
    GoodsScene s;
    int32_t market = goods_building(BUILDING_MARKET, MARKET_X, MARKET_Y);
    int32_t buyer(int32_t store, int32_t item) { return goods_market_buyer(market, store, item, MARKET_X, ROAD_Y); }
};

// The boys made for the buyer, in the order they follow one another.
std::array<int32_t, 16> boys_of(int32_t buyer, int32_t* n) {
    std::array<int32_t, 16> chain{};
    *n = 0;
    int32_t leader = buyer;
    for (int32_t k = 0; k < 16; k++) {
        int32_t next = 0;
        for (int32_t id = 1; id < FIGURE_CAPACITY && !next; id++) {
            const FigureRecord& f = figure_records[id];
            if (f.state == FIGURE_STATE_ALIVE && f.type == FIGURE_DELIVERY_BOY && f.leader_id == leader) next = id;
        }
        if (!next) break;
        chain[(*n)++] = next;
        leader = next;
    }
    return chain;
}

TEST(MarketBuyerRules, EachFoodItemByTheMarketsRoomAndTheGranarysLoads) {
    struct Case {
        int32_t item, resource;
        int16_t market_stock, granary_stock;
        int32_t boys;
    };
    // Wheat has room up to 800, the other three foods up to 600; a load is 100.
    const Case cases[] = {
        {0, 1, 0, 800, 8},   {0, 1, 700, 1000, 1}, {0, 1, 701, 1000, 0}, {0, 1, 0, 199, 1},
        {0, 1, 0, 200, 2},   {0, 1, 0, 99, 0},     {0, 1, 850, 1000, 0}, {1, 2, 500, 1000, 1},
        {1, 2, 501, 1000, 0}, {1, 2, 0, 1000, 6},  {2, 3, 0, 1000, 6},   {2, 3, 300, 250, 2},
        {3, 6, 550, 1000, 0}, {3, 6, 400, 1000, 2}, {3, 6, 0, 350, 3},
        // 1000 in store is level 8; 250 in the market leaves room 550, 5 loads.
        {0, 1, 250, 1000, 5}, {0, 1, 0, 2000, 8}, {0, 1, 790, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " market " << c.market_stock << " granary "
                                        << c.granary_stock);
        Market m;
        int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
        // Only the item's own food is in store.
        building_records[g].granary_stock[c.resource] = c.granary_stock;
        building_records[m.market].market_inventory[c.item] = c.market_stock;
        int32_t b = m.buyer(g, c.item);
        EXPECT_EQ(figure_market_buyer_take_food(b, m.market, g), c.boys > 0 ? 1 : 0);
        int32_t n = 0;
        std::array<int32_t, 16> chain = boys_of(b, &n);
        EXPECT_EQ(n, c.boys);
        EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), c.boys);
        for (int32_t k = 0; k < n; k++) {
            EXPECT_EQ(figure_records[chain[k]].fetch_index, c.item);
            EXPECT_EQ(figure_records[chain[k]].agent_for, m.market);
        }
        EXPECT_EQ(building_records[g].granary_stock[c.resource], c.granary_stock - 100 * c.boys);
    }
}

TEST(MarketBuyerRules, EachGoodsItemTakesTwoLoadsOrTheOneThereIs) {
    struct Case {
        int32_t item, resource, loads, boys;
    };
    const Case cases[] = {
        {4, 7, 0, 0},  {4, 7, 1, 1},  {4, 7, 2, 2},  {4, 7, 3, 2},  {5, 8, 1, 1},   {5, 8, 5, 2},
        {6, 14, 0, 0}, {6, 14, 2, 2}, {7, 15, 1, 1}, {7, 15, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " loads " << c.loads);
        Market m;
        int32_t w = goods_building(BUILDING_WAREHOUSE, STORE_X, STORE_Y);
        for (int32_t i = 0; i < c.loads; i++) ASSERT_EQ(warehouse_add_load(city_current, w, c.resource), 1);
        int32_t b = m.buyer(w, c.item);
        EXPECT_EQ(figure_market_buyer_take_goods(b, m.market, w), c.boys > 0 ? 1 : 0);
        EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), c.boys);
        EXPECT_EQ(warehouse_amount_of(w, c.resource), c.loads - c.boys);
    }
}

TEST(MarketBuyerRules, AtTheWrongKindOfStoreNothingIsTaken) {
    Market m;
    int32_t w = goods_building(BUILDING_WAREHOUSE, STORE_X, STORE_Y);
    int32_t g = goods_building(BUILDING_GRANARY, STORE_X + 6, STORE_Y);
    ASSERT_EQ(warehouse_add_load(city_current, w, 1), 1);
    building_records[g].granary_stock[7] = 1000;
    // Wheat asked of a warehouse, wine of a granary.
    EXPECT_EQ(figure_market_buyer_take_food(m.buyer(w, 0), m.market, w), 0);
    EXPECT_EQ(figure_market_buyer_take_goods(m.buyer(g, 4), m.market, g), 0);
    EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), 0);
    EXPECT_EQ(building_records[g].granary_stock[7], 1000);
}

TEST(MarketBuyerRules, ABuyerThatCannotReachTheStoreWalksHomeEmpty) {
    Market m;
    int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
    building_records[g].granary_stock[1] = 1000;
    int32_t b = m.buyer(g, 0);
    FigureRecord& f = figure_records[b];
    f.destination_x = 255;  // nowhere a route leads
    f.destination_y = 255;
    scene_ticks(1);
    EXPECT_EQ(f.action_state, 146);
    EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(f.destination_x, MARKET_X);
    EXPECT_EQ(f.destination_y, ROAD_Y);
    EXPECT_GT(goods_run_until_gone(b, 100), 0);
    EXPECT_EQ(goods_count(FIGURE_DELIVERY_BOY), 0);
    EXPECT_EQ(building_records[g].granary_stock[1], 1000);
}

TEST(MarketBuyerRules, ABuyerTheMarketNoLongerNamesGoes) {
    for (int what : {0, 1}) {
        Market m;
        int32_t g = goods_building(BUILDING_GRANARY, STORE_X, STORE_Y);
        int32_t b = m.buyer(g, 0);
        if (what == 0) building_records[m.market].figure_id2 = 0;
        else building_records[m.market].state = BUILDING_STATE_DESTROYED;
        EXPECT_EQ(goods_run_until_gone(b, 2), 1) << what;
    }
}

// The trader of a market at (6, 8) passing a level-0 house at (10, 11) with
// two people, which has held three.
struct TraderPass {
    Market m;
    std::array<HouseModel, MODEL_HOUSE_ROWS> saved;
    int32_t house, trader;
    TraderPass() {
        std::copy(std::begin(house_model), std::end(house_model), saved.begin());
        for (HouseModel& h : house_model) h = HouseModel{};
        house = scene_house(10, 11, 2);
        building_records[house].house_max_population = 3;
        trader = goods_figure(FIGURE_MARKET_TRADER, m.market, 10, ROAD_Y, 125);
    }
    ~TraderPass() { std::copy(saved.begin(), saved.end(), house_model); }
    BuildingRecord& h() { return building_records[house]; }
    BuildingRecord& mk() { return building_records[m.market]; }
};

TEST(MarketTraderRules, EachGoodByItsColumnOfTheNextLevelTimesItsMeasure) {
    struct Case {
        int32_t HouseModel::*column;
        int32_t slot;  // of the house's and the market's goods
        int32_t want_per_unit;
        int16_t BuildingRecord::*demand;
    };
    const Case cases[] = {
        {&HouseModel::pottery, 3, 8, &BuildingRecord::market_demand_pottery},
        {&HouseModel::furniture, 2, 4, &BuildingRecord::market_demand_furniture},
        {&HouseModel::oil, 1, 1, &BuildingRecord::market_demand_oil},
        {&HouseModel::wine, 0, 1, &BuildingRecord::market_demand_wine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        for (int32_t level : {0, 18, 19}) {
            SCOPED_TRACE(level);
            TraderPass t;
            t.h().sub_type = static_cast<uint8_t>(level);
            // The row the supply aims at: the next level's, the top level's own.
            house_model[level].*c.column = 7;  // below the top, the house's own level is not asked
            house_model[level == 19 ? 19 : level + 1].*c.column = 3;
            for (int32_t s = 0; s < 4; s++) t.mk().market_inventory[4 + s] = 100;
            t.h().house_goods[c.slot] = 2;
            EXPECT_EQ(figure_serve_tile(t.trader), 0);
            int32_t want = 3 * c.want_per_unit;
            EXPECT_EQ(t.h().house_goods[c.slot], want);
            EXPECT_EQ(t.mk().market_inventory[4 + c.slot], 100 - (want - 2));
            for (int32_t s = 0; s < 4; s++)
                if (s != c.slot) {
                    EXPECT_EQ(t.mk().market_inventory[4 + s], 100) << s;
                }
            EXPECT_EQ(t.mk().*c.demand, 10);
            EXPECT_EQ(t.mk().houses_covered, 1);
        }
    }
}

TEST(MarketTraderRules, AGoodIsHandedOverUpToWhatTheMarketHolds) {
    TraderPass t;
    house_model[1].pottery = 2;  // wants 16
    t.mk().market_inventory[7] = 5;
    figure_serve_tile(t.trader);
    EXPECT_EQ(t.h().house_goods[3], 5);
    EXPECT_EQ(t.mk().market_inventory[7], 0);
    // Already holding what it wants: nothing more.
    t.mk().market_inventory[7] = 50;
    t.h().house_goods[3] = 16;
    figure_serve_tile(t.trader);
    EXPECT_EQ(t.h().house_goods[3], 16);
    EXPECT_EQ(t.mk().market_inventory[7], 50);
}

TEST(MarketTraderRules, EachFoodKindFourTimesTheHousesMostPeople) {
    struct Case {
        int32_t kind;
        int16_t market_stock, handed;
    };
    // Three people at most: 12 of a kind, or what the market has of it.
    const Case cases[] = {{0, 50, 12}, {1, 50, 12}, {2, 12, 12}, {3, 50, 12}, {3, 5, 5}, {2, 11, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " with " << c.market_stock);
        TraderPass t;
        house_model[1].food_types = 1;
        t.mk().market_inventory[c.kind] = c.market_stock;
        figure_serve_tile(t.trader);
        EXPECT_EQ(t.h().house_food[c.kind], c.handed);
        EXPECT_EQ(t.mk().market_inventory[c.kind], c.market_stock - c.handed);
    }
}

TEST(MarketTraderRules, AnyFoodKeepsTheTraderOutAndGoodsAloneDoNot) {
    struct Case {
        int32_t roamed_before, slot, amount, turns;
    };
    // The count must be past 95 when the tick begins.
    const Case cases[] = {
        {96, 0, 0, 1}, {95, 0, 0, 0}, {96, 0, 1, 0}, {96, 1, 1, 0}, {96, 2, 1, 0},
        {96, 3, 1, 0}, {96, 4, 100, 1}, {96, 5, 100, 1}, {96, 6, 100, 1}, {96, 7, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roamed_before << " slot " << c.slot << " holds " << c.amount);
        TraderPass t;
        for (int16_t& s : t.mk().market_inventory) s = 0;
        t.mk().market_inventory[c.slot] = static_cast<int16_t>(c.amount);
        FigureRecord& f = figure_records[t.trader];
        f.roam_at_junctions = 1;
        f.roam_length = static_cast<int16_t>(c.roamed_before);
        scene_ticks(1);
        EXPECT_EQ(f.action_state, c.turns ? 126 : 125);
        if (!c.turns) {
            EXPECT_EQ(f.roam_length, c.roamed_before + 1);
        }
    }
}

}  // namespace
