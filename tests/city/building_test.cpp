/*
 * Checks the life of building records and of the store settings tied to them: creation by type,
 * lookup, removal, freeing and reuse. The tests work on the global tables, so the fixture empties
 * the city, building and storage tables before each one and expected ids and serials can be
 * counted from the start. Both tables hand out the lowest ids from 1 upwards when empty and answer
 * 0 when full. Several tests free a record and then allocate again, because the id that comes back
 * shows what was really released.
 */
#include <gtest/gtest.h>

#include "map/building.h"
#include "city/building_update.h"
#include "city/city_update.h"
#include "city/storage.h"
#include "map/grid.h"

namespace {

struct BuildingTest : ::testing::Test {
    void SetUp() override {
        map_geometry_set_size(80, 80);
        city_records_reset();
        building_clear_all();
        storage_clear_all();
    }
};

TEST_F(BuildingTest, CreateFillsTheFieldsByType) {
    struct Case {
        int type;
        int size, house_size, sub_type, output, fire_proof;
    };
    // Houses carry their level as sub_type and a non-zero house_size; other buildings have
    // house_size 0, and among them only workshops have a sub_type.
    const Case cases[] = {
        {BUILDING_HOUSE_L0, 1, 1, 0, 0, 0},   {BUILDING_HOUSE_L9, 1, 1, 9, 0, 0},
        {BUILDING_HOUSE_L10, 2, 2, 10, 0, 0}, {BUILDING_HOUSE_L13, 2, 2, 13, 0, 0},
        {BUILDING_HOUSE_L14, 3, 3, 14, 0, 0}, {BUILDING_HOUSE_L17, 3, 3, 17, 0, 0},
        {BUILDING_HOUSE_L18, 4, 4, 18, 0, 0}, {BUILDING_HOUSE_L19, 4, 4, 19, 0, 0},
        {BUILDING_AMPHITHEATRE, 3, 0, 0, 0, 0},
        // every producer with the resource it makes (workshops also their kind)
        {BUILDING_WHEAT_FARM, 3, 0, 0, 1, 0},  {BUILDING_VEGETABLE_FARM, 3, 0, 0, 2, 0},
        {BUILDING_FIG_FARM, 3, 0, 0, 3, 0},    {BUILDING_OLIVE_FARM, 3, 0, 0, 4, 0},
        {BUILDING_VINE_FARM, 3, 0, 0, 5, 0},   {BUILDING_MEAT_FARM, 3, 0, 0, 6, 0},
        {BUILDING_QUARRY, 2, 0, 0, 12, 0},     {BUILDING_MINE, 2, 0, 0, 9, 0},
        {BUILDING_TIMBER_YARD, 2, 0, 0, 10, 0}, {BUILDING_CLAY_PIT, 2, 0, 0, 11, 0},
        {BUILDING_WINE_WORKSHOP, 2, 0, 2, 7, 0}, {BUILDING_OIL_WORKSHOP, 2, 0, 1, 8, 0},
        {BUILDING_WEAPONS_WORKSHOP, 2, 0, 3, 13, 0}, {BUILDING_FURNITURE_WORKSHOP, 2, 0, 4, 14, 0},
        {BUILDING_POTTERY_WORKSHOP, 2, 0, 5, 15, 0}, {BUILDING_RUINS, 1, 0, 0, 0, 1},
        {BUILDING_WAREHOUSE, 1, 0, 0, 0, 1},   {BUILDING_SENATE, 5, 0, 0, 0, 0},
    };
    // Serials count from 0 after the clear. EXPECT_EQ evaluates its arguments once, so serial++
    // below moves on by one per case.
    int serial = 0;
    for (const Case& c : cases) {
        int32_t id = building_create(CITY_PLAYER, c.type, 10, 20);
        ASSERT_NE(id, 0);
        const BuildingRecord& b = building_records[id];
        EXPECT_EQ(b.state, BUILDING_STATE_CREATED) << c.type;
        EXPECT_EQ(b.type, c.type);
        EXPECT_EQ(b.size, c.size) << c.type;
        EXPECT_EQ(b.house_size, c.house_size) << c.type;
        EXPECT_EQ(b.sub_type, c.sub_type) << c.type;
        EXPECT_EQ(b.output_resource_id, c.output) << c.type;
        EXPECT_EQ(b.fire_proof, c.fire_proof) << c.type;
        EXPECT_EQ(b.creation_serial, serial++);
        EXPECT_EQ(b.sentiment, 50);
        // A grid row is 162 cells wide, so x = 10 and y = 20 lie 10 + 3240 = 3250 cells after the
        // map start.
        EXPECT_EQ(b.grid_offset, map_geometry.map_start_offset + 10 + 162 * 20);
        // The low seven bits of the cell's random value are kept, and the roam direction takes two
        // of them, so it is 0, 2, 4 or 6. A random value of 0xb7 gives 0x37, and from that
        // direction 6.
        EXPECT_EQ(b.house_random, map_random[b.grid_offset] & 0x7f);
        EXPECT_EQ(b.figure_roam_direction, b.house_random & 6);
    }
    int32_t granary = building_create(CITY_PLAYER, BUILDING_GRANARY, 1, 1);
    EXPECT_EQ(building_records[granary].granary_stock[0], 2400);
    // The loop leaves serial at the number of cases; the granary adds one more.
    EXPECT_EQ(building_created_count, serial + 1);
}

TEST_F(BuildingTest, TheNewestBuildingGoesFirstAlsoWhenTheSerialsWrap) {
    // Three wells built in turn from a creation counter; the last one built
    // is the one removed to open the way to the exit.
    const int32_t counters[] = {5, 32766, 65535};
    for (int32_t counter : counters) {
        // The clear comes before the counter is set, so that the first well really starts from the
        // chosen value.
        building_clear_all();
        building_created_count = counter;
        int32_t ids[3];
        for (int32_t i = 0; i < 3; i++) {
            ids[i] = building_create(CITY_PLAYER, BUILDING_WELL, 10 + 2 * i, 10);
            building_records[ids[i]].state = BUILDING_STATE_IN_USE;
        }
        building_remove_newest();
        EXPECT_EQ(building_records[ids[2]].state, BUILDING_STATE_DESTROYED) << counter;
        EXPECT_EQ(building_records[ids[0]].state, BUILDING_STATE_IN_USE) << counter;
        EXPECT_EQ(building_records[ids[1]].state, BUILDING_STATE_IN_USE) << counter;
    }
}

TEST_F(BuildingTest, FullArrayReturnsZeroAndFreedSlotsAreReused) {
    // Entry 0 is not handed out, which leaves 0 free to mean failure.
    for (int i = 1; i < BUILDING_CAPACITY; i++) ASSERT_EQ(building_create(CITY_PLAYER, BUILDING_WELL, 1, 1), i);
    EXPECT_EQ(building_create(CITY_PLAYER, BUILDING_WELL, 1, 1), 0);
    building_update_highest_id();
    EXPECT_EQ(last_building, 1999);

    building_records[700].storage_id = 0;
    building_free(700);
    EXPECT_EQ(building_records[700].state, BUILDING_STATE_FREE);
    EXPECT_EQ(building_records[700].type, BUILDING_NONE);
    EXPECT_EQ(building_create(CITY_PLAYER, BUILDING_FOUNTAIN, 2, 2), 700);
    // The wells used serials 0 to 1998. The refused creation used none, so the fountain gets 1999.
    EXPECT_EQ(building_records[700].creation_serial, 1999);

    for (int i = 1; i < BUILDING_CAPACITY; i++) building_free(i);
    building_update_highest_id();
    EXPECT_EQ(last_building, 0);
    // last_building follows the records down to 0, while ever keeps the highest value reached.
    EXPECT_EQ(ever, 1999);
}

TEST_F(BuildingTest, LookUpRefusesIdsOutsideTheArray) {
    // Valid ids run from 1 to 1999. Entry 0 is refused like those outside, and 40000 would turn
    // negative if cut to a signed 16-bit id.
    for (int id : {0, -1, 2000, 40000}) EXPECT_EQ(building_get(id), nullptr) << id;
    EXPECT_EQ(building_get(1999), &building_records[1999]);
    building_free(2000);  // ignored, no write past the array
    building_release_links(-5);
}

TEST_F(BuildingTest, FreeingCleansTheCityRecordsThatPointAtIt) {
    CityRecord& c = city_records[CITY_PLAYER];
    int32_t senate = building_create(CITY_PLAYER, BUILDING_SENATE, 5, 5);
    int32_t second = building_create(CITY_PLAYER, BUILDING_SENATE, 20, 20);
    c.senate_grid_offset = building_records[senate].grid_offset;
    c.senate_x = 5;
    c.senate_y = 5;
    c.senate_placed = 1;
    c.senate_building_id = senate;
    // The city record describes the first senate, so freeing the second must leave it alone.
    building_free(second);
    EXPECT_EQ(c.senate_placed, 1);
    building_free(senate);
    EXPECT_EQ(c.senate_placed, 0);
    EXPECT_EQ(c.senate_grid_offset, 0);
    EXPECT_EQ(c.senate_x, 0);
    EXPECT_EQ(c.senate_building_id, senate);  // the kept id stays

    int32_t barracks = building_create(CITY_PLAYER, BUILDING_BARRACKS, 8, 8);
    c.barracks_grid_offset = building_records[barracks].grid_offset;
    c.barracks_placed = 1;
    building_free(barracks);
    EXPECT_EQ(c.barracks_placed, 0);
    EXPECT_EQ(c.barracks_grid_offset, 0);

    // Creation does not count the dock, and freeing takes one off without stopping at 0, hence -1.
    c.nof_docks = 0;
    building_free(building_create(CITY_PLAYER, BUILDING_DOCK, 3, 3));
    EXPECT_EQ(c.nof_docks, -1);
    // No position is recorded here: freeing a hippodrome clears the flag by type alone.
    c.hippodrome_placed = 1;
    building_free(building_create(CITY_PLAYER, BUILDING_HIPPODROME, 30, 30));
    EXPECT_EQ(c.hippodrome_placed, 0);
}

TEST_F(BuildingTest, AStoreTurnedIntoARuinReleasesItsSettingsOnce) {
    int32_t store = building_create(CITY_PLAYER, BUILDING_WAREHOUSE, 4, 4);
    building_records[store].storage_id = static_cast<uint8_t>(storage_settings_alloc());
    ASSERT_EQ(building_records[store].storage_id, 1);
    // Collapse runs the clean-up and keeps the record as a ruin.
    building_release_links(store);
    building_records[store].type = BUILDING_RUINS;
    EXPECT_EQ(building_records[store].storage_id, 0);
    EXPECT_EQ(storage_settings[1].in_use, 0);

    // The granary now gets the settings entry the ruin gave up. If the ruin still held id 1,
    // freeing it would take the settings from the granary.
    int32_t other = building_create(CITY_PLAYER, BUILDING_GRANARY, 10, 10);
    building_records[other].storage_id = static_cast<uint8_t>(storage_settings_alloc());
    ASSERT_EQ(building_records[other].storage_id, 1);
    building_free(store);  // the ruin goes at the clean-up
    EXPECT_EQ(storage_settings[1].in_use, 1);
    // Getting 2 confirms that entry 1 is still taken.
    EXPECT_EQ(storage_settings_alloc(), 2);
}

TEST_F(BuildingTest, StorageSettingsRunOut) {
    for (int i = 1; i < STORAGE_CAPACITY; i++) ASSERT_EQ(storage_settings_alloc(), i);
    EXPECT_EQ(storage_settings_alloc(), 0);
    storage_settings[7].resource_mode[3] = STORAGE_GET;
    storage_settings_release(7);
    EXPECT_EQ(storage_settings_alloc(), 7);
    EXPECT_EQ(storage_settings[7].resource_mode[3], STORAGE_ACCEPT);  // zeroed on allocation
    // Id 0 means no settings, and 255 is the largest a uint8_t storage_id can hold; both calls
    // only have to return.
    storage_settings_release(0);
    storage_settings_release(255);
}

// A map loaded over a city clears its buildings: the settings of its stores
// must go with them, or after a hundred maps of a warehouse and a granary each
// no new store would get settings.
TEST_F(BuildingTest, ClearingTheBuildingsFreesTheirStoreSettings) {
    // No building owns these entries, so the clear must empty the whole table and not just follow
    // the storage_id of each building.
    for (int i = 1; i < STORAGE_CAPACITY; i++) ASSERT_EQ(storage_settings_alloc(), i);
    ASSERT_EQ(storage_settings_alloc(), 0);
    building_clear_all();
    for (int i = 1; i < STORAGE_CAPACITY; i++) EXPECT_EQ(storage_settings[i].in_use, 0) << i;
    EXPECT_EQ(storage_settings_alloc(), 1);
}

}  // namespace
