// Finance and the worked examples of the accounts, ratings and gifts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "map/building.h"
#include "city/city_update.h"
#include "city/finance.h"
#include "city/ratings.h"
#include "city/sim_tick.h"
#include "play_fixture.h"
#include "map/model.h"

namespace {

using FinanceTest = PlayTest;

// Each row prepares the city, makes its calls and returns the values of interest as a list, which
// is compared whole. The order within a returned list must therefore match the order in expected.
TEST_F(FinanceTest, WorkedExamples) {
    struct Case {
        const char* what;
        std::function<std::vector<int32_t>(CityRecord&)> run;
        std::vector<int32_t> expected;
    };
    auto gift_costs = [](int32_t savings) {
        // The savings are captured by value because the row runs long after gift_costs has
        // returned.
        return [savings](CityRecord& c) {
            c.personal_savings = savings;
            // The costs are 20 + savings / 8, 50 + savings / 4 and 100 + savings / 2, each
            // division rounded down. Savings of 7 add 0, 1 and 3; savings of 1000 add 125, 250 and
            // 500.
            city_update_gift_costs();
            return std::vector<int32_t>{c.gift_cost[0], c.gift_cost[1], c.gift_cost[2]};
        };
    };
    auto salary_at = [](int32_t treasury) {
        return [treasury](CityRecord& c) {
            c.treasury = treasury;
            c.salary_amount = 30;
            // The limit is tested before paying: at -5000 nothing is paid, while at -4999 the full
            // 30 goes out and the treasury ends beyond the limit at -5029. What is paid goes to
            // the personal savings.
            finance_pay_salary();
            return std::vector<int32_t>{c.treasury, c.salary_paid_this_year, c.personal_savings};
        };
    };
    const Case cases[] = {
        {"gift costs at savings 0", gift_costs(0), {20, 50, 100}},
        {"gift costs at savings 7", gift_costs(7), {20, 51, 103}},
        {"gift costs at savings 1000", gift_costs(1000), {145, 300, 600}},
        {"monthly wages of 95 workers at wage 30",
         [](CityRecord& c) {
             c.treasury = 0;
             c.workers_employed = 95;
             c.wages = 30;
             // 95 x 30 = 2850, over 120 is 23.75, paid as 23. Dividing the 95 workers by ten first
             // would give 22. The last value adds up the wage level itself, not the money.
             finance_pay_wages();
             return std::vector<int32_t>{c.treasury, c.wages_paid_this_year, c.wage_level_sum_this_year};
         },
         {-23, 23, 30}},
        {"no salary at -5000", salary_at(-5000), {-5000, 0, 0}},
        {"salary at -4999", salary_at(-4999), {-5029, 30, 30}},
        {"a year ending at treasury 0: no tribute, a year in debt",
         [](CityRecord& c) {
             // Exactly 0 counts as debt. With this population and a profit of 5000 a tribute would
             // otherwise be due, so the 0 comes from the treasury alone.
             c.treasury = 0;
             c.population = 3000;
             c.tax_income_last_year = 5000;
             finance_year_end();
             return std::vector<int32_t>{c.tribute_last_year, c.treasury, c.in_debt_at_year_end, c.years_in_debt};
         },
         {0, 0, 1, 1}},
        {"peace 5 - 5 - 3 after two peaceful years",
         [](CityRecord& c) {
             c.rating_peace = 50;
             c.peaceful_years = 2;
             c.riots_this_year = 1;
             c.buildings_destroyed_by_enemies = 3;
             // 50 + 5 for the peaceful years - 5 for the riot - 3 for the buildings gives 47. The
             // update also clears the three counters it has used, so a second call would not count
             // them again.
             rating_update_peace();
             return std::vector<int32_t>{c.rating_peace, c.peaceful_years, c.riots_this_year,
                                         c.buildings_destroyed_by_enemies};
         },
         {47, 0, 0, 0}},
        {"four large gifts in a year, then a fifth",
         [](CityRecord& c) {
             c.rating_favour = 20;
             // Plenty of money, so that the shrinking gains come from the number of gifts sent and
             // not from a gift the savings cannot pay for.
             c.personal_savings = 100000;
             c.gift_selected = 2;
             std::vector<int32_t> gains;
             for (int i = 0; i < 5; i++) {
                 int32_t before = c.rating_favour;
                 // The price follows the savings, so it is worked out again before each gift.
                 city_update_gift_costs();
                 city_send_gift();
                 gains.push_back(c.rating_favour - before);
             }
             return gains;
         },
         {10, 5, 3, 1, 0}},
    };
    for (const Case& k : cases) {
        // A fresh city for each row, since the rows set just the fields they need and rely on the
        // starting values for the rest.
        start();
        EXPECT_EQ(k.run(city()), k.expected) << k.what;
    }
}

TEST_F(FinanceTest, AnEmptyCityInDebtCompoundsItsInterestForAYearAndPaysNoTribute) {
    CityRecord& c = city();
    c.treasury = -1000;
    // A full year includes the year end, which moves the sums of this year into the last-year
    // fields and clears them. That is why the interest is read from expense_interest_last_year.
    run_ticks(TICKS_PER_YEAR);
    // Interest a month is a tenth of the debt over twelve: 8 for ten months, then 9 twice.
    EXPECT_EQ(year, -299);
    // After ten months of 8 the debt is 1080, a tenth of it is 108, and 108 / 12 = 9. The last two
    // months take 9 each: 80 + 18 = 98.
    EXPECT_EQ(c.treasury, -1098);
    EXPECT_EQ(c.expense_interest_last_year, 98);
    EXPECT_EQ(c.interest_paid_this_year, 0);
    EXPECT_EQ(c.tribute_last_year, 0);
    EXPECT_EQ(c.in_debt_at_year_end, 1);
    EXPECT_EQ(c.years_in_debt, 1);
    EXPECT_EQ(c.balance_last_year, -1098);
    EXPECT_EQ(c.income_total_last_year, 0);
    EXPECT_EQ(c.expense_total_last_year, 98);
    EXPECT_EQ(c.expense_wages_last_year, 0);
    // Favour: -5 from the emperor when the debt outlasts his loan (this map
    // lends nothing), then at the year end of a single map -2, and -3 for the
    // first year in debt.
    EXPECT_EQ(c.debt_state, 2);
    // The three losses come to 10, from 50 down to 40.
    EXPECT_EQ(c.rating_favour, 40);
    EXPECT_EQ(c.rating_favour_reason, 8);
}

TEST_F(FinanceTest, OneHouseTaxedByHandMonthByMonthAndRolledOverAtTheYearEnd) {
    house_model[12].tax_multiplier = 5;
    house_model[3].tax_multiplier = 2;
    int32_t rich = house(12, 100);
    int32_t poor = house(3, 60);
    // The poor house keeps a coverage of 0, and that alone makes its people unregistered: their
    // tax is worked out but booked as uncollected.
    building_records[rich].house_tax_coverage = 50;
    CityRecord& c = city();
    // Set by hand to the sum of both houses, 100 + 60.
    c.population = 160;
    int32_t funds = c.treasury;

    run_ticks(TICKS_PER_MONTH);
    // Registered patricians: (500 / 2) x 7 % = 17; the unregistered plebs would have paid (120 / 2) x 7 % = 4.
    EXPECT_EQ(c.treasury, funds + 17);
    EXPECT_EQ(c.tax_patricians_this_year, 17);
    EXPECT_EQ(c.tax_plebs_this_year, 0);
    EXPECT_EQ(c.tax_uncollected_plebs_this_year, 4);
    EXPECT_EQ(c.tax_uncollected_patricians_this_year, 0);
    EXPECT_EQ(c.patricians_registered, 100);
    EXPECT_EQ(c.plebs_unregistered, 60);
    EXPECT_EQ(c.tax_base_patricians, 500);
    EXPECT_EQ(c.tax_base_unregistered_plebs, 120);
    EXPECT_EQ(c.tax_registered_patricians_percentage, 100);
    EXPECT_EQ(c.tax_registered_plebs_percentage, 0);
    // 100 of 160 people are registered, which is 62.5 percent, rounded down.
    EXPECT_EQ(c.tax_registered_percentage, 62);
    EXPECT_EQ(c.population_by_level[12], 100);
    EXPECT_EQ(c.population_by_level[3], 60);
    EXPECT_EQ(building_records[rich].house_tax_income, 500);
    EXPECT_EQ(building_records[poor].house_tax_income, 0);
    // A month has 16 weeks, so 50 has come down to 34.
    EXPECT_EQ(building_records[rich].house_tax_coverage, 34);  // a week less at every tick 48

    finance_estimate_taxes();
    EXPECT_EQ(c.tax_income_this_year, 17);
    // The month already collected, plus the same amount for each of the eleven months left: 17 +
    // 187 = 204.
    EXPECT_EQ(c.tax_income_estimate, 17 + 17 * 11);

    // The collector's visit lasts 50 weeks: three months of taxes, then none.
    run_ticks(TICKS_PER_YEAR - TICKS_PER_MONTH);
    // Coverage falls by 16 a month, from 34 to 18 to 2 and then to 0, so the house is still
    // registered at three month ends: 3 x 17 = 51.
    EXPECT_EQ(c.tax_income_last_year, 51);
    EXPECT_EQ(c.tax_patricians_this_year, 0);
    EXPECT_EQ(c.tax_uncollected_plebs_this_year, 0);
    EXPECT_EQ(building_records[rich].house_tax_income, 0);
    EXPECT_EQ(building_records[rich].house_tax_coverage, 0);
}

TEST_F(FinanceTest, TributeFollowsPopulationAndProfit) {
    struct Case {
        int32_t population, income, expenses, tribute;
    };
    const Case cases[] = {
        {6000, 1000, 900, 500}, {5000, 1000, 900, 400}, {3000, 1000, 900, 300}, {2000, 1000, 900, 225},
        {1000, 1000, 900, 150}, {500, 1000, 900, 50},   {500, 9000, 1000, 2000}, // a quarter of the profit when larger
        {2001, 900, 900, 200},  {2000, 900, 1000, 100}, {1000, 900, 1000, 0},
    };
    for (const Case& k : cases) {
        start();
        CityRecord& c = city();
        // Tribute is taken from a treasury above 0, and this one is large enough to stay positive
        // after the largest row of 2000.
        c.treasury = 10000;
        c.population = k.population;
        // The year end works on the last-year fields, so income and expenses are put there
        // directly, without running through a year.
        c.tax_income_last_year = k.income;
        c.expense_wages_last_year = k.expenses;
        finance_year_end();
        EXPECT_EQ(c.tribute_last_year, k.tribute) << k.population << " " << k.income;
        EXPECT_EQ(c.treasury, 10000 - k.tribute);
        // The tribute is itself booked as an expense of the closed year. In the first row the
        // total is 900 + 500 = 1400.
        EXPECT_EQ(c.expense_total_last_year, k.expenses + k.tribute);
        EXPECT_EQ(c.years_in_debt, 0);
    }
}

TEST_F(FinanceTest, TheftsSaturateTheYearsCountAndBookASundry) {
    CityRecord& c = city();
    c.stolen_this_year = 32000;
    // The first theft brings the count to 32400 and still fits in 16 bits. The second would make
    // 32800, beyond 32767, so the count stops at the maximum while the money booked as an expense
    // keeps the full 800.
    finance_book_theft(CITY_PLAYER, 400);
    finance_book_theft(CITY_PLAYER, 400);
    EXPECT_EQ(c.stolen_this_year, INT16_MAX);
    EXPECT_EQ(c.expense_misc_this_year, 800);
    // Moves both sums into last year's fields and clears the count, so this must run once per
    // year: a second call would move the zero over last year's number.
    finance_year_sundries();
    EXPECT_EQ(c.stolen_last_year, INT16_MAX);
    EXPECT_EQ(c.expense_misc_last_year, 800);
    EXPECT_EQ(c.stolen_this_year, 0);
}

TEST_F(FinanceTest, ATaxRateFromADamagedSavedGameIsReadWithinItsRange) {
    house_model[12].tax_multiplier = 10;
    int32_t h = house(12, 100);
    building_records[h].house_tax_coverage = 50;
    CityRecord& c = city();
    c.tax_percentage = 1000;
    int32_t funds = c.treasury;
    finance_collect_taxes();
    // The rate of 1000 is read as 25, the top of its range. The base is 100 people x 10 = 1000,
    // half of it is 500, and 25 percent of that is 125.
    EXPECT_EQ(c.treasury, funds + (1000 / 2) * 25 / 100);
}

TEST_F(FinanceTest, HousesFromLevelTwelveUpPayAsPatricians) {
    // The same multiplier for every level, so that the rows differ in the class of the house and
    // not in the amount.
    for (int32_t level = 0; level < 20; level++) house_model[level].tax_multiplier = 2;
    struct Row {
        int32_t level, patrician;
    };
    const Row rows[] = {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},
                        {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}};
    for (const Row& r : rows) {
        start();
        int32_t h = house(r.level, 100);
        // One week of coverage is enough to count as registered for the whole collection.
        building_records[h].house_tax_coverage = 1;
        CityRecord& c = city();
        finance_collect_taxes();
        // 100 people at 2 a head: a base of 200, of which half at 7 % is 7.
        EXPECT_EQ(c.patricians_registered, r.patrician ? 100 : 0) << r.level;
        EXPECT_EQ(c.plebs_registered, r.patrician ? 0 : 100) << r.level;
        EXPECT_EQ(c.tax_base_patricians, r.patrician ? 200 : 0) << r.level;
        EXPECT_EQ(c.tax_patricians_this_year, r.patrician ? 7 : 0) << r.level;
        EXPECT_EQ(c.tax_plebs_this_year, r.patrician ? 0 : 7) << r.level;
        EXPECT_EQ(c.population_by_level[r.level], 100) << r.level;
    }
}

