// The side panel: its layout by screen width, the editor's tool buttons and
// sub-menus choosing tools, the overlay menu's picks and sub-lists, the
// rotation and the game panel's slide; then a person's path through the
// whole program with golden pictures of the editor's panel and top bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/new_map.h"
#include "city/citysound.h"
#include "city/dev_switches.h"
#include "city/tutorial.h"
#include "city/city_update.h"
#include "cityview/minimap.h"
#include "cityview/overlay.h"
#include "cityview/preview.h"
#include "cityview/view_geometry.h"
#include "map/brush.h"
#include "map/construction.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/settings.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/mouse.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/buildmenu.h"
#include "ui/button.h"
#include "ui/editor_panel.h"
#include "ui/menu_bar.h"
#include "ui/mission_screens.h"
#include "ui/rich_text.h"
#include "ui/overlay_menu.h"
#include "ui/sidepanel.h"
#include "ui/topbar.h"
#include "ui/window.h"
#include "ui/warnings.h"
#include "ui/window_frame.h"

namespace {

TEST(SidePanel, LayoutFollowsTheScreenWidth) {
    const struct {
        int32_t width, expanded, collapsed;
    } cases[] = {{640, 478, 598}, {800, 598, 718}, {1024, 838, 958}, {700, 838, 958}};
    for (const auto& c : cases) {
        screen_width = c.width;
        sidepanel_set_layout();
        EXPECT_EQ(side_panel_x1, c.expanded) << c.width;
        EXPECT_EQ(sidepanel_x_collapsed, c.collapsed) << c.width;
        if (c.width != 700) {
            EXPECT_EQ(side_panel_x1 + 162, c.width == 640 ? 640 : c.width - 24 - (c.width == 800 ? 16 : 0));
        }
    }
}

TEST(TopBar, FieldsAreHoveredStrictlyInsideTheirRange) {
    topbar_funds_x = 338;
    topbar_population_x = 458;
    topbar_date_x = 652;
    const struct {
        int32_t x, y, field;
    } cases[] = {{338, 10, 0}, {339, 10, 1}, {465, 10, 2}, {466, 10, 2}, {586, 10, 0}, {700, 4, 3},
                 {700, 17, 3}, {700, 3, 0}, {700, 18, 0}, {780, 10, 0}, {779, 10, 3}};
    for (const auto& c : cases) {
        mouse_x = c.x;
        mouse_y = c.y;
        topbar_field_hit();
        EXPECT_EQ(topbar_hover_field, c.field) << c.x << "," << c.y;
    }
}

// The goals-reached box opens in the tick that crossed the goal: the bar
// under it shows the population that did, not the one of the frame before.
// Windows that cover the bar leave it as it was.
TEST(TopBar, TheGoalsReachedBoxShowsThePopulationThatReachedThem) {
    TestDir dir;
    test_copy_kit();
    std::vector<uint16_t> screen(size_t(800) * 600);
    screen_pixels = screen.data();
    screen_pitch = 2 * 800;
    screen_set_geometry(800, 600);
    editor_mode = 0;
    city_records_reset();
    city_current = 1;
    for (uint8_t window : {uint8_t(WINDOW_MISSION_WON), uint8_t(WINDOW_MISSION_END)}) {
        topbar_drawn_population = 148;
        city_current_record().population = 151;
        ui_window_id = window;
        topbar_draw(0);
        EXPECT_EQ(topbar_drawn_population, window == WINDOW_MISSION_WON ? 151 : 148) << int(window);
    }
    ui_window_id = WINDOW_CITY;
    editor_mode = 1;
    screen_pixels = nullptr;
}

struct ToolCase {
    int32_t code;
    int32_t build_tool;     // expected, -1 unchanged
    int32_t category;       // build menu opened on, 0 none
    int32_t count;          // its rows
};

TEST(SidePanel, EditorButtonsChooseToolsOrOpenTheirLists) {
    const ToolCase cases[] = {
        {0, TOOL_GRASS, 0, 0},      {1, TOOL_TREES, 0, 0},     {2, TOOL_WATER, 0, 0},
        {3, TOOL_EARTHQUAKE_POINT, 0, 0}, {4, TOOL_SHRUB, 0, 0}, {5, TOOL_ROCKS, 0, 0},
        {6, TOOL_MEADOW, 0, 0},     {10, 5, 0, 0},
        {8, -1, BUILDMENU_EDITOR_BRUSH, 5},      {14, -1, BUILDMENU_EDITOR_ENTRY_EXIT, 2},
        {13, -1, BUILDMENU_EDITOR_INVASION, 8},  {7, -1, BUILDMENU_EDITOR_HEIGHT, 3},
        {17, -1, BUILDMENU_EDITOR_RIVER, 2},     {20, -1, BUILDMENU_EDITOR_NATIVES, 3},
        {24, -1, BUILDMENU_EDITOR_FISH_HERD, 12},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.code);
        ui_window_id = WINDOW_CITY;
        build_tool = 77;
        buildmenu_category = 0;
        button_param1 = c.code;
        sidepanel_editor_tool_click();
        if (c.category == 0) {
            EXPECT_EQ(build_tool, c.build_tool);
            EXPECT_EQ(editor_tool, c.code);
            EXPECT_EQ(ui_window_id, WINDOW_CITY);
        } else {
            EXPECT_EQ(build_tool, 77) << "a list button chooses nothing yet";
            EXPECT_EQ(ui_window_id, WINDOW_BUILD_MENU);
            EXPECT_EQ(buildmenu_category, c.category);
            EXPECT_EQ(buildmenu_count, c.count);
            EXPECT_EQ(buildmenu_y, buildmenu_positions[c.count].y);
        }
    }
}

