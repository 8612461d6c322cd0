// Labour and finance: the weekly labour allocation, tax coverage decay,
// the monthly taxes, wages, interest and salary, and the yearly rollovers.
#pragma once
#include <cstdint>

void labour_count_needs();
void labour_update_unemployment();
void labour_update_shares();
void labour_allocate_fountains();
void labour_noop();
void labour_allocate_buildings();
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
