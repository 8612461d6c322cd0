// The week step's once-only stages at their population edges and the
// campaign hint in its one month, on a city started from a map.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "shell/settings.h"

namespace {

// The scene member is built anew for each test, but the tutorial flags and scenario values are
// globals that outlive it, so TearDown puts them back for the tests that follow.
struct CalendarEdges : ::testing::Test {
    PlayScene scene;
    static CityRecord& c() { return city_records[CITY_PLAYER]; }
    void TearDown() override {
        tutorial_fire_done = tutorial_outbreak_done = tutorial_granary_done = 0;
        tutorial_population_250_done = tutorial_population_450_done = tutorial_population_goal_done = 0;
        scenario_rank = 0;
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
    }
};

using Types = std::vector<int32_t>;

TEST_F(CalendarEdges, ThePopulationStagesAtTheirEdges) {
    struct Case {
        const char* what;
        int32_t granary, done_250, fire, population, goal;
        Types messages;
    };
    // The cases stand in pairs on either side of a limit. With a goal of 1000 the goal stage opens
    // at 980, 20 short, and not at 979; the cases without the earlier stage show that population
    // alone is not enough.
    const Case cases[] = {
        {"249 after the granary", 1, 0, 0, 249, 0, {}},
        {"250 after the granary", 1, 0, 0, 250, 0, {57}},
        {"300 before the granary", 0, 0, 0, 300, 0, {}},
        {"449 after 250", 0, 1, 0, 449, 0, {}},
        {"450 after 250", 0, 1, 0, 450, 0, {60}},
        {"21 short of the goal", 0, 0, 1, 979, 1000, {}},
        {"20 short of the goal", 0, 0, 1, 980, 1000, {59}},
        {"the goal before the first fire", 0, 0, 0, 1000, 1000, {}},
    };
    for (const Case& k : cases) {
        tutorial_granary_done = k.granary;
        tutorial_population_250_done = k.done_250;
        // A stage that opens sets its own flag, which would silence the next case, so every flag
        // is written again for each one.
        tutorial_population_450_done = 0;
        tutorial_fire_done = k.fire;
        tutorial_population_goal_done = 0;
        c().tutorial_goal_weeks = 0;
        // A standing senate lets the goal stage finish by counted weeks. Without one, only the
        // population can open it.
        c().senate_grid_offset = 0;
        c().population = k.population;
        scenario_settings.population_goal = k.goal;
        week = 3;  // neither week 0 nor 8: no month step, no sentiment
        EXPECT_EQ(play_notices_posted_by(sim_advance_week), k.messages) << k.what;
    }
}

TEST_F(CalendarEdges, AnOutbreakOpensTheHealthStageOnce) {
    tutorial_outbreak_done = 1;
    c().tutorial_health_stage_done = 0;
    week = 3;
    EXPECT_EQ(play_notices_posted_by(sim_advance_week), Types{119});
    EXPECT_EQ(c().tutorial_health_stage_done, 1);
    // The stage flag now blocks the message although tutorial_outbreak_done is still 1. This step
    // goes from week 4 to 5, so no month step joins in.
    EXPECT_TRUE(play_notices_posted_by(sim_advance_week).empty());
}

TEST_F(CalendarEdges, TheCampaignHintComesOnlyAsTheSixthMonthBeginsAtRankTwo) {
    struct Case {
        const char* what;
        int32_t rank, game_type, month_before, cooldown, hint;
    };
    // Months count from 0, so month 5 is the sixth. The hint needs the slot at 0 or below after
    // the countdown: 1 becomes 0 and passes, 2 becomes 1 and does not.
    const Case cases[] = {
        {"rank 2 into month 5", 2, GAME_TYPE_CAMPAIGN, 4, 0, 1},
        {"rank 2 with the slot at -1", 2, GAME_TYPE_CAMPAIGN, 4, -1, 1},
        // The month's own list counts the slots down before the hint is read.
        {"rank 2 with the slot at 1", 2, GAME_TYPE_CAMPAIGN, 4, 1, 1},
        {"rank 2 with the slot at 2", 2, GAME_TYPE_CAMPAIGN, 4, 2, 0},
        {"rank 2 into month 4", 2, GAME_TYPE_CAMPAIGN, 3, 0, 0},
        {"rank 2 into month 6", 2, GAME_TYPE_CAMPAIGN, 5, 0, 0},
        {"rank 1 into month 5", 1, GAME_TYPE_CAMPAIGN, 4, 0, 0},
        {"rank 3 into month 5", 3, GAME_TYPE_CAMPAIGN, 4, 0, 0},
        {"a single map into month 5", 2, GAME_TYPE_SINGLE_MAP, 4, 0, 0},
    };
    for (const Case& k : cases) {
        scenario_rank = k.rank;
        scenario_game_type = k.game_type;
        city_message_cooldowns[9] = k.cooldown;
        month = k.month_before;
        // Week 15 is the last of a month, so one week step also runs the month step.
        week = 15;
        // A month step may post other notices, so only those of type 58 are counted.
        int32_t hints = 0;
        for (int32_t t : play_notices_posted_by(sim_advance_week)) hints += t == 58;
        EXPECT_EQ(hints, k.hint) << k.what;
        if (k.hint) {
            EXPECT_EQ(city_message_cooldowns[9], 1200) << k.what;
        }
    }
}

}  // namespace
