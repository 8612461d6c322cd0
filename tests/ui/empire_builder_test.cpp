// The empire builder's tools on the kit's empire at 640 x 480, driven through
// the editor's empire window input: the picture chooser over the index, a
// placement dropped outside the map, the slot the count never reaches, a pick
// by the right button, and the trade levels of the city-goods window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/window_table.h"
#include "editor/city_goods.h"
#include "editor/empire_builder.h"
#include "editor/empire_builder_panel.h"
#include "editor/empire_editor.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_map_view.h"
#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/screenshot.h"
#include "city/city_update.h"
#include "map/city_record.h"
#include "map/map_saved.h"
#include "shell/game_mode.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/text.h"
#include "kit_screen.h"
#include "record_bytes.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {

// Fixture that puts the editor in builder mode on the first empire and drives its window by
// setting the mouse globals and calling the window's input handler directly. The helpers build on
// each other: press and release wrap frame, and type_in_row makes a whole click of them and then
// feeds the number popup.
struct EmpireBuilderTest : ::testing::Test {
    static constexpr int W = 640, H = 480;
    TestDir dir;
    KitScreen kit;
    // Taken when the fixture is constructed, before SetUp overwrites the global, so that TearDown
    // can put the old rectangle back.
    ScreenRect saved_client = window_client_rect;
    void SetUp() override {
        kit.open(W, H);
        // A fatal assertion inside open only leaves that helper, so the failure has to be checked
        // here before anything uses the screen.
        if (HasFatalFailure()) return;
        // The window fills the screen, so that only a mouse at its very edge
        // scrolls the map: the frames below never stand there.
        window_client_rect = {0, 0, W, H};
        city_records_reset();
        city_current = 1;
        scenario_map_settings = ScenarioSettings{};
        // The current empire is chosen before the load, and the city table and object count are
        // worked out only once the objects are in.
        empire_current = 0;
        empire_load(1);
        trade_build_city_table();
        empire_count_objects();
        editor_mode = 1;
        empire_builder_mode = 1;
        ui_window_id = WINDOW_EMPIRE_EDITOR;
        empire_builder_opened();
        // Selection counts from 1: 0 is nothing selected and object i is selected as i + 1. It is
        // cleared with the scroll after the window is opened, so that every test starts from the
        // same view.
        empire_selected_object = 0;
        empire_scroll_x = empire_scroll_y = 0;
        release_all();
    }
    // All of this state is global and outlives the fixture, so it is put back here for the tests
    // that run after it.
    void TearDown() override {
        release_all();
        window_client_rect = saved_client;
        screen_pixels = nullptr;
        editor_mode = 0;
        empire_builder_mode = 0;
        ui_window_id = WINDOW_CITY;
    }
    static void release_all() {
        mouse_left_down = mouse_right_down = 0;
        mouse_left_pressed = mouse_right_pressed = mouse_left_released = mouse_right_released = 0;
    }
    // One frame of the empire window's input with the mouse at a screen point.
    void frame(int32_t x, int32_t y) {
        mouse_x = x;
        mouse_y = y;
        // The client and the screen position are set together, so that code reading either one
        // sees the same mouse.
        mouse_screen_x = window_client_rect.left + x;
        mouse_screen_y = window_client_rect.top + y;
        window_handlers[WINDOW_EMPIRE_EDITOR].input();
        // Clears the held buttons as well as the presses and releases, so a button counts for one
        // frame only and the caller sets it again before the next.
        release_all();
    }
    void press(int32_t x, int32_t y) {
        mouse_left_down = mouse_left_pressed = 1;
        frame(x, y);
        // The frame just run cleared the held button. Setting it again lets a following frame()
        // count as a drag, with the button down but not newly pressed.
        mouse_left_down = 1;
    }
    void release(int32_t x, int32_t y) {
        mouse_left_down = 0;
        mouse_left_released = 1;
        frame(x, y);
    }
    // Clicks the builder row at (x, row) of a page and types digits in the
    // number popup it opens; 0 when no popup opened.
    int type_in_row(int32_t page, int32_t x, int32_t row, const char* digits) {
        // The cases call this back to back, so page, delay and window are set afresh each time and
        // nothing is carried over from the popup before.
        empire_editor_page = page;
        empire_window_input_delay = 0;
        ui_window_id = WINDOW_EMPIRE_EDITOR;
        // Rows are measured from the bottom of the screen, so a row is negative and H + row is its
        // top. The 10 added both ways puts the mouse inside the button rather than on its edge.
        press(x + 10, H + row + 10);
        release(x + 10, H + row + 10);
        // Leaves before any key is sent, so that the caller's ASSERT_TRUE reports a missed button
        // instead of a wrong value.
        if (ui_window_id != WINDOW_NUMBER_POPUP) return 0;
        // Digits go in one at a time as a player types them, so the popup's own limit on their
        // number applies before the limit on the value.
        for (const char* d = digits; *d; d++) popup_number_key(static_cast<uint8_t>(*d));
        popup_number_enter();
        return 1;
    }
    void shot(const char* name) {
        // Asks for a full redraw, then draws the background before the foreground that lies over
        // it.
        ui_redraw = 1;
        window_handlers[WINDOW_EMPIRE_EDITOR].background();
        window_handlers[WINDOW_EMPIRE_EDITOR].foreground();
        kit_shot(name);
    }
};

