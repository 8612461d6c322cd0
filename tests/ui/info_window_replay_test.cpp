// A player in game mode through the whole program: right clicks on a house,
// a market, a granary, a warehouse, a temple, a road and a walker in a city started
// from a map each open the information window of what was clicked, with the
// house's page toggle, a granary order set through its orders page (and
// kept by a saved game), and a right click that closes the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "info/debug.h"
#include "info/info_preview.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/storage_settings.h"
#include "map/terrain.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/text.h"
#include "ui/message_window.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "view_pick.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

// The tests read these ids and the road tile after a first replay to work out where to click. A
// second replay builds the town again and fills them anew, so checks made after it compare against
// the second town.
struct Town {
    int32_t house, empty_house, market, granary, warehouse, temple, walker;
    int32_t road_x, road_y;
};
Town town;

// The id of the newest building, passed out this way because place returns the record; copy it
// before the next call to place overwrites it.
int32_t last_id;

// Sets state, workers and coverage directly, so a window has a staffed building to show without
// the city having run. The position is the low corner of a size by size square: a building of size
// 3 at (10, 20) has its middle tile at (11, 21), the kind of tile clicked for the granary and the
// warehouse.
BuildingRecord& place(int16_t type, int32_t x, int32_t y, int32_t size, int32_t group) {
    int32_t id = building_create(1, type, x, y);
    last_id = id;
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    b.num_workers = 5;
    b.houses_covered = 100;
    footprint_add(id, x, y, size, size, image_group_start[group], TERRAIN_BUILDING);
    return b;
}

// A paused city in game mode: a road with a prefect on it and the buildings
// along it.
void build_town() {
    test_play_map("town");
    // The pause keeps the prefect on the tile whose screen position the tests work out beforehand.
    settings_game_paused = 1;
    sidepanel_collapsed = 0;
    sidepanel_set_layout();
    city_current_record().treasury = 100000;
    city_current_record().population = 200;
    const int32_t cx = map_geometry.map_width / 2, cy = map_geometry.map_height / 2;
    town.road_x = cx;
    // The road runs directly below the buildings: a market at cy + 1 with size 2 and a granary at
    // cy with size 3 both end on row cy + 2.
    town.road_y = cy + 3;
    for (int32_t x = cx - 8; x <= cx + 8; x++) {
        const size_t o = static_cast<size_t>(map_grid_offset(x, town.road_y));
        map_terrain[o] |= TERRAIN_ROAD;
        map_images[o] = static_cast<uint16_t>(image_group_start[IMAGE_GROUP_ROADS]);
    }
    BuildingRecord& h = place(BUILDING_HOUSE_L2, cx - 6, cy + 2, 1, IMAGE_GROUP_HOUSES_2);
    h.house_size = 1;
    h.house_population = 12;
    h.house_population_room = 3;
    h.sentiment = 55;
    h.house_tax_coverage = 1;
    h.house_tax_income = 80;
    h.house_food[0] = 14;
    town.house = last_id;
    BuildingRecord& e = place(BUILDING_HOUSE_L0, cx - 7, cy + 2, 1, IMAGE_GROUP_HOUSES_2);
    e.house_size = 1;
    town.empty_house = last_id;
    BuildingRecord& m = place(BUILDING_MARKET, cx - 4, cy + 1, 2, IMAGE_GROUP_MARKET);
    m.market_inventory[0] = 300;
    m.market_inventory[7] = 2;
    town.market = last_id;
    BuildingRecord& g = place(BUILDING_GRANARY, cx - 1, cy, 3, IMAGE_GROUP_GRANARY);
    // The granary's orders live in the storage_settings entry with this number, so checks on an
    // order go from the building record through storage_id to the entry.
    g.storage_id = static_cast<uint8_t>(storage_settings_alloc());
    g.granary_stock[1] = 800;
    g.granary_stock[0] = 1600;
    town.granary = last_id;
    BuildingRecord& w = place(BUILDING_WAREHOUSE, cx + 3, cy, 3, IMAGE_GROUP_WAREHOUSE);
    w.storage_id = static_cast<uint8_t>(storage_settings_alloc());
    town.warehouse = last_id;
    place(BUILDING_SMALL_TEMPLE_FARM, cx + 7, cy + 1, 2, IMAGE_GROUP_TEMPLE_FARM);
    town.temple = last_id;
    town.walker = figure_create(1, FIGURE_PREFECT, cx + 6, town.road_y, 2);
    FigureRecord& f = figure_records[town.walker];
    f.image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_PREFECT]);
    // The clicked tiles must be in view, since a tile without a screen position fails the
    // ASSERT_TRUE around test_pixel_of_tile.
    cityview_centre_on(map_grid_offset(cx, cy));
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

