/*
 * Checks the city records: their starting values, the count of cities in use, the gift costs, the
 * favour rating and the repair of the current city index. The tests share the global record table,
 * so those that depend on its contents reset it first and then write to the player's record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_update.h"
#include "test_dir.h"

namespace {

TEST(CityRecords, ResetMakesThePlayerCityCurrentBeforeTheGods) {
    city_current = 0;  // as at start-up, before any city existed
    // Filling the table with a non-zero pattern exposes any byte the reset fails to write.
    std::memset(city_records, 0xAB, sizeof city_records);
    city_records_reset();
    EXPECT_EQ(city_current, CITY_PLAYER);
    const uint8_t* zero = reinterpret_cast<const uint8_t*>(&city_records[0]);
    for (size_t i = 0; i < sizeof(CityRecord); i++) ASSERT_EQ(zero[i], 0) << i;

    CityRecord expected{};
    expected.tax_percentage = 7;
    expected.sentiment = 60;
    expected.health_target = 50;
    expected.health = 50;
    expected.food_month_flag = 3;
    expected.wages = 30;
    expected.wages_rome = 30;
    expected.caravan_import_cursor = 1;
    expected.import_fallback_cursor = 1;
    expected.months_since_festival = 1;
    expected.festival_size = 1;
    for (int g = 0; g < 5; g++) expected.god_target_mood[g] = expected.god_mood[g] = 50;
    // The records are compared byte by byte, so a new non-zero default has to be added to the
    // expected record as well.
    EXPECT_EQ(std::memcmp(&expected, &city_records[1], sizeof expected), 0);
    EXPECT_EQ(city_count, 0);
}

TEST(CityRecords, CountSeesOnlyThePlayerRecord) {
    city_records_reset();
    city_records[0].in_use = 1;
    city_count_active();
    EXPECT_EQ(city_count, 0);
    city_records[1].in_use = 1;
    city_count_active();
    EXPECT_EQ(city_count, 1);
    city_count_clear();
    EXPECT_EQ(city_count, 0);
}

TEST(CityRecords, GiftCostsFollowTheSavings) {
    struct Case {
        int savings, small, medium, large;
    };
    // The costs fit savings / 8 + 20, savings / 4 + 50 and savings / 2 + 100 in whole numbers.
    // Savings of 7 add 0, 1 and 3, giving 20, 51 and 103.
    const Case cases[] = {{0, 20, 50, 100}, {7, 20, 51, 103}, {1000, 145, 300, 600}};
    city_records_reset();
    for (const Case& c : cases) {
        city_records[1].personal_savings = c.savings;
        city_update_gift_costs();
        EXPECT_EQ(city_records[1].gift_cost[0], c.small);
        EXPECT_EQ(city_records[1].gift_cost[1], c.medium);
        EXPECT_EQ(city_records[1].gift_cost[2], c.large);
    }
}

TEST(CityRecords, FavourIsClampedOrCapped) {
    city_records_reset();
    CityRecord& c = city_records[1];
    c.rating_favour = 95;
    // Adding stops at both ends: 95 + 10 gives 100, and 100 - 130 gives 0.
    rating_favour_add(10);
    EXPECT_EQ(c.rating_favour, 100);
    rating_favour_add(-130);
    EXPECT_EQ(c.rating_favour, 0);
    c.rating_favour = 70;
    rating_favour_cap(60);
    EXPECT_EQ(c.rating_favour, 60);
    // A cap above the present rating must not raise it.
    rating_favour_cap(80);
    EXPECT_EQ(c.rating_favour, 60);
}

TEST(CityRecords, AnIndexFromADamagedFileIsBroughtBack) {
    TestDir dir;
    // Index 0 is a valid place in the table but not the player's city, so it is corrected like the
    // others.
    for (int bad : {-3, 0, 2, 1000}) {
        city_current = bad;
        city_current_checked();
        EXPECT_EQ(city_current, CITY_PLAYER) << bad;
    }
    // Fetching the record also corrects a bad index, without a separate call to the check.
    city_current = 77;
    EXPECT_EQ(&city_current_record(), &city_records[CITY_PLAYER]);
}

}  // namespace
