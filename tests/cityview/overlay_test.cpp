// The overlay views: column heights and colour sets from the records, the
// types each overlay shows, the figure filter, the desirability bands, the
// flat tiles and columns placed on screen (one-pixel marker images), the
// water overlay's range colours, and the problem marks that the simulation
// keeps while drawing writes no record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "../ui/ui_fixture.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/problems.h"
#include "cityview/cityview.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/model.h"
#include "view_fixture.h"

namespace {

// Base image numbers, spaced so that the marker runs do not overlap. The checks compare a pixel
// with an image number, so at(x, y) tells which image was drawn there. OWN equals the 100 that
// view_fixture_map puts on its tiles.
constexpr int32_t FLAT = 1000, COLUMN = 2000, BANDS = 3000, OWN = 100;

// Empties both record tables and points three image groups at marker runs before a test. The
// helpers return references into the global building_records, so subtracting that array from a
// record's address gives its id back.
struct OverlayTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        building_clear_all();
        figure_clear_all();
        markers(OWN, 1);
        markers(FLAT, 40);
        // Twelve markers reach COLUMN + 11, the highest number the column test expects: 9 for the
        // second colour set plus 2 for the foot.
        markers(COLUMN, 12);
        markers(BANDS, 10);
        image_group_start[IMAGE_GROUP_FLAT_TILES] = FLAT;
        image_group_start[IMAGE_GROUP_OVERLAY_COLUMNS] = COLUMN;
        image_group_start[IMAGE_GROUP_DESIRABILITY] = BANDS;
    }
    void TearDown() override {
        // A global that several tests set; without the reset the next test would start under this
        // one's overlay.
        map_style = 0;
        ScreenTest::TearDown();
    }
    // Creates only the record. A test that draws the house must still link its tile through
    // map_building_ids, and b.size is separate from house_size and set by the test.
    BuildingRecord& house(int32_t x = 5, int32_t y = 5) {
        int32_t id = building_create(1, BUILDING_HOUSE_L2, x, y);
        building_records[id].house_size = 1;
        building_records[id].state = BUILDING_STATE_IN_USE;
        return building_records[id];
    }
    // Records made here share tile 5, 5 and differ by id, which is enough for tests that look at
    // records and not at the map.
    BuildingRecord& building(int32_t type) {
        int32_t id = building_create(1, type, 5, 5);
        building_records[id].state = BUILDING_STATE_IN_USE;
        return building_records[id];
    }
};

// One expected result of overlay_column: has is its return value, height and second_set its two
// outputs. The outputs are compared only when has is 1, so in rows with has 0 those two numbers
// check nothing.
struct ColumnCase {
    const char* what;
    int32_t overlay;
    std::function<void(BuildingRecord&)> set;
    bool is_house;
    int has, height, second_set;
};

