// Warehouses, granaries and workshops as stores: loads in and out, the weekly
// totals, the searches and cart decisions, and the month's eating.
#include <gtest/gtest.h>
#include <vector>
#include <utility>

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/granary.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/warehouse.h"
#include "city/workshop.h"
#include "play_scene.h"
#include "map/grid.h"
#include "map/construction_hooks.h"
#include "map/undo.h"
#include "map/tile_query.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"

namespace {

// Builds stores on a played map, staffs them by hand and checks the functions that fill, empty,
// search and count them. A warehouse is a main record with eight linked spaces that hold the
// goods, while a granary keeps its stock in one record, with slot 0 as its free room. Direct
// writes to records leave the city's totals stale, so a test runs the stock update before it calls
// something that reads them. Searches return a building's id, or 0 for none, and leave the place
// to walk to in map_result_x and map_result_y.
struct StorageTest : ::testing::Test {
    PlayScene scene;
    // Both tutorial steps start as done, so that first deliveries post no messages. The tests of
    // those messages set their flag back to 0 themselves.
    void SetUp() override { tutorial_pottery_done = tutorial_granary_done = 1; }
};

// Follows the links from the main record and returns the spaces in chain order, which the tests
// rely on when they name a space by index. The limit of 8 also ends the walk if the links should
// form a ring.
std::vector<int32_t> spaces_of(int32_t warehouse) {
    std::vector<int32_t> ids;
    int32_t next = building_records[warehouse].next_part_building_id;
    while (next > 0 && ids.size() < 8) {
        ids.push_back(next);
        next = building_records[next].next_part_building_id;
    }
    return ids;
}

// A staffed warehouse at (x, y) with a road along its north side, its
// spaces on road network 1 at the given entry distance.
int32_t staffed_warehouse(int32_t x, int32_t y, int32_t entry_distance = 5) {
    play_place(BUILDING_ROAD, x, y - 1, x + 2, y - 1);
    int32_t w = play_place(BUILDING_WAREHOUSE, x, y);
    play_settle_buildings();
    BuildingRecord& main = building_records[w];
    // Ten workers is full staffing for a warehouse; the tests lower this number to get 90 or 40
    // percent.
    main.num_workers = 10;
    main.distance_from_entry = static_cast<int16_t>(entry_distance);
    main.road_network_id = 1;
    // A search returns a space and not the main record, so the spaces carry their own distance and
    // network. Setting the main record alone would leave them unreachable.
    for (int32_t s : spaces_of(w)) {
        building_records[s].distance_from_entry = static_cast<int16_t>(entry_distance);
        building_records[s].road_network_id = 1;
    }
    warehouse_update_stocks(CITY_PLAYER);
    return w;
}

// Same layout as the warehouse above, but a granary has no spaces, so its distance and network are
// set on one record.
int32_t staffed_granary(int32_t x, int32_t y, int32_t entry_distance = 5) {
    play_place(BUILDING_ROAD, x, y - 1, x + 2, y - 1);
    int32_t g = play_place(BUILDING_GRANARY, x, y);
    play_settle_buildings();
    BuildingRecord& b = building_records[g];
    b.num_workers = 10;
    b.distance_from_entry = static_cast<int16_t>(entry_distance);
    b.road_network_id = 1;
    // Brings the city's food totals in line with the new granary before a test starts to change
    // its stock.
    granary_update_food_stock(CITY_PLAYER);
    return g;
}

TEST_F(StorageTest, WarehouseChainTakesLoadsWhereTheyFit) {
    int32_t w = staffed_warehouse(10, 10);
    ASSERT_EQ(building_records[w].x, 10);
    std::vector<int32_t> s = spaces_of(w);
    ASSERT_EQ(s.size(), 8u);
    // Eight empty spaces of four loads each. Index 0 stands for room that is open to goods of any
    // kind.
    EXPECT_EQ(city_current_record().warehouse_room[0], 32);

    for (int k = 0; k < 4; k++) ASSERT_EQ(warehouse_add_load(CITY_PLAYER, s[2], RESOURCE_WHEAT), 1);
    // A fifth load for the full space goes to the first space of the chain with room.
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, s[2], RESOURCE_WHEAT), 1);
    EXPECT_EQ(building_records[s[0]].sub_type, RESOURCE_WHEAT);
    EXPECT_EQ(building_records[s[0]].loads_stored, 1);
    // The four loads in the third space and the one that went to the first.
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_WHEAT), 5);
    // Adding a load books it in the city at once, without waiting for the weekly update.
    EXPECT_EQ(city_current_record().resource_stored[RESOURCE_WHEAT], 5);

    // Eight spaces holding other goods or full: refused.
    for (int32_t k = 1; k < 8; k++)
        if (k != 2) building_records[s[k]].sub_type = RESOURCE_OIL, building_records[s[k]].loads_stored = 1;
    // Now both wheat spaces are full and the other six hold oil, so wheat has nowhere to go
    // although the warehouse is far from full.
    building_records[s[0]].loads_stored = 4;
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, s[2], RESOURCE_WHEAT), 0);
    // A load may also be addressed to the main record. It joins the first space of its own kind
    // with room, here the second of the chain, which goes from 1 to 2.
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, w, RESOURCE_OIL), 1);
    EXPECT_EQ(building_records[s[1]].loads_stored, 2);
    // 2 means that no space is empty but at least one can take more. A warehouse with an empty
    // space gives 0 and a full one gives 1.
    EXPECT_EQ(warehouse_fullness(w), 2);
}

