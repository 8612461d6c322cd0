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

TEST_F(FinanceTest, WorkedExamples) {
    struct Case {
        const char* what;
        std::function<std::vector<int32_t>(CityRecord&)> run;
        std::vector<int32_t> expected;
    };
    auto gift_costs = [](int32_t savings) {
        return [savings](CityRecord& c) {
            c.personal_savings = savings;
            city_update_gift_costs();
            return std::vector<int32_t>{c.gift_cost[0], c.gift_cost[1], c.gift_cost[2]};
        };
    };
    auto salary_at = [](int32_t treasury) {
        return [treasury](CityRecord& c) {
            c.treasury = treasury;
            c.salary_amount = 30;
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
             finance_pay_wages();
             return std::vector<int32_t>{c.treasury, c.wages_paid_this_year, c.wage_level_sum_this_year};
         },
         {-23, 23, 30}},
        {"no salary at -5000", salary_at(-5000), {-5000, 0, 0}},
        {"salary at -4999", salary_at(-4999), {-5029, 30, 30}},
        {"a year ending at treasury 0: no tribute, a year in debt",
         [](CityRecord& c) {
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
             rating_update_peace();
             return std::vector<int32_t>{c.rating_peace, c.peaceful_years, c.riots_this_year,
                                         c.buildings_destroyed_by_enemies};
         },
         {47, 0, 0, 0}},
        {"four large gifts in a year, then a fifth",
         [](CityRecord& c) {
             c.rating_favour = 20;
             c.personal_savings = 100000;
             c.gift_selected = 2;
             std::vector<int32_t> gains;
             for (int i = 0; i < 5; i++) {
                 int32_t before = c.rating_favour;
                 city_update_gift_costs();
                 city_send_gift();
                 gains.push_back(c.rating_favour - before);
             }
             return gains;
         },
         {10, 5, 3, 1, 0}},
    };
    for (const Case& k : cases) {
        start();
        EXPECT_EQ(k.run(city()), k.expected) << k.what;
    }
}

TEST_F(FinanceTest, AnEmptyCityInDebtCompoundsItsInterestForAYearAndPaysNoTribute) {
    CityRecord& c = city();
    c.treasury = -1000;
    run_ticks(TICKS_PER_YEAR);
    // Interest a month is a tenth of the debt over twelve: 8 for ten months, then 9 twice.
    EXPECT_EQ(year, -299);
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
    EXPECT_EQ(c.rating_favour, 40);
    EXPECT_EQ(c.rating_favour_reason, 8);
}

TEST_F(FinanceTest, OneHouseTaxedByHandMonthByMonthAndRolledOverAtTheYearEnd) {
    house_model[12].tax_multiplier = 5;
    house_model[3].tax_multiplier = 2;
    int32_t rich = house(12, 100);
    int32_t poor = house(3, 60);
    building_records[rich].house_tax_coverage = 50;
    CityRecord& c = city();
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
    EXPECT_EQ(c.tax_registered_percentage, 62);
    EXPECT_EQ(c.population_by_level[12], 100);
    EXPECT_EQ(c.population_by_level[3], 60);
    EXPECT_EQ(building_records[rich].house_tax_income, 500);
    EXPECT_EQ(building_records[poor].house_tax_income, 0);
    EXPECT_EQ(building_records[rich].house_tax_coverage, 34);  // a week less at every tick 48

    finance_estimate_taxes();
    EXPECT_EQ(c.tax_income_this_year, 17);
    EXPECT_EQ(c.tax_income_estimate, 17 + 17 * 11);

    // The collector's visit lasts 50 weeks: three months of taxes, then none.
    run_ticks(TICKS_PER_YEAR - TICKS_PER_MONTH);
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
        c.treasury = 10000;
        c.population = k.population;
        c.tax_income_last_year = k.income;
        c.expense_wages_last_year = k.expenses;
        finance_year_end();
        EXPECT_EQ(c.tribute_last_year, k.tribute) << k.population << " " << k.income;
        EXPECT_EQ(c.treasury, 10000 - k.tribute);
        EXPECT_EQ(c.expense_total_last_year, k.expenses + k.tribute);
        EXPECT_EQ(c.years_in_debt, 0);
    }
}

TEST_F(FinanceTest, TheftsSaturateTheYearsCountAndBookASundry) {
    CityRecord& c = city();
    c.stolen_this_year = 32000;
    finance_book_theft(CITY_PLAYER, 400);
    finance_book_theft(CITY_PLAYER, 400);
    EXPECT_EQ(c.stolen_this_year, INT16_MAX);
    EXPECT_EQ(c.expense_misc_this_year, 800);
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
    EXPECT_EQ(c.treasury, funds + (1000 / 2) * 25 / 100);
}

}  // namespace
