// Ratings: culture, prosperity, peace and favour with their reasons.
#include <gtest/gtest.h>
#include <array>

#include "map/building.h"
#include "city/city_update.h"
#include "city/coverage.h"
#include "city/ratings.h"
#include "city/sim_tick.h"
#include "play_fixture.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "shell/settings.h"

namespace {

// The helpers write straight to the coverage globals and the city record, so a test decides the
// inputs of a rating without running the services or the economy that normally fill them. What
// they set stays until something else overwrites it.
struct RatingsTest : PlayTest {
    static void cover(int32_t theatre, int32_t religion, int32_t school, int32_t library, int32_t academy) {
        coverage_theatre = theatre;
        // Religion is held as several coverages, one per array element. Giving them one value
        // makes that value the religion coverage whichever way the rating combines them by lowest,
        // highest or average.
        for (int32_t& v : coverage_religion) v = religion;
        coverage_school = school;
        coverage_library = library;
        coverage_academy = academy;
    }
    // Every yearly prosperity term neutral: unemployment 10, one food, wages as in Rome, no people.
    static void neutral_prosperity(CityRecord& c) {
        // The figures sit between the thresholds: unemployment 10 is neither below 5 nor at 15,
        // and 360 over 12 months is 30, the same as wages_rome. The treasury still counts, because
        // 1000 against 999 is growth worth +5. Debt and construction expense are not touched here,
        // so a test that changes them has to clear them itself before the next case.
        c.unemployment_percentage = 10;
        c.food_types_eaten_max = 1;
        c.wages_rome = 30;
        c.wage_level_sum_last_year = 360;
        c.population = 0;
        c.population_level_3_or_less = 0;
        c.population_level_12_or_more = 0;
        c.hippodrome_shows = 0;
        c.treasury = 1000;
        c.prosperity_last_treasury = 999;
    }
};

// Points step up when coverage passes 30, 50, 70 and 85, and again at exactly 100. The cases take
// both sides of each step: a theatre coverage of 50 gives 3 points and 51 gives 8, while 99 still
// earns the same 18 as 86.
TEST_F(RatingsTest, CulturePointsByCoverageBracket) {
    struct Case {
        int32_t coverage, theatre, religion, school, library, academy;
    };
    const Case cases[] = {
        {100, 25, 30, 15, 20, 10}, {99, 18, 22, 10, 14, 7}, {86, 18, 22, 10, 14, 7}, {85, 12, 14, 6, 8, 4},
        {71, 12, 14, 6, 8, 4},     {70, 8, 9, 4, 4, 2},     {51, 8, 9, 4, 4, 2},     {50, 3, 3, 1, 2, 1},
        {31, 3, 3, 1, 2, 1},       {30, 0, 0, 0, 0, 0},     {0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(rating_culture_points(CULTURE_THEATRE, k.coverage), k.theatre) << k.coverage;
        EXPECT_EQ(rating_culture_points(CULTURE_RELIGION, k.coverage), k.religion) << k.coverage;
        EXPECT_EQ(rating_culture_points(CULTURE_SCHOOL, k.coverage), k.school) << k.coverage;
        EXPECT_EQ(rating_culture_points(CULTURE_LIBRARY, k.coverage), k.library) << k.coverage;
        EXPECT_EQ(rating_culture_points(CULTURE_ACADEMY, k.coverage), k.academy) << k.coverage;
    }
}

// The full marks add up to the top rating: 25 for theatre, 30 for religion, 15 for school, 20 for
// library and 10 for academy make 100. Changing one of these maxima means changing another to keep
// that sum.
TEST_F(RatingsTest, FullCoverageGivesCulture100AndNoPeopleNone) {
    CityRecord& c = city();
    c.population = 500;
    cover(100, 100, 100, 100, 100);
    ratings_update(0);
    rating_culture_explanation();
    EXPECT_EQ(c.rating_culture, 100);
    EXPECT_EQ(c.rating_culture_reason, 1);
    // Index 1 holds the religion points; 30 is the full mark of religion and of no other service.
    EXPECT_EQ(c.culture_points[1], 30);

    // Coverage is still 100 here, so the zero comes from the missing population alone. The
    // explanation is not called again: ratings_update itself has to bring the reason back from 1
    // to 0.
    c.population = 0;
    ratings_update(0);
    EXPECT_EQ(c.rating_culture, 0);
    EXPECT_EQ(c.rating_culture_reason, 0);
}

// Reasons 1 to 5 stand for school, library, academy, religion and theatre as the lowest coverage.
// That numbering is not the order in which ties are settled, so the order of the comparisons
// matters: with all five at 50 the answer is 4, and with school and library both at 50 it is 2.
TEST_F(RatingsTest, TheWeakestServiceNamesTheCultureReason) {
    struct Case {
        int32_t theatre, religion, school, library, academy, reason;
    };
    const Case cases[] = {
        {100, 100, 40, 100, 100, 1}, {100, 100, 100, 40, 100, 2}, {100, 100, 100, 100, 40, 3},
        {100, 40, 100, 100, 100, 4}, {40, 100, 100, 100, 100, 5},
        {50, 50, 50, 50, 50, 4},  // on a tie the first in order wins: religion
        {60, 90, 50, 50, 80, 2},  // library before school when equal
    };
    for (const Case& k : cases) {
        cover(k.theatre, k.religion, k.school, k.library, k.academy);
        rating_culture_explanation();
        EXPECT_EQ(city().rating_culture_reason, k.reason) << k.theatre << k.religion << k.school << k.library;
    }
}

// The yearly change is applied first and the result is then held between 0 and the cap. From 58 a
// growing treasury would give 63, which is cut to 60; from 0 a shrinking one would give -1, which
// stays 0.
TEST_F(RatingsTest, ProsperityFollowsTheTreasuryAndStaysUnderTheHousesCap) {
    house_model[5].prosperity = 60;
    house(5, 10);
    struct Case {
        const char* what;
        int32_t start, treasury, last_treasury, expected;
    };
    const Case cases[] = {
        {"a treasury that stayed the same", 30, 1000, 1000, 29},
        {"a rise of 1", 30, 1001, 1000, 35},
        {"never above the cap", 58, 2000, 1000, 60},
        {"never below 0", 0, 500, 1000, 0},
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        neutral_prosperity(c);
        // These three assignments must follow neutral_prosperity, which sets both treasury fields
        // and would overwrite the values of the case.
        c.rating_prosperity = k.start;
        c.treasury = k.treasury;
        c.prosperity_last_treasury = k.last_treasury;
        ratings_update(1);
        EXPECT_EQ(c.rating_prosperity, k.expected) << k.what;
        // The update stores the present treasury as the figure for the next yearly comparison,
        // even when the rating was limited by the cap or by 0.
        EXPECT_EQ(c.prosperity_last_treasury, k.treasury) << k.what;
        EXPECT_EQ(c.prosperity_cap, 60);
    }
}

// Runs the explanation and the update on the same inputs. The reason follows the sign of the
// change: 2 where the terms add up to a gain, 3 where they add up to a loss. The last case adds
// five terms: 5 for the treasury and 1 each for wages, rich people, races and a second food, which
// makes 9.
TEST_F(RatingsTest, ProsperityTermsAndReasons) {
    house_model[5].prosperity = 100;
    house(5, 10);
    struct Case {
        const char* what;
        // The setters capture nothing, so they convert to plain function pointers. They run after
        // the neutral values are in place, so a case names just the fields in which it differs.
        void (*set)(CityRecord&);
        int32_t change, reason;
    };
    const Case cases[] = {
        {"treasury grew", [](CityRecord&) {}, 5, 2},
        {"low unemployment", [](CityRecord& c) { c.unemployment_percentage = 4; }, 6, 2},
        {"flat treasury", [](CityRecord& c) { c.prosperity_last_treasury = 1000; }, -1, 3},
        {"flat, high unemployment",
         [](CityRecord& c) { c.prosperity_last_treasury = 2000; c.unemployment_percentage = 15; }, -2, 3},
        {"flat, wages below Rome's",
         [](CityRecord& c) { c.prosperity_last_treasury = 2000; c.wage_level_sum_last_year = 348; }, -2, 3},
        {"flat, in debt", [](CityRecord& c) { c.prosperity_last_treasury = 2000; c.in_debt_at_year_end = 1; }, -2, 3},
        {"flat, many poor",
         [](CityRecord& c) {
             c.prosperity_last_treasury = 2000;
             c.population = 100;
             c.population_level_3_or_less = 31;
         },
         -2, 3},
        {"wages above Rome's, rich, races",
         [](CityRecord& c) {
             c.wage_level_sum_last_year = 32 * 12;
             c.population = 100;
             c.population_level_12_or_more = 11;
             c.hippodrome_shows = 1;
             c.food_types_eaten_max = 2;
         },
         9, 2},
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        neutral_prosperity(c);
        c.in_debt_at_year_end = 0;
        c.rating_prosperity = 50;
        k.set(c);
        // The cap has to be computed before the rating, which is limited by it. The house level's
        // model value of 100 leaves room for 50 plus the largest change, 9.
        rating_update_prosperity_cap();
        CityRecord before = c;
        rating_prosperity_explanation();
        EXPECT_EQ(c.rating_prosperity_reason, k.reason) << k.what;
        // Putting the whole record back gives the update the same inputs the explanation had,
        // whatever the explanation wrote meanwhile.
        c = before;
        rating_update_prosperity();
        EXPECT_EQ(c.rating_prosperity, 50 + k.change) << k.what;
    }
    // A flat treasury names the reason before any other term can.
    CityRecord& c = city();
    // A rating of 0 has no reason in the scenario's first year, while the same 0 a year later must
    // have one. The year is therefore moved on between the two calls.
    c.rating_prosperity = 0;
    year = scenario_settings.start_year;
    rating_prosperity_explanation();
    EXPECT_EQ(c.rating_prosperity_reason, 0);
    year++;
    c.rating_prosperity = 0;
    c.prosperity_cap = 0;
    rating_prosperity_explanation();
    EXPECT_NE(c.rating_prosperity_reason, 0);
    // The cap is still 0, so a rating of 20 lies above it, and that gives reason 1 ahead of the
    // yearly terms.
    c.rating_prosperity = 20;
    rating_prosperity_explanation();
    EXPECT_EQ(c.rating_prosperity_reason, 1);
    c.rating_prosperity = 5;
    // The penalty takes 3 points and stops at 0: 5 becomes 2, and the second call leaves 0 rather
    // than -1. It also sets reason 8 by itself, without the explanation being called.
    rating_prosperity_penalty();
    EXPECT_EQ(c.rating_prosperity, 2);
    EXPECT_EQ(c.rating_prosperity_reason, 8);
    rating_prosperity_penalty();
    EXPECT_EQ(c.rating_prosperity, 0);
}

// A quiet year gives 2 points, or 5 once two peaceful years have gone before. Criminals cost a
// point but do not break the row of peaceful years. Destroyed buildings break it even without a
// riot. In the fourth case the figures fit 5, less 5 for the riot, less 3 for the buildings, which
// is -3.
TEST_F(RatingsTest, PeaceByTheYearAndItsReason) {
    struct Case {
        int32_t peaceful, criminals, riots, destroyed, change, peaceful_after;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 2, 1}, {2, 0, 0, 0, 5, 3}, {2, 3, 0, 0, 4, 3}, {2, 0, 1, 3, -3, 0}, {5, 0, 0, 1, 4, 0},
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        c.rating_peace = 50;
        c.peaceful_years = k.peaceful;
        c.criminals_this_year = k.criminals;
        c.riots_this_year = k.riots;
        c.buildings_destroyed_by_enemies = k.destroyed;
        rating_update_peace();
        EXPECT_EQ(c.rating_peace, 50 + k.change) << k.peaceful << k.riots << k.destroyed;
        EXPECT_EQ(c.peaceful_years, k.peaceful_after);
        // The count covers one year, so the update clears it; otherwise the same criminals would
        // count again the next year.
        EXPECT_EQ(c.criminals_this_year, 0);
    }
    // Figures on the map come before the rating: enemies, then imperial soldiers, then rioters, so
    // a rating of 100 still gives 8 while enemies are present. With none of them the rating's
    // bracket decides, starting with 0 below 10, and exactly 100 has reason 5 to itself.
    struct Reason {
        int32_t rating, enemies, imperial, rioters, reason;
    };
    const Reason reasons[] = {
        {100, 1, 1, 1, 8}, {100, 0, 1, 1, 7}, {100, 0, 0, 1, 6}, {9, 0, 0, 0, 0},   {10, 0, 0, 0, 1},
        {29, 0, 0, 0, 1},  {59, 0, 0, 0, 2},  {89, 0, 0, 0, 3},  {99, 0, 0, 0, 4}, {100, 0, 0, 0, 5},
    };
    for (const Reason& r : reasons) {
        CityRecord& c = city();
        c.rating_peace = r.rating;
        c.figures_enemies_this_tick = r.enemies;
        c.figures_imperial_soldiers_this_tick = r.imperial;
        c.figures_rioters_this_tick = r.rioters;
        rating_peace_explanation();
        EXPECT_EQ(c.rating_peace_reason, r.reason) << r.rating;
    }
}

TEST_F(RatingsTest, OpenPlayHoldsTheFavourAt50) {
    // Starting from 80 shows that the yearly update pulls the favour back to 50 and does not
    // merely leave it unchanged.
    scenario_settings.open_play = 1;
    city().rating_favour = 80;
    ratings_update(1);
    EXPECT_EQ(city().rating_favour, 50);
    scenario_settings.open_play = 0;
}

// A year costs 2 points before anything else, so 50 becomes 48. Debt takes a further 3, 5 or 8 in
// its first, second and third year. A salary above the rank costs the difference, and one below it
// returns 1 point.
TEST_F(RatingsTest, FavourAtTheYearEnd) {
    struct Case {
        const char* what;
        // The excess is not always the points lost. Salary rank 5 against player rank 3 costs 2
        // points (50 - 2 - 2 = 46), yet the recorded excess is 3, because one is added when the
        // player's rank is above 0. Against rank 0 the two agree: 4 points and an excess of 4.
        int32_t game_type, rank, in_debt, years_in_debt, salary_rank, player_rank, expected, excess, reason;
    };
    const Case cases[] = {
        {"a plain year", GAME_TYPE_SINGLE_MAP, 0, 0, 0, 3, 3, 48, 0, 0},
        {"early campaign keeps it", GAME_TYPE_CAMPAIGN, 1, 0, 0, 0, 0, 50, 0, 13},
        {"first year in debt", GAME_TYPE_SINGLE_MAP, 0, 1, 1, 3, 3, 45, 0, 8},
        {"second year in debt", GAME_TYPE_SINGLE_MAP, 0, 1, 2, 3, 3, 43, 0, 5},
        {"third year in debt", GAME_TYPE_SINGLE_MAP, 0, 1, 3, 3, 3, 40, 0, 2},
        {"salary above a rank of 0", GAME_TYPE_SINGLE_MAP, 0, 0, 0, 4, 0, 44, 4, 7},
        {"salary above a rank", GAME_TYPE_SINGLE_MAP, 0, 0, 0, 5, 3, 46, 3, 7},
        {"salary below the rank", GAME_TYPE_SINGLE_MAP, 0, 0, 0, 2, 3, 49, 0, 0},
        {"salary far above", GAME_TYPE_SINGLE_MAP, 0, 0, 0, 10, 2, 40, 9, 1},
    };
    for (const Case& k : cases) {
        start();
        scenario_game_type = k.game_type;
        scenario_rank = k.rank;
        CityRecord& c = city();
        c.rating_favour = 50;
        c.favour_last_year = 50;
        c.in_debt_at_year_end = k.in_debt;
        c.years_in_debt = k.years_in_debt;
        c.salary_rank = k.salary_rank;
        c.player_rank = k.player_rank;
        // The yearly update also fills in the excess, the reason and the trend, so the explanation
        // is not called separately.
        rating_update_favour(1);
        EXPECT_EQ(c.rating_favour, k.expected) << k.what;
        EXPECT_EQ(c.favour_salary_excess, k.excess) << k.what;
        EXPECT_EQ(c.rating_favour_reason, k.reason) << k.what;
        // The trend compares the new favour with favour_last_year, which was set to 50 above: 2
        // for a rise, 1 for no change, 0 for a fall.
        EXPECT_EQ(c.favour_trend, k.expected > 50 ? 2 : k.expected == 50 ? 1 : 0) << k.what;
    }
    scenario_rank = 0;
}

// After 10, 20 and 30 years the goals are tested at a quarter, a half and three quarters of their
// value, and all enabled goals must be met. Success gives 50 + 5 - 2 = 53 and a miss gives 50 - 2
// - 2 = 46. In the third case culture meets its half, 20 of 40, but a population of 499 falls
// short of 500.
TEST_F(RatingsTest, MilestonesTestEveryGoalAgainstItsShare) {
    scenario_settings.rating_goal_enabled[RATING_GOAL_CULTURE] = 1;
    scenario_settings.rating_goal[RATING_GOAL_CULTURE] = 40;
    scenario_settings.population_goal_enabled = 1;
    scenario_settings.population_goal = 1000;
    struct Case {
        int32_t years_after_start, culture, population, expected, failed;
    };
    const Case cases[] = {
        {10, 10, 250, 53, 0},   // a quarter of each goal: +5 before the yearly -2
        {10, 9, 250, 46, 2},    // short of a quarter of the culture goal
        {20, 20, 499, 46, 2},   // half of the population goal missed
        {30, 30, 750, 53, 0},
        {11, 0, 0, 48, 0},      // no milestone this year
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        year = scenario_settings.start_year + k.years_after_start;
        c.rating_favour = 50;
        c.rating_culture = k.culture;
        c.population = k.population;
        // Equal ranks and no debt take those terms out, leaving the yearly loss and the milestone
        // as the whole change.
        c.salary_rank = c.player_rank = 0;
        c.in_debt_at_year_end = 0;
        rating_update_favour(1);
        EXPECT_EQ(c.rating_favour, k.expected) << k.years_after_start << " " << k.culture;
        EXPECT_EQ(c.favour_milestone_failed, k.failed);
    }
}

TEST_F(RatingsTest, GiftsInARowLapseAfterTwelveMonthsWithoutOne) {
    CityRecord& c = city();
    c.rating_favour = 20;
    c.personal_savings = 100000;
    c.gift_selected = 0;
    struct Step {
        int32_t months_before, gain;
    };
    // Small gifts: 3, 1, 0; after 12 quiet months the row starts again.
    const Step steps[] = {{0, 3}, {1, 1}, {1, 0}, {12, 3}};
    for (const Step& s : steps) {
        // The monthly update with argument 0 is what ages the last gift. It runs before the favour
        // is read, so whatever the months do to the rating does not count as gain from the gift.
        for (int m = 0; m < s.months_before; m++) rating_update_favour(0);
        int32_t before = c.rating_favour;
        city_update_gift_costs();
        city_send_gift();
        EXPECT_EQ(c.rating_favour - before, s.gain) << s.months_before;
    }
    EXPECT_EQ(c.gift_name_variant[0], 0);  // four gifts: 1, 2, 3, back to 0
    // A gift that costs more than the savings does nothing.
    c.personal_savings = 10;
    // The costs are worked out while the savings are 10, and a gift of this size still costs more
    // than that, so the refusal does not rest on a price left over from richer days.
    c.gift_selected = 2;
    city_update_gift_costs();
    c.personal_savings = 10;
    int32_t before = c.rating_favour;
    city_send_gift();
    EXPECT_EQ(c.rating_favour, before);
    EXPECT_EQ(c.personal_savings, 10);
}


// A larger gift starts further up one falling series, 10, 5, 3, 1, 0, and size 1 enters it at 5.
// The count of gifts in a row stops at 4, by which point no size earns anything, though the price
// is still paid.
TEST_F(RatingsTest, EveryGiftSizeThroughTheWholeRow) {
    struct Row {
        int32_t size;
        std::array<int32_t, 6> gains;
        std::array<int32_t, 6> in_row_after;
    };
    // Gifts in a row 0, 1, 2, 3, 4 and more.
    const Row rows[] = {
        {0, {3, 1, 0, 0, 0, 0}, {1, 2, 3, 4, 4, 4}},
        {1, {5, 3, 1, 0, 0, 0}, {1, 2, 3, 4, 4, 4}},
        {2, {10, 5, 3, 1, 0, 0}, {1, 2, 3, 4, 4, 4}},
    };
    for (const Row& r : rows) {
        start();
        CityRecord& c = city();
        c.rating_favour = 20;
        c.personal_savings = 1000000;
        c.gift_selected = r.size;
        std::array<int32_t, 6> gains{}, in_row{};
        for (size_t i = 0; i < gains.size(); i++) {
            int32_t before = c.rating_favour;
            city_update_gift_costs();
            // Savings and cost are read after the costs are refreshed and before the gift is sent,
            // since sending must take exactly the price last worked out.
            int32_t savings = c.personal_savings, cost = c.gift_cost[r.size];
            // Five months is short enough to keep the row going, and not being 0 it makes the
            // reset by the gift visible.
            c.months_since_gift = 5;
            city_send_gift();
            gains[i] = c.rating_favour - before;
            in_row[i] = c.gifts_in_row;
            EXPECT_EQ(c.personal_savings, savings - cost) << r.size;
            EXPECT_EQ(c.months_since_gift, 0) << r.size;
        }
        EXPECT_EQ(gains, r.gains) << "size " << r.size;
        EXPECT_EQ(in_row, r.in_row_after) << "size " << r.size;
        EXPECT_EQ(c.gift_name_variant[r.size], 2) << r.size;  // six gifts: 1, 2, 3, 0, 1, 2
    }
}

// Pins the exact edges. Wages are compared as whole months: 359 / 12 gives 29 and loses a point,
// while 383 / 12 gives 31 and gains nothing, because the bonus starts at 32, two above Rome's 30.
// Poor and rich shares must exceed 30 and 10 percent, so the limits themselves are neutral.
TEST_F(RatingsTest, EachProsperityTermOnBothSidesOfItsThreshold) {
    house_model[5].prosperity = 100;
    house(5, 10);
    struct Case {
        const char* what;
        void (*set)(CityRecord&);
        int32_t change;
    };
    // Neutral but for a growing treasury (+5).
    const Case cases[] = {
        {"unemployment 4", [](CityRecord& c) { c.unemployment_percentage = 4; }, 6},
        {"unemployment 5", [](CityRecord& c) { c.unemployment_percentage = 5; }, 5},
        {"unemployment 14", [](CityRecord& c) { c.unemployment_percentage = 14; }, 5},
        {"unemployment 15", [](CityRecord& c) { c.unemployment_percentage = 15; }, 4},
        {"treasury as it was", [](CityRecord& c) { c.prosperity_last_treasury = 1000; }, -1},
        {"treasury as it was but for building", [](CityRecord& c) {
             // Money spent on construction is added back before the comparison: 1000 + 1 is more
             // than 1000, so the year counts as growth and brings +5 instead of -1.
             c.prosperity_last_treasury = 1000;
             c.expense_construction_last_year = 1;
         }, 5},
        {"treasury below it", [](CityRecord& c) { c.prosperity_last_treasury = 1001; }, -1},
        {"one food", [](CityRecord& c) { c.food_types_eaten_max = 1; }, 5},
        {"two foods", [](CityRecord& c) { c.food_types_eaten_max = 2; }, 6},
        {"wages a month 29", [](CityRecord& c) { c.wage_level_sum_last_year = 359; }, 4},
        {"wages a month 30", [](CityRecord& c) { c.wage_level_sum_last_year = 360; }, 5},
        {"wages a month 31", [](CityRecord& c) { c.wage_level_sum_last_year = 383; }, 5},
        {"wages a month 32", [](CityRecord& c) { c.wage_level_sum_last_year = 384; }, 6},
        {"30 % poor", [](CityRecord& c) { c.population = 100; c.population_level_3_or_less = 30; }, 5},
        {"31 % poor", [](CityRecord& c) { c.population = 100; c.population_level_3_or_less = 31; }, 4},
        {"10 % rich", [](CityRecord& c) { c.population = 100; c.population_level_12_or_more = 10; }, 5},
        {"11 % rich", [](CityRecord& c) { c.population = 100; c.population_level_12_or_more = 11; }, 6},
        {"in debt", [](CityRecord& c) { c.in_debt_at_year_end = 1; }, 4},
        {"races", [](CityRecord& c) { c.hippodrome_shows = 1; }, 6},
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        neutral_prosperity(c);
        c.in_debt_at_year_end = 0;
        c.expense_construction_last_year = 0;
        c.rating_prosperity = 50;
        k.set(c);
        rating_update_prosperity_cap();
        rating_update_prosperity();
        EXPECT_EQ(c.rating_prosperity, 50 + k.change) << k.what;
    }
}

// The rules are tried from gravest to mildest, and most cases leave milder conditions true as
// well, so a changed order shows up as a wrong reason. Some reasons have two causes: an excess of
// 7 or three years in debt both give 2. With no rule met, the trend decides between 12, 13 and 0.
TEST_F(RatingsTest, TheFirstFavourRuleThatHoldsNamesTheReason) {
    struct Case {
        const char* what;
        int32_t salary_rank, player_rank, years_in_debt, in_debt, penalty, milestone, trend;
        // The excess is salary rank minus player rank, plus one if the player's rank is above 0: 8
        // against 1 gives 7 + 1 = 8. A salary at or below the rank gives 0, without the extra one
        // and never negative.
        int32_t excess, reason;
    };
    const Case cases[] = {
        {"salary 8 ranks above 0", 8, 0, 3, 1, 5, 2, 2, 8, 1},
        {"salary 7 above rank 1 counts 8", 8, 1, 3, 1, 5, 2, 2, 8, 1},
        {"salary 7 above 0", 7, 0, 3, 1, 5, 2, 2, 7, 2},
        {"three years in debt", 0, 0, 3, 1, 5, 2, 2, 0, 2},
        {"a refused request", 5, 0, 2, 1, 5, 2, 2, 5, 3},
        {"salary 5 above", 5, 0, 2, 1, 3, 2, 2, 5, 4},
        {"salary 4 above rank 1 counts 5", 5, 1, 2, 1, 3, 2, 2, 5, 4},
        {"salary 4 above 0", 4, 0, 2, 1, 3, 2, 2, 4, 5},
        {"two years in debt", 3, 0, 2, 1, 3, 2, 2, 3, 5},
        {"an overdue request", 3, 0, 1, 1, 3, 2, 2, 3, 6},
        {"a request penalty of 4", 0, 0, 1, 1, 4, 2, 2, 0, 6},
        {"a request penalty of 2", 0, 0, 0, 0, 2, 0, 1, 0, 13},
        {"salary 3 above", 3, 0, 1, 1, 0, 2, 2, 3, 7},
        {"salary 2 above rank 1 counts 3", 3, 1, 1, 1, 0, 2, 2, 3, 7},
        {"in debt at the year end", 2, 0, 1, 1, 0, 2, 2, 2, 8},
        {"salary 2 above", 2, 0, 0, 0, 0, 2, 2, 2, 9},
        {"salary 1 above rank 1 counts 2", 2, 1, 0, 0, 0, 2, 2, 2, 9},
        {"a missed milestone", 1, 0, 0, 0, 0, 2, 2, 1, 10},
        {"salary 1 above 0", 1, 0, 0, 0, 0, 0, 2, 1, 11},
        {"salary at the rank", 4, 4, 0, 0, 0, 0, 2, 0, 12},
        {"salary below the rank", 1, 4, 0, 0, 0, 0, 1, 0, 13},
        {"falling", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        CityRecord& c = city();
        c.salary_rank = k.salary_rank;
        c.player_rank = k.player_rank;
        c.years_in_debt = k.years_in_debt;
        c.in_debt_at_year_end = k.in_debt;
        c.favour_request_penalty = k.penalty;
        c.favour_milestone_failed = k.milestone;
        // The trend and the milestone result are written directly because rating_update_favour
        // would set them itself; this way the explanation is tested on chosen combinations.
        c.favour_trend = k.trend;
        rating_favour_explanation();
        EXPECT_EQ(c.favour_salary_excess, k.excess) << k.what;
        EXPECT_EQ(c.rating_favour_reason, k.reason) << k.what;
    }
}

}  // namespace