// Walks the chooser at its ends and across a gap: back from the home city and forward from the
// last enemy marker stay put, while the last sea route and the first foreign city lead to each
// other, whatever their distance in the index.
TEST_F(EmpireBuilderTest, TheChooserOffersOnlyTheEmpiresPicturesAndStopsAtTheEnds) {
    const int32_t home = image_group_start[IMAGE_GROUP_EMPIRE_HOME_CITY];
    const int32_t sea_last = image_group_start[IMAGE_GROUP_EMPIRE_SEA_ROUTE] + 29;
    const int32_t enemy_last = image_group_start[IMAGE_GROUP_EMPIRE_ENEMY_MARKER] + 3;
    struct Case {
        int32_t from;
        int back;
        int32_t to;
    };
    for (Case c : {Case{home, 1, home}, Case{home, 0, home + 1},
                   Case{sea_last, 0, image_group_start[IMAGE_GROUP_EMPIRE_FOREIGN_CITY]},
                   Case{image_group_start[IMAGE_GROUP_EMPIRE_FOREIGN_CITY], 1, sea_last},
                   Case{enemy_last, 0, enemy_last}}) {
        empire_editor_image = c.from;
        // The step reads its direction from the button's parameter: 1 goes back, 0 goes forward.
        button_param1 = c.back;
        empire_builder_image_step();
        EXPECT_EQ(empire_editor_image, c.to) << c.from << (c.back ? " back" : " forward");
    }
}