TEST_F(OverlayTest, ColumnsComeFromTheRecords) {
    // The food cases pick their model by sub_type: 2 needs one food type, 3 needs none and so gets
    // no column. The tax case depends on the city's rate, so that is fixed here too.
    house_model[2].food_types = 1;
    house_model[3].food_types = 0;
    city_current_record().tax_percentage = 10;
    // Fire drops the last digit and stops at ten: 95 gives 9, 5 gives 0 but still a column, 250
    // gives 10. Crime runs the other way, with sentiment 0 at height 10, 45 at 1 and 50 without a
    // column. Food falls as stocks grow: ten people with nothing stored give 10, with 15 units
    // (150%) they give 1.
    const ColumnCase cases[] = {
        {"fire 95", OVERLAY_FIRE, [](BuildingRecord& b) { b.fire_risk = 95; }, true, 1, 9, 1},
        {"fire 5: the foot only", OVERLAY_FIRE, [](BuildingRecord& b) { b.fire_risk = 5; }, true, 1, 0, 1},
        {"fire 0", OVERLAY_FIRE, [](BuildingRecord& b) { b.fire_risk = 0; }, true, 0, 0, 1},
        {"fire on any building", OVERLAY_FIRE, [](BuildingRecord& b) { b.fire_risk = 250; }, false, 1, 10, 1},
        {"damage 45", OVERLAY_DAMAGE, [](BuildingRecord& b) { b.damage_risk = 45; }, false, 1, 2, 1},
        {"school 0", OVERLAY_SCHOOL, [](BuildingRecord& b) { b.house_school = 0; }, true, 0, 0, 0},
        {"school visited now", OVERLAY_SCHOOL, [](BuildingRecord& b) { b.house_school = 96; }, true, 1, 9, 0},
        {"school on a non-house", OVERLAY_SCHOOL, [](BuildingRecord& b) { b.house_school = 96; }, false, 0, 0, 0},
        {"crime 0", OVERLAY_CRIME, [](BuildingRecord& b) { b.sentiment = 0; }, true, 1, 10, 1},
        {"crime 25", OVERLAY_CRIME, [](BuildingRecord& b) { b.sentiment = 25; }, true, 1, 4, 1},
        {"crime 45", OVERLAY_CRIME, [](BuildingRecord& b) { b.sentiment = 45; }, true, 1, 1, 1},
        {"crime 50", OVERLAY_CRIME, [](BuildingRecord& b) { b.sentiment = 50; }, true, 0, 1, 1},
        {"education 2", OVERLAY_EDUCATION, [](BuildingRecord& b) { b.house_education = 2; }, true, 1, 5, 0},
        {"religion 3", OVERLAY_RELIGION, [](BuildingRecord& b) { b.house_religion = 3; }, true, 1, 5, 0},
        {"tax 600 at 10%", OVERLAY_TAX_INCOME, [](BuildingRecord& b) { b.house_tax_income = 600; }, true, 1, 1, 0},
        {"food: no need", OVERLAY_FOOD_STOCKS, [](BuildingRecord& b) { b.sub_type = 3; }, true, 0, 1, 1},
        {"food: none at all", OVERLAY_FOOD_STOCKS,
         [](BuildingRecord& b) { b.sub_type = 2; b.house_population = 10; }, true, 1, 10, 1},
        {"food: 150%", OVERLAY_FOOD_STOCKS,
         [](BuildingRecord& b) { b.sub_type = 2; b.house_population = 10; b.house_food[1] = 15; }, true, 1, 1, 1},
        {"labour 60 houses", OVERLAY_LABOUR, [](BuildingRecord& b) { b.houses_covered = 60; }, false, 1, 2, 0},
        {"labour on a house", OVERLAY_LABOUR, [](BuildingRecord& b) { b.houses_covered = 60; }, true, 0, 2, 0},
    };
    for (const ColumnCase& c : cases) {
        // A new record for each case keeps the field set by one case off the record that the next
        // one reads.
        BuildingRecord& b = c.is_house ? house() : building(BUILDING_MARKET);
        c.set(b);
        // No case expects -1, so a column reported without its height or colour set being written
        // fails the checks below.
        int32_t h = -1, s = -1;
        EXPECT_EQ(overlay_column(c.overlay, b, &h, &s), c.has) << c.what;
        if (c.has) {
            EXPECT_EQ(h, c.height) << c.what;
            EXPECT_EQ(s, c.second_set) << c.what;
        }
    }
}

TEST_F(OverlayTest, ShownTypesAndDesirabilityBands) {
    EXPECT_TRUE(overlay_shows_type(OVERLAY_FIRE, BUILDING_PREFECTURE));
    EXPECT_TRUE(overlay_shows_type(OVERLAY_CRIME, BUILDING_RUINS));
    EXPECT_FALSE(overlay_shows_type(OVERLAY_DAMAGE, BUILDING_PREFECTURE));
    EXPECT_TRUE(overlay_shows_type(OVERLAY_RELIGION, BUILDING_LARGE_TEMPLE_LOVE));
    EXPECT_FALSE(overlay_shows_type(OVERLAY_RELIGION, BUILDING_MARKET));
    EXPECT_TRUE(overlay_shows_type(OVERLAY_COLOSSEUM, BUILDING_LION_PIT));
    EXPECT_FALSE(overlay_shows_type(OVERLAY_DESIRABILITY, BUILDING_SENATE));
    // Pairs of desirability and band, many of them on both sides of an edge: -11 and -10, -6 and
    // -5, 4 and 5, 9 and 10, 24 and 25. Zero has band 3 to itself, between -1 in band 2 and 1 in
    // band 4.
    const int32_t bands[][2] = {{-11, 0}, {-10, 1}, {-6, 1}, {-5, 2}, {-1, 2}, {0, 3}, {1, 4}, {4, 4},
                                {5, 5}, {9, 5}, {10, 6}, {19, 7}, {24, 8}, {25, 9}, {100, 9}};
    for (const auto& b : bands) EXPECT_EQ(overlay_desirability_band(b[0]), b[1]) << b[0];
}

