/*
 * Maps an advisor number to the functions that draw and handle its page, through a constant table
 * whose rows are handed out by pointer.
 */
#include "info/advisor_pages.h"

#include <array>
#include <cstddef>

#include "info/advisors.h"

namespace {

// Rows are found by position alone, so their order must follow the advisor numbers. A null entry
// marks a pass the page does not have.
constexpr std::array<AdvisorPage, ADVISOR_LAST + 1> pages = {{
    {nullptr, nullptr, nullptr},
    {advisor_labour_draw, advisor_labour_draw_rows, advisor_labour_input},
    {advisor_military_draw, advisor_military_draw_rows, advisor_military_input},
    {advisor_imperial_draw, advisor_imperial_draw_rows, advisor_imperial_input},
    {advisor_ratings_draw, advisor_ratings_draw_buttons, advisor_ratings_input},
    {advisor_trade_draw, advisor_trade_draw_rows, advisor_trade_input},
    {advisor_population_draw, advisor_population_graph_buttons, advisor_population_input},
    {advisor_health_draw, nullptr, nullptr},
    {advisor_education_draw, nullptr, nullptr},
    {advisor_entertainment_draw, advisor_entertainment_festival_button, advisor_entertainment_input},
    {advisor_religion_draw, nullptr, nullptr},
    {advisor_finance_draw, advisor_finance_foreground, advisor_finance_input},
    {advisor_chief_draw, nullptr, nullptr},
}};

}  // namespace

const AdvisorPage* advisor_page(int32_t advisor) {
    // Checked before the cast, since a negative number would become a huge index.
    if (advisor < ADVISOR_NONE || advisor > ADVISOR_LAST) return nullptr;
    return &pages[static_cast<std::size_t>(advisor)];
}
