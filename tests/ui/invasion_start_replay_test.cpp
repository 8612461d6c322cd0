// A designer schedules an invasion in the editor's dialogs and saves the
// map; a player starts that map from the game's map list. The play copy holds
// the invasion, its warnings are set up on the empire map, and the army lands
// in its month.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/scenario_settings.h"
#include "replay.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "editor/scenario_panel.h"
#include "scenario/invasion.h"
#include "shell/game_mode.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/message_window.h"
#include "ui/window.h"
#include "client_script.h"

namespace {

constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;
constexpr int SCENARIO_PAGE_BUTTON_X = 719, SCENARIO_PAGE_BUTTON_Y = 158;

struct Script : ClientScript {
    Script() { settle = 2; }
    void row(const TextButton& b) { click(ORIGIN_X + (b.x1 + b.x2) / 2, ORIGIN_Y + (b.y1 + b.y2) / 2); }
    void number(const std::string& digits) {
        for (char c : digits) line(std::string("char ") + c);
        line("key Enter");
        line("frames 2");
    }
    void right() {
        line("press right");
        line("frames 1");
        line("release right");
        line("frames 2");
    }
};

int32_t window_at_start = -1, window_after_start = -1;

void steps(int32_t n) {
    if (n == 1) {  // the game's File menu back to the start menu
        editor_mode = 0;
        ui_window_id = WINDOW_START_MENU;
        ui_redraw = 1;
    } else if (n == 2) {
        window_at_start = ui_window_id;
    } else if (n == 3) {
        window_after_start = ui_window_id;
    }
}

TEST(InvasionStartReplay, AnInvasionSetInTheEditorLandsInThePlayedCity) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.line("frames 5");
    s.click(250, 190, 10);  // the editor's title: a new map
    s.click(SCENARIO_PAGE_BUTTON_X, SCENARIO_PAGE_BUTTON_Y, 3);
    s.row(editor_scenario_buttons[4]);  // invasions
    s.row(editor_schedule_list_buttons[0]);
    s.row(editor_invasion_edit_buttons[0]);
    s.number("1");  // a year after the start
    s.row(editor_invasion_edit_buttons[1]);
    s.number("20");
    s.row(editor_invasion_edit_buttons[2]);
    s.click(150 + 100, 50 + 13 + 20 * 2);  // enemy army
    s.line("shot editor_invasion.bmp");
    s.row(editor_invasion_edit_buttons[6]);
    s.right();
    // File, Save, past the question about the empire, named "raid".
    s.click(15, 10);
    s.click(40, 84);
    s.click(300, 284);
    for (int i = 0; i < 40; i++) s.line("key Backspace");
    for (char c : std::string("raid")) s.line(std::string("char ") + c);
    s.line("key Enter");
    s.line("frames 3");
    s.line("step 1");
    s.line("frames 3");
    s.click(ORIGIN_X + 320, ORIGIN_Y + 190);  // "Play a single map"
    s.line("step 2");
    s.click(ORIGIN_X + 100, ORIGIN_Y + 228);  // the only map: raid
    s.click(ORIGIN_X + 613, ORIGIN_Y + 453, 5);  // the start arrow
    s.line("step 3");
    s.line("shot city.bmp");

    replay_step_hook = steps;
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"editor_invasion.bmp", "city.bmp"}) test_keep_shot(shot);

    EXPECT_EQ(window_at_start, WINDOW_MAP_LIST);
    EXPECT_EQ(window_after_start, WINDOW_CITY);
    EXPECT_STREQ(mapfile_name_field, "raid");
    ASSERT_EQ(editor_mode, 0);
    const ScenarioSettings& p = scenario_settings;
    EXPECT_EQ(p.invasion_type[0], INVASION_TYPE_ENEMY);
    EXPECT_EQ(p.invasion_year[0], 1);
    EXPECT_EQ(p.invasion_amount[0], 20);
    EXPECT_GE(p.invasion_month[0], 2);  // chosen at the start: 2..9
    EXPECT_LE(p.invasion_month[0], 9);
    int32_t warned = 0;
    for (const InvasionWarning& w : invasion_warnings) warned += w.in_use && w.invasion_entry == 0;
    EXPECT_GT(warned, 0);

    // Month by month to the invasion's month: its army is on the map then.
    auto invaders = [] {
        int32_t n = 0;
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
            n += figure_records[id].state == FIGURE_STATE_ALIVE && figure_records[id].type >= FIGURE_ENEMY_43 &&
                 figure_records[id].type <= FIGURE_ENEMY_LEGION_HEAVY;
        return n;
    };
    auto armies = [] {
        int32_t n = 0;
        for (int32_t id = FORMATION_FIRST_ARMY; id < FORMATION_CAPACITY; id++)
            n += formations[id].in_use && !formations[id].is_herd;
        return n;
    };
    const int32_t landing_year = p.start_year + 1;
    while (year < landing_year || month < p.invasion_month[0]) {
        EXPECT_EQ(armies(), 0) << year << " " << month;
        EXPECT_EQ(invaders(), 0);
        invasion_monthly();
        if (++month == 12) {
            month = 0;
            year++;
        }
    }
    invasion_monthly();
    EXPECT_GT(armies(), 0);
    EXPECT_EQ(invaders(), 20);
    // The landing's pop-up, with its video, was opened by the months run here
    // and never closed by a click; a later video would be taken for its own.
    if (ui_window_id == WINDOW_MESSAGE || ui_window_id == WINDOW_VIDEO) msgwin_close();
    EXPECT_EQ(msgwin_video_layout, 0);
    editor_mode = 1;
}

}  // namespace
