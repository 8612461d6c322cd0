/*
 * Runs the scenario's timed events: the requests made of the city and the changes to trade limits
 * and prices. The setup functions draw a month for each filled entry, and the monthly functions
 * compare it, with the entry's year, against the running calendar. A request goes from open or
 * overdue to sent and then closed, or from overdue to refused; its state, months left and flags
 * sit in columns of scenario_settings indexed by entry. The dispatch functions serve the advisor's
 * list and take the goods, money or people from the city, after which the monthly step waits for
 * the reply.
 */
#include "scenario/request.h"

#include <algorithm>

#include "city/city_message.h"
#include "city/city_update.h"
#include "city/population.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "city/warehouse.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

constexpr int32_t REMINDER_MONTHS = 12;

void post_popup(int32_t type, int32_t param1, int32_t param2) {
    city_message_popup_flag = 1;
    city_message_post(type, param1, param2);
}

CityRecord& city() { return city_records[CITY_PLAYER]; }

// The low three bits give 0 to 7, so the month is 2 to 9. Callers step the generator with
// rand_next() first to get a fresh value.
int32_t drawn_month() { return (rand_a_bits7 & 7) + 2; }

// Resources 1..15 are goods; 16 money and 17 troops. Anything else from a
// file names nothing and the entry is left alone.
int request_used(int32_t i) {
    int32_t r = scenario_settings.request_resource[i];
    return r >= RESOURCE_WHEAT && r <= RESOURCE_TROOPS;
}

int is_goods(int32_t r) { return r >= RESOURCE_WHEAT && r <= RESOURCE_POTTERY; }

}  // namespace

void request_setup() {
    ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        // The generator steps for empty entries too, so the month drawn for an entry does not
        // depend on which earlier ones are filled.
        rand_next();
        if (!s.request_resource[i]) continue;
        s.request_month[i] = static_cast<uint8_t>(drawn_month());
        // The months left are one byte: a deadline past 21 years would wrap.
        int32_t months = std::clamp(s.request_deadline_years[i] * 12, 0, REQUEST_MONTHS_MAX);
        s.request_months_left[i] = static_cast<uint8_t>(months);
    }
}

// Goods and troops need at least the amount, but money needs strictly more: a treasury of 500 does
// not meet a request for 500, while a stock of 500 does. An index out of range or an unknown
// resource gives 0.
int request_city_holds(int32_t i) {
    if (i < 0 || i >= SCENARIO_SCHEDULE_COUNT || !request_used(i)) return 0;
    const ScenarioSettings& s = scenario_settings;
    const CityRecord& c = city();
    int32_t r = s.request_resource[i], amount = s.request_amount[i];
    if (r == RESOURCE_MONEY) return c.treasury > amount;
    // Troops leave as people with a load of weapons each.
    if (r == RESOURCE_TROOPS) return c.population >= amount && c.resource_stored[RESOURCE_WEAPONS] >= amount;
    return c.resource_stored[r] >= amount;
}

