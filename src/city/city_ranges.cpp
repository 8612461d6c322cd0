/*
 * Holds a table that gives each field of the city record its byte offset, element width, count and
 * permitted range, and uses it to pull stray values back into range. The RANGE and WHOLE macros
 * take offset and type from CityRecord itself, so a row states just the field and its span. A
 * compile-time check makes the rows cover the record without gap or overlap. At run time
 * city_records_mend walks the records row by row and element by element, reading with
 * city_field_get and writing with city_field_set, which work on raw bytes.
 */
#include "city/city_ranges.h"

#include <cstring>
#include <limits>
#include <type_traits>

#include "city/finance.h"
#include "city/gods.h"
#include "city/population.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "scenario/trade.h"
#include "shell/settings.h"

namespace {

// The bounds are 64-bit so that a span may be wider than the field it is used on: TAX_BASE
// multiplies people by 100, and whole() must hold the limits of signed and unsigned types alike.
// row() narrows them to 32 bits.
struct Span {
    int64_t lo, hi;
};

// Wage levels of the labour advisor's arrows.
constexpr int32_t WAGES_MAX = 100;

// Savings move between the settings and the city record.
static_assert(SETTINGS_SAVINGS_MAX == CITY_MONEY_MAX);

// One span serves fields of different widths, since row() fits it to the element type. A flag
// holding 7 is brought to 1 and so stays set; in a signed field -1 becomes 0.
constexpr Span FLAG{0, 1};
constexpr Span PERCENT{0, 100};
constexpr Span PEOPLE{0, CITY_PEOPLE_MAX};
constexpr Span PEOPLE_CHANGE{-CITY_PEOPLE_MAX, CITY_PEOPLE_MAX};
// Balances may be in debt, so this span is symmetric about 0. SAVINGS below is for amounts that do
// not go negative, such as the costs of gifts and festivals.
constexpr Span MONEY{-CITY_MONEY_MAX, CITY_MONEY_MAX};
constexpr Span SAVINGS{0, CITY_MONEY_MAX};
constexpr Span SALARY{0, CITY_SALARY_MAX};
// People times the largest tax per person of the model (100).
constexpr Span TAX_BASE{0, int64_t(CITY_PEOPLE_MAX) * 100};
constexpr Span GOODS{0, CITY_GOODS_MAX};
// Stops at 32,767, the largest signed 16-bit value, even where a field could hold more. The cells
// of population_at_age use it as well as the stores of goods.
constexpr Span GOODS16{0, INT16_MAX};
// A count may equal the capacity, while an id has to stay one below it. If the capacity were
// 2,000, a count of 2,000 would be kept and an id of 2,000 would become 1,999.
constexpr Span BUILDINGS{0, BUILDING_CAPACITY};
// 0 stands for none, as in trade_centre_id, which the road pass fills when it is 0. A clamped id
// is a valid index, but it may name a free or unrelated record.
constexpr Span BUILDING_ID{0, BUILDING_CAPACITY - 1};
constexpr Span FIGURES{0, FIGURE_CAPACITY};
constexpr Span COUNT{0, CITY_COUNT_MAX};
constexpr Span DEBT_MONTHS{-1, CITY_COUNT_MAX};  // -1 once the emperor's patience ran out
// The yearly sum of the population saturates at the top of 32 bits.
constexpr Span YEARLY_SUM{0, INT32_MAX};
constexpr Span YEARS{0, CITY_COUNT_MAX};
constexpr Span HISTORY_INDEX{0, POPULATION_HISTORY_MONTHS - 1};
constexpr Span RESOURCE{0, TRADE_RESOURCES - 1};
// -1 is allowed because it marks an unset point. A coordinate of -5 therefore becomes unset
// instead of moving to the near edge, while one past the far side becomes the last row or column.
constexpr Span TILE{-1, MAP_GRID_SIDE - 1};
// Bounded on its own, so mending does not make an offset agree with the x and y stored beside it.
constexpr Span OFFSET{-1, MAP_GRID_TILES - 1};
constexpr Span TAX_RATE{0, TAX_PERCENTAGE_MAX};
constexpr Span WAGES{0, WAGES_MAX};
constexpr Span WAGE_SUM{0, CITY_COUNT_MAX};
constexpr Span RANK{0, 11};
constexpr Span GOD{0, GOD_COUNT};  // the angriest god counts from 1, 0 for none
constexpr Span FESTIVAL_SIZE{0, 3};
constexpr Span GIFT{0, 3};
constexpr Span TRADE_STATUS{0, 2};  // none, import, export
constexpr Span FOOD_TYPES{0, 7};
constexpr Span DEBT_STATE{0, 4};
constexpr Span GOD_WRATH{0, 50};
constexpr Span RATING{0, 4};
// Status and reason codes that the advisors add to a text number.
constexpr Span REASON{0, 100};
constexpr Span MIGRATION{-100, 100};
constexpr Span TRADE_CITY{0, TRADE_CITY_COUNT - 1};
// Road network slots: a network's stored id and its size in tiles.
constexpr Span ROAD_NETWORK{0, MAP_GRID_TILES};

// T is the declared type of the field, arrays included. The element type gives width and sign, and
// the sizes give the count: an int16_t[4][5] makes one row of 20 elements of 2 bytes. Offset and
// count are cut to 16 bits; one that did not fit would show up as a mismatch in
// rows_tile_the_record.
template <class T>
constexpr CityFieldRange row(const char* name, size_t offset, Span s) {
    using E = std::remove_all_extents_t<T>;
    // A struct has no numeric limits to fit the span to, so its bytes are taken as signed 32-bit
    // words, and one span has to suit all its members. Three structs of 8 bytes give 24 / 4 = 6
    // words.
    if constexpr (std::is_class_v<E>) {
        // A table of records of 32-bit counts, taken as its words.
        static_assert(sizeof(T) % 4 == 0);
        // The span is narrowed here without the fitting done in the other branch, so a span used
        // on a table of records must itself lie within 32 bits.
        return {name, uint16_t(offset), 4, 1, uint16_t(sizeof(T) / 4), int32_t(s.lo), int32_t(s.hi)};
    } else {
        constexpr int64_t type_lo = std::numeric_limits<E>::min(), type_hi = std::numeric_limits<E>::max();
        // The tighter of span and type wins at both ends. PERCENT on an int8_t stays 0 to 100,
        // while a span of 0 to 1,000 on a uint8_t ends at 255, so a bound written back by the mend
        // fits the field.
        return {name,
                uint16_t(offset),
                uint8_t(sizeof(E)),
                uint8_t(std::is_signed_v<E>),
                uint16_t(sizeof(T) / sizeof(E)),
                int32_t(s.lo > type_lo ? s.lo : type_lo),
                int32_t(s.hi < type_hi ? s.hi : type_hi)};
    }
}

// For fields to which no narrower limit is given: the range is that of the type itself, so the
// mend leaves them as they are, yet their bytes are accounted for in the table.
template <class T>
constexpr Span whole() {
    using E = std::remove_all_extents_t<T>;
    // An unsigned 32-bit element would not work here: its upper limit of 4,294,967,295 turns into
    // -1 in the row's int32_t, below the lower limit 0, and the compile-time check rejects the
    // row.
    return {std::numeric_limits<E>::min(), std::numeric_limits<E>::max()};
}

// offsetof and decltype tie a row to the declaration, so a field that changes its type or size
// carries its row along. The rows still have to be listed in the order of the fields.
#define RANGE(f, span) row<decltype(CityRecord::f)>(#f, offsetof(CityRecord, f), span)
#define WHOLE(f) RANGE(f, whole<decltype(CityRecord::f)>())

}  // namespace

