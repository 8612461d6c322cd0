// A player at the game's start menu through the whole program: the map list
// shows the maps of the folder with the chosen one's details and starts it;
// a new career asks for the name, shows the mission picture for a second and
// then the briefing of the first mission.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/scenario_start.h"
#include "map/city_record.h"
#include "replay.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/start_menu.h"
#include "ui/window.h"
#include "client_script.h"

namespace {

constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;

// Clicks are given inside the 640 x 480 window centred at ORIGIN.
struct Script : ClientScript {
    Script() { text = "frames 3\nmove 400 300\npress left\nframes 1\nrelease left\nframes 3\nstep 1\nframes 3\n"; }
    void click(int x, int y, int frames = 0) { ClientScript::click(ORIGIN_X + x, ORIGIN_Y + y, frames); }
};

int32_t window_seen[8];

// Step 1 leaves the editor for the game's start menu, as the game's File
// menu does; the others note the window shown.
void steps(int32_t n) {
    if (n == 1) {
        editor_mode = 0;
        ui_window_id = WINDOW_START_MENU;
        ui_redraw = 1;
        return;
    }
    if (n >= 2 && n < 8) window_seen[n] = ui_window_id;
}

void write_map(const char* file, const char* name, int16_t picture) {
    test_new_map(2);
    ScenarioSettings& m = scenario_map_settings;
    std::strcpy(m.scenario_name, name);
    std::strcpy(m.scenario_description, "A river valley with good farmland");
    m.map_picture = picture;
    m.rating_goal[0] = 20;
    m.rating_goal[1] = 15;
    m.population_goal_enabled = 1;
    m.population_goal = 1500;
    ASSERT_EQ(mapfile_save(file), 0);
}

TEST(StartMenuReplay, TheMapListStartsTheChosenMap) {
    TestDir dir;
    test_copy_kit();
    write_map("tiber.map", "Tiber", 3);
    write_map("arno.map", "Arno", 99);  // a picture number no kit holds
    test_write_file("broken.map", "not a map");

    Script s;
    s.line("shot menu.bmp");
    s.click(320, 190);  // "Play a single map"
    s.line("step 2");
    s.line("shot list.bmp");
    s.click(100, 228 + 16 * 2);  // the third name: tiber
    s.line("shot tiber.bmp");
    s.click(100, 228);  // the first name: arno, whose picture is out of range
    s.line("shot arno.bmp");
    s.click(100, 228 + 16);  // broken: no details, no start
    s.line("shot broken.bmp");
    s.click(613, 453);
    s.line("step 3");
    s.click(100, 228 + 16 * 2);
    s.click(613, 453, 5);  // the start arrow
    s.line("step 4");
    s.line("shot city.bmp");

    replay_step_hook = steps;
    std::memset(window_seen, 0, sizeof window_seen);
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"menu.bmp", "list.bmp", "tiber.bmp", "arno.bmp", "broken.bmp", "city.bmp"}) test_keep_shot(shot);

    EXPECT_EQ(window_seen[2], WINDOW_MAP_LIST);
    EXPECT_EQ(window_seen[3], WINDOW_MAP_LIST);  // a map that cannot be read does not start
    EXPECT_EQ(window_seen[4], WINDOW_CITY);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(scenario_game_type, GAME_TYPE_SINGLE_MAP);
    EXPECT_STREQ(scenario_settings.scenario_name, "Tiber");
    EXPECT_EQ(scenario_settings.population_goal, 1500);
    EXPECT_STREQ(mapfile_name_field, "tiber");
    EXPECT_NE(replay_hash_file("tiber.bmp"), replay_hash_file("arno.bmp"));
    editor_mode = 1;
}

