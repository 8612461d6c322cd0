/*
 * Runs the emperor's side of the game as counters in the player's CityRecord, each call moving
 * them on by one step. Weekly, emperor_update steps the debt stages and then the anger over low
 * favour, so favour lost through debt counts in the same week's anger check. Monthly,
 * invasion_distant_battle_monthly runs one phase of a distant battle: start, approach, the
 * legions' return or the lost city's foreign period. battle_fought ends the approach and sets the
 * counters that choose the phases after it.
 */
#include "scenario/emperor.h"

#include <algorithm>

#include "city/city_message.h"
#include "city/city_update.h"
#include "city/finance.h"
#include "city/ratings.h"
#include "city/sim_hooks.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"

namespace {

constexpr int32_t FAVOUR_RECALL = 35;
constexpr int32_t FAVOUR_HOLD = 22;
constexpr int32_t FAVOUR_ANGRY = 10;
constexpr int32_t RECALL_TIMER = 176;  // the 17th week with the army on the map
constexpr int32_t DEBT_STAGE_MONTHS = 12;
constexpr int32_t BATTLE_MARKERS_MIN = 5;

void post_popup(int32_t type, int32_t param1 = 0, int32_t param2 = 0) {
    city_message_popup_flag = 1;
    city_message_post(type, param1, param2);
}

CityRecord& city() { return city_records[CITY_PLAYER]; }

int imperial_soldiers_on_map() { return city().figures_imperial_soldiers_this_tick != 0; }

// Books the loan in the treasury and as a donation before the totals and the tribute estimate are
// worked out again. If the loan does not lift the treasury to zero, the next weekly step finds
// state 1 and goes straight to stage 2.
void debt_rescue(CityRecord& c) {
    c.treasury += scenario_settings.rescue_loan;
    c.donations_this_year += scenario_settings.rescue_loan;
    finance_sum_totals();
    finance_estimate_tribute();
    c.debt_state = 1;
    c.months_in_debt = 0;
    post_popup(MESSAGE_DEBT_BAILOUT);
    rating_prosperity_penalty();
}

// Stages 2 and 3 count the months in debt; 1 when a year of them is over.
int debt_year_over(CityRecord& c, int32_t reentry_message) {
    // debt_step leaves -1 while the treasury is not negative, so it marks a fresh fall into debt:
    // the stage is announced again and its year starts from zero.
    if (c.months_in_debt == -1) {
        post_popup(reentry_message);
        c.months_in_debt = 0;
    }
    if (week == 0) c.months_in_debt += 1;
    if (c.months_in_debt < DEBT_STAGE_MONTHS) return 0;
    c.months_in_debt = 0;
    return 1;
}

void debt_step(CityRecord& c) {
    if (c.treasury >= 0) {
        // Only the month count is reset. debt_state stays, so a city that falls into debt again
        // resumes at its old stage and gets no second rescue loan.
        c.months_in_debt = -1;
        return;
    }
    switch (c.debt_state) {
    case 0: debt_rescue(c); break;
    case 1:
        c.debt_state = 2;
        c.months_in_debt = 0;
        post_popup(MESSAGE_DEBT_STAGE_2);
        rating_favour_add(-5);
        break;
    case 2:
        if (!debt_year_over(c, MESSAGE_DEBT_STAGE_2)) break;
        // The stage advances even with imperial soldiers on the map; just the message and the
        // favour loss are left out.
        c.debt_state = 3;
        if (!imperial_soldiers_on_map()) {
            post_popup(MESSAGE_DEBT_STAGE_3);
            rating_favour_add(-10);
        }
        break;
    case 3:
        if (!debt_year_over(c, MESSAGE_DEBT_STAGE_3)) break;
        c.debt_state = 4;
        // The cap equals FAVOUR_ANGRY, the level at which anger_step starts its warnings. State 4
        // has no further steps.
        if (!imperial_soldiers_on_map()) rating_favour_cap(10);
        break;
    default: break;
    }
}

int32_t imperial_army_size(int32_t armies_sent) {
    switch (armies_sent) {
    case 0: return 32;
    case 1: return 64;
    case 2: return 96;
    default: return 144;
    }
}

void send_army(CityRecord& c) {
    int32_t size = imperial_army_size(c.emperor_armies_sent);
    int32_t at = invasion_spawn(INVASION_KIND_IMPERIAL, size, 0, 2, INVASION_ENTRY_EMPEROR);
    // When no army was placed nothing is recorded, so the next attempt has the same size.
    if (at <= 0) return;
    c.emperor_armies_sent += 1;
    c.emperor_army_timer = EMPEROR_ARMY_WEEKS;
    c.emperor_recall_posted = 0;
    post_popup(MESSAGE_EMPEROR_ARMY, invasion_last_id, at);
    c.emperor_army_size = size;
    c.figures_imperial_soldiers_killed = 0;
}

// Handles one of three situations a week: an army on the map, an army wiped out, or neither, when
// the countdown and the warnings run. While soldiers are present the countdown to the next army
// stands still.
void anger_step(CityRecord& c) {
    if (c.figures_imperial_soldiers_this_tick != 0) {
        c.emperor_army_timer -= 1;
        // The timer starts at 192, so it first falls below 176 in week 17, at 175. Before that,
        // favour of 35 or more falls through to the hold branch.
        if (c.rating_favour >= FAVOUR_RECALL && c.emperor_army_timer < RECALL_TIMER) {
            emperor_army_recall();
        } else if (c.rating_favour >= FAVOUR_HOLD) {
            // The timer runs on below zero, so the message is posted at most once an army, and
            // from then on the army is no longer held.
            if (c.emperor_army_timer > 0) emperor_army_set_wait();
            else if (c.emperor_army_timer == 0) post_popup(MESSAGE_EMPEROR_ARMY_STAYS);
        }
        return;
    }
    if (c.figures_imperial_soldiers_killed != 0 && c.figures_imperial_soldiers_killed >= c.emperor_army_size) {
        // Both fields are cleared so that the same defeat is not rewarded again next week.
        c.figures_imperial_soldiers_killed = 0;
        c.emperor_army_size = 0;
        if (c.rating_favour < FAVOUR_RECALL) {
            rating_favour_add(10);
            post_popup(c.emperor_armies_sent >= 3   ? MESSAGE_EMPEROR_ARMY_DEFEATED_3
                       : c.emperor_armies_sent == 2 ? MESSAGE_EMPEROR_ARMY_DEFEATED_2
                                                    : MESSAGE_EMPEROR_ARMY_DEFEATED_1);
        }
        return;
    }
    if (c.emperor_army_countdown > 0) {
        c.emperor_army_countdown -= 1;
        if (c.emperor_army_countdown == 0) send_army(c);
    }
    // This also applies in the week send_army was called, as the countdown is then 0: with favour
    // still at 10 or less, the next 192 weeks start at once.
    if (c.emperor_army_countdown <= 0 && c.rating_favour <= FAVOUR_ANGRY) {
        c.emperor_warnings += 1;
        c.emperor_army_countdown = EMPEROR_ARMY_WEEKS;
        // Only the first warning has a message; a pop-up asked for without
        // one would fall on whatever message came next.
        if (c.emperor_warnings == 1) post_popup(MESSAGE_EMPEROR_WARNING);
    }
}

// The imperial armies' formations: wait_ticks and waver_count set where not -1.
void emperor_formations_of_army_set(int16_t wait_ticks, int16_t waver_count) {
    for (int32_t id = 1; id < FORMATION_CAPACITY; id++) {
        FormationRecord& m = formations[id];
        if (!m.in_use || m.figure_type != FIGURE_ENEMY_LEGION_HEAVY) continue;
        if (wait_ticks != -1) m.wait_ticks = wait_ticks;
        if (waver_count != -1) m.waver_count = static_cast<uint8_t>(waver_count);
    }
}

}  // namespace

