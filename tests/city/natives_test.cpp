// Native settlements from the pictures of a loaded map, their unrest, and the
// oriented pictures of gatehouses, docks, wharves and the hippodrome.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "app/new_map.h"
#include "map/construction.h"
#include "scenario/mapfile.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/file_dialog.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/natives.h"
#include "city/oriented_graphics.h"
#include "city_scene.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"

namespace {

// These are the picture bases of the graphics set in use, set apart from the 300, 302 and 400 the
// map is given in SetUp. A picture left untranslated therefore can't pass: 301 is one past its
// saved base and must come out as 501.
constexpr int32_t HUTS = 500, FIELDS = 600;

struct Natives : ::testing::Test {
    void SetUp() override {
        city_scene(40, 40);
        // Groups start ten apart from 1000 up, so offsets 0 to 9 of one group never run into the
        // next, and none can meet HUTS or FIELDS, which lie below 1000.
        for (int g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(1000 + 10 * g);
        image_group_start[IMAGE_GROUP_NATIVE_HUTS] = HUTS;
        image_group_start[IMAGE_GROUP_FARM_FIELDS] = FIELDS;
        // The map was saved with another graphics set: its own bases count.
        scenario_map_settings.native_image_base_a = 300;
        scenario_map_settings.native_image_base_b = 302;
        scenario_map_settings.native_image_base_c = 400;
    }
    // The mode is a global that outlives the fixture; left at 1, it would have later tests run as
    // in the editor.
    void TearDown() override { editor_mode = 0; }
    // Writes just the terrain flag and the picture on a square with its low corner at (x, y), the
    // same picture on each tile. No record or building id is made, so whatever a test finds there
    // afterwards came from natives_create_from_map.
    static void painted(int32_t x, int32_t y, int32_t image, int32_t size = 1) {
        for (int32_t dy = 0; dy < size; dy++)
            for (int32_t dx = 0; dx < size; dx++) {
                int32_t o = map_grid_offset(x + dx, y + dy);
                map_terrain[o] = TERRAIN_BUILDING;
                map_images[o] = static_cast<uint16_t>(image);
            }
    }
    static const BuildingRecord* at(int32_t x, int32_t y) { return building_get(map_building_ids[map_grid_offset(x, y)]); }
    static int unrest(int32_t x, int32_t y) { return (map_footprint_pos[map_grid_offset(x, y)] & FOOTPRINT_UNREST) != 0; }
};

// Distance is the larger of the two axis differences. From the hut at (5, 5) to the centre at (20,
// 10) they are 15 and 5, so 15; to the one at (30, 30) both are 25. A hut keeps the id of its
// nearer centre in sub_type.
TEST_F(Natives, PicturesOfTheMapBecomeSettlements) {
    painted(5, 5, 300);
    painted(25, 35, 301);
    painted(20, 10, 302, 2);
    painted(30, 30, 302, 2);
    painted(3, 3, 400);
    painted(15, 35, 777);  // a stray building tile
    natives_create_from_map();
    const BuildingRecord* hut = at(5, 5);
    const BuildingRecord* hut2 = at(25, 35);
    const BuildingRecord* centre = at(20, 10);
    ASSERT_TRUE(hut && hut2 && centre);
    EXPECT_EQ(hut->type, BUILDING_NATIVE_HUT);
    EXPECT_EQ(hut->state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(hut->sentiment, 100);
    EXPECT_EQ(map_images[map_grid_offset(5, 5)], HUTS);
    EXPECT_EQ(map_images[map_grid_offset(25, 35)], HUTS + 1);
    EXPECT_EQ(centre->type, BUILDING_NATIVE_CENTRE);
    // The centre covers two by two tiles, so its far corner must lead to the same record and not
    // to a second one.
    EXPECT_EQ(at(21, 11), centre);
    EXPECT_EQ(map_images[map_grid_offset(20, 10)], HUTS + 2);
    EXPECT_EQ(hut->sub_type, map_building_ids[map_grid_offset(20, 10)]);   // 15 away, the other 25
    EXPECT_EQ(hut2->sub_type, map_building_ids[map_grid_offset(30, 30)]);  // 5 away, the other 25
    // Of the two centres the city keeps the position of the one at (20, 10); the one at (30, 30)
    // must not overwrite it.
    EXPECT_EQ(city_records[CITY_PLAYER].native_centre_x, 20);
    EXPECT_EQ(city_records[CITY_PLAYER].native_centre_y, 10);
    ASSERT_TRUE(at(3, 3));
    EXPECT_EQ(at(3, 3)->type, BUILDING_NATIVE_CROPS);
    // The field's picture depends on its growth, so the expected value is taken from the record
    // and not fixed.
    EXPECT_EQ(map_images[map_grid_offset(3, 3)], FIELDS + at(3, 3)->industry_progress);
    // 777 fits none of the native pictures: the tile gets no record and also loses its building
    // flag, or it would stay blocked by a building that doesn't exist.
    EXPECT_EQ(at(15, 35), nullptr);
    EXPECT_EQ(map_terrain[map_grid_offset(15, 35)] & TERRAIN_BUILDING, 0);
    EXPECT_TRUE(unrest(8, 8));    // the hut's radius 3
    EXPECT_FALSE(unrest(9, 5));
    // The radius counts from the edge of the footprint: the centre reaches x = 21, so 21 + 6 = 27
    // is still marked and 28 is not.
    EXPECT_TRUE(unrest(27, 10));  // the centre's radius 6
    EXPECT_FALSE(unrest(28, 10));
}

TEST_F(Natives, InTheEditorTheMarksAreClearedAndAHutAloneHasNoCentre) {
    editor_mode = 1;
    // Five tiles off is beyond the radius of 3 marked in play, so the mark goes only if the
    // clearing reaches further than the marking.
    map_footprint_pos[map_grid_offset(10, 5)] = FOOTPRINT_UNREST;  // within 5 of the hut
    painted(5, 5, 300);
    natives_create_from_map();
    EXPECT_FALSE(unrest(10, 5));
    EXPECT_FALSE(unrest(5, 5));
    ASSERT_TRUE(at(5, 5));
    // 0 stands for no centre, as building ids start at 1.
    EXPECT_EQ(at(5, 5)->sub_type, 0);
}

TEST_F(Natives, AFullArrayLeavesRecordZeroAlone) {
    // Ids run from 1 to BUILDING_CAPACITY - 1, and building_create returns 0 when it fails. With
    // each slot taken, the hut's creation gives 0, and code that used this as an index would write
    // into record zero, which the checks below would show.
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) ASSERT_NE(building_create(CITY_PLAYER, BUILDING_WELL, 1, 1), 0);
    painted(5, 5, 300);
    natives_create_from_map();
    EXPECT_EQ(building_records[0].type, 0);
    EXPECT_EQ(building_records[0].state, 0);
    EXPECT_EQ(map_building_ids[map_grid_offset(5, 5)], 0);
}

TEST_F(Natives, CalmedSettlementNeedsAHundredWeeksThenCityBuildingsAngerIt) {
    painted(5, 5, 300);
    natives_create_from_map();
    BuildingRecord& hut = building_records[map_building_ids[map_grid_offset(5, 5)]];
    city_place(BUILDING_WELL, 8, 5);  // 3 tiles off: inside its area
    // Each update adds 1 to the sentiment, so from 0 it stands at 99 after 99 updates. Until it
    // reaches 100 the well is tolerated and the area carries no unrest marks.
    hut.sentiment = 0;  // a missionary passed
    CityRecord& city = city_records[CITY_PLAYER];
    for (int week = 1; week <= 99; week++) natives_update();
    EXPECT_EQ(hut.sentiment, 99);
    EXPECT_EQ(city.natives_are_restless, 0);
    EXPECT_FALSE(unrest(6, 6));
    natives_update();
    EXPECT_EQ(hut.sentiment, 100);
    // At 100 the well inside the area sets the counter to 2. Further updates set it again while
    // the cause lasts; otherwise it drops by 1 each time, so unrest outlives its cause by a short
    // while.
    EXPECT_EQ(city.natives_are_restless, 2);
    EXPECT_TRUE(unrest(6, 6));
    natives_update();
    EXPECT_EQ(city.natives_are_restless, 2);  // renewed while the well stays
    // Calming the hut removes the cause: the marks go with the next update, while the counter
    // still needs two, 2 to 1 to 0.
    hut.sentiment = 0;
    natives_update();
    EXPECT_EQ(city.natives_are_restless, 1);
    EXPECT_FALSE(unrest(6, 6));
    natives_update();
    EXPECT_EQ(city.natives_are_restless, 0);
}

TEST_F(Natives, OrientedPicturesFollowTheRotation) {
    struct Case {
        // The orientation is used by docks, wharves and shipyards, the sub_type by the others. The
        // rotation goes in steps of 2, one for each quarter turn.
        int32_t type, sub_type, orientation, rotation, image;
    };
    const int16_t* g = image_group_start;
    // For the waterside buildings the facing is the orientation less half the rotation, modulo 4:
    // a dock with 0 at rotation 2 gives -1, so facing 3, and a wharf with 0 at rotation 6 gives
    // -3, so picture 1. A gatehouse swaps its two pictures at a quarter turn and keeps them at a
    // half turn.
    const Case cases[] = {
        {BUILDING_GATEHOUSE, 1, 0, 0, g[IMAGE_GROUP_GATEHOUSE] + 1},
        {BUILDING_GATEHOUSE, 1, 0, 2, g[IMAGE_GROUP_GATEHOUSE] + 2},
        {BUILDING_GATEHOUSE, 2, 0, 4, g[IMAGE_GROUP_GATEHOUSE] + 2},
        {BUILDING_GATEHOUSE, 2, 0, 6, g[IMAGE_GROUP_GATEHOUSE] + 1},
        {BUILDING_ARCH, 2, 0, 2, g[IMAGE_GROUP_TRIUMPHAL_ARCH]},
        {BUILDING_HIPPODROME, 0, 0, 0, g[IMAGE_GROUP_HIPPODROME]},
        {BUILDING_HIPPODROME, 4, 0, 4, g[IMAGE_GROUP_HIPPODROME] + 2},
        {BUILDING_HIPPODROME, 0, 0, 2, g[IMAGE_GROUP_HIPPODROME_ROTATED] + 4},
        {BUILDING_HIPPODROME, 5, 0, 6, g[IMAGE_GROUP_HIPPODROME_ROTATED] + 4},
        {BUILDING_DOCK, 0, 1, 2, g[IMAGE_GROUP_DOCK_FACING_0]},
        {BUILDING_DOCK, 0, 0, 2, g[IMAGE_GROUP_DOCK_FACING_3]},
        {BUILDING_WHARF, 0, 0, 6, g[IMAGE_GROUP_WHARF] + 1},
        {BUILDING_SHIPYARD, 0, 3, 0, g[IMAGE_GROUP_SHIPYARD] + 3},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh scene, as they all build on the same tile.
        city_scene(40, 40);
        int32_t id = city_place(c.type, 10, 10);
        building_records[id].sub_type = static_cast<int16_t>(c.sub_type);
        building_records[id].dock_orientation = static_cast<uint8_t>(c.orientation);
        map_geometry.map_rotation = c.rotation;
        building_refresh_oriented_graphics();
        EXPECT_EQ(map_images[map_grid_offset(10, 10)], c.image) << c.type << " " << c.sub_type << " at " << c.rotation;
    }
    // The rotation is shared with later tests; this reset holds even if a case with another
    // rotation is added last.
    map_geometry.map_rotation = 0;
}

}  // namespace

namespace {

// The editor: a hut, a meeting centre and a field placed with the tools,
// the map saved, a new map made, and the saved one loaded: the settlement
// comes back as live records tied to their centre.
TEST(NativesInTheEditor, ASavedSettlementComesBackWhenTheMapIsLoaded) {
    TestDir dir;
    test_copy_kit();
    // The picture groups and the mode come back however the test ends.
    struct Kept {
        std::array<int16_t, IMAGE_GROUP_COUNT> groups;
        // Both members are read when the object is built, so it has to be declared before the
        // picture groups or the mode change.
        int32_t mode = editor_mode;
        Kept() { std::copy(std::begin(image_group_start), std::end(image_group_start), groups.begin()); }
        ~Kept() {
            std::copy(groups.begin(), groups.end(), image_group_start);
            editor_mode = mode;
        }
    } kept;
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(1000 + 10 * g);
    // From the program's own start: empty scenario blocks and every table
    // reset, so nothing an earlier test left (its buildings, figures, undo or
    // scenario fields, which the editor's new map keeps) reaches this map.
    city_current = CITY_PLAYER;
    test_new_map(0);
    map_new(0);
    city_current_record().treasury = 100000;
    build_place(city_current, 0, 10, 10, 10, 10, BUILDING_NATIVE_HUT);
    build_place(city_current, 0, 14, 10, 14, 10, BUILDING_NATIVE_CENTRE);
    build_place(city_current, 0, 10, 14, 10, 14, BUILDING_NATIVE_CROPS);
    // The ids are checked before saving: without them a failed placement would look like a failed
    // load.
    ASSERT_NE(map_building_ids[map_grid_offset(10, 10)], 0);
    ASSERT_NE(map_building_ids[map_grid_offset(14, 10)], 0);
    ASSERT_NE(map_building_ids[map_grid_offset(10, 14)], 0);
    ASSERT_EQ(mapfile_save("village.map"), 0);
    map_new(0);
    // The tile must be empty here, which proves that the hut found after the load came from the
    // file.
    EXPECT_EQ(map_building_ids[map_grid_offset(10, 10)], 0);
    // map_load_and_rebuild takes no argument, so the name has to be in this field before the call.
    std::strcpy(mapfile_name_field, "village.map");  // as the file dialog leaves it
    map_load_and_rebuild();
    const BuildingRecord* hut = building_get(map_building_ids[map_grid_offset(10, 10)]);
    const BuildingRecord* centre = building_get(map_building_ids[map_grid_offset(14, 10)]);
    const BuildingRecord* field = building_get(map_building_ids[map_grid_offset(10, 14)]);
    ASSERT_TRUE(hut) << map_images[map_grid_offset(10, 10)] << ' ' << scenario_map_settings.native_image_base_a;
    ASSERT_TRUE(centre) << map_images[map_grid_offset(14, 10)];
    ASSERT_TRUE(field) << map_images[map_grid_offset(10, 14)];
    EXPECT_EQ(hut->type, BUILDING_NATIVE_HUT);
    EXPECT_EQ(hut->state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(centre->type, BUILDING_NATIVE_CENTRE);
    EXPECT_EQ(field->type, BUILDING_NATIVE_CROPS);
    EXPECT_EQ(hut->sub_type, map_building_ids[map_grid_offset(14, 10)]);  // its centre
    EXPECT_EQ(map_building_ids[map_grid_offset(15, 11)], map_building_ids[map_grid_offset(14, 10)]);
    int32_t records = 0;
    // Adds 1 for each record not free, record zero included; the hut, the centre and the field
    // make 3.
    for (const BuildingRecord& b : building_records) records += b.state != BUILDING_STATE_FREE;
    EXPECT_EQ(records, 3);  // no records of the map before it stay behind
}

}  // namespace