TEST_F(StorageTest, LoadsForFreedOrReusedRecordsAreRefused) {
    int32_t w = staffed_warehouse(10, 10);
    int32_t space = spaces_of(w)[0];
    building_records[space].state = BUILDING_STATE_FREE;
    // A cart may arrive after its target is gone, so the record's state and type are checked
    // before anything is stored. Id 0 names no building and is refused in the same way.
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, space, RESOURCE_WHEAT), 0);
    building_records[space].state = BUILDING_STATE_IN_USE;
    building_records[space].type = BUILDING_MARKET;  // the slot now holds another building
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, space, RESOURCE_WHEAT), 0);
    EXPECT_EQ(building_records[space].loads_stored, 0);
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, 0, RESOURCE_WHEAT), 0);

    int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 30, 30);
    building_records[barracks].state = BUILDING_STATE_IN_USE;
    // The same rule for a building that is not a warehouse: the load counts while the barracks
    // stands and is refused once the record is freed.
    EXPECT_EQ(building_add_goods_load(barracks), 1);
    building_free(barracks);
    EXPECT_EQ(building_add_goods_load(barracks), 0);
    EXPECT_EQ(building_records[barracks].loads_stored, 0);
}

TEST_F(StorageTest, RemovingGoesSpaceBySpaceAndBooksTheCity) {
    int32_t w = staffed_warehouse(10, 10);
    for (int k = 0; k < 6; k++) warehouse_add_load(CITY_PLAYER, w, RESOURCE_TIMBER);
    // The six loads lie as 4 and 2. Taking 5 empties the first space and takes 1 from the second.
    // The result is what could not be taken, here 0.
    EXPECT_EQ(warehouse_remove_resource(CITY_PLAYER, w, RESOURCE_TIMBER, 5), 0);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_TIMBER), 1);
    EXPECT_EQ(building_records[spaces_of(w)[0]].sub_type, 0);  // emptied space holds nothing
    // One load is left and three are asked for, so two are reported as missing.
    EXPECT_EQ(warehouse_remove_resource(CITY_PLAYER, w, RESOURCE_TIMBER, 3), 2);
    const CityRecord& c = city_current_record();
    EXPECT_EQ(c.resource_stored[RESOURCE_TIMBER], 0);
    warehouses_add_resource(CITY_PLAYER, RESOURCE_CLAY, 3);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_CLAY), 3);
    // The city-wide call answers the other way round: it returns the loads it did take, 3 of the 5
    // asked for, and not the shortfall.
    EXPECT_EQ(warehouses_remove_resource(CITY_PLAYER, RESOURCE_CLAY, 5), 3);
}

TEST_F(StorageTest, WeeklyTotalsAndRoadAccessKinds) {
    int32_t w = staffed_warehouse(10, 10);
    EXPECT_EQ(building_records[w].has_road_access, 1);
    warehouse_add_load(CITY_PLAYER, w, RESOURCE_WINE);
    warehouse_update_stocks(CITY_PLAYER);
    const CityRecord& c = city_current_record();
    // One load of wine claims a whole space. Room for any goods drops by 4 to 28, and the 3 places
    // left in that space count as room for wine alone.
    EXPECT_EQ(c.warehouse_room[0], 28);
    EXPECT_EQ(c.warehouse_room[RESOURCE_WINE], 3);
    EXPECT_EQ(c.resource_stored[RESOURCE_WINE], 1);

    // Only the far side touches a road: access 2, and carts walk to that road.
    play_place(BUILDING_ROAD, 20, 22, 22, 22);
    int32_t far = play_place(BUILDING_WAREHOUSE, 20, 19);
    int32_t none = play_place(BUILDING_WAREHOUSE, 40, 40);
    play_settle_buildings();
    warehouse_update_stocks(CITY_PLAYER);
    EXPECT_EQ(building_records[far].has_road_access, 2);
    EXPECT_EQ(building_records[none].has_road_access, 0);
    EXPECT_EQ(c.warehouse_room[0], 28 + 32);  // the one without a road is not counted

    BuildingRecord& b = building_records[far];
    b.num_workers = 10;
    // The entry distance is set to the same 3 that the search below passes in, and the network to
    // 1, so that neither rules these spaces out.
    for (int32_t s : spaces_of(far)) building_records[s].distance_from_entry = 3, building_records[s].road_network_id = 1;
    // With no workers the first warehouse drops out, which leaves the far one as the single
    // candidate.
    building_records[w].num_workers = 0;
    storage_understaffed_seen = 0;
    EXPECT_EQ(storage_find_warehouse_for(0, 21, 30, RESOURCE_WINE, 3, 1), spaces_of(far)[5]);  // the nearest space
    // With road access of kind 2 the place to walk to is the road tile on row 22 and not the
    // warehouse.
    EXPECT_EQ(map_result_y, 22);
    EXPECT_EQ(storage_understaffed_seen, 8);  // every space of the unstaffed one passed over
}

