// The empire windows drawn from the kit at 800 x 600: the game's window with
// a closed and an open route and the notice of the opened route, the editor's
// window with its city information, picking at the edges of an object's box,
// and every object slot in use. Pictures are written for looking at.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "city/city_update.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "graphics/screenshot.h"
#include "graphics/text.h"
#include "graphics/font.h"
#include "shell/text_groups.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_map_view.h"
#include "editor/empire_window.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "editor/empire_editor.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "app/frame.h"
#include "app/window_table.h"
#include "shell/mouse.h"
#include "shell/text.h"
#include "kit_screen.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/tooltip.h"
#include "shell/frame_clock.h"
#include "shell/settings.h"
#include "ui/window.h"

namespace {

struct EmpireWindowTest : ::testing::Test {
    static constexpr int W = 800, H = 600;
    TestDir dir;
    KitScreen kit;
    void SetUp() override {
        kit.open(W, H);
        if (HasFatalFailure()) return;
        city_records_reset();
        city_current = 1;
        scenario_settings = ScenarioSettings{};
        scenario_map_settings = ScenarioSettings{};
        empire_current = 0;
        empire_load(1);
        trade_build_city_table();
        empire_selected_object = 0;
        mouse_left_pressed = mouse_right_pressed = 0;
    }
    void TearDown() override {
        screen_pixels = nullptr;
        editor_mode = 0;
        ui_window_id = WINDOW_CITY;
    }
    void draw(uint8_t window) {
        ui_window_id = window;
        ui_redraw = 1;
        window_handlers[window].background();
        window_handlers[window].foreground();
    }
    uint16_t at(int x, int y) const { return kit.pixels[size_t(y) * W + size_t(x)]; }
    // The first trade city and the first piece of its route.
    void trade_city(int32_t* city, int32_t* piece) {
        *city = *piece = -1;
        for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
            const EmpireObject& o = empire_objects[size_t(i)];
            if (*city < 0 && o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_TRADE) *city = i;
        }
        for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT && *city >= 0; i++) {
            const EmpireObject& o = empire_objects[size_t(i)];
            if ((o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE) && o.route_city == *city) {
                *piece = i;
                return;
            }
        }
    }
    // Scrolls so that an object lies in the middle of the map area.
    void look_at(const EmpireObject& o) {
        empire_scroll_x = o.x - W / 2;
        empire_scroll_y = o.y - (H - 136) / 2;
        empire_clamp_scroll();
    }
    void click_map(int32_t map_x, int32_t map_y) {
        mouse_x = map_x + 16 - empire_scroll_x;
        mouse_y = map_y + 16 - empire_scroll_y;
        mouse_left_pressed = 1;
    }
};

TEST_F(EmpireWindowTest, AClosedRouteShowsItsPiecesOnceOpened) {
    editor_mode = 0;
    int32_t city, piece;
    trade_city(&city, &piece);
    ASSERT_GE(city, 0);
    ASSERT_GE(piece, 0);
    const EmpireObject& p = empire_objects[size_t(piece)];
    look_at(p);
    const int sx = p.x + p.width / 2 + 16 - empire_scroll_x, sy = p.y + p.height / 2 + 16 - empire_scroll_y;
    empire_selected_object = city + 1;
    draw(WINDOW_EMPIRE);
    kit_shot("empire_closed.bmp");
    const uint16_t closed = at(sx, sy);

    const int32_t tc = trade_city_of_object(city);
    ASSERT_GT(tc, 0);
    city_current_record().treasury = 5000;
    const int32_t cost = trade_cities[size_t(tc)].cost_to_open;
    trade_open_route(tc);
    EXPECT_EQ(city_current_record().treasury, 5000 - cost);
    EXPECT_EQ(trade_route_is_open(trade_cities[size_t(tc)].route_id), 1);
    draw(WINDOW_EMPIRE);
    kit_shot("empire_open.bmp");
    EXPECT_NE(at(sx, sy), closed) << "the route's dot is drawn once the route is open";

    draw(WINDOW_TRADE_ROUTE_OPENED);
    kit_shot("route_opened.bmp");
}

