// Through the whole program under the replay driver, in a city started for
// play from a map: the side panel's button opens the advisors, the icons
// switch pages, and the page buttons change the city's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <string>

#include "advisor_city.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "replay.h"
#include "replay_lines.h"
#include "ui/sidepanel.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "test_dir.h"

namespace {

// What a step saw: the window, the page, the engineering sector's priority and the wages.
struct Seen {
    int32_t step, window, advisor, priority, wages;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;
// The dialog origin at 1024 x 768.
constexpr int32_t UI_X = (1024 - 640) / 2, UI_Y = (768 - 480) / 2;

int wage_arrows_shown = -1;

void city_step(int32_t n) {
    if (n == 1) {
        advisor_city_build();
        seen.clear();
        return;
    }
    // The wage arrows are the arrow pictures, not the message list's icons.
    if (n == 2)
        wage_arrows_shown = replay_screen_shows_image(ARROW_IMAGE_DOWN, UI_X + 158, UI_Y + 354) &&
                            replay_screen_shows_image(ARROW_IMAGE_UP, UI_X + 182, UI_Y + 354);
    const CityRecord& c = city_current_record();
    seen.push_back({n, ui_window_id, advisor_current, c.labour_categories[2].priority, c.wages});
}

// The mouse rests a frame before the press.
std::string click(int32_t x, int32_t y) { return replay_click(x, y, 1); }

// The side panel at 1024 x 768: the panel is 162 wide, the strip right of it 24.
int32_t side_x() { return 1024 - 162 - 24; }

struct AdvisorReplay : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        advisor_city_leave();
    }
};

// The labour page from the side panel: a sector's priority chosen in its
// dialog, the wages raised by their arrow, then the last icon closes.
TEST_F(AdvisorReplay, LabourPriorityAndWagesFromTheSidePanel) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    script += click(side_x() + 30, 190) + "step 2\nshot labour.bmp\n";
    script += click(UI_X + 300, UI_Y + 77 + 25 * 2 + 10) + "step 3\nshot priority.bmp\n";
    script += click(UI_X + 190, UI_Y + 234) + "step 4\n";
    script += click(UI_X + 194, UI_Y + 366) + "step 5\nshot wages.bmp\n";
    script += click(UI_X + 12 + 48 * 12 + 20, UI_Y + 461) + "step 6\n";
    replay_step_hook = city_step;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    const std::vector<Seen> expected = {
        {2, WINDOW_ADVISORS, ADVISOR_LABOUR, 0, 30},
        {3, WINDOW_LABOUR_PRIORITY, ADVISOR_LABOUR, 0, 30},
        {4, WINDOW_ADVISORS, ADVISOR_LABOUR, 1, 30},
        {5, WINDOW_ADVISORS, ADVISOR_LABOUR, 1, 31},
        {6, WINDOW_CITY, ADVISOR_LABOUR, 1, 31},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(wage_arrows_shown, 1);
    for (const char* name : {"labour.bmp", "priority.bmp", "wages.bmp"}) test_keep_shot(name);
}

// Every page from its icon, each looked at; on the way the tax rate goes up
// on the finance page and a small festival is held from the entertainment page.
TEST_F(AdvisorReplay, EveryPageTaxRateAndAFestival) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    script += click(side_x() + 30, 190);
    for (int32_t page = 1; page <= 12; page++) {
        script += click(UI_X + 12 + 48 * (page - 1) + 20, UI_Y + 461) + "step " + std::to_string(10 + page) +
                  "\nshot page" + std::to_string(page) + ".bmp\n";
        if (page == ADVISOR_FINANCE) script += click(UI_X + 216, UI_Y + 82) + "step 30\n";
        if (page == ADVISOR_ENTERTAINMENT) {
            script += click(UI_X + 250, UI_Y + 290) + "step 31\nshot festival.bmp\n";
            script += click(UI_X + 300, UI_Y + 229) + click(UI_X + 370, UI_Y + 328) + "step 32\n";
        }
    }
    replay_step_hook = city_step;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_EQ(seen.size(), 15u);
    for (size_t i = 0; i < 12; i++) {
        const Seen& page = *std::find_if(seen.begin(), seen.end(), [&](const Seen& v) { return v.step == 11 + int32_t(i); });
        EXPECT_EQ(page.window, WINDOW_ADVISORS);
        EXPECT_EQ(page.advisor, int32_t(i) + 1);
    }
    const CityRecord& c = city_current_record();
    EXPECT_EQ(c.tax_percentage, 8);  // one up from 7
    const Seen& dialog = *std::find_if(seen.begin(), seen.end(), [](const Seen& v) { return v.step == 31; });
    EXPECT_EQ(dialog.window, WINDOW_FESTIVAL);
    // The small festival of 1250 people costs 1250 / 20 + 10 = 72 and takes two months to prepare.
    EXPECT_EQ(c.festival_planned_size, 1);
    EXPECT_EQ(c.festival_months_to_go, 2);
    EXPECT_EQ(c.treasury, 4200 - 72);
    EXPECT_EQ(c.expense_misc_this_year, 72);
    for (int32_t page = 1; page <= 12; page++) test_keep_shot("page" + std::to_string(page) + ".bmp");
    test_keep_shot("festival.bmp");
}

}  // namespace