// What the information window held at one step. The -1 defaults match none of the expected values,
// so a step that never ran shows up as a failure.
struct Seen {
    int32_t window = -1, kind = -1, building = -1, terrain = -1, figures = -1, details = -1;
};
Seen seen[12];
int32_t mode_after_click = -1, details_after_toggle = -1, orders_open = -1;

// Called by the replay for each "step n" line of a script. Step 1 builds the town, 10 to 21 record
// the open window, and 30, 40 and 41 each read one value right after the click that should have
// changed it.
void steps(int32_t n) {
    if (n == 1) {
        build_town();
        return;
    }
    // The bound matches the 12 entries of seen: step 10 fills entry 0 and step 21 would fill entry
    // 11.
    if (n >= 10 && n < 22) {
        Seen& s = seen[n - 10];
        s.window = ui_window_id;
        s.kind = info_context.info_kind;
        s.building = info_context.info_building_id;
        s.terrain = info_context.info_terrain_kind;
        s.figures = info_context.info_figure_count;
        s.details = info_context.info_house_details;
    }
    if (n == 30) mode_after_click = storage_settings[building_records[town.granary].storage_id].resource_mode[1];
    if (n == 40) details_after_toggle = info_context.info_house_details;
    if (n == 41) orders_open = info_context.info_storage_orders_open;
}

// Each test gets its own directory with the kit and a fresh town.map, which build_town starts by
// the name "town". The hook and the flags are globals that outlive a test, so TearDown puts them
// back for the next one.
struct InfoReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(test_save_new_map("town.map", 2), 0);
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        editor_mode = 0;
        settings_game_paused = 0;
        info_context.info_house_details = 0;
    }
};

TEST_F(InfoReplay, RightClicksOpenTheWindowOfWhatWasClicked) {
    const std::string start = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    replay_step_hook = steps;
    // This first run only builds the town, because the click positions cannot be worked out before
    // the buildings, the walker and the camera are in place.
    ASSERT_EQ(replay_run_text(start.c_str()), 0);
    struct Target {
        const char* shot;
        int32_t grid_offset;
    };
    const BuildingRecord& g = building_records[town.granary];
    const Target targets[] = {
        {"house.bmp", building_records[town.house].grid_offset},
        {"market.bmp", building_records[town.market].grid_offset},
        {"granary.bmp", map_grid_offset(g.x + 1, g.y + 1)},
        {"warehouse.bmp", map_grid_offset(building_records[town.warehouse].x + 1, building_records[town.warehouse].y + 1)},
        {"road.bmp", map_grid_offset(town.road_x - 2, town.road_y)},
        {"walker.bmp", figure_records[town.walker].grid_offset},
        {"empty_house.bmp", building_records[town.empty_house].grid_offset},
        {"temple.bmp", building_records[town.temple].grid_offset},
    };
    // The second run repeats the opening lines and so builds the same town again; the positions
    // taken from the first run hold only while build_town gives the same layout each time.
    std::string script = start;
    // Steps count up from 10 in the order of targets, so seen[i] belongs to targets[i]; a new
    // target needs a matching entry in expect_building and a higher loop limit below.
    int32_t step = 10;
    for (const Target& t : targets) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(test_pixel_of_tile(t.grid_offset, &x, &y)) << t.shot;
        script += test_click(x, y, "right");
        script += "step " + std::to_string(step++) + "\nshot " + t.shot + "\n";
        // The window opens in the half of the screen away from the click.
        const std::string name = t.shot;
        if (name == "house.bmp") {
            // The house window is 22 blocks of 16 pixels, 352 high. A click below y 396 puts its
            // top at 32, otherwise at 768 - 352 - 8 = 408, so the toggle is clicked at y 360 or
            // 736.
            const int32_t top = y > 396 ? 32 : 768 - 16 * 22 - 8;
            script += test_click(188 + 112 + 20, top + 16 * 22 - 32 + 8, "left");  // the hidden page toggle
            script += "step 40\nshot house_details.bmp\n";
        }
        if (name == "granary.bmp") {
            // The same sum with 16 blocks: the top is 32 or 504, and the button is clicked at y
            // 262 or 734.
            const int32_t top = y > 396 ? 32 : 768 - 16 * 16 - 8;
            script += test_click(188 + 80 + 20, top + 16 * 16 - 34 + 8, "left");  // the special orders button
            script += "step 41\nshot granary_orders.bmp\n";
            script += test_click(188 + 180 + 20, 78 + 8, "left");  // the first row: wheat
            script += "step 30\nshot granary_order_set.bmp\n";
        }
        // Without this the next right click would meet an open window instead of the city. One
        // click has to be enough from the granary's orders page too.
        script += test_click(x, y, "right");  // closes the window again
    }
    // The result is ignored, so it does not matter if the file is absent.
    std::remove("zv.inf");
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);

    // Zero marks a target that is no building. The walker is one of these: clicking it opens the
    // terrain window of the road under it, and only the figure count tells it from the plain road.
    const int32_t expect_building[] = {town.house, town.market,      town.granary, town.warehouse,
                                       0,          0,                town.empty_house, town.temple};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(seen[i].window, WINDOW_INFO) << targets[i].shot;
        if (expect_building[i]) {
            EXPECT_EQ(seen[i].kind, INFO_KIND_BUILDING) << targets[i].shot;
            EXPECT_EQ(seen[i].building, expect_building[i]) << targets[i].shot;
        } else {
            EXPECT_EQ(seen[i].kind, INFO_KIND_TERRAIN) << targets[i].shot;
            EXPECT_EQ(seen[i].terrain, INFO_TERRAIN_ROAD) << targets[i].shot;
        }
        test_keep_shot(targets[i].shot);
    }
    EXPECT_EQ(seen[4].figures, 0);  // two tiles from the prefect
    EXPECT_EQ(seen[5].figures, 1);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);  // the last right click closed it
    EXPECT_EQ(details_after_toggle, 1);
    EXPECT_EQ(orders_open, 1);
    EXPECT_EQ(mode_after_click, STORAGE_REFUSE);
    for (const char* shot : {"house_details.bmp", "granary_orders.bmp", "granary_order_set.bmp"}) test_keep_shot(shot);

    // The order is kept by a saved game.
    const int32_t sid = building_records[town.granary].storage_id;
    ASSERT_EQ(savegame_save("orders.sav"), 0);
    // Changes the order in memory after saving, so the check below can pass only if loading really
    // brings STORAGE_REFUSE back.
    storage_settings[sid].resource_mode[1] = STORAGE_ACCEPT;
    ASSERT_EQ(savegame_load("orders.sav"), 0);
    // The entry number is read again from the loaded building record instead of reusing sid.
    EXPECT_EQ(storage_settings[building_records[town.granary].storage_id].resource_mode[1], STORAGE_REFUSE);
}

