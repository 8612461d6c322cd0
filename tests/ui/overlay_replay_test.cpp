// Through the whole program under the replay driver: a click into the
// editor's minimap moves the view there (checked through the camera); a small
// city in game mode shown in every overlay the overlay menu offers, each a
// golden picture at 1024 x 768, one of them chosen through the menu itself;
// and a rest over a panel button shows its help box.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "map/building.h"
#include "map/city_record.h"
#include "city/problems.h"
#include "cityview/camera.h"
#include "cityview/minimap.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/tile_query.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/display.h"
#include "app/frame.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/overlay_menu.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

// Gives the index of a group's first picture; callers add their own offset to it.
int32_t group(int g) { return image_group_start[g]; }

// Makes a building for player 1 and marks it in use with five workers at once, without the game's
// own steps running, then lays its size x size footprint on the map. The reference is to the
// record in building_records, so callers can go on filling in fields.
BuildingRecord& place(int16_t type, int32_t x, int32_t y, int32_t size, int32_t image) {
    int32_t id = building_create(1, type, x, y);
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    b.num_workers = 5;
    footprint_add(id, x, y, size, size, image, TERRAIN_BUILDING);
    return b;
}

void add_range(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t bit) {
    // Both corners belong to the range. The bit is added with OR, so other terrain on a tile
    // stays, and tiles off the map are skipped because their offset would not be a valid index.
    for (int32_t y = y0; y <= y1; y++)
        for (int32_t x = x0; x <= x1; x++)
            if (map_tile_inside(x, y)) map_terrain[static_cast<size_t>(map_grid_offset(x, y))] |= bit;
}

