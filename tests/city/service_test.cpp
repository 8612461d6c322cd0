// Passing service figures: the 5 x 5 (and the mission's 9 x 9) square of
// tiles around them, the houses served and counted tile by tile, the risk
// resets, and the market's food and goods.
#include <gtest/gtest.h>

#include <cstddef>

#include "map/city_record.h"
#include "city/service_coverage.h"
#include "city_scene.h"
#include "map/grid.h"
#include "map/model.h"

namespace {

// Places a few buildings by hand on a 40 x 40 map, calls a service function at a tile and reads
// back what it left. Results come by three ways: the return value, the fields of the building
// records, and globals such as service_max_damage, service_max_tax and service_min_sentiment,
// which hold the outcome of the latest call and so are read right after it. Houses get countdowns
// of 96, or 50 for tax, and a market moves stock from its own record to the house's.
struct Service : ::testing::Test {
    void SetUp() override { city_scene(40, 40); }
};

// The return value counts tiles and not houses. At (8, 8) the square covers 6 to 10 both ways and
// meets the big house in the one tile (10, 10). At (11, 13) it covers columns 9 to 13 and rows 11
// to 15, which takes 4 columns by 3 rows of the house, or 12.
TEST_F(Service, HousesCountTileByTile) {
    int32_t big = city_place_house(19, 10, 10, 20);  // 4 x 4 at 10..13
    int32_t small = city_place_house(0, 1, 1, 3);
    struct Case {
        int32_t x, y, count;
        int big_served, small_served;
    };
    const Case cases[] = {
        {8, 8, 1, 1, 0},     // only the big house's corner tile
        {12, 12, 16, 1, 0},  // wholly inside
        {11, 13, 12, 1, 0},  // three of its rows
        {0, 0, 1, 0, 1},     // the map corner scans 3 x 3 only
        {4, 4, 0, 0, 0},     // (1, 1) lies 3 tiles off
        {20, 20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Both countdowns go back to 0 for each case, or a house served in the last case would
        // look served in this one.
        building_records[big].house_theatre = 0;
        building_records[small].house_theatre = 0;
        EXPECT_EQ(map_service_theatre(c.x, c.y), c.count) << c.x << "," << c.y;
        EXPECT_EQ(building_records[big].house_theatre, c.big_served ? 96 : 0) << c.x << "," << c.y;
        EXPECT_EQ(building_records[small].house_theatre, c.small_served ? 96 : 0) << c.x << "," << c.y;
    }
}

TEST_F(Service, EachServiceSetsItsOwnCountdown) {
    using Field = uint8_t BuildingRecord::*;
    // Pairs a service with the record field it must set, through a pointer to member, so one loop
    // body checks them all.
    struct Case {
        int32_t (*serve)(int32_t, int32_t);
        Field field;
    };
    const Case cases[] = {
        {map_service_theatre, &BuildingRecord::house_theatre},
        {map_service_hippodrome, &BuildingRecord::house_hippodrome},
        {map_service_school, &BuildingRecord::house_school},
        {map_service_academy, &BuildingRecord::house_academy},
        {map_service_library, &BuildingRecord::house_library},
        {map_service_barber, &BuildingRecord::house_barber},
        {map_service_clinic, &BuildingRecord::house_clinic},
        {map_service_baths, &BuildingRecord::house_bathhouse},
        {map_service_hospital, &BuildingRecord::house_hospital},
    };
    for (const Case& c : cases) {
        // The scene is built anew for each service, so that countdowns set by the one before do
        // not enter the count below.
        city_scene(40, 40);
        int32_t h = city_place_house(1, 5, 5, 4);
        EXPECT_EQ(c.serve(6, 6), 1);
        const BuildingRecord& b = building_records[h];
        EXPECT_EQ(b.*c.field, 96);
        int set = 0;
        // Goes byte by byte from the theatre's countdown to the last temple's, both included. This
        // relies on the countdowns being single bytes that lie together in BuildingRecord in that
        // order; a field moved out of the range would go unchecked.
        for (size_t off = offsetof(BuildingRecord, house_theatre); off <= offsetof(BuildingRecord, house_temple_love); off++)
            set += reinterpret_cast<const uint8_t*>(&b)[off] != 0;
        EXPECT_EQ(set, 1) << "only one countdown";
    }
}

TEST_F(Service, VenuesWithBothKindsAndTemplesByGod) {
    int32_t h = city_place_house(1, 5, 5, 4);
    BuildingRecord& b = building_records[h];
    // The third argument picks the kind of show: 1 sets the actors' countdown and 2 the
    // gladiators'. For the colosseum below, 1 means gladiators and 2 lions, so the same number
    // stands for different fields at the two venues.
    EXPECT_EQ(map_service_amphitheatre(5, 5, 1), 1);
    EXPECT_EQ(b.house_amphitheatre_actor, 96);
    EXPECT_EQ(b.house_amphitheatre_gladiator, 0);
    map_service_amphitheatre(5, 5, 2);
    EXPECT_EQ(b.house_amphitheatre_gladiator, 96);
    map_service_colosseum(5, 5, 1);
    EXPECT_EQ(b.house_colosseum_gladiator, 96);
    EXPECT_EQ(b.house_colosseum_lion, 0);
    map_service_colosseum(5, 5, 2);
    EXPECT_EQ(b.house_colosseum_lion, 96);
    // The god's number picks the field, and 3 is war. Numbers outside the gods, as 7 and -1 below,
    // must write nothing, though the house's tile is still counted.
    EXPECT_EQ(map_service_temple(5, 5, 3), 1);
    EXPECT_EQ(b.house_temple_war, 96);
    EXPECT_EQ(b.house_temple_farm, 0);
    EXPECT_EQ(map_service_temple(5, 5, 7), 1);  // counts, serves nobody
    EXPECT_EQ(map_service_temple(5, 5, -1), 1);
    EXPECT_EQ(b.house_temple_farm + b.house_temple_ship + b.house_temple_commerce + b.house_temple_love, 0);
}

TEST_F(Service, EmptyHousesAndWorkshopsAreNotCounted) {
    int32_t empty = city_place_house(1, 5, 5, 0);
    int32_t shop = city_place(BUILDING_POTTERY_WORKSHOP, 6, 6);
    building_records[shop].damage_risk = 40;
    building_records[shop].fire_risk = 30;
    building_records[empty].damage_risk = 10;
    // The house lies inside the square, but with nobody living in it it is neither counted nor
    // given a countdown.
    EXPECT_EQ(map_service_theatre(6, 6), 0);
    EXPECT_EQ(building_records[empty].house_theatre, 0);
    EXPECT_EQ(map_service_labour_seeker(6, 6), 0);
    // The count of 0 does not mean that nothing was done: both buildings lose their damage risk.
    // The highest risk is noted before the reset, so 40 is reported out of 40 and 10.
    EXPECT_EQ(map_service_engineer(6, 6), 0);
    EXPECT_EQ(service_max_damage, 40);
    EXPECT_EQ(building_records[shop].damage_risk, 0);
    EXPECT_EQ(building_records[empty].damage_risk, 0);
    EXPECT_EQ(map_service_prefect(6, 6), 0);
    EXPECT_EQ(building_records[shop].fire_risk, 0);
}

TEST_F(Service, EngineerReachesTheHippodromeThroughItsFirstPart) {
    int32_t first = city_place(BUILDING_HIPPODROME, 0, 0);
    int32_t second = city_place(BUILDING_HIPPODROME, 5, 0);
    building_records[second].prev_part_building_id = static_cast<int16_t>(first);
    building_records[first].damage_risk = 70;
    building_records[second].damage_risk = 5;
    // The square covers columns 6 to 10, so it meets the second part and not the first, which ends
    // before column 5. The engineer follows the link back, and both the 70 reported and the reset
    // belong to the first part.
    map_service_engineer(8, 2);
    EXPECT_EQ(service_max_damage, 70);
    EXPECT_EQ(building_records[first].damage_risk, 0);
    EXPECT_EQ(building_records[second].damage_risk, 5);  // stands for its first part
}

// A chain of parts looping on itself has no first part: the tile's own record
// is served, and record 0 is never touched.
TEST_F(Service, EngineerOnAPartChainWithoutEnd) {
    int32_t a = city_place(BUILDING_HIPPODROME, 0, 0);
    int32_t b = city_place(BUILDING_HIPPODROME, 5, 0);
    // The two parts name each other as the previous one, so a walk back to the first part would go
    // round for good unless the search gives up.
    building_records[a].prev_part_building_id = static_cast<int16_t>(b);
    building_records[b].prev_part_building_id = static_cast<int16_t>(a);
    building_records[b].damage_risk = 33;
    // A marker: if the failed search fell back to record 0, this 12 would be reset.
    building_records[0].damage_risk = 12;
    map_service_engineer(8, 2);
    EXPECT_EQ(service_max_damage, 33);
    EXPECT_EQ(building_records[b].damage_risk, 0);
    EXPECT_EQ(building_records[0].damage_risk, 12);
}

TEST_F(Service, TaxCollectorKeepsTheHighestLevelTax) {
    house_model[3].tax_multiplier = 4;
    house_model[5].tax_multiplier = 6;
    int32_t h3 = city_place_house(3, 5, 5, 4);
    int32_t h5 = city_place_house(5, 7, 5, 4);
    // A stale value on purpose. The call must start its maximum afresh, or 99 would outlast the 4
    // and the 6 found here.
    service_max_tax = 99;
    EXPECT_EQ(map_service_tax_collector(6, 6), 1 + 1);
    EXPECT_EQ(service_max_tax, 6);
    EXPECT_EQ(building_records[h3].house_tax_coverage, 50);
    EXPECT_EQ(building_records[h5].house_tax_coverage, 50);
    EXPECT_EQ(map_service_tax_collector(30, 30), 0);
    EXPECT_EQ(service_max_tax, 0);
}

TEST_F(Service, PrefectSeesTheLowestSentiment) {
    int32_t h = city_place_house(1, 5, 5, 4);
    int32_t w = city_place(BUILDING_WELL, 6, 6);
    building_records[h].sentiment = 40;
    building_records[w].sentiment = -20;
    map_service_prefect_sentiment(5, 5);
    // Buildings other than houses take part: the well's -20 beats the house's 40. A square without
    // buildings leaves the starting value of 100, as the second call shows.
    EXPECT_EQ(service_min_sentiment, -20);
    map_service_prefect_sentiment(30, 30);
    EXPECT_EQ(service_min_sentiment, 100);
}

TEST_F(Service, MissionaryCalmsSettlementsWithinFourTiles) {
    int32_t near = city_place(BUILDING_NATIVE_HUT, 14, 14);
    int32_t far = city_place(BUILDING_NATIVE_HUT, 15, 10);
    int32_t centre = city_place(BUILDING_NATIVE_CENTRE, 6, 6);
    for (int32_t id : {near, far, centre}) building_records[id].sentiment = 100;
    // The square reaches from 6 to 14 both ways, so (14, 14) is its last tile and column 15 lies
    // outside. Two settlements are calmed and the result is still 1, so it says that some were
    // found and not how many.
    EXPECT_EQ(map_service_mission(10, 10), 1);
    EXPECT_EQ(building_records[near].sentiment, 0);
    EXPECT_EQ(building_records[far].sentiment, 100);
    EXPECT_EQ(building_records[centre].sentiment, 0);  // its far corner at (7, 7)
}

TEST_F(Service, MarketHandsOverWhatItHasOfOneFood) {
    // The house is of level 0, but the kinds of food it aims for are read from level 1, the level
    // it wants to reach.
    house_model[1].food_types = 1;
    int32_t h = city_place_house(0, 5, 5, 2);  // wants 4 x 2 = 8 of a food
    int32_t m = city_place(BUILDING_MARKET, 20, 20);
    BuildingRecord& market = building_records[m];
    BuildingRecord& house = building_records[h];
    market.market_inventory[1] = 3;
    market.market_inventory[2] = 50;
    EXPECT_EQ(map_service_market(m, 5, 5), 1);
    EXPECT_EQ(house.house_food[1], 3);  // the first kind the market has
    EXPECT_EQ(market.market_inventory[1], 0);
    EXPECT_EQ(market.market_inventory[2], 50);  // one kind per visit
    // Kind 1 has run out in the market, so this visit moves on to kind 2 and hands over the full
    // 8, leaving 50 - 8 = 42.
    map_service_market(m, 5, 5);
    EXPECT_EQ(house.house_food[2], 8);
    EXPECT_EQ(market.market_inventory[2], 42);
    map_service_market(m, 5, 5);  // one kind is held in full: enough
    EXPECT_EQ(market.market_inventory[2], 42);
    EXPECT_EQ(house.house_food[1], 3);
}

TEST_F(Service, MarketGoodsByTheNextLevelsNeeds) {
    house_model[19].pottery = 1;  // the top level wants its own goods
    house_model[19].wine = 2;
    house_model[4].furniture = 2;  // level 3 aims at level 4
    house_model[4].oil = 1;
    int32_t top = city_place_house(19, 5, 5, 10);
    int32_t mid = city_place_house(3, 20, 20, 4);
    int32_t m = city_place(BUILDING_MARKET, 30, 30);
    BuildingRecord& market = building_records[m];
    market.market_inventory[7] = 10;  // pottery
    market.market_inventory[4] = 1;   // wine
    market.market_inventory[6] = 10;  // furniture
    market.market_inventory[5] = 0;   // no oil
    // House goods and market stock use different indexes for the same goods: pottery is 3 here and
    // 7 in the market, wine 0 and 4, oil 1 and 5, furniture 2 and 6.
    building_records[top].house_goods[3] = 2;
    map_service_market(m, 6, 6);
    EXPECT_EQ(building_records[top].house_goods[3], 8);  // wants 1 x 8, had 2
    EXPECT_EQ(market.market_inventory[7], 4);
    // The single load of wine in stock is all the house can get, whatever it wants.
    EXPECT_EQ(building_records[top].house_goods[0], 1);
    EXPECT_EQ(market.market_inventory[4], 0);
    EXPECT_EQ(market.market_demand_pottery, 10);
    EXPECT_EQ(market.market_demand_wine, 10);
    // The top house has no need of furniture, so visiting it asks for none. Demand follows the
    // needs of the houses visited and not the market's stock.
    EXPECT_EQ(market.market_demand_furniture, 0);
    map_service_market(m, 20, 20);
    EXPECT_EQ(building_records[mid].house_goods[2], 8);  // 2 x 4
    EXPECT_EQ(market.market_inventory[6], 2);
    EXPECT_EQ(building_records[mid].house_goods[1], 0);
    EXPECT_EQ(market.market_demand_oil, 10);  // asked for even with none in stock
}

}  // namespace