struct ChooseCase {
    int32_t category, item;
    int32_t build_tool, editor_tool;
};

TEST(SidePanel, EditorListRowsChooseTheirTools) {
    const ChooseCase cases[] = {
        {BUILDMENU_EDITOR_ENTRY_EXIT, 1, TOOL_ENTRY_POINT, 15}, {BUILDMENU_EDITOR_ENTRY_EXIT, 2, TOOL_EXIT_POINT, 16},
        {BUILDMENU_EDITOR_RIVER, 1, TOOL_RIVER_ENTRY, 18},      {BUILDMENU_EDITOR_RIVER, 2, TOOL_RIVER_EXIT, 19},
        {BUILDMENU_EDITOR_NATIVES, 1, 88, 21},                   {BUILDMENU_EDITOR_NATIVES, 3, 93, 23},
        {BUILDMENU_EDITOR_HEIGHT, 1, TOOL_RAISE_LAND, 11},      {BUILDMENU_EDITOR_HEIGHT, 2, TOOL_LOWER_LAND, 12},
        {BUILDMENU_EDITOR_HEIGHT, 3, TOOL_ACCESS_RAMP, 9},      {BUILDMENU_EDITOR_INVASION, 6, TOOL_INVASION_POINT, 13},
        {BUILDMENU_EDITOR_FISH_HERD, 8, TOOL_FISHING_POINT, 24}, {BUILDMENU_EDITOR_FISH_HERD, 9, TOOL_HERD_POINT, 25},
    };
    for (const ChooseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.item);
        buildmenu_open_category(c.category);
        button_param1 = c.item;
        buildmenu_choose();
        EXPECT_EQ(build_tool, c.build_tool);
        EXPECT_EQ(editor_tool, c.editor_tool);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
    }
    EXPECT_EQ(editor_invasion_point, 6);
    EXPECT_EQ(editor_herd_point, 1);
    build_tool = 5;
    buildmenu_open_category(BUILDMENU_EDITOR_BRUSH);
    button_param1 = 4;
    buildmenu_choose();
    EXPECT_EQ(editor_brush_size, 3);
    EXPECT_EQ(build_tool, 5) << "the brush size keeps the tool";
}

