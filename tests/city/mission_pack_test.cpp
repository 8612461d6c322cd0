// The kit's own campaign, headless: every mission of mission1.pak starts its
// city with the settings the campaign's source gives it, and the first
// mission's city fills with people who walk in from its entry along the road.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "house_scene.h"
#include "map/build_tools.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

struct MissionPack : ::testing::Test {
    TestDir dir;
    int32_t saved_mode = 0, saved_type = 0;
    void SetUp() override {
        test_copy_kit();
        std::string model = test_read_file("zv_model.txt");
        ASSERT_EQ(model_parse(model.data(), model.size()), 1);
        saved_mode = editor_mode;
        saved_type = scenario_game_type;
        editor_mode = 0;
        settings_autosave = 0;
    }
    void TearDown() override {
        editor_mode = saved_mode;
        scenario_game_type = saved_type;
        scenario_mission_index = 0;
        scenario_rank = 0;
    }
    // What the campaign's briefing window does on its first show.
    static void start_mission(int32_t mission, int32_t step) {
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_mission_index = mission;
        scenario_rank = step;
        std::strcpy(settings_player_name, "Livia");
        char name[64] = "";
        scenario_start(name, sizeof name);
    }
};

// The missions of data/missions/campaign.txt.
struct MissionCase {
    int32_t mission, step;
    const char* name;
    int32_t climate, start_year, funds, width, population_goal;
    int32_t ratings[4];
};
constexpr MissionCase missions[] = {
    {0, 0, "A Village by the River", 0, -350, 8000, 40, 150, {0, 0, 0, 0}},
    {1, 1, "A Town to Feed", 0, -340, 8000, 80, 350, {5, 0, 0, 0}},
    {2, 2, "The Northern Hills", 1, -300, 8000, 100, 0, {15, 10, 10, 30}},
    {3, 2, "The Southern Coast", 2, -300, 8000, 80, 0, {15, 10, 10, 30}},
};

TEST_F(MissionPack, EveryMissionStartsItsOwnCity) {
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        const ScenarioSettings& s = scenario_settings;
        EXPECT_STREQ(s.scenario_name, c.name);
        EXPECT_EQ(s.climate, c.climate);
        EXPECT_EQ(year, c.start_year);
        EXPECT_EQ(month, 0);
        EXPECT_EQ(city_records[CITY_PLAYER].treasury, c.funds);
        EXPECT_EQ(map_geometry.map_width, c.width);
        EXPECT_EQ(s.population_goal_enabled, c.population_goal > 0);
        EXPECT_EQ(s.population_goal, c.population_goal);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(s.rating_goal[i], c.ratings[i]) << i;
            EXPECT_EQ(s.rating_goal_enabled[i], c.ratings[i] > 0) << i;
        }
        // The mission and step are the career's, not the saved game's.
        EXPECT_EQ(scenario_mission_index, c.mission);
        EXPECT_EQ(scenario_rank, c.step);
        EXPECT_EQ(scenario_game_type, GAME_TYPE_CAMPAIGN);
        EXPECT_STREQ(scenario_player_name, "Livia");
        EXPECT_EQ(editor_mode, 0);
        // Each template brings a road in from the west: the people enter on
        // it. The road ends inside the map, so the exit is open land on the
        // east edge.
        ASSERT_TRUE(map_tile_inside(s.entry_x, s.entry_y));
        ASSERT_TRUE(map_tile_inside(s.exit_x, s.exit_y));
        EXPECT_EQ(s.entry_x, 0);
        EXPECT_TRUE(map_terrain[map_grid_offset(s.entry_x, s.entry_y)] & TERRAIN_ROAD);
        EXPECT_EQ(s.exit_x, c.width - 1);
        EXPECT_FALSE(map_terrain[map_grid_offset(s.exit_x, s.exit_y)] & TERRAIN_MASK_BLOCKING);
    }
}

TEST_F(MissionPack, MissionsOutsideTheShortCampaignAreNotInThePack) {
    std::string pack = test_read_file("mission1.pak");
    ASSERT_GT(pack.size(), sizeof(MissionPackIndex));
    MissionPackIndex index;
    std::memcpy(&index, pack.data(), sizeof index);
    for (int32_t m = 0; m < MISSION_PACK_MISSIONS; m++) {
        SCOPED_TRACE(m);
        EXPECT_EQ(index.game_offset[m] > 0, m < 4);
        EXPECT_LT(index.game_offset[m], int32_t(pack.size()));
        if (m >= 4) {
            scenario_mission_index = m;
            EXPECT_EQ(savegame_load_mission(0), 0);
        }
    }
    // The other four packs are not part of the kit.
    scenario_mission_index = 0;
    for (int32_t p = 1; p < SAVEGAME_MISSION_PACKS; p++) EXPECT_EQ(savegame_load_mission(p), 0) << p;
}

TEST_F(MissionPack, TheFirstMissionFillsWithPeopleFromItsEntry) {
    start_mission(0, 0);
    const ScenarioSettings& s = scenario_settings;
    // Plots on open land beside the road near the entry.
    auto road = [](int32_t x, int32_t y) {
        return map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_ROAD);
    };
    int32_t plots = 0;
    for (int32_t y = s.entry_y - 10; y <= s.entry_y + 10 && plots < 12; y++)
        for (int32_t x = 1; x < 12 && plots < 12; x++) {
            if (!map_tile_inside(x, y) || (map_terrain[map_grid_offset(x, y)] & TERRAIN_MASK_BLOCKING)) continue;
            if (!road(x - 1, y) && !road(x + 1, y) && !road(x, y - 1) && !road(x, y + 1)) continue;
            build_houses(0, x, y, x, y);
            plots++;
        }
    ASSERT_GE(plots, 4);
    route_grid_build_citizen();

    for (int32_t t = 0; t < 2 * 16 * 50; t++) {
        for (BuildingRecord& b : building_records)
            if (b.house_size && b.state != BUILDING_STATE_FREE) b.fire_risk = b.damage_risk = 0;
        sim_tick_run();
        figure_update_all();
    }
    EXPECT_EQ(month, 2);
    EXPECT_EQ(year, -350);
    const int32_t people = city_records[CITY_PLAYER].population;
    EXPECT_GT(people, 0);
    EXPECT_EQ(people, people_in_houses());
    EXPECT_LT(people, s.population_goal);  // a few tents do not finish the mission
    EXPECT_NE(victory_state, VICTORY_STATE_WON);
}

}  // namespace