void emperor_update() {
    CityRecord& c = city();
    debt_step(c);
    anger_step(c);
}

void emperor_army_set_wait() { emperor_formations_of_army_set(20, -1); }

void emperor_army_recall() {
    emperor_formations_of_army_set(-1, 1);
    CityRecord& c = city();
    // anger_step repeats the recall each week while favour stays high; send_army clears this flag
    // for the next army.
    if (c.emperor_recall_posted == 0) {
        c.emperor_recall_posted = 1;
        post_popup(MESSAGE_EMPEROR_ARMY_RECALLED);
    }
}

// ---- distant battles ----

namespace {

int battle_under_way(const CityRecord& c) {
    return c.distant_battle_months_until_battle > 0 || c.distant_battle_roman_months_to_travel_back > 0 ||
           c.distant_battle_roman_months_to_travel_forth > 0 || c.distant_battle_city_foreign_months_left > 0;
}

// An entry that falls due with fewer than five markers on either path, or during another battle,
// is dropped and not postponed, because its year and month will not match again.
int battle_start(CityRecord& c) {
    const ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (s.invasion_type[i] != INVASION_TYPE_DISTANT_BATTLE) continue;
        if (year != s.start_year + s.invasion_year[i] || month != s.invasion_month[i]) continue;
        if (s.legion_marker_count < BATTLE_MARKERS_MIN || s.enemy_marker_count < BATTLE_MARKERS_MIN ||
            battle_under_way(c))
            return 0;
        post_popup(MESSAGE_REQUEST_TROOPS);
        c.distant_battle_enemy_months_traveled = 1;
        c.distant_battle_roman_months_traveled = 1;
        c.distant_battle_months_until_battle = DISTANT_BATTLE_MONTHS;
        c.distant_battle_enemy_strength = static_cast<uint8_t>(s.invasion_amount[i] & 0xFF);
        c.distant_battles_started = static_cast<uint8_t>(c.distant_battles_started + 1);
        c.distant_battle_roman_months_to_travel_back = 0;
        c.distant_battle_roman_months_to_travel_forth = 0;
        return 1;
    }
    return 0;
}

