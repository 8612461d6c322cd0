/*
 * Books the current city's money in two rhythms and prepares the figures shown for the year. The
 * monthly bookings change the treasury and add to this year's counters, and the yearly steps move
 * those counters into last year's fields. finance_year_end adds up last year's fields, so it has
 * to run after the other finance_year steps. In the same way finance_sum_totals reads what the tax
 * and wage estimates and the two copy functions leave behind, so those come first, and
 * finance_estimate_tribute then works from the net result it stores.
 */
#include "city/finance.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/sim_tick.h"
#include "map/model.h"
#include "shell/calc.h"
#include "shell/game_mode.h"

namespace {

constexpr int32_t HOUSE_LEVEL_PATRICIAN = 12;

int32_t house_level(const BuildingRecord& b) {
    // The level indexes the house model rows, so a type outside the house range is held to the
    // first or last row instead of reading past the table.
    return std::clamp<int32_t>(b.type - BUILDING_HOUSE_L0, 0, MODEL_HOUSE_ROWS - 1);
}

int house_in_use(const BuildingRecord& b) { return b.state == BUILDING_STATE_IN_USE && b.house_size != 0; }

// What a house of this level pays at the full rate: people x its tax per person.
int32_t house_tax_base(const BuildingRecord& b) {
    return b.house_population * house_model_row(house_level(b)).tax_multiplier;
}

// A month's tax on a base: half the base at the city's rate.
int32_t monthly_tax(int32_t base) { return static_cast<int32_t>(int64_t(base / 2) * finance_tax_percentage() / 100); }

// The wage rate is what ten workers cost in a year, hence the division by 10 and then by 12. With
// 1000 workers at a rate of 30: 30000 / 10 = 3000, / 12 = 250 a month. The product is taken in 64
// bits so that it can't overflow before the divisions.
int32_t monthly_wages(const CityRecord& c) {
    return static_cast<int32_t>(int64_t(c.workers_employed) * c.wages / 10 / 12);
}

// The emperor's tribute from a city with money in the treasury.
int32_t tribute_of(int32_t population, int32_t profit) {
    // Without a profit the tribute is a flat sum by population, and a city of 1000 people or fewer
    // pays nothing.
    if (profit <= 0) return population > 2000 ? 200 : population > 1000 ? 100 : 0;
    int32_t tribute = population > 5000   ? 500
                      : population > 3000 ? 400
                      : population > 2000 ? 300
                      : population > 1000 ? 225
                      : population > 500  ? 150
                                          : 50;
    // The population bracket is a minimum. With 3500 people and a profit of 2000 the bracket gives
    // 400 but a quarter of the profit is 500, so 500 is due.
    return std::max(tribute, profit / 4);
}

// Both accounts are passed by reference: last year's value is overwritten and this year's starts
// again from 0. A second call in the same year end would therefore wipe last year's figure.
void roll(int32_t& last_year, int32_t& this_year) {
    last_year = this_year;
    this_year = 0;
}

}  // namespace

int32_t finance_tax_percentage() {
    return std::clamp(city_current_record().tax_percentage, 0, TAX_PERCENTAGE_MAX);
}

// Coverage stops at 0, and from then on the house counts as unregistered in the tax functions
// until something raises it again.
void house_decay_tax_coverage() {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && b.house_tax_coverage > 0) b.house_tax_coverage--;
    }
}