namespace {

// Counts down the 1 to 4 months set by request_dispatch and settles the request when they run out;
// with 3 set, the third monthly step does it. A reply sent in time earns the full favour, a late
// one half in whole numbers, so 5 gives 2.
void reply_arrives(int32_t i) {
    ScenarioSettings& s = scenario_settings;
    int32_t left = s.request_months_left[i] - 1;
    s.request_months_left[i] = static_cast<uint8_t>(std::max(0, left));
    if (left > 0) return;
    if (s.request_state[i] == REQUEST_STATE_SENT) {
        rating_favour_add(s.request_favour[i]);
        post_popup(MESSAGE_REQUEST_RECEIVED, i, 0);
    } else {
        rating_favour_add(s.request_favour[i] / 2);
        post_popup(MESSAGE_REQUEST_RECEIVED_LATE, i, 0);
    }
    // No case of request_monthly handles a closed request, so the favour is granted once.
    s.request_state[i] = REQUEST_STATE_CLOSED;
    s.request_visible[i] = 0;
}

// One month of a visible request. An open one that runs out turns overdue with a fresh count of
// REQUEST_GRACE_MONTHS, and when that runs out too it is refused. The outer else stands for the
// overdue state alone, as request_monthly passes on no others.
void announced_month(int32_t i) {
    ScenarioSettings& s = scenario_settings;
    CityRecord& c = city();
    // The tests below use this signed value; the stored byte is held at 0 because -1 would wrap to
    // 255.
    int32_t left = s.request_months_left[i] - 1;
    s.request_months_left[i] = static_cast<uint8_t>(std::max(0, left));
    if (s.request_state[i] == REQUEST_STATE_OPEN) {
        // An exact match makes the reminder fire once, on the step from 13 to 12. A one-year
        // deadline starts at 12 and goes straight to 11, without one.
        if (left == REMINDER_MONTHS) {
            post_popup(MESSAGE_REQUEST_REMINDER, i, 0);
        } else if (left <= 0) {
            post_popup(MESSAGE_REQUEST_OVERDUE, i, 0);
            s.request_state[i] = REQUEST_STATE_OVERDUE;
            s.request_months_left[i] = REQUEST_GRACE_MONTHS;
            rating_favour_add(-3);
            c.favour_request_penalty = 3;
        }
    } else if (left <= 0) {
        post_popup(MESSAGE_REQUEST_FAILED, i, 0);
        s.request_state[i] = REQUEST_STATE_REFUSED;
        s.request_visible[i] = 0;
        rating_favour_add(-5);
        // The penalty is set, not added up: the 5 of a refusal replaces the 3 of the overdue step,
        // while the rating itself loses both.
        c.favour_request_penalty = 5;
    }
    // A refused request is over: nothing to comply with any more.
    if (s.request_visible[i] && !s.request_can_comply[i] && request_city_holds(i)) {
        // Nothing in these functions lowers the flag again, so the message comes once even if the
        // stock drops and recovers. When the stock was there at the announcement, announce_if_due
        // has raised the flag already and no message follows.
        s.request_can_comply[i] = 1;
        post_popup(MESSAGE_REQUEST_CAN_COMPLY, i, 0);
    }
}

// 0 when the requests wait for the pottery of the first campaign mission.
int announce_if_due(int32_t i) {
    ScenarioSettings& s = scenario_settings;
    int32_t base = s.start_year;
    if (scenario_rank == 1 && settings_block.game_type == GAME_TYPE_CAMPAIGN) {
        if (!tutorial_pottery_done) return 0;
        // Here the request years count from the year the pottery was done: with that year 5 and a
        // request_year of 2, the request is due in year 7.
        base = tutorial_pottery_year;
    }
    // Year and month must both match, so an entry whose month has gone by is not announced later.
    if (year != base + s.request_year[i] || month != s.request_month[i]) return 1;
    s.request_visible[i] = 1;
    if (request_city_holds(i)) s.request_can_comply[i] = 1;
    int32_t r = s.request_resource[i];
    post_popup(r == RESOURCE_MONEY ? MESSAGE_REQUEST_MONEY : r == RESOURCE_TROOPS ? MESSAGE_REQUEST_TROOPS
                                                                                    : MESSAGE_REQUEST_NEW,
               i, 0);
    return 1;
}

}  // namespace

void request_monthly() {
    const ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (!request_used(i)) continue;
        switch (s.request_state[i]) {
        case REQUEST_STATE_SENT:
        case REQUEST_STATE_SENT_LATE: reply_arrives(i); break;
        case REQUEST_STATE_OPEN:
        case REQUEST_STATE_OVERDUE:
            // A 0 from announce_if_due ends the whole pass, since the wait for the pottery holds
            // for every entry alike.
            if (s.request_visible[i]) announced_month(i);
            else if (!announce_if_due(i)) return;
            break;
        default: break;
        }
    }
}

// Walks the advisor's lines in the order they are listed: the troop line first while a distant
// battle is pending and the troops have not set out, then the visible requests by index. Without a
// troop line and with entries 0 and 4 visible, row 1 finds entry 4 and gives 5 if the city can
// meet it. The added 1 keeps entry 0 apart from the 0 for no such line.
int32_t request_check_dispatch(int32_t row) {
    const CityRecord& c = city();
    if (c.distant_battle_months_until_battle > 0 && c.distant_battle_roman_months_to_travel_forth <= 0) {
        if (row == 0) {
            if (c.legion_count_city == 0) return REQUEST_TROOPS_NO_LEGIONS;
            if (c.legions_for_empire_service == 0) return REQUEST_TROOPS_NONE_CHOSEN;
            return REQUEST_TROOPS_READY;
        }
        row--;
    }
    const ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (!request_used(i) || !s.request_visible[i] || s.request_state[i] > REQUEST_STATE_OVERDUE) continue;
        if (row-- == 0) return request_city_holds(i) ? i + 1 : -1;
    }
    return 0;
}

