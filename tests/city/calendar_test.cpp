/*
 * Checks the simulation clock: which jobs run at which tick, week, month and year, and what the
 * week step does by itself. A copy of the standard schedule has each job replaced by a recorder
 * that writes its slot number to job_log, and the tests compare that log with the expected order.
 * The fixture resets the clock and installs the recorder through the global sim_schedule; tests
 * that need the real jobs switch to the standard schedule themselves. With the recorder installed,
 * a change in the city comes from the clock code and not from a job.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "city/city_update.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "city/city_message.h"

namespace {

// Every job of the schedule replaced by a recorder of its slot number: the
// tick jobs first, then the month, year and other lists in their declared order.
constexpr int TICK_SLOTS = std::size(SimSchedule{}.tick_jobs);
// Slot numbers lie end to end in the order recording_schedule fills the lists, so the two must
// change together. The single slot of the year opener and the other-month list, and the two of the
// month end, are written as plain numbers: a longer list there would shift every later slot and
// run past the jobs array.
constexpr int MONTH_FIRST = TICK_SLOTS;
constexpr int MONTH_SLOTS = std::size(SimSchedule{}.month_jobs);
constexpr int YEAR_OPEN = MONTH_FIRST + MONTH_SLOTS;
constexpr int YEAR_FIRST = YEAR_OPEN + 1;
constexpr int YEAR_SLOTS = std::size(SimSchedule{}.year_jobs);
constexpr int OTHER_MONTH = YEAR_FIRST + YEAR_SLOTS;
constexpr int MONTH_END_FIRST = OTHER_MONTH + 1;
constexpr int SENTIMENT = MONTH_END_FIRST + 2;
constexpr int SLOT_COUNT = SENTIMENT + 1;

std::vector<int> job_log;

// A job is a plain function without arguments, so each slot needs its own instance to know its
// number.
template <int K>
void record() {
    job_log.push_back(K);
}

template <int... K>
SimSchedule recording_schedule(std::integer_sequence<int, K...>) {
    constexpr SimJob jobs[] = {record<K>...};
    // Starting from a copy keeps the tick of each tick job; only the functions are replaced.
    SimSchedule s = sim_schedule_standard;
    int k = 0;
    for (SimTickJob& j : s.tick_jobs) j.job = jobs[k++];
    for (SimJob& j : s.month_jobs) j = jobs[k++];
    for (SimJob& j : s.year_open_jobs) j = jobs[k++];
    for (SimJob& j : s.year_jobs) j = jobs[k++];
    for (SimJob& j : s.other_month_jobs) j = jobs[k++];
    for (SimJob& j : s.month_end_jobs) j = jobs[k++];
    s.sentiment_job = jobs[k++];
    return s;
}

// The sequence 0 to SLOT_COUNT - 1 creates one recorder per slot.
const SimSchedule recorder = recording_schedule(std::make_integer_sequence<int, SLOT_COUNT>{});

struct CalendarTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        map_geometry_set_size(80, 80);
        city_records_reset();
        building_clear_all();
        sim_clock_reset();
        // Without this, each month change could write a save file.
        settings_autosave = 0;
        job_log.clear();
        sim_schedule = &recorder;
    }
    void TearDown() override {
        // sim_schedule is global and would otherwise leave the recorder in place for tests outside
        // this fixture.
        sim_schedule = &sim_schedule_standard;
        editor_mode = 0;
    }
    static std::vector<int> range(int first, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; i++) v.push_back(first + i);
        return v;
    }
    // The expected log of a month change: the month jobs, then either the year opener and year
    // jobs or the other-month job, then both month-end jobs. Sentiment comes last because the new
    // month starts at week 0, one of its two weeks.
    static std::vector<int> month_step(bool year_end) {
        std::vector<int> v = range(MONTH_FIRST, MONTH_SLOTS);
        if (year_end) {
            v.push_back(YEAR_OPEN);
            for (int k : range(YEAR_FIRST, YEAR_SLOTS)) v.push_back(k);
        } else {
            v.push_back(OTHER_MONTH);
        }
        v.push_back(MONTH_END_FIRST);
        v.push_back(MONTH_END_FIRST + 1);
        v.push_back(SENTIMENT);
        return v;
    }
};

constexpr int TICKS_PER_YEAR = SIM_TICKS_PER_WEEK * SIM_WEEKS_PER_MONTH * SIM_MONTHS_PER_YEAR;

TEST_F(CalendarTest, AYearOfGameTicksRunsEveryJobInItsPlace) {
    editor_mode = 0;
    for (int i = 0; i < TICKS_PER_YEAR; i++) sim_tick();

    std::vector<int> count(SLOT_COUNT);
    for (int k : job_log) count[k]++;
    // 16 weeks in each of 12 months make 192 weeks, and each tick job runs once in each.
    for (int k = 0; k < TICK_SLOTS; k++) EXPECT_EQ(count[k], 192) << "tick job " << k;
    for (int k : range(MONTH_FIRST, MONTH_SLOTS)) EXPECT_EQ(count[k], 12) << k;
    // The year opener's slot stands right before the year jobs, so one range covers both.
    for (int k : range(YEAR_OPEN, 1 + YEAR_SLOTS)) EXPECT_EQ(count[k], 1) << k;
    EXPECT_EQ(count[OTHER_MONTH], 11);
    EXPECT_EQ(count[MONTH_END_FIRST], 12);
    EXPECT_EQ(count[SENTIMENT], 24);  // weeks 0 and 8

    // A plain week is the tick jobs in order.
    std::vector<int> first_week(job_log.begin(), job_log.begin() + TICK_SLOTS);
    EXPECT_EQ(first_week, range(0, TICK_SLOTS));
    // Week 8 ends with the sentiment update after the job of tick 49.
    size_t week_jobs = TICK_SLOTS;
    EXPECT_EQ(job_log[8 * week_jobs - 1], TICK_SLOTS - 1);
    EXPECT_EQ(job_log[8 * week_jobs], SENTIMENT);
    // The first month ends right after the job of tick 49 of week 15.
    size_t month_end = 16 * week_jobs + 1;  // plus the sentiment of week 8
    // With T tick jobs, weeks 0 to 15 log 16 * T entries plus one sentiment update, so the month
    // step starts at index 16 * T + 1.
    std::vector<int> first_month(job_log.begin() + month_end, job_log.begin() + month_end + month_step(false).size());
    EXPECT_EQ(first_month, month_step(false));
    EXPECT_EQ(job_log[month_end - 1], TICK_SLOTS - 1);
    // The year ends on the very last tick, so its month step closes the log.
    std::vector<int> last_month(job_log.end() - month_step(true).size(), job_log.end());
    EXPECT_EQ(last_month, month_step(true));

    EXPECT_EQ(tick, 0);
    EXPECT_EQ(week, 0);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, SIM_YEAR_AFTER_RESET + 1);
    EXPECT_EQ(weeks_elapsed, 192);
}

// This test runs outside the fixture, as it only reads the standard schedule and needs no city.
TEST(CalendarSchedule, EverySlotHoldsAJob) {
    // A list shorter than its array would leave a null job behind.
    const SimSchedule& s = sim_schedule_standard;
    for (const SimTickJob& j : s.tick_jobs) EXPECT_NE(j.job, nullptr) << j.tick;
    for (SimJob j : s.month_jobs) EXPECT_NE(j, nullptr);
    for (SimJob j : s.year_open_jobs) EXPECT_NE(j, nullptr);
    for (SimJob j : s.year_jobs) EXPECT_NE(j, nullptr);
    for (SimJob j : s.other_month_jobs) EXPECT_NE(j, nullptr);
    for (SimJob j : s.month_end_jobs) EXPECT_NE(j, nullptr);
    EXPECT_NE(s.sentiment_job, nullptr);
}

TEST_F(CalendarTest, TheEditorKeepsTheCityTickOff) {
    editor_mode = 1;
    for (int i = 0; i < TICKS_PER_YEAR; i++) sim_tick();
    // In editor mode sim_tick leaves the clock alone as well as the jobs.
    EXPECT_TRUE(job_log.empty());
    EXPECT_EQ(tick, 0);
    EXPECT_EQ(weeks_elapsed, 0);
    EXPECT_EQ(year, SIM_YEAR_AFTER_RESET);
}

TEST_F(CalendarTest, TickFortyNineAndTheWeekStepShareACall) {
    // This is the last tick of the year, so a single call runs the tick's own job and then closes
    // the week, the month and the year.
    tick = 49;
    week = 15;
    month = 11;
    sim_tick_run();
    EXPECT_EQ(job_log.front(), TICK_SLOTS - 1);
    std::vector<int> rest(job_log.begin() + 1, job_log.end());
    EXPECT_EQ(rest, month_step(true));
    EXPECT_EQ(year, SIM_YEAR_AFTER_RESET + 1);
    job_log.clear();
    sim_tick_run();  // tick 0 runs nothing
    EXPECT_TRUE(job_log.empty());
    EXPECT_EQ(tick, 1);
}

TEST_F(CalendarTest, MonthStepKeepsTheCityCounters) {
    CityRecord& c = city_records[CITY_PLAYER];
    c.immigrants_this_month = 40;
    c.ship_blessing_active = 1;
    for (int i = 0; i < 50 * 16; i++) sim_tick_run();
    // The jobs are only recorders here, so it is the month step itself that clears the immigrants.
    EXPECT_EQ(c.immigrants_this_month, 0);
    EXPECT_EQ(c.months_since_festival, 2);
    EXPECT_EQ(c.ship_blessing_active, 1);  // cleared by the standard year step only
}

TEST_F(CalendarTest, CleanUpMovesBuildingsThroughTheirStates) {
    sim_schedule = &sim_schedule_standard;
    struct Case {
        int type;
        uint8_t state_before, state_after;
    };
    // A created building comes into use, one in use stays so, and the four removal states all end
    // as a free record with type 0.
    const Case cases[] = {
        {BUILDING_HOUSE_L1, BUILDING_STATE_CREATED, BUILDING_STATE_IN_USE},
        {BUILDING_HOUSE_L1, BUILDING_STATE_IN_USE, BUILDING_STATE_IN_USE},
        {BUILDING_WELL, BUILDING_STATE_TO_REMOVE, BUILDING_STATE_FREE},
        {BUILDING_TOWER, BUILDING_STATE_CLEARED, BUILDING_STATE_FREE},
        {BUILDING_HOUSE_L5, BUILDING_STATE_DESTROYED, BUILDING_STATE_FREE},
        {BUILDING_RUINS, BUILDING_STATE_COLLAPSED, BUILDING_STATE_FREE},
    };
    int ids[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); i++) {
        // Two cells between buildings keep the one-cell ones off each other.
        ids[i] = building_create(CITY_PLAYER, cases[i].type, static_cast<int>(2 * i), 3);
        building_records[ids[i]].state = cases[i].state_before;
    }
    building_clean_up();
    for (size_t i = 0; i < std::size(cases); i++) {
        EXPECT_EQ(building_records[ids[i]].state, cases[i].state_after) << i;
        if (cases[i].state_after == BUILDING_STATE_FREE) {
            EXPECT_EQ(building_records[ids[i]].type, 0) << i;
        }
    }
}

}  // namespace

namespace {

TEST_F(CalendarTest, EveryMonthChangeAutosavesUnlessTicksAreBursting) {
    sim_schedule = &sim_schedule_standard;
    settings_autosave = 1;
    frame_tick_burst = 1;
    week = 15;
    tick = 49;
    sim_tick_run();
    EXPECT_EQ(test_read_file("last.sav").size(), 0u);
    frame_tick_burst = 0;
    // The first call rolled week and tick over to 0, so both are set again to reach another month
    // change.
    week = 15;
    tick = 49;
    sim_tick_run();
    EXPECT_GT(test_read_file("last.sav").size(), 0u);
    settings_autosave = 0;
}

TEST_F(CalendarTest, TutorialStagesRunOnceAtTheWeekStep) {
    CityRecord& c = city_records[CITY_PLAYER];
    tutorial_fire_done = tutorial_outbreak_done = 0;
    tutorial_granary_done = 1;
    tutorial_population_250_done = tutorial_population_450_done = 0;
    tutorial_population_goal_done = 1;
    // 300 lies between the two limits, so the 250 stage must open without the 450 one.
    c.population = 300;
    sim_advance_week();
    EXPECT_EQ(tutorial_population_250_done, 1);
    EXPECT_EQ(tutorial_population_450_done, 0);
    c.population = 460;
    sim_advance_week();
    EXPECT_EQ(tutorial_population_450_done, 1);

    // After the first fire: the goal stage counts weeks while a senate stands.
    tutorial_fire_done = 1;
    tutorial_population_goal_done = 0;
    // A goal far above the population of 460 leaves the counted weeks as the only way to finish
    // this stage.
    scenario_settings.population_goal = 5000;
    week = 3;
    sim_advance_week();  // week 4: neither week 0 nor near the goal
    EXPECT_EQ(c.tutorial_fire_stage_done, 1);
    EXPECT_EQ(tutorial_population_goal_done, 0);
    // Any non-zero offset serves as a standing senate here; no building is created.
    c.senate_grid_offset = 500;
    // From week 15 the step wraps to week 0, where the first counted week is enough to finish the
    // goal stage.
    week = 15;
    sim_advance_week();  // week 0
    EXPECT_EQ(c.tutorial_goal_weeks, 1);
    EXPECT_EQ(tutorial_population_goal_done, 1);

    tutorial_outbreak_done = 1;
    sim_advance_week();
    EXPECT_EQ(c.tutorial_health_stage_done, 1);
    // These flags are globals that the fixture does not reset, so the test clears them itself.
    tutorial_fire_done = tutorial_outbreak_done = tutorial_granary_done = 0;
    tutorial_population_250_done = tutorial_population_450_done = tutorial_population_goal_done = 0;
}

// The month jobs are recorders here, so the hint must come from the clock code. Its slot going
// from 0 to 1200 is the sign that it was posted.
TEST_F(CalendarTest, TheCampaignHintComesInTheSixthMonthOfRankTwo) {
    scenario_rank = 2;
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    city_message_cooldowns[9] = 0;
    month = 4;
    week = 15;
    sim_advance_week();
    EXPECT_EQ(month, 5);
    EXPECT_EQ(city_message_cooldowns[9], 1200);
    city_message_cooldowns[9] = 0;
    scenario_rank = 0;
}

}  // namespace