// An entertainer carries two building ids, and the action state decides which one counts: state 94
// goes by agent_for, state 10 by destination_building. Giving the two ids different venues makes a
// mix-up show.
TEST_F(OverlayTest, FigureFilterFollowsTheEntertainersVenue) {
    BuildingRecord& theatre = building(BUILDING_THEATRE);
    BuildingRecord& amphi = building(BUILDING_AMPHITHEATRE);
    int32_t theatre_id = int32_t(&theatre - building_records), amphi_id = int32_t(&amphi - building_records);
    // A zeroed local record that is not in figure_records, so the filter has to decide from the
    // figure it is passed.
    FigureRecord actor{};
    actor.type = FIGURE_ACTOR;
    actor.action_state = 94;  // on its way home from the theatre
    actor.agent_for = static_cast<int16_t>(theatre_id);
    actor.destination_building = static_cast<int16_t>(amphi_id);
    EXPECT_TRUE(overlay_figure_shown(OVERLAY_THEATRE, actor));
    actor.action_state = 10;  // going to the amphitheatre
    EXPECT_FALSE(overlay_figure_shown(OVERLAY_THEATRE, actor));
    EXPECT_TRUE(overlay_figure_shown(OVERLAY_AMPHITHEATRE, actor));
    FigureRecord cart{};
    cart.type = FIGURE_CART_PUSHER;
    // Resources 6 and 7 lie on either side of the limit for food: the same cart is shown with the
    // first and hidden with the second.
    cart.resource = 6;
    EXPECT_TRUE(overlay_figure_shown(OVERLAY_FOOD_STOCKS, cart));
    cart.resource = 7;
    EXPECT_FALSE(overlay_figure_shown(OVERLAY_FOOD_STOCKS, cart));
    EXPECT_FALSE(overlay_figure_shown(OVERLAY_WATER, cart));
    EXPECT_TRUE(overlay_figure_shown(7, cart)) << "an overlay without a filter shows everyone";
    cart.action_state = 20;
    cart.cart_problem = 1;
    EXPECT_TRUE(overlay_figure_shown(OVERLAY_PROBLEMS, cart));
}

// The four tiles lie half a diamond apart, 30 px across and 15 px up or down. For an anchor at
// 100, 100 the top tile is at 130, 85, left and right at 100 and 160 on the anchor's own line, and
// the bottom at 130, 115. The image number counts up in that order.
TEST_F(OverlayTest, FlatHouseOfTwoByTwoIsFourTilesInScreenOrder) {
    view_fixture_map(20, 20, 0);
    map_style = OVERLAY_FIRE;
    BuildingRecord& b = house();
    b.size = 2;
    int32_t g = map_grid_offset(5, 5);
    // The draw call receives a grid offset and no record, so this link is how it finds the house
    // and its size.
    map_building_ids[static_cast<size_t>(g)] = static_cast<int16_t>(&b - building_records);
    overlay_draw_flat_building(g, 100, 100, 0);
    EXPECT_EQ(at(130, 85), FLAT + 0 + 4);
    EXPECT_EQ(at(100, 100), FLAT + 1 + 4);
    EXPECT_EQ(at(160, 100), FLAT + 2 + 4);
    EXPECT_EQ(at(130, 115), FLAT + 3 + 4);
    // Counts the lit pixels of the whole screen, so a fifth tile or a stray column would fail
    // here.
    EXPECT_EQ(lit_count(), 4);
}