TEST_F(FinanceTest, MonthlySumsAreRoundedDown) {
    struct Tax {
        int32_t people, rate, collected;
    };
    // Half the base first, then the rate: 29 people pay (14 x 7) / 100 = 0, not 29 x 7 / 200 = 1.
    const Tax taxes[] = {{29, 7, 0}, {30, 7, 1}, {285, 7, 9}, {286, 7, 10}, {9, 25, 1}, {300, 25, 37}, {300, 0, 0}};
    // With a multiplier of 1 the base equals the number of people. 285 people give 142 x 7 / 100 =
    // 9 and 286 give 143 x 7 / 100 = 10; 300 at a rate of 25 give 150 x 25 / 100 = 37.
    house_model[3].tax_multiplier = 1;
    for (const Tax& t : taxes) {
        start();
        int32_t h = house(3, t.people);
        building_records[h].house_tax_coverage = 1;
        CityRecord& c = city();
        c.tax_percentage = t.rate;
        int32_t funds = c.treasury;
        finance_collect_taxes();
        EXPECT_EQ(c.tax_plebs_this_year, t.collected) << t.people << " at " << t.rate;
        EXPECT_EQ(c.treasury, funds + t.collected) << t.people << " at " << t.rate;
        // The house records the full base, not the tax taken from it: 29 people show 29 although
        // nothing was collected.
        EXPECT_EQ(building_records[h].house_tax_income, t.people) << t.people;
    }
    struct Wage {
        int32_t workers, wages, paid;
    };
    // Workers times wage over 120, with one division at the end: 39 x 31 = 1209 pays 10, and 38 x
    // 31 = 1178 pays 9.
    const Wage wages[] = {{95, 30, 23}, {4, 30, 1}, {3, 30, 0}, {39, 31, 10}, {38, 31, 9}, {0, 30, 0}};
    for (const Wage& w : wages) {
        CityRecord& c = city();
        // The city is not started again for these rows, so each sets back the two fields that
        // finance_pay_wages adds to.
        c.treasury = 0;
        c.wages_paid_this_year = 0;
        c.workers_employed = w.workers;
        c.wages = w.wages;
        finance_pay_wages();
        EXPECT_EQ(c.wages_paid_this_year, w.paid) << w.workers << " at " << w.wages;
        EXPECT_EQ(c.treasury, -w.paid) << w.workers << " at " << w.wages;
    }
    struct Interest {
        int32_t treasury, paid;
    };
    // A tenth of the debt and then a twelfth of that, rounded down both times: 119 gives 11 / 12 =
    // 0, 120 gives 12 / 12 = 1, and 1199 gives 119 / 12 = 9. A treasury at or above 0 pays
    // nothing.
    const Interest interest[] = {{100, 0}, {0, 0}, {-1, 0}, {-119, 0}, {-120, 1}, {-1199, 9}, {-1200, 10}};
    for (const Interest& i : interest) {
        CityRecord& c = city();
        c.treasury = i.treasury;
        c.interest_paid_this_year = 0;
        finance_pay_interest();
        EXPECT_EQ(c.interest_paid_this_year, i.paid) << i.treasury;
        EXPECT_EQ(c.treasury, i.treasury - i.paid) << i.treasury;
    }
}