// Rebuilds the registers, the tax bases and the population per level from the houses, then books
// the month's tax. The clearing matters because finance_estimate_taxes also leaves values in two
// of the same base fields.
void finance_collect_taxes() {
    CityRecord& c = city_current_record();
    c.plebs_registered = c.patricians_registered = c.plebs_unregistered = c.patricians_unregistered = 0;
    c.tax_base_plebs = c.tax_base_patricians = c.tax_base_unregistered_plebs = c.tax_base_unregistered_patricians = 0;
    for (int32_t& people : c.population_by_level) people = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (!house_in_use(b)) continue;
        int32_t level = house_level(b);
        int patrician = level >= HOUSE_LEVEL_PATRICIAN;
        int32_t people = b.house_population;
        int32_t base = house_tax_base(b);
        c.population_by_level[level] += people;
        // Coverage at this moment decides for the whole month: any value above 0 registers all the
        // residents, and 0 registers none of them.
        if (b.house_tax_coverage != 0) {
            (patrician ? c.patricians_registered : c.plebs_registered) += people;
            (patrician ? c.tax_base_patricians : c.tax_base_plebs) += base;
            // The house adds up its full base here, before the city's rate is applied, until
            // finance_year_taxes clears it. The field has 16 bits, so the sum stops at INT16_MAX
            // instead of wrapping to a negative number.
            b.house_tax_income = static_cast<int16_t>(std::min<int32_t>(b.house_tax_income + base, INT16_MAX));
        } else {
            (patrician ? c.patricians_unregistered : c.plebs_unregistered) += people;
            (patrician ? c.tax_base_unregistered_patricians : c.tax_base_unregistered_plebs) += base;
        }
    }
    // The two classes are rounded down separately. A base of 1001 at 7 percent gives 1001 / 2 =
    // 500, then 500 * 7 / 100 = 35.
    int32_t patricians = monthly_tax(c.tax_base_patricians);
    int32_t plebs = monthly_tax(c.tax_base_plebs);
    c.tax_patricians_this_year += patricians;
    c.tax_plebs_this_year += plebs;
    // Tax missed for lack of coverage is only counted, never added to the treasury.
    c.tax_uncollected_patricians_this_year += monthly_tax(c.tax_base_unregistered_patricians);
    c.tax_uncollected_plebs_this_year += monthly_tax(c.tax_base_unregistered_plebs);
    c.treasury += patricians + plebs;

    int32_t all_plebs = c.plebs_registered + c.plebs_unregistered;
    int32_t all_patricians = c.patricians_registered + c.patricians_unregistered;
    c.tax_registered_plebs_percentage = calc_percentage(c.plebs_registered, all_plebs);
    c.tax_registered_patricians_percentage = calc_percentage(c.patricians_registered, all_patricians);
    c.tax_registered_percentage =
        calc_percentage(c.plebs_registered + c.patricians_registered, all_plebs + all_patricians);
}

// There is no check of the balance, so wages can push the treasury below zero, where
// finance_pay_interest starts to charge.
void finance_pay_wages() {
    CityRecord& c = city_current_record();
    int32_t amount = monthly_wages(c);
    c.treasury -= amount;
    c.wages_paid_this_year += amount;
    c.wage_level_sum_this_year += c.wages;
}

void finance_pay_interest() {
    CityRecord& c = city_current_record();
    if (c.treasury >= 0) return;
    // Ten percent a year, charged a twelfth at a time. A treasury of -6000 gives 600 / 12 = 50 and
    // ends at -6050. Because of the rounding a debt under 120 costs nothing.
    int32_t amount = static_cast<int32_t>(-int64_t(c.treasury) * 10 / 100 / 12);
    c.treasury -= amount;
    c.interest_paid_this_year += amount;
}

void finance_pay_salary() {
    CityRecord& c = city_current_record();
    // A treasury of exactly the limit still pays, and one below it skips the month without owing
    // the salary later.
    if (c.treasury < SALARY_DEBT_LIMIT) return;
    c.salary_paid_this_year += c.salary_amount;
    c.personal_savings += c.salary_amount;
    c.treasury -= c.salary_amount;
}

void finance_year_taxes() {
    CityRecord& c = city_current_record();
    // The sum has to be taken before the next line clears its two parts.
    c.tax_income_last_year = c.tax_plebs_this_year + c.tax_patricians_this_year;
    c.tax_plebs_this_year = c.tax_patricians_this_year = 0;
    c.tax_uncollected_plebs_this_year = c.tax_uncollected_patricians_this_year = 0;
    // The test is on house_size alone, so a house that isn't in use is cleared as well.
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++)
        if (building_records[id].house_size != 0) building_records[id].house_tax_income = 0;
}

void finance_year_wages() {
    CityRecord& c = city_current_record();
    roll(c.expense_wages_last_year, c.wages_paid_this_year);
    roll(c.wage_level_sum_last_year, c.wage_level_sum_this_year);
}

void finance_year_trade() {
    CityRecord& c = city_current_record();
    roll(c.export_income_last_year, c.export_income_this_year);
    roll(c.import_cost_last_year, c.import_cost_this_year);
}

void finance_year_construction() {
    CityRecord& c = city_current_record();
    roll(c.expense_construction_last_year, c.expense_construction_this_year);
}

void finance_year_interest() {
    CityRecord& c = city_current_record();
    roll(c.expense_interest_last_year, c.interest_paid_this_year);
}

void finance_year_salary() {
    CityRecord& c = city_current_record();
    roll(c.expense_salary_last_year, c.salary_paid_this_year);
}

void finance_year_sundries() {
    CityRecord& c = city_current_record();
    roll(c.expense_misc_last_year, c.expense_misc_this_year);
    // Moved by hand because the theft count is a 16-bit field, which roll's int32_t references
    // can't bind to.
    c.stolen_last_year = c.stolen_this_year;
    c.stolen_this_year = 0;
}

