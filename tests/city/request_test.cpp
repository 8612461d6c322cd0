// The emperor's requests through their states, and the demand and price
// changes, on a city started from a map and stepped month by month.
#include <gtest/gtest.h>

#include <vector>

#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/settings.h"

namespace {

// Handed to PlayScene by the fixture, so both requests are in the scenario settings when the city
// starts. Each test then finds the months and deadlines already worked out.
void requests(ScenarioSettings& s) {
    // Counted from the scenario's start year, not a calendar year; announce() adds the two.
    s.request_year[0] = 0;
    s.request_resource[0] = RESOURCE_MONEY;
    s.request_amount[0] = 500;
    s.request_deadline_years[0] = 5;
    s.request_favour[0] = 7;
    s.request_year[1] = 0;
    s.request_resource[1] = RESOURCE_WINE;
    s.request_amount[1] = 4;
    s.request_deadline_years[1] = 30;  // 360 months would not fit the byte
    s.request_favour[1] = 9;
}

// Gives every test a fresh scene and short names for the global settings and the player's city.
// step() runs one monthly update and returns the message types it posted, in order. It does not
// move the calendar, so months pass by the number of calls while year and month stay where the
// test put them.
struct RequestTest : ::testing::Test {
    PlayScene scene{requests};
    static ScenarioSettings& s() { return scenario_settings; }
    static CityRecord& c() { return city_records[CITY_PLAYER]; }
    static std::vector<int32_t> step() { return play_notices_posted_by(request_monthly); }
    // The calendar at the month the request is announced in.
    static void announce(int32_t i) {
        year = s().start_year + s().request_year[i];
        month = s().request_month[i];
    }
};

using Types = std::vector<int32_t>;

TEST_F(RequestTest, SetUpDrawsMonthsAndCapsTheDeadline) {
    // The month is drawn at random, so the test can check its range alone.
    for (int i = 0; i < 2; i++) {
        EXPECT_GE(s().request_month[i], 2);
        EXPECT_LE(s().request_month[i], 9);
    }
    // Five years of twelve months.
    EXPECT_EQ(s().request_months_left[0], 60);
    EXPECT_EQ(s().request_months_left[1], 255);
    EXPECT_EQ(s().request_month[2], 0);  // an empty entry draws nothing
}

// Follows one unpaid request through its whole life: 60 months to the deadline, 24 more while
// overdue, then refusal. The favour drops by 3 at the deadline and by 5 at the end.
TEST_F(RequestTest, AFiveYearRequestRemindsAtTwelveAndFallsDueAtZero) {
    // A resource of 0 makes the second entry empty, so its messages cannot mix with those of the
    // first.
    s().request_resource[1] = 0;
    // Less than the 500 asked for, so no message that the city can comply turns up in the quiet
    // months.
    c().treasury = 100;
    c().rating_favour = 50;
    announce(0);
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_MONEY});
    EXPECT_EQ(s().request_visible[0], 1);
    // The month of the announcement is not counted: the full 60 remain.
    EXPECT_EQ(s().request_months_left[0], 60);
    EXPECT_EQ(play_notices.back().popup, 1);
    EXPECT_EQ(play_notices.back().param1, 0);
    // 47 quiet months bring the count from 60 to 13, and the next call reaches 12 and reminds.
    for (int n = 0; n < 47; n++) EXPECT_TRUE(step().empty()) << n;
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_REMINDER});
    EXPECT_EQ(s().request_months_left[0], 12);
    // Eleven calls go from 12 down to 1; the one after reaches 0 and makes the request overdue.
    for (int n = 0; n < 11; n++) step();
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_OVERDUE});
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_OVERDUE);
    // The same counter starts again with the two years of grace.
    EXPECT_EQ(s().request_months_left[0], 24);
    EXPECT_EQ(c().rating_favour, 47);
    EXPECT_EQ(c().favour_request_penalty, 3);
    for (int n = 0; n < 23; n++) step();
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_FAILED});
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_REFUSED);
    EXPECT_EQ(s().request_visible[0], 0);
    EXPECT_EQ(c().rating_favour, 42);
    // Holds the latest penalty, not the sum of 3 and 5.
    EXPECT_EQ(c().favour_request_penalty, 5);
    EXPECT_TRUE(step().empty());  // refused is final
}

