/*
 * Pins the byte layout of the city, building and storage records and spot-checks the building type
 * table. The two layout tests fill a record through its field names, then read it back with
 * record_read_le by raw offset and width, so a field that moves or changes size fails. The sizeof
 * checks cover the whole global arrays, and the table test compares rows by value and by address.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "map/building.h"
#include "map/city_record.h"
#include "city/storage.h"
#include "record_bytes.h"

namespace {

TEST(CityRecordLayout, FieldsLandAtTheirSavedOffsets) {
    // Static because the record is large: its last tested field ends at byte 17836, a lot to put
    // on the stack.
    static CityRecord c;
    c = {};
    c.active = 1;
    c.treasury = -3000;
    // The last element of the array is used, so a change in its length or element width shifts the
    // value away from 0x25b8.
    c.population_history[2399] = 77;
    c.population_at_age[99] = -2;
    c.entry_point_grid_offset = 12345;
    c.labour_categories[9].priority = 4;
    c.balance_this_year = 8;
    c.rating_favour = 55;
    c.god_mood[4] = 60;
    c.player_rank = 3;
    c.nof_docks = -1;
    c.gift_cost[2] = 600;
    c.distant_battle_roman_months_traveled = -5;
    c.sentiment_inequality_toggle = 1;
    c.figures_attacking_natives_this_tick = 9;
    // Each row is offset, width in bytes and expected value. Negative values in narrow fields,
    // such as -2 in two bytes, need a read that extends the sign.
    const RecordByteCase cases[] = {
        {0x0002, 1, 1},    {0x000c, 4, -3000}, {0x25b8, 4, 77},   {0x268a, 2, -2},
        {0x277a, 2, 12345}, {0x2aac, 4, 4},     {0x2b7c, 4, 8},    {0x4194, 4, 55},
        {0x425d, 1, 60},   {0x42cc, 4, 3},     {0x430c, 2, -1},   {0x4400, 4, 600},
        {0x44eb, 1, -5},   {0x450b, 1, 1},     {0x45a8, 4, 9},
    };
    for (const RecordByteCase& k : cases) EXPECT_EQ(record_read_le(&c, k.offset, k.width), k.value) << std::hex << k.offset;
    EXPECT_EQ(sizeof city_records, 36136u);
}

TEST(BuildingRecordLayout, SharedBytesKeepEveryNameAtItsOffset) {
    BuildingRecord b{};
    b.state = 3;
    b.grid_offset = -2;
    b.type = BUILDING_GRANARY;
    b.creation_serial = 300;
    b.figure_id4 = 17;  // shares 0x28 with house_tax_income
    b.loads_stored = 4;
    b.formation_id = 2;
    b.granary_stock[0] = 2400;
    b.market_demand_wine = 6;
    b.theatre_play = 9;
    b.dock_docker_ids[2] = 44;
    // 100000 does not fit in 16 bits, so this value proves all four bytes at 0x74.
    b.government_treasury_share = 100000;
    // Reads back as -57, because the one byte at 0x7d is taken as signed: 199 - 256.
    b.storage_id = 199;
    b.sentiment = -1;
    b.show_on_problem_overlay = 2;
    const RecordByteCase cases[] = {
        {0x00, 1, 3},  {0x08, 2, -2}, {0x0a, 2, 71},  {0x10, 2, 300},    {0x28, 2, 17},
        {0x34, 2, 4},  {0x48, 2, 2},  {0x4c, 2, 2400}, {0x62, 2, 6},      {0x67, 1, 9},
        {0x70, 2, 44}, {0x74, 4, 100000}, {0x7d, 1, -57}, {0x7e, 1, -1}, {0x7f, 1, 2},
    };
    for (const RecordByteCase& k : cases) EXPECT_EQ(record_read_le(&b, k.offset, k.width), k.value) << std::hex << k.offset;
    EXPECT_EQ(b.house_tax_income, 17);
    EXPECT_EQ(b.house_food[1], 2400);  // a granary's free space sits where a house keeps its second food
    EXPECT_EQ(sizeof building_records, 256000u);
}

TEST(BuildingTypeTable, RowsCarrySizesAndImages) {
    struct Row {
        int type, size, fire_proof, group, offset;
    };
    const Row rows[] = {
        {BUILDING_NONE, 0, 0, 0, 0},           {BUILDING_ROAD, 1, 0, 112, 0},
        {BUILDING_HOUSE_L19, 4, 0, 0, 0},      {BUILDING_HIPPODROME, 5, 0, 213, 0},
        {BUILDING_STATUE_LARGE, 3, 1, 61, 2},  {BUILDING_GATEHOUSE, 2, 1, 17, 1},
        {BUILDING_POTTERY_WORKSHOP, 2, 0, 125, 0}, {BUILDING_TYPE_115, 0, 0, 0, 0},
        {128, 1, 1, 0, 0},                     {129, 2, 1, 216, 0},
    };
    for (const Row& r : rows) {
        const BuildingTypeInfo& info = building_type_row(r.type);
        EXPECT_EQ(info.size, r.size) << r.type;
        EXPECT_EQ(info.fire_proof, r.fire_proof) << r.type;
        EXPECT_EQ(info.image_group, r.group) << r.type;
        EXPECT_EQ(info.image_offset, r.offset) << r.type;
    }
    // Types outside the table, on either side, answer with row 0 itself; the addresses are
    // compared, so a copy would fail.
    EXPECT_EQ(&building_type_row(-1), &building_type_info[0]);
    EXPECT_EQ(&building_type_row(130), &building_type_info[0]);
}

TEST(StorageLayout, RecordsAreThirtyTwoBytes) {
    // 200 records of 32 bytes.
    EXPECT_EQ(sizeof storage_settings, 6400u);
}

}  // namespace
