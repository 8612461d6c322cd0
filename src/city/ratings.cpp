/*
 * Scores the city on four scales from 0 to 100 and picks a numbered reason for each.
 * ratings_update recomputes culture and the prosperity cap at each call and tends favour, while
 * prosperity and peace move only when the year-end flag is set. Favour refreshes its own reason;
 * the other explanations are separate calls that read the same city record and leave the scores
 * alone. prosperity_change serves both score and explanation, so the two weigh the same
 * conditions.
 */
#include "city/ratings.h"

#include <algorithm>

#include "map/building.h"
#include "city/city_update.h"
#include "city/coverage.h"
#include "city/sim_tick.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"
#include "shell/settings.h"

namespace {

int32_t clamp_rating(int32_t v) { return std::clamp(v, 0, 100); }

int32_t religion_average() {
    int32_t sum = 0;
    for (int32_t v : coverage_religion) sum += v;
    // Integer division drops the remainder: coverages adding up to 499 average 99, which misses
    // the top bracket.
    return sum / 5;
}

// Coverage brackets, from the top: 100, 86, 71, 51, 31.
constexpr int32_t culture_bracket_floor[5] = {100, 86, 71, 51, 31};
// Rows follow CultureService and columns follow culture_bracket_floor, so the orders must stay in
// step. The first column adds up to 100, so a full score needs the top bracket in all five
// services.
constexpr int32_t culture_points_table[5][5] = {
    {25, 18, 12, 8, 3},  // theatre
    {30, 22, 14, 9, 3},  // religion
    {15, 10, 6, 4, 1},   // school
    {20, 14, 8, 4, 2},   // library
    {10, 7, 4, 2, 1},    // academy
};

struct ProsperityChange {
    int32_t change;
    int treasury_flat;      // the treasury did not grow over the year
    int32_t wage_average;   // the city's wage level over last year
    int32_t low_percentage; // people in houses of levels 0..3
};

// The change runs from -5 to +10, since treasury growth alone is worth 5. It only reads the
// record, so the explanation can call it at other times.
ProsperityChange prosperity_change(const CityRecord& c) {
    ProsperityChange p{};
    if (c.unemployment_percentage < 5) p.change++;
    else if (c.unemployment_percentage > 14) p.change--;
    // Last year's construction spending is added back, so building does not count as a loss: 900
    // left plus 300 spent beats an earlier 1000. The sum is 64-bit so that it cannot overflow.
    p.treasury_flat = int64_t(c.treasury) + c.expense_construction_last_year <= c.prosperity_last_treasury;
    p.change += p.treasury_flat ? -1 : 5;
    if (c.food_types_eaten_max > 1) p.change++;
    p.wage_average = c.wage_level_sum_last_year / 12;
    // The two tests leave a neutral band: with Rome at 30, an average of 30 or 31 changes nothing,
    // 32 gains a point and 29 loses one.
    if (c.wages_rome + 1 < p.wage_average) p.change++;
    else if (p.wage_average < c.wages_rome) p.change--;
    p.low_percentage = calc_percentage(c.population_level_3_or_less, c.population);
    if (p.low_percentage > 30) p.change--;
    if (calc_percentage(c.population_level_12_or_more, c.population) > 10) p.change++;
    if (c.in_debt_at_year_end) p.change--;
    if (c.hippodrome_shows > 0) p.change++;
    return p;
}

// How far the chosen salary stands above the governor's rank.
int32_t salary_excess(const CityRecord& c) {
    int32_t d = c.salary_rank - c.player_rank;
    if (d <= 0) return 0;
    // Above rank 0 the excess is one more than the gap: rank 3 drawing the salary of rank 5 gives
    // 3, while rank 0 drawing that of rank 2 gives 2.
    return c.player_rank == 0 ? d : d + 1;
}

// The milestone step of a year end: +5 when every enabled goal reached p
// percent of its target, -2 when any fell short.
int32_t favour_milestone(CityRecord& c) {
    const ScenarioSettings& s = scenario_settings;
    static constexpr int32_t milestone_percent[3] = {25, 50, 75};
    for (int i = 0; i < 3; i++) {
        // Only a year that matches a milestone is judged, and the first match decides. With no
        // goal enabled, met stays 1 and the step gives +5.
        if (year != s.start_year + s.milestone_years[i]) continue;
        int32_t p = milestone_percent[i];
        int met = 1;
        for (int32_t g = 0; g < 4; g++)
            if (s.rating_goal_enabled[g] && rating_of_goal(c, g) < calc_percent_of(s.rating_goal[g], p)) met = 0;
        if (s.population_goal_enabled && c.population < calc_percent_of(s.population_goal, p)) met = 0;
        if (met) return 5;
        c.favour_milestone_failed = 2;
        return -2;
    }
    return 0;
}

// Favour gained by a gift, by gifts already sent in a row and size.
constexpr int32_t gift_favour[5][3] = {{3, 5, 10}, {1, 3, 5}, {0, 1, 3}, {0, 0, 1}, {0, 0, 0}};

}  // namespace

