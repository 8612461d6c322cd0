// The finance page (the tax rate with its arrows, the treasury and the two
// years' accounts) and the chief advisor's page: one line per field of city
// life, each with a sentence chosen by thresholds.
#include "city/finance.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {

constexpr int32_t TEXT = TEXT_GROUP_FINANCE_ADVISOR;
constexpr int32_t CHIEF = TEXT_GROUP_CHIEF_ADVISOR;
// Printed after the label of the interest row and nowhere else on this page; no sum here is worked
// out from it.
constexpr int32_t INTEREST_PERCENT = 10;

// Both arrows call advisor_tax_change and differ only in place, image and parameter: 1 on the down
// arrow, 0 on the up arrow.
ArrowButton tax_arrows[2] = {
    {180, 70, ARROW_IMAGE_DOWN, 24, advisor_tax_change, 0, 0, 0, 4, 1, 0},
    {204, 70, ARROW_IMAGE_UP, 24, advisor_tax_change, 0, 0, 0, 4, 0, 0},
};

// Holds pointers to members, not values, so one constant table serves whichever city record is
// current when the page is drawn.
struct AccountRow {
    int32_t y, label;
    int32_t CityRecord::*last;
    int32_t CityRecord::*current;
};
// Rows lie 15 apart except around the totals, where the wider steps leave room for the lines drawn
// by rules. The tribute row sets last year's real figure against this year's estimate.
constexpr AccountRow accounts[] = {
    {155, 8, &CityRecord::tax_income_last_year, &CityRecord::tax_income_this_year},
    {170, 9, &CityRecord::export_income_last_year, &CityRecord::export_income_this_year},
    {185, 20, &CityRecord::donations_last_year, &CityRecord::donations_this_year},
    {203, 10, &CityRecord::income_total_last_year, &CityRecord::income_total_this_year},
    {227, 11, &CityRecord::import_cost_last_year, &CityRecord::import_cost_this_year},
    {242, 12, &CityRecord::expense_wages_last_year, &CityRecord::expense_wages_this_year},
    {257, 13, &CityRecord::expense_construction_last_year, &CityRecord::expense_construction_this_year},
    {272, 14, &CityRecord::expense_interest_last_year, &CityRecord::expense_interest_this_year},
    {287, 15, &CityRecord::expense_salary_last_year, &CityRecord::expense_salary_this_year},
    {302, 16, &CityRecord::expense_misc_last_year, &CityRecord::expense_misc_this_year},
    {317, 21, &CityRecord::tribute_last_year, &CityRecord::tribute_estimate},
    {335, 17, &CityRecord::expense_total_last_year, &CityRecord::expense_total_this_year},
    {358, 18, &CityRecord::net_last_year, &CityRecord::net_this_year},
    {381, 19, &CityRecord::balance_last_year, &CityRecord::balance_this_year},
};

void arrows_draw() {
    button_arrow_draw(advisor_panel_x, advisor_panel_y, tax_arrows, 2);
}

// Draws one short line under each column; they start 10 to the left of the numbers, which stand at
// 290 and 430.
void rules(int32_t y) {
    shape_draw_line(advisor_panel_x + 280, advisor_panel_y + y, advisor_panel_x + 350, advisor_panel_y + y, SHAPE_BLACK);
    shape_draw_line(advisor_panel_x + 420, advisor_panel_y + y, advisor_panel_x + 490, advisor_panel_y + y, SHAPE_BLACK);
}

}  // namespace

// Runs as the arrows' callback, with button_param1 already set by the button code. The estimates
// are redone after the new rate is stored, so that the redraw shows figures that belong to it.
void advisor_tax_change() {
    CityRecord& c = city_current_record();
    c.tax_percentage += button_param1 ? -1 : 1;
    // A click at 0 gives -1 and is brought back to 0; the upper end is held at TAX_PERCENTAGE_MAX
    // in the same way.
    if (c.tax_percentage < 0) c.tax_percentage = 0;
    if (c.tax_percentage > TAX_PERCENTAGE_MAX) c.tax_percentage = TAX_PERCENTAGE_MAX;
    finance_estimate_taxes();
    finance_sum_totals();
    finance_estimate_tribute();
    ui_redraw = 1;
}