// Adding, removing or moving a field means changing the rows here, and CITY_FIELD_RANGES when
// their number changes; a row left out shows up as a gap. Reserved and spare bytes have rows for
// the same reason. A span must include the value that means unset or ended for its field, or the
// mend would wipe it: TILE, OFFSET and DEBT_MONTHS start at -1 for this.
constexpr std::array<CityFieldRange, CITY_FIELD_RANGES> city_field_ranges = {{
    WHOLE(reserved_0000),
    RANGE(active, FLAG),
    RANGE(in_use, FLAG),
    WHOLE(reserved_0004),
    WHOLE(kind),
    WHOLE(reserved_0006),
    RANGE(tax_percentage, TAX_RATE),
    RANGE(treasury, MONEY),
    RANGE(sentiment, PERCENT),
    RANGE(health_target, PERCENT),
    RANGE(health, PERCENT),
    RANGE(hospital_workers, PEOPLE),
    RANGE(food_month_flag, REASON),
    RANGE(population, PEOPLE),
    RANGE(population_last_year, PEOPLE),
    RANGE(school_age_population, PEOPLE),
    RANGE(academy_age_population, PEOPLE),
    RANGE(population_capacity, PEOPLE),
    RANGE(population_room, PEOPLE_CHANGE),
    RANGE(population_history, PEOPLE),
    RANGE(population_history_index, HISTORY_INDEX),
    RANGE(population_history_months, COUNT),
    RANGE(population_at_age, GOODS16),
    RANGE(population_by_level, PEOPLE),
    RANGE(births_this_year, PEOPLE),
    RANGE(deaths_this_year, PEOPLE),
    RANGE(people_lost_with_houses, PEOPLE),
    RANGE(migration_immigrants_due, PEOPLE),
    RANGE(migration_emigrants_due, PEOPLE),
    RANGE(migration_emigrants_pending, PEOPLE),
    RANGE(migration_immigrants_pending, PEOPLE),
    RANGE(homeless_count, PEOPLE),
    RANGE(population_last_change, PEOPLE_CHANGE),
    RANGE(population_yearly_average, PEOPLE),
    RANGE(population_yearly_sum, YEARLY_SUM),
    RANGE(population_level_3_or_less, PEOPLE),
    RANGE(population_level_12_or_more, PEOPLE),
    RANGE(population_years_counted, YEARS),
    RANGE(population_yearly_update_due, FLAG),
    RANGE(birth_house_cursor, BUILDING_ID),
    RANGE(death_house_cursor, BUILDING_ID),
    WHOLE(reserved_271e),
    RANGE(immigrated_this_week, PEOPLE),
    RANGE(emigrated_this_week, PEOPLE),
    RANGE(refused_immigrants_this_week, PEOPLE),
    RANGE(migration_percentage, MIGRATION),
    WHOLE(reserved_2730),
    RANGE(emigration_pause_weeks, COUNT),
    RANGE(immigration_pause_weeks, COUNT),
    RANGE(immigrants_this_month, PEOPLE),
    RANGE(migration_advisor_state, REASON),
    RANGE(granary_food_cursor, RESOURCE),
    RANGE(warehouse_cursor, RESOURCE),
    WHOLE(reserved_2754),
    RANGE(entry_point_x, TILE),
    RANGE(entry_point_y, TILE),
    RANGE(entry_point_grid_offset, OFFSET),
    RANGE(exit_point_x, TILE),
    RANGE(exit_point_y, TILE),
    RANGE(exit_point_grid_offset, OFFSET),
    RANGE(senate_x, TILE),
    RANGE(senate_y, TILE),
    RANGE(senate_grid_offset, OFFSET),
    RANGE(senate_building_id, BUILDING_ID),
    RANGE(tick_countdown, COUNT),
    RANGE(warehouse_room, GOODS16),
    RANGE(resource_stored, GOODS16),
    RANGE(trade_status, TRADE_STATUS),
    RANGE(export_over, GOODS16),
    RANGE(industry_mothballed, FLAG),
    WHOLE(reserved_282a),
    RANGE(granary_food_stored, GOODS),
    RANGE(workshop_raw_stored, GOODS),
    RANGE(workshop_raw_room, GOODS),
    RANGE(food_stored_total, GOODS),
    RANGE(food_types_available, FOOD_TYPES),
    RANGE(food_types_eaten_max, FOOD_TYPES),
    WHOLE(reserved_2884),
    RANGE(resource_stockpiled, FLAG),
    RANGE(food_supply_months, GOODS),
    RANGE(granaries_working, BUILDINGS),
    RANGE(population_plebs_percentage, PERCENT),
    RANGE(population_working_age, PEOPLE),
    RANGE(workforce_available, PEOPLE),
    RANGE(labour_categories, PEOPLE),
    RANGE(workers_employed, PEOPLE),
    RANGE(workers_unemployed, PEOPLE),
    RANGE(unemployment_percentage, PERCENT),
    RANGE(unemployment_percentage_shown, PERCENT),
    RANGE(workers_short, PEOPLE),
    RANGE(wages, WAGES),
    RANGE(wages_rome, WAGES),
    WHOLE(reserved_2acc),
    RANGE(wages_paid_this_year, MONEY),
    RANGE(expense_wages_this_year, MONEY),
    RANGE(expense_wages_last_year, MONEY),
    RANGE(plebs_registered, PEOPLE),
    RANGE(patricians_registered, PEOPLE),
    RANGE(plebs_unregistered, PEOPLE),
    RANGE(patricians_unregistered, PEOPLE),
    RANGE(tax_registered_plebs_percentage, PERCENT),
    RANGE(tax_registered_patricians_percentage, PERCENT),
    RANGE(tax_registered_percentage, PERCENT),
    RANGE(tax_plebs_this_year, MONEY),
    RANGE(tax_patricians_this_year, MONEY),
    RANGE(tax_uncollected_plebs_this_year, MONEY),
    RANGE(tax_uncollected_patricians_this_year, MONEY),
    RANGE(tax_income_this_year, MONEY),
    RANGE(tax_income_last_year, MONEY),
    RANGE(tax_base_plebs, TAX_BASE),
    RANGE(tax_base_unregistered_plebs, TAX_BASE),
    RANGE(tax_base_patricians, TAX_BASE),
    RANGE(tax_base_unregistered_patricians, TAX_BASE),
    RANGE(export_income_this_year, MONEY),
    RANGE(export_income_last_year, MONEY),
    RANGE(import_cost_this_year, MONEY),
    RANGE(import_cost_last_year, MONEY),
    RANGE(interest_paid_this_year, MONEY),
    RANGE(expense_interest_last_year, MONEY),
    RANGE(expense_interest_this_year, MONEY),
    RANGE(expense_misc_last_year, MONEY),
    RANGE(expense_misc_this_year, MONEY),
    RANGE(expense_construction_last_year, MONEY),
    RANGE(expense_construction_this_year, MONEY),
    RANGE(expense_salary_last_year, MONEY),
    RANGE(expense_salary_this_year, MONEY),
    RANGE(salary_amount, SALARY),
    RANGE(salary_rank, RANK),
    RANGE(salary_paid_this_year, MONEY),
    RANGE(income_total_last_year, MONEY),
    RANGE(income_total_this_year, MONEY),
    RANGE(expense_total_last_year, MONEY),
    RANGE(expense_total_this_year, MONEY),
    RANGE(net_last_year, MONEY),
    RANGE(net_this_year, MONEY),
    RANGE(balance_last_year, MONEY),
    RANGE(balance_this_year, MONEY),
    WHOLE(reserved_2b80),
    WHOLE(house_counter_spare_1),
    WHOLE(reserved_4164),
    WHOLE(house_counter_spare_2),
    WHOLE(reserved_416c),
    WHOLE(house_counter_spare_3),
    WHOLE(reserved_4174),
    WHOLE(house_counter_spare_4),
    WHOLE(reserved_417c),
    RANGE(caravan_import_cursor, RESOURCE),
    RANGE(import_fallback_cursor, RESOURCE),
    RANGE(rating_culture, PERCENT),
    RANGE(rating_prosperity, PERCENT),
    RANGE(rating_peace, PERCENT),
    RANGE(rating_favour, PERCENT),
    WHOLE(reserved_4198),
    RANGE(prosperity_last_treasury, MONEY),
    RANGE(culture_points, PERCENT),
    RANGE(criminals_this_year, COUNT),
    RANGE(riots_this_year, COUNT),
    RANGE(houses_requiring_fountain, BUILDINGS),
    RANGE(houses_requiring_well, BUILDINGS),
    RANGE(houses_requiring_more_entertainment, BUILDINGS),
    RANGE(houses_requiring_more_education, BUILDINGS),
    RANGE(houses_requiring_education, BUILDINGS),
    RANGE(houses_demanding_school, BUILDINGS),
    RANGE(houses_demanding_library, BUILDINGS),
    WHOLE(house_counter_spare_5),
    RANGE(houses_requiring_barber, BUILDINGS),
    RANGE(houses_requiring_bathhouse, BUILDINGS),
    RANGE(houses_requiring_food, BUILDINGS),
    WHOLE(reserved_41f4),
    RANGE(hippodrome_placed, FLAG),
    RANGE(houses_requiring_clinic, BUILDINGS),
    RANGE(houses_requiring_hospital, BUILDINGS),
    RANGE(houses_demanding_barber, BUILDINGS),
    RANGE(houses_demanding_bathhouse, BUILDINGS),
    RANGE(houses_demanding_health, BUILDINGS),
    RANGE(houses_requiring_religion_1, BUILDINGS),
    RANGE(houses_requiring_religion_2, BUILDINGS),
    RANGE(houses_requiring_religion_3, BUILDINGS),
    RANGE(houses_demanding_religion, BUILDINGS),
    RANGE(theatre_shows, BUILDINGS),
    RANGE(theatre_no_shows, BUILDINGS),
    RANGE(amphitheatre_shows, BUILDINGS),
    RANGE(amphitheatre_no_shows, BUILDINGS),
    RANGE(colosseum_shows, BUILDINGS),
    RANGE(colosseum_no_shows, BUILDINGS),
    RANGE(hippodrome_shows, BUILDINGS),
    RANGE(hippodrome_no_shows, BUILDINGS),
    RANGE(venue_needing_shows, BUILDINGS),
    RANGE(average_entertainment, PERCENT),
    RANGE(houses_requiring_entertainment, BUILDINGS),
    RANGE(months_since_festival, COUNT),
    RANGE(god_target_mood, PERCENT),
    RANGE(god_mood, PERCENT),
    RANGE(god_wrath, GOD_WRATH),
    RANGE(god_blessing_done, FLAG),
    RANGE(god_small_curse_done, FLAG),
    WHOLE(god_spare_1),
    WHOLE(god_spare_2),
    WHOLE(god_spare_3),
    RANGE(god_months_since_festival, COUNT),
    RANGE(god_angriest, GOD),
    WHOLE(reserved_4294),
    RANGE(advisor_sentiment_reason, REASON),
    RANGE(unrest_protests_week, COUNT),
    RANGE(unrest_crimes_week, COUNT),
    RANGE(advisor_health_status, REASON),
    RANGE(advisor_religion_status, REASON),
    RANGE(advisor_education_status, REASON),
    RANGE(advisor_entertainment_status, REASON),
    RANGE(figures_rioters_this_tick, FIGURES),
    RANGE(rating_selected, RATING),
    RANGE(rating_culture_reason, REASON),
    RANGE(rating_prosperity_reason, REASON),
    RANGE(rating_peace_reason, REASON),
    RANGE(rating_favour_reason, REASON),
    RANGE(player_rank, RANK),
    RANGE(personal_savings, SAVINGS),
    WHOLE(reserved_42d4),
    RANGE(donations_last_year, MONEY),
    RANGE(donations_this_year, MONEY),
    RANGE(donation_amount, SAVINGS),
    RANGE(docks_list, BUILDING_ID),
    WHOLE(reserved_42fc),
    RANGE(figures_animals_this_tick, FIGURES),
    RANGE(sea_routes_open, COUNT),
    RANGE(land_routes_open, COUNT),
    RANGE(sea_trade_problem_weeks, GOODS16),
    RANGE(land_trade_problem_weeks, GOODS16),
    RANGE(nof_docks, BUILDINGS),
    RANGE(senate_placed, BUILDINGS),
    RANGE(wharves_working, BUILDINGS),
    WHOLE(reserved_4312),
    RANGE(stolen_this_year, GOODS16),
    RANGE(stolen_last_year, GOODS16),
    RANGE(docker_import_cursor, RESOURCE),
    RANGE(docker_export_cursor, RESOURCE),
    RANGE(debt_state, DEBT_STATE),
    RANGE(months_in_debt, DEBT_MONTHS),
    WHOLE(reserved_4328),
    RANGE(barracks_x, TILE),
    RANGE(barracks_y, TILE),
    RANGE(barracks_grid_offset, OFFSET),
    RANGE(barracks_building_id, BUILDING_ID),
    RANGE(barracks_placed, BUILDINGS),
    WHOLE(reserved_4338),
    RANGE(people_sent_to_rome, PEOPLE),
    WHOLE(reserved_4350),
    RANGE(continue_governing_active, FLAG),
    RANGE(continue_governing_months, COUNT),
    RANGE(continue_governing_period, COUNT),
    RANGE(wage_level_sum_this_year, WAGE_SUM),
    RANGE(tribute_estimate, MONEY),
    RANGE(tribute_last_year, MONEY),
    RANGE(in_debt_at_year_end, FLAG),
    RANGE(years_in_debt, COUNT),
    RANGE(festival_selected_god, GOD),
    RANGE(festival_size, FESTIVAL_SIZE),
    RANGE(festival_planned_size, FESTIVAL_SIZE),
    RANGE(festival_months_to_go, COUNT),
    RANGE(festival_god, GOD),
    RANGE(festival_cost_small, SAVINGS),
    RANGE(festival_cost_large, SAVINGS),
    RANGE(festival_cost_grand, SAVINGS),
    RANGE(festival_wine_grand, GOODS),
    RANGE(festival_not_enough_wine, FLAG),
    RANGE(average_religion, PERCENT),
    RANGE(average_education, PERCENT),
    RANGE(average_health, PERCENT),
    RANGE(religion_coverage_average, PERCENT),
    RANGE(festival_bonus_cooldown, COUNT),
    RANGE(festival_small_bonus_cooldown, COUNT),
    WHOLE(reserved_43b4),
    RANGE(unemployment_seen, PERCENT),
    RANGE(sentiment_last, PERCENT),
    RANGE(sentiment_message_cooldown, COUNT),
    RANGE(sentiment_main_reason, REASON),
    RANGE(figures_hostile_countdown, COUNT),
    WHOLE(peace_spare),
    RANGE(gift_selected, GIFT),
    RANGE(months_since_gift, COUNT),
    RANGE(gifts_in_row, COUNT),
    WHOLE(reserved_43e8),
    RANGE(gift_name_variant, GIFT),
    RANGE(gift_cost, SAVINGS),
    RANGE(favour_salary_excess, COUNT),
    RANGE(favour_milestone_failed, COUNT),
    RANGE(favour_request_penalty, COUNT),
    RANGE(favour_last_year, PERCENT),
    RANGE(favour_trend, REASON),
    RANGE(natives_are_restless, FLAG),
    RANGE(natives_force_restless, FLAG),
    RANGE(mission_in_place, FLAG),
    RANGE(native_centre_x, TILE),
    RANGE(native_centre_y, TILE),
    RANGE(wage_level_sum_last_year, WAGE_SUM),
    RANGE(food_consumption_month, PEOPLE),
    RANGE(granaries_understaffed, BUILDINGS),
    RANGE(granaries_not_working, BUILDINGS),
    RANGE(granaries_not_working_with_food, BUILDINGS),
    WHOLE(reserved_4440),
    RANGE(forced_outbreak, FLAG),
    WHOLE(reserved_444c),
    RANGE(ship_blessing_active, FLAG),
    RANGE(enemy_kills_pending, COUNT),
    WHOLE(reserved_4458),
    RANGE(god_message_cooldown, COUNT),
    RANGE(food_consumed_last_month, GOODS),
    RANGE(food_delivered_last_month, GOODS),
    RANGE(food_delivered_this_month, GOODS),
    RANGE(riot_last_reason, REASON),
    RANGE(tax_income_estimate, MONEY),
    RANGE(tutorial_goal_weeks, COUNT),
    RANGE(type50_x, TILE),
    RANGE(type50_y, TILE),
    RANGE(type50_grid_offset, OFFSET),
    RANGE(type50_building_id, BUILDING_ID),
    RANGE(type50_placed, BUILDINGS),
    WHOLE(reserved_4484),
    RANGE(wharves_without_boat, BUILDINGS),
    RANGE(figures_enemies_this_tick, FIGURES),
    RANGE(wages_seen, WAGES),
    RANGE(population_level_1_or_less, PEOPLE),
    RANGE(population_level_10_or_more, PEOPLE),
    RANGE(figures_imperial_soldiers_this_tick, FIGURES),
    RANGE(emperor_army_timer, COUNT),
    RANGE(emperor_warnings, COUNT),
    RANGE(emperor_army_countdown, COUNT),
    RANGE(emperor_recall_posted, FLAG),
    RANGE(buildings_destroyed_by_enemies, BUILDINGS),
    RANGE(peaceful_years, COUNT),
    RANGE(distant_battle_city, TRADE_CITY),
    WHOLE(distant_battle_enemy_strength),
    WHOLE(distant_battle_roman_strength),
    WHOLE(distant_battle_months_until_battle),
    WHOLE(distant_battle_roman_months_to_travel_back),
    WHOLE(distant_battle_roman_months_to_travel_forth),
    WHOLE(distant_battle_city_foreign_months_left),
    WHOLE(triumphal_arches_earned),
    WHOLE(distant_battles_started),
    WHOLE(distant_battle_wins),
    WHOLE(distant_battle_enemy_months_traveled),
    WHOLE(distant_battle_roman_months_traveled),
    WHOLE(legion_count_city),
    WHOLE(legions_for_empire_service),
    WHOLE(reserved_44ee),
    WHOLE(legion_soldiers_total),
    WHOLE(triumphal_arches_placed),
    WHOLE(sound_death_citizen_index),
    WHOLE(sound_death_soldier_index),
    WHOLE(enemy_arrow_sound_countdown),
    RANGE(trade_centre_id, BUILDING_ID),
    RANGE(figures_soldiers_this_tick, FIGURES),
    WHOLE(sound_hit_countdown_legion),
    WHOLE(sound_hit_countdown_archer),
    WHOLE(sound_hit_countdown_club),
    WHOLE(enemy_cry_countdown_a),
    WHOLE(enemy_cry_countdown_b),
    WHOLE(sound_elephant_toggle),
    WHOLE(sound_hit_countdown_axe),
    WHOLE(sound_hit_countdown_wolf),
    WHOLE(wolf_howl_countdown),
    WHOLE(reserved_4505),
    RANGE(sentiment_inequality_toggle, FLAG),
    RANGE(emperor_armies_sent, COUNT),
    RANGE(emperor_army_size, FIGURES),
    RANGE(figures_imperial_soldiers_killed, COUNT),
    RANGE(heavy_legion_count, REASON),
    RANGE(population_highest, PEOPLE),
    RANGE(wages_estimate_this_year, MONEY),
    RANGE(wine_sources, BUILDINGS),
    RANGE(prosperity_cap, PERCENT),
    RANGE(road_networks, ROAD_NETWORK),
    RANGE(houses_requiring_second_wine, BUILDINGS),
    RANGE(drifter_special_pending, FLAG),
    RANGE(chariots_alive, FIGURES),
    RANGE(hippodrome_message_shown, FLAG),
    RANGE(colosseum_message_shown, FLAG),
    RANGE(emigration_message_shown, FLAG),
    RANGE(mission_lost_shown, FLAG),
    RANGE(mission_won_shown, FLAG),
    RANGE(rank_autosave_done, FLAG),
    RANGE(tutorial_fire_stage_done, FLAG),
    RANGE(tutorial_health_stage_done, FLAG),
    RANGE(figures_attacking_natives_this_tick, FIGURES),
    WHOLE(reserved_45ac),
}};

