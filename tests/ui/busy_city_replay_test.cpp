// The kit's look in each climate, through the whole program: the demo city
// after a year of play, with the climate's herd grazing beside it and an enemy
// army of a nation marching in, shown at 1024 x 768 in the central, northern
// and desert climates. Each picture is a golden of the kit; with ZV_SHOT_DIR
// set the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "app/savegame.h"
#include "cityview/camera.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "headless.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/invasion.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr uint8_t ACTION_HERD_ANIMAL = 196;

struct Scene {
    int32_t climate;
    const char* name;
    int32_t nation;       // the enemy nation marching in
    int32_t herd_animal;  // the climate's herd
    uint64_t hash;
};
// Central: Greek hoplites; north: Gothic swordsmen and horsemen; desert:
// Etruscan foot and camel archers.
const Scene scenes[] = {
    {0, "central", 13, FIGURE_SHEEP, 0x62e0b5f47b347ed8ull},
    {1, "north", 11, FIGURE_WOLF, 0x41b207a4692e3dacull},
    {2, "desert", 6, FIGURE_ZEBRA, 0x9c04eefb52cc8b64ull},
};
const Scene* scene = nullptr;
int32_t loaded = -1, invaders = 0, animals = 0;

// The middle of the city's buildings.
void city_middle(int32_t* x, int32_t* y) {
    int64_t sx = 0, sy = 0, n = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        sx += b.x;
        sy += b.y;
        n++;
    }
    *x = n ? int32_t(sx / n) : map_geometry.map_width / 2;
    *y = n ? int32_t(sy / n) : map_geometry.map_height / 2;
}

void run_months(int32_t months) {
    for (int32_t m = 0; m < months;) {
        headless_tick();
        if (tick == 0 && week == 0) m++;
    }
}

void stage(int32_t n) {
    if (n != 1 || !scene) return;
    editor_mode = 0;
    loaded = savegame_load("demo.sav");
    editor_mode = 0;
    ScenarioSettings& s = scenario_settings;
    s.climate = static_cast<uint8_t>(scene->climate);
    gfx_load_climate(scene->climate);
    s.enemy_id = static_cast<int16_t>(scene->nation);
    gfx_load_enemy_nation(scene->nation);
    run_months(12);
    // The herd beside the city and the army landing a little further out.
    int32_t mx = 0, my = 0;
    city_middle(&mx, &my);
    const int32_t hx = mx + 6, hy = my + 6;
    const int32_t herd = formation_create(scene->herd_animal, FORMATION_LAYOUT_HERD, 0, hx, hy);
    if (herd) {
        formation_make_herd(herd, 24, 8);
        for (int32_t k = 0; k < 8; k++) {
            const int32_t id = figure_create(CITY_PLAYER, scene->herd_animal, hx, hy, 0);
            if (FigureRecord* f = figure_get(id)) {
                f->action_state = ACTION_HERD_ANIMAL;
                f->formation_id = static_cast<int16_t>(herd);
                f->wait_ticks = static_cast<int16_t>(id & 31);
            }
        }
    }
    s.invasion_point_x[0] = static_cast<int16_t>(mx - 8);
    s.invasion_point_y[0] = static_cast<int16_t>(my + 6);
    invasion_spawn(invasion_enemy_kinds[size_t(scene->nation)], 40, 0, 0, 0);
    formation_rebuild_members();
    for (int32_t t = 0; t < 700; t++) headless_tick();
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE) continue;
        invaders += f.enemy_images && !f.ghost;
        animals += f.type == scene->herd_animal;
    }
    settings_game_paused = 1;
    sidepanel_collapsed = 0;
    sidepanel_set_layout();
    cityview_centre_on(map_grid_offset(mx - 5, my + 2));
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

struct BusyCity : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        scene = nullptr;
        editor_mode = 1;
        settings_game_paused = 0;
        formation_clear_all();
    }
};

TEST_F(BusyCity, EachClimateAsAGoldenPicture) {
    for (const Scene& sc : scenes) {
        SCOPED_TRACE(sc.name);
        scene = &sc;
        loaded = -1;
        invaders = animals = 0;
        std::string shot = std::string("busy_") + sc.name + ".bmp";
        std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nmove 900 20\nframes 3\nshot " + shot + "\n";
        replay_step_hook = stage;
        ASSERT_EQ(replay_run_text(script.c_str()), 0);
        EXPECT_EQ(replay_errors, 0);
        ASSERT_EQ(loaded, 0);
        EXPECT_GT(invaders, 0);
        EXPECT_GT(animals, 0);
        const std::string bmp = test_read_file(shot);
        ASSERT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
        test_keep_shot(shot);
        const uint64_t h = replay_hash_bytes(bmp.data(), bmp.size());
        if (sc.hash) EXPECT_EQ(h, sc.hash) << std::hex << h;
        else ADD_FAILURE() << "new golden " << std::hex << h;
    }
}

// In the desert the panel shows the desert's own picture of a build group:
// with the clear-land tool chosen, the spade over the dunes.
int32_t desert_tool = -1, desert_picture_shown = -1;
void desert_stage(int32_t n) {
    stage(n);
    if (n != 2) return;
    desert_tool = build_tool;
    desert_picture_shown =
        replay_screen_shows_image(image_group_start[IMAGE_GROUP_BUILD_PICTURES_SOUTH], side_panel_x1 + 6, 239);
}

TEST_F(BusyCity, TheDesertShowsItsOwnBuildPicture) {
    scene = &scenes[2];
    loaded = -1;
    const int32_t x = 1024 - 162 - 24 + 63 + 20, y = 24 + 277 + 13;  // the clear-land button
    std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\nmove " + std::to_string(x) + " " +
                         std::to_string(y) + "\nframes 1\npress left\nframes 1\nrelease left\nframes 3\nstep 2\nshot desert_tool.bmp\n";
    replay_step_hook = desert_stage;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_EQ(loaded, 0);
    test_keep_shot("desert_tool.bmp");
    EXPECT_NE(desert_tool, 0);
    EXPECT_EQ(desert_picture_shown, 1);
}

}  // namespace