// Leaves out the tax arrows, which advisor_finance_foreground draws; they have to come after this
// body or the inner panel would cover them.
void advisor_finance_draw() {
    if (!advisor_page_panel(40, 26)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_FINANCE, 0);
    ui_draw_inner_panel(x + 64, y + 48, 35, 4);
    ui_draw_inner_panel_row(x + 64, y + 104, 35);
    // A debt is told by another sentence and font, not by a minus sign: -250 is shown as 250 after
    // text 3. Zero counts as money in hand.
    if (c.treasury >= 0) {
        AdvisorRun(x + 70, y + 53, FONT_NORMAL_TEXT).text(TEXT, 2).count(TEXT_GROUP_CURRENCY, 0, c.treasury);
    } else {
        AdvisorRun(x + 70, y + 53, FONT_NORMAL_LINK).text(TEXT, 3).count(TEXT_GROUP_CURRENCY, 0, -c.treasury);
    }
    text_draw_string(TEXT, 1, x + 70, y + 76, FONT_NORMAL_TEXT, 0);
    AdvisorRun(x + 240, y + 76, FONT_NORMAL_TEXT)
        .number(c.tax_percentage, "%")
        .text(TEXT, 4)
        .count(TEXT_GROUP_CURRENCY, 0, c.tax_income_estimate);
    AdvisorRun(x + 70, y + 98, FONT_NORMAL_TEXT).number(c.tax_registered_percentage, "%").text(TEXT, 5);
    text_draw_string(TEXT, 6, x + 270, y + 133, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT, 7, x + 400, y + 133, FONT_NORMAL_BODY, 0);
    for (const AccountRow& r : accounts) {
        AdvisorRun label(x + 80, y + r.y, FONT_NORMAL_BODY);
        label.text(TEXT, r.label);
        // The interest row is recognised by its label number, so renumbering that text means
        // changing this test along with the table.
        if (r.label == 14) label.number(INTEREST_PERCENT, "%");
        text_draw_number(c.*r.last, '@', " ", x + 290, y + r.y, FONT_NORMAL_BODY, 0);
        text_draw_number(c.*r.current, '@', " ", x + 430, y + r.y, FONT_NORMAL_BODY, 0);
    }
    // 198 falls between the rows at 185 and 203, and 330 between those at 317 and 335, so each
    // line sits just above a total.
    rules(198);
    rules(330);
}

void advisor_finance_foreground() { arrows_draw(); }

// Takes the same table and origin as arrows_draw, which keeps the clickable areas on the drawn
// arrows.
void advisor_finance_input() {
    button_arrow_hover(advisor_panel_x, advisor_panel_y, tax_arrows, 2, 1);
    button_arrow_mouse(advisor_panel_x, advisor_panel_y, tax_arrows, 2);
}

// Returns a text number for one line of the chief's page. The tests run in order of weight and the
// first that holds wins. *number is written only together with a kind other than
// CHIEF_NUMBER_NONE, so the caller must give it a value beforehand.
int32_t advisor_chief_sentence(int32_t line, int32_t* number, int32_t* number_kind, int32_t* alarming) {
    const CityRecord& c = city_current_record();
    const int32_t wheat_from_rome = scenario_settings.rome_supplies_wheat;
    *number_kind = CHIEF_NUMBER_NONE;
    *alarming = 0;
    switch (line) {
        case 0:
            // Unemployment hides a shortage of workers: with 3 percent unemployed and 5 workers
            // short, the line gives sentence 12 and the number 3.
            if (c.unemployment_percentage >= 1) {
                *number = c.unemployment_percentage;
                *number_kind = CHIEF_NUMBER_PERCENT;
                *alarming = 1;
                return 12;
            }
            if (c.workers_short >= 1) {
                *number = c.workers_short;
                *number_kind = CHIEF_NUMBER_WORKERS;
                *alarming = 1;
                return 13;
            }
            return 14;
        case 1:
            // The difference is taken the way round that makes it positive, since the sentence
            // tells gain from loss. A treasury of 900 against a balance of 1200 gives 300 with
            // sentence 16.
            if (c.treasury > c.balance_last_year) {
                *number = c.treasury - c.balance_last_year;
                *number_kind = CHIEF_NUMBER_DENARII;
                return 15;
            }
            if (c.treasury < c.balance_last_year) {
                *number = c.balance_last_year - c.treasury;
                *number_kind = CHIEF_NUMBER_DENARII;
                *alarming = 1;
                return 16;
            }
            return 17;
        case 2:
            // Enemies and imperial soldiers are added together, so 3 of one and 1 of the other are
            // enough to put 79 ahead of anything about migration.
            if (c.figures_enemies_this_tick + c.figures_imperial_soldiers_this_tick >= 4) return 79;
            if (c.immigrants_this_month >= 5) return 25;
            if (c.refused_immigrants_this_week || c.population_room < 1) {
                *alarming = 1;
                return 18;
            }
            if (c.migration_percentage < 80) {
                constexpr int32_t reasons[6] = {19, 20, 21, 22, 70, 71};
                const int32_t r = c.advisor_sentiment_reason;
                // A reason outside 0 to 5 falls back to the first sentence, 19, and so does not
                // read past the table.
                return reasons[r >= 0 && r <= 5 ? r : 0];
            }
            return 25;
        case 3:
            if (wheat_from_rome) return 26;
            if (c.food_supply_months > 0) {
                *number = c.food_supply_months;
                *number_kind = CHIEF_NUMBER_MONTHS;
                return 28;
            }
            *alarming = 1;
            return 27;
        case 4: {
            if (wheat_from_rome) return 26;
            // Whole-number percentage of last month's eating that was delivered: 90 delivered
            // against 120 eaten gives 75, hence sentence 67. With nothing eaten it stays 0, which
            // avoids the division and leads to 69.
            const int32_t p =
                c.food_consumed_last_month > 0 ? c.food_delivered_last_month * 100 / c.food_consumed_last_month : 0;
            if (p >= 151) return 63;
            if (p >= 106) return 64;
            if (p >= 96) return 65;
            *alarming = 1;
            if (p >= 76) return 66;
            if (p >= 31) return 67;
            if (p >= 1) return 68;
            return 69;
        }
        case 5:
            *alarming = 1;
            // The alarm is raised before these three tests and lowered after them, so each can
            // return at once. A force already travelling gives 78 without alarm, even if a battle
            // countdown is still running.
            if (c.figures_imperial_soldiers_this_tick) return 76;
            if (c.figures_enemies_this_tick) return 75;
            if (advisor_invasion_warned()) return 74;
            *alarming = 0;
            if (c.distant_battle_roman_months_to_travel_forth > 0 || c.distant_battle_roman_months_to_travel_back > 0)
                return 78;
            if (c.distant_battle_months_until_battle > 0) {
                *alarming = 1;
                return 77;
            }
            return 73;
        case 6:
            *alarming = 1;
            // Rioters outweigh crimes, and crimes outweigh protests; 1 to 10 crimes give 31, and
            // 11 or more give 32.
            if (c.figures_rioters_this_tick) return 33;
            if (c.unrest_crimes_week >= 11) return 32;
            if (c.unrest_crimes_week > 0) return 31;
            if (c.unrest_protests_week > 0) return 30;
            *alarming = 0;
            return 29;
        case 7:
            *alarming = c.health <= 39;
            // Eleven words, one for every ten points: health 47 picks the fourth after the first,
            // and only 100 or more reaches the last. The alarm limit of 39 covers exactly the
            // words 0 to 3.
            return CHIEF_HEALTH_WORD + (c.health < 0 ? 0 : c.health > 100 ? 10 : c.health / 10);
        case 8:
            // Status 1 to 3 maps to sentences 39 to 41; other values mean no complaint and give
            // 42.
            if (c.advisor_education_status >= 1 && c.advisor_education_status <= 3) {
                *alarming = 1;
                return 38 + c.advisor_education_status;
            }
            return 42;
        case 9:
            if (c.advisor_religion_status >= 1 && c.advisor_religion_status <= 3) {
                *alarming = 1;
                return 45 + c.advisor_religion_status;
            }
            return 49;
        case 10:
            // Only two complaints exist here, 43 and 44, where education and religion have three
            // each.
            if (c.advisor_entertainment_status == 1 || c.advisor_entertainment_status == 2) {
                *alarming = 1;
                return 42 + c.advisor_entertainment_status;
            }
            return 45;
        default:
            if (c.sentiment <= 0) {
                *alarming = 1;
                return 50;
            }
            if (c.sentiment >= 100) return 61;
            return 51 + c.sentiment / 10;
    }
}