namespace {

// The rows tile the record: each starts where the one before it ends, and the
// last ends with the record, so a field added in reserved bytes needs its row.
constexpr bool rows_tile_the_record(const std::array<CityFieldRange, CITY_FIELD_RANGES>& rows) {
    // The byte where the next row must begin. After a row at offset 4 with width 2 and count 3 it
    // is 10, and a next row at 12 would leave a gap.
    size_t at = 0;
    for (const CityFieldRange& r : rows) {
        // An empty range is refused as well: with lo above hi, a value would count as out of range
        // both before and after mending.
        if (r.offset != at || r.lo > r.hi) return false;
        at += size_t(r.width) * r.count;
    }
    // Catches a last field without a row, which no following offset would reveal. Padding at the
    // end counts too, so the record has to declare such bytes as a field.
    return at == sizeof(CityRecord);
}

}  // namespace
// Checked by the compiler, so the run-time functions below do not test offsets or widths
// themselves.
static_assert(rows_tile_the_record(city_field_ranges));

// The index i runs from 0 to row.count - 1 and is not checked here. With offset 40, width 2 and i
// = 3 the element starts at byte 46. The result is widened to 32 bits with the sign the field
// declares.
int32_t city_field_get(const void* record, const CityFieldRange& row, int32_t i) {
    const uint8_t* p = static_cast<const uint8_t*>(record) + row.offset + size_t(i) * row.width;
    // The cast decides how the same byte is read: 0xFF is -1 in a signed field and 255 in an
    // unsigned one, and the caller's range test depends on it.
    if (row.width == 1) return row.is_signed ? int32_t(int8_t(p[0])) : int32_t(p[0]);
    if (row.width == 2) {
        uint16_t v;
        // memcpy copies the bytes without requiring p to be aligned or to point at an object of
        // this type.
        std::memcpy(&v, p, 2);
        return row.is_signed ? int32_t(int16_t(v)) : int32_t(v);
    }
    // Width 4 is the remaining case and is read as signed whatever is_signed says, so the bounds
    // of such a row must fit int32_t.
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void city_field_set(void* record, const CityFieldRange& row, int32_t i, int32_t value) {
    uint8_t* p = static_cast<uint8_t*>(record) + row.offset + size_t(i) * row.width;
    // Going through unsigned keeps the two's complement bits, so -1 becomes 0xFFFF in 16 bits and
    // reads back as -1 from a signed field.
    const uint32_t v = uint32_t(value);
    if (row.width == 1) p[0] = uint8_t(v);
    else if (row.width == 2) {
        const uint16_t h = uint16_t(v);
        std::memcpy(p, &h, 2);
    } else {
        std::memcpy(p, &v, 4);
    }
}

// Records are treated alike, whether or not their active flag is set. Fields are judged one by
// one, so relations between them, such as the population against the sum of its age cells, are not
// looked at here. The result counts elements, not fields: an array with three stray cells adds 3.
int32_t city_records_mend() {
    int32_t mended = 0;
    for (CityRecord& c : city_records)
        for (const CityFieldRange& row : city_field_ranges)
            for (int32_t i = 0; i < row.count; i++) {
                const int32_t v = city_field_get(&c, row, i);
                if (v >= row.lo && v <= row.hi) continue;
                // The nearer bound is taken: in a PERCENT field 130 becomes 100 and, if the field
                // is signed, -4 becomes 0. As both bounds fit the field, a second run finds
                // nothing more to mend.
                city_field_set(&c, row, i, v < row.lo ? row.lo : row.hi);
                mended++;
            }
    return mended;
}
