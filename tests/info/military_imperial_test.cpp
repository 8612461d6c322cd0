// The military and imperial pages worked from small city and formation
// records: the threat and battle lines, the legion rows' commands (and the
// rows of legions that are gone), what a request is measured against, the
// salary, the donation's limits and the gifts the savings can pay.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "cityview/camera.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "info/advisor_pages.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/window.h"

namespace {

struct MilitaryImperial : testing::Test {
    int32_t editor_was = 0;
    void SetUp() override {
        editor_was = editor_mode;
        editor_mode = 0;  // warnings count only in the game
        city_records_reset();
        formation_clear_all();
        invasion_warnings.fill(InvasionWarning{});
        scenario_settings = ScenarioSettings{};
        ui_window_id = WINDOW_ADVISORS;
    }
    void TearDown() override {
        editor_mode = editor_was;
        invasion_warnings.fill(InvasionWarning{});
        formation_clear_all();
        scenario_settings = ScenarioSettings{};
        ui_window_id = WINDOW_CITY;
    }
    static CityRecord& city() { return city_current_record(); }
    // A legion record in slot id, as a fort makes it, standing at (x, y).
    static FormationRecord& legion(int32_t id, int32_t x, int32_t y) {
        FormationRecord& m = formations[id];
        m.in_use = 1;
        m.is_legion = 1;
        m.figure_type = FIGURE_LEGION_HEAVY;
        m.ordinal = static_cast<uint8_t>(id - 1);
        m.x = m.home_x = static_cast<uint8_t>(x);
        m.y = m.home_y = static_cast<uint8_t>(y);
        m.is_at_fort = 0;
        return m;
    }
    static void press(void (*callback)(), int32_t param) {
        button_param1 = param;
        callback();
    }
};

TEST_F(MilitaryImperial, ThreatAndBattleLinesFirstMatchWins) {
    EXPECT_EQ(advisor_threat_item(), 8);
    invasion_warnings[3].in_use = 1;
    invasion_warnings[3].visible = 1;
    EXPECT_EQ(advisor_threat_item(), 9);
    city().figures_enemies_this_tick = 4;
    EXPECT_EQ(advisor_threat_item(), 10);
    city().figures_imperial_soldiers_this_tick = 1;
    EXPECT_EQ(advisor_threat_item(), 11);
    invasion_warnings[3] = InvasionWarning{};

    struct Case {
        uint8_t until, forth, back;
        int32_t item;
    };
    const Case cases[] = {{0, 0, 0, 12}, {5, 0, 0, 13}, {5, 3, 0, 14}, {0, 0, 2, 15}, {5, 3, 2, 15}};
    for (const Case& k : cases) {
        city().distant_battle_months_until_battle = k.until;
        city().distant_battle_roman_months_to_travel_forth = k.forth;
        city().distant_battle_roman_months_to_travel_back = k.back;
        EXPECT_EQ(advisor_distant_battle_item(), k.item) << int(k.until) << int(k.forth) << int(k.back);
    }
}

TEST_F(MilitaryImperial, LegionRowsCommandTheirOwnLegionAndGoneRowsNothing) {
    legion(2, 30, 40);
    FormationRecord& second = legion(5, 50, 20);
    // Row 2 is the legion in slot 5: the rows follow the legions in slot order.
    press(advisor_legion_service_toggle, 2);
    EXPECT_EQ(second.empire_service, 1);
    EXPECT_EQ(formations[2].empire_service, 0);
    press(advisor_legion_service_toggle, 2);
    EXPECT_EQ(second.empire_service, 0);

    press(advisor_legion_goto, 2);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);

    // A legion away at the distant battle takes no return order.
    ui_window_id = WINDOW_ADVISORS;
    second.in_distant_battle = 1;
    second.is_at_fort = 0;  // the member recount of the toggle put the empty legion home
    press(advisor_legion_return, 2);
    EXPECT_EQ(second.is_at_fort, 0);

    // Rows past the legions, and row 0, act on nothing, not on slot 0 or 1.
    for (int32_t row : {0, 3, 6, -1}) {
        press(advisor_legion_service_toggle, row);
        press(advisor_legion_goto, row);
        EXPECT_EQ(ui_window_id, WINDOW_ADVISORS) << row;
    }
    EXPECT_EQ(formations[0].empire_service, 0);
    EXPECT_EQ(formations[2].empire_service, 0);
    EXPECT_EQ(second.empire_service, 0);
}