// An object's in_use tells its stage: 0 free, 1 held by the mouse, 2 placed. The test follows one
// slot through a dropped and a completed placement, then fills the table up to its last slot.
TEST_F(EmpireBuilderTest, APlacementLetGoOutsideTheMapIsDroppedAndTheLastSlotStaysFree) {
    empire_editor_page = 2;
    empire_builder_kind = EMPIRE_OBJECT_LANDING_POINT;
    empire_editor_image = empire_builder_kind_image(EMPIRE_OBJECT_LANDING_POINT);
    // The objects stand without gaps from the start of the table, so the count is also the index
    // of the slot the next placement takes.
    const int32_t slot = empire_object_count;
    press(200, 150);
    EXPECT_EQ(empire_objects[size_t(slot)].in_use, 1) << "held: still being placed";
    frame(220, 160);
    // With the view at 0 the map position is the mouse less the 16 of the frame, and the object's
    // left edge lies 15 further back: 220 - 16 - 15 = 189.
    EXPECT_EQ(empire_objects[size_t(slot)].x, 220 - 16 - 15) << "it follows the mouse";
    // H - 60 is 420, well below 343, the last row of the map area.
    release(220, H - 60);  // over the panel
    EXPECT_EQ(empire_objects[size_t(slot)].in_use, 0);
    EXPECT_EQ(empire_selected_object, 0);

    press(200, 150);
    release(200, 150);
    EXPECT_EQ(empire_objects[size_t(slot)].in_use, 2);
    EXPECT_EQ(empire_selected_object, slot + 1) << "a placed object is the one edited next";
    EXPECT_EQ(empire_saved, 0);

    // Free slots are marked as placed and used ones keep their value. Emptying the last slot
    // afterwards leaves it the only free one, and the count must be taken again before the press
    // relies on it.
    for (EmpireObject& o : empire_objects) o.in_use = o.in_use ? o.in_use : 2;
    empire_objects[EMPIRE_OBJECT_COUNT - 1] = EmpireObject{};
    empire_count_objects();
    ASSERT_EQ(empire_object_count, EMPIRE_OBJECT_COUNT - 1);
    press(300, 150);
    release(300, 150);
    EXPECT_EQ(empire_objects[EMPIRE_OBJECT_COUNT - 1].in_use, 0);
}

TEST_F(EmpireBuilderTest, TheMapAreaEndsAtEachOfItsFourEdges) {
    // x 16 .. width - 33 and y 16 .. height - 137 react, the map position
    // being the mouse plus the view origin less 16; one pixel out does not.
    struct Case {
        int32_t x, y;
        int inside;
    };
    const Case cases[] = {
        {16, 100, 1},     {15, 100, 0},     {W - 33, 100, 1}, {W - 32, 100, 0},
        {100, 16, 1},     {100, 15, 0},     {100, H - 137, 1}, {100, H - 136, 0},
        {16, H - 137, 1}, {W - 33, 16, 1},
    };
    // A scroll that differs in x and y shows up a swapped or forgotten origin: the mouse at (16,
    // 100) must give the map position (10, 104).
    empire_scroll_x = 10;
    empire_scroll_y = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        mouse_x = c.x;
        mouse_y = c.y;
        int32_t mx = -1, my = -1;
        EXPECT_EQ(empire_builder_mouse_at(&mx, &my), c.inside);
        if (c.inside) {
            EXPECT_EQ(mx, c.x + 10 - 16);
            EXPECT_EQ(my, c.y + 20 - 16);
        }
        mouse_left_pressed = 1;
        // The press is set just for this call. The result is negative outside the map area and 0
        // or more inside it.
        EXPECT_EQ(empire_object_at_mouse(0) >= 0, c.inside != 0);
        mouse_left_pressed = 0;
    }
    empire_scroll_x = empire_scroll_y = 0;
}