// A column of height n above 0 is a foot, n - 1 segments 10 px apart and a top, so height 3 lights
// four pixels. Height 0 is the foot alone. Within a set the images are top, segment, foot, and the
// second set starts 9 later.
TEST_F(OverlayTest, ColumnStandsOnItsFootWithTheTopAboveTheSegments) {
    overlay_draw_column(3, 100, 100, 1);
    EXPECT_EQ(at(109, 92), COLUMN + 9 + 2);   // foot
    EXPECT_EQ(at(105, 84), COLUMN + 9);       // top: y - 1 + 5 - 20 for a one-pixel top
    EXPECT_EQ(at(117, 95), COLUMN + 9 + 1);   // segments
    EXPECT_EQ(at(117, 85), COLUMN + 9 + 1);
    EXPECT_EQ(lit_count(), 4);
    // lit_count looks at the whole screen, so the previous column has to go before the next one is
    // counted.
    std::fill(screen.begin(), screen.end(), 0);
    overlay_draw_column(0, 100, 100, 0);
    EXPECT_EQ(at(109, 92), COLUMN + 2);
    EXPECT_EQ(lit_count(), 1);
    std::fill(screen.begin(), screen.end(), 0);
    overlay_draw_column(14, 100, 100, 0);
    EXPECT_EQ(lit_count(), 1 + 1 + 9) << "a height above 10 draws ten";
}

TEST_F(OverlayTest, WaterOverlayColoursTilesAndHousesByTheirRanges) {
    view_fixture_map(20, 20, 0);
    view_fixture_screen(640, 480, 0);
    const ViewGeometry& v = view_geometry;
    // Leaves its answer in the globals map_result_x (column) and map_result_y (row). They are
    // copied at once because cell_top_left calls it again and overwrites them.
    cityview_find_cell(map_grid_offset(10, 10));
    int32_t row = map_result_y, col = map_result_x;
    map_geometry.camera_x = col - 4;
    // Clearing the lowest bit keeps the camera on an even row, so a table row and its row on
    // screen are odd or even together: row - 6 = 21 becomes 20.
    map_geometry.camera_y = (row - 6) & ~1;
    // Columns are 60 px apart, rows 15, and odd rows sit 30 px to the left; the last 15 goes from
    // the diamond's centre line to its top. It reads view_geometry when called, so it is used
    // after the draw, with the position that was drawn.
    auto cell_top_left = [&](int32_t g, int32_t* x, int32_t* y) {
        cityview_find_cell(g);
        *x = v.origin_x + 60 * (map_result_x - v.draw_col) - (map_result_y & 1 ? 30 : 0);
        *y = v.origin_y + 15 * (map_result_y - v.draw_row) - 15;
    };
    size_t free_tile = static_cast<size_t>(map_grid_offset(10, 10));
    size_t house_tile = static_cast<size_t>(map_grid_offset(11, 10));
    for (size_t t : {free_tile, house_tile}) {
        map_terrain[t] = TERRAIN_RESERVOIR_RANGE | TERRAIN_FOUNTAIN_RANGE;
        map_footprint_pos[t] = FOOTPRINT_ANCHOR;
    }
    BuildingRecord& b = house(11, 10);
    b.size = 1;
    b.grid_offset = static_cast<int16_t>(house_tile);
    // Adds the building bit with |= because a plain assignment would drop the two range bits that
    // the house's colour depends on.
    map_terrain[house_tile] |= TERRAIN_BUILDING;
    map_building_ids[house_tile] = static_cast<int16_t>(&b - building_records);
    map_style = OVERLAY_WATER;
    cityview_draw_at_camera();
    int32_t x, y;
    cell_top_left(int32_t(free_tile), &x, &y);
    EXPECT_EQ(at(x, y), FLAT + 27);
    cell_top_left(int32_t(house_tile), &x, &y);
    // The 0 + 4 is that of the first tile in the flat house test; the two water ranges add 24.
    EXPECT_EQ(at(x, y), FLAT + 0 + 4 + 24);
}