// A null result tells the caller that the number, if there is one, needs a counted noun instead of
// a suffix.
const char* advisor_chief_number_suffix(int32_t number_kind) {
    switch (number_kind) {
        case CHIEF_NUMBER_PERCENT: return "%";
        // The treasury line writes its sum close up to the denarii.
        case CHIEF_NUMBER_DENARII: return "Dn";
        default: return nullptr;
    }
}

void advisor_chief_draw() {
    if (!advisor_page_panel(40, 23)) return;
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_CHIEF, 0);
    ui_draw_inner_panel(x + 32, y + 55, 37, 16);
    constexpr int32_t labels[CHIEF_LINES] = {1, 2, 3, 4, 62, 5, 6, 7, 8, 9, 10, 11};
    for (int32_t line = 0; line < CHIEF_LINES; line++) {
        const int32_t ly = y + 66 + 20 * line;
        image_draw(image_group_start[IMAGE_GROUP_LIST_ARROW], x + 40, ly + 1);
        text_draw_string(CHIEF, labels[line], x + 60, ly, FONT_NORMAL_TEXT, 0);
        // Reset for every line, because the sentence function leaves number alone when it has none
        // to give.
        int32_t number = 0, kind = 0, alarming = 0;
        const int32_t item = advisor_chief_sentence(line, &number, &kind, &alarming);
        const Font font = alarming ? FONT_NORMAL_LINK : FONT_NORMAL_PANEL;
        AdvisorRun run(x + 240, ly, font);
        // The health line speaks in the health page's words.
        run.text(line == 7 ? TEXT_GROUP_HEALTH_ADVISOR : CHIEF, item);
        // With CHIEF_NUMBER_NONE none of the three branches applies and the sentence stands alone.
        if (const char* suffix = advisor_chief_number_suffix(kind)) run.number(number, suffix);
        else if (kind == CHIEF_NUMBER_WORKERS) run.count(TEXT_GROUP_CURRENCY, 12, number);
        else if (kind == CHIEF_NUMBER_MONTHS) run.count(TEXT_GROUP_CURRENCY, 4, number);
    }
}
