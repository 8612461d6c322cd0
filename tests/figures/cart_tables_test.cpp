// The goods carts by their tables: the cart picture of every load a storage
// cart can carry, the cart's offset by direction, and one scene per failure
// branch of a cart pusher's trip (a full store, a store gone, no route, a
// store that refuses or empties, a cart off the road).
#include <gtest/gtest.h>

#include "city/granary.h"
#include "city/storage.h"
#include "city/warehouse.h"
#include "figures/action_cart.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/route.h"
#include "goods_scene.h"
#include "group_ids.h"
#include "map/building.h"
#include "map/building_parts.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/storage_settings.h"
#include "map/terrain.h"
#include "scenario/trade.h"

namespace {

// The cart's pixel offset by drawn direction.
constexpr int32_t cart_offset[8][2] = {{13, -7}, {18, -1}, {12, 7}, {0, 11}, {-13, 6}, {-18, -1}, {-13, -7}, {0, -12}};

void bare_land() {
    map_geometry_set_size(40, 40);
    map_geometry.map_rotation = 0;
    map_grids_clear();
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
    city_current = CITY_PLAYER;
    // The carts' destination: a rock no route reaches.
    map_terrain[map_grid_offset(30, 30)] = TERRAIN_ROCK;
    route_grid_build_citizen();
}

// A storage cart's pictures after one tick in a state, with no road to walk
// (it goes, but its pictures are chosen first), facing `facing`.
struct Drawn {
    int32_t body, cart, offset_x, offset_y;
};
Drawn storage_cart_drawn(int32_t state, int32_t resource, int32_t loads, int32_t facing) {
    bare_land();
    int32_t id = figure_create(CITY_PLAYER, FIGURE_STORAGE_CART, 5, 5, 0);
    FigureRecord& f = figure_records[id];
    f.action_state = static_cast<uint8_t>(state);
    f.resource = static_cast<uint8_t>(resource);
    f.trip_loads_sold = static_cast<uint8_t>(loads);
    f.destination_x = f.destination_y = 30;
    f.previous_direction = static_cast<int8_t>(facing);
    f.anim_frame = 4;
    figure_current_id = id;
    figure_action_storage_cart();
    EXPECT_EQ(f.direction, FIGURE_MOVE_NO_ROUTE);
    return {f.image, f.cart_image, f.cart_offset_x, f.cart_offset_y};
}

TEST(CartTables, EveryLoadOfAStorageCartHasItsPicture) {
    SpacedGroupIds ids;
    // Columns: food in 2..7 loads, food in 8 or more (both from group 237);
    // goods in 2 or more (from group 250); -1 where the table has none.
    const int32_t food_some[16] = {-1, 0, 8, 16, -1, -1, 24, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const int32_t food_many[16] = {-1, 40, 48, 56, -1, -1, 64, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const int32_t goods_some[16] = {-1, -1, -1, -1, 0, 8, -1, 16, 24, 32, 40, 48, 56, 64, 72, 80};
    for (int32_t r = 1; r <= 15; r++) {
        SCOPED_TRACE(r);
        int32_t one_load = spaced_group(97) + 8 * r + resource_image_offset(r, 1);
        int32_t extra = resource_image_offset(r, 2);
        int32_t d = r % 8;
        // Delivering one load of a store's stock.
        EXPECT_EQ(storage_cart_drawn(51, r, 1, d).cart, spaced_group(237) - 8 + 8 * r + extra + d);
        EXPECT_EQ(storage_cart_drawn(51, r, 0, d).cart, one_load + d);
        // Brought home from a warehouse.
        EXPECT_EQ(storage_cart_drawn(59, r, 1, d).cart, one_load + d);
        for (int32_t loads : {2, 3, 4, 7, 8, 12}) {
            SCOPED_TRACE(loads);
            int32_t from_warehouse = food_some[r] >= 0 ? spaced_group(237) + food_some[r] : spaced_group(250) + goods_some[r];
            EXPECT_EQ(storage_cart_drawn(59, r, loads, d).cart, from_warehouse + extra + d);
        }
        if (food_some[r] < 0) continue;
        // Brought home from a granary.
        EXPECT_EQ(storage_cart_drawn(56, r, 1, d).cart, one_load + d);
        for (int32_t loads : {2, 7}) EXPECT_EQ(storage_cart_drawn(56, r, loads, d).cart, spaced_group(237) + food_some[r] + extra + d);
        for (int32_t loads : {8, 9, 20}) EXPECT_EQ(storage_cart_drawn(56, r, loads, d).cart, spaced_group(237) + food_many[r] + extra + d);
    }
    // Empty on the way to fetch.
    EXPECT_EQ(storage_cart_drawn(54, 0, 0, 2).cart, spaced_group(97) + 2);
    EXPECT_EQ(storage_cart_drawn(57, 0, 0, 6).cart, spaced_group(97) + 6);
}

TEST(CartTables, TheCartSitsAtItsDirectionsOffsetAndFortyPixelsHigherFromEightLoads) {
    SpacedGroupIds ids;
    for (int32_t d = 0; d < 8; d++) {
        SCOPED_TRACE(d);
        for (int32_t loads : {2, 7, 8, 12}) {
            Drawn dr = storage_cart_drawn(56, RESOURCE_WHEAT, loads, d);
            EXPECT_EQ(dr.offset_x, cart_offset[d][0]);
            EXPECT_EQ(dr.offset_y, cart_offset[d][1] - (loads >= 8 ? 40 : 0)) << loads;
            EXPECT_EQ(dr.body, spaced_group(107) + d + 8 * 5);  // the walk frame advanced from 4
        }
        Drawn dr = storage_cart_drawn(59, RESOURCE_OIL, 8, d);
        EXPECT_EQ(dr.offset_y, cart_offset[d][1] - 40);
    }
}

// The cart pushers of these scenes carry their load from a farm at the
// street's west end.
constexpr int32_t FARM_X = 4, GRANARY_X = 14, WAREHOUSE_X = 24, STORE_Y = 7, ROAD_Y = 10;

int32_t pusher(int32_t farm, int32_t resource, int32_t state, int32_t destination) {
    int32_t c = goods_figure(FIGURE_CART_PUSHER, farm, FARM_X + 1, ROAD_Y, state);
    FigureRecord& f = figure_records[c];
    f.resource = static_cast<uint8_t>(resource);
    f.destination_building = static_cast<int16_t>(destination);
    // The road in front of the store.
    if (const BuildingRecord* b = building_get(destination)) {
        f.destination_x = static_cast<uint8_t>(b->x + 1);
        f.destination_y = ROAD_Y;
    }
    f.wait_ticks = 0;
    return c;
}

TEST(CartFailures, AFullWarehouseSendsTheCartBackToWaitingAfterItsElevenTicks) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    for (int32_t i = 0; i < 32; i++) ASSERT_EQ(warehouse_add_load(city_current, w, RESOURCE_POTTERY), 1);
    ASSERT_EQ(warehouse_add_load(city_current, w, RESOURCE_POTTERY), 0);
    int32_t c = pusher(farm, RESOURCE_WHEAT, ACTION_CART_AT_WAREHOUSE, w);
    scene_ticks(10);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_AT_WAREHOUSE);
    scene_ticks(1);
    const FigureRecord& f = figure_records[c];
    EXPECT_EQ(f.action_state, ACTION_CART_WAITING);
    EXPECT_EQ(f.wait_ticks, 0);
    EXPECT_EQ(f.route_id, 0);
    EXPECT_EQ(f.resource, RESOURCE_WHEAT);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_WHEAT), 0);
    // With room the same load is taken in its eleventh tick and the cart walks back.
    ASSERT_EQ(warehouse_remove_resource(city_current, w, RESOURCE_POTTERY, 4), 0);
    int32_t c2 = pusher(farm, RESOURCE_WHEAT, ACTION_CART_AT_WAREHOUSE, w);
    scene_ticks(11);
    EXPECT_EQ(figure_records[c2].action_state, ACTION_CART_RETURNING);
    EXPECT_EQ(figure_records[c2].destination_x, FARM_X + 1);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_WHEAT), 1);
}

