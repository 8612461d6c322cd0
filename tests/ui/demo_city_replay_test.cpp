// The kit's demo city as a player first meets it: loaded through the
// saved-game dialog, its first frame shows the town, with the map all round
// it and no black beyond the map's edge.
#include <gtest/gtest.h>

#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "replay.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "client_script.h"

namespace {

// The town's streets, houses, services and farms.
constexpr int32_t TOWN_X0 = 0, TOWN_Y0 = 64, TOWN_X1 = 44, TOWN_Y1 = 77;

struct Seen {
    int32_t samples = 0, off_map = 0, town = 0, built = 0;
};
Seen seen;

void steps(int32_t n) {
    if (n == 1) {
        test_play_map("plain");
        settings_game_paused = 1;
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
    }
    if (n == 2) file_dialog_open_savegame(1, savegame_load);
    if (n == 3) {
        // The tiles under a grid of points across the city view.
        const int32_t sx = mouse_x, sy = mouse_y;
        for (int32_t y = 40; y < screen_height - 10; y += 20)
            for (int32_t x = 10; x < side_panel_x1 - 10; x += 20) {
                mouse_x = x;
                mouse_y = y;
                const int32_t g = cityview_pick();
                const int32_t mx = map_offset_x(g), my = map_offset_y(g);
                seen.samples++;
                if (g <= 0 || !map_tile_inside(mx, my)) {
                    seen.off_map++;
                    continue;
                }
                if (mx >= TOWN_X0 && mx <= TOWN_X1 && my >= TOWN_Y0 && my <= TOWN_Y1) {
                    seen.town++;
                    if (map_terrain[size_t(g)] & (TERRAIN_BUILDING | TERRAIN_ROAD)) seen.built++;
                }
            }
        mouse_x = sx;
        mouse_y = sy;
    }
}

TEST(DemoCityReplay, TheFirstFrameShowsTheTown) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("plain.map", 2), 0);
    ClientScript s;
    s.line("frames 5");
    s.click(250, 190, 10);  // the title opens the editor
    s.line("step 1");
    s.line("frames 3");
    s.line("step 2");
    s.line("frames 2");
    s.type_over("demo");
    s.line("frames 2");
    s.line("step 3");
    s.line("shot demo.bmp");
    seen = {};
    replay_step_hook = steps;
    const int code = replay_run_text(s.text.c_str());
    replay_step_hook = nullptr;
    editor_mode = 1;
    settings_game_paused = 0;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_GT(seen.samples, 100);
    EXPECT_EQ(seen.off_map, 0) << "the view reaches past the map's edge";
    EXPECT_GT(seen.town, seen.samples / 2) << "the town fills most of the view";
    EXPECT_GT(seen.built, seen.town / 3) << "its buildings and streets are in view";
    test_keep_shot("demo.bmp");
}

}  // namespace