TEST_F(StorageTest, NearlyStaffedWarehouseIsNeverChosen) {
    int32_t w = staffed_warehouse(10, 10);
    building_records[w].num_workers = 9;  // 90%
    storage_understaffed_seen = 0;
    // Staffing must be full, so 90 percent is turned down. The counter rises once for each space
    // passed over, which tells a caller that a lack of workers was the cause.
    EXPECT_EQ(storage_find_warehouse_for(0, 11, 20, RESOURCE_WINE, 5, 1), 0);
    EXPECT_EQ(storage_understaffed_seen, 8);
    building_records[w].num_workers = 10;
    EXPECT_EQ(storage_find_warehouse_for(0, 11, 20, RESOURCE_WINE, 5, 1), spaces_of(w)[5]);
    // With road access of kind 1 the cart is sent to the main record's own tile, although the id
    // returned is that of a space.
    EXPECT_EQ(map_result_x, 10);
    EXPECT_EQ(map_result_y, 10);
    // The first argument is the building the load comes from. Passing the warehouse itself rules
    // it out, so a cart does not carry goods back to where it started.
    EXPECT_EQ(storage_find_warehouse_for(w, 11, 20, RESOURCE_WINE, 5, 1), 0);  // never its own source
    storage_settings[building_records[w].storage_id].resource_mode[RESOURCE_WINE] = STORAGE_REFUSE;
    EXPECT_EQ(storage_find_warehouse_for(0, 11, 20, RESOURCE_WINE, 5, 1), 0);
}

TEST_F(StorageTest, GranaryTakesWholeLoadsOnly) {
    int32_t g = staffed_granary(10, 10);
    BuildingRecord& b = building_records[g];
    // Slot 0 of the stock is the free room, so a load of 100 units must raise the food's slot and
    // lower slot 0 by the same amount: 150 free becomes 100 wheat and 50 free.
    struct Case {
        int16_t free;
        int32_t food;
        int result;
        int16_t wheat_after, free_after;
    };
    const Case cases[] = {
        {150, RESOURCE_WHEAT, 1, 100, 50},
        {60, RESOURCE_WHEAT, 0, 0, 60},  // the cart keeps a load that does not fit
        {2400, RESOURCE_OLIVES, 0, 0, 2400},
        {2400, RESOURCE_VINES, 0, 0, 2400},
        {2400, RESOURCE_WINE, 0, 0, 2400},
    };
    for (const Case& k : cases) {
        b.granary_stock[0] = k.free;
        b.granary_stock[RESOURCE_WHEAT] = 0;
        // Cleared for each case, so the check below sees this delivery alone. A refused load must
        // add nothing to the month's deliveries.
        city_current_record().food_delivered_this_month = 0;
        EXPECT_EQ(granary_add_food(g, k.food, 1), k.result) << k.free << " " << k.food;
        EXPECT_EQ(b.granary_stock[RESOURCE_WHEAT], k.wheat_after);
        EXPECT_EQ(b.granary_stock[0], k.free_after);
        EXPECT_EQ(city_current_record().food_delivered_this_month, 100 * k.result);
    }
    // Ids that name no building are turned down, both zero and negative.
    EXPECT_EQ(granary_add_food(0, RESOURCE_WHEAT, 1), 0);
    EXPECT_EQ(granary_add_food(-3, RESOURCE_WHEAT, 1), 0);
    EXPECT_EQ(granary_amount_of(g, RESOURCE_OLIVES), 0);
    EXPECT_EQ(granary_remove_food(CITY_PLAYER, g, RESOURCE_WHEAT, 0), 0);
}

TEST_F(StorageTest, GranaryCartCarriesWholeLoadsAndLosesNothing) {
    int32_t getter = staffed_granary(10, 10);
    int32_t source = staffed_granary(20, 10);
    // The cart considers the foods that the receiving granary is set to get, so both wheat and
    // figs are set here.
    storage_settings[building_records[getter].storage_id].resource_mode[RESOURCE_WHEAT] = STORAGE_GET;
    storage_settings[building_records[getter].storage_id].resource_mode[RESOURCE_FIGS] = STORAGE_GET;
    BuildingRecord& s = building_records[source];
    // A trip is limited by three things: whole loads of 100 in the source, 8 loads on the cart and
    // the getter's free room. With 950 wheat the source offers 9 loads and the cart takes 8,
    // leaving 150. With 250 free at the getter, 2 loads go although the source has 5.
    struct Case {
        int16_t wheat, figs, getter_free;
        int32_t loads, food;
        int16_t wheat_left, figs_left;
    };
    const Case cases[] = {
        {950, 0, 2400, 8, RESOURCE_WHEAT, 150, 0},  // at most 800 units a trip
        {250, 0, 2400, 2, RESOURCE_WHEAT, 50, 0},   // the 50 stay in the source
        {300, 300, 2400, 3, RESOURCE_WHEAT, 0, 300},  // a tie keeps wheat
        {300, 301, 2400, 3, RESOURCE_FIGS, 300, 1},
        {500, 0, 250, 2, RESOURCE_WHEAT, 300, 0},  // the getter's room
        {60, 0, 2400, 0, RESOURCE_WHEAT, 60, 0},
    };
    for (const Case& k : cases) {
        s.granary_stock[RESOURCE_WHEAT] = k.wheat;
        s.granary_stock[RESOURCE_FIGS] = k.figs;
        // The free room is worked out from the two stocks so that every case starts with a sum of
        // 2400, which the last check then finds again.
        s.granary_stock[0] = static_cast<int16_t>(2400 - k.wheat - k.figs);
        building_records[getter].granary_stock[0] = k.getter_free;
        EXPECT_EQ(granary_take_for_cart(getter, source), k.loads) << k.wheat << " " << k.figs;
        // The food is reported even when no load was taken, as in the case with 60 wheat, so
        // callers must go by the number of loads.
        EXPECT_EQ(granary_cart_food, k.food);
        EXPECT_EQ(s.granary_stock[RESOURCE_WHEAT], k.wheat_left);
        EXPECT_EQ(s.granary_stock[RESOURCE_FIGS], k.figs_left);
        // What leaves the stock must come back as free room, or the granary would lose capacity
        // with each trip.
        EXPECT_EQ(s.granary_stock[0] + s.granary_stock[RESOURCE_WHEAT] + s.granary_stock[RESOURCE_FIGS], 2400);
    }
}

