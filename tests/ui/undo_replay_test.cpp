// A player in game mode through the whole program at 1024 x 768 places a
// prefecture, pauses and undoes it with the prefecture tool still chosen:
// the money comes back and the building leaves the map at once, its tile,
// its record and the city view as they were before it was placed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cityview/camera.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/terrain.h"
#include "map/undo.h"
#include "menu_pick.h"
#include "new_map.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "view_pick.h"

namespace {

constexpr int32_t SECURITY_BUTTON = 10;  // the eleventh group button
constexpr int32_t UNDO_BUTTON = 12;
constexpr int32_t TREASURY = 5000;

int32_t tile, tile_x, tile_y;
struct Seen {
    int32_t tool = -1, id = 0, paid = -1;
    int32_t tool_after = -1, state_after = -1, tile_id_after = -1, tile_building_after = -1, refund = -1;
    int32_t treasury_before_undo = 0;
};
Seen seen;

// Where the undo button is: the mouse rests there, away from the map, so
// that no ghost of the chosen tool is drawn.
std::string rest_on_undo() {
    const ImageButton& b = sidepanel_main_buttons[UNDO_BUTTON];
    return "move " + std::to_string(side_panel_x1 + b.x + b.width / 2) + " " +
           std::to_string(SIDEPANEL_TOP + b.y + b.height / 2) + "\nframes 3\n";
}

void steps(int32_t n) {
    switch (n) {
    case 1: {
        test_play_map("town");
        settings_game_paused = 0;
        sidepanel_collapsed = 0;
        sidepanel_set_layout();
        city_current_record().treasury = TREASURY;
        tile = map_grid_offset(map_geometry.map_width / 2, map_geometry.map_height / 2);
        cityview_centre_on(tile);
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        replay_insert((test_panel_button_click(sidepanel_main_buttons[SECURITY_BUTTON]) + "frames 10\nstep 2\n").c_str());
        break;
    }
    case 2: {
        const int32_t y = test_menu_row_y(test_menu_row_of(SECURITY_BUTTON, BUILDING_PREFECTURE));
        replay_insert((replay_click(side_panel_x1 - 298 + 144, y) + rest_on_undo() + "shot before.bmp\nstep 3\n").c_str());
        break;
    }
    case 3: {
        seen.tool = build_tool;
        if (!test_pixel_of_tile(tile, &tile_x, &tile_y)) return;
        replay_insert((test_click(tile_x, tile_y, "left") + "step 4\n").c_str());
        break;
    }
    case 4:
        seen.id = map_building_ids[tile];
        seen.paid = TREASURY - city_current_record().treasury;
        // Paused from here on: no tick of the city takes the building away.
        settings_game_paused = 1;
        seen.treasury_before_undo = city_current_record().treasury;
        replay_insert((rest_on_undo() + "shot placed.bmp\n" + test_panel_button_click(sidepanel_main_buttons[UNDO_BUTTON]) +
                       rest_on_undo() + "shot undone.bmp\nstep 5\n")
                          .c_str());
        break;
    case 5: {
        seen.tool_after = build_tool;
        const BuildingRecord* b = building_get(seen.id);
        seen.state_after = b ? b->state : -1;
        seen.tile_id_after = map_building_ids[tile];
        seen.tile_building_after = (map_terrain[tile] & TERRAIN_BUILDING) != 0;
        seen.refund = city_current_record().treasury - seen.treasury_before_undo;
        break;
    }
    default: break;
    }
}

// The screen around the building's tile in a 24-bit BMP of the screen: the
// tile and the picture of a building standing on it, away from the warning
// lines at the top and the tooltips by the panel.
std::string around_tile(const std::string& bmp) {
    const size_t row = (static_cast<size_t>(screen_width) * 3 + 3) / 4 * 4;
    std::string out;
    for (int32_t y = tile_y - 120; y < tile_y + 40; y++) {
        const size_t at = 54 + static_cast<size_t>(screen_height - 1 - y) * row + static_cast<size_t>(tile_x - 100) * 3;
        const size_t n = 200 * 3;
        if (at + n <= bmp.size()) out.append(bmp, at, n);
    }
    return out;
}

TEST(UndoReplay, UndoTakesThePlacedBuildingAwayAtOnceWithItsToolStillChosen) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    std::remove("zv.inf");
    seen = {};
    replay_step_hook = steps;
    const std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\n";
    const int code = replay_run_text(script.c_str());
    replay_step_hook = nullptr;
    settings_game_paused = 0;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(seen.tool, BUILDING_PREFECTURE);
    ASSERT_GT(seen.id, 0) << "nothing was placed";
    EXPECT_EQ(seen.paid, building_model_row(BUILDING_PREFECTURE).cost);
    EXPECT_EQ(seen.refund, seen.paid);
    EXPECT_EQ(seen.tool_after, BUILDING_PREFECTURE) << "the undo put the tool away";
    EXPECT_EQ(seen.state_after, int32_t(BUILDING_STATE_FREE));
    EXPECT_EQ(seen.tile_id_after, 0);
    EXPECT_EQ(seen.tile_building_after, 0);
    const std::string before = around_tile(test_read_file("before.bmp")), placed = around_tile(test_read_file("placed.bmp")),
                      undone = around_tile(test_read_file("undone.bmp"));
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(before == placed) << "the placed building is not seen where the test looks";
    EXPECT_TRUE(before == undone) << "the city view still shows the undone building";
    for (const char* shot : {"before.bmp", "placed.bmp", "undone.bmp"}) test_keep_shot(shot);
    build_tool = 0;
    editor_mode = 1;
}

}  // namespace