TEST(StartMenuReplay, ANewCareerAsksTheNameShowsThePictureThenTheBriefing) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.click(320, 110);  // "Begin a new career"
    s.line("step 2");
    s.line("key End");
    for (int i = 0; i < 30; i++) s.line("key Backspace");
    for (char c : std::string("Livia")) s.line(std::string("char ") + c);
    s.line("frames 2");
    s.line("shot name.bmp");
    s.line("key Enter");
    s.line("frames 2");
    s.line("step 3");
    s.line("shot picture.bmp");
    s.line("frames 50");  // past the picture's second
    s.line("step 4");
    s.line("shot briefing.bmp");

    replay_step_hook = steps;
    std::memset(window_seen, 0, sizeof window_seen);
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"name.bmp", "picture.bmp", "briefing.bmp"}) test_keep_shot(shot);

    // The picture's line under its heading (in the kit's light ink 0xF716) stands whole above the
    // briefing's panel, which covers (96, 92) to (704, 524) of this 800 x 600 screen.
    const std::string picture = test_read_file("picture.bmp");
    ASSERT_EQ(picture.size(), 54u + 800u * 600u * 3u);
    auto ink = [&](int x, int y) {
        const size_t at = 54 + size_t(599 - y) * 2400 + size_t(x) * 3;
        const auto b = uint8_t(picture[at]), g = uint8_t(picture[at + 1]), r = uint8_t(picture[at + 2]);
        return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)) == 0xF716;
    };
    int above = 0, under = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 96; x < 704; x++) (y < 92 ? above : under) += y < 92 || y < 524 ? ink(x, y) : 0;
    EXPECT_GT(above, 500);
    EXPECT_EQ(under, 0);

    EXPECT_EQ(window_seen[2], WINDOW_PLAYER_NAME);
    EXPECT_EQ(window_seen[3], WINDOW_PICTURE);  // step 0 has no choice screen
    EXPECT_EQ(window_seen[4], WINDOW_BRIEFING);
    EXPECT_STREQ(settings_player_name, "Livia");
    EXPECT_EQ(scenario_game_type, GAME_TYPE_CAMPAIGN);
    EXPECT_EQ(scenario_mission_index, 0);
    EXPECT_EQ(msgwin_message, BRIEFING_RECORD_BASE);
    editor_mode = 1;
}

// A career played from the start menu through the kit's own campaign: the
// briefing starts the first mission's city from mission1.pak, the start
// button opens it, the goals reached lead through the result screens to the
// promotion, and the second mission's briefing starts its own city.
int32_t career_window[16];
char career_city[16][64];

void career_steps(int32_t n) {
    if (n == 1) {
        steps(1);
        return;
    }
    if (n < 0 || n >= 16) return;
    career_window[n] = ui_window_id;
    std::strcpy(career_city[n], scenario_settings.scenario_name);
    // The city reaches its population goal.
    if (n == 5) city_records[CITY_PLAYER].population = scenario_settings.population_goal;
}

TEST(StartMenuReplay, ACareerPlaysTheFirstMissionAndIsPromotedToTheSecond) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.click(320, 110);  // "Begin a new career"
    s.line("key Enter");
    s.line("frames 50");  // the mission picture's second
    s.line("step 2");
    s.line("shot career_briefing.bmp");
    s.click(16 + 500 + 13, 32 + 394 + 13, 5);  // the briefing's start button
    s.line("step 3");
    s.line("shot career_city.bmp");
    s.line("step 5");
    s.line("frames 20");
    s.line("step 6");
    s.line("shot career_won.bmp");
    s.click(48 + 32 + 190, 128 + 112 + 10, 20);  // "Accept the promotion": back to the city
    s.line("frames 60");  // the won picture's second
    s.line("step 7");
    s.line("shot career_result.bmp");
    s.line("move 400 300");
    s.line("press right");
    s.line("frames 1");
    s.line("release right");
    s.line("frames 50");
    s.line("step 8");
    s.line("shot career_briefing2.bmp");
    s.click(16 + 500 + 13, 32 + 394 + 13, 5);
    s.line("step 9");
    s.line("shot career_city2.bmp");

    replay_step_hook = career_steps;
    std::memset(career_window, -1, sizeof career_window);
    std::memset(career_city, 0, sizeof career_city);
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"career_briefing.bmp", "career_city.bmp", "career_won.bmp", "career_result.bmp",
                             "career_briefing2.bmp", "career_city2.bmp"})
        test_keep_shot(shot);

    EXPECT_EQ(career_window[2], WINDOW_BRIEFING);
    EXPECT_STREQ(career_city[2], "A Village by the River");  // started under the briefing
    EXPECT_EQ(career_window[3], WINDOW_CITY);
    EXPECT_EQ(career_window[6], WINDOW_MISSION_WON);
    EXPECT_EQ(career_window[7], WINDOW_MISSION_END);
    EXPECT_EQ(career_window[8], WINDOW_BRIEFING);
    EXPECT_STREQ(career_city[8], "A Town to Feed");
    EXPECT_EQ(career_window[9], WINDOW_CITY);
    EXPECT_EQ(scenario_rank, 1);
    EXPECT_EQ(scenario_mission_index, 1);
    EXPECT_EQ(scenario_game_type, GAME_TYPE_CAMPAIGN);
    editor_mode = 1;
}