void finance_year_end() {
    CityRecord& c = city_current_record();
    roll(c.donations_last_year, c.donations_this_year);
    c.in_debt_at_year_end = 0;
    // Income and expenses come from last year's fields, which the earlier year steps have just
    // filled. Donations are rolled above for the same reason.
    int32_t income = c.export_income_last_year + c.tax_income_last_year + c.donations_last_year;
    int32_t expenses = c.import_cost_last_year + c.expense_wages_last_year + c.expense_construction_last_year +
                       c.expense_interest_last_year + c.expense_salary_last_year + c.expense_misc_last_year;
    int32_t tribute = 0;
    // A treasury of exactly 0 counts as debt: no tribute is taken and the run of debt years grows
    // by one.
    if (c.treasury > 0) {
        c.years_in_debt = 0;
        tribute = tribute_of(c.population, income - expenses);
    } else {
        c.in_debt_at_year_end = 1;
        c.years_in_debt++;
    }
    // Taken after the debt test, so a tribute larger than the treasury leaves it negative without
    // marking this year as one in debt.
    c.treasury -= tribute;
    c.tribute_last_year = tribute;
    finance_estimate_tribute();
    // The closing balance includes the tribute and is the starting point for balance_this_year in
    // finance_sum_totals.
    c.balance_last_year = c.treasury;
    c.income_total_last_year = income;
    // The tribute was worked out on the profit without itself and joins the expenses only here.
    c.expense_total_last_year = expenses + tribute;
}

// Recounts the registered houses as they stand now and leaves the treasury and the yearly counters
// alone, so it can be called as often as wanted.
void finance_estimate_taxes() {
    CityRecord& c = city_current_record();
    c.tax_base_plebs = c.tax_base_patricians = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!house_in_use(b) || b.house_tax_coverage == 0) continue;
        (house_level(b) >= HOUSE_LEVEL_PATRICIAN ? c.tax_base_patricians : c.tax_base_plebs) += house_tax_base(b);
    }
    c.tax_income_this_year = c.tax_plebs_this_year + c.tax_patricians_this_year;
    int32_t per_month = monthly_tax(c.tax_base_patricians) + monthly_tax(c.tax_base_plebs);
    // The current month counts as still to come: with month at 3, nine more months are added at
    // today's rate and coverage to what was already collected.
    c.tax_income_estimate = c.tax_income_this_year + per_month * (SIM_MONTHS_PER_YEAR - month);
}

void finance_estimate_wages() {
    CityRecord& c = city_current_record();
    c.expense_wages_this_year = c.wages_paid_this_year;
    // Assumes that today's employment and wage rate hold for the rest of the year, counting the
    // months as the tax estimate does.
    c.wages_estimate_this_year = c.wages_paid_this_year + monthly_wages(c) * (SIM_MONTHS_PER_YEAR - month);
}

void finance_copy_interest() {
    CityRecord& c = city_current_record();
    c.expense_interest_this_year = c.interest_paid_this_year;
}

void finance_copy_salary() {
    CityRecord& c = city_current_record();
    c.expense_salary_this_year = c.salary_paid_this_year;
}

// Uses net_this_year as finance_sum_totals last left it, and gives 0 for an empty or indebted
// treasury, as the year end does.
void finance_estimate_tribute() {
    CityRecord& c = city_current_record();
    c.tribute_estimate = c.treasury > 0 ? tribute_of(c.population, c.net_this_year) : 0;
}

void finance_sum_totals() {
    CityRecord& c = city_current_record();
    // Tax and wages enter with what has been booked so far, not with the estimates for the full
    // year.
    c.income_total_this_year = c.export_income_this_year + c.tax_income_this_year + c.donations_this_year;
    c.expense_total_this_year = c.import_cost_this_year + c.expense_wages_this_year +
                                c.expense_construction_this_year + c.expense_interest_this_year +
                                c.expense_salary_this_year + c.expense_misc_this_year;
    c.net_last_year = c.income_total_last_year - c.expense_total_last_year;
    c.net_this_year = c.income_total_this_year - c.expense_total_this_year;
    c.balance_this_year = c.balance_last_year + c.net_this_year;
}

// The price isn't compared with the treasury, so a purchase can put the city in debt. Bad city
// numbers are turned away before the record is touched.
void finance_pay_construction(int32_t city, int32_t amount) {
    if (city < 0 || city >= CITY_RECORD_COUNT || editor_mode) return;
    CityRecord& c = city_records[city];
    if (!c.active) return;
    c.treasury -= amount;
    c.expense_construction_this_year += amount;
}

void finance_book_theft(int32_t city, int32_t amount) {
    if (city < 0 || city >= CITY_RECORD_COUNT) return;
    CityRecord& c = city_records[city];
    c.treasury -= amount;
    c.expense_misc_this_year += amount;
    // The sum is made in 32 bits and then clamped, while the treasury and the sundries above take
    // the full amount even when this count is at its limit.
    c.stolen_this_year = static_cast<int16_t>(std::clamp<int32_t>(c.stolen_this_year + amount, INT16_MIN, INT16_MAX));
}
