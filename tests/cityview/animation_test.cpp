/*
 * Checks which frame building_anim_next_frame gives for the building on a tile. The frame last
 * shown is kept in map_bridge at that tile, and an ordinary step waits until the image's speed
 * class is flagged in anim_timer_due. The tests therefore set frame_now_ms, call
 * anim_timers_update to refresh the flags, and then ask for frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "cityview/animation.h"
#include "graphics/image_index.h"
#include "map/grid.h"

namespace {

constexpr int32_t IMAGE = 500;
// Grid offset of map tile (10, 10), where place creates its building: 163 passes the border row
// and column of the 162-wide grid, and ten rows down and ten tiles across make 1793. Change it
// together with the coordinates in place.
constexpr int32_t TILE = 163 + 10 + 162 * 10;

struct AnimationTest : testing::Test {
    ImageRecord kept_image{};
    uint32_t kept_now = 0;
    void SetUp() override {
        kept_image = image_records[IMAGE];
        kept_now = frame_now_ms;
        anim_timers_reset();
        building_clear_all();
        map_building_ids.fill(0);
        map_bridge.fill(0);
        image_records[IMAGE] = {};
        image_records[IMAGE].anim_frames = 3;
        image_records[IMAGE].anim_speed = 0;  // due every frame
        frame_now_ms = 1000;
        // The first update after a reset marks every speed class due, and the flags stand until
        // the next update.
        anim_timers_update();
    }
    // The record belongs to the loaded graphics: a picture drawn by a later
    // test would otherwise take this one's frames.
    void TearDown() override {
        image_records[IMAGE] = kept_image;
        frame_now_ms = kept_now;
        anim_timers_reset();
        building_clear_all();
        map_building_ids[TILE] = 0;
    }
    // A building of the type on TILE, in use with workers and water.
    BuildingRecord& place(int16_t type) {
        int32_t id = building_create(1, type, 10, 10);
        BuildingRecord& b = building_records[id];
        b.state = BUILDING_STATE_IN_USE;
        b.num_workers = 20;
        b.has_water_access = 1;
        map_building_ids[TILE] = static_cast<int16_t>(id);
        return b;
    }
    // The timers are not updated between calls, so a class that is due stays due and n calls take
    // n steps.
    std::vector<int32_t> steps(int n) {
        std::vector<int32_t> out;
        for (int i = 0; i < n; i++) out.push_back(building_anim_next_frame(IMAGE, TILE));
        return out;
    }
};

TEST_F(AnimationTest, TimersAreDueByTheirPeriodAfterAReset) {
    anim_timers_reset();
    frame_now_ms = 1000;
    anim_timers_update();
    for (int i = 0; i < ANIM_SPEED_CLASSES; i++) EXPECT_EQ(anim_timer_due[i], 1) << i;
    // 16 ms is long enough for class 0 but shorter than the period of every other class.
    frame_now_ms = 1016;
    anim_timers_update();
    EXPECT_EQ(anim_timer_due[0], 1);
    for (int i = 1; i < ANIM_SPEED_CLASSES; i++) EXPECT_EQ(anim_timer_due[i], 0) << i;
    // A long pause advances a class once, not once per missed period.
    frame_now_ms = 5000;
    anim_timers_update();
    frame_now_ms = 5001;
    anim_timers_update();
    EXPECT_EQ(anim_timer_due[1], 0);
}

TEST_F(AnimationTest, WrappingAndForwardAndBackwardFrames) {
    place(BUILDING_THEATRE);
    EXPECT_EQ(steps(5), (std::vector<int32_t>{1, 2, 3, 1, 2}));
    // Drops the kept frame 2, so the second run starts from 1 again. An image that reverses shows
    // each end frame twice: 3, 3 on the way back, then 1, 1.
    map_bridge[TILE] = 0;
    image_records[IMAGE].anim_reverses = 1;
    EXPECT_EQ(steps(8), (std::vector<int32_t>{1, 2, 3, 3, 2, 1, 1, 2}));
}

TEST_F(AnimationTest, IdleBuildingsHoldTheirFrame) {
    struct Case {
        int16_t type;
        int16_t workers;
        uint8_t water;
        int32_t want;
    };
    // With frame 2 kept, a working building would answer 3. An idle one answers 0 and leaves the
    // kept frame alone, except the quarry and the gladiator pit, which show frame 1.
    const Case cases[] = {
        {BUILDING_FOUNTAIN, 20, 0, 0}, {BUILDING_FOUNTAIN, 0, 1, 0}, {BUILDING_RESERVOIR, 0, 0, 0},
        {BUILDING_PREFECTURE, 0, 1, 0}, {BUILDING_MINE, 0, 1, 0},     {BUILDING_QUARRY, 0, 1, 1},
        {BUILDING_GLADIATOR_PIT, 0, 1, 1}, {BUILDING_ACTOR_PIT, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        BuildingRecord& b = place(c.type);
        b.num_workers = c.workers;
        b.has_water_access = c.water;
        map_bridge[TILE] = 2;
        EXPECT_EQ(building_anim_next_frame(IMAGE, TILE), c.want) << c.type;
        if (c.want == 0) {
            EXPECT_EQ(map_bridge[TILE], 2) << "kept for when it works again";
        }
    }
    // The fountain continues from its kept frame once it has water.
    SetUp();
    place(BUILDING_FOUNTAIN);
    map_bridge[TILE] = 2;
    EXPECT_EQ(building_anim_next_frame(IMAGE, TILE), 3);
}

TEST_F(AnimationTest, DockWithoutWorkShowsItsFirstSpriteWhetherDueOrNot) {
    BuildingRecord& dock = place(BUILDING_DOCK);
    dock.dock_shipside_ticks = 0;
    image_records[IMAGE].anim_speed = 50;
    // One millisecond after the update in SetUp class 50 is not due, so the 1 below cannot come
    // from an ordinary timed step.
    frame_now_ms = 1001;
    anim_timers_update();
    ASSERT_EQ(anim_timer_due[50], 0);
    EXPECT_EQ(building_anim_next_frame(IMAGE, TILE), 1);
}

TEST_F(AnimationTest, WineWorkshopFollowsItsProduction) {
    image_records[IMAGE].anim_frames = 12;
    BuildingRecord& w = place(BUILDING_WINE_WORKSHOP);
    w.loads_stored = 1;
    w.industry_progress = 200;
    EXPECT_EQ(steps(7), (std::vector<int32_t>{4, 5, 6, 7, 8, 4, 5}));
    // Progress 200 loops over frames 4 to 8 and stops at 5 here; 400 jumps from there to 9, runs
    // up to 12 and stays on it.
    w.industry_progress = 400;
    EXPECT_EQ(steps(6), (std::vector<int32_t>{9, 10, 11, 12, 12, 12}));
}

TEST_F(AnimationTest, SpeedClassOutOfRangeIsHeldToTheLast) {
    place(BUILDING_THEATRE);
    image_records[IMAGE].anim_speed = 200;  // only from a record made outside the loader
    EXPECT_EQ(building_anim_next_frame(IMAGE, TILE), 1);
}

}  // namespace
