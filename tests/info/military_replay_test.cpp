// Through the whole program under the replay driver: the military page lists
// a fort's legion and chooses it for the empire's service; the imperial page
// shows the emperor's request, and its salary, donation and gifts dialogs
// change the governor's pay and savings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advisor_city.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "info/advisors.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/window_id.h"
#include "test_dir.h"

namespace {

constexpr int32_t UI_X = (1024 - 640) / 2, UI_Y = (768 - 480) / 2;

int32_t legion = 0;
struct Seen {
    int32_t step, window, advisor;
};
std::vector<Seen> seen;

void city_step(int32_t n) {
    if (n == 1) {
        advisor_city_build();
        CityRecord& c = city_current_record();
        c.rating_favour = 62;
        c.personal_savings = 1000;
        c.player_rank = 3;
        c.salary_rank = 3;
        c.salary_amount = 8;
        c.resource_stored[7] = 12;
        const int32_t fort = building_create(1, BUILDING_FORT, 20, 20);
        building_records[fort].state = BUILDING_STATE_IN_USE;
        building_records[fort].sub_type = FIGURE_LEGION_HEAVY;
        footprint_add(fort, 20, 20, 3, 3, 100, TERRAIN_BUILDING);
        legion = formation_create_legion(fort);
        building_records[fort].formation_id = static_cast<int16_t>(legion);
        for (int32_t i = 0; i < 12; i++) {
            const int32_t f = figure_create(1, FIGURE_LEGION_HEAVY, 30 + i % 4, 30 + i / 4, 0);
            figure_records[f].formation_id = static_cast<int16_t>(legion);
        }
        formations[legion].morale = 80;
        c.legion_count_city = 1;
        c.legion_soldiers_total = 12;
        // The emperor asks for 20 loads of wine within eight months.
        ScenarioSettings& s = scenario_settings;
        s.request_year[0] = 0;
        s.request_resource[0] = 7;
        s.request_amount[0] = 20;
        s.request_visible[0] = 1;
        s.request_months_left[0] = 8;
        return;
    }
    seen.push_back({n, ui_window_id, advisor_current});
}

// The mouse rests a frame before the press.
std::string click(int32_t x, int32_t y) { return replay_click(x, y, 1); }
std::string page_click(int32_t x, int32_t y) { return click(UI_X + x, UI_Y + y); }
std::string icon(int32_t page) { return page_click(12 + 48 * (page - 1) + 20, 461); }

struct MilitaryReplay : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        advisor_city_leave();
        formation_clear_all();
        scenario_settings = ScenarioSettings{};
    }
};

TEST_F(MilitaryReplay, LegionForServiceSalaryDonationAndGift) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    script += click(1024 - 162 - 24 + 30, 190);  // the side panel's advisors button
    script += icon(ADVISOR_MILITARY) + "step 2\nshot military.bmp\n";
    script += page_click(575, 98) + "step 3\nshot military_service.bmp\n";  // row 1: empire service
    script += icon(ADVISOR_IMPERIAL) + "step 4\nshot imperial.bmp\n";
    script += page_click(300, 403) + "step 5\nshot salary.bmp\n";
    script += page_click(300, 95 + 20 * 5) + "step 6\n";  // rank 5: 20 Dn
    script += page_click(450, 377) + "step 7\n";
    script += page_click(240, 226) + "step 8\nshot donation.bmp\n";  // the 500 preset
    script += page_click(224, 293) + "step 9\n";                       // donate
    script += page_click(450, 351) + "step 10\nshot gifts.bmp\n";
    script += page_click(224, 346) + "step 11\nshot imperial_after.bmp\n";  // send the small gift
    replay_step_hook = city_step;
    seen.clear();
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"military.bmp", "military_service.bmp", "imperial.bmp", "salary.bmp", "donation.bmp",
                             "gifts.bmp", "imperial_after.bmp"})
        test_keep_shot(shot);

    ASSERT_EQ(seen.size(), 10u);
    const int32_t windows[10] = {WINDOW_ADVISORS, WINDOW_ADVISORS, WINDOW_ADVISORS, WINDOW_SALARY, WINDOW_ADVISORS,
                                 WINDOW_DONATION, WINDOW_DONATION, WINDOW_ADVISORS, WINDOW_GIFTS, WINDOW_ADVISORS};
    for (size_t i = 0; i < 10; i++) EXPECT_EQ(seen[i].window, windows[i]) << seen[i].step;
    EXPECT_EQ(seen[0].advisor, ADVISOR_MILITARY);
    EXPECT_EQ(seen[2].advisor, ADVISOR_IMPERIAL);

    const CityRecord& c = city_current_record();
    EXPECT_EQ(formations[legion].empire_service, 1);
    EXPECT_EQ(formations[legion].num_figures, 12);  // the members recounted
    EXPECT_EQ(c.salary_rank, 5);
    EXPECT_EQ(c.salary_amount, 20);
    EXPECT_EQ(c.treasury, 4200 + 500);
    EXPECT_EQ(c.donations_this_year, 500);
    // 500 left: the small gift costs 500 / 8 + 20 = 82.
    EXPECT_EQ(c.personal_savings, 500 - 82);
}

