// Loading redraws the whole screen at once: the first frame after a map is
// loaded in the editor, and after a saved game is loaded in the game, shows
// the loaded city in the city view, the side panel and the minimap exactly
// as a full redraw of the same moment does, and not the city shown before.
#include <gtest/gtest.h>

#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "cityview/camera.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "map/terrain_roads.h"
#include "replay.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/window.h"
#include "client_script.h"

namespace {

struct Script : ClientScript {
    // The name typed into the open file dialog and Enter, which the next
    // frame's input reads after its drawing; the frame after it is shot.
    void load_name(const std::string& name) {
        type_over(name);
        line("frames 2");
        line("shot loaded.bmp");
    }
    // The same moment drawn again in full.
    void redrawn() {
        line("step 100");
        line("frames 1");
        line("shot redrawn.bmp");
    }
};

void full_redraw_steps(int32_t n) {
    if (n == 100) {
        settings_game_paused = 1;
        ui_redraw = 1;
    }
}

void expect_loaded_city_shown_at_once() {
    const std::string before = test_read_file("before.bmp"), loaded = test_read_file("loaded.bmp"),
                      redrawn = test_read_file("redrawn.bmp");
    ASSERT_EQ(loaded.size(), 54u + 800u * 600u * 3u);
    EXPECT_NE(loaded, before) << "the city shown before the load stays on the screen";
    EXPECT_TRUE(loaded == redrawn) << "a part of the screen showed the loaded city only on a later redraw";
    for (const char* shot : {"before.bmp", "loaded.bmp", "redrawn.bmp"}) test_keep_shot(shot);
}

void run_and_compare(const Script& s, void (*steps)(int32_t)) {
    replay_step_hook = steps;
    const int code = replay_run_text(s.text.c_str());
    replay_step_hook = nullptr;
    editor_mode = 0;
    settings_game_paused = 0;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    expect_loaded_city_shown_at_once();
}

TEST(LoadRedraw, AMapLoadedInTheEditorIsShownWholeInTheFirstFrame) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.line("frames 5");
    s.click(250, 190, 10);  // the title opens the editor
    s.new_small_map();
    s.click(682, 304);  // the trees tool of the editor panel
    s.move(200, 200);
    s.line("press left");
    s.line("frames 2");
    for (int i = 0; i < 16; i++) {
        s.move(200 + 10 * i, 200 + 5 * i);
        s.line("frames 2");
    }
    s.line("release left");
    s.line("frames 3");
    s.file_menu(84);
    s.click(300, 284);  // save it anyway, without an empire
    s.type_over("grove");
    s.line("frames 3");
    s.new_small_map();
    s.move(400, 300);
    s.line("frames 3");
    s.line("shot before.bmp");
    s.file_menu(64);
    s.load_name("grove");
    s.redrawn();
    run_and_compare(s, full_redraw_steps);
}

// A city in game mode with a cross of roads, saved; then a plain city in its
// place, and the saved one loaded through the saved-game dialog.
void city_with_roads() {
    test_play_map("plain");
    const int32_t cx = map_geometry.map_width / 2, cy = map_geometry.map_height / 2;
    for (int32_t d = -12; d <= 12; d++) {
        for (const int32_t o : {map_grid_offset(cx + d, cy), map_grid_offset(cx, cy + d)}) {
            map_terrain[o] |= TERRAIN_ROAD;
            map_images[o] = static_cast<uint16_t>(image_group_start[IMAGE_GROUP_ROADS]);
        }
    }
    terrain_refresh_roads();
    cityview_centre_on(map_grid_offset(cx, cy));
}

void savegame_steps(int32_t n) {
    if (n == 1) {
        city_with_roads();
        settings_game_paused = 1;
        ASSERT_EQ(savegame_save("roads.sav"), 0);
        char name[64] = "plain";
        scenario_start(name, sizeof name);
        settings_game_paused = 1;
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
    }
    if (n == 2) file_dialog_open_savegame(1, savegame_load);
    full_redraw_steps(n);
}

TEST(LoadRedraw, ASavedGameLoadedIsShownWholeInTheFirstFrame) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(test_save_new_map("plain.map", 2), 0);
    Script s;
    s.line("frames 5");
    s.click(250, 190, 10);  // the title opens the editor
    s.line("step 1");
    s.move(400, 300);
    s.line("frames 3");
    s.line("shot before.bmp");
    s.line("step 2");
    s.line("frames 2");
    s.load_name("roads");
    s.redrawn();
    run_and_compare(s, savegame_steps);
}

}  // namespace