// The goods icons of the trade panel name their good under the mouse: on an
// open route at the boxes' places (e + 120 + 100 k, h - 78 for what the city
// sells, h - 48 for what it buys, e = (800 - 500) / 2), on a closed route
// where the line of icons draws them; nothing beside a box or for a city
// that is not a trade city.
TEST_F(EmpireWindowTest, GoodsIconsNameTheirGoodUnderTheMouse) {
    editor_mode = 0;
    int32_t city, piece;
    trade_city(&city, &piece);
    ASSERT_GE(city, 0);
    const int32_t tc = trade_city_of_object(city);
    ASSERT_GT(tc, 0);
    const TradeCity& t = trade_cities[size_t(tc)];
    int32_t sold[2] = {0, 0}, bought = 0;
    for (int32_t r = 1, k = 0; r < TRADE_RESOURCES; r++)
        if (t.sells[r] && k < 2) sold[k++] = r;
    for (int32_t r = 1; r < TRADE_RESOURCES && !bought; r++)
        if (t.buys[r]) bought = r;
    ASSERT_GT(sold[1], 0);
    ASSERT_GT(bought, 0);
    empire_selected_object = city + 1;
    auto at_mouse = [](int x, int y) {
        mouse_x = x;
        mouse_y = y;
        return tooltip_empire_icon_hit();
    };

    // Closed: the first icon's black frame is the first black pixel of its row
    // after the label.
    draw(WINDOW_EMPIRE);
    const int icons_top = H - 72;
    int first = -1;
    for (int x = 150 + 60; x < W && first < 0; x++)
        if (at(x, icons_top) == 0 && at(x, icons_top + 25) == 0 && at(x + 25, icons_top) == 0) first = x;
    ASSERT_GT(first, 0);
    EXPECT_EQ(at_mouse(first + 13, icons_top + 13), sold[0]);
    EXPECT_EQ(at_mouse(first, icons_top), sold[0]);
    EXPECT_EQ(at_mouse(first - 1, icons_top + 13), 0);
    EXPECT_EQ(at_mouse(first + 13, icons_top - 1), 0);

    trade_open_route(tc);
    draw(WINDOW_EMPIRE);
    struct Case {
        int x, y, resource;
    };
    const Case cases[] = {
        {270 + 13, 522 + 13, sold[0]}, {270, 522, sold[0]},     {295, 547, sold[0]},
        {296, 535, 0},                 {269, 535, 0},           {283, 521, 0},
        {370 + 13, 522 + 13, sold[1]}, {270 + 13, 552 + 13, bought}, {283, 578, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(at_mouse(c.x, c.y), c.resource) << c.x << "," << c.y;

    // The tooltip is the good's name, entry 131 + resource of the help texts.
    settings_mouse_help = 2;
    ui_window_id = WINDOW_EMPIRE;
    button_hover_image = 0;
    at_mouse(283, 535);
    frame_now_ms = 5000;
    tooltip_update();
    frame_now_ms = 5200;
    EXPECT_EQ(tooltip_update(), 1);
    EXPECT_EQ(tooltip_id, 131 + sold[0]);
    tooltip_draw();
    kit_shot("empire_goods_tooltip.bmp");
    tooltip_clear();

    // The home city trades nothing through this panel.
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++)
        if (empire_objects[size_t(i)].kind == EMPIRE_OBJECT_CITY && empire_objects[size_t(i)].city_type == EMPIRE_CITY_HOME)
            empire_selected_object = i + 1;
    draw(WINDOW_EMPIRE);
    EXPECT_EQ(at_mouse(283, 535), 0);
}

TEST_F(EmpireWindowTest, InvasionWarningsShowOnTheGameMapOnceVisible) {
    editor_mode = 0;
    scenario_settings.invasion_type[0] = INVASION_TYPE_ENEMY;
    scenario_settings.invasion_year[0] = 3;
    scenario_settings.invasion_amount[0] = 10;
    invasion_setup();
    InvasionWarning* near = nullptr;
    for (InvasionWarning& w : invasion_warnings)
        if (w.in_use && w.point_number == 1) near = &w;
    ASSERT_NE(near, nullptr);
    empire_scroll_x = near->x - W / 2;
    empire_scroll_y = near->y - (H - 136) / 2;
    empire_clamp_scroll();
    const int sx = near->x + 15 + 16 - empire_scroll_x, sy = near->y + 15 + 16 - empire_scroll_y;
    draw(WINDOW_EMPIRE);
    const uint16_t hidden = at(sx, sy);  // the landing point itself is never drawn in the game
    for (InvasionWarning& w : invasion_warnings) w.visible = w.in_use;
    EXPECT_EQ(invasion_warning_active(), 1);
    draw(WINDOW_EMPIRE);
    kit_shot("empire_warnings.bmp");
    EXPECT_NE(at(sx, sy), hidden);
    invasion_warnings.fill(InvasionWarning{});
}

TEST_F(EmpireWindowTest, PicksTheNearestObjectInItsGrownBox) {
    editor_mode = 1;
    ui_window_id = WINDOW_EMPIRE_EDITOR;
    const EmpireObject& home = empire_objects[0];
    ASSERT_EQ(home.city_type, EMPIRE_CITY_HOME);
    look_at(home);
    struct Case {
        int dx, dy;
        int32_t hit;
    };
    for (Case c : {Case{-7, 5, 1}, Case{-9, 5, 0}, Case{home.width + 6, 5, 1}, Case{home.width + 8, 5, 0},
                   Case{5, -9, 0}, Case{5, home.height + 6, 1}}) {
        click_map(home.x + c.dx, home.y + c.dy);
        int32_t hit = empire_object_at_mouse(1);
        EXPECT_TRUE(hit == c.hit || (c.hit == 0 && hit != 1)) << c.dx << "," << c.dy << " gave " << hit;
    }
    mouse_left_pressed = 0;
    EXPECT_EQ(empire_object_at_mouse(1), -1);
    // The rightmost 16 px of the map area and the panel do not react.
    mouse_left_pressed = 1;
    mouse_x = W - 20;
    mouse_y = 100;
    EXPECT_EQ(empire_object_at_mouse(0), -1);
    mouse_x = 100;
    mouse_y = H - 130;
    EXPECT_EQ(empire_object_at_mouse(0), -1);
}

TEST_F(EmpireWindowTest, EditorShowsTheCityAndStepsThroughTheEmpires) {
    editor_mode = 1;
    look_at(empire_objects[0]);
    empire_selected_object = 1;
    draw(WINDOW_EMPIRE_EDITOR);
    kit_shot("editor_home.bmp");
    empire_selected_object = 0;
    draw(WINDOW_EMPIRE_EDITOR);
    kit_shot("editor_empire.bmp");

    // Stepping back from empire 0 stays there, reloads it and centres the view.
    empire_scroll_x = empire_scroll_y = 0;
    button_param1 = 1;
    empire_editor_step_empire();
    EXPECT_EQ(empire_current, 0);
    EXPECT_EQ(empire_scroll_x, std::max(0, empire_home_city_x - W / 2));
    EXPECT_EQ(empire_scroll_y, std::max(0, empire_home_city_y - H / 2));
    button_param1 = 0;
    empire_editor_step_empire();
    EXPECT_EQ(empire_current, 1);
    EXPECT_EQ(trade_cities[1].city_type, EMPIRE_CITY_HOME);
    empire_editor_show_markers = 1;
    draw(WINDOW_EMPIRE_EDITOR);
    kit_shot("editor_markers.bmp");
    empire_editor_show_markers = 0;
}

// The editor's window wraps the description to 410 px from (220, h - 45), a
// line and 5 px a row: every kit description ends above the bottom frame
// strip at h - 16, and left of the right-hand strip at w - 16 on the
// smallest screen, 640 px wide.
TEST_F(EmpireWindowTest, EveryKitDescriptionEndsInsideTheFrame) {
    const int32_t line = font_metrics(FONT_NORMAL_PANEL).line_height;
    for (int32_t n = 0; n < EMPIRE_COUNT; n++) {
        SCOPED_TRACE(n);
        text_select(TEXT_GROUP_EMPIRE_DESCRIPTIONS, n);
        ASSERT_TRUE(text_current);
        int32_t lines = 0;
        int last = 0;
        char buffer[TEXT_WRAP_LINE_BYTES];
        for (const char* p = text_current; !last && lines < 10; lines++) {
            p = text_wrap_line(p, 410, FONT_NORMAL_PANEL, buffer, sizeof buffer, &last);
            EXPECT_LE(220 + text_width(buffer, FONT_NORMAL_PANEL), 640 - 16) << buffer;
        }
        EXPECT_LE(H - 45 + (lines - 1) * (line + 5) + line, H - 16) << lines << " lines";
    }
}

TEST_F(EmpireWindowTest, EverySlotInUseStaysInsideTheTable) {
    for (EmpireObject& o : empire_objects) o = empire_objects[0];
    empire_objects[EMPIRE_OBJECT_COUNT - 1].kind = EMPIRE_OBJECT_LAND_ROUTE;
    editor_mode = 1;
    draw(WINDOW_EMPIRE_EDITOR);
    mouse_left_pressed = 1;
    mouse_x = mouse_y = 100;
    EXPECT_GE(empire_object_at_mouse(0), 0);
    editor_mode = 0;
    trade_build_city_table();
    draw(WINDOW_EMPIRE);
}

}  // namespace

namespace {

TEST(EmpireEditorKeys, SelectionStepsWithinTheObjectsAndAnEmptyEmpireReadsNoSlot) {
    ui_window_id = WINDOW_EMPIRE_EDITOR;
    empire_objects.fill(EmpireObject{});
    empire_count_objects();
    empire_editor_selected = 0;
    empire_editor_image = 77;
    button_param1 = 1;
    empire_editor_select_step();
    EXPECT_EQ(empire_editor_selected, 0);
    EXPECT_EQ(empire_editor_image, 77);
    for (int i = 0; i < 3; i++) {
        empire_objects[size_t(i)].in_use = 2;
        empire_objects[size_t(i)].image_id = int16_t(500 + i);
    }
    empire_count_objects();
    button_param1 = 0;
    for (int k = 0; k < 5; k++) empire_editor_select_step();
    EXPECT_EQ(empire_editor_selected, 2);
    EXPECT_EQ(empire_editor_image, 502);
    ui_window_id = WINDOW_CITY;
    empire_editor_select_step();  // only in the empire window
    EXPECT_EQ(empire_editor_selected, 2);
}

}  // namespace
