// The weekly trader spawning: each open route sends a caravan (with two
// donkeys) or a ship when its delay has run out and it has a free slot for
// the level of its trade; at most one trader leaves in a week.
#include "map/city_record.h"
#include "city/building_count.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"

namespace {

constexpr uint8_t ACTION_CARAVAN_CREATED = 100;
constexpr uint8_t ACTION_SHIP_CREATED = 110;

// 1, 2 or 3 by the route limits of the resources the city trades (rounded up
// over several), 0 when it trades none.
int32_t trade_level_of(const TradeCity& t) {
    // A traded resource whose limit is 0 adds nothing to the sum but still counts, so it pulls the
    // average down.
    int32_t sum = 0, count = 0;
    for (int32_t r = 1; r < TRADE_RESOURCES; r++) {
        if (!t.buys[r] && !t.sells[r]) continue;
        int32_t limit = trade_route_limits[t.route_id % TRADE_ROUTE_COUNT][r];
        sum += limit == 15 ? 1 : limit == 25 ? 2 : limit == 40 ? 3 : 0;
        count++;
    }
    if (count == 0) return 0;
    // Rounds the average up: limits 15 and 25 give sum 3 over 2 resources, (3 + 1) / 2 = 2. When
    // every limit is 0 the result stays 0.
    return (sum + count - 1) / count;
}

int32_t make_trader(int32_t type, int32_t x, int32_t y, int32_t city, uint8_t action) {
    int32_t id = figure_create(city_current, type, x, y, 0);
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    f->empire_city_id = static_cast<uint8_t>(city);
    f->action_state = action;
    f->wait_ticks = 10;
    return id;
}

// Creates the trader of entry i into its slot; the id, 0 when none was made.
int32_t send_trader(TradeCity& t, int32_t i, int16_t& slot) {
    CityRecord& c = city_current_record();
    if (t.is_sea_route) {
        // Refusing here leaves the slot as it was, so the route can try again later.
        if (c.nof_docks <= 0 || !trade_river_entry_set() || c.sea_trade_problem_weeks != 0) return 0;
        int32_t id = make_trader(FIGURE_TRADE_SHIP, scenario_settings.river_entry_x,
                                 scenario_settings.river_entry_y, i, ACTION_SHIP_CREATED);
        // A failed creation stores 0, which is also the mark of a free slot.
        slot = static_cast<int16_t>(id);
        return id;
    }
    if (c.land_trade_problem_weeks != 0) return 0;
    int32_t id = make_trader(FIGURE_TRADE_CARAVAN, c.entry_point_x, c.entry_point_y, i, ACTION_CARAVAN_CREATED);
    slot = static_cast<int16_t>(id);
    if (!id) return 0;
    int32_t leader = id;
    // The donkeys form a chain: the first follows the caravan, the second follows the first
    // donkey. If one cannot be created the caravan still travels with those it has.
    for (int k = 0; k < 2; k++) {
        int32_t donkey = figure_create(city_current, FIGURE_TRADE_CARAVAN_DONKEY, c.entry_point_x, c.entry_point_y, 0);
        FigureRecord* f = figure_get(donkey);
        if (!f) break;
        f->action_state = ACTION_CARAVAN_CREATED;
        f->leader_id = static_cast<int16_t>(leader);
        leader = donkey;
    }
    return id;
}

}  // namespace

int trade_river_entry_set() {
    return map_tile_inside(scenario_settings.river_entry_x, scenario_settings.river_entry_y);
}

void trade_spawn_traders() {
    CityRecord& c = city_current_record();
    c.sea_routes_open = 0;
    c.land_routes_open = 0;
    // The city's own wine industry counts as one source however many workshops work; each open
    // city selling wine adds one more while the trade status is 1.
    c.wine_sources = building_count_industry_working[RESOURCE_WINE] > 0 ? 1 : 0;
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        const TradeCity& t = trade_cities[size_t(i)];
        if (t.in_use && t.is_open && t.sells[RESOURCE_WINE] && c.trade_status[RESOURCE_WINE] == 1) c.wine_sources++;
    }
    // Counted down before the routes are visited, so a value of 1 reaches 0 here and no longer
    // holds back a trader in this same call.
    if (c.sea_trade_problem_weeks > 0) c.sea_trade_problem_weeks--;
    if (c.land_trade_problem_weeks > 0) c.land_trade_problem_weeks--;

    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        TradeCity& t = trade_cities[size_t(i)];
        if (!t.in_use || !t.is_open) continue;
        if (t.is_sea_route) {
            if (c.nof_docks <= 0) {
                // One countdown serves all sea routes and drops by one for each open route reached
                // without a dock, so two such routes use it up twice as fast.
                int32_t& countdown = *trade_no_dock_countdown;
                if (countdown > 0) {
                    countdown--;
                } else {
                    if (trade_post_message) trade_post_message(MESSAGE_NO_WORKING_DOCK);
                    countdown = TRADE_NO_DOCK_REPEAT;
                }
                continue;
            }
            if (!trade_river_entry_set()) continue;
            c.sea_routes_open++;
        } else {
            c.land_routes_open++;
        }
        int32_t level = trade_level_of(t);
        if (level < 1 || t.trader_block) continue;
        int16_t* slot = nullptr;
        // The level caps the traders out at once: level 2 looks only at the first two slots, even
        // if the third is free.
        for (int32_t k = 0; k < level && k < TRADE_TRADER_SLOTS && !slot; k++)
            if (t.trader_ids[k] == 0) slot = &t.trader_ids[k];
        if (!slot) continue;
        // The delay runs only while a slot is free and the route is not blocked. From 4 it takes
        // four visits to reach 0, and the fifth sends the trader.
        if (t.trader_delay > 0) {
            t.trader_delay--;
            continue;
        }
        // Set before the attempt, so a trader that could not be sent also costs the full delay.
        t.trader_delay = t.is_sea_route ? TRADE_SEA_DELAY : TRADE_LAND_DELAY;
        if (send_trader(t, i, *slot)) return;
    }
}
