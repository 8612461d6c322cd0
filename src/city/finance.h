// Finance: the tax collectors' coverage decay (tick 48), the monthly taxes,
// wages, interest and salary, the yearly roll-over of every account with the
// emperor's tribute, and the finance advisor's estimates and totals. The
// month and year steps of the calendar call the bookings; the advisors call
// the estimates before drawing.
#pragma once
#include <cstdint>

inline constexpr int32_t TAX_PERCENTAGE_MAX = 25;
inline constexpr int32_t SALARY_DEBT_LIMIT = -4999;  // below this the governor is paid nothing

void house_decay_tax_coverage();

void finance_collect_taxes();
void finance_pay_wages();
void finance_pay_interest();
void finance_pay_salary();

void finance_year_taxes();
void finance_year_wages();
void finance_year_trade();
void finance_year_construction();
void finance_year_interest();
void finance_year_salary();
void finance_year_sundries();
void finance_year_end();

void finance_estimate_taxes();
void finance_estimate_wages();
void finance_copy_interest();
void finance_copy_salary();
void finance_estimate_tribute();
void finance_sum_totals();

// Spending by the player: only for an active city and not in the editor.
void finance_pay_construction(int32_t city, int32_t amount);
// Money a criminal took from the treasury: a sundry of the year, and the
// year's theft count, which saturates at its 16 bits.
void finance_book_theft(int32_t city, int32_t amount);

// The tax rate as a percentage 0..25, whatever a saved game holds.
int32_t finance_tax_percentage();