TEST(SidePanel, SubMenuEntriesNeverBecomeTheTool) {
    // Every farm offered, as a program that has started no scenario has
    // them (a city or map of an earlier test leaves the menu it computed).
    buildmenu_enable_all();
    buildmenu_open_category(12);  // industry and commerce: farms first
    button_param1 = 1;
    buildmenu_choose();
    EXPECT_EQ(build_tool, 0);
    EXPECT_EQ(ui_window_id, WINDOW_BUILD_MENU);
    EXPECT_EQ(buildmenu_category, 20);
    EXPECT_EQ(buildmenu_count, 6);
    ui_window_id = WINDOW_CITY;
}

TEST(BuildMenu, TheDeveloperSwitchListsEveryHouseLevel) {
    buildmenu_enable_all();
    build_tool = 0;
    dev_switch_a = 1;
    button_param1 = 1;
    buildmenu_open();
    EXPECT_EQ(ui_window_id, WINDOW_BUILD_MENU) << "a list, not the house picked at once";
    EXPECT_EQ(buildmenu_category, 13);
    EXPECT_EQ(buildmenu_count, 20);
    EXPECT_EQ(buildmenu_y, buildmenu_positions[20].y);
    EXPECT_EQ(build_tool, 0);
    button_param1 = 20;
    buildmenu_choose();
    EXPECT_EQ(build_tool, 29) << "the last row is the highest level";
    dev_switch_a = 0;
    button_param1 = 1;
    buildmenu_open();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(build_tool, 10) << "without the switch the button picks the plot at once";
    build_tool = 0;
}

TEST(BuildMenu, EveryChoiceRestartsThePreviewAxisClock) {
    for (int32_t category : {int32_t(BUILDMENU_EDITOR_BRUSH), int32_t(BUILDMENU_EDITOR_INVASION), 12, 3}) {
        SCOPED_TRACE(category);
        frame_now_ms = 70000u + uint32_t(category);
        build_preview_axis_ms = 1;
        buildmenu_open_category(category);
        button_param1 = 1;
        buildmenu_choose();
        EXPECT_EQ(build_preview_axis_ms, frame_now_ms);
    }
    build_tool = 0;
    ui_window_id = WINDOW_CITY;
}

// A home city that makes wheat, clay and timber; a closed route selling vines
// and an open one selling ore. Farms and raw-material sites need the home
// city's own goods; a workshop needs its raw material from anywhere.
TEST(BuildMenu, FarmsRawMaterialsAndWorkshopsOnlyWhereTheirGoodsCanBeMade) {
    const int32_t rank = scenario_rank;
    scenario_rank = 5;  // past the tutorial stages
    std::memset(trade_cities.data(), 0, sizeof trade_cities);
    TradeCity& home = trade_cities[1];
    home.in_use = 1;
    home.city_type = EMPIRE_CITY_HOME;
    for (int32_t r : {RESOURCE_WHEAT, RESOURCE_CLAY, RESOURCE_TIMBER}) home.sells[r] = 1;
    TradeCity& closed = trade_cities[2];
    closed.in_use = 1;
    closed.city_type = EMPIRE_CITY_TRADE;
    closed.sells[RESOURCE_VINES] = 1;
    TradeCity& open = trade_cities[3];
    open.in_use = 1;
    open.city_type = EMPIRE_CITY_TRADE;
    open.is_open = 1;
    open.sells[RESOURCE_ORE] = 1;
    buildmenu_compute_enables();

    struct Offer {
        int32_t category;
        std::vector<int32_t> offered;
    };
    const Offer offers[] = {
        {20, {100}},                      // farms: wheat only, no vines or olives from a route
        {21, {109, 108}},                 // clay pit and timber yard; no quarry, no mine for bought ore
        {22, {110, 112, 113, 114}},       // wine from bought vines, weapons from bought ore; no olives for oil
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.category);
        buildmenu_open_category(o.category);
        std::vector<int32_t> seen;
        const auto& items = buildmenu_items[static_cast<size_t>(o.category - 1)];
        for (size_t j = 0; j < items.size() && items[j] > 0; j++)
            if (buildmenu_enabled[o.category - 1][j]) seen.push_back(items[j]);
        EXPECT_EQ(seen, o.offered);
        EXPECT_EQ(buildmenu_count, static_cast<int32_t>(o.offered.size()));
    }
    std::memset(trade_cities.data(), 0, sizeof trade_cities);
    buildmenu_enable_all();
    ui_window_id = WINDOW_CITY;
    scenario_rank = rank;
}

