// What the advisor pages compute, worked by hand from small city records:
// the finance arrows, the chief's sentences, the population graph's scale
// and layouts, the ratings' explanations, each good's trade settings, the
// service pages' words and the festival's rules.
#include <gtest/gtest.h>

#include <array>

#include "city/city_update.h"
#include "info/advisor_pages.h"
#include "info/advisor_trade.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"
#include "shell/window_id.h"
#include "ui/button.h"

namespace {

// Gives each test a reset city record, default scenario settings, no trade cities and the advisors
// window open, so a test sets just the fields its page reads. Other globals, such as the graph
// layout or the editor mode, are not covered here, and a test that changes them has to put them
// back itself.
struct AdvisorPages : testing::Test {
    void SetUp() override {
        city_records_reset();
        scenario_settings = ScenarioSettings{};
        trade_cities = {};
        ui_window_id = WINDOW_ADVISORS;
    }
    // The trade cities and settings are globals that outlive the fixture, so an open city made by
    // one test must not reach tests of other fixtures. The city record is left as it is; the next
    // set-up resets it.
    void TearDown() override {
        trade_cities = {};
        scenario_settings = ScenarioSettings{};
    }
    static CityRecord& city() { return city_current_record(); }
    // Gives the sentence's item alone, for checks where the number, its kind and the alarm do not
    // matter.
    static int32_t chief(int32_t line) {
        int32_t number = 0, kind = 0, alarming = 0;
        return advisor_chief_sentence(line, &number, &kind, &alarming);
    }
};

// The button's parameter is the direction: 1 lowers the rate, 0 raises it. Each run starts one
// step from a limit and presses three times, so 1 goes to 0 and 24 goes to 25, and the two further
// presses must change nothing.
TEST_F(AdvisorPages, TaxArrowsStayWithinTheRatesAndRefreshTheEstimate) {
    city().tax_percentage = 1;
    for (int k = 0; k < 3; k++) {
        button_param1 = 1;
        advisor_tax_change();
    }
    EXPECT_EQ(city().tax_percentage, 0);
    city().tax_percentage = 24;
    for (int k = 0; k < 3; k++) {
        button_param1 = 0;
        advisor_tax_change();
    }
    EXPECT_EQ(city().tax_percentage, 25);
    // Nobody on the rolls: nothing expected, whatever the rate.
    EXPECT_EQ(city().tax_income_estimate, 0);
}

// Checks one sentence at a time on a record holding nothing but what the case sets. The second
// half looks at the number that goes with a sentence, at its suffix, and at the wheat supplied by
// Rome.
TEST_F(AdvisorPages, ChiefSentencesByTheirThresholds) {
    // The setter is a plain function pointer, so the lambdas may capture nothing and work on the
    // record passed to them. The line is the row of the chief's page, the item the text expected
    // there, and alarming is 1 for a sentence that warns.
    struct Case {
        const char* what;
        void (*set)(CityRecord&);
        int32_t line, item, alarming;
    };
    // Several rows work out their item from the value. Health gives 27 plus a tenth of it, so 39
    // gives 30 and 40 gives 31. Sentiment gives 51 plus a tenth, so 55 gives 56, while 0 has item
    // 50 to itself. Food is judged by deliveries as a share of what was eaten, and with nothing
    // eaten there is no share to take, hence the separate first food case.
    const Case cases[] = {
        {"out of work", [](CityRecord& c) { c.unemployment_percentage = 3; }, 0, 12, 1},
        {"short of workers", [](CityRecord& c) { c.workers_short = 20; }, 0, 13, 1},
        {"all employed", [](CityRecord&) {}, 0, 14, 0},
        {"treasury grew", [](CityRecord& c) { c.treasury = 500; c.balance_last_year = 400; }, 1, 15, 0},
        {"treasury shrank", [](CityRecord& c) { c.treasury = 300; c.balance_last_year = 400; }, 1, 16, 1},
        {"treasury flat", [](CityRecord& c) { c.treasury = 400; c.balance_last_year = 400; }, 1, 17, 0},
        {"nothing eaten last month", [](CityRecord& c) { c.food_delivered_last_month = 50; }, 4, 69, 1},
        {"151 percent delivered", [](CityRecord& c) { c.food_consumed_last_month = 100; c.food_delivered_last_month = 151; }, 4, 63, 0},
        {"150 percent delivered", [](CityRecord& c) { c.food_consumed_last_month = 100; c.food_delivered_last_month = 150; }, 4, 64, 0},
        {"96 percent delivered", [](CityRecord& c) { c.food_consumed_last_month = 100; c.food_delivered_last_month = 96; }, 4, 65, 0},
        {"95 percent delivered", [](CityRecord& c) { c.food_consumed_last_month = 100; c.food_delivered_last_month = 95; }, 4, 66, 1},
        {"1 percent delivered", [](CityRecord& c) { c.food_consumed_last_month = 100; c.food_delivered_last_month = 1; }, 4, 68, 1},
        {"crimes 11", [](CityRecord& c) { c.unrest_crimes_week = 11; }, 6, 32, 1},
        {"health 39 alarms", [](CityRecord& c) { c.health = 39; }, 7, 27 + 3, 1},
        {"health 40 does not", [](CityRecord& c) { c.health = 40; }, 7, 27 + 4, 0},
        {"sentiment 0", [](CityRecord& c) { c.sentiment = 0; }, 11, 50, 1},
        {"sentiment 55", [](CityRecord& c) { c.sentiment = 55; }, 11, 56, 0},
        {"sentiment 100", [](CityRecord& c) { c.sentiment = 100; }, 11, 61, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a reset for each case the values of earlier cases would add up, and a sentence
        // that ranks higher could hide the one under test.
        city_records_reset();
        c.set(city());
        // Alarming starts at -1, a value no case expects, so a sentence that failed to write it
        // would be noticed even where 0 is right.
        int32_t number = 0, kind = 0, alarming = -1;
        EXPECT_EQ(advisor_chief_sentence(c.line, &number, &kind, &alarming), c.item);
        EXPECT_EQ(alarming, c.alarming);
    }
    // A treasury of 300 after 400 is a loss of 100. The sentence itself says that it shrank, so
    // the number carries no sign.
    city_records_reset();
    city().treasury = 300;
    city().balance_last_year = 400;
    int32_t number = 0, kind = 0, alarming = 0;
    advisor_chief_sentence(1, &number, &kind, &alarming);
    EXPECT_EQ(number, 100);  // the loss, as a positive sum
    EXPECT_EQ(kind, CHIEF_NUMBER_DENARII);
    // The sum reads close up to its denarii, the share to its percent sign.
    EXPECT_STREQ(advisor_chief_number_suffix(kind), "Dn");
    city().unemployment_percentage = 3;
    advisor_chief_sentence(0, &number, &kind, &alarming);
    EXPECT_STREQ(advisor_chief_number_suffix(kind), "%");
    // When Rome supplies the wheat, the food stock row and the food delivery row both show item
    // 26.
    scenario_settings.rome_supplies_wheat = 1;
    EXPECT_EQ(chief(3), 26);
    EXPECT_EQ(chief(4), 26);
}

// Every row of the chief's page at each of its thresholds and one either
// side. The city starts with room for newcomers and steady migration, so a
// row's later sentences are reached only by what the case sets.
TEST_F(AdvisorPages, ChiefSentencesAtEachEdgeOfEveryRow) {
    // Adds the number and its kind to what a case expects, since an edge may keep the right
    // sentence and still pass on the wrong figure.
    struct Case {
        const char* what;
        void (*set)(CityRecord&);
        int32_t line, item, alarming, number, kind;
    };
    constexpr int32_t NONE = CHIEF_NUMBER_NONE, PCT = CHIEF_NUMBER_PERCENT, DN = CHIEF_NUMBER_DENARII;
    constexpr int32_t WORKERS = CHIEF_NUMBER_WORKERS, MONTHS = CHIEF_NUMBER_MONTHS;
    // Cases often set a second value that would give a later sentence, to pin the order of the
    // checks. In row 2, four soldiers win over nine immigrants, five immigrants win over a lack of
    // room, and a reason counts only with migration below 80. Food uses 200 eaten so that whole
    // percents are exact: 212 delivered is 106 percent and item 64, 210 is 105 and item 65, and 1
    // delivered rounds down to 0 and item 69.
    const Case cases[] = {
        {"1% out of work", [](CityRecord& c) { c.unemployment_percentage = 1; c.workers_short = 9; }, 0, 12, 1, 1, PCT},
        {"none out of work, 1 short", [](CityRecord& c) { c.workers_short = 1; }, 0, 13, 1, 1, WORKERS},
        {"none out of work, none short", [](CityRecord&) {}, 0, 14, 0, 0, NONE},
        {"treasury 1 up", [](CityRecord& c) { c.treasury = 401; c.balance_last_year = 400; }, 1, 15, 0, 1, DN},
        {"treasury 1 down", [](CityRecord& c) { c.treasury = 399; c.balance_last_year = 400; }, 1, 16, 1, 1, DN},
        {"treasury even", [](CityRecord& c) { c.treasury = -5; c.balance_last_year = -5; }, 1, 17, 0, 0, NONE},
        {"4 enemy and imperial soldiers", [](CityRecord& c) { c.figures_enemies_this_tick = 3; c.figures_imperial_soldiers_this_tick = 1; c.immigrants_this_month = 9; }, 2, 79, 0, 0, NONE},
        {"3 soldiers, 5 immigrants", [](CityRecord& c) { c.figures_enemies_this_tick = 2; c.figures_imperial_soldiers_this_tick = 1; c.immigrants_this_month = 5; c.population_room = 0; }, 2, 25, 0, 0, NONE},
        {"4 immigrants, some refused", [](CityRecord& c) { c.immigrants_this_month = 4; c.refused_immigrants_this_week = 1; }, 2, 18, 1, 0, NONE},
        {"no room left", [](CityRecord& c) { c.population_room = 0; c.migration_percentage = 50; }, 2, 18, 1, 0, NONE},
        {"migration 79, no reason", [](CityRecord& c) { c.migration_percentage = 79; }, 2, 19, 0, 0, NONE},
        {"migration 80", [](CityRecord& c) { c.migration_percentage = 80; }, 2, 25, 0, 0, NONE},
        {"reason 1", [](CityRecord& c) { c.migration_percentage = 79; c.advisor_sentiment_reason = 1; }, 2, 20, 0, 0, NONE},
        {"reason 2", [](CityRecord& c) { c.migration_percentage = 79; c.advisor_sentiment_reason = 2; }, 2, 21, 0, 0, NONE},
        {"reason 3", [](CityRecord& c) { c.migration_percentage = 79; c.advisor_sentiment_reason = 3; }, 2, 22, 0, 0, NONE},
        {"reason 4", [](CityRecord& c) { c.migration_percentage = 79; c.advisor_sentiment_reason = 4; }, 2, 70, 0, 0, NONE},
        {"reason 5", [](CityRecord& c) { c.migration_percentage = 79; c.advisor_sentiment_reason = 5; }, 2, 71, 0, 0, NONE},
        {"food for 1 month", [](CityRecord& c) { c.food_supply_months = 1; }, 3, 28, 0, 1, MONTHS},
        {"food for no month", [](CityRecord& c) { c.food_supply_months = 0; }, 3, 27, 1, 0, NONE},
        {"151%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 302; }, 4, 63, 0, 0, NONE},
        {"150%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 300; }, 4, 64, 0, 0, NONE},
        {"106%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 212; }, 4, 64, 0, 0, NONE},
        {"105%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 210; }, 4, 65, 0, 0, NONE},
        {"96%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 192; }, 4, 65, 0, 0, NONE},
        {"95%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 190; }, 4, 66, 1, 0, NONE},
        {"76%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 152; }, 4, 66, 1, 0, NONE},
        {"75%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 150; }, 4, 67, 1, 0, NONE},
        {"31%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 62; }, 4, 67, 1, 0, NONE},
        {"30%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 60; }, 4, 68, 1, 0, NONE},
        {"1%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 2; }, 4, 68, 1, 0, NONE},
        {"0%", [](CityRecord& c) { c.food_consumed_last_month = 200; c.food_delivered_last_month = 1; }, 4, 69, 1, 0, NONE},
        {"imperial soldiers before enemies", [](CityRecord& c) { c.figures_imperial_soldiers_this_tick = 1; c.figures_enemies_this_tick = 1; }, 5, 76, 1, 0, NONE},
        {"an enemy", [](CityRecord& c) { c.figures_enemies_this_tick = 1; c.distant_battle_months_until_battle = 2; }, 5, 75, 1, 0, NONE},
        {"legions going", [](CityRecord& c) { c.distant_battle_roman_months_to_travel_forth = 1; c.distant_battle_months_until_battle = 2; }, 5, 78, 0, 0, NONE},
        {"legions coming back", [](CityRecord& c) { c.distant_battle_roman_months_to_travel_back = 1; }, 5, 78, 0, 0, NONE},
        {"a battle in a month", [](CityRecord& c) { c.distant_battle_months_until_battle = 1; }, 5, 77, 1, 0, NONE},
        {"peace", [](CityRecord&) {}, 5, 73, 0, 0, NONE},
        {"rioters before crimes", [](CityRecord& c) { c.figures_rioters_this_tick = 1; c.unrest_crimes_week = 20; }, 6, 33, 1, 0, NONE},
        {"crimes 11", [](CityRecord& c) { c.unrest_crimes_week = 11; }, 6, 32, 1, 0, NONE},
        {"crimes 10", [](CityRecord& c) { c.unrest_crimes_week = 10; }, 6, 31, 1, 0, NONE},
        {"crimes 1", [](CityRecord& c) { c.unrest_crimes_week = 1; c.unrest_protests_week = 3; }, 6, 31, 1, 0, NONE},
        {"a protest", [](CityRecord& c) { c.unrest_protests_week = 1; }, 6, 30, 1, 0, NONE},
        {"calm", [](CityRecord&) {}, 6, 29, 0, 0, NONE},
        {"health 0", [](CityRecord& c) { c.health = 0; }, 7, 27, 1, 0, NONE},
        {"health 9", [](CityRecord& c) { c.health = 9; }, 7, 27, 1, 0, NONE},
        {"health 10", [](CityRecord& c) { c.health = 10; }, 7, 28, 1, 0, NONE},
        {"health 39", [](CityRecord& c) { c.health = 39; }, 7, 30, 1, 0, NONE},
        {"health 40", [](CityRecord& c) { c.health = 40; }, 7, 31, 0, 0, NONE},
        {"health 99", [](CityRecord& c) { c.health = 99; }, 7, 36, 0, 0, NONE},
        {"health 100", [](CityRecord& c) { c.health = 100; }, 7, 37, 0, 0, NONE},
        {"education 1", [](CityRecord& c) { c.advisor_education_status = 1; }, 8, 39, 1, 0, NONE},
        {"education 2", [](CityRecord& c) { c.advisor_education_status = 2; }, 8, 40, 1, 0, NONE},
        {"education 3", [](CityRecord& c) { c.advisor_education_status = 3; }, 8, 41, 1, 0, NONE},
        {"education 0", [](CityRecord& c) { c.advisor_education_status = 0; }, 8, 42, 0, 0, NONE},
        {"education 4", [](CityRecord& c) { c.advisor_education_status = 4; }, 8, 42, 0, 0, NONE},
        {"religion 1", [](CityRecord& c) { c.advisor_religion_status = 1; }, 9, 46, 1, 0, NONE},
        {"religion 2", [](CityRecord& c) { c.advisor_religion_status = 2; }, 9, 47, 1, 0, NONE},
        {"religion 3", [](CityRecord& c) { c.advisor_religion_status = 3; }, 9, 48, 1, 0, NONE},
        {"religion 0", [](CityRecord& c) { c.advisor_religion_status = 0; }, 9, 49, 0, 0, NONE},
        {"religion 4", [](CityRecord& c) { c.advisor_religion_status = 4; }, 9, 49, 0, 0, NONE},
        {"entertainment 1", [](CityRecord& c) { c.advisor_entertainment_status = 1; }, 10, 43, 1, 0, NONE},
        {"entertainment 2", [](CityRecord& c) { c.advisor_entertainment_status = 2; }, 10, 44, 1, 0, NONE},
        {"entertainment 0", [](CityRecord& c) { c.advisor_entertainment_status = 0; }, 10, 45, 0, 0, NONE},
        {"entertainment 3", [](CityRecord& c) { c.advisor_entertainment_status = 3; }, 10, 45, 0, 0, NONE},
        {"sentiment -1", [](CityRecord& c) { c.sentiment = -1; }, 11, 50, 1, 0, NONE},
        {"sentiment 1", [](CityRecord& c) { c.sentiment = 1; }, 11, 51, 0, 0, NONE},
        {"sentiment 9", [](CityRecord& c) { c.sentiment = 9; }, 11, 51, 0, 0, NONE},
        {"sentiment 10", [](CityRecord& c) { c.sentiment = 10; }, 11, 52, 0, 0, NONE},
        {"sentiment 99", [](CityRecord& c) { c.sentiment = 99; }, 11, 60, 0, 0, NONE},
        {"sentiment 101", [](CityRecord& c) { c.sentiment = 101; }, 11, 61, 0, 0, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        city_records_reset();
        // The warnings lie outside the city record, so resetting the records does not clear them,
        // and one left in use could change the row about enemies.
        invasion_warnings.fill(InvasionWarning{});
        CityRecord& r = city();
        // These starting values go in before the case's own setter, so that a case can overrule
        // them, as the one with no room does by setting 0 again. Put after it, they would wipe out
        // the very edge being tested.
        r.population_room = 1;
        r.migration_percentage = 100;
        r.food_supply_months = 3;
        c.set(r);
        int32_t number = 0, kind = -1, alarming = -1;
        EXPECT_EQ(advisor_chief_sentence(c.line, &number, &kind, &alarming), c.item);
        EXPECT_EQ(alarming, c.alarming);
        EXPECT_EQ(kind, c.kind);
        // The number has a meaning only together with a kind, so it is not compared for sentences
        // that show none.
        if (c.kind != NONE) {
            EXPECT_EQ(number, c.number);
        }
    }
    // A warning of an army on its way, with nobody in the city yet: the
    // warnings count only in the game.
    const int32_t mode = editor_mode;
    // The mode is kept above and put back at the end, because the fixture does not restore it. The
    // checks in between are of the kind that lets the test run on after a failure, so the
    // restoring line is still reached.
    editor_mode = 0;
    city_records_reset();
    invasion_warnings.fill(InvasionWarning{});
    // The warning stands in the third slot, so finding it takes more than a look at the first. The
    // distant battle set below would give item 77 by itself; getting 74 shows that a visible
    // warning ranks above it.
    invasion_warnings[2].in_use = 1;
    invasion_warnings[2].visible = 1;
    city().distant_battle_months_until_battle = 1;
    int32_t number = 0, kind = 0, alarming = 0;
    EXPECT_EQ(advisor_chief_sentence(5, &number, &kind, &alarming), 74);
    EXPECT_EQ(alarming, 1);
    // The same warning, still in use but no longer visible, stops counting, and the distant
    // battle's sentence comes through.
    invasion_warnings[2].visible = 0;
    EXPECT_EQ(advisor_chief_sentence(5, &number, &kind, &alarming), 77);
    invasion_warnings.fill(InvasionWarning{});
    editor_mode = mode;
}

// The scale is left in two globals, the shift and the top of the axis, and both are compared after
// each call.
TEST_F(AdvisorPages, GraphScaleByTheLargestValue) {
    struct Case {
        int32_t max, shift, axis;
    };
    // From shift 0 on, the axis is 200 shifted left by the shift: 200 by 3 is 1600, by 4 is 3200.
    // Shift -1 stands for the smallest axis, 100. A value equal to an axis still fits it, and one
    // more moves to the next, as 1600 and 1601 show. The shift stops at 8, so 900000 gets the same
    // 51200 as 25601.
    const Case cases[] = {
        {0, -1, 100},     {100, -1, 100},   {101, 0, 200},    {200, 0, 200},       {201, 1, 400},
        {1600, 3, 1600},  {1601, 4, 3200},  {25600, 7, 25600}, {25601, 8, 51200}, {900000, 8, 51200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        advisor_graph_scale(c.max);
        EXPECT_EQ(graph_scale_shift, c.shift);
        EXPECT_EQ(graph_scale_max, c.axis);
    }
}

// The span grows in steps as months are recorded, and a span is kept until it is full: 20 months
// still give 20, and 21 give the large graph 40.
TEST_F(AdvisorPages, HistorySpansByTheMonthsRecorded) {
    struct Case {
        int32_t months, large, small;
    };
    const Case cases[] = {
        {0, 20, 20}, {12, 20, 20}, {20, 20, 20}, {21, 40, 20}, {40, 40, 20},
        {41, 100, 100}, {100, 100, 100}, {101, 200, 100}, {201, 400, 100}, {2400, 400, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        // The second argument is 1 for the large graph and 0 for a small one. The small graph
        // skips the 40 step and goes no further than 100, so 101 months give 200 and 100.
        EXPECT_EQ(advisor_history_span(c.months, 1), c.large);
        EXPECT_EQ(advisor_history_span(c.months, 0), c.small);
    }
}

// The parameter tells which small graph was clicked, 0 for the top one and 1 for the bottom one. A
// layout number stands for one arrangement of the three graphs, and a click exchanges two of them,
// so the same click repeated has to lead back.
TEST_F(AdvisorPages, ClickingASmallGraphSwapsItWithTheLargeOne) {
    population_graph_layout = 0;
    button_param1 = 0;
    advisor_population_graph_swap();
    EXPECT_EQ(population_graph_layout, 2);  // the census is large, history on top
    EXPECT_EQ(population_graph_hover_shown, -1);
    advisor_population_graph_swap();
    EXPECT_EQ(population_graph_layout, 0);  // clicked twice: back where it began
    // The layout expected after a click on the bottom graph, indexed by the layout before it. The
    // entries pair up, 0 with 5, 1 with 3 and 2 with 4, so each pair leads both ways; a new entry
    // that broke a pair would no longer describe a swap.
    const int32_t bottom[6] = {5, 3, 4, 1, 2, 0};
    for (int32_t l = 0; l < 6; l++) {
        population_graph_layout = l;
        button_param1 = 1;
        advisor_population_graph_swap();
        EXPECT_EQ(population_graph_layout, bottom[l]) << l;
    }
    // The layout is a global that the fixture leaves alone, so the test returns it to 0 for
    // whatever runs next.
    population_graph_layout = 0;
}

// The return value tells which rule matched, from 1 to 4, and the values are changed step by step
// so that each rule in turn stops applying. Five immigrants win although there is no room; with
// one immigrant the lack of room decides; with room, migration of 79 lets the reason speak; at 80
// just the newcomer is left to report.
TEST_F(AdvisorPages, MigrationLinesFirstMatchWins) {
    int32_t first = 0, second = 0, number = 0;
    city().immigrants_this_month = 5;
    city().population_room = 0;
    EXPECT_EQ(advisor_migration_line(&first, &second, &number), 1);
    EXPECT_EQ(number, 5);
    city().immigrants_this_month = 1;
    EXPECT_EQ(advisor_migration_line(&first, &second, &number), 2);  // no room
    EXPECT_EQ(second, 19);
    city().population_room = 10;
    city().migration_percentage = 79;
    city().advisor_sentiment_reason = 2;
    EXPECT_EQ(advisor_migration_line(&first, &second, &number), 3);
    EXPECT_EQ(first, 25);
    EXPECT_EQ(second, 22);
    city().migration_percentage = 80;
    EXPECT_EQ(advisor_migration_line(&first, &second, &number), 4);
    EXPECT_EQ(second, 18);  // exactly one newcomer
}

// The reason picks the text up to and including a rating of 90: culture with reason 3 gives item
// 12 at 90 but item 50 at 91. The praise items follow the rating's number, 50 for the first and 53
// for the fourth. With no rating chosen, number 0, the page shows item 8.
TEST_F(AdvisorPages, RatingsAboveNinetyArePraisedWhateverTheirReason) {
    city().rating_culture = 91;
    city().rating_culture_reason = 3;
    EXPECT_EQ(advisor_rating_explanation(1), 50);
    city().rating_culture = 90;
    EXPECT_EQ(advisor_rating_explanation(1), 12);
    city().rating_prosperity_reason = 4;
    EXPECT_EQ(advisor_rating_explanation(2), 20);
    city().rating_peace_reason = 8;
    EXPECT_EQ(advisor_rating_explanation(3), 49);
    city().rating_favour = 95;
    EXPECT_EQ(advisor_rating_explanation(4), 53);
    EXPECT_EQ(advisor_rating_explanation(0), 8);
}

// One open trade city that buys and sells what the case says.
void trade_city(int32_t resource, int sells, int buys) {
    // Each call writes to the same slot and sets the flags of one good, leaving other goods as
    // they were. Repeated calls therefore build one city with several goods, and a test that wants
    // a fresh city must empty the table first.
    TradeCity& t = trade_cities[1];
    t.in_use = 1;
    t.city_type = EMPIRE_CITY_TRADE;
    t.is_open = 1;
    t.sells[static_cast<size_t>(resource)] = static_cast<uint8_t>(sells);
    t.buys[static_cast<size_t>(resource)] = static_cast<uint8_t>(buys);
}

TEST_F(AdvisorPages, TradeStatusStepsOverWhatNoCityOffers) {
    // The cycle works on the selected good, a global, and not on an argument.
    trade_good_selected = RESOURCE_POTTERY;
    // A step onto export clears the stockpile, even when export then falls to none.
    struct Case {
        // Sells and buys are meant from the trade city's side: a good it sells can be imported
        // here, and one it buys can be exported.
        const char* what;
        int sells, buys;
        int16_t before, after;
        int32_t stockpiled;
    };
    // The status runs from 0, none, to 1, import, to 2, export, and round again. In the last case
    // import steps onto export, which clears the stockpile, and as nobody buys it goes on to none,
    // leaving 0 and 0. Going from export to none never steps onto export, so there the stockpile
    // stays 1.
    const Case cases[] = {
        {"none to import", 1, 1, 0, 1, 1},
        {"import to export", 1, 1, 1, 2, 0},
        {"export to none", 1, 1, 2, 0, 1},
        {"nobody sells: none to export", 0, 1, 0, 2, 0},
        {"nobody sells or buys: stays none", 0, 0, 0, 0, 0},
        {"sells but nobody buys: import falls to none", 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The helper never clears a flag of another good or slot, so each case starts again from
        // an empty table.
        trade_cities = {};
        trade_city(RESOURCE_POTTERY, c.sells, c.buys);
        city().trade_status[RESOURCE_POTTERY] = c.before;
        // Stockpiling is switched on before the step, otherwise a step that clears it would look
        // the same as one that leaves it.
        city().resource_stockpiled[RESOURCE_POTTERY] = 1;
        advisor_trade_status_cycle();
        EXPECT_EQ(city().trade_status[RESOURCE_POTTERY], c.after);
        EXPECT_EQ(city().resource_stockpiled[RESOURCE_POTTERY], c.stockpiled);
    }
}

// Stockpiling and exporting exclude each other: switching the stockpile on takes the status from 2
// to 0. The second half needs the good exported again, so it sets the status by hand.
TEST_F(AdvisorPages, StockpilingStopsTheExportAndTheExportAmountKeepsItsLimits) {
    trade_good_selected = RESOURCE_OIL;
    city().trade_status[RESOURCE_OIL] = 2;
    advisor_stockpile_toggle();
    EXPECT_EQ(city().resource_stockpiled[RESOURCE_OIL], 1);
    EXPECT_EQ(city().trade_status[RESOURCE_OIL], 0);
    advisor_stockpile_toggle();
    EXPECT_EQ(city().resource_stockpiled[RESOURCE_OIL], 0);

    city().export_over[RESOURCE_OIL] = 5;
    button_param1 = 0;
    advisor_export_amount_step();
    EXPECT_EQ(city().export_over[RESOURCE_OIL], 5);  // not exported: the arrows do nothing
    city().trade_status[RESOURCE_OIL] = 2;
    // The parameter is still 0, which raises the amount, so three presses from 99 must stop at
    // 100. With 1 it falls, and three presses from 1 must stop at 0.
    city().export_over[RESOURCE_OIL] = 99;
    for (int k = 0; k < 3; k++) advisor_export_amount_step();
    EXPECT_EQ(city().export_over[RESOURCE_OIL], 100);
    city().export_over[RESOURCE_OIL] = 1;
    button_param1 = 1;
    for (int k = 0; k < 3; k++) advisor_export_amount_step();
    EXPECT_EQ(city().export_over[RESOURCE_OIL], 0);
}

TEST_F(AdvisorPages, GoodsListsHoldWhatTheCityCanMakeOrBuyAndRowsPastThemTakeNoClick) {
    // The three calls fill one city that sells wine, wheat and olives. They are made in another
    // order than the lists show, so the checks below also cover the order of the rows.
    trade_city(RESOURCE_WINE, 1, 0);
    trade_city(RESOURCE_WHEAT, 1, 0);
    trade_city(RESOURCE_OLIVES, 1, 0);
    advisor_trade_lists_build();
    // Olives bought are oil the city can press: four goods.
    ASSERT_EQ(advisor_goods_count, 4);
    // The lists are filled from index 1, so the count is also the index of the last good.
    EXPECT_EQ(advisor_list[1], RESOURCE_WHEAT);
    EXPECT_EQ(advisor_list[2], RESOURCE_OLIVES);
    EXPECT_EQ(advisor_list[3], RESOURCE_WINE);
    EXPECT_EQ(advisor_list[4], RESOURCE_OIL);
    ASSERT_EQ(granary_food_count, 1);  // olives are no food of the granaries, wine none at all
    EXPECT_EQ(granary_food_list[1], RESOURCE_WHEAT);

    trade_good_selected = 0;
    // Rows count from 0 and the list from 1, so row 3 opens the fourth good, oil, and row 4 lies
    // just past the end. A click there must change neither the window nor the selected good.
    button_param1 = 4;  // the fifth row: nothing listed there
    advisor_trade_good_open();
    EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
    EXPECT_EQ(trade_good_selected, 0);
    button_param1 = 3;
    advisor_trade_good_open();
    EXPECT_EQ(ui_window_id, WINDOW_TRADE_GOOD);
    EXPECT_EQ(trade_good_selected, RESOURCE_OIL);
}

// Coverage gives 11 plus a tenth of the percentage, so 55 gives 16 and 99 gives 20. Zero has item
// 10 to itself, and from 100 up it stays at 21.
TEST_F(AdvisorPages, CoverageWordsAndSummaries) {
    EXPECT_EQ(advisor_coverage_word(0), 10);
    EXPECT_EQ(advisor_coverage_word(55), 16);
    EXPECT_EQ(advisor_coverage_word(99), 20);
    EXPECT_EQ(advisor_coverage_word(100), 21);
    EXPECT_EQ(advisor_coverage_word(140), 21);
    // Pairs of the months waited and the item expected, placed around the steps: 1 and 2, 6 and 7,
    // 30 and 31 must fall on different sides.
    const int32_t waits[][2] = {{0, 18}, {1, 18}, {2, 19}, {6, 19}, {7, 20}, {30, 23}, {31, 24}};
    for (const auto& w : waits) EXPECT_EQ(advisor_festival_wait_item(w[0]), w[1]) << w[0];
    city().advisor_health_status = 2;
    city().houses_demanding_barber = 4;
    EXPECT_EQ(advisor_health_status_item(), 10);
    // The barbers are still in demand here, yet status 0 gives item 14, so the demand is looked at
    // only under some statuses.
    city().advisor_health_status = 0;
    EXPECT_EQ(advisor_health_status_item(), 14);
}

// Choosing a size and holding the festival are separate steps with their own checks, since money
// and wine can change between the two.
TEST_F(AdvisorPages, FestivalsNeedMoneyAndTheGrandOneItsWineNow) {
    CityRecord& c = city();
    c.festival_cost_small = 20;
    c.festival_cost_grand = 90;
    c.festival_wine_grand = 2;
    c.festival_selected_god = 3;

    // A treasury of -5000 is the first that refuses a festival. At -4999 it is still held, and its
    // cost may push the debt past that limit, here to -5019.
    c.treasury = -5000;
    c.festival_size = 1;
    advisor_festival_hold();
    EXPECT_EQ(c.festival_planned_size, 0);  // deep in debt: nothing
    button_param1 = 1;
    advisor_festival_choose_size();
    c.treasury = -4999;
    advisor_festival_hold();
    EXPECT_EQ(c.festival_planned_size, 1);
    // Holding it copies the god chosen on the page into the planned festival, sets two months to
    // wait, and books the cost twice: out of the treasury and into the year's miscellaneous
    // expenses.
    EXPECT_EQ(c.festival_god, 3);
    EXPECT_EQ(c.festival_months_to_go, 2);
    EXPECT_EQ(c.treasury, -4999 - 20);
    EXPECT_EQ(c.expense_misc_this_year, 20);

    // A grand festival chosen while the wine lasted is not held once it is gone.
    city_records_reset();
    CityRecord& d = city();
    d.treasury = 1000;
    d.festival_cost_grand = 90;
    d.festival_wine_grand = 2;
    // Two stored against two needed is just enough. The reset left the shortage flag off, so the
    // choice of the grand festival goes through.
    d.resource_stored[RESOURCE_WINE] = 2;
    button_param1 = 3;
    advisor_festival_choose_size();
    // Stops the test if the grand size was not taken, as the refusal below would then prove
    // nothing.
    ASSERT_EQ(d.festival_size, 3);
    // One unit less than needed. Holding counts the wine stored at that moment, so the earlier
    // choice does not help, and the treasury must stay at 1000 because nothing was held.
    d.resource_stored[RESOURCE_WINE] = 1;
    advisor_festival_hold();
    EXPECT_EQ(d.festival_planned_size, 0);
    EXPECT_EQ(d.treasury, 1000);
    // With the shortage flag set, the chooser turns the grand size down and keeps the size picked
    // before, 2, instead of falling back to none.
    d.festival_not_enough_wine = 1;
    d.festival_size = 2;
    button_param1 = 3;
    advisor_festival_choose_size();
    EXPECT_EQ(d.festival_size, 2);  // refused while the wine is short
}

// A planned size other than 0 keeps the festival window from opening, so a second festival cannot
// be arranged on top of the first. Once it is 0 again the same call changes the window.
TEST_F(AdvisorPages, TheHoldButtonIsGoneWhileAFestivalIsPlanned) {
    city().festival_planned_size = 2;
    advisor_festival_open();
    EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
    city().festival_planned_size = 0;
    advisor_festival_open();
    EXPECT_EQ(ui_window_id, WINDOW_FESTIVAL);
}

}  // namespace