int32_t rating_of_goal(const CityRecord& c, int32_t goal) {
    switch (goal) {
        case RATING_GOAL_CULTURE: return c.rating_culture;
        case RATING_GOAL_PROSPERITY: return c.rating_prosperity;
        case RATING_GOAL_PEACE: return c.rating_peace;
        default: return c.rating_favour;
    }
}

// Takes the first bracket the coverage reaches: 75 percent religion falls in the 71 bracket and
// earns 14 points. Below 31, or for an unknown service, the result is 0.
int32_t rating_culture_points(int32_t service, int32_t coverage) {
    if (service < 0 || service > CULTURE_ACADEMY) return 0;
    for (int i = 0; i < 5; i++)
        if (coverage >= culture_bracket_floor[i]) return culture_points_table[service][i];
    return 0;
}

// The cap must come before prosperity, which it limits. Favour runs before prosperity and peace,
// so its milestone test sees those two without this year's change.
void ratings_update(int32_t year_end) {
    rating_update_culture();
    rating_update_favour(year_end);
    rating_update_prosperity_cap();
    if (year_end) {
        rating_update_prosperity();
        rating_update_peace();
    }
}

void rating_update_culture() {
    CityRecord& c = city_current_record();
    c.rating_culture = 0;
    c.rating_culture_reason = 0;
    if (c.population <= 0) return;
    c.culture_points[0] = rating_culture_points(CULTURE_THEATRE, coverage_theatre);
    c.culture_points[1] = rating_culture_points(CULTURE_RELIGION, religion_average());
    c.culture_points[2] = rating_culture_points(CULTURE_SCHOOL, coverage_school);
    c.culture_points[3] = rating_culture_points(CULTURE_LIBRARY, coverage_library);
    c.culture_points[4] = rating_culture_points(CULTURE_ACADEMY, coverage_academy);
    int32_t sum = 0;
    for (int32_t points : c.culture_points) sum += points;
    c.rating_culture = clamp_rating(sum);
}

void rating_culture_explanation() {
    CityRecord& c = city_current_record();
    // The weakest service names the reason; codes 0 school, 1 library,
    // 2 academy, 3 religion, 4 theatre.
    struct Candidate {
        int32_t coverage;
        int32_t code;
    };
    const Candidate candidates[] = {
        {religion_average(), 3}, {coverage_theatre, 4}, {coverage_library, 1}, {coverage_school, 0}, {coverage_academy, 2},
    };
    int32_t lowest = 100, code = 0;
    for (const Candidate& k : candidates) {
        if (k.coverage < lowest) {
            lowest = k.coverage;
            code = k.code;
        }
    }
    c.rating_culture_reason = code + 1;
}

void rating_update_prosperity_cap() {
    CityRecord& c = city_current_record();
    int64_t sum = 0;
    int32_t houses = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_FREE || b.house_size == 0) continue;
        sum += house_model_row(b.type - BUILDING_HOUSE_L0).prosperity;
        houses++;
    }
    c.prosperity_cap = houses > 0 ? static_cast<int32_t>(sum / houses) : 0;
}

void rating_update_prosperity() {
    CityRecord& c = city_current_record();
    int32_t rating = c.rating_prosperity + prosperity_change(c).change;
    // The snapshot is taken after prosperity_change has compared against the old one; taken
    // earlier, the treasury would be measured against itself.
    c.prosperity_last_treasury = c.treasury;
    c.rating_prosperity = clamp_rating(std::min(rating, c.prosperity_cap));
}

// The first test that holds names the reason. The cap can fall between year ends while the rating
// stands still, which is how reason 1 arises.
void rating_prosperity_explanation() {
    CityRecord& c = city_current_record();
    ProsperityChange p = prosperity_change(c);
    int32_t reason;
    if (c.rating_prosperity < 1 && year == scenario_settings.start_year) reason = 0;
    else if (c.rating_prosperity > c.prosperity_cap) reason = 1;
    else if (p.change >= 1) reason = 2;
    else if (p.treasury_flat) reason = 3;
    else if (c.unemployment_percentage >= 15) reason = 4;
    else if (p.wage_average < c.wages_rome) reason = 5;
    else if (p.low_percentage <= 30) reason = c.in_debt_at_year_end ? 7 : 9;
    else reason = 6;
    c.rating_prosperity_reason = reason;
}

void rating_prosperity_penalty() {
    CityRecord& c = city_current_record();
    c.rating_prosperity = std::max(c.rating_prosperity - 3, 0);
    c.rating_prosperity_reason = 8;
}