// Two limits meet here. Extra digits are dropped as they are typed, so "123" gives group 12 and
// "34" gives point 3, and a number that fits the digits is then cut to its range, so "8" gives 7,
// "20" gives 19 and "32768" gives 32767.
TEST_F(EmpireBuilderTest, TheSelectedObjectsNumbersKeepTheirRanges) {
    // An object placed and selected on page 2, edited through its buttons
    // and the number popup: a landing point's group (two digits, at most 99)
    // and point number along the path (one digit, 1..7); a city's route
    // number (routes 0..19) and its cost to open, an i16 of denarii; a route
    // piece's route number.
    const int32_t slot = empire_object_count;
    EmpireObject& o = empire_objects[size_t(slot)];
    struct Case {
        uint8_t kind;
        int32_t button_x, row;
        const char* digits;
        size_t offset;
        int width;
        int64_t value;
    };
    constexpr uint8_t LANDING = EMPIRE_OBJECT_LANDING_POINT, CITY = EMPIRE_OBJECT_CITY;
    constexpr uint8_t LAND_PIECE = EMPIRE_OBJECT_LAND_ROUTE, SEA_PIECE = EMPIRE_OBJECT_SEA_ROUTE;
    // Byte offsets into the object's record. The result is read back as raw bytes, so the test
    // also fixes where each field lies.
    constexpr size_t GROUP = 50, NUMBER = 51, ROUTE = 26, COST = 28;
    const Case cases[] = {
        {LANDING, BUILDER_LEFT, BUILDER_ROW_C, "99", GROUP, 1, 99},
        {LANDING, BUILDER_LEFT, BUILDER_ROW_C, "123", GROUP, 1, 12},
        {LANDING, BUILDER_LEFT, BUILDER_ROW_C, "1", GROUP, 1, 1},
        {LANDING, 198, BUILDER_ROW_C, "7", NUMBER, 1, 7},
        {LANDING, 198, BUILDER_ROW_C, "8", NUMBER, 1, 7},
        {LANDING, 198, BUILDER_ROW_C, "6", NUMBER, 1, 6},
        {LANDING, 198, BUILDER_ROW_C, "1", NUMBER, 1, 1},
        {LANDING, 198, BUILDER_ROW_C, "34", NUMBER, 1, 3},
        {CITY, 292, BUILDER_ROW_B, "19", ROUTE, 1, 19},
        {CITY, 292, BUILDER_ROW_B, "20", ROUTE, 1, 19},
        {CITY, 292, BUILDER_ROW_B, "18", ROUTE, 1, 18},
        {CITY, 292, BUILDER_ROW_B, "1", ROUTE, 1, 1},
        {CITY, 292, BUILDER_ROW_B, "0", ROUTE, 1, 0},
        {SEA_PIECE, 292, BUILDER_ROW_B, "19", ROUTE, 1, 19},
        {SEA_PIECE, 292, BUILDER_ROW_B, "20", ROUTE, 1, 19},
        {LAND_PIECE, 292, BUILDER_ROW_B, "20", ROUTE, 1, 19},
        {LAND_PIECE, 292, BUILDER_ROW_B, "18", ROUTE, 1, 18},
        {CITY, 346, BUILDER_ROW_C, "32767", COST, 2, 32767},
        {CITY, 346, BUILDER_ROW_C, "32768", COST, 2, 32767},
        {CITY, 346, BUILDER_ROW_C, "32766", COST, 2, 32766},
        {CITY, 346, BUILDER_ROW_C, "99999", COST, 2, 32767},
        {CITY, 346, BUILDER_ROW_C, "0", COST, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at " << c.button_x << " typed " << c.digits);
        // The object is rebuilt for each case. Route 5 and cost 500 are values no case expects, so
        // an entry that was ignored cannot pass for one that was stored.
        o = EmpireObject{};
        o.in_use = 2;
        o.kind = c.kind;
        o.x = o.second_x = 300;
        o.y = o.second_y = 200;
        o.route_id = 5;
        o.route_cost = 500;
        // Counted again with the slot in use, so that the selected object lies within the count.
        empire_count_objects();
        empire_selected_object = slot + 1;
        ASSERT_TRUE(type_in_row(2, c.button_x, c.row, c.digits));
        EXPECT_EQ(record_read_le(&o, c.offset, c.width), c.value);
    }
    // Frees the slot and rebuilds the count and the trade table, which may still reflect the last
    // object edited.
    o = EmpireObject{};
    empire_count_objects();
    trade_build_city_table();
}

TEST_F(EmpireBuilderTest, TheEmpirePageCopiesEmpiresOneToFortyAndKeepsTheChangeYearTo999) {
    // Empire 6 of the working file is built; the copy row's popup names the
    // empire copied over it from 1 and takes at most 40, nothing being
    // copied for 0. The kit's file holds empires of different object counts.
    struct Block {
        std::vector<uint8_t> header, objects;
    };
    // The whole file is kept in memory, since each copy below changes the one on disk.
    std::vector<uint8_t> file(EMPIRE_FILE_BYTES);
    {
        FILE* f = std::fopen("zv2.emp", "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(file.data(), 1, file.size(), f), file.size());
        std::fclose(f);
    }
    // Reads one empire's raw bytes: 40 headers of 32 bytes fill the first 1280, then come 12800
    // bytes of objects for each empire, 200 records of 64. Empire 5 has its header at 160 and its
    // objects at 65280. The vectors shrink to what was read, so a missing or short file shows in
    // their sizes.
    auto block_in_file = [](int32_t n) {
        Block b;
        FILE* f = std::fopen("zv2.emp", "rb");
        if (!f) return b;
        b.header.resize(32);
        b.objects.resize(12800);
        std::fseek(f, 32 * n, SEEK_SET);
        b.header.resize(std::fread(b.header.data(), 1, 32, f));
        std::fseek(f, 1280 + 12800 * n, SEEK_SET);
        b.objects.resize(std::fread(b.objects.data(), 1, 12800, f));
        std::fclose(f);
        return b;
    };
    constexpr int32_t BUILT = 5;
    struct Case {
        const char* digits;
        int32_t copied;  // the empire, from 0, now in the built one's place
    };
    // The popup counts from 1 and the file from 0, so "40" copies empire 39. "41" is cut to 40,
    // while "123" loses its third digit and copies empire 11. For "0" the built empire must equal
    // its own old block.
    const Case cases[] = {{"40", 39}, {"41", 39}, {"1", 0}, {"2", 1}, {"39", 38}, {"123", 11}, {"0", BUILT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        // Each case starts from the file as the kit has it, so that a copy
        // refused never finds the one before it standing there.
        FILE* f = std::fopen("zv2.emp", "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), f), file.size());
        std::fclose(f);
        // Read before the popup is used, because the copy writes to this same file.
        const Block want = block_in_file(c.copied);
        ASSERT_EQ(want.header.size(), 32u);
        ASSERT_EQ(want.objects.size(), 12800u);
        empire_current = BUILT;
        empire_load(1);
        empire_saved = 1;
        ASSERT_TRUE(type_in_row(4, 260, BUILDER_ROW_B, c.digits));
        EXPECT_EQ(ui_window_id, WINDOW_EMPIRE_EDITOR);
        EXPECT_EQ(empire_current, BUILT);
        EXPECT_EQ(empire_saved, 1) << "a copy is saved at once; nothing copied leaves nothing unsaved";
        EXPECT_EQ(0, std::memcmp(&empire_file_header[BUILT], want.header.data(), 4)) << "its saved view origin";
        for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
            // The raw record holds in_use in byte 1, x in bytes 4 and 5 and y in bytes 6 and 7,
            // low byte first. The cast to int16_t brings back the sign of a negative place.
            const uint8_t* r = &want.objects[size_t(64 * i)];
            const EmpireObject& got = empire_objects[size_t(i)];
            ASSERT_EQ(got.in_use, r[1]) << i;
            ASSERT_EQ(got.x, int16_t(r[4] | r[5] << 8)) << i;
            ASSERT_EQ(got.y, int16_t(r[6] | r[7] << 8)) << i;
        }
        // The empire built is the copy in the file as well.
        const Block saved = block_in_file(BUILT);
        EXPECT_EQ(saved.header, want.header);
        EXPECT_EQ(0, std::memcmp(&saved.objects[4], &want.objects[4], 4)) << "the first object's place";
    }

    const struct {
        const char* digits;
        int32_t year;
    } years[] = {{"999", 999}, {"998", 998}, {"1", 1}, {"0", 0}};
    for (const auto& c : years) {
        SCOPED_TRACE(c.digits);
        // 50 is none of the years typed, so a lost entry would show. The year belongs to the
        // scenario's settings, which is why the map and not the empire becomes unsaved.
        scenario_map_settings.empire_change_year = 50;
        mapfile_saved = 1;
        ASSERT_TRUE(type_in_row(4, 260, BUILDER_ROW_C, c.digits));
        EXPECT_EQ(scenario_map_settings.empire_change_year, c.year);
        EXPECT_EQ(mapfile_saved, 0);
    }
    empire_current = 0;
    empire_load(1);
}

TEST_F(EmpireBuilderTest, TheRightButtonPicksInTheGrownBoxOfTheLayoutEdited) {
    empire_editor_page = 2;
    EmpireObject& city = empire_objects[0];
    // The second layout puts the city 300 to the right, far enough that the two boxes cannot be
    // mistaken for each other.
    city.second_x = static_cast<int16_t>(city.x + 300);
    city.second_y = city.y;
    empire_scroll_x = city.x - 100;
    empire_scroll_y = city.y - 100;
    empire_clamp_scroll();
    // Worked out after the clamp, which may have moved the view away from the scroll asked for.
    const int32_t sx = city.x + 16 - empire_scroll_x, sy = city.y + 16 - empire_scroll_y;
    mouse_right_pressed = 1;
    // 7 left of the city's edge still picks it and 9 does not, so the box is grown by a little
    // more than the picture but has an end. The right press is set before every frame because
    // frame() clears it.
    frame(sx - 7, sy + 5);
    EXPECT_EQ(empire_selected_object, 1);
    mouse_right_pressed = 1;
    frame(sx - 9, sy + 5);
    EXPECT_NE(empire_selected_object, 1);
    scenario_map_settings.empire_second_layout = 1;
    mouse_right_pressed = 1;
    frame(sx + 5, sy + 5);
    EXPECT_NE(empire_selected_object, 1) << "in the second layout it stands elsewhere";
}

TEST_F(EmpireBuilderTest, TheCityGoodsCycleTheirLevelsAndReturnToTheEmpireWindow) {
    int32_t city = -1;
    // The loop stops at the first trading city, as its condition fails once city is set.
    for (int32_t i = 0; i < empire_object_count && city < 0; i++)
        if (empire_objects[size_t(i)].kind == EMPIRE_OBJECT_CITY &&
            empire_objects[size_t(i)].city_type == EMPIRE_CITY_TRADE)
            city = i;
    ASSERT_GE(city, 0);
    empire_selected_object = city + 1;
    empire_editor_page = 2;
    shot("builder_640_city.bmp");
    city_goods_open();
    ASSERT_EQ(ui_window_id, WINDOW_EDITOR_CITY_GOODS);
    const int32_t wine = 7;
    const int start = empire_trade_level(city, wine);
    // Goods count from 1 and their buttons from 0, hence the wine - 1.
    const TextButton& row = city_goods_buttons[wine - 1];
    // Four clicks go once round the four levels: from 2 they give 3, 0, 1 and 2 again.
    for (int k = 1; k <= 4; k++) {
        mouse_left_pressed = 1;
        // The button's corners are relative to the interface's origin on the screen, so that
        // origin is added to reach it.
        mouse_x = screen_ui_x + row.x1 + 10;
        mouse_y = screen_ui_y + row.y1 + 5;
        window_handlers[WINDOW_EDITOR_CITY_GOODS].input();
        release_all();
        EXPECT_EQ(empire_trade_level(city, wine), (start + k) % 4) << k;
    }
    EXPECT_EQ(empire_objects[size_t(city)].edit_marker, 10);
    window_handlers[WINDOW_EDITOR_CITY_GOODS].foreground();
    mouse_right_pressed = 1;
    window_handlers[WINDOW_EDITOR_CITY_GOODS].input();
    EXPECT_EQ(ui_window_id, WINDOW_EMPIRE_EDITOR);
}

}  // namespace
