// The rows that only the empire builder's mode shows outside its own window:
// the tenth row of the scenario panel opening the demand changes (and their
// editor), and the open-play row of the win criteria. Pictures of each go to
// build/shots/.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/window_table.h"
#include "editor/editor_dialog.h"
#include "editor/empire_editor.h"
#include "editor/scenario_panel.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "editor/win_criteria.h"
#include "map/map_saved.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "kit_screen.h"
#include "test_dir.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {

struct BuilderRows : ::testing::Test {
    static constexpr int W = 800, H = 600;
    TestDir dir;
    KitScreen kit;
    // The open-play switch these tests turn on survives a new map, as the
    // editor keeps it, and would turn every later test's win criteria off.
    ScenarioSettings settings_before = scenario_map_settings;
    void SetUp() override {
        kit.open(W, H);
        if (HasFatalFailure()) return;
        scenario_map_settings = ScenarioSettings{};
        editor_mode = 1;
        ui_window_id = WINDOW_CITY;
        release();
    }
    void TearDown() override {
        release();
        scenario_map_settings = settings_before;
        screen_pixels = nullptr;
        editor_mode = 0;
        empire_builder_mode = 0;
        // The rows drawn in the builder's mode stay where it put them until the
        // window is next drawn; scripts that aim at them read them before that.
        editor_win_criteria_place_rows();
        ui_window_id = WINDOW_CITY;
    }
    static void release() { mouse_left_pressed = mouse_left_released = mouse_right_pressed = mouse_left_down = 0; }
    // A left press on the centre of a button of a dialog at the interface origin.
    static void press_on(const TextButton& b) {
        mouse_x = screen_ui_x + (b.x1 + b.x2) / 2;
        mouse_y = screen_ui_y + (b.y1 + b.y2) / 2;
        mouse_left_pressed = mouse_left_down = 1;
    }
    void shot(const char* name, void (*draw)()) {
        std::fill(kit.pixels.begin(), kit.pixels.end(), uint16_t(0));
        draw();
        kit_shot(name);
    }
};

TEST_F(BuilderRows, TheTenthScenarioRowOpensTheDemandChangesOnlyInTheBuilder) {
    const TextButton& tenth = editor_scenario_buttons[9];
    empire_builder_mode = 0;
    press_on(tenth);
    editor_scenario_panel_input();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    release();

    empire_builder_mode = 1;
    shot("builder_scenario_panel.bmp", editor_scenario_panel_draw);
    press_on(tenth);
    editor_scenario_panel_input();
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_DEMAND_CHANGES);
    release();

    // The list's third entry opens in the demand-change editor; its OK
    // returns to the list.
    ScenarioSettings& s = scenario_map_settings;
    s.demand_change_year[2] = 5;
    s.demand_change_resource[2] = 7;
    s.demand_change_route[2] = 3;
    s.demand_change_is_rise[2] = 1;
    shot("builder_demand_changes.bmp", [] {
        window_handlers[WINDOW_EDITOR_DEMAND_CHANGES].background();
        window_handlers[WINDOW_EDITOR_DEMAND_CHANGES].foreground();
    });
    press_on(editor_schedule_list_buttons[2]);
    window_demand_changes_input();
    release();
    ASSERT_EQ(ui_window_id, WINDOW_EDITOR_DEMAND_CHANGE_EDIT);
    EXPECT_EQ(editor_demand_row, 2);
    shot("builder_demand_change_edit.bmp", [] {
        window_handlers[WINDOW_EDITOR_DEMAND_CHANGE_EDIT].background();
        window_handlers[WINDOW_EDITOR_DEMAND_CHANGE_EDIT].foreground();
    });
    press_on(editor_demand_edit_buttons[TRADE_CHANGE_EDIT_BUTTONS - 1]);
    window_demand_change_edit_input();
    release();
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_DEMAND_CHANGES);
    EXPECT_EQ(s.demand_change_resource[0], 7);  // sorted by year to the front
}

TEST_F(BuilderRows, TheOpenPlayRowOfTheWinCriteriaOnlyInTheBuilder) {
    ScenarioSettings& s = scenario_map_settings;
    const TextButton& toggle = editor_win_criteria_buttons[2 * WIN_CRITERIA_ROWS];
    const TextButton& text = editor_win_criteria_buttons[2 * WIN_CRITERIA_ROWS + 1];
    ui_window_id = WINDOW_EDITOR_WIN_CRITERIA;
    empire_builder_mode = 0;
    press_on(toggle);
    window_win_criteria_input();
    release();
    EXPECT_EQ(s.open_play, 0);

    empire_builder_mode = 1;
    s.rating_goal_enabled[0] = 1;
    mapfile_saved = 1;
    press_on(toggle);
    window_win_criteria_input();
    release();
    EXPECT_EQ(s.open_play, 1);
    EXPECT_EQ(mapfile_saved, 0);
    // The stored switches stay as they were; the rows read no while open play is set.
    EXPECT_EQ(s.rating_goal_enabled[0], 1);

    press_on(text);
    window_win_criteria_input();
    release();
    ASSERT_EQ(ui_window_id, WINDOW_NUMBER_POPUP);
    EXPECT_EQ(popup_number.max_value, 50);
    EXPECT_EQ(popup_number.max_digits, 2);
    EXPECT_EQ(popup_number.target8, &s.open_play_text);
    ui_window_id = WINDOW_EDITOR_WIN_CRITERIA;
    s.open_play_text = 12;
    shot("builder_win_criteria.bmp", [] {
        window_handlers[WINDOW_EDITOR_WIN_CRITERIA].background();
        window_handlers[WINDOW_EDITOR_WIN_CRITERIA].foreground();
    });
}

}  // namespace