// The emperor's requests on the imperial page: a request the city cannot meet
// only says so; one it can meet asks first, and its yes sends the goods.
int32_t request_step_treasury[8];
int32_t request_step_window[8];

void request_step(int32_t n) {
    if (n == 1) {
        advisor_city_build();
        CityRecord& c = city_current_record();
        c.resource_stored[7] = 12;
        ScenarioSettings& s = scenario_settings;
        // 20 loads of wine, of which the city holds 12; then 600 Dn, which the treasury holds.
        s.request_resource[0] = 7;
        s.request_amount[0] = 20;
        s.request_visible[0] = 1;
        s.request_months_left[0] = 8;
        s.request_resource[1] = RESOURCE_MONEY;
        s.request_amount[1] = 600;
        s.request_visible[1] = 1;
        s.request_months_left[1] = 10;
        return;
    }
    if (n < 0 || n >= 8) return;
    request_step_treasury[n] = city_current_record().treasury;
    request_step_window[n] = ui_window_id;
}

TEST_F(MilitaryReplay, ARequestIsSentOnlyAfterItsQuestionIsAnsweredYes) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    script += click(1024 - 162 - 24 + 30, 190);
    script += icon(ADVISOR_IMPERIAL) + "step 2\nshot requests.bmp\n";
    script += page_click(300, 116) + "step 3\nshot request_short.bmp\n";  // the wine: not enough
    script += "move 600 600\nframes 1\npress right\nframes 1\nrelease right\nframes 3\nstep 4\n";
    script += page_click(300, 158) + "step 5\nshot request_ask.bmp\n";  // the money
    script += page_click(80 + 192 + 17, 80 + 110 + 17) + "step 6\nshot request_sent.bmp\n";  // yes
    replay_step_hook = request_step;
    for (int32_t& v : request_step_window) v = -1;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"requests.bmp", "request_short.bmp", "request_ask.bmp", "request_sent.bmp"})
        test_keep_shot(shot);

    EXPECT_EQ(request_step_window[2], WINDOW_ADVISORS);
    EXPECT_EQ(request_step_window[3], WINDOW_POPUP_CONFIRM);
    EXPECT_EQ(request_step_window[4], WINDOW_ADVISORS);
    EXPECT_EQ(request_step_window[5], WINDOW_POPUP_CONFIRM);
    EXPECT_EQ(request_step_window[6], WINDOW_ADVISORS);
    // Nothing is paid until the yes.
    EXPECT_EQ(request_step_treasury[5], 4200);
    const CityRecord& c = city_current_record();
    const ScenarioSettings& s = scenario_settings;
    EXPECT_EQ(c.treasury, 4200 - 600);
    EXPECT_EQ(c.expense_misc_this_year, 600);
    EXPECT_EQ(s.request_state[1], REQUEST_STATE_SENT);
    EXPECT_EQ(s.request_visible[1], 0);
    // The wine request stays open and its stock untouched.
    EXPECT_EQ(s.request_state[0], REQUEST_STATE_OPEN);
    EXPECT_EQ(s.request_visible[0], 1);
    EXPECT_EQ(c.resource_stored[7], 12);
}

}  // namespace