// A farm is marked only through a cart that is stuck and also names that farm in agent_for. Two
// farms hold the same figure id here, and just the one the cart belongs to gets the mark.
TEST_F(OverlayTest, ProblemMarksComeFromTheSimulationWithCheckedWalkers) {
    BuildingRecord& fountain = building(BUILDING_FOUNTAIN);
    BuildingRecord& wet_fountain = building(BUILDING_FOUNTAIN);
    wet_fountain.has_water_access = 1;
    BuildingRecord& empty_workshop = building(BUILDING_POTTERY_WORKSHOP);
    BuildingRecord& stuck_farm = building(BUILDING_WHEAT_FARM);
    BuildingRecord& foreign_walker = building(BUILDING_WHEAT_FARM);
    BuildingRecord& wild_id = building(BUILDING_WHEAT_FARM);
    BuildingRecord& market = building(BUILDING_MARKET);
    int32_t farm_id = int32_t(&stuck_farm - building_records);
    int32_t f = figure_create(1, FIGURE_CART_PUSHER, 3, 3, 0);
    // State 20 with cart_problem set is the stuck cart, the same pair that the figure filter test
    // shows on the problems overlay.
    figure_records[f].action_state = 20;
    figure_records[f].cart_problem = 1;
    figure_records[f].agent_for = static_cast<int16_t>(farm_id);
    stuck_farm.figure_id = static_cast<int16_t>(f);
    foreign_walker.figure_id = static_cast<int16_t>(f);  // not the one it sent out
    // The id fits the 16-bit field but has no figure behind it here, so it must be checked before
    // it is used as an index.
    wild_id.figure_id = 30000;                          // from a damaged file
    building_mark_problems();
    EXPECT_EQ(fountain.show_on_problem_overlay, 1);
    EXPECT_EQ(wet_fountain.show_on_problem_overlay, 0);
    EXPECT_EQ(empty_workshop.show_on_problem_overlay, 1);
    EXPECT_EQ(stuck_farm.show_on_problem_overlay, 1);
    EXPECT_EQ(foreign_walker.show_on_problem_overlay, 0);
    EXPECT_EQ(wild_id.show_on_problem_overlay, 0);
    EXPECT_EQ(market.show_on_problem_overlay, 0);
}

// Compares both record tables byte for byte with copies taken before the first draw, which catches
// a write to a field that no other test looks at.
TEST_F(OverlayTest, DrawingAnOverlayWritesNoRecord) {
    view_fixture_map(20, 20, 0);
    view_fixture_screen(640, 480, 0);
    // Workshops at i = 0 and 2, fountains at 1 and 3, on four tiles in a row. The last one also
    // holds the figure id 30000, so drawing meets a bad id as well.
    for (int32_t i = 0; i < 4; i++) {
        BuildingRecord& b = building(i % 2 ? BUILDING_FOUNTAIN : BUILDING_POTTERY_WORKSHOP);
        b.figure_id = static_cast<int16_t>(i == 3 ? 30000 : 0);
        size_t t = static_cast<size_t>(map_grid_offset(8 + i, 8));
        map_terrain[t] = TERRAIN_BUILDING;
        map_footprint_pos[t] = FOOTPRINT_ANCHOR;
        map_building_ids[t] = static_cast<int16_t>(&b - building_records);
    }
    std::vector<uint8_t> buildings(sizeof building_records), figures(sizeof figure_records);
    std::memcpy(buildings.data(), building_records, buildings.size());
    std::memcpy(figures.data(), figure_records, figures.size());
    // The copies are not renewed between styles, so a write under one style fails the later ones
    // too; the first style reported is the one to look at.
    for (int32_t style : {OVERLAY_PROBLEMS, OVERLAY_FIRE, OVERLAY_WATER, OVERLAY_DESIRABILITY, OVERLAY_NATIVES}) {
        map_style = style;
        cityview_draw_at_camera();
        EXPECT_EQ(std::memcmp(buildings.data(), building_records, buildings.size()), 0) << style;
        EXPECT_EQ(std::memcmp(figures.data(), figure_records, figures.size()), 0) << style;
    }
}

}  // namespace