TEST_F(FinanceTest, TributeBandsOnBothSidesOfEachPopulation) {
    struct Case {
        int32_t population, income, expenses, tribute;
    };
    // Each band begins one person above the round number: 5000 still pays 400 and 5001 pays 500. A
    // quarter of the profit replaces the band once it is larger: 204 / 4 = 51 beats 50, while 200
    // / 4 = 50 merely equals it.
    const Case cases[] = {
        // With a profit of 100 (a quarter is 25): the population's band.
        {5001, 1000, 900, 500}, {5000, 1000, 900, 400}, {3001, 1000, 900, 400}, {3000, 1000, 900, 300},
        {2001, 1000, 900, 300}, {2000, 1000, 900, 225}, {1001, 1000, 900, 225}, {1000, 1000, 900, 150},
        {501, 1000, 900, 150},  {500, 1000, 900, 50},   {0, 1000, 900, 50},     {500, 1001, 1000, 50},
        // A quarter of the profit when larger, rounded down.
        {500, 1200, 1000, 50},  {500, 1204, 1000, 51},  {500, 2003, 1000, 250}, {5001, 3003, 1000, 500},
        {5001, 3007, 1000, 501},
        // No profit: by population alone.
        {2001, 900, 900, 200},  {2000, 900, 900, 100},  {1001, 900, 901, 100},  {1000, 900, 900, 0},
        {6000, 0, 5000, 200},
    };
    for (const Case& k : cases) {
        start();
        CityRecord& c = city();
        c.treasury = 1;  // the least that still pays
        c.population = k.population;
        c.tax_income_last_year = k.income;
        c.expense_wages_last_year = k.expenses;
        finance_year_end();
        EXPECT_EQ(c.tribute_last_year, k.tribute) << k.population << ": " << k.income << " - " << k.expenses;
        EXPECT_EQ(c.treasury, 1 - k.tribute) << k.population;
        // Debt is judged before the tribute is taken. At population 5001 the first row ends at 1 -
        // 500 = -499 and still does not count as a year in debt.
        EXPECT_EQ(c.in_debt_at_year_end, 0) << k.population;
        // The advisor's estimate uses the same bands on this year's net.
        c.treasury = 1;
        c.net_this_year = k.income - k.expenses;
        // The treasury was put back to 1 because the year end has just lowered it, and the
        // estimate also gives no tribute for a treasury that is not above 0.
        finance_estimate_tribute();
        EXPECT_EQ(c.tribute_estimate, k.tribute) << k.population << ": " << k.income << " - " << k.expenses;
        c.treasury = 0;
        finance_estimate_tribute();
        EXPECT_EQ(c.tribute_estimate, 0) << k.population;
    }
}