// Covers the affordability check, the payment and the delayed answer. The dispatch check returns
// -1 when the city cannot pay, 0 when the line is empty, and the request's index plus one when it
// can be sent.
TEST_F(RequestTest, MoneyIsSentOnlyAboveTheAmountAndLateGivesHalfTheFavour) {
    s().request_resource[1] = 0;
    c().treasury = 500;
    announce(0);
    step();
    EXPECT_EQ(s().request_can_comply[0], 0);
    EXPECT_EQ(request_check_dispatch(0), -1);  // exactly 500 is not enough
    EXPECT_EQ(request_check_dispatch(1), 0);   // no second line
    c().treasury = 501;
    // One coin over the amount is enough, and the monthly step notices it without any action by
    // the player.
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_CAN_COMPLY});
    EXPECT_TRUE(step().empty());  // told once
    EXPECT_EQ(request_check_dispatch(0), 1);

    // Set by hand to skip the 60 months it would take to get here.
    s().request_state[0] = REQUEST_STATE_OVERDUE;
    const int32_t misc = c().expense_misc_this_year;
    // Takes the request's index, while request_check_dispatch takes the advisor's line number.
    request_dispatch(0);
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_SENT_LATE);
    // 501 less the 500 sent.
    EXPECT_EQ(c().treasury, 1);
    EXPECT_EQ(c().expense_misc_this_year, misc + 500);
    EXPECT_EQ(s().request_visible[0], 0);
    // After sending, the deadline counter is used again for the months until the answer arrives, a
    // random 1 to 4.
    const int32_t wait = s().request_months_left[0];
    ASSERT_GE(wait, 1);
    ASSERT_LE(wait, 4);
    c().rating_favour = 50;
    // Starts at 1 so that one month is left over for the call that must bring the answer.
    for (int n = 1; n < wait; n++) EXPECT_TRUE(step().empty());
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_RECEIVED_LATE});
    // 7 / 2 drops the fraction, giving 3 on top of 50.
    EXPECT_EQ(c().rating_favour, 53);  // half of 7
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_CLOSED);
}

TEST_F(RequestTest, TheAdvisorsLinesCountAnnouncedRequestsAfterTheTroopCall) {
    c().treasury = 10000;
    // Both requests share year 0, so with equal months a single step announces the two of them.
    s().request_month[1] = s().request_month[0];
    announce(0);
    step();
    c().resource_stored[RESOURCE_WINE] = 3;
    EXPECT_EQ(request_check_dispatch(0), 1);
    EXPECT_EQ(request_check_dispatch(1), -1);
    // Goods need just the amount itself: 4 of 4 will do, whereas money must exceed it.
    c().resource_stored[RESOURCE_WINE] = 4;
    EXPECT_EQ(request_check_dispatch(1), 2);

    c().distant_battle_months_until_battle = 12;
    struct Case {
        uint8_t legions, chosen;
        int32_t line;
    };
    // The answer for troops depends first on having legions at all, then on having chosen one for
    // the empire.
    for (Case k : {Case{0, 0, REQUEST_TROOPS_NO_LEGIONS}, Case{2, 0, REQUEST_TROOPS_NONE_CHOSEN},
                   Case{2, 1, REQUEST_TROOPS_READY}}) {
        c().legion_count_city = k.legions;
        c().legions_for_empire_service = k.chosen;
        EXPECT_EQ(request_check_dispatch(0), k.line);
    }
    EXPECT_EQ(request_check_dispatch(1), 1);
    EXPECT_EQ(request_check_dispatch(2), 2);
    c().distant_battle_roman_months_to_travel_forth = 6;  // sent: the call is answered
    EXPECT_EQ(request_check_dispatch(0), 1);
}

TEST_F(RequestTest, NotAnnouncedBeforeItsMonthNorInTheFirstMissionBeforePottery) {
    s().request_resource[1] = 0;
    year = s().start_year;
    // The drawn month is at least 2, so the month before it still lies in the same year.
    month = s().request_month[0] - 1;
    EXPECT_TRUE(step().empty());
    EXPECT_EQ(s().request_visible[0], 0);

    // These globals outlive the scene, so they are put back at the end. The checks in between are
    // all EXPECT, which lets a failing run reach that point.
    const int32_t rank = scenario_rank, type = settings_block.game_type;
    scenario_rank = 1;
    settings_block.game_type = GAME_TYPE_CAMPAIGN;
    tutorial_pottery_done = 0;
    announce(0);
    EXPECT_TRUE(step().empty());
    // Counted from the year pottery was first stored.
    tutorial_pottery_done = 1;
    tutorial_pottery_year = s().start_year + 2;
    // The request has year 0 and pottery came in year 2, so it is not due until start year + 2.
    EXPECT_TRUE(step().empty());
    year = s().start_year + 2;
    EXPECT_EQ(step(), Types{MESSAGE_REQUEST_MONEY});
    scenario_rank = rank;
    settings_block.game_type = type;
}