// A small city around the middle of the map, with a spread of every value
// the overlays show; the game is paused so that the pictures stay still.
void build_city() {
    editor_mode = 0;
    settings_game_paused = 1;
    settings_mouse_help = 2;
    // The tests click at positions measured from the open panel's left edge, so it must not be
    // collapsed.
    sidepanel_collapsed = 0;
    // Entry 2 is the one the small houses below refer to with their sub_type.
    house_model[2].food_types = 1;
    city_current_record().tax_percentage = 9;
    int32_t cx = map_geometry.map_width / 2 - 6, cy = map_geometry.map_height / 2 - 6;
    // The two ranges overlap in x from cx + 3 to cx + 7 and y from cy + 2 to cy + 5, so the water
    // overlay meets tiles with the first alone, the second alone, both and neither.
    add_range(cx - 2, cy - 2, cx + 7, cy + 5, TERRAIN_RESERVOIR_RANGE);
    add_range(cx + 3, cy + 2, cx + 12, cy + 10, TERRAIN_FOUNTAIN_RANGE);
    // Four rows of six houses: house 13 stands at cx + 1, cy + 2. Each value below is worked out
    // from i, so the houses differ from each other and the pictures come out the same in each run.
    for (int32_t i = 0; i < 24; i++) {
        int32_t x = cx + i % 6, y = cy + i / 6;
        BuildingRecord& h = place(BUILDING_HOUSE_L2, x, y, 1, group(IMAGE_GROUP_HOUSES_2) + i % 4);
        h.house_size = 1;
        h.sub_type = 2;
        h.house_population = int16_t(5 + i);
        h.house_food[0] = int16_t(i * 3);
        // Fire risk runs from 0 to 92, damage risk from 0 to 207 and sentiment from 0 to 69, which
        // stays inside its signed byte.
        h.fire_risk = int16_t(i * 4);
        h.damage_risk = int16_t(i * 9);
        h.sentiment = int8_t(i * 3);
        h.house_entertainment = uint8_t(i * 4);
        h.house_theatre = h.house_amphitheatre_actor = h.house_colosseum_gladiator = h.house_hippodrome =
            uint8_t(i * 4);
        // These run the other way, from 96 down to 4, so a house rich in entertainment is poor in
        // schooling.
        h.house_school = h.house_library = h.house_academy = uint8_t(96 - i * 4);
        // The remainder scatters the values: house 13 gets 91 and house 14, at 98, wraps round to
        // 1.
        h.house_barber = h.house_bathhouse = h.house_clinic = h.house_hospital = uint8_t(i * 7 % 97);
        h.house_education = uint8_t(i % 4);
        h.house_religion = uint8_t(i % 6);
        h.house_tax_income = int16_t(i * 60);
        // Every second house is covered, so taxed and untaxed houses stand side by side.
        h.house_tax_coverage = uint8_t(i % 2);
    }
    // The larger house stands clear of the small ones, which end at cx + 5, and covers cx + 7 to
    // cx + 8.
    BuildingRecord& big = place(BUILDING_HOUSE_L10, cx + 7, cy + 1, 2, group(IMAGE_GROUP_HOUSES_10));
    big.house_size = 2;
    big.fire_risk = 70;
    big.house_school = 96;
    place(BUILDING_RESERVOIR, cx + 1, cy - 4, 3, group(IMAGE_GROUP_RESERVOIR));
    // This fountain lies inside the fountain range but just east of the reservoir range, which
    // ends at cx + 7.
    place(BUILDING_FOUNTAIN, cx + 8, cy + 4, 1, group(IMAGE_GROUP_FOUNTAIN_UP_TO_20));
    place(BUILDING_FOUNTAIN, cx - 2, cy + 6, 1, group(IMAGE_GROUP_FOUNTAIN_UP_TO_20));  // dry: a problem
    BuildingRecord& baths = place(BUILDING_BATHS, cx + 9, cy + 6, 2, group(IMAGE_GROUP_BATHS_DRY));
    baths.fire_risk = 30;
    // The field is set through the reference place returns, as for the granary below.
    place(BUILDING_MARKET, cx - 3, cy, 2, group(IMAGE_GROUP_MARKET)).houses_covered = 150;
    place(BUILDING_GRANARY, cx + 1, cy + 6, 3, group(IMAGE_GROUP_GRANARY)).granary_stock[0] = 1000;
    place(BUILDING_NATIVE_HUT, cx - 5, cy + 3, 1, group(IMAGE_GROUP_NATIVE_HUTS));
    place(BUILDING_NATIVE_CENTRE, cx - 6, cy + 5, 2, group(IMAGE_GROUP_NATIVE_HUTS) + 2);
    // Goes over the strip from cx - 10 to cx - 4. It has to follow the placing of the buildings,
    // because it leaves out tiles that map_building_ids already gives to one, such as the native
    // hut and centre.
    for (int32_t y = cy - 8; y < cy + 8; y++)
        for (int32_t x = cx - 10; x < cx - 3; x++)
            if (map_tile_inside(x, y) && !map_building_ids[static_cast<size_t>(map_grid_offset(x, y))])
                map_footprint_pos[static_cast<size_t>(map_grid_offset(x, y))] |= 0x80;
    // Desirability rises to the east and falls to the south, from -23 in the south-west corner
    // (-12 - 11) to 32 in the north-east (26 + 6), so that negative, zero and positive tiles are
    // all in the picture.
    for (int32_t y = cy - 6; y < cy + 12; y++)
        for (int32_t x = cx - 6; x < cx + 14; x++)
            if (map_tile_inside(x, y))
                map_desirability[static_cast<size_t>(map_grid_offset(x, y))] = int8_t((x - cx) * 2 - (y - cy));
    // Runs after all buildings and ranges are in place, since it judges what stands on the map at
    // that moment.
    building_mark_problems();
    cityview_centre_on(map_grid_offset(cx + 3, cy + 2));
    ui_redraw = 1;
}

// Called with the number of each "step n" line. Step 1 builds the city; from 100 on the number
// carries an overlay, so 100 + OVERLAY_WATER shows the water overlay. The redraw is asked for
// because the style alone is only a changed variable.
void city_step(int32_t n) {
    if (n == 1) build_city();
    if (n >= 100) {
        map_style = n - 100;
        ui_redraw = 1;
    }
}

// The overlays that the menu has to offer, without OVERLAY_NONE. The golden test compares its
// length with the table below, so an overlay added here needs a golden as well.
const int32_t menu_overlays[] = {
    OVERLAY_WATER,        OVERLAY_RELIGION,  OVERLAY_FIRE,          OVERLAY_DAMAGE,    OVERLAY_CRIME,
    OVERLAY_NATIVES,      OVERLAY_PROBLEMS,  OVERLAY_ENTERTAINMENT, OVERLAY_THEATRE,   OVERLAY_AMPHITHEATRE,
    OVERLAY_COLOSSEUM,    OVERLAY_HIPPODROME, OVERLAY_EDUCATION,    OVERLAY_SCHOOL,    OVERLAY_LIBRARY,
    OVERLAY_ACADEMY,      OVERLAY_BARBER,    OVERLAY_BATHS,         OVERLAY_CLINIC,    OVERLAY_HOSPITAL,
    OVERLAY_TAX_INCOME,   OVERLAY_FOOD_STOCKS, OVERLAY_DESIRABILITY,
};