TEST_F(StorageTest, GranaryTotalsByStaffing) {
    tutorial_granary_done = 0;
    int32_t a = staffed_granary(10, 10);
    int32_t b = staffed_granary(20, 10);
    int32_t c = staffed_granary(30, 10);
    // The stock and the free room are kept at 2400 together: 300 + 200 + 1900.
    building_records[a].granary_stock[RESOURCE_WHEAT] = 300;
    building_records[a].granary_stock[RESOURCE_MEAT] = 200;
    building_records[a].granary_stock[0] = 1900;
    building_records[b].num_workers = 4;  // 40%: not working
    building_records[b].granary_stock[RESOURCE_FIGS] = 100;
    building_records[c].num_workers = 7;  // 70%: working, understaffed
    city_current_record().population = 100;
    play_notices.clear();
    granary_update_food_stock(CITY_PLAYER);
    const CityRecord& r = city_current_record();
    EXPECT_EQ(r.granaries_working, 2);
    // Understaffed means short of full staffing, so it counts the granary at 40 percent as well as
    // the working one at 70. The two counts overlap and do not add up to the number of granaries.
    EXPECT_EQ(r.granaries_understaffed, 2);
    EXPECT_EQ(r.granaries_not_working, 1);
    EXPECT_EQ(r.granaries_not_working_with_food, 1);
    // Room is summed over the working granaries alone, the first and the third. The 100 figs in
    // the second are left out of the total stored for the same reason.
    EXPECT_EQ(r.granary_food_stored[0], 1900 + 2400);
    EXPECT_EQ(r.food_stored_total, 500);
    EXPECT_EQ(r.food_types_available, 2);
    // Half a unit for each of the 100 people. The 500 units stored then last 500 / 50 = 10 months.
    EXPECT_EQ(r.food_consumption_month, 50);
    EXPECT_EQ(r.food_supply_months, 10);
    ASSERT_EQ(play_notices.size(), 1u);  // the first granary with more than 400 units
    EXPECT_EQ(play_notices[0].type, MESSAGE_GRANARY_STOCKED);
    // A second update with the same stock adds no notice, because the first one marked the step as
    // done.
    granary_update_food_stock(CITY_PLAYER);
    EXPECT_EQ(play_notices.size(), 1u);

    scenario_settings.rome_supplies_wheat = 1;
    granary_update_food_stock(CITY_PLAYER);
    // When Rome supplies the wheat the granaries do not matter: the types are set to 1 and the
    // supply to 12 months, whatever is stored.
    EXPECT_EQ(r.food_types_available, 1);
    EXPECT_EQ(r.food_supply_months, 12);
    scenario_settings.rome_supplies_wheat = 0;
}

TEST_F(StorageTest, GetterFetchesOnlyWhileOthersSpareMoreThanALoad) {
    int32_t getter = staffed_granary(10, 10);
    int32_t source = staffed_granary(20, 10);
    storage_settings[building_records[getter].storage_id].resource_mode[RESOURCE_WHEAT] = STORAGE_GET;
    for (int16_t wheat : {int16_t{100}, int16_t{101}}) {
        building_records[source].granary_stock[RESOURCE_WHEAT] = wheat;
        // The list of spare food has to be rebuilt after each change of stock, since the getter
        // decides from this list.
        granaries_list_spare();
        // 0 means go and fetch, -1 means nothing to do. The limit is strict: 100 units in the
        // other granary are not enough and 101 are.
        EXPECT_EQ(granary_choose_task(getter), wheat > 100 ? 0 : -1) << wheat;
    }
    EXPECT_EQ(granary_spare_count, 1);
    EXPECT_EQ(granary_find_supplier(getter), source);
    // The place to walk to is the granary's middle tile, one step in from its corner at (20, 10).
    EXPECT_EQ(map_result_x, 21);
    EXPECT_EQ(map_result_y, 11);
    building_records[getter].num_workers = 4;
    // There is still food to fetch, but at 40 percent staffing the granary sends nobody.
    EXPECT_EQ(granary_choose_task(getter), -1);
}

TEST_F(StorageTest, GranarySearchesByModeAndRoom) {
    int32_t g = staffed_granary(10, 10);
    // The arguments after the first are the place searched from, the food, the entry distance and
    // the road network. The lines below change one condition at a time.
    EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_WHEAT, 5, 1), g);
    EXPECT_EQ(map_result_x, 11);
    EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_OLIVES, 5, 1), 0);
    EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_WHEAT, 5, 2), 0);  // another road network
    // A granary that merely accepts wheat is not one that is getting it; the second search wants
    // the stronger setting.
    EXPECT_EQ(granary_find_getting(15, 15, RESOURCE_WHEAT, 5, 1), 0);
    storage_settings[building_records[g].storage_id].resource_mode[RESOURCE_WHEAT] = STORAGE_GET;
    EXPECT_EQ(granary_find_getting(15, 15, RESOURCE_WHEAT, 5, 1), g);
    city_current_record().resource_stockpiled[RESOURCE_WHEAT] = 1;
    EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_WHEAT, 5, 1), 0);
    // A stockpiled food is held back from granaries while the first argument is 0. Passing 1 sets
    // that aside and finds the same granary again.
    EXPECT_EQ(granary_find_accepting(1, 15, 15, RESOURCE_WHEAT, 5, 1), g);
    city_current_record().resource_stockpiled[RESOURCE_WHEAT] = 0;
    // One unit short of a whole load is enough to be passed over.
    building_records[g].granary_stock[0] = 99;
    EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_WHEAT, 5, 1), 0);
}

