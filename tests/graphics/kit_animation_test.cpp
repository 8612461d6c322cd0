// The buildings' animation frames as the kit draws them, in every climate:
// every building that moves while it works has frames after its picture,
// each frame lands on the building and changes what the city shows, and no
// two frames show the same.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

struct Animated {
    int group, base;  // the still picture's position in its group
    int frames;       // 0: at least one
};

// The buildings whose state the animation reads (fountain, reservoir,
// workshops, prefecture, engineer's post, market, warehouse, the raw-material
// sites, the venues) and the others that visibly work: wells, services,
// schools, large temples, the forum and the governor's house. The wine
// workshop's frames follow its production: three filling stages, the loop
// 4..8 and the finish 9..12.
const Animated animated[] = {
    {IMAGE_GROUP_WELL, 0, 0},           {IMAGE_GROUP_PREFECTURE, 0, 0},
    {IMAGE_GROUP_ENGINEER_POST, 0, 0},  {IMAGE_GROUP_CLINIC, 0, 0},
    {IMAGE_GROUP_BARBER, 0, 0},         {IMAGE_GROUP_HOSPITAL, 0, 0},
    {IMAGE_GROUP_SCHOOL, 0, 0},         {IMAGE_GROUP_LIBRARY, 0, 0},
    {IMAGE_GROUP_ACADEMY, 0, 0},        {IMAGE_GROUP_ORACLE, 0, 0},
    {IMAGE_GROUP_TEMPLE_FARM, 1, 0},    {IMAGE_GROUP_TEMPLE_SHIP, 1, 0},
    {IMAGE_GROUP_TEMPLE_COMMERCE, 1, 0}, {IMAGE_GROUP_TEMPLE_WAR, 1, 0},
    {IMAGE_GROUP_TEMPLE_LOVE, 1, 0},    {IMAGE_GROUP_THEATRE, 0, 0},
    {IMAGE_GROUP_AMPHITHEATRE, 0, 0},   {IMAGE_GROUP_COLOSSEUM, 0, 0},
    {IMAGE_GROUP_FORUM, 0, 0},          {IMAGE_GROUP_GOV_PALACE_SMALL, 0, 0},
    {IMAGE_GROUP_MISSION_POST, 0, 0},   {IMAGE_GROUP_QUARRY, 0, 0},
    {IMAGE_GROUP_MINE, 0, 0},           {IMAGE_GROUP_TIMBER_YARD, 0, 0},
    {IMAGE_GROUP_CLAY_PIT, 0, 0},       {IMAGE_GROUP_GLADIATOR_PIT, 0, 0},
    {IMAGE_GROUP_LION_PIT, 0, 0},       {IMAGE_GROUP_ACTOR_PIT, 0, 0},
    {IMAGE_GROUP_CHARIOT_PIT, 0, 0},    {IMAGE_GROUP_MILITARY_ACADEMY, 0, 0},       {IMAGE_GROUP_WINE_WORKSHOP, 0, 12},
    {IMAGE_GROUP_OIL_WORKSHOP, 0, 0},   {IMAGE_GROUP_WEAPONS_WORKSHOP, 0, 0},
    {IMAGE_GROUP_FURNITURE_WORKSHOP, 0, 0}, {IMAGE_GROUP_POTTERY_WORKSHOP, 0, 0},
    {IMAGE_GROUP_MARKET, 0, 0},         {IMAGE_GROUP_MARKET_DESIRABLE, 0, 0},
    {IMAGE_GROUP_BATHS, 0, 0},          {IMAGE_GROUP_BATHS_WORKING_DESIRABLE, 0, 0},
    {IMAGE_GROUP_FOUNTAIN_61_UP, 0, 0}, {IMAGE_GROUP_FOUNTAIN_UP_TO_20, 0, 0},
    {IMAGE_GROUP_FOUNTAIN_21_TO_40, 0, 0}, {IMAGE_GROUP_FOUNTAIN_41_TO_60, 0, 0},
    {IMAGE_GROUP_RESERVOIR, 0, 0},      {IMAGE_GROUP_WAREHOUSE, 0, 16},
    {IMAGE_GROUP_DOCK_FACING_0, 0, 0},  {IMAGE_GROUP_DOCK_FACING_1, 0, 0},
    {IMAGE_GROUP_DOCK_FACING_2, 0, 0},  {IMAGE_GROUP_DOCK_FACING_3, 0, 0},
};