// The developers' screens over the same town at 1024 x 768, one at a time:
// the city values, the evolve values, the building under the mouse (the
// house) and the figure under the mouse (the prefect), then the network title.
int32_t watched_at_figure_screen = -1;
// A copy of the whole record, since a preview changes the house's own record while it is shown.
BuildingRecord house_before_preview;
int32_t preview_kind[4], preview_type[4], preview_orders[4];

// Steps below 50 go to steps, so step 1 still builds the town. Every later step sets all five
// flags, so at most one screen is on, and numbers outside 50 to 54 turn them all off.
void debug_steps(int32_t n) {
    if (n < 50) {
        steps(n);
        return;
    }
    debug_city_info_on = n == 50;
    debug_evolve_info_on = n == 51;
    debug_building_info_on = n == 52;
    debug_figure_info_on = n == 53;
    debug_network_info_on = n == 54;
    if (n == 55) watched_at_figure_screen = debug_watched_figure;
    // The preview over the house's window: the market, the granary's orders
    // page, the empty window and the terrain window, then the house again.
    if (n == 60) house_before_preview = building_records[town.house];
    constexpr int32_t previews[4] = {37, 38, 77, 84};
    // Recording runs one step behind showing and must come before info_preview_show: step 61 shows
    // previews[0], step 62 records it as entry 0 and then shows previews[1], and step 65 records
    // entry 3 before ending the preview.
    if (n >= 62 && n <= 65) {  // what the previous step's preview shows
        preview_kind[n - 62] = info_context.info_kind;
        preview_type[n - 62] = building_records[town.house].type;
        preview_orders[n - 62] = info_context.info_storage_orders_open;
    }
    if (n >= 61 && n <= 64) info_preview_show(previews[n - 61]);
    if (n == 65) info_preview_end();
}