TEST_F(StorageTest, HousesEatTheirPortionOfEachTypeTheyNeed) {
    int32_t h = building_create(CITY_PLAYER, BUILDING_HOUSE_L4, 40, 40);
    BuildingRecord& b = building_records[h];
    b.state = BUILDING_STATE_IN_USE;
    // The number of food types is read from the house's own level, 4 here, and not from the level
    // above.
    house_model[4].food_types = 2;
    // The portion is worked out for two types and does not grow when fewer are held: with a single
    // food in the house, 2 of its 4 units are eaten and the other 2 stay. Slots are tried in order
    // until two types are eaten, so the 9 in the first case is left alone.
    struct Case {
        int16_t people;
        int16_t food[4];
        int16_t after[4];
        uint8_t eaten;
    };
    const Case cases[] = {
        {10, {5, 0, 7, 9}, {3, 0, 5, 9}, 2},  // 10 people, two types: 2 units of each of the first two held
        {10, {1, 8, 0, 0}, {0, 6, 0, 0}, 2},  // a slot below the portion is emptied and counts
        {10, {0, 0, 0, 4}, {0, 0, 0, 2}, 1},
        {30, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const Case& k : cases) {
        b.house_population = k.people;
        for (int i = 0; i < 4; i++) b.house_food[i] = k.food[i];
        city_consume_food();
        for (int i = 0; i < 4; i++) EXPECT_EQ(b.house_food[i], k.after[i]) << k.people << " slot " << i;
        EXPECT_EQ(b.house_food_types_eaten, k.eaten);
        EXPECT_EQ(city_current_record().food_types_eaten_max, k.eaten);
        // The city books a full portion for each type eaten. In the second case 1 + 2 units leave
        // the house and 4 are booked.
        EXPECT_EQ(city_current_record().food_consumed_last_month, 2 * k.eaten);
    }
    scenario_settings.rome_supplies_wheat = 1;
    b.house_population = 10;
    city_consume_food();
    // The last case left every slot empty, so these 2 units were not in the house before: with
    // Rome supplying, the ration is put in slot 0 and counts as one type eaten.
    EXPECT_EQ(b.house_food[0], 2);
    EXPECT_EQ(b.house_food_types_eaten, 1);
    scenario_settings.rome_supplies_wheat = 0;
}

TEST_F(StorageTest, WarehouseCartFetchesWhatOthersHold) {
    int32_t w = staffed_warehouse(10, 10);
    int32_t other = staffed_warehouse(20, 10);
    for (int k = 0; k < 6; k++) warehouse_add_load(CITY_PLAYER, other, RESOURCE_OIL);
    warehouse_update_stocks(CITY_PLAYER);
    // With the standard settings the warehouse has nothing to do, although another one holds oil.
    // Fetching starts once the goods are set to be got.
    EXPECT_EQ(warehouse_choose_task(w), -1);
    storage_settings[building_records[w].storage_id].resource_mode[RESOURCE_OIL] = STORAGE_GET;
    // The result has three meanings: -1 for no task, 0 for fetching, and a resource number for
    // carrying that resource out. When fetching, the goods wanted are left in
    // warehouse_fetch_resource.
    EXPECT_EQ(warehouse_choose_task(w), 0);
    EXPECT_EQ(warehouse_fetch_resource, RESOURCE_OIL);
    EXPECT_EQ(warehouse_find_with_resource(w, RESOURCE_OIL), other);
    building_records[w].num_workers = 4;
    EXPECT_EQ(warehouse_choose_task(w), -1);
    storage_settings[building_records[other].storage_id].empty_all = 1;
    // Emptying all turns the other warehouse into a sender, so the result is the resource it
    // carries out.
    EXPECT_EQ(warehouse_choose_task(other), RESOURCE_OIL);
}

TEST_F(StorageTest, FirstPotteryPostsItsMessageOnce) {
    // Set back before the warehouse is built, because the fixture starts with this step marked as
    // done.
    tutorial_pottery_done = 0;
    int32_t w = staffed_warehouse(10, 10);
    play_notices.clear();
    warehouse_add_load(CITY_PLAYER, w, RESOURCE_POTTERY);
    // The second load must stay silent: the first one has set the flag that the last check reads.
    warehouse_add_load(CITY_PLAYER, w, RESOURCE_POTTERY);
    ASSERT_EQ(play_notices.size(), 1u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_POTTERY_STORED);
    EXPECT_EQ(play_notices[0].popup, 1);
    EXPECT_EQ(tutorial_pottery_done, 1);
}

TEST_F(StorageTest, WorkshopsWantTwoRawLoads) {
    play_place(BUILDING_ROAD, 10, 9, 12, 9);
    int32_t a = play_place(BUILDING_POTTERY_WORKSHOP, 10, 10);
    int32_t b = play_place(BUILDING_POTTERY_WORKSHOP, 30, 30);
    play_settle_buildings();
    building_records[a].loads_stored = 1;
    workshop_update_stocks(CITY_PLAYER);
    const CityRecord& c = city_current_record();
    EXPECT_EQ(building_records[a].has_road_access, 1);
    EXPECT_EQ(building_records[b].has_road_access, 0);
    // One load is stored where two are wanted, so there is room for 1. The workshop without a road
    // adds nothing to either total.
    EXPECT_EQ(c.workshop_raw_room[5], 1);
    EXPECT_EQ(c.workshop_raw_stored[5], 1);
    // The search compares these with its own arguments, so they are written by hand to match the
    // calls below.
    building_records[a].distance_from_entry = 4;
    building_records[a].road_network_id = 1;
    building_records[a].road_access_x = 10;
    building_records[a].road_access_y = 9;
    EXPECT_EQ(workshop_find_needing_raw(10, 20, RESOURCE_CLAY, 4, 1), a);
    // A pottery workshop needs clay, so a search for ore passes it by even though it is short of a
    // load.
    EXPECT_EQ(workshop_find_needing_raw(10, 20, RESOURCE_ORE, 4, 1), 0);
    building_records[a].loads_stored = 2;
    // Two loads meet the need, so the first search drops the workshop, but the second still offers
    // it. That gives a cart somewhere to go when no workshop is short, and a third load is taken.
    EXPECT_EQ(workshop_find_needing_raw(10, 20, RESOURCE_CLAY, 4, 1), 0);
    EXPECT_EQ(workshop_find_accepting_raw(10, 20, RESOURCE_CLAY, 4, 1), a);
    EXPECT_EQ(workshop_add_raw_load(a), 1);
    EXPECT_EQ(building_records[a].loads_stored, 3);
}

// A large temple takes its two loads of stone from the warehouse itself, so
// that the weekly totals do not bring them back; its undo puts them back.
TEST_F(StorageTest, ALargeTempleTakesItsStoneFromTheWarehouseAndItsUndoReturnsIt) {
    int32_t w = staffed_warehouse(10, 10);
    warehouses_add_resource(CITY_PLAYER, RESOURCE_STONE, 3);
    warehouse_update_stocks(CITY_PLAYER);
    ASSERT_EQ(warehouse_amount_of(w, RESOURCE_STONE), 3);
    city_records[CITY_PLAYER].treasury = 10000;
    // Construction reaches the warehouses through these two function pointers, one for taking the
    // stone and one for giving it back on undo.
    construction_hooks.goods_take = warehouses_remove_resource;  // as the program sets them
    construction_hooks.goods_give = warehouses_add_resource;
    int32_t t = play_place(BUILDING_LARGE_TEMPLE_FARM, 20, 20);
    ASSERT_GT(t, 0);
    EXPECT_EQ(building_records[t].type, BUILDING_LARGE_TEMPLE_FARM);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_STONE), 1);
    warehouse_update_stocks(CITY_PLAYER);
    // The update counts the stone in the spaces afresh, so this shows that the loads left the
    // warehouse and not just the city's total.
    EXPECT_EQ(city_records[CITY_PLAYER].resource_stored[RESOURCE_STONE], 1);
    undo_perform();
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_STONE), 3);
    // With one load left a second temple is refused and takes nothing.
    warehouse_remove_resource(CITY_PLAYER, w, RESOURCE_STONE, 2);
    warehouse_update_stocks(CITY_PLAYER);
    // Two loads are needed and one is there, so no building is placed and the result is 0.
    EXPECT_EQ(play_place(BUILDING_LARGE_TEMPLE_LOVE, 30, 20), 0);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_STONE), 1);
}