// The last step of a career: the choice of missions 18 and 19, the chosen
// mission's briefing and city, and its victory. The won screen thanks the
// governor by name, and accepting the result ends the career at the start
// menu with the career reset and the step set to 2.
int32_t last_window[16];
char last_city[16][64];

void last_step_steps(int32_t n) {
    if (n == 1) {
        steps(1);
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_rank = 10;
        scenario_mission_index = 18;
        scenario_start_favour = 70;
        scenario_savings_by_rank[9] = 1200;
        std::strcpy(settings_player_name, "Livia");
        window_mission_begin();
        return;
    }
    if (n < 0 || n >= 16) return;
    last_window[n] = ui_window_id;
    std::strcpy(last_city[n], scenario_settings.scenario_name);
    if (n == 5) {  // the city reaches every goal of its mission
        CityRecord& c = city_records[CITY_PLAYER];
        c.population = scenario_settings.population_goal;
        c.rating_culture = scenario_settings.rating_goal[0];
        c.rating_prosperity = scenario_settings.rating_goal[1];
        c.rating_peace = scenario_settings.rating_goal[2];
        c.rating_favour = scenario_settings.rating_goal[3];
    }
}

TEST(StartMenuReplay, WinningTheLastMissionEndsTheCareerAtTheStartMenu) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.line("step 2");
    s.line("shot last_choice.bmp");
    s.click(86 + 18, 8 + 18);  // the second mark of the last step: mission 19
    s.line("step 3");
    s.click(580 + 13, 410 + 13);  // the start button under the chosen mission
    s.line("step 9");
    s.line("shot last_picture.bmp");
    s.line("frames 50");
    s.line("step 4");
    s.line("shot last_briefing.bmp");
    s.click(16 + 500 + 13, 32 + 394 + 13, 5);
    s.line("step 5");
    s.line("frames 20");
    s.line("step 6");
    s.line("shot last_won.bmp");
    s.click(48 + 32 + 190, 128 + 112 + 10, 20);  // "Accept the Emperor's thanks"
    s.line("frames 60");
    s.line("step 7");
    s.line("shot last_result.bmp");
    s.line("move 400 300");
    s.line("press right");
    s.line("frames 1");
    s.line("release right");
    s.line("frames 5");
    s.line("step 8");
    s.line("shot last_start_menu.bmp");

    replay_step_hook = last_step_steps;
    std::memset(last_window, -1, sizeof last_window);
    std::memset(last_city, 0, sizeof last_city);
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"last_choice.bmp", "last_picture.bmp", "last_briefing.bmp", "last_won.bmp", "last_result.bmp",
                             "last_start_menu.bmp"})
        test_keep_shot(shot);

    EXPECT_EQ(last_window[2], WINDOW_MISSION_CHOICE);
    EXPECT_EQ(last_window[3], WINDOW_MISSION_CHOICE);
    EXPECT_EQ(last_window[9], WINDOW_PICTURE);
    EXPECT_EQ(last_window[4], WINDOW_BRIEFING);
    EXPECT_STREQ(last_city[4], "The Northern Wall");
    EXPECT_EQ(last_window[5], WINDOW_CITY);
    EXPECT_EQ(last_window[6], WINDOW_MISSION_WON);
    EXPECT_EQ(last_window[7], WINDOW_MISSION_END);
    EXPECT_EQ(last_window[8], WINDOW_START_MENU);
    // The career is over: reset, and the next one would start at step 2.
    EXPECT_EQ(scenario_rank, 2);
    EXPECT_EQ(scenario_mission_index, 0);
    EXPECT_EQ(scenario_start_favour, 50);
    EXPECT_EQ(scenario_start_savings, 0);
    EXPECT_EQ(scenario_savings_by_rank[9], 0);
    EXPECT_EQ(scenario_savings_by_rank[10], 0);
    scenario_rank = 0;
    scenario_game_type = GAME_TYPE_EDITOR;
    editor_mode = 1;
}

}  // namespace