TEST(OverlayMenu, PicksAndSubLists) {
    map_style = 0;
    overlay_menu_open();
    const struct {
        int32_t row, style;
    } picks[] = {{1, 2}, {7, 4}, {2, 4}, {0, 0}};  // water, religion, a group head (no change), none
    for (const auto& p : picks) {
        ui_window_id = WINDOW_OVERLAY_MENU;
        button_param1 = p.row;
        overlay_menu_pick();
        EXPECT_EQ(map_style, p.style) << p.row;
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
    }
    // Hovering the health row opens its sub-list beside it.
    overlay_menu_open();
    side_panel_x1 = 838;
    sidepanel_collapsed = 0;
    frame_now_ms = 10000;
    mouse_x = 838 - 170 + 5;
    mouse_y = 40 + 32 + 24 * 5 + 3;
    sidepanel_overlay_menu_hover();
    EXPECT_EQ(overlay_menu_subgroup, 4);
    EXPECT_EQ(overlay_menu_subcount, 4);
    EXPECT_EQ(overlay_menu_subrow, 5);
    // Leaving both lists closes it only after more than 500 ms.
    mouse_x = 10;
    frame_now_ms = 10500;
    sidepanel_overlay_menu_hover();
    EXPECT_EQ(overlay_menu_subgroup, 4);
    frame_now_ms = 10501;
    sidepanel_overlay_menu_hover();
    EXPECT_EQ(overlay_menu_subgroup, 0);
    // Sub-list picks set the overlay; hovering the water row closes the list at once.
    mouse_x = 838 - 170 + 5;
    mouse_y = 40 + 32 + 24 * 5 + 3;
    sidepanel_overlay_menu_hover();
    button_param1 = 3;
    overlay_menu_pick_sub();
    EXPECT_EQ(map_style, 23);
    overlay_menu_open();
    sidepanel_overlay_menu_hover();
    mouse_y = 40 + 32 + 24 * 1 + 3;
    sidepanel_overlay_menu_hover();
    EXPECT_EQ(overlay_menu_subgroup, 0);
    EXPECT_EQ(overlay_menu_sub_count(1), 5);
    EXPECT_EQ(overlay_menu_sub_count(99), 0);
    map_style = 0;
    ui_window_id = WINDOW_CITY;
}

TEST(OverlayMenu, AListOnlyRedrawRestartsTheRowsOpeningAsTheBuildMenusDoes) {
    struct Case {
        const char* list;
        uint8_t window;
        void (*background)();
        uint8_t redraw;
        int32_t counter_after;
    };
    const Case cases[] = {
        {"build menu", WINDOW_BUILD_MENU, window_build_menu_draw_background, 2, 0},
        {"build menu", WINDOW_BUILD_MENU, window_build_menu_draw_background, 1, 40},
        {"overlay menu", WINDOW_OVERLAY_MENU, window_overlay_menu_draw_background, 2, 0},
        {"overlay menu", WINDOW_OVERLAY_MENU, window_overlay_menu_draw_background, 1, 40},
    };
    // The list's own window is open, as when the program draws it: under the
    // city window a new message count would turn the full redraw into a plain one.
    const uint8_t kept_window = ui_window_id;
    for (const Case& c : cases) {
        ui_window_id = c.window;
        window_open_anim[8] = 40;
        ui_redraw = c.redraw;
        c.background();
        EXPECT_EQ(window_open_anim[8], c.counter_after) << c.list << ", redraw " << c.redraw;
    }
    ui_redraw = 0;
    ui_window_id = kept_window;
}

