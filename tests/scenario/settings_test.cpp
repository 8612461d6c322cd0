/*
 * Pins where the tested scenario settings fields sit in the byte record and how the dated
 * schedules are put in order. The sort tests share one global record, scenario_map_settings, and
 * each clears it before filling it, since entries left by another test would take part in the
 * sort. A schedule is a set of parallel arrays, so an entry is one index across several arrays and
 * a sort has to move them together.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "map/scenario_settings.h"
#include "record_bytes.h"

namespace {

// Values go in by field name and come out by raw offset, so a field that is added, resized or
// moved shows up as a wrong number. An array element checks its array's start too:
// allowed_buildings[49] at 0x622, two bytes each, puts element 0 at 0x5c0.
TEST(ScenarioSettingsLayout, FieldsLandAtTheirFileOffsets) {
    ScenarioSettings s{};
    s.start_year = -500;
    s.empire_id = 7;
    s.request_resource[1] = 9;
    s.initial_funds = 123456;
    s.map_row_skip = 62;
    s.herd_point_y[3] = -1;
    s.price_change_amount[19] = 42;
    s.fishing_point_x[0] = 33;
    s.allowed_buildings[49] = 1;
    s.rating_goal_enabled[3] = 1;
    s.river_exit_y = 77;
    s.native_image_base_c = 0x01020304;
    s.climate = 2;
    s.open_play_text = 50;
    const RecordByteCase cases[] = {
        {0x000, 2, -500}, {0x004, 2, 7},   {0x038, 2, 9},     {0x178, 4, 123456},
        {0x190, 4, 62},   {0x406, 2, -1},  {0x4e3, 1, 42},    {0x524, 2, 33},
        {0x622, 2, 1},    {0x637, 1, 1},   {0x68a, 2, 77},    {0x6a4, 4, 0x01020304},
        {0x6a8, 1, 2},    {0x6b6, 1, 50},
    };
    for (const RecordByteCase& c : cases) EXPECT_EQ(record_read_le(&s, c.offset, c.width), c.value) << std::hex << c.offset;
    EXPECT_EQ(sizeof s, 1720u);
    // 0x6b7 is 1719, the last byte of 1720, so no padding follows this field.
    EXPECT_EQ(offsetof(ScenarioSettings, reserved_06b7), 1719u);
}

void set_request(int i, int16_t year, int16_t resource, int16_t amount, uint8_t favour) {
    ScenarioSettings& s = scenario_map_settings;
    s.request_year[i] = year;
    s.request_resource[i] = resource;
    s.request_amount[i] = amount;
    s.request_deadline_years[i] = 5;
    s.request_favour[i] = favour;
}

TEST(ScenarioSort, RequestsByYearWithEmptyEntriesLastAndStable) {
    scenario_map_settings = {};
    set_request(0, 3, 0, 0, 0);     // empty with a year: goes behind all used ones
    set_request(1, 10, 5, 100, 11);
    set_request(2, 2, 6, 200, 12);
    set_request(3, 10, 7, 300, 13); // same year as entry 1: keeps its place after it
    scenario_sort_requests();
    const ScenarioSettings& s = scenario_map_settings;
    const int years[] = {2, 10, 10};
    const int resources[] = {6, 5, 7};
    // Favours 11 and 13 tell the two entries of year 10 apart, which the year alone cannot.
    const int favours[] = {12, 11, 13};
    const int amounts[] = {200, 100, 300};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(s.request_year[i], years[i]);
        EXPECT_EQ(s.request_resource[i], resources[i]);
        EXPECT_EQ(s.request_favour[i], favours[i]);
        EXPECT_EQ(s.request_amount[i], amounts[i]);
    }
    for (int i = 3; i < SCENARIO_SCHEDULE_COUNT; i++) EXPECT_EQ(s.request_resource[i], 0);
}

// Entry 0 has the earliest year, 1, but type 0 marks it empty, so it ends behind years 4 and 8.
// Its amount of 99 travels along to slot 2 instead of being wiped.
TEST(ScenarioSort, InvasionsKeyOnTheirType) {
    scenario_map_settings = {};
    ScenarioSettings& s = scenario_map_settings;
    s.invasion_year[0] = 1; s.invasion_type[0] = 0; s.invasion_amount[0] = 99;
    s.invasion_year[1] = 8; s.invasion_type[1] = 2; s.invasion_amount[1] = 20; s.invasion_from[1] = 3;
    s.invasion_year[2] = 4; s.invasion_type[2] = 1; s.invasion_amount[2] = 10; s.invasion_attack_type[2] = 4;
    scenario_sort_invasions();
    EXPECT_EQ(s.invasion_type[0], 1);
    EXPECT_EQ(s.invasion_attack_type[0], 4);
    EXPECT_EQ(s.invasion_type[1], 2);
    EXPECT_EQ(s.invasion_from[1], 3);
    EXPECT_EQ(s.invasion_amount[2], 99);
}

// The old entries 3, 2, 0, 1 end up in slots 0 to 3: years 3 and 9, then the used entry of year 0,
// then the one without a resource.
TEST(ScenarioSort, DatedChangesPutYearZeroLastAndClearYearsWithoutResource) {
    scenario_map_settings = {};
    ScenarioSettings& s = scenario_map_settings;
    s.demand_change_year[0] = 0; s.demand_change_resource[0] = 4; s.demand_change_route[0] = 1;
    s.demand_change_year[1] = 6; s.demand_change_resource[1] = 0;
    s.demand_change_year[2] = 9; s.demand_change_resource[2] = 2; s.demand_change_is_rise[2] = 1;
    s.demand_change_year[3] = 3; s.demand_change_resource[3] = 5; s.demand_change_route[3] = 7;
    s.demand_change_month[0] = 11;
    scenario_sort_demand_changes();
    EXPECT_EQ(s.demand_change_year[0], 3);
    EXPECT_EQ(s.demand_change_route[0], 7);
    EXPECT_EQ(s.demand_change_year[1], 9);
    EXPECT_EQ(s.demand_change_is_rise[1], 1);
    EXPECT_EQ(s.demand_change_resource[2], 4);  // a used entry of year 0 behind the dated ones
    EXPECT_EQ(s.demand_change_route[2], 1);
    EXPECT_EQ(s.demand_change_year[3], 0);      // lost its year with its resource
    EXPECT_EQ(s.demand_change_month[0], 11);    // play-only months stay put

    s.price_change_year[0] = 5; s.price_change_resource[0] = 3; s.price_change_amount[0] = 20;
    s.price_change_year[1] = 2; s.price_change_resource[1] = 8; s.price_change_amount[1] = 10;
    scenario_sort_price_changes();
    EXPECT_EQ(s.price_change_amount[0], 10);
    EXPECT_EQ(s.price_change_amount[1], 20);
}

}  // namespace
