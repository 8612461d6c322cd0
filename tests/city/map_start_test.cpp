// What a map started from the start menu's list takes from the city before.
#include <gtest/gtest.h>

#include <string>

#include "city/building_count.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction_building.h"
#include "map/model.h"
#include "map/undo.h"
#include "new_map.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

struct MapStart : ::testing::Test {
    TestDir dir;
    int32_t saved_mode = 0, saved_type = 0;
    void SetUp() override {
        test_copy_kit();
        std::string model = test_read_file("zv_model.txt");
        ASSERT_EQ(model_parse(model.data(), model.size()), 1);
        saved_mode = editor_mode;
        saved_type = scenario_game_type;
    }
    void TearDown() override {
        editor_mode = saved_mode;
        scenario_game_type = saved_type;
        undo_ready = 0;
        undo_valid = 0;
        undo_buildings = 0;
        undo_building_ids.fill(0);
        building_count_barracks = 0;
    }
};

// The city before left its last construction undoable, holding building
// slot 1: the new city can neither undo it (that would bring back the other
// city's grids) nor be kept from the slot.
TEST_F(MapStart, AnArmedUndoOfTheCityBeforeIsGone) {
    ASSERT_EQ(test_save_new_map("plain.map", 0), 0);
    undo_ready = 1;
    undo_valid = 1;
    undo_buildings = 1;
    undo_building_ids[0] = 1;
    test_play_map("plain");
    EXPECT_EQ(undo_ready, 0);
    EXPECT_EQ(undo_contains_building(1), 0);
    EXPECT_EQ(building_create(CITY_PLAYER, BUILDING_WELL, 1, 1), 1);
}

// The city before had its barracks counted; the new city has none, so its
// first barracks may be built before the week's count.
TEST_F(MapStart, TheCountsOfTheCityBeforeAreGone) {
    ASSERT_EQ(test_save_new_map("plain.map", 0), 0);
    building_count_barracks = 1;
    test_play_map("plain");
    EXPECT_EQ(building_count_barracks, 0);
    EXPECT_EQ(build_barracks_count(), 0);
}

}  // namespace