TEST(CartFailures, AFullGranarySendsTheCartOnToAnotherTakerOrKeepsItWaitingThere) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t g = goods_building(BUILDING_GRANARY, GRANARY_X, STORE_Y);
    building_records[g].granary_stock[RESOURCE_WHEAT] = 2400;
    building_records[g].granary_stock[0] = 0;
    int32_t c = pusher(farm, RESOURCE_WHEAT, ACTION_CART_AT_GRANARY, g);
    scene_ticks(6);
    // No other taker: it waits at the granary and tries again six ticks on.
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_AT_GRANARY);
    EXPECT_EQ(figure_records[c].wait_ticks, 0);
    int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    scene_ticks(5);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_AT_GRANARY);
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].action_state, ACTION_CART_TO_WAREHOUSE);
    // A space of that warehouse.
    const BuildingRecord* space = building_get(figure_records[c].destination_building);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->type, BUILDING_WAREHOUSE_SPACE);
    EXPECT_EQ(building_main_part(figure_records[c].destination_building), w);
    EXPECT_EQ(building_records[g].granary_stock[RESOURCE_WHEAT], 2400);
}

TEST(CartFailures, AStoreGoneOrNoRouteEndsOrStopsTheTripByItsState) {
    const struct {
        uint8_t state;
        int building_gone;  // else the destination tile has no road to it
        int removed;        // else back to waiting at its building
    } rows[] = {
        {ACTION_CART_TO_WAREHOUSE, 1, 1}, {ACTION_CART_TO_GRANARY, 1, 1},
        {ACTION_CART_TO_WAREHOUSE, 0, 1}, {ACTION_CART_TO_GRANARY, 0, 0}, {ACTION_CART_TO_WORKSHOP, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int{r.state} << " gone " << r.building_gone);
        GoodsScene s;
        int32_t farm = goods_building(BUILDING_OLIVE_FARM, FARM_X, STORE_Y);
        int32_t type = r.state == ACTION_CART_TO_WAREHOUSE ? BUILDING_WAREHOUSE
                       : r.state == ACTION_CART_TO_GRANARY ? BUILDING_GRANARY
                                                           : BUILDING_OIL_WORKSHOP;
        int32_t dest = goods_building(type, GRANARY_X, STORE_Y);
        ASSERT_GT(dest, 0);
        int32_t c = pusher(farm, RESOURCE_OLIVES, r.state, dest);
        FigureRecord& f = figure_records[c];
        if (r.building_gone) {
            building_records[dest].state = BUILDING_STATE_DESTROYED;
        } else {
            f.destination_x = 20;
            f.destination_y = 30;
        }
        scene_ticks(1);
        if (r.removed) {
            EXPECT_EQ(f.state, FIGURE_STATE_FREE);
        } else {
            EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
            EXPECT_EQ(f.action_state, ACTION_CART_WAITING);
            EXPECT_EQ(f.wait_ticks, 0);
            EXPECT_EQ(f.route_id, 0);
        }
    }
}

