// The labour page's sums worked by hand: the priority dialog's offer, the
// renumbering of priorities after a choice, and the wage arrows' limits.
#include <gtest/gtest.h>

#include <array>

#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "city/city_update.h"
#include "map/city_record.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "ui/button.h"

namespace {

using Priorities = std::array<int32_t, 9>;

// City records are reset for each test, but nothing is put back afterwards, so a test that changes
// other globals has to restore them itself.
struct LabourAdvisor : testing::Test {
    void SetUp() override {
        city_records_reset();
        ui_window_id = WINDOW_ADVISORS;
    }
    // Returns a reference, so a write through it lands in the same record the page functions work
    // on.
    static CityRecord& city() { return city_current_record(); }
    static void set(const Priorities& p) {
        for (size_t i = 0; i < p.size(); i++) city().labour_categories[i].priority = p[i];
    }
    static Priorities get() {
        Priorities p{};
        for (size_t i = 0; i < p.size(); i++) p[i] = city().labour_categories[i].priority;
        return p;
    }
    // The row click, then the box of the dialog (0 = no priority).
    static void choose(int32_t category, int32_t priority) {
        // button_param1 carries both arguments in turn: first the sector for the open call, then
        // the box for the set call. It must therefore be rewritten between the two, and the sector
        // has to survive in the dialog's own state.
        button_param1 = category;
        advisor_labour_priority_open();
        EXPECT_EQ(ui_window_id, WINDOW_LABOUR_PRIORITY);
        button_param1 = priority;
        labour_priority_set();
        EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
    }
};

// The offer is the count of sectors with a priority, plus one if the chosen sector has none. With
// 1 and 2 in use, sector 4 is offered 3, while sector 1, already counted, is offered 2.
TEST_F(LabourAdvisor, TheDialogOffersOneNumberMoreThanAreInUse) {
    struct Case {
        Priorities before;
        int32_t category;
        int32_t offered;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 1},  // none yet: box 1 only
        {{1, 2, 0, 0, 0, 0, 0, 0, 0}, 4, 3},  // a newcomer may take the third place
        {{1, 2, 0, 0, 0, 0, 0, 0, 0}, 1, 2},  // a sector that has one moves among the two
        {{1, 2, 3, 4, 5, 6, 7, 8, 0}, 8, 9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 9},  // all nine in use: no tenth
    };
    for (const Case& c : cases) {
        set(c.before);
        button_param1 = c.category;
        advisor_labour_priority_open();
        EXPECT_EQ(labour_selected_category, c.category);
        EXPECT_EQ(labour_max_priority, c.offered);
    }
}

// After a choice the priorities in use run from 1 upwards without a gap or a duplicate, and 0
// stays outside the numbering. Taking 2 from sector 3 in {0, 1, 0, 2, 3} therefore lowers sector 4
// from 3 to 2.
TEST_F(LabourAdvisor, ChoicesRenumberThePrioritiesWithoutGaps) {
    struct Case {
        const char* what;
        Priorities before;
        int32_t category, priority;
        Priorities after;
    };
    const Case cases[] = {
        {"first priority", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"a second sector takes 1: the old 1 becomes 2",
         {0, 0, 1, 0, 0, 0, 0, 0, 0}, 6, 1, {0, 0, 2, 0, 0, 0, 1, 0, 0}},
        {"1 moves to 3: the former 2 and 3 become 1 and 2",
         {1, 2, 3, 0, 0, 0, 0, 0, 0}, 0, 3, {3, 1, 2, 0, 0, 0, 0, 0, 0}},
        {"3 moves to 1: the former 1 and 2 move down",
         {1, 2, 3, 0, 0, 0, 0, 0, 0}, 2, 1, {2, 3, 1, 0, 0, 0, 0, 0, 0}},
        {"no priority closes the gap", {0, 1, 0, 2, 3, 0, 0, 0, 0}, 3, 0, {0, 1, 0, 0, 2, 0, 0, 0, 0}},
        {"a number past the offer is taken and the gap closed",
         {1, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 7, {1, 0, 0, 0, 0, 2, 0, 0, 0}},
        {"the same number again changes nothing", {2, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 2, {2, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.before);
        // Nothing here holds the number to the offer: the case that passes 7 was offered only 2,
        // and the renumbering brings it down to 2.
        choose(c.category, c.priority);
        EXPECT_EQ(get(), c.after);
    }
}

TEST_F(LabourAdvisor, WagesStayWithinTheirLimitsAndTheBillFollows) {
    city().wages = 1;
    for (int k = 0; k < 5; k++) {
        // Parameter 1 lowers the wage and 0 raises it. Both loops start one below or above the
        // limit's neighbour and press five times, so the later presses push against the limit.
        button_param1 = 1;
        advisor_wages_change();
    }
    EXPECT_EQ(city().wages, 0);
    city().wages = 99;
    for (int k = 0; k < 5; k++) {
        button_param1 = 0;
        advisor_wages_change();
    }
    EXPECT_EQ(city().wages, 100);
    // The estimate is recomputed at once: nobody employed costs nothing.
    EXPECT_EQ(city().wages_estimate_this_year, 0);
}

TEST_F(LabourAdvisor, OpeningRemembersThePageOutsideTheFirstLessons) {
    // The fixture does not reset these three globals, so they are kept here and written back after
    // the cases.
    const int32_t game_type = scenario_game_type, rank = scenario_rank, last = settings_last_advisor;
    struct Case {
        int32_t game_type, rank, opened;
    };
    const Case cases[] = {
        {GAME_TYPE_SINGLE_MAP, 0, 1},
        {GAME_TYPE_CAMPAIGN, 0, 0},  // the first mission keeps the advisors shut
        {GAME_TYPE_CAMPAIGN, 2, 1},
    };
    for (const Case& c : cases) {
        scenario_game_type = c.game_type;
        scenario_rank = c.rank;
        // Set again for each case, because an opening that succeeds changes both the window and
        // the remembered page. The remembered page starts as labour and finance is requested, so a
        // refusal and a success leave different values.
        ui_window_id = WINDOW_CITY;
        settings_last_advisor = ADVISOR_LABOUR;
        button_param1 = ADVISOR_FINANCE;
        advisor_open();
        EXPECT_EQ(ui_window_id, c.opened ? WINDOW_ADVISORS : WINDOW_CITY);
        EXPECT_EQ(settings_last_advisor, c.opened ? ADVISOR_FINANCE : ADVISOR_LABOUR);
        // Checked only after a success: advisor_current is not reset between cases, so on the
        // refused one it would still hold finance from the case before.
        if (c.opened) {
            EXPECT_EQ(advisor_current, ADVISOR_FINANCE);
        }
    }
    scenario_game_type = game_type;
    scenario_rank = rank;
    settings_last_advisor = last;
}

}  // namespace