void request_dispatch(int32_t i) {
    if (i < 0 || i >= SCENARIO_SCHEDULE_COUNT || !request_used(i)) return;
    ScenarioSettings& s = scenario_settings;
    CityRecord& c = city();
    // The state before sending decides between full and half favour when the reply arrives.
    s.request_state[i] = s.request_state[i] == REQUEST_STATE_OPEN ? REQUEST_STATE_SENT : REQUEST_STATE_SENT_LATE;
    // From here the column counts the 1 to 4 months until the reply, no longer the deadline.
    s.request_months_left[i] = static_cast<uint8_t>((rand_a_bits7 & 3) + 1);
    s.request_visible[i] = 0;
    int32_t r = s.request_resource[i], amount = s.request_amount[i];
    if (r == RESOURCE_MONEY) {
        c.treasury -= amount;
        c.expense_misc_this_year += amount;
    } else if (r == RESOURCE_TROOPS) {
        // Each person leaves with one weapon load, the same pair that request_city_holds tests.
        population_remove_for_request(amount);
        warehouses_remove_resource(CITY_PLAYER, RESOURCE_WEAPONS, amount);
    } else if (is_goods(r)) {
        warehouses_remove_resource(CITY_PLAYER, r, amount);
    }
}

// ---- demand and price changes ----

void trade_demand_changes_setup() {
    ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        rand_next();
        if (s.demand_change_year[i]) s.demand_change_month[i] = static_cast<uint8_t>(drawn_month());
    }
}

void trade_price_changes_setup() {
    ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        rand_next();
        if (s.price_change_year[i]) s.price_change_month[i] = static_cast<uint8_t>(drawn_month());
    }
}

namespace {

// Limits move along the steps 0, 15, 25 and 40, one step a change; any other value stays as it is.
int32_t limit_down(int32_t limit) {
    switch (limit) {
    case 40: return 25;
    case 25: return 15;
    case 15: return 0;
    default: return limit;
    }
}

int32_t limit_up(int32_t limit) {
    switch (limit) {
    case 0: return 15;
    case 15: return 25;
    case 25: return 40;
    default: return limit;
    }
}

int trade_resource_valid(int32_t r) { return r >= RESOURCE_WHEAT && r <= RESOURCE_POTTERY; }

}  // namespace

void trade_demand_changes_monthly() {
    const ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (!s.demand_change_year[i] || year != s.start_year + s.demand_change_year[i] ||
            month != s.demand_change_month[i])
            continue;
        int32_t route = s.demand_change_route[i], g = s.demand_change_resource[i];
        if (route >= TRADE_ROUTE_COUNT || !trade_resource_valid(g)) continue;
        // The limit moves on closed routes too, only without a message, so a route opened later
        // starts from the changed value. A limit already at its end is skipped silently.
        int32_t& limit = trade_route_limits[route][g];
        if (s.demand_change_is_rise[i]) {
            if (limit >= 40) continue;
            limit = limit_up(limit);
            if (trade_route_is_open(route)) post_popup(MESSAGE_TRADE_DEMAND_UP, trade_city_of_route(route), g);
        } else {
            if (limit <= 0) continue;
            limit = limit_down(limit);
            if (trade_route_is_open(route))
                post_popup(limit > 0 ? MESSAGE_TRADE_DEMAND_DOWN : MESSAGE_TRADE_DEMAND_NONE,
                           trade_city_of_route(route), g);
        }
    }
}

void trade_price_changes_monthly() {
    const ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (!s.price_change_year[i] || year != s.start_year + s.price_change_year[i] ||
            month != s.price_change_month[i])
            continue;
        int32_t g = s.price_change_resource[i], a = s.price_change_amount[i];
        if (!trade_resource_valid(g)) continue;
        ResourcePrice& p = trade_prices[size_t(g)];
        if (s.price_change_is_rise[i]) {
            p.buy_price += a;
            p.sell_price += a;
            post_popup(MESSAGE_PRICE_RISE, a, g);
        } else {
            // A fall shifts both prices alike, so their difference stays: 28 and 22 less 10 give
            // 18 and 12. When the selling price would reach 0, as with a fall of 22, they become 2
            // and 0 instead, and later falls pass over the resource.
            if (p.sell_price <= 0) continue;
            if (p.sell_price > a) {
                p.buy_price -= a;
                p.sell_price -= a;
            } else {
                p.buy_price = 2;
                p.sell_price = 0;
            }
            post_popup(MESSAGE_PRICE_FALL, a, g);
        }
    }
}