constexpr int32_t X = 300, Y = 300;

// The screen after drawing the still picture and, when frame > 0, that
// frame at the picture's top-left corner plus the picture's offsets.
std::vector<uint16_t> shown(int32_t id, int32_t frame) {
    for (int32_t i = 0; i < screen_width * screen_height; i++) screen_pixels[i] = 0x1234;
    const ImageRecord& r = image_records[id];
    image_draw(id, X, Y);
    image_draw_top(id, X, Y);
    if (frame > 0) {
        const int32_t n = (r.width + 2) / 60, top = Y - 15 * (n - 1) + 30 * n - r.height;
        image_draw(id + frame, X + r.sprite_offset_x, top + r.sprite_offset_y);
    }
    return screen_copy();
}

TEST(KitAnimation, EveryWorkingBuildingHasFramesThatMoveOnItsPicture) {
    TestDir dir;
    TestScreen screen;
    ASSERT_TRUE(kit_graphics_load(&screen, 800, 700));
    for (int climate : {0, 1, 2}) {
        ASSERT_EQ(gfx_load_climate(climate), 0);
        for (const Animated& a : animated) {
            const int32_t id = image_group_start[a.group] + a.base;
            const ImageRecord& r = image_records[id];
            const std::string what = "group " + std::to_string(a.group) + " climate " + std::to_string(climate);
            ASSERT_EQ(r.kind, IMAGE_KIND_ISOMETRIC) << what;
            ASSERT_GT(r.anim_frames, 0) << what;
            if (a.frames) {
                EXPECT_EQ(r.anim_frames, a.frames) << what;
            }
            // The frames are the group's own images.
            ASSERT_LT(id + r.anim_frames, image_group_start[a.group + 1]) << what;
            const std::vector<uint16_t> still = shown(id, 0);
            std::vector<std::vector<uint16_t>> seen;
            for (int32_t f = 1; f <= r.anim_frames; f++) {
                const ImageRecord& s = image_records[id + f];
                EXPECT_EQ(s.kind, IMAGE_KIND_SPRITE) << what << " frame " << f;
                // On the picture: the frame's box meets the picture's box.
                EXPECT_LT(r.sprite_offset_x, r.width) << what;
                EXPECT_LT(r.sprite_offset_y, r.height) << what;
                EXPECT_GT(r.sprite_offset_x + s.width, 0) << what;
                EXPECT_GT(r.sprite_offset_y + s.height, 0) << what;
                std::vector<uint16_t> now = shown(id, f);
                EXPECT_NE(now, still) << what << " frame " << f << " changes nothing";
                for (size_t k = 0; k < seen.size(); k++)
                    EXPECT_NE(now, seen[k]) << what << " frames " << k + 1 << " and " << f << " look the same";
                seen.push_back(std::move(now));
            }
        }
    }
    EXPECT_TRUE(screen_guards_intact(screen));
}

// The granary animates too, which is what shows its cupola and the piles of
// its stock; its frames follow the cupola and the four piles.
TEST(KitAnimation, TheGranaryShowsItsCupolaAndItsFramesFollowItsPiles) {
    TestDir dir;
    TestScreen screen;
    ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
    const int32_t id = image_group_start[IMAGE_GROUP_GRANARY];
    const ImageRecord& r = image_records[id];
    ASSERT_GT(r.anim_frames, 0);
    ASSERT_LT(id + 5 + r.anim_frames, image_group_start[IMAGE_GROUP_GRANARY + 1]);
    std::set<std::string> frames;
    for (int32_t f = 1; f <= r.anim_frames; f++) {
        const ImageRecord& s = image_records[id + 5 + f];
        EXPECT_EQ(s.kind, IMAGE_KIND_SPRITE) << f;
        frames.insert(std::string(reinterpret_cast<const char*>(image_pixels + s.offset), size_t(s.length)));
    }
    EXPECT_EQ(frames.size(), size_t(r.anim_frames));
    EXPECT_TRUE(screen_guards_intact(screen));
}

}  // namespace
