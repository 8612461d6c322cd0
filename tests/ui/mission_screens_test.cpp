// The routing of the start menu and mission screens, without drawing: which
// window follows which, the campaign steps with and without a choice, the
// timed picture, the map list's scrolling, and the result screens' rows.
#include <gtest/gtest.h>

#include <cstring>

#include "city/tutorial.h"
#include "platform/audio.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/frame_clock.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/start_menu.h"
#include "ui/window.h"
#include "wav_fixture.h"

namespace {

// Every test here starts from the same globals: a campaign at step 0, the clock at 5000 ms and the
// player name window. Timing and click positions in the tests are worked out from these values, so
// a change in SetUp shifts them too.
struct MissionScreens : ::testing::Test {
    void SetUp() override {
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_rank = 0;
        scenario_mission_index = 0;
        // The timed picture counts from this value: a picture of 1000 ms started now is due at
        // 6000.
        frame_now_ms = 5000;
        mouse_right_released = 0;
        ui_window_id = WINDOW_PLAYER_NAME;
        // Together with screen_ui_y this is the origin that the won screen's click coordinates
        // build on.
        screen_ui_x = 80;
        screen_ui_y = 60;
    }
    void TearDown() override {
        mouse_right_released = 0;
        // The hook is global, so a function installed by one test would otherwise still be called
        // in the next.
        mission_continue_governing = nullptr;
        ui_window_id = WINDOW_CITY;
    }
};

TEST_F(MissionScreens, StepsZeroAndOneGoStraightToThePictureThenTheBriefing) {
    for (int32_t step : {0, 1}) {
        scenario_rank = step;
        scenario_mission_index = mission_pair_first(step);
        ui_window_id = WINDOW_PLAYER_NAME;
        window_mission_begin();
        EXPECT_EQ(ui_window_id, WINDOW_PICTURE) << step;
        // The window that follows is stored when the picture starts; the briefing's record is
        // already selected while the picture is still showing.
        EXPECT_EQ(window_picture_saved_window, WINDOW_BRIEFING);
        EXPECT_EQ(msgwin_message, BRIEFING_RECORD_BASE + step);
        EXPECT_EQ(briefing_started, 0);
    }
}

TEST_F(MissionScreens, LaterStepsOfferTheChoiceFirstAndTheChosenMissionIsBriefed) {
    scenario_rank = 2;
    window_mission_begin();
    EXPECT_EQ(ui_window_id, WINDOW_MISSION_CHOICE);
    // No mission is picked yet when the choice screen appears. The test then sets
    // scenario_mission_index itself instead of clicking on a mission.
    EXPECT_EQ(mission_choice, 0);
    // The start button on the choice screen goes on to the picture of the mission.
    scenario_mission_index = mission_pairs[2].second;
    mission_start_click();
    EXPECT_EQ(ui_window_id, WINDOW_PICTURE);
    EXPECT_EQ(msgwin_message, BRIEFING_RECORD_BASE + 3);
    // Step 11's pair and a step outside the table.
    EXPECT_EQ(mission_pairs[11].first, 20);
    EXPECT_EQ(mission_pairs[11].second, 21);
    // Steps below and above the table both fall back to mission 0 instead of indexing outside it.
    EXPECT_EQ(mission_pair_first(-3), 0);
    EXPECT_EQ(mission_pair_first(40), 0);
}

TEST_F(MissionScreens, TheTimedPictureReturnsAfterASecondOrARightClick) {
    window_picture_start(PICTURE_MISSION, WINDOW_BRIEFING, 1000);
    // 999 ms have passed, one short of the duration, so the picture stays; at 6000 exactly 1000
    // have passed and it ends.
    frame_now_ms = 5999;
    window_picture_tick();
    EXPECT_EQ(ui_window_id, WINDOW_PICTURE);
    frame_now_ms = 6000;
    window_picture_tick();
    EXPECT_EQ(ui_window_id, WINDOW_BRIEFING);

    window_picture_start(PICTURE_DEFEAT, WINDOW_MISSION_END, 1000);
    // The clock has not moved since this picture started, so only the right click can end it.
    mouse_right_released = 1;
    window_picture_tick();
    EXPECT_EQ(ui_window_id, WINDOW_MISSION_END);
    // A clock that wraps during the picture still ends it.
    frame_now_ms = 0xFFFFFF00u;
    window_picture_start(PICTURE_WON, WINDOW_MISSION_END, 1000);
    // The release flag is still set from the previous case and would end the picture without
    // testing the clock.
    mouse_right_released = 0;
    // In unsigned 32-bit arithmetic 0x2F0 - 0xFFFFFF00 is 0x3F0, or 1008 ms, just past the 1000
    // asked for.
    frame_now_ms = 0x000002F0u;
    window_picture_tick();
    EXPECT_EQ(ui_window_id, WINDOW_MISSION_END);
}

TEST_F(MissionScreens, TheMissionPictureStartsTheMissionsBriefingAndTheWonPictureItsResult) {
    TestDir dir;
    // The null backend has to be chosen before sound_init, and is left again only after
    // sound_shutdown.
    audio_use_null_backend(1);
    const auto speech_was = settings_speech_on;
    settings_speech_on = 1;
    ASSERT_EQ(sound_init(), 1);
    const std::string voice = wav_pcm(1, 11025, 8, std::vector<int16_t>(11025, 60));
    for (const char* name : {"wavs/03b.wav", "wavs/03w.wav", "wavs/01b.wav"}) test_write_file(name, voice);
    scenario_mission_index = 2;
    struct Case { int32_t type, mode; const char* playing; };
    // Mission index 2 plays the files numbered 03, with b for the mission picture and w for the
    // won picture. The stream keeps its name with a backslash, although the test wrote the file
    // with a forward slash. The single map case has the same index and an existing 03b file, so
    // its silence comes from the game type.
    const Case cases[] = {{GAME_TYPE_CAMPAIGN, PICTURE_MISSION, "wavs\\03b.wav"},
                          {GAME_TYPE_CAMPAIGN, PICTURE_WON, "wavs\\03w.wav"},
                          {GAME_TYPE_SINGLE_MAP, PICTURE_MISSION, nullptr}};
    for (const Case& c : cases) {
        scenario_game_type = c.type;
        // Speech left over from the previous case could keep the timer nonzero and spoil the check
        // for silence.
        sound_stream_stop(SOUND_CHANNEL_SPEECH);
        window_picture_start(c.mode, WINDOW_BRIEFING, 1000);
        window_picture_draw();
        if (c.playing) {
            EXPECT_NE(sound_stream_timer[SOUND_CHANNEL_SPEECH].load(), 0u) << c.playing;
            EXPECT_STREQ(sound_stream_names[SOUND_CHANNEL_SPEECH], c.playing);
        } else {
            EXPECT_EQ(sound_stream_timer[SOUND_CHANNEL_SPEECH].load(), 0u);  // a single map has no narration
        }
    }
    sound_shutdown();
    audio_use_null_backend(0);
    settings_speech_on = speech_was;
}

TEST_F(MissionScreens, AListOfFifteenDoesNotScrollSixteenScrollsByOne) {
    struct Case { int32_t count, scroll_after_down; };
    const Case cases[] = {{15, 0}, {16, 1}, {40, 1}};
    for (const Case& c : cases) {
        file_dialog_count = c.count;
        file_dialog_scroll = 0;
        button_param1 = 1;
        map_list_scroll_click();
        map_list_scroll_click();  // 16 names: the second step stops at the end
        // The furthest scroll is the count less 15 rows: 0 for 15 names, 1 for 16 and 25 for 40,
        // so only the list of 40 takes both steps down.
        EXPECT_EQ(file_dialog_scroll, c.count == 40 ? 2 : c.scroll_after_down) << c.count;
        // Parameter 0 scrolls up. Three clicks are one more than the largest scroll reached, so
        // the last also checks that it stops at 0.
        button_param1 = 0;
        map_list_scroll_click();
        map_list_scroll_click();
        map_list_scroll_click();
        EXPECT_EQ(file_dialog_scroll, 0) << c.count;
    }
}

TEST_F(MissionScreens, AnEmptyRowOfTheMapListChangesNothing) {
    file_dialog_count = 2;
    file_dialog_scroll = 0;
    map_list_selected = 1;
    std::strcpy(mapfile_name_field, "kept");
    // With no scroll, row 5 would be entry 5, past the two names in the list. Neither the
    // selection nor the name field may change.
    button_param1 = 5;
    map_list_row_click();
    EXPECT_EQ(map_list_selected, 1);
    EXPECT_STREQ(mapfile_name_field, "kept");
}

TEST_F(MissionScreens, TheWonScreenOffersOneRowBeforeStepTwoAndThreeAfter) {
    // Static, so that the lambda can write to it without a capture.
    static int32_t governed = 0;
    mission_continue_governing = [](int32_t choice) { governed = choice; };
    struct Case { int32_t type, rank, rows; };
    const Case cases[] = {{GAME_TYPE_CAMPAIGN, 0, 1}, {GAME_TYPE_CAMPAIGN, 1, 1}, {GAME_TYPE_CAMPAIGN, 2, 3},
                          {GAME_TYPE_SINGLE_MAP, 0, 3}};
    for (const Case& c : cases) {
        scenario_game_type = c.type;
        scenario_rank = c.rank;
        governed = 0;
        // A click on the third row's middle, relative to the result origin.
        mouse_x = 80 + 48 + 200;
        // With the origin from SetUp the click lands at (328, 374). The same point is used in
        // every case, and on a screen with one row it hits nothing.
        mouse_y = 60 + 128 + 186;
        mouse_left_pressed = 1;
        ui_window_id = WINDOW_MISSION_WON;
        window_mission_won_input();
        mouse_left_pressed = 0;
        // The third row hands 2 to the hook; otherwise governed keeps the 0 set before the click.
        // Rank 0 limits the rows only in a campaign, as the single map case shows.
        EXPECT_EQ(governed, c.rows == 3 ? 2 : 0) << c.type << " " << c.rank;
    }
}

// In step 0 fire or riot alone gives 18, and both together give no more; collapse after a fire
// gives 19 and the population goal 20. In step 1 the hint starts at 21 and rises by one for each
// further flag, in the order granary, 250, 450, pottery.
TEST_F(MissionScreens, TheBriefingHintFollowsTheTutorialStage) {
    const struct {
        int32_t step, fire, riot, collapse, goal, granary, p250, p450, pottery, hint;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 17}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 18}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 18},
        {0, 1, 1, 0, 0, 0, 0, 0, 0, 18}, {0, 1, 0, 1, 0, 0, 0, 0, 0, 19}, {0, 1, 1, 1, 1, 0, 0, 0, 0, 20},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 21}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 22}, {1, 0, 0, 0, 0, 1, 1, 0, 0, 23},
        {1, 0, 0, 0, 0, 1, 1, 1, 0, 24}, {1, 0, 0, 0, 0, 1, 1, 1, 1, 25},
    };
    for (const auto& c : cases) {
        scenario_rank = c.step;
        tutorial_fire_done = c.fire;
        tutorial_riot_done = c.riot;
        tutorial_collapse_done = c.collapse;
        tutorial_population_goal_done = c.goal;
        tutorial_granary_done = c.granary;
        tutorial_population_250_done = c.p250;
        tutorial_population_450_done = c.p450;
        tutorial_pottery_done = c.pottery;
        EXPECT_EQ(briefing_tutorial_hint(), c.hint) << "step " << c.step << " fire " << c.fire << " riot " << c.riot;
    }
    // The fixture does not reset the tutorial flags, so they are cleared here to keep them out of
    // later tests.
    tutorial_fire_done = tutorial_riot_done = tutorial_collapse_done = tutorial_population_goal_done = 0;
    tutorial_granary_done = tutorial_population_250_done = tutorial_population_450_done = tutorial_pottery_done = 0;
    scenario_rank = 0;
}

}  // namespace