// Sets a warehouse's eight spaces to the given goods (resource and loads), the rest empty.
void fill_spaces(int32_t warehouse, const std::vector<std::pair<int32_t, int32_t>>& held) {
    // Writes the spaces directly and leaves the city's totals as they were; a test that needs them
    // must call warehouse_update_stocks afterwards. Spaces beyond the given list are emptied, and
    // entries beyond the eighth are ignored.
    std::vector<int32_t> s = spaces_of(warehouse);
    for (size_t k = 0; k < s.size(); k++) {
        BuildingRecord& b = building_records[s[k]];
        b.sub_type = k < held.size() ? static_cast<uint8_t>(held[k].first) : 0;
        b.loads_stored = k < held.size() ? static_cast<int16_t>(held[k].second) : 0;
    }
}

TEST_F(StorageTest, AWarehouseTakesGoodsByItsSettingsAndRoom) {
    int32_t w = staffed_warehouse(10, 10);
    StorageSettings& s = storage_settings[building_records[w].storage_id];
    using Held = std::vector<std::pair<int32_t, int32_t>>;
    // Eight spaces of 4 loads, the full 32.
    const Held oil_full(8, {RESOURCE_OIL, 4});
    Held wine_three = oil_full;
    wine_three[3] = {RESOURCE_WINE, 3};
    // In an empty warehouse the space nearest to (11, 20) wins, which is index 5. With wine in
    // index 3 and full spaces of oil elsewhere, index 3 is the one that can take a load, so it
    // wins although it is not the nearest.
    struct Case {
        const char* what;
        uint8_t mode, empty_all;
        Held held;
        int32_t space;  // the space index chosen, -1 none
    };
    const Case cases[] = {
        {"accepting, empty", STORAGE_ACCEPT, 0, {}, 5},
        {"getting, empty", STORAGE_GET, 0, {}, 5},
        {"refusing", STORAGE_REFUSE, 0, {}, -1},
        {"emptying all", STORAGE_ACCEPT, 1, {}, -1},
        {"full of other goods", STORAGE_ACCEPT, 0, oil_full, -1},
        {"a space of wine with room", STORAGE_ACCEPT, 0, wine_three, 3},
        {"full of wine", STORAGE_ACCEPT, 0, Held(8, {RESOURCE_WINE, 4}), -1},
    };
    for (const Case& k : cases) {
        // Mode, emptying and contents are all written for each case, so no case depends on the one
        // before.
        s.resource_mode[RESOURCE_WINE] = k.mode;
        s.empty_all = k.empty_all;
        fill_spaces(w, k.held);
        int32_t want = k.space < 0 ? 0 : spaces_of(w)[size_t(k.space)];
        EXPECT_EQ(storage_find_warehouse_for(0, 11, 20, RESOURCE_WINE, 5, 1), want) << k.what;
    }
    // A full warehouse of 32 loads refuses a load of anything.
    fill_spaces(w, oil_full);
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, w, RESOURCE_OIL), 0);
    EXPECT_EQ(warehouse_add_load(CITY_PLAYER, w, RESOURCE_WINE), 0);
    EXPECT_EQ(warehouse_amount_of(w, RESOURCE_OIL), 32);
    EXPECT_EQ(warehouse_fullness(w), 1);
    fill_spaces(w, Held(8, {RESOURCE_OIL, 3}));
    // Eight spaces of 3 loads leave none empty but all with room, which gives 2. Seven full spaces
    // and an empty one give 0.
    EXPECT_EQ(warehouse_fullness(w), 2);
    fill_spaces(w, Held(7, {RESOURCE_OIL, 4}));
    EXPECT_EQ(warehouse_fullness(w), 0);
    // Emptying all: the first space holding anything is carried out.
    s.empty_all = 1;
    s.resource_mode[RESOURCE_WINE] = STORAGE_ACCEPT;
    // The first two spaces are empty, so the timber in the third is found before the oil in the
    // fourth.
    fill_spaces(w, {{0, 0}, {0, 0}, {RESOURCE_TIMBER, 2}, {RESOURCE_OIL, 1}});
    EXPECT_EQ(warehouse_choose_task(w), RESOURCE_TIMBER);
    fill_spaces(w, {});
    EXPECT_EQ(warehouse_choose_task(w), -1);
    s.empty_all = 0;
}

