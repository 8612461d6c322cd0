// Numbers at the ends of their widths written into the kit's demo city, saved
// and loaded again: the load brings each into the range the game gives it,
// says so in status.txt, and the months after it (the granary's need, the
// year's population sum, interest and salary, the messages and the figures'
// serial numbers) run on values that stay inside 32 bits.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/savegame.h"
#include "city/building_count.h"
#include "city/city_message.h"
#include "city/city_ranges.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "headless.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "shell/log.h"
#include "test_dir.h"

namespace {

constexpr int32_t TICKS_PER_MONTH = SIM_TICKS_PER_WEEK * SIM_WEEKS_PER_MONTH;
constexpr const char* MENDED = "ERR:Saved game values out of range mended x.sav";

struct DemoCity {
    TestDir dir;
    std::string error;
    DemoCity() {
        test_copy_kit();
        EXPECT_TRUE(headless_setup());
        EXPECT_TRUE(headless_start("demo.sav", &error)) << error;
    }
    // The city saved with the change and loaded again from a fresh log.
    void reload_with(const std::function<void(CityRecord&)>& change) {
        change(city_records[CITY_PLAYER]);
        ASSERT_EQ(savegame_save("x.sav"), 0);
        log_reset();
        log_line("run", nullptr, 0);  // the first line of a run is its heading only
        ASSERT_EQ(savegame_load("x.sav"), 0);
    }
    static void run_months(int32_t months) {
        for (int32_t t = 0; t < months * TICKS_PER_MONTH; t++) headless_tick();
    }
    static bool logged(const char* line) { return test_read_file("status.txt").find(line) != std::string::npos; }
};

CityRecord& city() { return city_records[CITY_PLAYER]; }

TEST(SavedRanges, TheDemoCityHoldsNoValueOutsideItsRange) {
    DemoCity demo;
    EXPECT_FALSE(DemoCity::logged("ERR:model")) << test_read_file("status.txt");
    // Ten years of play stay inside every range: none of them cuts a real game.
    DemoCity::run_months(120);
    demo.reload_with([](CityRecord&) {});
    EXPECT_FALSE(DemoCity::logged(MENDED)) << test_read_file("status.txt");
}

TEST(SavedRanges, ExtremeAmountsAreBroughtIntoRangeAndTheYearRunsOnThem) {
    struct Case {
        const char* name;
        std::function<void(CityRecord&)> change;
        std::function<void()> after_load;
    };
    const Case cases[] = {
        {"population at the top of 32 bits",
         [](CityRecord& c) { c.population = INT32_MAX; },
         [] { EXPECT_EQ(city().population, CITY_PEOPLE_MAX); }},
        {"population below zero",
         [](CityRecord& c) { c.population = INT32_MIN; },
         [] { EXPECT_EQ(city().population, 0); }},
        {"a yearly sum one short of the top, counted for ever",
         [](CityRecord& c) {
             c.population_yearly_sum = INT32_MAX - 1;
             c.population_years_counted = INT32_MAX;
         },
         [] {
             EXPECT_EQ(city().population_yearly_sum, INT32_MAX - 1);
             EXPECT_EQ(city().population_years_counted, CITY_COUNT_MAX);
         }},
        {"a treasury at the bottom and the largest salary",
         [](CityRecord& c) {
             c.treasury = INT32_MIN;
             c.salary_amount = INT32_MAX;
             c.interest_paid_this_year = INT32_MAX;
         },
         [] {
             EXPECT_EQ(city().treasury, -CITY_MONEY_MAX);
             EXPECT_EQ(city().salary_amount, CITY_SALARY_MAX);
             EXPECT_EQ(city().interest_paid_this_year, CITY_MONEY_MAX);
         }},
        {"a treasury and savings at the top",
         [](CityRecord& c) {
             c.treasury = INT32_MAX;
             c.personal_savings = INT32_MAX;
             c.salary_amount = INT32_MIN;
             c.tax_income_this_year = INT32_MIN;
         },
         [] {
             EXPECT_EQ(city().treasury, CITY_MONEY_MAX);
             EXPECT_EQ(city().personal_savings, CITY_MONEY_MAX);
             EXPECT_EQ(city().salary_amount, 0);
             EXPECT_EQ(city().tax_income_this_year, -CITY_MONEY_MAX);
         }},
        {"counters at the ends of 16 and 8 bits",
         [](CityRecord& c) {
             c.resource_stored[3] = INT16_MIN;
             c.population_at_age[20] = -1;
             c.festival_months_to_go = INT32_MIN;
             c.active = 255;
         },
         [] {
             EXPECT_EQ(city().resource_stored[3], 0);
             EXPECT_EQ(city().population_at_age[20], 0);
             EXPECT_EQ(city().festival_months_to_go, 0);
             EXPECT_EQ(city().active, 1);
         }},
        {"a building count the venues' audience multiplies",
         [](CityRecord&) { building_count_colosseum_working = INT32_MAX; },
         [] { EXPECT_EQ(building_count_colosseum_working, BUILDING_CAPACITY); }},
        {"serial counters below zero",
         [](CityRecord&) {
             figure_serial_counter = -7;
             city_message_sequence = INT32_MIN;
         },
         [] {
             EXPECT_EQ(figure_serial_counter, 0);
             EXPECT_EQ(city_message_sequence, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoCity demo;
        demo.reload_with(c.change);
        EXPECT_TRUE(DemoCity::logged(MENDED)) << test_read_file("status.txt");
        c.after_load();
        // Thirteen months: every monthly payment and one year's end.
        DemoCity::run_months(13);
        const CityRecord& r = city();
        EXPECT_GE(r.population, 0);
        EXPECT_GE(r.food_consumption_month, 0);
        EXPECT_GE(r.population_yearly_sum, 0);
        EXPECT_GE(r.population_yearly_average, 0);
        EXPECT_GE(r.personal_savings, 0);
        EXPECT_GE(r.interest_paid_this_year, 0);
    }
}

TEST(SavedRanges, TheYearsPopulationSumStopsAtTheTopOf32Bits) {
    DemoCity demo;
    demo.reload_with([](CityRecord& c) {
        c.population_yearly_sum = INT32_MAX - 1;
        c.population_years_counted = 3;
    });
    DemoCity::run_months(13);
    EXPECT_EQ(city().population_yearly_sum, INT32_MAX);
    EXPECT_EQ(city().population_years_counted, 4);
    EXPECT_EQ(city().population_yearly_average, INT32_MAX / 4);
}

// Serial numbers at the top of 32 bits are in range; the next one starts again
// from 0 instead of overflowing.
TEST(SavedRanges, SerialNumbersAtTheTopStartAgainFromZero) {
    DemoCity demo;
    demo.reload_with([](CityRecord&) {
        figure_serial_counter = INT32_MAX;
        city_message_sequence = INT32_MAX;
    });
    EXPECT_FALSE(DemoCity::logged(MENDED));
    EXPECT_EQ(figure_serial_counter, INT32_MAX);
    city_message_post(MESSAGE_GRANARY_STOCKED, 0, 0);
    EXPECT_EQ(city_message_sequence, 0);
    DemoCity::run_months(2);
    // Immigrants and walkers came out in two months, numbered from 0 up.
    EXPECT_GT(figure_serial_counter, 0);
    EXPECT_LT(figure_serial_counter, 100000);
}

// A model file whose desirability sits at the ends of 32 bits is clamped as
// it is read, and the city's first desirability update runs on the clamped
// values: every tile stays inside the grid's -100..100.
TEST(SavedRanges, ModelValuesAtTheEndsOfTheirWidthAreClampedWhenRead) {
    TestDir dir;
    test_copy_kit();
    std::string model = test_read_file("zv_model.txt");
    // Each building row's desirability and step size.
    size_t at = model.find("ALL BUILDINGS");
    ASSERT_NE(at, std::string::npos);
    int rows = 0;
    std::string out = model.substr(0, at);
    for (size_t pos = at; pos < model.size();) {
        size_t open = model.find('{', pos);
        size_t houses = model.find("ALL HOUSES", pos);
        if (open == std::string::npos || open > houses) {
            out += model.substr(pos);
            break;
        }
        size_t close = model.find('}', open);
        out += model.substr(pos, open - pos);
        int32_t v[8];
        ASSERT_EQ(std::sscanf(model.c_str() + open, "{ %d, %d, %d, %d, %d, %d, %d, %d,", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7]),
                  8);
        const bool high = rows % 2 == 0;
        char row[200];
        std::snprintf(row, sizeof row, "{ %d, %d, %d, %d, %d, %d, %d, %d, }", v[0], high ? INT32_MAX : INT32_MIN,
                      v[2], high ? INT32_MAX : INT32_MIN, v[4], v[5], v[6], v[7]);
        out += row;
        rows++;
        pos = close + 1;
    }
    ASSERT_EQ(rows, MODEL_BUILDING_ROWS);
    test_write_file("zv_model.txt", out);
    log_line("run", nullptr, 0);
    ASSERT_TRUE(headless_setup());
    EXPECT_EQ(building_model[0].desirability_value, 100);
    EXPECT_EQ(building_model[1].desirability_value, -100);
    EXPECT_EQ(building_model[1].desirability_step_size, -100);
    const std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("ERR:model value out of range buildings row 0 column 2"), std::string::npos) << log;
    // Two columns of every row.
    EXPECT_NE(log.find("ERR:model values brought into range buildings  260"), std::string::npos) << log;
    std::string error;
    ASSERT_TRUE(headless_start("demo.sav", &error)) << error;
    DemoCity::run_months(1);
    for (int32_t o = 0; o < MAP_GRID_TILES; o++) {
        ASSERT_GE(map_desirability[size_t(o)], -100) << o;
        ASSERT_LE(map_desirability[size_t(o)], 100) << o;
    }
}

}  // namespace