TEST_F(InfoReplay, DeveloperScreensAndThePreviewOverATown) {
    const std::string start = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    replay_step_hook = debug_steps;
    ASSERT_EQ(replay_run_text(start.c_str()), 0);
    int32_t hx = 0, hy = 0, wx = 0, wy = 0;
    ASSERT_TRUE(test_pixel_of_tile(building_records[town.house].grid_offset, &hx, &hy));
    ASSERT_TRUE(test_pixel_of_tile(figure_records[town.walker].grid_offset, &wx, &wy));
    // The frames after the move let the screen be drawn with the mouse at its new place.
    const auto move = [](int32_t x, int32_t y) {
        return "move " + std::to_string(x) + " " + std::to_string(y) + "\nframes 3\n";
    };
    std::string script = start;
    script += "step 50\nframes 2\nshot debug_city.bmp\n";
    script += "step 51\nframes 2\nshot debug_evolve.bmp\n";
    script += "step 52\n" + move(hx, hy) + "shot debug_building.bmp\n";
    script += "step 53\n" + move(wx, wy) + "step 55\nshot debug_figure.bmp\n";
    script += "step 54\nframes 2\nshot debug_network.bmp\n";
    // Step 56 has no screen of its own; it clears the flags before the house's window is opened
    // for the previews.
    script += "step 56\n";
    script += test_click(hx, hy, "right") + "step 60\n";
    script += "step 61\nframes 2\nshot preview_market.bmp\n";
    script += "step 62\nframes 2\nshot preview_orders.bmp\n";
    script += "step 63\nframes 2\nshot preview_empty.bmp\n";
    script += "step 64\nframes 2\nshot preview_terrain.bmp\nstep 65\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    for (const char* shot : {"debug_city.bmp", "debug_evolve.bmp", "debug_building.bmp", "debug_figure.bmp",
                             "debug_network.bmp", "preview_market.bmp", "preview_orders.bmp", "preview_empty.bmp",
                             "preview_terrain.bmp"})
        test_keep_shot(shot);
    EXPECT_EQ(debug_city_info_on + debug_evolve_info_on + debug_building_info_on + debug_figure_info_on +
                  debug_network_info_on,
              0);
    EXPECT_EQ(watched_at_figure_screen, town.walker);
    const int32_t kinds[4] = {INFO_KIND_BUILDING, INFO_KIND_BUILDING, INFO_KIND_NONE, INFO_KIND_TERRAIN};
    // Only the second preview, the granary's, is expected with its orders page open.
    const int32_t orders[4] = {0, 1, 0, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(preview_kind[i], kinds[i]) << i;
        EXPECT_EQ(preview_orders[i], orders[i]) << i;
    }
    EXPECT_EQ(preview_type[0], BUILDING_MARKET);
    EXPECT_EQ(preview_type[1], BUILDING_GRANARY);
    // The preview's end puts the house back as it was.
    EXPECT_EQ(building_records[town.house].type, house_before_preview.type);
    EXPECT_EQ(building_records[town.house].sentiment, house_before_preview.sentiment);
    EXPECT_EQ(building_records[town.house].house_tax_coverage, house_before_preview.house_tax_coverage);
}

// The help button of a building's window opens that building's own page:
// the market's help is the page about markets (record 2), not an editor page.
int32_t help_window = -1, help_record = -1;
std::string help_title;

// Step 70 presses the help button and step 71, which it adds to the script itself, records the
// page that opened.
void help_steps(int32_t n) {
    if (n < 70) {
        steps(n);
        return;
    }
    if (n == 70) {  // the market's window is open: press its help button
        const InfoWindowContext& c = info_context;
        // The window's place is known only once it is open, so the click is worked out here and
        // not in the script. It lands 27 pixels in from the left edge and 27 up from the bottom:
        // with 16 blocks, y is info_y + 229.
        const int32_t x = c.info_x + 14 + 13, y = c.info_y + 16 * c.info_height_blocks - 40 + 13;
        replay_insert((test_click(x, y, "left") + "step 71\nshot market_help.bmp\n").c_str());
        return;
    }
    help_window = ui_window_id;
    help_record = msgwin_message;
    help_title = msgwin_string(msgwin_entries[msgwin_message].title);
}

TEST_F(InfoReplay, TheMarketsHelpButtonOpensThePageAboutMarkets) {
    const std::string start = std::string(replay_enter_editor) + replay_to_1024 + "step 1\nframes 3\n";
    replay_step_hook = help_steps;
    ASSERT_EQ(replay_run_text(start.c_str()), 0);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(test_pixel_of_tile(building_records[town.market].grid_offset, &x, &y));
    // The script stops after step 70; the click, step 71 and the picture come from the lines the
    // hook inserts.
    const std::string script = start + test_click(x, y, "right") + "step 70\nframes 2\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(help_window, WINDOW_MESSAGE);
    EXPECT_EQ(help_record, 2);
    EXPECT_EQ(help_title, "Market");
    test_keep_shot("market_help.bmp");
}

}  // namespace
