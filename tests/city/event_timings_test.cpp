// The months invasions and requests act in, one month before and at their
// month: an army lands in its month and not the one before, the emperor's
// own army at the entry, soldiers capped at 150 and set off one after the
// other; a request announced in its year only, by its kind, the reply in
// the month the dispatch drew, the grace period silent to its end.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/random.h"

namespace {

// Calls the monthly steps of invasions and requests directly, with the calendar set by hand,
// instead of running whole ticks. In InvasionTiming, only() reduces the schedule to one invasion
// and restarts the calendar, step_until() stops with the wanted month's step still to run, and the
// notices and figures are then compared. This setup leaves one landing point, (30, 0), well apart
// from the entry at (0, 30), so a notice's tile tells where an army came in. RequestTiming holds
// the date still within a test's countdown, since that moves by calls of step().
void landing_at_north(ScenarioSettings& s) {
    s.empire_id = 0;
    for (int p = 0; p < INVASION_POINTS; p++) s.invasion_point_x[p] = s.invasion_point_y[p] = -1;
    s.invasion_point_x[0] = 30;
    s.invasion_point_y[0] = 0;
    s.entry_x = 0;
    s.entry_y = 30;
    s.exit_x = 59;
    s.exit_y = 30;
}

struct InvasionTiming : ::testing::Test {
    PlayScene scene{landing_at_north};
    static ScenarioSettings& s() { return scenario_settings; }
    static int32_t count(int32_t type) { return play_notice_count(type); }
    static int32_t warnings_in_use() {
        int32_t n = 0;
        for (const InvasionWarning& w : invasion_warnings) n += w.in_use;
        return n;
    }
    // Counts the whole map by figure type, so a comparison with one expected entry also fails on a
    // stray invader of another type.
    static std::map<int32_t, int32_t> invaders() {
        std::map<int32_t, int32_t> n;
        for (const FigureRecord& f : figure_records)
            if (f.state == FIGURE_STATE_ALIVE && !f.is_friendly) n[f.type]++;
        return n;
    }
    // invasion_setup() has to follow the changes to the schedule, since it lays out the warnings
    // from them, and the calendar goes back to the start from which those warnings count.
    static void only(int32_t type, int32_t amount) {
        for (int i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) s().invasion_type[i] = 0;
        s().invasion_type[0] = static_cast<int16_t>(type);
        s().invasion_year[0] = 1;
        s().invasion_amount[0] = static_cast<int16_t>(amount);
        s().invasion_from[0] = 0;
        s().enemy_id = 0;
        invasion_setup();
        month = 0;
        year = s().start_year;
    }
    // Monthly steps up to (not including) the step of year offset y, month m.
    static void step_until(int32_t y, int32_t m) {
        while (year < s().start_year + y || month < m) play_month_step(invasion_monthly);
    }
};

TEST_F(InvasionTiming, AnEnemyArmyLandsInItsMonthAndNotTheOneBefore) {
    only(INVASION_TYPE_ENEMY, 10);
    const int32_t m = s().invasion_month[0];
    ASSERT_EQ(warnings_in_use(), 7);
    step_until(1, m - 1);
    invasion_monthly();  // year 1, the month before
    EXPECT_EQ(count(23), 0);
    EXPECT_EQ(warnings_in_use(), 7);
    EXPECT_TRUE(invaders().empty());
    month = m;
    invasion_monthly();
    EXPECT_EQ(count(23), 1);
    EXPECT_EQ(warnings_in_use(), 0);
    EXPECT_EQ(invaders(), (std::map<int32_t, int32_t>{{49, 10}}));
    ASSERT_FALSE(play_notices.empty());
    EXPECT_EQ(play_notices.back().param2, map_grid_offset(30, 0));
    EXPECT_EQ(play_notices.back().popup, 1);
}

TEST_F(InvasionTiming, TheEmperorsScheduledArmyLandsAtTheEntryWithItsOwnMessage) {
    only(INVASION_TYPE_CAESAR, 20);
    const int32_t m = s().invasion_month[0];
    ASSERT_EQ(warnings_in_use(), 7);
    step_until(1, m);
    invasion_monthly();
    // 24 tells of the emperor's army and 23 of an enemy one. The schedule names point 0, at (30,
    // 0), yet this army comes in at the map's entry.
    EXPECT_EQ(count(24), 1);
    EXPECT_EQ(count(23), 0);
    EXPECT_EQ(play_notices.back().param2, map_grid_offset(0, 30));
    EXPECT_EQ(invaders(), (std::map<int32_t, int32_t>{{57, 20}}));
}

TEST_F(InvasionTiming, AnArmyIsCappedAtOneHundredAndFiftyAndItsSoldiersSetOffInTurn) {
    struct Case {
        int32_t asked, landed;
    };
    for (Case k : {Case{149, 149}, Case{150, 150}, Case{151, 150}, Case{200, 150}}) {
        // invaders() counts the whole map, so the army of the case before has to go first:
        // otherwise 149 and 150 would add up to 299.
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
            if (figure_records[id].state) figure_delete(id);
        formation_clear_all();
        ASSERT_GT(invasion_spawn(0, k.asked, 0, 0, 0), 0);
        EXPECT_EQ(invaders()[49], k.landed) << k.asked;
    }
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state) figure_delete(id);
    formation_clear_all();
    // Kind 1 with 10: 4 of type 49 in the first formation, 6 of type 51 in the
    // second; each waits 200 x formation + 10 x place + 10 ticks to march.
    ASSERT_GT(invasion_spawn(1, 10, 0, 0, 0), 0);
    // The lists follow record order, which matches the places in the formation because the records
    // were emptied beforehand. The third soldier of the second formation waits 200 x 1 + 10 x 2 +
    // 10 = 230 ticks.
    std::map<int32_t, std::vector<int32_t>> waits;
    for (const FigureRecord& f : figure_records) {
        if (f.state != FIGURE_STATE_ALIVE) continue;
        waits[f.type].push_back(f.wait_ticks);
        EXPECT_EQ(f.action_state, 151);
        EXPECT_EQ(f.ghost, 1);
        EXPECT_EQ(f.is_friendly, 0);
    }
    EXPECT_EQ(waits[49], (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(waits[51], (std::vector<int32_t>{210, 220, 230, 240, 250, 260}));
}

void three_requests(ScenarioSettings& s) {
    const int32_t resources[3] = {RESOURCE_MONEY, RESOURCE_TROOPS, RESOURCE_OIL};
    for (int i = 0; i < 3; i++) {
        s.request_year[i] = 1;
        s.request_resource[i] = static_cast<int16_t>(resources[i]);
        s.request_amount[i] = 5000;
        s.request_deadline_years[i] = 1;
        s.request_favour[i] = 9;
    }
}

struct RequestTiming : ::testing::Test {
    PlayScene scene{three_requests};
    static ScenarioSettings& s() { return scenario_settings; }
    static CityRecord& c() { return city_records[CITY_PLAYER]; }
    static std::vector<int32_t> step() { return play_notices_posted_by(request_monthly); }
    // Puts the three requests in one month, so that a single step announces them together and in
    // slot order.
    static void same_month() {
        for (int i = 1; i < 3; i++) s().request_month[i] = s().request_month[0];
        month = s().request_month[0];
    }
};

using Types = std::vector<int32_t>;

TEST_F(RequestTiming, EachKindIsAnnouncedByItsMessageInItsYearOnly) {
    same_month();
    year = s().start_year;  // a year early
    EXPECT_TRUE(step().empty());
    year = s().start_year + 2;  // a year late: the month has to be the year's
    EXPECT_TRUE(step().empty());
    year = s().start_year + 1;
    EXPECT_EQ(step(), (Types{29, 30, 28}));
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(s().request_visible[i], 1) << i;
        EXPECT_EQ(s().request_months_left[i], 12) << i;
    }
    // A deadline of one year reminds nobody: the month after leaves 11.
    EXPECT_TRUE(step().empty());
}

TEST_F(RequestTiming, TheReplyComesInTheMonthTheDispatchDrew) {
    same_month();
    year = s().start_year + 1;
    step();
    // Resource 0 takes the other two requests out, so that their own countdowns post nothing into
    // the lists compared below.
    s().request_resource[1] = s().request_resource[2] = 0;
    // Covers the seven dispatches of 5000 below, 35000 together. Their rewards take the favour
    // from 40 to 40 + 6 x 9 + 4 = 98.
    c().treasury = 100000;
    c().rating_favour = 40;
    // The low two bits of the draw decide: 4 brings the reply after one month like 0, and 7 after
    // four like 3.
    for (int32_t drawn : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(drawn);
        s().request_state[0] = REQUEST_STATE_OPEN;
        rand_a_bits7 = drawn;
        request_dispatch(0);
        const int32_t months = (drawn & 3) + 1;
        EXPECT_EQ(s().request_months_left[0], months);
        for (int32_t n = 1; n < months; n++) EXPECT_EQ(step(), Types{}) << n;
        const int32_t favour = c().rating_favour;
        EXPECT_EQ(step(), Types{32});
        EXPECT_EQ(c().rating_favour, favour + 9);  // in time: all of it
        EXPECT_EQ(s().request_state[0], REQUEST_STATE_CLOSED);
    }
    // Sent late: half of 9, rounded down.
    s().request_state[0] = REQUEST_STATE_OVERDUE;
    // A draw of 0 means one month, so the very next step brings the reply.
    rand_a_bits7 = 0;
    request_dispatch(0);
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_SENT_LATE);
    const int32_t favour = c().rating_favour;
    EXPECT_EQ(step(), Types{35});
    EXPECT_EQ(c().rating_favour, favour + 4);
}