TEST_F(FinanceTest, TheMonthTaxesThenPaysWagesThenInterestThenSalary) {
    // A registered patrician house pays 35 a month (a base of 1000), 400 workers
    // at wage 30 cost 100, the salary is 100; each row sits where another
    // order of the four would give another treasury.
    struct Case {
        const char* what;
        // Treasury before and after the month, then the interest and the salary paid. The third
        // row runs -4895 + 35 - 100 = -4960, interest 41, -5001: one past the limit and so no
        // salary. The fourth reaches -4991 and is still paid.
        int32_t treasury, after, interest, salary;
    };
    const Case cases[] = {
        {"interest on the debt after taxes and wages: 4815 -> 40", -4750, -4955, 40, 100},
        {"interest after the taxes: 4900 -> 40, not 4935 -> 41", -4835, -5040, 40, 100},
        {"interest takes the debt past 4999: no salary", -4895, -5001, 41, 0},
        {"taxes before the salary keep it above -5000", -4885, -5091, 41, 100},
    };
    // 100 people x 10 is a base of 1000, and 7 percent of half of it is the 35 used in the rows.
    house_model[12].tax_multiplier = 10;
    for (const Case& k : cases) {
        start();
        int32_t h = house(12, 100);
        building_records[h].house_tax_coverage = 50;
        CityRecord& c = city();
        c.treasury = k.treasury;
        c.workers_employed = 400;
        c.wages = 30;
        c.salary_amount = 100;
        // Tick 49 of week 15 is the last of a month, both counted from 0, so one run crosses into
        // the next. Set this after start() in each row, since the run before has moved the clock
        // on.
        tick = 49;
        week = 15;
        sim_tick_run();  // the week step of the month's last week
        EXPECT_EQ(month, 1) << k.what;
        EXPECT_EQ(c.tax_patricians_this_year, 35) << k.what;
        EXPECT_EQ(c.wages_paid_this_year, 100) << k.what;
        EXPECT_EQ(c.interest_paid_this_year, k.interest) << k.what;
        EXPECT_EQ(c.salary_paid_this_year, k.salary) << k.what;
        EXPECT_EQ(c.treasury, k.after) << k.what;
    }
}

