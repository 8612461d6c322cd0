// The developers' preview of the information windows, headless: each number
// shows its window on the building the window shows, the variants and steps
// set the test values, and ending the preview puts the building back.
#include <gtest/gtest.h>

#include "app/scenario_start.h"
#include "info/info_preview.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/footprint.h"
#include "map/terrain.h"
#include "shell/game_mode.h"
#include "shell/window_id.h"
#include "new_map.h"
#include "test_dir.h"

namespace {

// Every test starts from one house on a fresh map, in use and named in info_context, with variant
// 1 and phrase 1. Previews of buildings overwrite that house's record, so checks on a building
// read building_records[house].
struct InfoPreview : testing::Test {
    TestDir dir;
    int32_t house = 0;
    void SetUp() override {
        test_copy_kit();
        test_new_map(2);
        editor_mode = 0;
        info_context = {};
        info_preview_variant = 1;
        info_preview_phrase = 1;
        house = building_create(1, BUILDING_HOUSE_L0 + 3, 10, 10);
        // The state is set by hand because a building number is shown only on a building in use.
        building_records[house].state = BUILDING_STATE_IN_USE;
        // 35 lies inside a sentiment band and not on its edge, so the step test can tell moving to
        // the next band (40) from adding a fixed amount.
        building_records[house].sentiment = 35;
        footprint_add(house, 10, 10, 1, 1, 100, TERRAIN_BUILDING);
        // The context was emptied above, so the house has to be entered after that reset.
        info_context.info_building_id = house;
        info_context.info_kind = INFO_KIND_BUILDING;
    }
    void TearDown() override {
        // The preview ends while info_context still names the house; clearing the context first
        // would take away the building it was shown on. It also sets info_preview_number back to 0
        // for the next test.
        info_preview_end();
        editor_mode = 1;
        ui_window_id = WINDOW_CITY;
        info_context = {};
    }
};

TEST_F(InfoPreview, EachNumberShowsItsWindowAndTheNumbersWrap) {
    struct Case {
        int32_t number, kind, type, terrain, orders;
    };
    // The numbers do not follow the building types in step: 21 is type 56 but 25 is type 94, and
    // 48 and 49 are types 81 and 80. Types 71 and 72 take two numbers each, the first with the
    // storage orders page open. Numbers from 77 on need no building type, so that column is 0 for
    // them.
    constexpr Case cases[] = {
        {1, INFO_KIND_BUILDING, 10, 0, 0},   {2, INFO_KIND_BUILDING, 30, 0, 0},  {9, INFO_KIND_BUILDING, 37, 0, 0},
        {10, INFO_KIND_BUILDING, 41, 0, 0},  {12, INFO_KIND_BUILDING, 43, 0, 0}, {16, INFO_KIND_BUILDING, 49, 0, 0},
        {17, INFO_KIND_BUILDING, 51, 0, 0},  {20, INFO_KIND_BUILDING, 55, 0, 0}, {21, INFO_KIND_BUILDING, 56, 0, 0},
        {25, INFO_KIND_BUILDING, 94, 0, 0},  {26, INFO_KIND_BUILDING, 95, 0, 0}, {27, INFO_KIND_BUILDING, 60, 0, 0},
        {31, INFO_KIND_BUILDING, 64, 0, 0},  {32, INFO_KIND_BUILDING, 65, 0, 0}, {36, INFO_KIND_BUILDING, 69, 0, 0},
        {37, INFO_KIND_BUILDING, 70, 0, 0},  {38, INFO_KIND_BUILDING, 71, 0, 1}, {39, INFO_KIND_BUILDING, 71, 0, 0},
        {40, INFO_KIND_BUILDING, 72, 0, 1},  {41, INFO_KIND_BUILDING, 72, 0, 0}, {42, INFO_KIND_BUILDING, 74, 0, 0},
        {44, INFO_KIND_BUILDING, 76, 0, 0},  {45, INFO_KIND_BUILDING, 77, 0, 0}, {47, INFO_KIND_BUILDING, 79, 0, 0},
        {48, INFO_KIND_BUILDING, 81, 0, 0},  {49, INFO_KIND_BUILDING, 80, 0, 0}, {50, INFO_KIND_BUILDING, 88, 0, 0},
        {52, INFO_KIND_BUILDING, 93, 0, 0},  {53, INFO_KIND_BUILDING, 84, 0, 0}, {56, INFO_KIND_BUILDING, 87, 0, 0},
        {57, INFO_KIND_BUILDING, 90, 0, 0},  {59, INFO_KIND_BUILDING, 92, 0, 0}, {60, INFO_KIND_BUILDING, 98, 0, 0},
        {61, INFO_KIND_BUILDING, 99, 0, 0},  {62, INFO_KIND_BUILDING, 100, 0, 0}, {76, INFO_KIND_BUILDING, 114, 0, 0},
        {77, INFO_KIND_NONE, 0, 0, 0},       {78, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_RUBBLE, 0},
        {79, INFO_KIND_LEGION, 0, 0, 0},     {80, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_GARDEN, 0},
        {81, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_PLAZA, 0},  {82, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_WALL, 0},
        {83, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_AQUEDUCT, 0}, {84, INFO_KIND_TERRAIN, 0, INFO_TERRAIN_EMPTY, 0},
    };
    // The window id and the sound flag are reset on every pass, so a value left by the number
    // before cannot make a check succeed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ui_window_id = WINDOW_CITY;
        info_window_sound_pending = 0;
        ASSERT_EQ(info_preview_show(c.number), 1);
        EXPECT_EQ(info_preview_number, c.number);
        EXPECT_EQ(ui_window_id, WINDOW_INFO);
        EXPECT_EQ(info_window_sound_pending, 1);  // each preview plays its window's sound
        EXPECT_EQ(info_context.info_kind, c.kind);
        EXPECT_EQ(info_context.info_storage_orders_open, c.orders);
        // Other kinds leave the type column at 0, which says nothing about the house record, so it
        // is compared for buildings alone.
        if (c.kind == INFO_KIND_BUILDING) {
            EXPECT_EQ(building_records[house].type, c.type);
        }
        if (c.kind == INFO_KIND_TERRAIN) {
            EXPECT_EQ(info_context.info_terrain_kind, c.terrain);
        }
    }
    // The loop ended on 84, the highest number, so one step forward has to wrap to 1 and one step
    // back to 84.
    info_preview_next();  // past 84
    EXPECT_EQ(info_preview_number, 1);
    info_preview_previous();
    EXPECT_EQ(info_preview_number, 84);
    // Numbers just outside the range are wrapped and shown, not refused: 85 becomes 1 and 0
    // becomes 84, both with result 1.
    EXPECT_EQ(info_preview_show(85), 1);
    EXPECT_EQ(info_preview_number, 1);
    EXPECT_EQ(info_preview_show(0), 1);
    EXPECT_EQ(info_preview_number, 84);
}