void rating_update_peace() {
    CityRecord& c = city_current_record();
    // peaceful_years is read before it is updated, so two quiet years earn 2 each and the third
    // earns 5. A later year with criminals, a riot and three destroyed buildings gives 5 - 1 - 5 -
    // 3 = -4.
    int32_t change = c.peaceful_years < 2 ? 2 : 5;
    if (c.criminals_this_year > 0) change -= 1;
    if (c.riots_this_year > 0) change -= 5;
    change -= c.buildings_destroyed_by_enemies;
    // Criminals cost a point but do not break the run of peaceful years.
    if (c.riots_this_year == 0 && c.buildings_destroyed_by_enemies == 0) c.peaceful_years++;
    else c.peaceful_years = 0;
    c.criminals_this_year = 0;
    c.riots_this_year = 0;
    c.buildings_destroyed_by_enemies = 0;
    for (int32_t& spare : c.peace_spare) spare = 0;
    c.rating_peace = clamp_rating(c.rating_peace + change);
}

void rating_peace_explanation() {
    CityRecord& c = city_current_record();
    int32_t r = c.rating_peace;
    int32_t reason;
    if (c.figures_enemies_this_tick > 0) reason = 8;
    else if (c.figures_imperial_soldiers_this_tick > 0) reason = 7;
    else if (c.figures_rioters_this_tick > 0) reason = 6;
    else reason = r < 10 ? 0 : r < 30 ? 1 : r < 60 ? 2 : r < 90 ? 3 : r < 100 ? 4 : 5;
    c.rating_peace_reason = reason;
}

void rating_update_favour(int32_t year_end) {
    CityRecord& c = city_current_record();
    if (scenario_settings.open_play) {
        c.rating_favour = 50;
        return;
    }
    c.months_since_gift++;
    if (c.months_since_gift > 11) c.gifts_in_row = 0;
    if (year_end) {
        c.favour_salary_excess = 0;
        c.favour_milestone_failed = 0;
        c.favour_request_penalty = 0;
        int32_t rating = c.rating_favour;
        if (!(scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank <= 1)) rating -= 2;
        // At rank 4 with salary rank 6 and a second year in debt, the year costs 2 + 5 + 2 = 9
        // before the milestone step.
        if (c.in_debt_at_year_end) rating -= c.years_in_debt < 2 ? 3 : c.years_in_debt == 2 ? 5 : 8;
        int32_t d = c.salary_rank - c.player_rank;
        if (d > 0) {
            rating -= d;
            c.favour_salary_excess = salary_excess(c);
        } else if (d < 0 && c.player_rank > 0) {
            rating += 1;
        }
        rating += favour_milestone(c);
        // The trend compares what the player sees, so the clamped rating.
        rating = clamp_rating(rating);
        c.favour_trend = rating > c.favour_last_year ? 2 : rating == c.favour_last_year ? 1 : 0;
        c.favour_last_year = rating;
        c.rating_favour = rating;
    }
    c.rating_favour = clamp_rating(c.rating_favour);
    rating_favour_explanation();
}

// Reasons are tried in order, so a large salary excess hides a debt. The excess is recomputed from
// the present salary, so a new salary shows before the year end. An excess of 1 occurs only at
// rank 0.
void rating_favour_explanation() {
    CityRecord& c = city_current_record();
    int32_t excess = salary_excess(c);
    c.favour_salary_excess = excess;
    int32_t reason;
    if (excess >= 8) reason = 1;
    else if (c.years_in_debt >= 3) reason = 2;
    else if (c.favour_request_penalty >= 5) reason = 3;
    else if (excess >= 5) reason = 4;
    else if (c.years_in_debt == 2) reason = 5;
    else if (c.favour_request_penalty >= 3) reason = 6;
    else if (excess >= 3) reason = 7;
    else if (c.in_debt_at_year_end) reason = 8;
    else if (excess >= 2) reason = 9;
    else if (c.favour_milestone_failed) reason = 10;
    else if (excess == 1) reason = 11;
    else reason = c.favour_trend == 2 ? 12 : c.favour_trend == 1 ? 13 : 0;
    c.rating_favour_reason = reason;
}

void city_send_gift() {
    CityRecord& c = city_current_record();
    int32_t size = std::clamp(c.gift_selected, 0, 2);
    int32_t cost = c.gift_cost[size];
    if (cost > c.personal_savings) return;
    int32_t in_row = std::clamp(c.gifts_in_row, 0, 4);
    // The row is the number of gifts already in the run: a second gift of size 2 adds 5, the fifth
    // and later ones add nothing.
    rating_favour_add(gift_favour[in_row][size]);
    if (c.gifts_in_row < 4) c.gifts_in_row = in_row + 1;
    c.months_since_gift = 0;
    int32_t& variant = c.gift_name_variant[size];
    variant = variant >= 3 ? 0 : variant + 1;
    c.personal_savings -= cost;
}