TEST_F(StorageTest, AWarehouseFetchesOnlyWithRoomForTwoLoadsAndMoreThanFourElsewhere) {
    int32_t w = staffed_warehouse(10, 10);
    int32_t other = staffed_warehouse(20, 10);
    storage_settings[building_records[w].storage_id].resource_mode[RESOURCE_OIL] = STORAGE_GET;
    using Held = std::vector<std::pair<int32_t, int32_t>>;
    // Each case sits at the edge of one condition. Five loads elsewhere are enough and four are
    // not. Holding four still allows a fetch and holding five does not, with plenty elsewhere in
    // both. Six spaces of timber leave room for 8 loads and seven leave room for 4, which is too
    // little.
    struct Case {
        const char* what;
        int32_t elsewhere;
        Held own;
        int32_t task;
    };
    const Held six_timber(6, {RESOURCE_TIMBER, 4});
    const Held seven_timber(7, {RESOURCE_TIMBER, 4});
    const Case cases[] = {
        {"five elsewhere", 5, {}, 0},
        {"four elsewhere", 4, {}, -1},
        {"holding four", 9, {{RESOURCE_OIL, 4}}, 0},
        {"holding five", 10, {{RESOURCE_OIL, 4}, {RESOURCE_OIL, 1}}, -1},
        {"room for eight", 6, six_timber, 0},
        {"room for four", 6, seven_timber, -1},
    };
    for (const Case& k : cases) {
        fill_spaces(w, k.own);
        // The other warehouse is emptied first, so the loads added next are exactly the number the
        // case gives.
        fill_spaces(other, {});
        for (int32_t n = 0; n < k.elsewhere; n++) warehouse_add_load(CITY_PLAYER, other, RESOURCE_OIL);
        // Needed because fill_spaces bypasses the city's totals; without it the decision would
        // rest on the case before.
        warehouse_update_stocks(CITY_PLAYER);
        EXPECT_EQ(warehouse_choose_task(w), k.task) << k.what;
        // The resource to fetch is checked for fetching cases alone, since the variable means
        // nothing with another result.
        if (k.task == 0) {
            EXPECT_EQ(warehouse_fetch_resource, RESOURCE_OIL) << k.what;
        }
    }
}