TEST(SidePanel, TheEmpireStaysShutInTheFirstTwoMissionsOfACampaign) {
    struct Case {
        const char* what;
        int32_t editor, game_type, rank, lesson_done;
        uint8_t from;
        int32_t warning;  // shown, or 0
        uint8_t opens;    // the window afterwards
    };
    const Case cases[] = {
        {"first mission", 0, GAME_TYPE_CAMPAIGN, 0, 1, WINDOW_CITY, 13, WINDOW_CITY},
        {"second, lesson not done", 0, GAME_TYPE_CAMPAIGN, 1, 0, WINDOW_CITY, 14, WINDOW_CITY},
        {"second, lesson done", 0, GAME_TYPE_CAMPAIGN, 1, 1, WINDOW_CITY, 0, WINDOW_EMPIRE},
        {"third mission", 0, GAME_TYPE_CAMPAIGN, 2, 0, WINDOW_CITY, 0, WINDOW_EMPIRE},
        {"a single scenario", 0, GAME_TYPE_CAMPAIGN + 1, 0, 0, WINDOW_CITY, 0, WINDOW_EMPIRE},
        {"the empire closes", 0, GAME_TYPE_CAMPAIGN, 2, 0, WINDOW_EMPIRE, 0, WINDOW_CITY},
        {"the editor's save question", 1, GAME_TYPE_CAMPAIGN, 0, 0, WINDOW_MAP_SAVE_QUESTION, 0, WINDOW_EMPIRE_EDITOR},
    };
    const int32_t kept_editor = editor_mode;
    const int32_t kept_type = scenario_game_type, kept_rank = scenario_rank, kept_lesson = tutorial_population_250_done;
    for (const Case& c : cases) {
        editor_mode = c.editor;
        scenario_game_type = c.game_type;
        scenario_rank = c.rank;
        tutorial_population_250_done = c.lesson_done;
        ui_window_id = c.from;
        const int32_t shown = warning_show_count;
        warning_last_type = 0;
        window_empire_toggle();
        EXPECT_EQ(ui_window_id, c.opens) << c.what;
        if (c.warning) EXPECT_EQ(warning_last_type, c.warning) << c.what;
        else EXPECT_EQ(warning_show_count, shown) << c.what;
    }
    editor_mode = kept_editor;
    scenario_game_type = kept_type;
    scenario_rank = kept_rank;
    tutorial_population_250_done = kept_lesson;
    ui_window_id = WINDOW_CITY;
    warnings_reset();
}

TEST(SidePanel, RotationAndTheWayBackNorth) {
    editor_mode = 0;
    screen_width = 800;
    screen_height = 600;
    sidepanel_set_layout();
    map_new(2);
    cityview_setup_normal();
    cityview_build_table(0, 0);
    // The view faces north, whatever an earlier test turned it to.
    map_geometry.map_rotation = 0;
    cityview_orientation = 0;
    // A gatehouse across a north-south road: its picture follows the view.
    const int32_t gate = building_create(CITY_PLAYER, BUILDING_GATEHOUSE, 20, 20);
    building_records[gate].state = BUILDING_STATE_IN_USE;
    building_records[gate].sub_type = 1;
    const int32_t gate_images = image_group_start[IMAGE_GROUP_GATEHOUSE];
    const struct {
        int32_t param, orientation;
    } turns[] = {{0, 6}, {0, 4}, {1, 6}};
    for (const auto& t : turns) {
        button_param1 = t.param;
        sidepanel_rotate_click();
        EXPECT_EQ(map_geometry.map_rotation, cityview_orientation);
        EXPECT_EQ(cityview_last_rotation_dir, t.param);
        const int32_t across = cityview_orientation == 2 || cityview_orientation == 6;
        EXPECT_EQ(map_images[map_grid_offset(20, 20)], gate_images + (across ? 2 : 1)) << cityview_orientation;
    }
    int32_t after_right = cityview_orientation;
    sidepanel_rotate_north_click();
    EXPECT_EQ(map_geometry.map_rotation, 0);
    EXPECT_EQ(cityview_orientation, 0);
    // At orientation 0 the north button changes nothing and asks for no redraw.
    ui_redraw = 0;
    sidepanel_rotate_north_click();
    EXPECT_EQ(ui_redraw, 0);
    EXPECT_NE(after_right, 0);
    building_free(gate);
    editor_mode = 1;
}

