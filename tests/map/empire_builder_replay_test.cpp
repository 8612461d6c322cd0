// The empire builder driven through the whole program: the tests turn its mode
// on (nothing in the program does), open the editor's empire window from the
// Empire menu and work every page with the mouse and the keys; the empire is
// saved into zv2.emp and read back. The pages' pictures go to build/shots/.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "editor/empire_builder.h"
#include "editor/empire_editor.h"
#include "editor_scene.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"
#include "shell/mouse.h"
#include "replay.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "test_dir.h"
#include "ui/menu_bar.h"
#include "ui/popup_confirm.h"
#include "ui/window.h"

namespace {

constexpr int MENU_EMPIRE = 4;
constexpr int32_t CITY_W = 40, CITY_H = 30;  // the city pictures of the kit
constexpr int32_t DOT = 10;                  // a route piece

// What the program showed when the window had just opened.
struct Opened {
    int32_t count = 0, home = -1;
} opened;
// The old home city when the home-city check has run after a new one was made.
EmpireObject old_home, new_home;

// Where each click on the map fell on the empire picture (steps 3 on).
struct MapPoint {
    int32_t x, y;
};
MapPoint placed_at[8];

// What the empire page showed around its question before another empire
// is loaded over unsaved changes (steps 30 on).
struct Asked {
    int32_t window = -1, message = -1, empire = -1, count = -1, saved = -1;
};
Asked asked[4];

void builder_step(int32_t n) {
    if (n == 1) {
        empire_builder_mode = 1;
        return;
    }
    if (n >= 30 && n < 34) {
        empire_count_objects();
        asked[n - 30] = {ui_window_id, popup_confirm_message, empire_current, empire_object_count, empire_saved};
        return;
    }
    if (n == 20) {
        if (opened.home >= 0) old_home = empire_objects[size_t(opened.home)];
        new_home = empire_objects[size_t(opened.count)];
        return;
    }
    if (n >= 3 && n < 3 + 8) {
        placed_at[n - 3] = {mouse_x + empire_scroll_x - 16, mouse_y + empire_scroll_y - 16};
        return;
    }
    empire_count_objects();
    opened.count = empire_object_count;
    opened.home = -1;
    for (int32_t i = 0; i < empire_object_count; i++)
        if (empire_objects[size_t(i)].kind == EMPIRE_OBJECT_CITY && empire_objects[size_t(i)].city_type == EMPIRE_CITY_HOME)
            opened.home = i;
}

struct BuilderScript : EditorScript {
    int32_t h = 0, w = 0;
    void slow_click(int32_t x, int32_t y) {
        move(x, y);
        script += "frames 2\n";
        click(x, y);
        script += "frames 2\n";
    }
    void open_window() {
        script += "step 1\n";
        slow_click(editor_menu_bar[MENU_EMPIRE].x_left + 15, 10);
        slow_click(editor_menu_bar[MENU_EMPIRE].x_left + 40, 44);
        script += "frames 2\nstep 2\n";
    }
    // The builder's rows are 20 px high from these tops, counted from the bottom.
    void tab(int page) { slow_click(136 + 88 * (page - 1) + 42, h - 103 + 10); }
    void kind(int k) { slow_click(24 + 92 * (k % 4) + 44, (k < 4 ? h - 81 : h - 59) + 10); }
    void right_click(int32_t x, int32_t y) {
        move(x, y);
        script += "press right\nframes 1\nrelease right\nframes 2\n";
    }
    // Row i of a list popup at (x, y); 40-item lists have a second column.
    // The empire window takes no input for 20 frames after a pick.
    void pick(int32_t x, int32_t y, int i) {
        slow_click(x + (i < 20 ? 5 : 205) + 95, y + 4 + 20 * (i % 20) + 9);
        script += "frames 21\n";
    }
    int32_t short_list_y(int count) const {
        const int32_t y = h - 120 - (20 * count + 24) / 16 * 16 - 8;
        return y < 0 ? 0 : y;
    }
    void type_number(const std::string& digits) {
        for (char c : digits) script += std::string("char ") + c + "\n";
        script += "key Enter\nframes 3\n";
    }
    void shot(const std::string& name) { script += "frames 2\nshot " + name + "\n"; }
};

void keep_shots(const char* const* names, int n) {
    const std::string folder = std::string(ZV_BINARY_DIR) + "/shots";
    mkdir(folder.c_str(), 0777);
    for (int i = 0; i < n; i++) {
        const std::string bytes = test_read_file(names[i]);
        if (bytes.empty()) continue;
        FILE* f = std::fopen((folder + "/builder_" + names[i]).c_str(), "wb");
        if (!f) continue;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

struct EmpireBuilderReplay : testing::Test {
    TestDir dir;
    BuilderScript s;
    void SetUp() override {
        test_copy_kit();
        replay_step_hook = builder_step;
        ASSERT_TRUE(s.start());
        s.h = screen_height;
        s.w = screen_width;
        empire_current = 0;
        scenario_map_settings.empire_id = 0;
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        empire_builder_mode = 0;
        editor_mode = 0;
    }
};

// A city placed, picked, typed, named and given goods, trade levels, a route
// and its cost, moved by the keys; two pieces of its route; a picture placed
// and deleted; saved, and the file holds it all.
TEST_F(EmpireBuilderReplay, ACityAndItsRouteAreBuiltAndSaved) {
    const int32_t h = s.h;
    s.open_window();
    s.shot("page4.bmp");
    s.tab(1);
    s.kind(1);  // cities
    s.shot("page1.bmp");
    s.tab(2);
    s.shot("page2_empty.bmp");
    s.click(300, 200);  // a new city, centred on the click
    s.script += "frames 2\nstep 3\n";
    s.slow_click(24 + 65, h - 81 + 10);  // its type
    s.pick(24, s.short_list_y(7), EMPIRE_CITY_TRADE);
    s.slow_click(158 + 65, h - 81 + 10);  // its name
    const int32_t names_y = h - 120 - 416 - 8 < 0 ? 0 : h - 120 - 416 - 8;
    s.pick((s.w - 416) / 2, names_y, 25);  // Mediolanum, in the second column
    s.slow_click(70 + 11, h - 59 + 10);  // the first good it sells
    s.pick(10, s.short_list_y(16), 7);    // wine
    s.slow_click(70 + 24 + 11, h - 59 + 10);
    s.pick(10, s.short_list_y(16), 7);  // wine again: the list keeps it once
    s.slow_click(70 + 11, h - 37 + 10);  // the first good it buys
    s.pick(10, s.short_list_y(16), 15);  // pottery
    s.slow_click(292 + 54, h - 81 + 10);  // its route
    s.type_number("3");
    s.slow_click(346 + 71, h - 59 + 10);  // the cost of opening it
    s.type_number("1200");
    s.script += "key Right\nkey Right\nkeydown Ctrl\nkey Down\nkeyup Ctrl\nframes 2\n";
    s.shot("page2_city.bmp");
    s.slow_click(346 + 71, h - 37 + 10);  // trade levels
    s.slow_click(screen_ui_x + 112 + 200, screen_ui_y + 92 + 20 * 6 + 10);  // wine: none -> 15
    s.slow_click(screen_ui_x + 112 + 200, screen_ui_y + 92 + 20 * 14 + 10);  // pottery: none -> 15 -> 25
    s.slow_click(screen_ui_x + 112 + 200, screen_ui_y + 92 + 20 * 14 + 10);
    s.shot("goods.bmp");
    s.right_click(320, 240);  // back to the empire window
    s.tab(1);
    s.kind(4);  // land route pieces
    s.tab(2);
    s.click(340, 200);
    s.script += "step 4\n";
    s.slow_click(292 + 54, h - 81 + 10);  // its route: 3, and pieces to come take it too
    s.type_number("3");
    s.click(360, 200);
    s.script += "step 5\n";
    s.shot("page2_route.bmp");
    s.tab(1);
    s.kind(0);
    s.tab(2);
    s.click(400, 150);  // a picture, deleted again
    s.slow_click(404 + 42, h - 81 + 10);
    s.shot("unsaved.bmp");
    s.slow_click(504 + 50, h - 103 + 10);  // save
    s.shot("saved.bmp");
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    const char* shots[] = {"page4.bmp", "page1.bmp", "page2_empty.bmp", "page2_city.bmp", "goods.bmp",
                           "page2_route.bmp", "unsaved.bmp", "saved.bmp"};
    keep_shots(shots, sizeof shots / sizeof shots[0]);

    EXPECT_EQ(empire_saved, 1);
    // The file read back: the city and its two pieces follow the objects that were there.
    empire_objects.fill(EmpireObject{});
    empire_load(1);
    empire_count_objects();
    ASSERT_EQ(empire_object_count, opened.count + 3) << "the picture was deleted again";
    const EmpireObject& city = empire_objects[size_t(opened.count)];
    const int32_t mx = placed_at[0].x, my = placed_at[0].y;
    EXPECT_EQ(city.kind, EMPIRE_OBJECT_CITY);
    EXPECT_EQ(city.in_use, 2);
    EXPECT_EQ(city.x, mx - CITY_W / 2 + 2) << "two steps right";
    EXPECT_EQ(city.y, my - CITY_H / 2 + 8) << "one step down with Ctrl";
    EXPECT_EQ(city.second_x, mx - CITY_W / 2) << "the second layout keeps where it was placed";
    EXPECT_EQ(city.city_type, EMPIRE_CITY_TRADE);
    EXPECT_EQ(city.city_name_id, 25);
    EXPECT_EQ(city.route_id, 3);
    EXPECT_EQ(city.route_cost, 1200);
    const uint8_t sells[EMPIRE_SELL_SLOTS] = {7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(city.sell_list, sells, sizeof sells));
    EXPECT_EQ(city.buy_list[0], 15);
    EXPECT_EQ(uint16_t(city.trade_mask_15), 1u << 7);
    EXPECT_EQ(uint16_t(city.trade_mask_25), 1u << 15);
    EXPECT_EQ(city.trade_mask_40, 0);
    for (int k = 1; k <= 2; k++) {
        const EmpireObject& piece = empire_objects[size_t(opened.count + k)];
        EXPECT_EQ(piece.kind, EMPIRE_OBJECT_LAND_ROUTE);
        EXPECT_EQ(piece.route_id, 3) << k;
        EXPECT_EQ(piece.route_city, opened.count) << k;
        EXPECT_EQ(piece.city_name_id, 25) << k;
        EXPECT_EQ(piece.x, placed_at[k].x - DOT / 2) << k;
        EXPECT_EQ(piece.y, placed_at[k].y - DOT / 2) << k;
    }
    EXPECT_EQ(empire_objects[size_t(opened.count + 3)].in_use, 0);
    EXPECT_EQ(empire_file_header[0].edited, 1) << "the builder checked the home cities";
}

// The empire page: the change year, the second layout in which a new city is
// placed and moved alone, a second home city that takes the role from the old
// one, and a copy of another empire over the current one.
TEST_F(EmpireBuilderReplay, TheEmpirePageSetsTheChangeAndCopiesAnotherEmpire) {
    const int32_t h = s.h;
    s.open_window();
    s.slow_click(260 + 70, h - 59 + 10);  // the change year
    s.type_number("12");
    s.slow_click(260 + 70, h - 37 + 10);  // the second layout
    s.shot("second.bmp");
    s.tab(1);
    s.kind(1);
    s.tab(2);
    s.click(300, 200);
    s.script += "frames 2\nstep 3\nkey Left\nframes 2\n";
    s.slow_click(24 + 65, h - 81 + 10);
    s.pick(24, s.short_list_y(7), EMPIRE_CITY_HOME);
    s.script += "frames 3\nstep 20\n";
    s.tab(3);
    s.shot("page3.bmp");
    s.tab(4);
    s.slow_click(260 + 114, h - 81 + 10);  // copy empire 2 over this one
    s.type_number("2");
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    const char* shots[] = {"second.bmp", "page3.bmp"};
    keep_shots(shots, 2);

    EXPECT_EQ(scenario_map_settings.empire_change_year, 12);
    EXPECT_EQ(scenario_map_settings.empire_second_layout, 1);
    ASSERT_GE(opened.home, 0) << "the empire had a home city";
    EXPECT_EQ(old_home.city_type, EMPIRE_CITY_ROMAN) << "the city made home last keeps the role";
    EXPECT_EQ(old_home.sell_list[0], 0);
    EXPECT_EQ(old_home.buy_list[0], 0);
    EXPECT_EQ(new_home.city_type, EMPIRE_CITY_HOME);
    EXPECT_EQ(new_home.x, placed_at[0].x - CITY_W / 2) << "placed in both layouts";
    EXPECT_EQ(new_home.second_x, placed_at[0].x - CITY_W / 2 - 1) << "moved in the second layout only";
    EXPECT_EQ(new_home.second_y, new_home.y);

    const std::string file = test_read_file(EMPIRE_WORKING_FILE);
    ASSERT_EQ(file.size(), EMPIRE_FILE_BYTES);
    EXPECT_EQ(0, std::memcmp(file.data() + EMPIRE_HEADER_BYTES, file.data() + EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES,
                             EMPIRE_BLOCK_BYTES))
        << "empire 2 (block 1) was copied over empire 1 and saved";
    EXPECT_EQ(0, std::memcmp(empire_objects.data(), file.data() + EMPIRE_HEADER_BYTES, EMPIRE_BLOCK_BYTES));
    EXPECT_EQ(empire_current, 0);
    EXPECT_EQ(empire_saved, 1);
}

// A city placed and not saved: the empire page's arrow asks before it loads
// the next empire over it. No keeps the city and the empire; yes loads the
// next empire as the file holds it.
TEST_F(EmpireBuilderReplay, TheEmpireArrowsAskBeforeUnsavedChangesAreLost) {
    const int32_t h = s.h;
    s.open_window();
    s.tab(1);
    s.kind(1);
    s.tab(2);
    s.click(300, 200);
    s.script += "frames 2\nstep 30\n";
    s.tab(4);
    const int32_t next_x = 178 + 12, next_y = h - 81 - 2 + 12;
    s.slow_click(next_x, next_y);
    s.shot("asked.bmp");
    s.script += "step 31\n";
    const int32_t px = screen_ui_x + 80, py = screen_ui_y + 80;  // the popup's corner
    s.slow_click(px + 256 + 17, py + 110 + 17);                   // no
    s.script += "frames 2\nstep 32\n";
    s.slow_click(next_x, next_y);
    s.slow_click(px + 192 + 17, py + 110 + 17);  // yes
    s.script += "frames 2\nstep 33\n";
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(replay_errors, 0);
    const char* shots[] = {"asked.bmp"};
    keep_shots(shots, 1);

    const Asked& placed = asked[0];
    EXPECT_EQ(placed.count, opened.count + 1);
    EXPECT_EQ(placed.saved, 0);
    EXPECT_EQ(placed.empire, 0);
    const Asked& question = asked[1];
    EXPECT_EQ(question.window, int32_t(WINDOW_POPUP_CONFIRM)) << "the arrow loaded the next empire without asking";
    EXPECT_EQ(question.message, 22);
    EXPECT_EQ(question.empire, 0);
    EXPECT_EQ(question.count, placed.count);
    const Asked& no = asked[2];
    EXPECT_EQ(no.window, int32_t(WINDOW_EMPIRE_EDITOR));
    EXPECT_EQ(no.empire, 0);
    EXPECT_EQ(no.count, placed.count) << "no lost the city";
    EXPECT_EQ(no.saved, 0);
    const Asked& yes = asked[3];
    EXPECT_EQ(yes.window, int32_t(WINDOW_EMPIRE_EDITOR));
    EXPECT_EQ(yes.empire, 1);
    EXPECT_EQ(yes.saved, 1);
}

}  // namespace
