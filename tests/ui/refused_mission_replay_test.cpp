// A campaign mission that the kit's mission pack does not hold (the last
// step's missions 20 and 21): its briefing names the reason where the start
// button stands, and a click there leaves the player on the briefing, with
// no city of it opened.
#include <gtest/gtest.h>

#include <string>

#include "map/scenario_settings.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "test_dir.h"
#include "ui/mission_screens.h"
#include "ui/window.h"

namespace {

int32_t window_at_step[4];

void note_window(int32_t n) {
    if (n >= 0 && n < 4) window_at_step[n] = ui_window_id;
}

struct RefusedMission : testing::TestWithParam<int32_t> {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        editor_mode = 1;
        scenario_game_type = GAME_TYPE_EDITOR;
        scenario_rank = 0;
        scenario_mission_index = 0;
        briefing_start_refused = 0;
    }
};

TEST_P(RefusedMission, TheBriefingNamesTheReasonAndTheStartOpensNoCity) {
    const int32_t mission = GetParam();
    // The briefing's start button in the 800 x 600 buffer: (96 + 513, 92 + 407),
    // scaled to the 1024 x 768 client.
    std::string s = std::string(replay_enter_editor) + "mission " + std::to_string(mission) + "\nframes 50\nstep 1\n" +
                    "shot refused.bmp\n" + replay_click(780, 639, 2, 5) + "step 2\n" + "key Enter\nframes 3\nstep 3\n";
    std::fill(std::begin(window_at_step), std::end(window_at_step), -1);
    replay_step_hook = note_window;
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(window_at_step[1], WINDOW_BRIEFING);
    EXPECT_EQ(window_at_step[2], WINDOW_BRIEFING) << "the start button opened a city that was never loaded";
    EXPECT_EQ(window_at_step[3], WINDOW_BRIEFING);
    EXPECT_EQ(briefing_start_refused, 1);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Mission pack holds no game for mission mission1.pak"),
              std::string::npos);
    test_keep_shot("refused.bmp");
}

INSTANTIATE_TEST_SUITE_P(LastStep, RefusedMission, testing::Values(20, 21));

// The same start for a mission the pack holds opens its city.
TEST(RefusedMissionReplay, AHeldMissionsStartOpensItsCity) {
    TestDir dir;
    test_copy_kit();
    std::string s = std::string(replay_enter_editor) + "mission 19\nframes 50\nstep 1\n" + replay_click(780, 639, 2, 5) +
                    "step 2\n";
    std::fill(std::begin(window_at_step), std::end(window_at_step), -1);
    replay_step_hook = note_window;
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(window_at_step[1], WINDOW_BRIEFING);
    EXPECT_EQ(window_at_step[2], WINDOW_CITY);
    EXPECT_EQ(briefing_start_refused, 0);
    editor_mode = 1;
    scenario_game_type = GAME_TYPE_EDITOR;
    scenario_rank = 0;
    scenario_mission_index = 0;
}

}  // namespace