TEST_F(MilitaryImperial, RequestsAreMeasuredAgainstWhatTheCityHolds) {
    ScenarioSettings& s = scenario_settings;
    s.request_resource[0] = RESOURCE_MONEY;
    s.request_resource[1] = RESOURCE_TROOPS;
    s.request_resource[2] = 7;
    city().treasury = 1234;
    city().legion_soldiers_total = 32;
    city().resource_stored[7] = 18;
    EXPECT_EQ(advisor_request_stock(0), 1234);
    EXPECT_EQ(advisor_request_stock(1), 32);
    EXPECT_EQ(advisor_request_stock(2), 18);
    s.request_resource[3] = 0;
    EXPECT_EQ(advisor_request_stock(3), 0);
}

TEST_F(MilitaryImperial, SalaryByRankUnlessTheGovernorRulesOn) {
    city().player_rank = 4;
    struct Case {
        int32_t rank, pay;
    };
    const Case cases[] = {{0, 0}, {3, 8}, {6, 30}, {10, 100}};
    for (const Case& k : cases) {
        ui_window_id = WINDOW_SALARY;
        press(advisor_salary_choose, k.rank);
        EXPECT_EQ(city().salary_rank, k.rank);
        EXPECT_EQ(city().salary_amount, k.pay);
        EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
    }
    city().continue_governing_months = 12;
    ui_window_id = WINDOW_SALARY;
    press(advisor_salary_choose, 2);
    EXPECT_EQ(city().salary_rank, 10);
    EXPECT_EQ(ui_window_id, WINDOW_SALARY);
    city().continue_governing_months = 0;
    press(advisor_salary_choose, 11);  // no such rank
    EXPECT_EQ(city().salary_rank, 10);
}

TEST_F(MilitaryImperial, DonationStaysWithinTheSavings) {
    city().personal_savings = 2500;
    city().donation_amount = 4000;
    advisor_donation_open();
    EXPECT_EQ(city().donation_amount, 2500);
    EXPECT_EQ(ui_window_id, WINDOW_DONATION);
    struct Case {
        int32_t preset, amount;
    };
    const Case cases[] = {{0, 0}, {1, 500}, {2, 2000}, {3, 2500}, {4, 2500}};
    for (const Case& k : cases) {
        press(advisor_donation_preset, k.preset);
        EXPECT_EQ(city().donation_amount, k.amount) << k.preset;
    }
    press(advisor_donation_preset, 0);
    press(advisor_donation_step, 1);  // down from 0: stays 0
    EXPECT_EQ(city().donation_amount, 0);
    press(advisor_donation_step, 0);
    press(advisor_donation_step, 0);
    EXPECT_EQ(city().donation_amount, 20);
    press(advisor_donation_preset, 4);
    press(advisor_donation_step, 0);  // up past the savings: stays at them
    EXPECT_EQ(city().donation_amount, 2500);

    city().treasury = 100;
    advisor_donate();
    EXPECT_EQ(city().treasury, 2600);
    EXPECT_EQ(city().donations_this_year, 2500);
    EXPECT_EQ(city().personal_savings, 0);
    EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
}

TEST_F(MilitaryImperial, GiftsTheSavingsCannotPayAreNotChosen) {
    // Savings 1000: gifts of 145, 300 and 600.
    city().personal_savings = 1000;
    city().gift_selected = 2;
    advisor_gifts_open();
    EXPECT_EQ(city().gift_cost[2], 600);
    EXPECT_EQ(city().gift_selected, 2);
    EXPECT_EQ(ui_window_id, WINDOW_GIFTS);

    city().personal_savings = 400;  // 70, 150, 300: the large one still
    city().gift_selected = 2;
    advisor_gifts_open();
    EXPECT_EQ(city().gift_selected, 2);
    city().personal_savings = 100;  // 32, 75, 150: down to the medium one
    advisor_gifts_open();
    EXPECT_EQ(city().gift_selected, 1);
    city().personal_savings = 40;  // 25, 60, 120: down to the small one
    city().gift_selected = 2;
    advisor_gifts_open();
    EXPECT_EQ(city().gift_selected, 0);
    press(advisor_gift_choose, 3);  // the large gift costs more than the savings
    EXPECT_EQ(city().gift_selected, 0);
    press(advisor_gift_choose, 1);
    EXPECT_EQ(city().gift_selected, 0);
    press(advisor_gift_choose, 4);  // no such gift
    EXPECT_EQ(city().gift_selected, 0);

    // Below the small gift's cost the send does nothing.
    city().personal_savings = 10;
    city().gift_cost[0] = 21;
    ui_window_id = WINDOW_GIFTS;
    advisor_gift_send();
    EXPECT_EQ(city().personal_savings, 10);
    EXPECT_EQ(ui_window_id, WINDOW_GIFTS);
}

}  // namespace
