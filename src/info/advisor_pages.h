// The pages of the advisors window and their dialogs (windows 40 to 46): one
// row per page with its drawer, its every-frame foreground and its buttons'
// input. The advisors window dispatches through advisor_page; the window
// table runs the dialogs' passes.
#pragma once
#include <cstdint>

struct AdvisorPage {
    void (*draw)();
    void (*foreground)();
    void (*input)();
};
// The page of an advisor, nullptr for 0 and values past the last.
const AdvisorPage* advisor_page(int32_t advisor);
// A dialog's way back to the advisors window.
void advisor_dialog_back();
// The legions' member counts, as the military page and the imperial page read them.
void advisor_refresh_formations();

// Labour.
void advisor_labour_draw();
void advisor_labour_draw_rows();
void advisor_labour_input();
void advisor_wages_change();
void advisor_labour_priority_open();
void advisor_labour_priority_dialog_draw();
void advisor_labour_priority_dialog_hover();
void advisor_labour_priority_input();
void labour_priority_set();
extern int32_t labour_selected_category;
extern int32_t labour_max_priority;

// Military and imperial, with the salary, donation and gifts dialogs.
void advisor_military_draw();
void advisor_military_draw_rows();
void advisor_military_input();
void advisor_legion_goto();
void advisor_legion_return();
void advisor_legion_service_toggle();
// The items of the military group for the threat and distant-battle lines.
int32_t advisor_threat_item();
int32_t advisor_distant_battle_item();
void advisor_imperial_draw();
void advisor_imperial_draw_rows();
void advisor_imperial_input();
void advisor_request_click();
// What the city holds against request 0..19: the treasury for money, the
// soldiers of the legions at hand for troops, else the goods stored.
int32_t advisor_request_stock(int32_t request);
void advisor_salary_open();
void advisor_salary_dialog_draw();
void advisor_salary_input();
void advisor_salary_choose();
void advisor_donation_open();
void advisor_donation_dialog_draw();
void advisor_donation_dialog_buttons();
void advisor_donation_input();
void advisor_donation_preset();
void advisor_donation_step();
void advisor_donate();
void advisor_gifts_open();
void advisor_gifts_dialog_draw();
void advisor_gifts_dialog_options();
void advisor_gifts_input();
void advisor_gift_choose();
void advisor_gift_send();
extern int32_t request_selected;

// Finance and chief.
void advisor_finance_draw();
void advisor_finance_foreground();
void advisor_finance_input();
void advisor_tax_change();
void advisor_chief_draw();
inline constexpr int32_t CHIEF_LINES = 12;
inline constexpr int32_t CHIEF_HEALTH_WORD = 27;  // of the health page's group: + health / 10
enum ChiefNumber : int32_t {
    CHIEF_NUMBER_NONE = 0,
    CHIEF_NUMBER_PERCENT = 1,
    CHIEF_NUMBER_WORKERS = 2,
    CHIEF_NUMBER_DENARII = 3,
    CHIEF_NUMBER_MONTHS = 4,
};
// The sentence of chief line 0..11 (item of the chief's group; the health
// line's of the health page's), the number that follows it and its kind, and
// whether it is an alarm.
int32_t advisor_chief_sentence(int32_t line, int32_t* number, int32_t* number_kind, int32_t* alarming);
// What a number of that kind carries right after its digits ("%" or "Dn");
// counted numbers take the counted word instead, and get nullptr.
const char* advisor_chief_number_suffix(int32_t number_kind);
// 1 while the empire map shows an invasion warning.
int advisor_invasion_warned();

// Ratings.
void advisor_ratings_draw();
void advisor_ratings_draw_buttons();
void advisor_ratings_input();
void advisor_rating_select();
void advisor_rating_column(int32_t x, int32_t y, int32_t value, int32_t crowned);
// The item of the ratings group that explains rating 1..4 (8, the invitation, for none).
int32_t advisor_rating_explanation(int32_t rating);

// Trade.
void advisor_trade_draw();
void advisor_trade_draw_rows();
void advisor_trade_input();
void advisor_trade_prices_open();
void advisor_trade_empire_open();
void advisor_trade_good_open();
void advisor_trade_good_dialog_draw();
void advisor_trade_good_dialog_foreground();
void advisor_trade_good_input();
void advisor_trade_status_cycle();
void advisor_industry_toggle();
void advisor_stockpile_toggle();
void advisor_export_amount_step();
void trade_good_help_click();
void trade_good_back_click();
void advisor_trade_prices_dialog_draw();
void advisor_trade_prices_input();
extern int32_t trade_good_hover_stockpile;

// Population.
void advisor_population_draw();
void advisor_population_graph_buttons();
void advisor_population_input();
void advisor_population_graph_swap();
void advisor_graph_history(int32_t large, int32_t x, int32_t y);
void advisor_graph_census(int32_t large, int32_t x, int32_t y);
void advisor_graph_society(int32_t large, int32_t x, int32_t y);
// Sets graph_scale_max and graph_scale_shift for the largest value of a graph.
void advisor_graph_scale(int32_t max);
// Months the history graph spans, by the months recorded.
int32_t advisor_history_span(int32_t months, int32_t large);
// The migration lines: items of the population group and the number between
// them (-1 none); returns which rule chose them (1..4).
int32_t advisor_migration_line(int32_t* first, int32_t* second, int32_t* number);
extern int32_t population_graph_layout;       // 0..5: which graph is large
extern int32_t population_graph_hover_shown;  // -1 forces the frames again
extern int32_t graph_scale_max;
extern int32_t graph_scale_shift;

// Health, education, entertainment, religion and the festival dialog.
void advisor_health_draw();
void advisor_education_draw();
void advisor_entertainment_draw();
void advisor_entertainment_festival_panel();
void advisor_entertainment_festival_button();
void advisor_entertainment_input();
void advisor_religion_draw();
void advisor_festival_open();
void advisor_festival_choose_god();
void advisor_festival_choose_size();
void advisor_festival_hold();
void advisor_festival_dialog_draw();
void advisor_festival_dialog_sizes();
void advisor_festival_input();
// The coverage word of a column (item of the education group).
int32_t advisor_coverage_word(int32_t coverage);
// The status sentences (items of each page's group).
int32_t advisor_health_status_item();
int32_t advisor_education_status_item();
int32_t advisor_entertainment_status_item();
int32_t advisor_religion_status_item();
// The festival panel's sentence for the months since the last festival.
int32_t advisor_festival_wait_item(int32_t months);
