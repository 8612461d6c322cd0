// A battle through the whole program: a fort's legion stands in the field
// and a barbarian army comes at it; the city view draws both sides as the
// ticks run, and a right click on a legionary opens the legion window, whose
// formation button orders the legion.
#include <gtest/gtest.h>

#include <string>

#include "app/scenario_start.h"
#include "city/population.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "view_pick.h"
#include "ui/build_mouse.h"
#include "ui/sidepanel.h"
#include "ui/window_city.h"
#include "ui/window.h"

namespace {

constexpr uint8_t LEGION_AT_PLACE = 84;
constexpr uint8_t ENEMY_STANDING = 151;

int32_t legion = 0, army = 0;
int with_army = 1;
int32_t window_seen = -1, kind_seen = -1, formation_seen = -1, fighting_seen = 0, drawn_invaders = 0;

void muster() {
    test_play_map("field");
    sidepanel_collapsed = 0;
    sidepanel_set_layout();
    population_age_add(city_current, 300);  // a city with no one left and enemies in it is lost
    const int32_t cx = map_geometry.map_width / 2, cy = map_geometry.map_height / 2;
    const int32_t fort = building_create(1, BUILDING_FORT, cx - 12, cy - 2);
    building_records[fort].state = BUILDING_STATE_IN_USE;
    building_records[fort].sub_type = FIGURE_LEGION_HEAVY;
    footprint_add(fort, cx - 12, cy - 2, 3, 3, image_group_start[IMAGE_GROUP_FORT], TERRAIN_BUILDING);
    legion = formation_create_legion(fort);
    building_records[fort].formation_id = static_cast<int16_t>(legion);
    FormationRecord& m = formations[legion];
    m.is_at_fort = 0;
    m.x = m.destination_x = static_cast<uint8_t>(cx - 2);
    m.y = m.destination_y = static_cast<uint8_t>(cy);
    m.layout = FORMATION_LAYOUT_DOUBLE_LINE_Y;
    for (int32_t k = 0; k < 9; k++) {
        const int32_t id = figure_create(1, FIGURE_LEGION_HEAVY, cx - 2, cy, 0);
        figure_records[id].formation_id = static_cast<int16_t>(legion);
        figure_records[id].action_state = LEGION_AT_PLACE;
    }
    // Barbarian swordsmen landed beside the legion.
    if (with_army) army = formation_create(FIGURE_ENEMY_49, FORMATION_LAYOUT_MOB, 0, cx + 4, cy);
    if (with_army) formation_set_army(army, 2, 0, 4, 0, 1);
    for (int32_t k = 0; with_army && k < 12; k++) {
        const int32_t id = figure_create(1, FIGURE_ENEMY_49, cx + 4, cy, 0);
        FigureRecord& f = figure_records[id];
        f.formation_id = static_cast<int16_t>(army);
        f.action_state = ENEMY_STANDING;
        f.is_friendly = 0;
        f.wait_ticks = static_cast<int16_t>(2 * k);
    }
    formation_rebuild_members();
    cityview_centre_on(map_grid_offset(cx, cy));
    settings_game_paused = 0;
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

void steps(int32_t n) {
    if (n == 1) muster();
    if (n == 2) {
        // The battle so far: invaders drawn from their own pictures, someone falling.
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
            const FigureRecord& f = figure_records[id];
            if (f.state != FIGURE_STATE_ALIVE) continue;
            if (f.enemy_images && !f.ghost) drawn_invaders++;
            if (f.action_state == FIGURE_ACTION_DYING || f.action_state == FIGURE_ACTION_FIGHTING) fighting_seen++;
        }
        settings_game_paused = 1;
    }
    if (n == 3) {
        window_seen = ui_window_id;
        kind_seen = info_context.info_kind;
        formation_seen = info_context.info_formation_id;
    }
}

struct BattleReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(test_save_new_map("field.map", 2), 0);
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        with_army = 1;
        build_tool = 0;
        editor_mode = 1;
        settings_game_paused = 0;
        formation_clear_all();
    }
};

TEST_F(BattleReplay, BothSidesAreDrawnAndALegionaryOpensItsWindow) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nshot muster.bmp\n";
    script += "frames 120\nstep 2\nframes 2\nshot battle.bmp\n";
    replay_step_hook = steps;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_GT(drawn_invaders, 0);
    EXPECT_GT(fighting_seen, 0);
    test_keep_shot("muster.bmp");
    test_keep_shot("battle.bmp");

    // The paused field again, and a right click on the first legionary.
    int32_t x = 0, y = 0;
    const int32_t muster_tile = map_grid_offset(map_geometry.map_width / 2 - 2, map_geometry.map_height / 2);
    ASSERT_TRUE(test_pixel_of_tile(muster_tile, &x, &y));
    std::string again = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nstep 2\nframes 2\n";
    again += test_click(x, y, "right") + "step 3\nshot legion_window.bmp\n";
    ASSERT_EQ(replay_run_text(again.c_str()), 0);
    EXPECT_EQ(window_seen, WINDOW_INFO);
    EXPECT_EQ(kind_seen, INFO_KIND_LEGION);
    EXPECT_EQ(formation_seen, legion);
    test_keep_shot("legion_window.bmp");
}

// With the road tool in hand, a left press on a legionary's tile chooses the
// legion instead of starting a road; the next press on open land orders the
// legion there and the city view comes back with the road tool still chosen.
int32_t seen_selected = -1, seen_in_progress = -1, seen_window_after = -1;
void order_steps(int32_t n) {
    if (n == 1) muster();
    if (n == 4) build_tool = BUILDING_ROAD;
    if (n == 5) {
        window_seen = ui_window_id;
        seen_selected = legion_selected;
        seen_in_progress = building_in_progress;
    }
    if (n == 6) seen_window_after = ui_window_id;
}

TEST_F(BattleReplay, ALeftPressOnALegionChoosesItBeforeTheToolAndTheNextPressOrdersIt) {
    with_army = 0;
    replay_step_hook = order_steps;
    const std::string start = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nstep 4\nframes 2\n";
    ASSERT_EQ(replay_run_text(start.c_str()), 0);
    const int32_t cx = map_geometry.map_width / 2, cy = map_geometry.map_height / 2;
    int32_t lx = 0, ly = 0, tx = 0, ty = 0;
    ASSERT_TRUE(test_pixel_of_tile(map_grid_offset(cx - 2, cy), &lx, &ly));
    ASSERT_TRUE(test_pixel_of_tile(map_grid_offset(cx - 2, cy + 4), &tx, &ty));

    std::string script = start + "move " + std::to_string(lx) + " " + std::to_string(ly) +
                         "\nframes 2\npress left\nframes 1\nstep 5\nrelease left\nframes 2\n"
                         "shot legion_chosen.bmp\n" + test_click(tx, ty, "left") + "step 6\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(window_seen, WINDOW_LEGION_SELECTED);
    EXPECT_EQ(seen_selected, legion);
    EXPECT_EQ(seen_in_progress, 0);  // no road drag began under the legion
    EXPECT_EQ(seen_window_after, WINDOW_CITY);
    EXPECT_EQ(build_tool, BUILDING_ROAD);
    EXPECT_EQ(formations[legion].destination_x, cx - 2);
    EXPECT_EQ(formations[legion].destination_y, cy + 4);
    EXPECT_EQ(formations[legion].is_at_fort, 0);
    test_keep_shot("legion_chosen.bmp");
}

}  // namespace
