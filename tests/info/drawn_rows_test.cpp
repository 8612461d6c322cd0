// Rows of text checked as drawn with the kit's fonts: the house window's
// details heading and the developer screens. Each screen is drawn, then its
// background alone with the rows expected at their places; the pixels of
// each expected row must be the same in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city/sim_tick.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/font.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "info/debug.h"
#include "info/info_house.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "new_map.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "test_dir.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/window_frame.h"
#include "view_pick.h"

namespace {

// A row's text: '@', the number, then the words. Built by appending, because
// GCC 12 at -O3 warns falsely of an overlapping copy in "@" + std::to_string(n).
std::string at_number(int32_t n, const char* words) {
    std::string text = "@";
    text += std::to_string(n);
    text += words;
    return text;
}

constexpr uint16_t ROW = 0x3EFA, WHITE = 0xFFFF;

// One row: texts drawn one after the other from x as the screens draw them,
// each followed by its drawn blank.
struct Row {
    int32_t x, y;
    std::vector<std::string> parts;
    Font font;
    int32_t colour;
};

struct DrawnRows : testing::Test {
    TestDir dir;
    std::vector<uint16_t> pixels;
    void SetUp() override {
        test_copy_kit();
        pixels.assign(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT, 0);
        screen_pixels = pixels.data();
        screen_set_geometry(1024, 768);
        screen_pixel_format = PIXEL_FORMAT_555;
        gfx_climate_loaded = -1;
        ASSERT_EQ(gfx_load_graphics(), 0);
        test_new_map(2);
        editor_mode = 0;
        info_context = {};
    }
    void TearDown() override {
        debug_city_info_on = debug_building_info_on = debug_figure_info_on = debug_evolve_info_on = 0;
        debug_watched_figure = 0;
        info_context = {};
        editor_mode = 1;
        screen_pixels = nullptr;
    }
    static void draw_row(const Row& r) {
        text_advance = 0;
        for (const std::string& p : r.parts) text_draw(p.c_str(), r.x + text_advance, r.y, r.font, r.colour);
    }
    // The screen's pixels and those of its background with the rows drawn
    // on it agree over every row's box.
    void expect_rows(void (*screen)(), void (*background)(), const std::vector<Row>& rows) {
        std::fill(pixels.begin(), pixels.end(), 0);
        screen();
        const std::vector<uint16_t> shown = pixels;
        std::fill(pixels.begin(), pixels.end(), 0);
        background();
        std::vector<int32_t> widths;
        for (const Row& r : rows) {
            draw_row(r);
            widths.push_back(text_advance);
        }
        for (size_t k = 0; k < rows.size(); k++) {
            const Row& r = rows[k];
            // The developer screens' rows stand 12 pixels apart.
            const int32_t width = widths[k], height = std::min(font_metrics(r.font).line_height, 12);
            int32_t differ = 0, ink = 0;
            for (int32_t y = r.y; y < r.y + height; y++) {
                for (int32_t x = r.x; x < r.x + width; x++) {
                    const size_t i = size_t(y) * SCREEN_MAX_WIDTH + size_t(x);
                    differ += shown[i] != pixels[i];
                    ink += pixels[i] != 0;
                }
            }
            EXPECT_EQ(differ, 0) << r.parts.front() << " at " << r.x << ", " << r.y;
            EXPECT_GT(ink, 0) << r.parts.front();
        }
    }
    // The mouse over the tile, the view centred on it.
    static void point_at(int32_t x, int32_t y) {
        cityview_build_table(0, 0);
        sidepanel_collapsed = 0;
        sidepanel_set_layout();
        cityview_setup_normal();
        cityview_centre_on(map_grid_offset(x, y));
        cityview_draw_at_camera();  // the pick reads the view the last frame drew
        int32_t px = 0, py = 0;
        ASSERT_TRUE(test_pixel_of_tile(map_grid_offset(x, y), &px, &py));
        mouse_x = px;
        mouse_y = py;
    }
    static int32_t building(int16_t type, int32_t x, int32_t y, int32_t size) {
        const int32_t id = building_create(CITY_PLAYER, type, x, y);
        building_records[id].state = BUILDING_STATE_IN_USE;
        footprint_add(id, x, y, size, size, 100, TERRAIN_BUILDING);
        return id;
    }
};

int32_t building_panel_y() { return 2 * screen_ui_y + 156; }
void building_background() { ui_draw_panel(0, building_panel_y(), 12, 19); }
int32_t figure_panel_y() { return 2 * screen_ui_y + 220; }
void figure_background() { ui_draw_panel(0, figure_panel_y(), 12, 15); }
void nothing() {}
int32_t evolve_panel_y() { return 2 * screen_ui_y + 220; }
// The evolve screen's panel fully open, as after its opening animation.
void evolve_background() {
    window_open_anim[6] = 100;
    ui_draw_open_anim_panel(6, 0, evolve_panel_y(), 12, 15, 0);
}

TEST_F(DrawnRows, TheHouseDetailsHeadingNamesTheLevelOfTwenty) {
    const int32_t id = building(BUILDING_HOUSE_L0 + 4, 20, 20, 1);
    building_records[id].house_population = 10;
    info_context.info_building_id = id;
    info_context.info_x = 100;
    info_context.info_y = 80;
    info_context.info_width_blocks = 29;
    info_context.info_height_blocks = 22;
    info_context.info_house_details = 1;
    // Level 4 is the fifth of twenty: " 5" and "(20)" at (350, 8).
    expect_rows([] { info_draw_house(InfoBuildingWindow{}); },
                [] { ui_draw_panel(info_context.info_x, info_context.info_y, 29, 22); },
                {{100 + 350, 80 + 8, {" 5", "(20)"}, FONT_LARGE_SPACED, 0}});
}

TEST_F(DrawnRows, TheBuildingScreenOverAReservoirAGranaryAndNoBuilding) {
    debug_building_info_on = 1;
    // A reservoir with a watered aqueduct at the middle of its north side and
    // a dry one at its west side.
    const int32_t reservoir = building(BUILDING_RESERVOIR, 20, 20, 3);
    const size_t north = size_t(map_grid_offset(21, 19)), west = size_t(map_grid_offset(19, 21));
    map_terrain[north] = TERRAIN_AQUEDUCT;
    map_aqueduct_shape[north] = 1;
    map_terrain[west] = TERRAIN_AQUEDUCT;
    map_aqueduct_shape[west] = 0;
    point_at(21, 21);
    const int32_t y = building_panel_y();
    expect_rows(debug_building_info_draw, building_background,
                {{8, y + 24, {at_number(reservoir, " = building no")}, FONT_NORMAL_SPACED, ROW},
                 {8, y + 60, {"@90 = type"}, FONT_NORMAL_SPACED, ROW},
                 {8, y + 72, {"aqua links", "@2,", "@0,", "@0,", "@1 "}, FONT_NORMAL_SPACED, ROW}});

    const int32_t granary = building(BUILDING_GRANARY, 30, 30, 3);
    for (int32_t k = 1; k <= 7; k++) building_records[granary].granary_stock[k] = int16_t(100 * k);
    point_at(31, 31);
    expect_rows(debug_building_info_draw, building_background,
                {{8, y + 60, {"@71 = type"}, FONT_NORMAL_SPACED, ROW},
                 {8, y + 72, {"food", "@100,", "@200,", "@300,", "@400,", "@500,", "@600,", "@700 "}, FONT_NORMAL_SPACED, ROW}});

    point_at(40, 40);
    const int32_t over = cityview_pick();
    expect_rows(debug_building_info_draw, building_background,
                {{8, y + 140, {at_number(over, " = over ptr")}, FONT_NORMAL_SPACED, WHITE}});
}

TEST_F(DrawnRows, TheBuildingScreenOverAHouseGivesEachVenueAndEachNeedItsOwnPlace) {
    debug_building_info_on = 1;
    const int32_t level = 3;
    const HouseModel saved = house_model[level];
    house_model[level].entertainment = 11;
    house_model[level].education = 22;
    house_model[level].religion = 33;
    house_model[level].health = 44;
    const int32_t house = building(int16_t(BUILDING_HOUSE_L0 + level), 25, 25, 1);
    building_records[house].house_size = 1;
    building_records[house].sub_type = level;
    point_at(25, 25);
    const int32_t y = building_panel_y();
    // Under " en", " ed", " he" and " re": entertainment, education, health
    // and religion, each the level's own need of that value.
    BuildingRecord& b = building_records[house];
    b.house_theatre = 5;
    b.house_amphitheatre_actor = 3;
    b.house_amphitheatre_gladiator = 2;
    b.house_colosseum_gladiator = 4;
    b.house_colosseum_lion = 1;
    b.house_hippodrome = 6;
    expect_rows(debug_building_info_draw, building_background,
                // The six venue counters, one place per venue.
                {{8, y + 192, {"@5th"}, FONT_NORMAL_SPACED, ROW},
                 {50, y + 192, {"@3,", "@2 am"}, FONT_NORMAL_SPACED, ROW},
                 {100, y + 192, {"@4 ", "@1co"}, FONT_NORMAL_SPACED, ROW},
                 {150, y + 192, {"@6hi"}, FONT_NORMAL_SPACED, ROW},
                 {8, y + 252, {"(11)"}, FONT_NORMAL_SPACED, ROW},
                 {50, y + 252, {"(22)"}, FONT_NORMAL_SPACED, ROW},
                 {100, y + 252, {"(44)"}, FONT_NORMAL_SPACED, ROW},
                 {150, y + 252, {"(33)"}, FONT_NORMAL_SPACED, ROW}});
    house_model[level] = saved;
}

TEST_F(DrawnRows, TheFigureScreenWithAndWithoutAWatchedFigure) {
    debug_figure_info_on = 1;
    point_at(30, 30);
    const int32_t y = figure_panel_y();
    expect_rows(debug_figure_info_draw, figure_background,
                {{8, y + 48, {at_number(figure_live_count, " Figs")}, FONT_NORMAL_SPACED, ROW}});
    const int32_t f = figure_create(CITY_PLAYER, FIGURE_PREFECT, 30, 30, 0);
    figure_records[f].people = 3;
    expect_rows(debug_figure_info_draw, figure_background,
                {{8, y + 24, {at_number(f, " = figure no")}, FONT_NORMAL_SPACED, ROW},
                 {8, y + 96, {"@3 = people "}, FONT_NORMAL_SPACED, ROW}});
    EXPECT_EQ(debug_watched_figure, f);
}

TEST_F(DrawnRows, TheCityScreenCountsThePlayersCity) {
    debug_city_info_on = 1;
    CityRecord& c = city_records[CITY_PLAYER];
    c.active = 1;
    c.population = 120;
    c.population_capacity = 300;
    c.population_room = 180;
    map_geometry.map_rotation = 4;
    const int32_t y = 30 + 50 * CITY_PLAYER;
    expect_rows(debug_city_info_draw, nothing,
                {{8, y, {"Pop is ", "@120  tot cap  ", "@300  spare cap  ", "@180 "}, FONT_NORMAL_SPACED, WHITE},
                 {8, y + 56, {"@4 MAP ROTATION"}, FONT_NORMAL_SPACED, WHITE}});
    map_geometry.map_rotation = 0;
}

TEST_F(DrawnRows, TheEvolveScreenShowsTheClockAndTheIdleConnectionCounters) {
    debug_evolve_info_on = 1;
    const int32_t saved_tick = tick, saved_week = week;
    tick = 17;
    week = 3;
    const int32_t y = evolve_panel_y();
    expect_rows(
        [] {
            window_open_anim[6] = 100;
            debug_evolve_info_draw();
        },
        evolve_background,
        {{8, y + 26, {"@17 = tick"}, FONT_NORMAL_SPACED, ROW},
         {110, y + 26, {"@3 = week"}, FONT_NORMAL_SPACED, ROW},
         {8, y + 96, {"@0 = total connections"}, FONT_NORMAL_SPACED, ROW}});
    tick = saved_tick;
    week = saved_week;
}

// A rating's column on the ratings page: its base with its bottom on the
// line, two slices of a pixel each per point above it, and the crown on top
// once the rating passes 30 and is crowned. Checked by the topmost inked row
// and the leftmost inked column of what was drawn.
TEST_F(DrawnRows, ARatingsColumnRisesTwoPixelsAPointAndIsCrownedPastThirty) {
    const int32_t pieces = image_group_start[IMAGE_GROUP_COLUMN_PIECES];
    const int32_t base_h = image_height(pieces), crown_h = image_height(pieces + 2);
    ASSERT_GT(base_h, 0);
    ASSERT_GT(crown_h, 0);
    constexpr int32_t X = 300, Y = 500;
    struct Case {
        int32_t value, crowned;
        int32_t rise;  // slice rows above the base
        int crown;
    };
    const Case cases[] = {
        {0, 1, 0, 0},    {1, 1, 2, 0},    {30, 1, 60, 0},  {31, 1, 62, 1},  {31, 0, 62, 0},
        {75, 1, 150, 1}, {100, 1, 200, 1}, {101, 1, 200, 1}, {-3, 1, 0, 0},
    };
    auto inked = [this](int32_t* top, int32_t* left) {
        *top = SCREEN_MAX_HEIGHT;
        *left = SCREEN_MAX_WIDTH;
        for (int32_t y = 0; y < 768; y++)
            for (int32_t x = 0; x < 1024; x++)
                if (pixels[size_t(y) * SCREEN_MAX_WIDTH + size_t(x)]) {
                    *top = std::min(*top, y);
                    *left = std::min(*left, x);
                }
    };
    // Where each piece's own ink starts inside its picture.
    auto ink_offset = [&](int32_t id, int32_t* dy, int32_t* dx) {
        std::fill(pixels.begin(), pixels.end(), 0);
        image_draw(id, 100, 100);
        inked(dy, dx);
        *dy -= 100;
        *dx -= 100;
    };
    int32_t base_dy = 0, base_dx = 0, slice_dy = 0, slice_dx = 0, crown_dy = 0, crown_dx = 0;
    ink_offset(pieces, &base_dy, &base_dx);
    ink_offset(pieces + 1, &slice_dy, &slice_dx);
    ink_offset(pieces + 2, &crown_dy, &crown_dx);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.crowned ? " crowned" : ""));
        std::fill(pixels.begin(), pixels.end(), 0);
        advisor_rating_column(X, Y, c.value, c.crowned);
        int32_t top = 0, left = 0;
        inked(&top, &left);
        // The last slice is drawn at the row its count reaches above the base.
        const int32_t slices_top = Y - base_h - c.rise;
        int32_t want_top = c.rise ? std::min(Y - base_h + base_dy, slices_top + slice_dy) : Y - base_h + base_dy;
        int32_t want_left = c.rise ? std::min(X + base_dx, X + 11 + slice_dx) : X + base_dx;
        if (c.crown) {
            want_top = std::min(want_top, slices_top - crown_h + crown_dy);
            want_left = std::min(want_left, X - 6 + crown_dx);
        }
        EXPECT_EQ(top, want_top);
        EXPECT_EQ(left, want_left);
    }
}