TEST_F(RequestTest, PriceChangesRiseFallAndStopAtNothing) {
    struct Case {
        // A message of 0 means that no notice may be posted.
        int32_t buy, sell, amount, rise, buy_after, sell_after, message;
    };
    const Case cases[] = {
        {50, 35, 40, 0, 2, 0, MESSAGE_PRICE_FALL},    // falls below nothing: buy 2, sell 0
        {2, 0, 40, 0, 2, 0, 0},                       // a later fall does nothing
        {50, 35, 10, 0, 40, 25, MESSAGE_PRICE_FALL},
        {50, 35, 35, 0, 2, 0, MESSAGE_PRICE_FALL},    // not above the amount
        {50, 35, 10, 1, 60, 45, MESSAGE_PRICE_RISE},
    };
    ScenarioSettings& m = s();
    m.price_change_year[0] = 1;
    m.price_change_month[0] = 4;
    m.price_change_resource[0] = RESOURCE_TIMBER;
    year = m.start_year + 1;
    month = 4;
    // Prices are set anew for each row, so the rows do not build on each other. A fall applies in
    // full only while the sell price is above the amount: 35 - 10 leaves 25, but 35 against 35
    // drops straight to buy 2, sell 0.
    for (const Case& k : cases) {
        trade_prices[RESOURCE_TIMBER] = {k.buy, k.sell};
        m.price_change_amount[0] = static_cast<uint8_t>(k.amount);
        m.price_change_is_rise[0] = static_cast<uint8_t>(k.rise);
        play_notices.clear();
        trade_price_changes_monthly();
        EXPECT_EQ(trade_prices[RESOURCE_TIMBER].buy_price, k.buy_after);
        EXPECT_EQ(trade_prices[RESOURCE_TIMBER].sell_price, k.sell_after);
        if (k.message) {
            ASSERT_EQ(play_notices.size(), 1u);
            EXPECT_EQ(play_notices[0].type, k.message);
            EXPECT_EQ(play_notices[0].param1, k.amount);
            EXPECT_EQ(play_notices[0].param2, RESOURCE_TIMBER);
        } else {
            EXPECT_TRUE(play_notices.empty());
        }
    }
    // Another month, or a resource beyond the goods, changes nothing.
    month = 5;
    trade_price_changes_monthly();
    month = 4;
    m.price_change_resource[0] = 16;
    trade_price_changes_monthly();
    // Still the 60 left by the last row, a rise of 10 from 50.
    EXPECT_EQ(trade_prices[RESOURCE_TIMBER].buy_price, 60);
}

// The limit moves along the steps 0, 15, 25, 40, one step a change, and stays put at either end. A
// notice is posted when the limit really moves and the route is open.
TEST_F(RequestTest, DemandChangesStepTheRouteLimit) {
    struct Case {
        int32_t limit, rise, open, after, message;
    };
    const Case cases[] = {
        {40, 0, 1, 25, MESSAGE_TRADE_DEMAND_DOWN}, {25, 0, 1, 15, MESSAGE_TRADE_DEMAND_DOWN},
        {15, 0, 1, 0, MESSAGE_TRADE_DEMAND_NONE},  {0, 0, 1, 0, 0},
        {40, 0, 0, 25, 0},  // a route not open: changed without a word
        {0, 1, 1, 15, MESSAGE_TRADE_DEMAND_UP},    {15, 1, 1, 25, MESSAGE_TRADE_DEMAND_UP},
        {25, 1, 1, 40, MESSAGE_TRADE_DEMAND_UP},   {40, 1, 1, 40, 0},
    };
    ScenarioSettings& m = s();
    const int32_t route = 1, tc = trade_city_of_route(route);
    // Asserted rather than expected, because tc is used as an index below.
    ASSERT_GT(tc, 0);
    m.demand_change_year[0] = 2;
    m.demand_change_month[0] = 6;
    m.demand_change_route[0] = route;
    m.demand_change_resource[0] = RESOURCE_OIL;
    year = m.start_year + 2;
    month = 6;
    // One scheduled change is reused for every row: the calendar stays on its month, so each call
    // applies it again.
    for (const Case& k : cases) {
        trade_route_limits[route][RESOURCE_OIL] = k.limit;
        trade_cities[size_t(tc)].is_open = static_cast<uint8_t>(k.open);
        m.demand_change_is_rise[0] = static_cast<uint8_t>(k.rise);
        play_notices.clear();
        trade_demand_changes_monthly();
        EXPECT_EQ(trade_route_limits[route][RESOURCE_OIL], k.after) << k.limit << " " << k.rise;
        if (k.message) {
            ASSERT_EQ(play_notices.size(), 1u);
            EXPECT_EQ(play_notices[0].type, k.message);
            EXPECT_EQ(play_notices[0].param1, tc);
            EXPECT_EQ(play_notices[0].param2, RESOURCE_OIL);
        } else {
            EXPECT_TRUE(play_notices.empty());
        }
    }
    // A route beyond the table is left alone.
    m.demand_change_route[0] = 40;
    trade_demand_changes_monthly();
}

}  // namespace