TEST(CartFailures, ABlockedCartOnTheRoadGoesBackToWaiting) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
    int32_t c = pusher(farm, RESOURCE_WHEAT, ACTION_CART_TO_WAREHOUSE, w);
    FigureRecord& f = figure_records[c];
    scene_ticks(1);
    ASSERT_GT(f.route_id, 0);
    // The road two tiles ahead is turned into a tree under the cart's route.
    map_terrain[map_grid_offset(FARM_X + 3, ROAD_Y)] = TERRAIN_TREE;
    for (int32_t t = 0; t < 40 && f.action_state == ACTION_CART_TO_WAREHOUSE; t++) scene_ticks(1);
    EXPECT_EQ(f.state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(f.action_state, ACTION_CART_WAITING);
    EXPECT_EQ(f.x, FARM_X + 2);
    EXPECT_EQ(f.wait_ticks, 0);
    EXPECT_EQ(f.route_id, 0);
}

TEST(CartFailures, AWarehouseThatRefusesTheGoodOrEmptiesAllIsPassedOver) {
    const struct {
        uint8_t mode;
        uint8_t empty_all;
        uint8_t state;
    } rows[] = {
        {STORAGE_ACCEPT, 0, ACTION_CART_TO_WAREHOUSE},
        {STORAGE_GET, 0, ACTION_CART_TO_WAREHOUSE},
        {STORAGE_REFUSE, 0, ACTION_CART_WAITING},
        {STORAGE_ACCEPT, 1, ACTION_CART_WAITING},
        {STORAGE_GET, 1, ACTION_CART_WAITING},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int{r.mode} << " empty all " << int{r.empty_all});
        GoodsScene s;
        int32_t farm = goods_building(BUILDING_VINE_FARM, FARM_X, STORE_Y);
        int32_t w = goods_building(BUILDING_WAREHOUSE, WAREHOUSE_X, STORE_Y);
        StorageSettings& set = storage_settings[building_records[w].storage_id];
        set.resource_mode[RESOURCE_VINES] = r.mode;
        set.empty_all = r.empty_all;
        int32_t c = pusher(farm, RESOURCE_VINES, ACTION_CART_WAITING, 0);
        figure_records[c].wait_ticks = 30;
        scene_ticks(1);
        EXPECT_EQ(figure_records[c].action_state, r.state);
        if (r.state == ACTION_CART_WAITING) {
            EXPECT_EQ(figure_records[c].service_value_seen, CART_WAIT_NO_TAKER);
            EXPECT_EQ(figure_records[c].wait_ticks, 0);
        }
    }
}

TEST(CartFailures, AWaitingCartOffTheRoadOrReplacedAtItsBuildingIsRemoved) {
    GoodsScene s;
    int32_t farm = goods_building(BUILDING_WHEAT_FARM, FARM_X, STORE_Y);
    int32_t c = pusher(farm, RESOURCE_WHEAT, ACTION_CART_WAITING, 0);
    // On its road: stays.
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_ALIVE);
    // Its tile no longer a road (clear land is 4 in the citizen grid).
    map_terrain[map_grid_offset(FARM_X + 1, ROAD_Y)] = 0;
    route_grid_build_citizen();
    scene_ticks(1);
    EXPECT_EQ(figure_records[c].state, FIGURE_STATE_FREE);
    // Its building naming another cart.
    scene_road(FARM_X + 1, ROAD_Y, FARM_X + 1, ROAD_Y);
    int32_t c2 = pusher(farm, RESOURCE_WHEAT, ACTION_CART_WAITING, 0);
    building_records[farm].figure_id = 999;
    scene_ticks(1);
    EXPECT_EQ(figure_records[c2].state, FIGURE_STATE_FREE);
}

}  // namespace