// The ratings page crowns a column unless its goal is set and not below the
// rating: the crown's patch of the page with a goal, against the same page
// without one (crowned) and with a goal far above (not crowned).
TEST_F(DrawnRows, TheRatingsPageCrownsAColumnUnlessItsGoalIsNotBelowTheRating) {
    const int32_t saved_anim = window_open_anim[ADVISOR_PANEL_SLOT];
    window_open_anim[ADVISOR_PANEL_SLOT] = 5;
    const int32_t pieces = image_group_start[IMAGE_GROUP_COLUMN_PIECES];
    const int32_t base_h = image_height(pieces), crown_w = image_width(pieces + 2), crown_h = image_height(pieces + 2);
    CityRecord& c = city_current_record();
    ScenarioSettings& s = scenario_settings;
    // The crown's patch above the prosperity column (k = 1) at rating v.
    auto patch = [&](int32_t v, int32_t goal_enabled, int32_t goal) {
        c.rating_prosperity = v;
        s.open_play = 0;
        s.rating_goal_enabled[1] = static_cast<uint8_t>(goal_enabled);
        s.rating_goal[1] = goal;
        std::fill(pixels.begin(), pixels.end(), 0);
        advisor_ratings_draw();
        const int32_t cx = screen_ui_x + 80 + 120 + 30, top = screen_ui_y + 274 - base_h - 2 * v - crown_h;
        std::vector<uint16_t> p;
        for (int32_t y = top; y < top + crown_h; y++)
            for (int32_t x = cx - 6; x < cx - 6 + crown_w; x++) p.push_back(pixels[size_t(y) * SCREEN_MAX_WIDTH + size_t(x)]);
        return p;
    };
    struct Case {
        int32_t value, goal;
        int crowned;
    };
    // The crown alone, on black: its inked pixels must show in the patch as they are.
    std::fill(pixels.begin(), pixels.end(), 0);
    image_draw(pieces + 2, 100, 100);
    std::vector<uint16_t> crown;
    for (int32_t y = 100; y < 100 + crown_h; y++)
        for (int32_t x = 100; x < 100 + crown_w; x++) crown.push_back(pixels[size_t(y) * SCREEN_MAX_WIDTH + size_t(x)]);
    for (const Case& k : {Case{60, 59, 1}, Case{60, 60, 0}, Case{60, 61, 0}, Case{31, 30, 1}, Case{31, 31, 0}}) {
        SCOPED_TRACE(testing::Message() << "rating " << k.value << " goal " << k.goal);
        // A goal switched off counts for nothing, however high it is.
        const std::vector<uint16_t> crowned = patch(k.value, 0, 100), bare = patch(k.value, 1, 100);
        ASSERT_NE(crowned, bare);
        int32_t differ = 0;
        for (size_t i = 0; i < crown.size(); i++) differ += crown[i] && crowned[i] != crown[i];
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(patch(k.value, 1, k.goal), k.crowned ? crowned : bare);
    }
    s = ScenarioSettings{};
    window_open_anim[ADVISOR_PANEL_SLOT] = saved_anim;
}

}  // namespace
