// Goods carts on the walkers' street: a farm's cart finding its taker in the
// order of the stores, unloading, walking back; the stores' own carts
// delivering and fetching; and carts whose destination went away.
#include <gtest/gtest.h>

#include "city/granary.h"
#include "city/warehouse.h"
#include "figures/action_cart.h"
#include "figures/figure.h"
#include "goods_scene.h"
#include "map/building.h"
#include "map/storage_settings.h"
#include "map/city_record.h"
#include "scenario/trade.h"

namespace {

// Puts carts on a road with farms, workshops and stores beside it, runs the simulation tick by
// tick, and checks the state each cart reaches and where its load ends up. Each test sets up its
// scene first, then the buildings and stock, then the cart, because a cart looks for a destination
// among whatever stands when its search comes due. Figures and buildings are plain ids into global
// record arrays, so tests set a situation by writing fields directly and read results from the
// same records. Farm carts start out loaded and waiting, while store carts start in a choosing
// state and settle their trip within three ticks.
constexpr int32_t FARM_X = 4, GRANARY_X = 14, WAREHOUSE_X = 24, STORE_Y = 7, ROAD_Y = 10;

// A farm's cart at the road below the farm with one load, as the farm sends it.
int32_t farm_cart(int32_t farm, int32_t resource) {
    int32_t c = goods_figure(FIGURE_CART_PUSHER, farm, FARM_X + 1, ROAD_Y, ACTION_CART_WAITING);
    figure_records[c].resource = static_cast<uint8_t>(resource);
    // A waiting cart searches when its counter reaches 31, so starting at 30 makes the very next
    // tick search. Callers must therefore have stores, stock and staffing in place before they
    // tick.
    figure_records[c].wait_ticks = 30;
    return c;
}

// Writes the stock straight into the record, so entry 0 has to be set to match the 2400 of wheat
// by hand; with both in place the granary takes no further load.
void fill_granary(int32_t g) {
    BuildingRecord& b = building_records[g];
    b.granary_stock[RESOURCE_WHEAT] = 2400;
    b.granary_stock[0] = 0;
}

TEST(CartActions, AFarmCartTakesItsLoadToTheGranaryAndWalksBack) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t g = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    ASSERT_NE(farm, 0);
    ASSERT_NE(g, 0);
    int32_t c = farm_cart(farm, RESOURCE_WHEAT);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_TO_GRANARY);
    EXPECT_EQ(figure_records[c].destination_building, g);
    int seen_unloading = 0, seen_back = 0;
    // The states in between last only part of the trip, so they are sampled after every tick and
    // latched. The 3000 limit makes a stuck cart fail the checks below instead of hanging the
    // test.
    for (int32_t t = 0; t < 3000 && figure_records[c].state == FIGURE_STATE_ALIVE; t++) {
        scene_ticks(1);
        seen_unloading |= figure_records[c].action_state == ACTION_CART_AT_GRANARY;
        seen_back |= figure_records[c].action_state == ACTION_CART_RETURNING;
    }
    EXPECT_TRUE(seen_unloading);
    EXPECT_TRUE(seen_back);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_FREE);
    // One cart load counts as 100 units in a granary, whereas a warehouse counts it as 1.
    EXPECT_EQ(building_records[g].granary_stock[RESOURCE_WHEAT], 100);
    EXPECT_EQ(city_current_record().food_delivered_this_month, 100);
}

TEST(CartActions, WheatGoesToAWarehouseWhenTheGranaryIsFull) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t g = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    fill_granary(g);
    int32_t c = farm_cart(farm, RESOURCE_WHEAT);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_TO_WAREHOUSE);
    EXPECT_GT(goods_run_until_gone(c, 3000), 0);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_WHEAT), 1);
}

TEST(CartActions, AStockpiledRawMaterialGoesToTheWarehouseNotTheWorkshop) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_OLIVE_FARM, FARM_X, STORE_Y);
    int32_t shop = goods_building(BUILDING_OIL_WORKSHOP, GRANARY_X, STORE_Y + 1);
    // Needed in both cases: with stockpiling off, the workshop has to win although a warehouse is
    // also there to take the olives.
    int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    ASSERT_NE(shop, 0);
    struct Case {
        int32_t stockpiled;
        uint8_t state;
    };
    for (const Case& k : {Case{1, ACTION_CART_TO_WAREHOUSE}, Case{0, ACTION_CART_TO_WORKSHOP}}) {
        city_current_record().resource_stockpiled[RESOURCE_OLIVES] = k.stockpiled;
        int32_t c = farm_cart(farm, RESOURCE_OLIVES);
        scene_ticks(1);
        EXPECT_EQ(figure_records[c].action_state, k.state) << "stockpiled " << k.stockpiled;
        // Comparing two truth values checks both directions: the shop must be the destination when
        // olives are not stockpiled, and must not be when they are.
        EXPECT_EQ(figure_records[c].destination_building == shop, k.state == ACTION_CART_TO_WORKSHOP);
        // Removes this pass's cart so that the next case starts with a fresh one from the same
        // farm.
        figure_delete(c);
    }
    (void)w;
}

TEST(CartActions, ACartWithNoTakerWaitsAndLooksAgainEvery31Ticks) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t c = farm_cart(farm, RESOURCE_WHEAT);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_WAITING);
    EXPECT_EQ(figure_records[c].service_value_seen, CART_WAIT_NO_TAKER);
    EXPECT_EQ(figure_records[c].wait_ticks, 0);
    // Built just after a failed search has reset the counter to 0, so the cart has to wait out the
    // whole interval: 30 ticks later it still stands, and the 31st finds the granary.
    int32_t g = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    scene_ticks(30);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_WAITING);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_TO_GRANARY);
    EXPECT_EQ(figure_records[c].destination_building, g);
}