TEST_F(FinanceTest, DecembersWagesComeBeforeTheYearsTribute) {
    house_model[12].tax_multiplier = 10;
    int32_t h = house(12, 100);
    building_records[h].house_tax_coverage = 50;
    CityRecord& c = city();
    c.population = 3000;
    // Positive on purpose: if the year end were to come before the month's payments, a treasury of
    // 50 with 3000 people would owe tribute and the year would not count as one in debt.
    c.treasury = 50;
    c.workers_employed = 400;
    c.wages = 30;
    c.salary_amount = 100;
    tick = 49;
    week = 15;
    // The last month, counted from 0. The single run below closes the week, the month and the year
    // together.
    month = 11;
    sim_tick_run();
    // 50 + 35 - 100 = -15 (interest 0), the salary 100: -115 at the year end,
    // so no tribute and a year in debt.
    EXPECT_EQ(year, -299);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(c.tribute_last_year, 0);
    EXPECT_EQ(c.in_debt_at_year_end, 1);
    EXPECT_EQ(c.years_in_debt, 1);
    EXPECT_EQ(c.treasury, -115);
    EXPECT_EQ(c.balance_last_year, -115);
    EXPECT_EQ(c.tax_income_last_year, 35);
    EXPECT_EQ(c.expense_wages_last_year, 100);
    EXPECT_EQ(c.expense_salary_last_year, 100);
    // The debt when interest is reckoned is 15; a tenth is 1, and a twelfth of that rounds down to
    // 0.
    EXPECT_EQ(c.expense_interest_last_year, 0);
    EXPECT_EQ(c.wage_level_sum_last_year, 30);
    EXPECT_EQ(c.income_total_last_year, 35);
    // Wages of 100 and a salary of 100, with no interest or tribute. December's payments belong to
    // the year being closed, which is why the this-year sums below are back at 0.
    EXPECT_EQ(c.expense_total_last_year, 200);
    EXPECT_EQ(c.wages_paid_this_year, 0);
    EXPECT_EQ(c.salary_paid_this_year, 0);
    EXPECT_EQ(c.tax_patricians_this_year, 0);
}

}  // namespace