// The briefing button: in a campaign the mission picture for a second, then
// the briefing again from its top; in other games nothing.
TEST(SidePanel, TheBriefingButtonReviewsTheCampaignsBriefing) {
    editor_mode = 0;
    const int32_t saved_type = scenario_game_type;
    struct Case {
        int32_t game_type;
        int opens;
    };
    const Case cases[] = {{GAME_TYPE_CAMPAIGN, 1}, {GAME_TYPE_SINGLE_MAP, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game_type);
        scenario_game_type = c.game_type;
        ui_window_id = WINDOW_CITY;
        ui_redraw = 0;
        frame_now_ms = 5000;
        msgwin_scroll = 3;
        msgwin_line_count = 40;
        briefing_started = 0;  // as after a saved game was loaded
        sidepanel_briefing_click();
        if (!c.opens) {
            EXPECT_EQ(ui_window_id, WINDOW_CITY);
            EXPECT_EQ(msgwin_scroll, 3);
            EXPECT_EQ(ui_redraw, 0);
            continue;
        }
        EXPECT_EQ(ui_window_id, 4);  // the timed picture
        EXPECT_EQ(window_picture_mode, 0);
        EXPECT_EQ(window_picture_saved_window, 59);
        EXPECT_EQ(window_picture_end_time, 6000u);
        EXPECT_EQ(msgwin_scroll, 0);
        EXPECT_EQ(msgwin_line_count, 0);
        EXPECT_EQ(ui_redraw, 1);
        // The review must not start the mission's map again.
        EXPECT_EQ(briefing_started, 1);
        frame_now_ms = 5999;
        window_picture_tick();
        EXPECT_EQ(ui_window_id, 4);
        frame_now_ms = 6000;
        window_picture_tick();
        EXPECT_EQ(ui_window_id, 59);
    }
    scenario_game_type = saved_type;
    ui_window_id = WINDOW_CITY;
    editor_mode = 1;
}

TEST(SidePanel, SlideCollapsesThenExpands) {
    editor_mode = 0;
    sidepanel_collapsed = 0;
    const struct {
        int32_t calibration, frames;
    } speeds[] = {{10, 47}, {50, 24}, {200, 12}};
    std::vector<uint16_t> screen(1024 * 768);
    screen_pixels = screen.data();
    screen_width = 800;
    screen_height = 600;
    screen_pitch = 1600;
    sidepanel_set_layout();
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.calibration);
        timing_calibration_ms = s.calibration;
        int32_t was = sidepanel_collapsed;
        sidepanel_slide_start();
        EXPECT_EQ(ui_window_id, WINDOW_SIDEPANEL_SLIDE);
        int frames = 0;
        while (ui_window_id == WINDOW_SIDEPANEL_SLIDE && frames < 100) {
            sidepanel_slide_step();
            frames++;
        }
        EXPECT_EQ(frames, s.frames);
        EXPECT_EQ(sidepanel_collapsed, 1 - was);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
        EXPECT_EQ(screen_clip_right, screen_width);
    }
    screen_pixels = nullptr;
    sidepanel_collapsed = 0;
    editor_mode = 1;
}

// The map of the side panel takes the mouse only while it is shown: with the
// game's panel collapsed its old place is city view, so a press there is the
// view's and no map is hovered; the editor's panel never collapses.
TEST(SidePanel, TheMapTakesTheMouseOnlyWhileThePanelShowsIt) {
    screen_width = 800;
    screen_height = 600;
    sidepanel_set_layout();
    minimap_x0 = side_panel_x1 + 8;
    minimap_y0 = 200;
    minimap_x1 = minimap_x0 + 146;
    minimap_y1 = minimap_y0 + 111;
    const struct {
        int32_t editor, collapsed, hovered;
    } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editor << c.collapsed);
        editor_mode = c.editor;
        sidepanel_collapsed = c.collapsed;
        minimap_hovered = 1 - c.hovered;
        mouse_x = side_panel_x1 + 22;
        mouse_y = 250;
        mouse_left_pressed = mouse_right_pressed = 0;
        sidepanel_input();
        EXPECT_EQ(minimap_hovered, c.hovered);
    }
    minimap_hovered = 0;
    sidepanel_collapsed = 0;
    editor_mode = 1;
}