// A hash of 0 marks a picture without a golden yet: the test then fails and prints the hash it
// found.
struct Golden {
    int32_t overlay;
    uint64_t hash;
};
const Golden goldens[] = {
    {OVERLAY_NONE, 0x3a10f9de550a7a4cull},
    {OVERLAY_WATER, 0x47fc622ca5e8a644ull},
    {OVERLAY_RELIGION, 0x990caf6fa712c394ull},
    {OVERLAY_FIRE, 0x7aca58b3ebdf48f0ull},
    {OVERLAY_DAMAGE, 0x63889b7643652ea4ull},
    {OVERLAY_CRIME, 0x86dfb8343bd7a464ull},
    {OVERLAY_NATIVES, 0xea8a63afdad10d64ull},
    {OVERLAY_PROBLEMS, 0xa346047783cd16ecull},
    {OVERLAY_ENTERTAINMENT, 0xaabaf00ec777d27cull},
    {OVERLAY_THEATRE, 0x8faec5a0289d6834ull},
    {OVERLAY_AMPHITHEATRE, 0x5eeed7189dde9178ull},
    {OVERLAY_COLOSSEUM, 0x8b8647df1f851fa8ull},
    {OVERLAY_HIPPODROME, 0x8e8c350fcb270038ull},
    {OVERLAY_EDUCATION, 0x87d9802ebd21448cull},
    {OVERLAY_SCHOOL, 0x7fc02ea3ccf8f618ull},
    {OVERLAY_LIBRARY, 0xc05cf2617042cf04ull},
    {OVERLAY_ACADEMY, 0x1dfc32dfdef9678ull},
    {OVERLAY_BARBER, 0x2e5e705976f4395cull},
    {OVERLAY_BATHS, 0x9306765d8c8146b0ull},
    {OVERLAY_CLINIC, 0xfc6b0f197c721828ull},
    {OVERLAY_HOSPITAL, 0x91891f6b74b0bf4cull},
    {OVERLAY_TAX_INCOME, 0x9217f094c673be50ull},
    {OVERLAY_FOOD_STOCKS, 0xb870f1ede3af4978ull},
    {OVERLAY_DESIRABILITY, 0x6941c397ace9f244ull},
};

uint32_t bmp_pixel(const std::string& bmp, int width, int height, int x, int y) {
    // A BMP row is filled up to a multiple of four bytes: a width of 5 takes 15 bytes and is
    // stored in 16, while 1024 pixels take 3072 as they are.
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
    // Rows are stored from the bottom up after 54 bytes of headers, so the last line, y = height -
    // 1, starts at byte 54.
    const size_t at = 54 + size_t(height - 1 - y) * row + size_t(x) * 3;
    // The bytes lie in the order blue, green, red and are returned as 0xRRGGBB. Each goes through
    // uint8_t first, since a char of 0x80 or more may be negative and would spill into the other
    // colours.
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

struct ReplayCity : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    // Puts back the globals the steps change, so that the next test starts without a hook, an
    // overlay or a paused game.
    void TearDown() override {
        replay_step_hook = nullptr;
        map_style = 0;
        editor_mode = 0;
        settings_game_paused = 0;
    }
};

TEST_F(ReplayCity, MinimapClickMovesTheViewThere) {
    // At 1024 x 768 the window's pixels are the back buffer's.
    std::string script = std::string(replay_enter_editor) + replay_to_1024;
    // The first run only brings the program to the editor at 1024 x 768; the minimap and view
    // values it leaves behind are needed to work out where to click.
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    // The tile a quarter of the map in from its west side, on the minimap.
    int32_t g = map_grid_offset(map_geometry.map_width / 4, map_geometry.map_height / 2);
    // The cell comes back in the globals map_result_x and map_result_y, so it is copied before
    // anything else can use them.
    cityview_find_cell(g);
    int32_t col = map_result_x, row = map_result_y;
    // A cell is two pixels wide on the minimap and odd rows are shifted one pixel left: ten cells
    // in, an odd row gives minimap_x0 + 19 and an even one minimap_x0 + 20.
    int32_t x = minimap_x0 + 2 * (col - minimap_first_col) - (row & 1);
    int32_t y = minimap_y0 + row - minimap_first_row;
    ASSERT_GT(x, minimap_x0);
    // Taken before the second run, as the expected camera position is half a view left of and
    // above the clicked cell.
    int32_t cols = view_geometry.cols, rows = view_geometry.rows;
    int32_t camera_before = map_geometry.camera_x;
    // The run saved its resolution; the path starts again from the first one.
    std::remove("zv.inf");
    script += "move " + std::to_string(x + 1) + " " + std::to_string(y) +  // the right pixel of the pair
              "\nframes 2\npress left\nframes 1\nrelease left\nframes 3\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    // If the mouse did not end where the script sent it, the camera checks below would say nothing
    // about the minimap.
    ASSERT_EQ(mouse_x, x + 1);
    EXPECT_NE(map_geometry.camera_x, camera_before);
    EXPECT_EQ(map_geometry.camera_x, col - cols / 2);
    // The camera's row is kept even by clearing the lowest bit: 37 becomes 36.
    EXPECT_EQ(map_geometry.camera_y, (row - rows / 2) & ~1);
}

