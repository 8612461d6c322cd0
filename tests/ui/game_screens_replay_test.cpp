// The game's screens reached by a script alone, as build/replay runs one: the
// start menu, a saved game, a map and a campaign mission, with no step hook.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "info/info_window.h"
#include "map/building.h"
#include "map/scenario_settings.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/mission_screens.h"
#include "ui/window.h"

namespace {

// Each test hands a script to the replay runner, waits for it to finish and then reads the game's
// globals and the pictures the script wrote. A return value of 0 means that the script ran
// through, while replay_errors counts the lines it could not carry out, so the two are checked
// separately. Most scripts begin with replay_enter_editor, which makes editor_mode the sign of
// whether a command really left the editor. The mode, the pause flag and the campaign position are
// global, so TearDown returns them to the editor's values for the tests that follow.
struct GameScreensReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        // The hook is a global that other tests set, and one left over would be called from these
        // scripts.
        replay_step_hook = nullptr;
    }
    void TearDown() override {
        editor_mode = 1;
        settings_game_paused = 0;
        scenario_game_type = GAME_TYPE_EDITOR;
        scenario_rank = 0;
        scenario_mission_index = 0;
    }
};

// The shipped example, run as build/replay runs it: the start menu's "Load a
// saved game" and the list's demo open the demo city, and a right click on its
// temple of Mars opens the temple's window.
TEST_F(GameScreensReplay, TheStartMenuLeadsIntoTheDemoCityAndATemplesWindow) {
    // The macro is a string literal joined to the path, so the script is found from whatever
    // directory the test runs in.
    ASSERT_EQ(replay_run_file(ZV_SOURCE_DIR "/tools/replay/start_menu_to_info.txt"), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);
    // The id is used as an index on the next line, so the test stops here if no building was
    // picked.
    ASSERT_GT(info_context.info_building_id, 0);
    EXPECT_EQ(building_records[info_context.info_building_id].type, BUILDING_SMALL_TEMPLE_WAR);
    const std::string menu = test_read_file("start_menu.bmp"), city = test_read_file("city.bmp"),
                      info = test_read_file("info.bmp");
    // Stops when the first picture is missing, because an empty menu would differ from any real
    // city picture and let the next check pass for nothing.
    ASSERT_FALSE(menu.empty());
    EXPECT_NE(menu, city);
    EXPECT_NE(city, info);
    for (const char* shot : {"start_menu.bmp", "savegame_dialog.bmp", "city.bmp", "info.bmp"}) test_keep_shot(shot);
}

TEST_F(GameScreensReplay, StartMenuOpensTheGamesMenuFromTheEditor) {
    // The frames between the command and the shot give the menu time to be drawn.
    const std::string s = std::string(replay_enter_editor) + "startmenu\nframes 3\nshot menu.bmp\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(ui_window_id, WINDOW_START_MENU);
}

TEST_F(GameScreensReplay, LoadGameOpensTheSavedCityAndARefusedFileLeavesTheScreen) {
    test_write_file("broken.sav", "not a saved game");
    std::string s = std::string(replay_enter_editor) + "loadgame broken.sav\nframes 2\n";
    // A damaged saved game is not a script error: the run still returns 0 and replay_errors stays
    // 0. The refusal shows in status.txt and in the editor still being open.
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 1) << "a refused saved game left the editor";
    EXPECT_NE(test_read_file("status.txt").find("ERR:Saved game short or damaged broken.sav"), std::string::npos);

    // The second script enters the editor again, so the 0 in editor_mode afterwards comes from
    // this load.
    s = std::string(replay_enter_editor) + "loadgame demo.sav\nframes 3\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_GT(building_records[1].state, 0) << "the demo city has buildings";
}

TEST_F(GameScreensReplay, PlayMapStartsTheMapAsTheMapListDoes) {
    test_new_map(2);
    // The name and the goal of 900 mark this map. They are written to the file from
    // scenario_map_settings and looked for in scenario_settings after the start, which shows that
    // the game took them over.
    std::snprintf(scenario_map_settings.scenario_name, sizeof scenario_map_settings.scenario_name, "Arno");
    scenario_map_settings.population_goal = 900;
    ASSERT_EQ(mapfile_save("arno.map"), 0);
    // The missing map goes first, while the editor is still open, so staying there can be told
    // from returning there.
    std::string s = std::string(replay_enter_editor) + "playmap nowhere\nframes 2\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(editor_mode, 1) << "a missing map left the editor";
    // The name is given without its extension and must still find arno.map.
    s = std::string(replay_enter_editor) + "playmap arno\nframes 3\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(scenario_game_type, GAME_TYPE_SINGLE_MAP);
    EXPECT_STREQ(scenario_settings.scenario_name, "Arno");
    EXPECT_EQ(scenario_settings.population_goal, 900);
}

// Mission 1 is the second step's only one; mission 3 the second of step 2's
// pair. Each shows its picture, then its briefing with its city under it.
TEST_F(GameScreensReplay, MissionShowsTheMissionsBriefingWithItsCityStarted) {
    // The first shot falls 2 frames after the command, while the picture is up. The 50 frames that
    // follow are enough for it to give way to the briefing without any click.
    const std::string s = std::string(replay_enter_editor) + "mission 3\nframes 2\nshot picture.bmp\nframes 50\nshot briefing.bmp\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(scenario_game_type, GAME_TYPE_CAMPAIGN);
    EXPECT_EQ(scenario_rank, 2);
    EXPECT_EQ(scenario_mission_index, 3);
    EXPECT_EQ(ui_window_id, WINDOW_BRIEFING);
    EXPECT_EQ(briefing_started, 1);
    EXPECT_STREQ(scenario_settings.scenario_name, "The Southern Coast");
    // Equal pictures would mean that the screen had not moved on between the two shots.
    EXPECT_NE(test_read_file("picture.bmp"), test_read_file("briefing.bmp"));
    for (const char* shot : {"picture.bmp", "briefing.bmp"}) test_keep_shot(shot);
}

TEST_F(GameScreensReplay, MissionOutsideTheCampaignIsNotUnderstood) {
    // One number is too high, one is negative and one is not a number. Each adds one error, giving
    // 3, and the script carries on to its end, so the run still returns 0.
    const std::string s = std::string(replay_enter_editor) + "mission 22\nmission -1\nmission two\nframes 2\n";
    ASSERT_EQ(replay_run_text(s.c_str()), 0);
    EXPECT_EQ(replay_errors, 3);
    EXPECT_EQ(editor_mode, 1);
}

}  // namespace