uint64_t fnv1a(const std::string& bytes) { return replay_hash_bytes(bytes.data(), bytes.size()); }

// The top bar and the panel of a bottom-up 24-bit BMP: the map view is the
// city view's own.
uint64_t frame_hash(const std::string& bmp, int width, int height, int panel_x) {
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
    std::string part;
    for (int y = 0; y < height; y++) {
        const size_t at = 54 + size_t(height - 1 - y) * row;
        int from = y < 24 ? 0 : panel_x;
        part.append(bmp, at + size_t(from) * 3, size_t(width - from) * 3);
    }
    return fnv1a(part);
}

uint32_t pixel(const std::string& bmp, int width, int height, int x, int y) {
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4;
    const size_t at = 54 + size_t(height - 1 - y) * row + size_t(x) * 3;
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

// The button records keep their states for the whole run, and earlier runs
// in this process may have pressed a tool.
void reset_panel_buttons() {
    for (ImageButton& b : editor_panel_buttons) b.pressed = b.hover = 0;
}

TEST(EditorPath, PanelAndMenuBarAtBothResolutions) {
    TestDir dir;
    test_copy_kit();
    reset_panel_buttons();
    std::string script = std::string(replay_enter_editor_middle) + "shot e800.bmp\n" + replay_to_1024 + "move 700 400\nframes 3\nshot e1024.bmp\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    const struct {
        const char* name;
        int width, height, panel_x;
        uint64_t hash;
    } shots[] = {
        {"e800.bmp", 800, 600, 598, 0xec09c7a848b3386dull},
        {"e1024.bmp", 1024, 768, 838, 0xe91ab12d4b222b0dull},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        const std::string bmp = test_read_file(s.name);
        ASSERT_EQ(bmp.size(), 54u + size_t(s.width) * s.height * 3);
        uint64_t h = frame_hash(bmp, s.width, s.height, s.panel_x);
        if (s.hash) EXPECT_EQ(h, s.hash) << std::hex << h;
        else ADD_FAILURE() << "new golden " << std::hex << h;
    }
}

// On the editor's tools page the city window's foreground draws the view in
// every frame; a redraw frame's background leaves it to it, so a building in
// view is sighted for its sound once in that frame, as in any other.
namespace redraw_once {
int32_t channel, sighted_before, sighted_after;
void step(int32_t n) {
    CitySoundChannel& c = city_sound_channels[channel];
    if (n == 1) {
        const MapGeometry& g = map_geometry;
        int32_t id = building_create(1, BUILDING_PREFECTURE, g.cursor_x, g.cursor_y);
        footprint_add(id, g.cursor_x, g.cursor_y, 1, 1, image_group_start[IMAGE_GROUP_GRASS_FILL], TERRAIN_BUILDING);
        building_records[id].state = BUILDING_STATE_IN_USE;
        c.view_count_needed = 1000000;  // no sound plays and forgets the count
    } else if (n == 2) {
        sighted_before = c.view_count;
        ui_redraw = 1;
    } else {
        sighted_after = c.view_count;
    }
}
}  // namespace redraw_once

TEST(EditorPath, RedrawFrameDrawsTheViewOnce) {
    TestDir dir;
    test_copy_kit();
    reset_panel_buttons();
    redraw_once::channel = city_sound_channel_by_type[BUILDING_PREFECTURE];
    ASSERT_GT(redraw_once::channel, 0);
    replay_step_hook = redraw_once::step;
    std::string script = std::string(replay_enter_editor_middle) + "move 300 300\nframes 2\nstep 1\nframes 2\nstep 2\nframes 1\nstep 3\n";
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    replay_step_hook = nullptr;
    EXPECT_EQ(replay_errors, 0);
    EXPECT_GT(redraw_once::sighted_before, 0) << "the prefecture lies in view";
    EXPECT_EQ(redraw_once::sighted_after - redraw_once::sighted_before, 1);
}