TEST_F(RequestTiming, TheGraceMonthsAreSilentUntilTheRequestIsRefused) {
    for (int i = 1; i < 3; i++) s().request_resource[i] = 0;
    c().treasury = 0;
    c().rating_favour = 50;
    year = s().start_year + 1;
    month = s().request_month[0];
    step();
    // The announcing step left 12 months. Eleven silent steps bring that to 1, and the twelfth
    // ends the deadline: message 33, favour 50 - 3 = 47, and a grace period of 24 months begins.
    for (int32_t n = 1; n < 12; n++) EXPECT_TRUE(step().empty()) << n;
    EXPECT_EQ(step(), Types{33});
    EXPECT_EQ(s().request_months_left[0], 24);
    EXPECT_EQ(c().rating_favour, 47);
    // No reminder at 12 while overdue; the 24th month refuses it.
    for (int32_t n = 1; n < 24; n++) EXPECT_TRUE(step().empty()) << n;
    EXPECT_EQ(s().request_state[0], REQUEST_STATE_OVERDUE);
    // After 23 silent steps the 24th ends the grace period with message 34 and a further 5 off the
    // favour, 47 - 5 = 42.
    EXPECT_EQ(step(), Types{34});
    EXPECT_EQ(c().rating_favour, 42);
}

TEST_F(RequestTiming, GoodsCanBeSentOnceTheStoresHoldTheAmount) {
    s().request_resource[0] = 0;
    s().request_resource[1] = 0;
    s().request_amount[2] = 6;
    year = s().start_year + 1;
    month = s().request_month[2];
    // One load short of the six asked, so the announcement comes while can_comply stays 0.
    c().resource_stored[RESOURCE_OIL] = 5;
    EXPECT_EQ(step(), Types{28});
    EXPECT_EQ(s().request_can_comply[2], 0);
    EXPECT_TRUE(step().empty());
    c().resource_stored[RESOURCE_OIL] = 6;
    // Reaching the amount exactly is enough. Notice 115 is posted as can_comply turns from 0 to 1,
    // which is why the next step is silent.
    EXPECT_EQ(step(), Types{115});
    EXPECT_EQ(s().request_can_comply[2], 1);
    EXPECT_TRUE(step().empty());
}

}  // namespace