void city_lost(CityRecord& c) {
    empire_threatened_city_lost();
    c.distant_battle_city_foreign_months_left = DISTANT_BATTLE_MONTHS;
}

// The months the legions still need decide the result: 0 means no army, 3 or more is too late, and
// 1 or 2 is near enough to fight. Legions that turn back need as many months as the number of the
// marker they had reached.
void battle_fought(CityRecord& c) {
    if (c.distant_battle_roman_months_to_travel_forth <= 0) {
        post_popup(MESSAGE_DISTANT_BATTLE_NO_ARMY);
        rating_favour_add(-50);
        city_lost(c);
    } else if (c.distant_battle_roman_months_to_travel_forth > 2) {
        post_popup(MESSAGE_DISTANT_BATTLE_TOO_LATE);
        rating_favour_add(-25);
        city_lost(c);
        c.distant_battle_roman_months_to_travel_back = static_cast<uint8_t>(std::max<int32_t>(0, c.distant_battle_roman_months_traveled));
    } else if (invasion_distant_battle_outcome()) {
        post_popup(MESSAGE_DISTANT_BATTLE_WON);
        rating_favour_add(25);
        c.triumphal_arches_earned = static_cast<uint8_t>(c.triumphal_arches_earned + 1);
        if (sim_hooks.build_menu_refresh) sim_hooks.build_menu_refresh();
        c.distant_battle_wins = static_cast<uint8_t>(c.distant_battle_wins + 1);
        c.distant_battle_city_foreign_months_left = 0;
        c.distant_battle_roman_months_to_travel_back = static_cast<uint8_t>(std::max<int32_t>(0, c.distant_battle_roman_months_traveled));
    } else {
        post_popup(MESSAGE_DISTANT_BATTLE_LOST);
        rating_favour_add(-10);
        city_lost(c);
        c.distant_battle_roman_months_traveled = 0;
    }
    c.distant_battle_months_until_battle = 0;
    c.distant_battle_enemy_months_traveled = 0;
    c.distant_battle_roman_months_to_travel_forth = 0;
}