TEST(EditorPath, DropDownsAndToolsThroughTheProgram) {
    TestDir dir;
    test_copy_kit();
    // First learn where the bar's titles were drawn.
    ASSERT_EQ(replay_run_text((std::string(replay_enter_editor_middle) + replay_to_1024).c_str()), 0);
    int32_t title_x[EDITOR_MENU_ENTRIES];
    for (int i = 0; i < EDITOR_MENU_ENTRIES; i++) title_x[i] = editor_menu_bar[i].x_left + 5;
    // The run saved its resolution; the path starts again from the first one.
    std::remove("zv.inf");
    reset_panel_buttons();
    std::string script = std::string(replay_enter_editor_middle) + replay_to_1024;
    // Each drop-down: open, hover its first item, picture, close with a press outside.
    for (int i = 0; i < EDITOR_MENU_ENTRIES; i++) {
        script += replay_click(title_x[i], 12);
        script += "move " + std::to_string(title_x[i] + 20) + " 40\nframes 3\nshot menu" + std::to_string(i) + ".bmp\n";
        script += replay_click(500, 500);
    }
    // Open File and slide straight onto Points, then choose its first item.
    script += replay_click(title_x[0], 12) + "move " + std::to_string(title_x[3]) + " 12\nframes 2\n";
    script += "move " + std::to_string(title_x[3] + 20) + " 40\nframes 2\npress left\nframes 1\nrelease left\nframes 2\n";
    script += "shot closed.bmp\n";
    // Trees from the panel, then invasion point 3 and the large brush from their lists.
    script += replay_click(838 + 63 + 19, 24 + 267 + 13) + "shot trees.bmp\n";
    script += replay_click(838 + 63 + 19, 24 + 375 + 13) + "frames 6\nshot invasion.bmp\n";
    script += replay_click(700, 162 + 110 + 48 + 10);
    script += replay_click(838 + 113 + 19, 24 + 339 + 13) + replay_click(700, 226 + 110 + 72 + 10);
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(build_tool, TOOL_INVASION_POINT);
    EXPECT_EQ(editor_invasion_point, 3);
    EXPECT_EQ(editor_brush_size, 3);
    EXPECT_EQ(menu_open_index, 0);

    const std::string closed = test_read_file("closed.bmp");
    for (int i = 0; i < EDITOR_MENU_ENTRIES; i++) {
        SCOPED_TRACE(i);
        const std::string bmp = test_read_file("menu" + std::to_string(i) + ".bmp");
        ASSERT_EQ(bmp.size(), closed.size());
        const int x = title_x[i] - 5 - 7;
        // The hovered first item sits on a black bar; below it the panel stands
        // where the map showed before.
        EXPECT_EQ(pixel(bmp, 1024, 768, x + 2, 6 + 30 - 1), 0u);
        EXPECT_NE(pixel(bmp, 1024, 768, x + 4, 6 + 18 + 3), pixel(closed, 1024, 768, x + 4, 6 + 18 + 3));
    }
    // The trees button shows pressed: its picture differs from the unpressed one.
    const std::string trees = test_read_file("trees.bmp");
    const std::string invasion = test_read_file("invasion.bmp");
    EXPECT_NE(pixel(trees, 1024, 768, 838 + 63 + 20, 24 + 267 + 12), pixel(closed, 1024, 768, 838 + 63 + 20, 24 + 267 + 12));
    // The invasion list hangs left of the panel with its eight rows.
    EXPECT_NE(pixel(invasion, 1024, 768, 838 - 186 + 80, 162 + 110 + 10), pixel(trees, 1024, 768, 838 - 186 + 80, 162 + 110 + 10));
}

}  // namespace