TEST_F(InfoPreview, VariantsSetTheRoadTheShowsTheTaxAndTheFigures) {
    struct Case {
        int32_t variant, road, bytes, figures;
    };
    // Variant 2, for example, sets road access 1, each coverage byte 1 and one figure. Variant 3
    // expects 5 figures because that is the count put in before the call.
    constexpr Case cases[] = {{1, 0, 0, 0}, {2, 1, 1, 1}, {3, 2, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        info_preview_variant = c.variant;
        // Variants 1 and 2 overwrite the count, so it is set to 5 again on each pass; otherwise
        // variant 3 would keep the 1 left by variant 2.
        info_context.info_figure_count = 5;
        ASSERT_EQ(info_preview_show(31), 1);
        const BuildingRecord& b = building_records[house];
        EXPECT_EQ(info_context.info_road_access, c.road);
        EXPECT_EQ(b.house_clinic, c.bytes);
        EXPECT_EQ(b.house_bathhouse, c.bytes);
        EXPECT_EQ(b.house_hospital, c.bytes);
        EXPECT_EQ(b.house_tax_coverage, c.bytes);
        EXPECT_EQ(info_context.info_figure_count, c.figures);  // the third variant keeps the count
    }
}

TEST_F(InfoPreview, StepsMoveTheTestValuesToTheNextBandAndStopAtTheEnds) {
    ASSERT_EQ(info_preview_show(1), 1);
    // The values are set after the preview is shown, so the steps start from known numbers
    // whatever the preview wrote.
    info_context.info_worker_percentage = 60;
    BuildingRecord& b = building_records[house];
    b.num_workers = 0;
    b.loads_stored = 0;
    b.evolve_status = 0;
    // One call moves every test value at once: the percentage goes from 60 to 75, the counters
    // from 0 to 1 and the variant from 1 to 2.
    info_preview_step_values(1);
    EXPECT_EQ(b.sentiment, 40);  // 35 is in the band from 30: up to the band from 40
    EXPECT_EQ(info_context.info_worker_percentage, 75);
    EXPECT_EQ(info_preview_variant, 2);
    EXPECT_EQ(b.num_workers, 1);
    EXPECT_EQ(b.evolve_status, 1);
    EXPECT_EQ(b.loads_stored, 1);
    EXPECT_EQ(info_context.info_road_access, 1);  // shown again in the new variant
    // Three steps down take sentiment from 40 through 30 and 20 to 10. The variant and the
    // counters reach their lower end after one step and have to stay there, not go below it.
    for (int i = 0; i < 3; i++) info_preview_step_values(-1);
    EXPECT_EQ(b.sentiment, 10);
    EXPECT_EQ(info_context.info_worker_percentage, 0);
    EXPECT_EQ(info_preview_variant, 1);
    EXPECT_EQ(b.num_workers, 0);
    EXPECT_EQ(b.evolve_status, 0);
    EXPECT_EQ(b.loads_stored, 0);
    // Nine steps are more than the bands need: sentiment gets from 10 to 50 in four and the
    // variant from 1 to 3 in two, so the remaining steps test the upper stop.
    for (int i = 0; i < 9; i++) info_preview_step_values(1);
    EXPECT_EQ(b.sentiment, 50);
    EXPECT_EQ(info_context.info_worker_percentage, 100);
    EXPECT_EQ(info_preview_variant, 3);
}

TEST_F(InfoPreview, EndingPutsTheBuildingBackAndNoBuildingShowsNoBuildingWindow) {
    // A copy, not a reference, since the preview writes to the live record.
    const BuildingRecord before = building_records[house];
    ASSERT_EQ(info_preview_show(37), 1);
    // The step changes sentiment as well, so ending the preview has more than the type to put
    // back.
    info_preview_step_values(1);
    EXPECT_EQ(building_records[house].type, BUILDING_MARKET);
    info_preview_end();
    EXPECT_EQ(info_preview_number, 0);
    EXPECT_EQ(building_records[house].type, before.type);
    EXPECT_EQ(building_records[house].sentiment, before.sentiment);
    EXPECT_EQ(building_records[house].house_tax_coverage, before.house_tax_coverage);

    // Without a building in use under the window a building number shows nothing.
    info_context.info_building_id = 0;
    // Id 0 means no building, yet record 0 exists in the array, so a copy is kept to show that
    // neither call writes to it.
    const BuildingRecord empty = building_records[0];
    ui_window_id = WINDOW_CITY;
    EXPECT_EQ(info_preview_show(37), 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(info_preview_show(77), 1);  // the empty window needs none
    EXPECT_EQ(info_context.info_kind, INFO_KIND_NONE);
    EXPECT_EQ(building_records[0].type, empty.type);  // the empty record is never written
    EXPECT_EQ(building_records[0].house_tax_coverage, empty.house_tax_coverage);
}

TEST_F(InfoPreview, ThePhraseCounterWrapsBetweenOneAndSixtySix) {
    // Starting at the top value tests the wrap upwards, then the wrap downwards from 1, and last
    // an ordinary step from 66 to 65.
    info_preview_phrase = 66;
    info_preview_step_phrase(1);
    EXPECT_EQ(info_preview_phrase, 1);
    info_preview_step_phrase(-1);
    EXPECT_EQ(info_preview_phrase, 66);
    info_preview_step_phrase(-1);
    EXPECT_EQ(info_preview_phrase, 65);
}

}  // namespace