void battle_approach(CityRecord& c) {
    const int32_t legion_markers = scenario_settings.legion_marker_count;
    const int32_t enemy_markers = scenario_settings.enemy_marker_count;
    int32_t left = c.distant_battle_months_until_battle - 1;
    c.distant_battle_months_until_battle = static_cast<uint8_t>(left);
    if (left <= 0) {
        battle_fought(c);
        return;
    }
    // The enemy waits at marker 1, then moves one marker a month: with 8 markers, 8 months left
    // gives 1, 7 gives 2, and 1 gives 8, the last.
    int32_t enemy_place = left >= enemy_markers ? 1 : enemy_markers - left + 1;
    c.distant_battle_enemy_months_traveled = static_cast<int8_t>(enemy_place);
    int32_t forth = c.distant_battle_roman_months_to_travel_forth;
    if (forth < 1) return;
    // Legions with more markers ahead than the enemy cover two months' travel in one. The count
    // stops at 1, because 0 would be read as no army.
    int32_t roman_path = legion_markers - c.distant_battle_roman_months_traveled;
    int32_t enemy_path = enemy_markers - enemy_place;
    forth = std::max(1, forth - (roman_path > enemy_path ? 2 : 1));
    c.distant_battle_roman_months_to_travel_forth = static_cast<uint8_t>(forth);
    // With 10 markers, 4 months to go means marker 7 and 1 month means marker 10. The upper bound
    // is kept at 1 or more because std::clamp needs it no lower than the lower bound.
    int32_t place = std::clamp(legion_markers + 1 - forth, 1, std::max(1, legion_markers));
    c.distant_battle_roman_months_traveled = static_cast<int8_t>(place);
}

void legions_return(CityRecord& c) {
    int32_t back = c.distant_battle_roman_months_to_travel_back - 1;
    c.distant_battle_roman_months_to_travel_back = static_cast<uint8_t>(back);
    // The months left double as the marker number, so the legions step back one marker a month.
    c.distant_battle_roman_months_traveled = static_cast<int8_t>(back);
    if (back > 0) return;
    post_popup(c.distant_battle_city_foreign_months_left != 0 ? MESSAGE_LEGIONS_RETURN_DEFEATED
                                                              : MESSAGE_LEGIONS_RETURN_VICTORIOUS,
               0, c.exit_point_grid_offset);
    c.distant_battle_roman_months_traveled = 0;
    formation_legions_return();
}

void foreign_period(CityRecord& c) {
    int32_t left = c.distant_battle_city_foreign_months_left - 1;
    c.distant_battle_city_foreign_months_left = static_cast<uint8_t>(left);
    if (left > 0) return;
    post_popup(MESSAGE_DISTANT_CITY_THREATENED_AGAIN);
    empire_threatened_city_restore();
}

}  // namespace

void invasion_distant_battle_monthly() {
    if (editor_mode) return;
    CityRecord& c = city();
    // A battle that begins this month is not stepped as well, so it keeps its full 24 months. The
    // order of the tests below makes the foreign period wait until the legions are home.
    if (battle_start(c)) return;
    if (c.distant_battle_months_until_battle > 0) battle_approach(c);
    else if (c.distant_battle_roman_months_to_travel_back > 0) legions_return(c);
    else if (c.distant_battle_city_foreign_months_left > 0) foreign_period(c);
}

int32_t distant_battle_losses(int32_t roman, int32_t enemy) {
    // No legions' strength at all (none sent, or a sum that ran out of its
    // byte) is a defeat: there is nobody to win with.
    if (roman <= 0 || roman < enemy) return 100;
    // Strengths of 80 and 60 give 20 * 100 / 80 = 25, which is not below 25 and so costs 25
    // percent. With an enemy strength above 0 the margin stays under 100.
    int32_t margin = (roman - enemy) * 100 / roman;
    if (margin < 10) return 70;
    if (margin < 25) return 50;
    if (margin < 50) return 25;
    if (margin < 75) return 15;
    if (margin < 100) return 10;
    return 5;
}

int invasion_distant_battle_outcome() {
    const CityRecord& c = city();
    int32_t losses = distant_battle_losses(c.distant_battle_roman_strength, c.distant_battle_enemy_strength);
    formation_legions_apply_losses(losses);
    return losses < 100;
}

namespace {
// Changes the type in trade_cities, not in the empire's objects; an index of 0 or outside the
// table is ignored.
void set_threatened_type(uint8_t type) {
    int32_t tc = city().distant_battle_city;
    if (tc > 0 && tc < TRADE_CITY_COUNT) trade_cities[size_t(tc)].city_type = type;
}
}  // namespace

void empire_threatened_city_restore() { set_threatened_type(EMPIRE_CITY_THREATENED); }
void empire_threatened_city_lost() { set_threatened_type(EMPIRE_CITY_FOREIGN); }