// The minimap in the editor and in game mode at each resolution: the map's
// cells painted in the panel's box, and the view's frame drawn in it.
TEST_F(ReplayCity, MinimapAtEachResolutionInBothModes) {
    // Each screen gives the key that asks for it, its size and the x of the panel's left edge
    // there. The panel's place is written out and not computed, so a shift of the panel is
    // noticed.
    const struct {
        const char* key;  // nullptr: the program's first resolution
        int32_t width, height, panel_x;
    } screens[] = {{"F7", 640, 480, 478}, {nullptr, 800, 600, 598}, {"F9", 1024, 768, 838}};
    for (const auto& sc : screens)
        for (int game = 0; game < 2; game++) {
            SCOPED_TRACE(testing::Message() << sc.width << (game ? " game" : " editor"));
            // All six runs have to begin at the program's first resolution; the 800 x 600 case
            // presses no key and relies on it.
            std::remove("zv.inf");
            std::string script = replay_enter_editor;
            if (sc.key) {
                // The dialog is laid out for 640 x 480 and centred on the larger screens: at 1024
                // x 768 the offsets are 192 and 144, so the click lands on 512, 336.
                const int32_t ux = (sc.width - 640) / 2, uy = (sc.height - 480) / 2;
                script += std::string("key ") + sc.key + "\nframes 4\nmove " + std::to_string(ux + 320) + " " +
                          std::to_string(uy + 192) + "\npress left\nframes 1\nrelease left\nframes 4\n";
            }
            if (game) script += "step 1\n";
            const std::string shot = "mini" + std::to_string(sc.width) + (game ? "game" : "editor") + ".bmp";
            // The mouse is parked at the left, away from the panel, before the shot is taken.
            script += "move 10 400\nframes 3\nshot " + shot + "\n";
            replay_step_hook = city_step;
            ASSERT_EQ(replay_run_text(script.c_str()), 0);
            EXPECT_EQ(replay_errors, 0);
            EXPECT_EQ(screen_width, sc.width);
            EXPECT_EQ(editor_mode, game ? 0 : 1);
            EXPECT_EQ(minimap_x0, sc.panel_x + 8);
            // The box begins 8 pixels inside the panel and is 146 wide, so at 1024 x 768 it goes
            // from 846 up to, but not including, 992.
            EXPECT_EQ(minimap_x1 - minimap_x0, 146);
            const std::string bmp = test_read_file(shot);
            ASSERT_EQ(bmp.size(), 54u + size_t(sc.width) * size_t(sc.height) * 3u);
            int32_t frame = 0;
            std::map<uint32_t, int32_t> colours;
            for (int32_t y = minimap_y0; y < minimap_y1; y++)
                for (int32_t x = minimap_x0; x < minimap_x1; x++) {
                    const uint32_t c = bmp_pixel(bmp, sc.width, sc.height, x, y);
                    colours[c]++;
                    // Widening 5-6-5 by shifts turns red 28, green 56 and blue 11 into 0xE0, 0xE0
                    // and 0x58.
                    if (c == 0xE0E058u) frame++;  // the frame's 5-6-5 value 0xE70B in the shot
                }
            EXPECT_GT(frame, 60) << "the view's frame";
            EXPECT_GE(colours.size(), 3u) << "the map's cells";
            // Indexing a map adds the key when it is absent, so this comes after the size check;
            // black would otherwise be counted as a colour even if no pixel had it.
            EXPECT_LT(colours[0], (minimap_x1 - minimap_x0) * (minimap_y1 - minimap_y0) / 2) << "not a black box";
            test_keep_shot(shot);
        }
}

