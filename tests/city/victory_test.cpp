// The victory check against the scenario's goals and the mission-end choices.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "map/construction.h"
#include "play_fixture.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/settings.h"

namespace {

// The recorders are plain functions with no fixture at hand, so what they are given is kept at
// file scope, in the order of the calls. SetUp empties both lists, or a test would find the calls
// of the one before it.
std::vector<int32_t> scenes, exits;
void record_scene(int32_t scene) { scenes.push_back(scene); }
void record_exit(int32_t exit) { exits.push_back(exit); }

// Puts the recorders in place of real scenes and exits, so a test can compare what the victory
// code asked to show and where it asked to go. The base fixture is set up first and torn down
// last, around the hooks.
struct VictoryTest : PlayTest {
    void SetUp() override {
        PlayTest::SetUp();
        scenes.clear();
        exits.clear();
        victory_show_hook = record_scene;
        victory_exit_hook = record_exit;
    }
    void TearDown() override {
        victory_show_hook = nullptr;
        victory_exit_hook = nullptr;
        scenario_rank = 0;
        // A mission started from its saved game keeps the state until its
        // first full tick judges again: a later test would read this one's.
        victory_state = VICTORY_STATE_NONE;
        PlayTest::TearDown();
    }
    // Culture 40 and a population of 500 wanted.
    static void two_goals() {
        // Rating 0 is culture: the table below moves rating_culture from 40 to 39 and the win is
        // gone.
        scenario_settings.rating_goal_enabled[0] = 1;
        scenario_settings.rating_goal[0] = 40;
        scenario_settings.population_goal_enabled = 1;
        scenario_settings.population_goal = 500;
    }
};

TEST_F(VictoryTest, GoalsTimeLimitsSurvivalAndEnemies) {
    struct Case {
        const char* what;
        int goals, time_limit, survival, at_end_year;
        int32_t culture, population, highest, enemies, imperial, soldiers;
        int editor, open_play;
        int8_t state;
    };
    // Rows sit on either side of a limit where they can. A population of 124 is one short of a
    // quarter of the highest, 500. With it, five imperial soldiers against two of the city's lose
    // the mission, while five enemies against three leave it open. With a population of 0 even
    // nine soldiers against one enemy do not help.
    const Case cases[] = {
        {"every goal met", 1, 0, 0, 0, 40, 500, 500, 0, 0, 0, 0, 0, VICTORY_STATE_WON},
        {"culture short", 1, 0, 0, 0, 39, 500, 500, 0, 0, 0, 0, 0, VICTORY_STATE_NONE},
        {"population short", 1, 0, 0, 0, 40, 499, 500, 0, 0, 0, 0, 0, VICTORY_STATE_NONE},
        {"no goal at all", 0, 0, 0, 1, 0, 100, 100, 0, 0, 0, 0, 0, VICTORY_STATE_NONE},
        {"survival only, before its end", 0, 0, 1, 0, 0, 100, 100, 0, 0, 0, 0, 0, VICTORY_STATE_NONE},
        {"survival only, at its end", 0, 0, 1, 1, 0, 100, 100, 0, 0, 0, 0, 0, VICTORY_STATE_WON},
        {"time limit run out", 1, 1, 0, 1, 40, 500, 500, 0, 0, 0, 0, 0, VICTORY_STATE_LOST},
        {"time limit, goals met in time", 1, 1, 0, 0, 40, 500, 500, 0, 0, 0, 0, 0, VICTORY_STATE_WON},
        {"overrun while the city shrank", 1, 0, 0, 0, 40, 124, 500, 3, 0, 0, 0, 0, VICTORY_STATE_LOST},
        {"the emperor's soldiers count as enemies", 1, 0, 0, 0, 40, 124, 500, 0, 5, 2, 0, 0, VICTORY_STATE_LOST},
        {"held off by the legions", 1, 0, 0, 0, 40, 124, 500, 5, 0, 3, 0, 0, VICTORY_STATE_NONE},
        {"enemies and nobody left", 1, 0, 0, 0, 40, 0, 500, 1, 0, 9, 0, 0, VICTORY_STATE_LOST},
        {"never in the editor", 1, 0, 0, 0, 40, 500, 500, 0, 0, 0, 1, 0, VICTORY_STATE_NONE},
    };
    for (const Case& k : cases) {
        // two_goals() only switches goals on, so the rows without goals rely on start() to clear
        // those of the rows before.
        start();
        CityRecord& c = city();
        if (k.goals) two_goals();
        scenario_settings.time_limit_enabled = k.time_limit;
        scenario_settings.survival_enabled = k.survival;
        // The calendar does not run here, so the end is moved instead: this year for a row at its
        // end, next year for the others.
        scenario_end_year = year + (k.at_end_year ? 0 : 1);
        c.rating_culture = k.culture;
        c.population = k.population;
        c.population_highest = k.highest;
        c.figures_enemies_this_tick = k.enemies;
        c.figures_imperial_soldiers_this_tick = k.imperial;
        c.figures_soldiers_this_tick = k.soldiers;
        // With both reports marked as already made, the check does not take the first-report path
        // that the later tests go through.
        c.mission_won_shown = c.mission_lost_shown = 1;
        editor_mode = k.editor;
        victory_check();
        // Put back before the next start(), since the mode is a global that would otherwise reach
        // the following rows.
        editor_mode = 0;
        EXPECT_EQ(victory_state, k.state) << k.what;
        // An undecided row settles no result, so the flag is compared only after a win or a loss.
        if (k.state != VICTORY_STATE_NONE) {
            EXPECT_EQ(mission_result_won, k.state == VICTORY_STATE_WON) << k.what;
        }
    }
    // Open play never judges: the state stays as it was.
    scenario_settings.open_play = 1;
    // NONE would look the same whether the check judged or not; an odd value shows that nothing
    // was written.
    victory_state = 7;
    victory_check();
    EXPECT_EQ(victory_state, 7);
    victory_state = 0;
}

TEST_F(VictoryTest, AVictoryIsReportedFirstByTheGoalsWindowThenByItsScene) {
    two_goals();
    CityRecord& c = city();
    c.rating_culture = 50;
    c.population = 600;
    // A tool in hand, so that the first report can be seen to put it down.
    build_tool = 5;
    // Starting from 0, the second check shows the balcony and the third the senate, and after the
    // pair the setting is 0 again.
    settings_victory_video = 0;
    victory_check();
    EXPECT_EQ(c.mission_won_shown, 1);
    EXPECT_EQ(build_tool, 0);
    victory_check();
    victory_check();
    EXPECT_EQ(scenes, (std::vector<int32_t>{VICTORY_SCENE_GOALS_REACHED, VICTORY_SCENE_VIDEO_BALCONY,
                                            VICTORY_SCENE_VIDEO_SENATE}));
    EXPECT_EQ(settings_victory_video, 0);
    EXPECT_STREQ(victory_scene_video(VICTORY_SCENE_VIDEO_BALCONY), "smk\\victory_balcony.smk");
    EXPECT_EQ(victory_scene_video(VICTORY_SCENE_RESULT), nullptr);

    struct Rank {
        int32_t rank, scene;
    };
    const Rank ranks[] = {{1, VICTORY_SCENE_RESULT}, {10, VICTORY_SCENE_VIDEO_LAST_MISSION}};
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    // mission_won_shown is still 1 from above, so each check goes straight to its scene.
    for (const Rank& r : ranks) {
        scenario_rank = r.rank;
        scenes.clear();
        victory_check();
        EXPECT_EQ(scenes, std::vector<int32_t>{r.scene}) << r.rank;
    }
}

TEST_F(VictoryTest, ADefeatIsPostedFirstThenShownAsThePicture) {
    scenario_settings.time_limit_enabled = 1;
    // The limit ends in the current year, so the very first check loses. It only posts the
    // message; the picture waits for the second check.
    scenario_end_year = year;
    victory_check();
    CityRecord& c = city();
    EXPECT_EQ(victory_state, VICTORY_STATE_LOST);
    EXPECT_EQ(c.mission_lost_shown, 1);
    EXPECT_EQ(city_messages[city_message_last].type, MESSAGE_MISSION_LOST);
    EXPECT_TRUE(scenes.empty());
    victory_check();
    EXPECT_EQ(scenes, std::vector<int32_t>{VICTORY_SCENE_LOST_PICTURE});
    EXPECT_EQ(mission_result_won, 0);
}

TEST_F(VictoryTest, GoverningOnIsWonAgainWhenItsMonthsAreUp) {
    two_goals();
    CityRecord& c = city();
    c.rating_culture = 50;
    c.population = 600;
    // Non-zero pay, so the reset shows: rank and amount drop to 0, while the 30 already paid stays
    // in the year's expenses.
    c.salary_rank = 4;
    c.salary_amount = 12;
    c.salary_paid_this_year = 30;
    victory_check();
    // Choice 1 gives 24 months, choice 2 further down 60. The goals are still met, but the state
    // goes back to NONE while the months run.
    victory_continue_governing(1);
    EXPECT_EQ(victory_state, VICTORY_STATE_NONE);
    EXPECT_EQ(c.continue_governing_active, 1);
    EXPECT_EQ(c.continue_governing_months, 24);
    EXPECT_EQ(c.continue_governing_period, 24);
    EXPECT_EQ(c.salary_rank, 0);
    EXPECT_EQ(c.salary_amount, 0);
    EXPECT_EQ(c.expense_salary_this_year, 30);
    EXPECT_EQ(exits, std::vector<int32_t>{VICTORY_EXIT_CITY});

    // Through the calendar: 23 months still govern on, the 24th wins.
    run_ticks(23 * TICKS_PER_MONTH);
    EXPECT_EQ(c.continue_governing_months, 1);
    EXPECT_EQ(victory_state, VICTORY_STATE_NONE);
    run_ticks(TICKS_PER_MONTH);
    EXPECT_EQ(victory_state, VICTORY_STATE_WON);

    // The new term replaces the old one: months and period both read 60, with nothing added from
    // the first 24.
    victory_continue_governing(2);
    EXPECT_EQ(c.continue_governing_months, 60);
    EXPECT_EQ(c.continue_governing_period, 60);
    victory_decline_continue();
    EXPECT_EQ(c.continue_governing_active, 0);
    EXPECT_EQ(c.continue_governing_months, 0);
    EXPECT_EQ(exits.back(), VICTORY_EXIT_START_MENU);
    victory_return_to_city();
    EXPECT_EQ(exits.back(), VICTORY_EXIT_CITY);
}

TEST_F(VictoryTest, APromotionCarriesFavourAndSavingsIntoTheCareer) {
    // savings_kept is also the sign of a career going on: non-zero expects the city's favour of 66
    // to be carried over, 0 expects a start at 50.
    struct Case {
        int32_t game_type, rank, rank_after, exit, savings_kept;
    };
    const Case cases[] = {
        {GAME_TYPE_SINGLE_MAP, 3, 4, VICTORY_EXIT_START_MENU, 700},
        {GAME_TYPE_CAMPAIGN, 3, 4, VICTORY_EXIT_NEXT_MISSION, 700},
        {GAME_TYPE_CAMPAIGN, 10, 2, VICTORY_EXIT_START_MENU, 0},  // the last mission: a new career
    };
    for (const Case& k : cases) {
        start();
        exits.clear();
        scenario_game_type = k.game_type;
        scenario_rank = k.rank;
        CityRecord& c = city();
        c.rating_favour = 66;
        c.personal_savings = 700;
        c.continue_governing_active = 1;
        victory_accept_promotion();
        EXPECT_EQ(scenario_rank, k.rank_after) << k.rank;
        EXPECT_EQ(exits, std::vector<int32_t>{k.exit}) << k.rank;
        // Savings are filed under the rank held before the promotion, so rank 3 keeps the 700
        // although scenario_rank is 4 by now.
        EXPECT_EQ(scenario_savings_by_rank[k.rank], k.savings_kept) << k.rank;
        EXPECT_EQ(scenario_start_favour, k.savings_kept ? 66 : 50) << k.rank;
        EXPECT_EQ(c.continue_governing_active, 0);
    }
    // TearDown puts back only the rank, so the savings and starting favour left by the loop are
    // dealt with here.
    victory_career_reset();
}

}  // namespace
