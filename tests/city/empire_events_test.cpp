// The empire acting on the city through the year: a map whose schedule holds
// a request, an enemy invasion, a price change and a demand change, played
// headless month by month, and the messages and records each leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame.h"
#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/warehouse.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"

namespace {

// Plays a whole city through 22 calendar months and checks the messages, prices, limits and stores
// that the scheduled events change. schedule() writes the events into the map's settings while the
// scene is built, and SetUp() then hooks the message poster so that posts land in posted with
// their date and favour. The test moves time with run_month() and looks posts up with of_type().
// Posts pile up over the run, so counts are totals so far, not those of one month.
constexpr int32_t TICKS_PER_MONTH = SIM_TICKS_PER_WEEK * SIM_WEEKS_PER_MONTH;
constexpr int32_t LANDING_X = 30, LANDING_Y = 0;

// The trade route of empire 0 whose city sells the resource at the middle
// yearly level (the kit gives sold goods 25 loads a year).
struct RouteGood {
    int32_t route, resource;
};
RouteGood route_good;

// The empire is loaded ahead of the search because the demand change needs a real route and
// resource, read from the loaded objects. With no matching city route_good keeps its zeros, which
// the test's first assertion catches. Event years are offsets from the start year, so 1 means the
// second year.
void schedule(ScenarioSettings& s) {
    s.empire_id = 0;
    empire_current = 0;
    empire_load(1);
    for (const EmpireObject& o : empire_objects)
        if (o.in_use && o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_TRADE && o.sell_list[0]) {
            route_good = {o.route_id, o.sell_list[0]};
            break;
        }
    s.request_year[0] = 0;
    s.request_resource[0] = RESOURCE_POTTERY;
    s.request_amount[0] = 3;
    s.request_deadline_years[0] = 5;
    s.request_favour[0] = 8;
    s.invasion_type[0] = INVASION_TYPE_ENEMY;
    s.invasion_year[0] = 1;
    s.invasion_amount[0] = 20;
    s.invasion_from[0] = 0;
    s.enemy_id = 0;  // a local tribe: invader kind 0
    s.invasion_point_x[0] = LANDING_X;
    s.invasion_point_y[0] = LANDING_Y;
    s.price_change_year[0] = 1;
    s.price_change_resource[0] = RESOURCE_WHEAT;
    s.price_change_amount[0] = 10;
    s.price_change_is_rise[0] = 1;
    s.demand_change_year[0] = 1;
    s.demand_change_route[0] = static_cast<uint8_t>(route_good.route);
    s.demand_change_resource[0] = static_cast<uint8_t>(route_good.resource);
    s.demand_change_is_rise[0] = 1;
}

struct Posted {
    int32_t type, param1, param2, popup, year, month, favour;
};
// Kept at file scope because the hook is a lambda without captures and can reach no fixture
// member.
std::vector<Posted> posted;

struct EmpireEvents : ::testing::Test {
    PlayScene scene{schedule};
    // Runs after the scene member is built, so messages posted while the city is being set up are
    // not in the record.
    void SetUp() override {
        posted.clear();
        city_message_posted_hook = [](int32_t entry, int) {
            const CityMessage& m = city_messages[entry];
            posted.push_back({m.type, m.param1, m.param2, city_message_popup_flag, year, month,
                              city_records[CITY_PLAYER].rating_favour});
        };
    }
    // Runs one calendar month; returns the favour just before its month step.
    static int32_t run_month() {
        // The month step falls in the last tick. Stopping one tick short gives a favour that
        // differs from the later one by that tick's work alone, provided the run began on a month
        // boundary.
        for (int32_t t = 0; t < TICKS_PER_MONTH - 1; t++) sim_tick();
        int32_t favour = city_records[CITY_PLAYER].rating_favour;
        sim_tick();
        return favour;
    }
    static std::vector<Posted> of_type(int32_t type) {
        std::vector<Posted> v;
        for (const Posted& p : posted)
            if (p.type == type) v.push_back(p);
        return v;
    }
};

TEST_F(EmpireEvents, EachScheduledEventHappensInItsMonth) {
    const ScenarioSettings& s = scenario_settings;
    const int32_t start = s.start_year;
    ASSERT_GT(route_good.route, 0);
    // The loop's 22 months depend on this range: month 9 of the second year is step 12 + 9 = 21
    // counting from 0, the last one run.
    for (int32_t m : {s.request_month[0], s.invasion_month[0], s.price_change_month[0], s.demand_change_month[0]}) {
        EXPECT_GE(m, 2);
        EXPECT_LE(m, 9);
    }
    EXPECT_EQ(s.request_months_left[0], 60);

    // Three loads of pottery in a warehouse: the request can be met from storage.
    play_place(BUILDING_ROAD, 10, 9, 12, 9);
    int32_t w = play_place(BUILDING_WAREHOUSE, 10, 10);
    play_settle_buildings();
    ASSERT_GT(w, 0);
    warehouses_add_resource(CITY_PLAYER, RESOURCE_POTTERY, 3);
    warehouse_update_stocks(CITY_PLAYER);
    ASSERT_EQ(warehouse_amount_of(w, RESOURCE_POTTERY), 3);

    // The warnings of the invasion: seven landing points of group 1, visible
    // 12 x 1 + month - 12 x n months from now.
    int32_t warnings = 0;
    for (int32_t k = 1; k < INVASION_WARNING_COUNT; k++) {
        const InvasionWarning& iw = invasion_warnings[size_t(k)];
        if (!iw.in_use) continue;
        warnings++;
        EXPECT_EQ(iw.landing_group, 1);
        // With the invasion in month 5, point 1 gives 12 + 5 - 12 = 5 and point 2 gives -7: the
        // points from 2 on are overdue from the start, and point 1 comes into view after five
        // month steps, those of months 0 to 4.
        EXPECT_EQ(iw.months_until_visible, 12 + s.invasion_month[0] - 12 * iw.point_number);
        EXPECT_EQ(iw.invasion_entry, 0);
    }
    EXPECT_EQ(warnings, 7);
    EXPECT_EQ(invasion_warning_active(), 0);

    city_records[CITY_PLAYER].rating_favour = 40;
    const int32_t wheat_buy = trade_prices[RESOURCE_WHEAT].buy_price;
    const int32_t wheat_sell = trade_prices[RESOURCE_WHEAT].sell_price;
    const int32_t limit = trade_route_limits[route_good.route][route_good.resource];
    EXPECT_EQ(limit, 25);
    int32_t sent_year = 0, sent_month = -1;
    for (int32_t n = 0; n < 22; n++) {
        // Read before the run, which moves the calendar on; posts of that month's step still carry
        // this date.
        const int32_t y = year, m = month;
        const int32_t favour_before = run_month();
        if (n == 0) {
            // Points 2..7 are due at once: six warnings, none a pop-up.
            EXPECT_EQ(of_type(MESSAGE_INVASION_WARNING_CLASS2).size(), 1u);
            EXPECT_EQ(of_type(MESSAGE_INVASION_WARNING_CLASS3).size(), 5u);
            for (const Posted& p : posted)
                if (p.type == MESSAGE_INVASION_WARNING_CLASS2 || p.type == MESSAGE_INVASION_WARNING_CLASS3) {
                    EXPECT_EQ(p.popup, 0);
                }
            EXPECT_EQ(invasion_warning_active(), 1);
        }
        if (y == start && m == s.request_month[0]) {
            auto a = of_type(MESSAGE_REQUEST_NEW);
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(a[0].param1, 0);
            EXPECT_EQ(a[0].popup, 1);
            EXPECT_EQ(s.request_visible[0], 1);
            EXPECT_EQ(s.request_can_comply[0], 1);  // held already: no notice
            EXPECT_TRUE(of_type(MESSAGE_REQUEST_CAN_COMPLY).empty());
            ASSERT_EQ(request_check_dispatch(0), 1);
            request_dispatch(0);
            EXPECT_EQ(s.request_state[0], REQUEST_STATE_SENT);
            EXPECT_GE(s.request_months_left[0], 1);
            EXPECT_LE(s.request_months_left[0], 4);
            EXPECT_EQ(warehouse_amount_of(w, RESOURCE_POTTERY), 0);
            EXPECT_EQ(request_check_dispatch(0), 0);  // nothing left to send
            sent_year = y;
            sent_month = m;
        }
        // Looked for after every month, since the reply's date is drawn at dispatch. The block
        // below is skipped when no reply comes, so the count after the loop is what proves that
        // one did.
        auto received = of_type(MESSAGE_REQUEST_RECEIVED);
        if (!received.empty() && received[0].year == y && received[0].month == m) {
            // The favour was copied as the message was posted, so this also requires the reward to
            // be added before the post.
            EXPECT_EQ(received[0].favour, favour_before + 8);
            EXPECT_EQ(s.request_state[0], REQUEST_STATE_CLOSED);
            // Counts across the new year: sent in month 9 and received in month 1 gives 12 + 1 - 9
            // = 4.
            int32_t months = 12 * (y - sent_year) + m - sent_month;
            EXPECT_GE(months, 1);
            EXPECT_LE(months, 4);
        }
        // The countdown of point 1 equals the invasion month, so it runs out in the step of the
        // month before, thirteen months ahead of the landing.
        if (y == start && m == s.invasion_month[0] - 1) {
            EXPECT_EQ(of_type(MESSAGE_INVASION_WARNING_CLASS1).size(), 1u);
        }
        if (y == start + 1 && m == s.price_change_month[0]) {
            auto p = of_type(MESSAGE_PRICE_RISE);
            ASSERT_EQ(p.size(), 1u);
            EXPECT_EQ(p[0].param1, 10);
            EXPECT_EQ(p[0].param2, RESOURCE_WHEAT);
        }
        if (y == start + 1 && m == s.demand_change_month[0]) {
            // One rise moves the limit a whole level, from 25 to 40; the schedule gives no amount
            // for it.
            EXPECT_EQ(trade_route_limits[route_good.route][route_good.resource], 40);
        }
        if (y == start + 1 && m == s.invasion_month[0]) {
            auto inv = of_type(MESSAGE_ENEMY_INVASION);
            ASSERT_EQ(inv.size(), 1u);
            EXPECT_EQ(inv[0].popup, 1);
            EXPECT_EQ(inv[0].param1, invasion_last_id);
            EXPECT_EQ(inv[0].param2, map_grid_offset(LANDING_X, LANDING_Y));
            EXPECT_EQ(invasion_warning_active(), 0);
            for (const InvasionWarning& iw : invasion_warnings) EXPECT_EQ(iw.in_use, 0);
        }
    }
    EXPECT_EQ(of_type(MESSAGE_REQUEST_RECEIVED).size(), 1u);
    EXPECT_EQ(of_type(MESSAGE_ENEMY_INVASION).size(), 1u);
    // Both prices move by the same 10, so the gap between buying and selling stays as it was.
    EXPECT_EQ(trade_prices[RESOURCE_WHEAT].buy_price, wheat_buy + 10);
    EXPECT_EQ(trade_prices[RESOURCE_WHEAT].sell_price, wheat_sell + 10);
    // The route was never opened: its limit rose without a message.
    EXPECT_TRUE(of_type(MESSAGE_TRADE_DEMAND_UP).empty());
    EXPECT_TRUE(of_type(MESSAGE_REQUEST_REMINDER).empty());
}

}  // namespace