TEST(CartActions, AnUnderstaffedGranaryIsNamedAsTheReasonToWait) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t g = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    // Set before the first tick, so the only search already meets the short-handed granary and
    // reports that reason instead of the plain lack of a taker.
    building_records[g].num_workers = 1;
    int32_t c = farm_cart(farm, RESOURCE_WHEAT);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_WAITING);
    EXPECT_EQ(figure_records[c].service_value_seen, CART_WAIT_UNDERSTAFFED);
}

TEST(CartActions, ACartArrivingAtAReplacedWorkshopAddsNothingToTheNewRecord) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_OLIVE_FARM, FARM_X, STORE_Y);
    int32_t shop = goods_building(BUILDING_OIL_WORKSHOP, GRANARY_X, STORE_Y + 1);
    int32_t c = farm_cart(farm, RESOURCE_OLIVES);
    FigureRecord& f = figure_records[c];
    // Starts the cart already at the workshop, skipping search and walk, so its destination has to
    // be filled in by hand.
    f.action_state = ACTION_CART_AT_WORKSHOP;
    f.destination_building = static_cast<int16_t>(shop);
    f.wait_ticks = 0;
    // The workshop pulled down and its record taken by a pottery.
    building_records[shop].type = BUILDING_POTTERY_WORKSHOP;
    building_records[shop].sub_type = 5;
    // Zeroed so that a load wrongly added would show. The id stays the same, so only the changed
    // type tells the cart that its workshop is gone.
    building_records[shop].loads_stored = 0;
    scene_ticks(6);
    EXPECT_EQ(building_records[shop].loads_stored, 0);
    EXPECT_EQ(f.action_state, ACTION_CART_WAITING);
    // The load stays on the cart, which can look for another taker.
    EXPECT_EQ(f.resource, RESOURCE_OLIVES);
}

TEST(CartActions, AWarehouseCartFetchingFromAStoreOfTwoLoadsBringsTwo) {
    GoodsScene s;
    int32_t home = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    int32_t other = goods_building(BUILDING_WAREHOUSE, GRANARY_X, STORE_Y);
    ASSERT_EQ(warehouse_add_load(city_current, other, RESOURCE_POTTERY), 1);
    ASSERT_EQ(warehouse_add_load(city_current, other, RESOURCE_POTTERY), 1);
    goods_ready();
    int32_t c = goods_figure(FIGURE_STORAGE_CART, home, WAREHOUSE_X + 1, ROAD_Y, ACTION_STORE_CART_CHOOSING);
    // No load on the cart but a good named to fetch: this is what sends it out empty instead of
    // delivering.
    figure_records[c].resource = 0;
    figure_records[c].fetch_index = RESOURCE_POTTERY;
    scene_ticks(3);
    EXPECT_EQ(figure_records[c].action_state, ACTION_STORE_CART_TO_WAREHOUSE);
    int32_t loads_seen = 0;
    for (int32_t t = 0; t < 3000 && figure_records[c].state == FIGURE_STATE_ALIVE; t++) {
        scene_ticks(1);
        // The count is read while the cart is heading home, since its record is given up once the
        // trip ends.
        if (figure_records[c].action_state == ACTION_STORE_CART_GOODS_HOME) loads_seen = figure_records[c].trip_loads_sold;
    }
    EXPECT_EQ(loads_seen, 2);
    EXPECT_EQ(warehouse_amount_of(other, RESOURCE_POTTERY), 0);
    EXPECT_EQ(warehouse_amount_of(home, RESOURCE_POTTERY), 2);
}

TEST(CartActions, AWarehouseCartWhoseOnlyTakerIsItsOwnWarehouseTakesNothing) {
    GoodsScene s;
    int32_t home = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    ASSERT_EQ(warehouse_add_load(city_current, home, RESOURCE_FURNITURE), 1);
    goods_ready();
    int32_t c = goods_figure(FIGURE_STORAGE_CART, home, WAREHOUSE_X + 1, ROAD_Y, ACTION_STORE_CART_CHOOSING);
    figure_records[c].resource = RESOURCE_FURNITURE;
    // The cart goes in its third tick, the same span in which the other store carts have chosen
    // their trip, so it never sets out.
    EXPECT_EQ(goods_run_until_gone(c, 3), 3);
    EXPECT_EQ(warehouse_amount_of(home, RESOURCE_FURNITURE), 1);
}

TEST(CartActions, AGranaryCartDeliversOneLoadToAnotherGranary) {
    GoodsScene s;
    int32_t home = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    int32_t other = goods_building(BUILDING_GRANARY, WAREHOUSE_X, STORE_Y);
    building_records[home].granary_stock[RESOURCE_FIGS] = 300;
    goods_ready();
    // The home refuses figs now, so the search passes it over.
    storage_settings[building_records[home].storage_id].resource_mode[RESOURCE_FIGS] = STORAGE_REFUSE;
    int32_t c = goods_figure(FIGURE_STORAGE_CART, home, GRANARY_X + 1, ROAD_Y, ACTION_STORE_CART_CHOOSING);
    figure_records[c].resource = RESOURCE_FIGS;
    scene_ticks(3);
    EXPECT_EQ(figure_records[c].action_state, ACTION_STORE_CART_DELIVERING);
    // The load leaves the home stock when the cart sets out, not on arrival: 300 becomes 200 here,
    // and the missing 100 turns up in the other granary once the trip is over.
    EXPECT_EQ(building_records[home].granary_stock[RESOURCE_FIGS], 200);
    EXPECT_GT(goods_run_until_gone(c, 3000), 0);
    EXPECT_EQ(building_records[other].granary_stock[RESOURCE_FIGS], 100);
}

}  // namespace