TEST_F(StorageTest, GranarySearchesAtTheEdgesOfTheirRoomAndSettings) {
    int32_t g = staffed_granary(10, 10);
    BuildingRecord& b = building_records[g];
    StorageSettings& s = storage_settings[b.storage_id];
    // The two searches draw their line at different places: accepting needs at least 100 free,
    // getting needs more than 100. At exactly 100 a granary set to get is still found as accepting
    // but not as getting. Emptying all rules it out of both, whatever the mode.
    struct Case {
        const char* what;
        uint8_t mode, empty_all;
        int16_t free;
        int32_t accepting, getting;
    };
    const Case cases[] = {
        {"accepting with 100 free", STORAGE_ACCEPT, 0, 100, 1, 0},
        {"accepting with 99 free", STORAGE_ACCEPT, 0, 99, 0, 0},
        {"getting with 101 free", STORAGE_GET, 0, 101, 1, 1},
        {"getting with 100 free", STORAGE_GET, 0, 100, 1, 0},
        {"refusing", STORAGE_REFUSE, 0, 2400, 0, 0},
        {"emptying all", STORAGE_ACCEPT, 1, 2400, 0, 0},
        {"emptying all while getting", STORAGE_GET, 1, 2400, 0, 0},
    };
    for (const Case& k : cases) {
        s.resource_mode[RESOURCE_WHEAT] = k.mode;
        s.empty_all = k.empty_all;
        b.granary_stock[0] = k.free;
        EXPECT_EQ(granary_find_accepting(0, 15, 15, RESOURCE_WHEAT, 5, 1), k.accepting ? g : 0) << k.what;
        EXPECT_EQ(granary_find_getting(15, 15, RESOURCE_WHEAT, 5, 1), k.getting ? g : 0) << k.what;
    }
    // Emptying all carries out the first food it holds by the foods' order, figs before meat.
    s.resource_mode[RESOURCE_WHEAT] = STORAGE_ACCEPT;
    s.empty_all = 1;
    b.granary_stock[0] = 2000;
    b.granary_stock[RESOURCE_MEAT] = 300;
    b.granary_stock[RESOURCE_FIGS] = 100;
    // Figs are chosen although there is three times as much meat: the order of the foods decides,
    // not the amount.
    EXPECT_EQ(granary_choose_task(g), RESOURCE_FIGS);
    b.granary_stock[RESOURCE_FIGS] = 0;
    EXPECT_EQ(granary_choose_task(g), RESOURCE_MEAT);
    b.granary_stock[RESOURCE_MEAT] = 0;
    EXPECT_EQ(granary_choose_task(g), -1);
    s.empty_all = 0;
}

TEST_F(StorageTest, GranariesAreCountedAsGettingAbove100FreeAndAsAcceptingAbove1199) {
    int32_t g = staffed_granary(10, 10);
    BuildingRecord& b = building_records[g];
    StorageSettings& s = storage_settings[b.storage_id];
    // Getting counts from 101 units free and accepting from 1200, half of the 2400 an empty
    // granary has. The two are not exclusive: a granary set to get with 1200 free is counted in
    // both, with 1199 in the first alone.
    struct Case {
        const char* what;
        uint8_t mode, empty_all;
        int16_t free;
        int32_t workers;
        int32_t getting, accepting;
    };
    const Case cases[] = {
        {"getting with 100 free", STORAGE_GET, 0, 100, 10, 0, 0},
        {"getting with 101 free", STORAGE_GET, 0, 101, 10, 1, 0},
        {"getting with 1199 free", STORAGE_GET, 0, 1199, 10, 1, 0},
        {"getting with 1200 free", STORAGE_GET, 0, 1200, 10, 1, 1},
        {"accepting with 1199 free", STORAGE_ACCEPT, 0, 1199, 10, 0, 0},
        {"accepting with 1200 free", STORAGE_ACCEPT, 0, 1200, 10, 0, 1},
        {"refusing with 2400 free", STORAGE_REFUSE, 0, 2400, 10, 0, 0},
        {"emptying all", STORAGE_GET, 1, 2400, 10, 0, 0},
        {"staffed at 90", STORAGE_GET, 0, 2400, 9, 0, 0},
    };
    for (const Case& k : cases) {
        // All resources get the same mode, so the meat entry read below can stand for the foods in
        // general.
        for (uint8_t& mode : s.resource_mode) mode = k.mode;
        s.empty_all = k.empty_all;
        b.granary_stock[0] = k.free;
        b.num_workers = static_cast<int16_t>(k.workers);
        EXPECT_EQ(granaries_count_getting(), k.getting) << k.what;
        EXPECT_EQ(granaries_getting[RESOURCE_MEAT], k.getting) << k.what;
        EXPECT_EQ(granaries_count_accepting(), k.accepting) << k.what;
        EXPECT_EQ(granaries_accepting[RESOURCE_MEAT], k.accepting) << k.what;
    }
    s.empty_all = 0;
    b.num_workers = 10;
    // Rome's wheat leaves every count at nothing.
    b.granary_stock[0] = 2400;
    s.resource_mode[RESOURCE_MEAT] = STORAGE_GET;
    scenario_settings.rome_supplies_wheat = 1;
    // The granary is staffed, empty and set to get, so it would count if the wheat did not come
    // from Rome.
    EXPECT_EQ(granaries_count_getting(), 0);
    EXPECT_EQ(granaries_getting[RESOURCE_MEAT], 0);
    scenario_settings.rome_supplies_wheat = 0;
}

TEST_F(StorageTest, AWarehouseSendsMeatToAGranaryGettingItOnlyWithMoreThan100Free) {
    int32_t w = staffed_warehouse(30, 10);
    int32_t g = staffed_granary(10, 10);
    BuildingRecord& b = building_records[g];
    storage_settings[b.storage_id].resource_mode[RESOURCE_MEAT] = STORAGE_GET;
    warehouse_add_load(CITY_PLAYER, w, RESOURCE_MEAT);
    warehouse_update_stocks(CITY_PLAYER);
    for (int16_t free : {int16_t{100}, int16_t{101}}) {
        b.granary_stock[0] = free;
        // The free room is changed between the two calls with no update in between, so the
        // decision has to read it from the granary itself. A resource number as the result means
        // that the cart carries that food out.
        EXPECT_EQ(warehouse_choose_task(w), free > 100 ? RESOURCE_MEAT : -1) << free;
    }
}

}  // namespace