TEST_F(ReplayCity, EveryOverlayOfTheMenuAsAGoldenPicture) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024;
    // The mouse stays at one place for all the shots, so it cannot make one picture differ from
    // another.
    script += "step 1\nmove 500 700\nframes 3\n";
    // One run takes all the pictures: each overlay gets its step, two frames to be drawn in and a
    // shot named after its number.
    for (const Golden& g : goldens)
        script += "step " + std::to_string(100 + g.overlay) + "\nframes 2\nshot ov" + std::to_string(g.overlay) + ".bmp\n";
    replay_step_hook = city_step;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    // Keeps the two tables in step: one golden for each menu overlay and one for the view without
    // any.
    EXPECT_EQ(std::size(goldens), std::size(menu_overlays) + 1);
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.overlay);
        std::string name = "ov" + std::to_string(g.overlay) + ".bmp";
        std::string bmp = test_read_file(name);
        ASSERT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
        uint64_t h = replay_hash_bytes(bmp.data(), bmp.size());
        // On a mismatch the found hash is printed in hex, ready to be compared with the table.
        if (g.hash) EXPECT_EQ(h, g.hash) << std::hex << h;
        else ADD_FAILURE() << "new golden " << std::hex << h;
        if (const char* keep = std::getenv("ZV_KEEP_SHOTS")) {
            std::string to = std::string(keep) + "/" + name;
            std::FILE* f = std::fopen(to.c_str(), "wb");
            if (f) {
                std::fwrite(bmp.data(), 1, bmp.size(), f);
                std::fclose(f);
            }
        }
    }
    // Each offered overlay is one of the menu's.
    for (int32_t o : menu_overlays) {
        // An overlay may sit directly in the menu, as values 1 and 7 do, or in one of the sublists
        // searched next.
        bool offered = o == overlay_menu_values[1] || o == overlay_menu_values[7];
        for (const auto& list : overlay_menu_sublists)
            for (int32_t v : list) offered = offered || v == o;
        EXPECT_TRUE(offered) << o;
    }
}

TEST_F(ReplayCity, TheMenuChoosesTheWaterOverlayAndAPanelButtonExplainsItself) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024;
    script += "step 1\nframes 2\n";
    // The overlay button, then the menu's water row.
    const int32_t x1 = 838;
    // The first click, at 898, 40, opens the menu; the second, at 748, 108, falls left of the
    // panel, where the menu's rows are drawn. The frames between press and release let the program
    // see both.
    script += "move " + std::to_string(x1 + 60) + " 40\nframes 2\npress left\nframes 1\nrelease left\nframes 3\n";
    script += "move " + std::to_string(x1 - 90) + " 108\nframes 2\npress left\nframes 1\nrelease left\nframes 3\n";
    script += "shot water.bmp\n";
    // The housing button: a moment over it shows nothing, a rest its help.
    const ImageButton& housing = sidepanel_main_buttons[0];
    // The button's position is relative to the panel's buttons, which start at x1, 24; the mouse
    // goes to its middle.
    int32_t bx = x1 + housing.x + housing.width / 2, by = 24 + housing.y + housing.height / 2;
    // The early shot comes two frames after the move and the other after eight more, with the
    // mouse left where it is.
    script += "move " + std::to_string(bx) + " " + std::to_string(by) + "\nframes 2\nshot early.bmp\nframes 8\nshot rest.bmp\n";
    replay_step_hook = city_step;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(map_style, OVERLAY_WATER);
    std::string water = test_read_file("water.bmp"), early = test_read_file("early.bmp"), rest = test_read_file("rest.bmp");
    test_keep_shot("rest.bmp");
    ASSERT_EQ(rest.size(), 54u + 1024u * 768u * 3u);
    // The box opens to the left of the button (it is far right), below or above it.
    int32_t box_right = bx - 20, box_top = by < screen_ui_y + 200 ? by + 40 : by - 62;
    EXPECT_EQ(bmp_pixel(rest, 1024, 768, box_right - 1, box_top), 0u) << "its frame";
    // Pure white in 5-6-5 widens to 0xF8FCF8 and not 0xFFFFFF, because 31 shifted by three is 0xF8
    // and 63 shifted by two is 0xFC.
    EXPECT_EQ(bmp_pixel(rest, 1024, 768, box_right - 3, box_top + 2), 0xF8FCF8u) << "its white fill";
    EXPECT_NE(bmp_pixel(early, 1024, 768, box_right - 3, box_top + 2), 0xF8FCF8u) << "not before the rest";
    EXPECT_EQ(replay_hash_bytes(water.data(), water.size()) != 0, true);
}

}  // namespace
