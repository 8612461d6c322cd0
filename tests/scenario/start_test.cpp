#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/frame.h"
#include "app/savegame.h"
#include "app/scenario_start.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/coverage.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "figures/figure.h"
#include "figures/route.h"
#include "map/construction.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "graphics/image_index.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/log.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

struct StartTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        log_line("OK :start test", nullptr, 0);
    }
    void TearDown() override {
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_CAMPAIGN;
    }
    // Leaves something in every table that a start must reset.
    static void dirty_tables() {
        city_current = 0;
        std::memset(city_records, 0x5A, sizeof city_records);
        building_records[17].state = BUILDING_STATE_IN_USE;
        building_records[17].type = BUILDING_SENATE;
        storage_settings[3].in_use = 1;
        figure_records[40].state = FIGURE_STATE_ALIVE;
        figure_route_owner[9] = 40;
        tick = 33;
        year = 17;
        coverage_religion[2] = 77;
        coverage_theatre = 40;
        coverage_hospital = 12;
        build_tool = 5;
    }
};

TEST_F(StartTest, AnEditorMapResetsEveryTableAndMakesTheMapFlags) {
    dirty_tables();
    editor_mode = 1;
    std::strcpy(settings_player_name, "Gaius");
    scenario_init(nullptr, 2);

    EXPECT_EQ(city_current, CITY_PLAYER);
    const CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_EQ(c.in_use, 1);
    EXPECT_EQ(c.active, 1);
    EXPECT_EQ(c.tax_percentage, 7);
    for (int g = 0; g < 5; g++) EXPECT_EQ(c.god_mood[g], 50) << g;  // the gods start in the player city
    const uint8_t* zero = reinterpret_cast<const uint8_t*>(&city_records[0]);
    for (size_t i = 0; i < sizeof(CityRecord); i++) ASSERT_EQ(zero[i], 0) << i;
    EXPECT_EQ(city_started[CITY_PLAYER], 1);

    EXPECT_EQ(building_records[17].state, BUILDING_STATE_FREE);
    EXPECT_EQ(storage_settings[3].in_use, 0);
    EXPECT_EQ(figure_route_owner[9], 0);
    EXPECT_EQ(tick, 0);
    EXPECT_EQ(year, SIM_YEAR_AFTER_RESET);
    // The last game's coverage would set the gods' targets of the first week.
    EXPECT_EQ(coverage_religion[2], 0);
    EXPECT_EQ(coverage_theatre, 0);
    EXPECT_EQ(coverage_hospital, 0);
    EXPECT_EQ(build_tool, 0);
    EXPECT_STREQ(scenario_player_name, "Gaius");

    int flags = 0;
    for (int id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state == FIGURE_STATE_FREE) continue;
        ASSERT_EQ(f.type, FIGURE_MAP_FLAG);
        EXPECT_EQ(f.resource, ++flags);
    }
    EXPECT_EQ(flags, 25);
}

// A map file of an 80 x 80 map whose scenario names the start rank.
void write_map(const char* file, int16_t start_rank) {
    map_geometry_set_size(80, 80);
    ScenarioSettings& m = scenario_map_settings;
    m.map_width = map_geometry.map_width;
    m.map_height = map_geometry.map_height;
    m.map_start_offset = map_geometry.map_start_offset;
    m.map_row_skip = map_geometry.map_row_skip;
    m.start_rank = start_rank;
    ASSERT_EQ(mapfile_save(file), 0);
}

TEST_F(StartTest, AMapPaysTheSalaryOfItsStartRankCappedAtTen) {
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    write_map("rome.map", 12);
    tutorial_fire_done = 0;
    char name[64] = "rome.sav";
    scenario_start(name, sizeof name);
    const CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_STREQ(name, "rome");
    EXPECT_EQ(c.player_rank, 12);
    EXPECT_EQ(c.salary_rank, 10);
    EXPECT_EQ(c.salary_amount, 100);
    EXPECT_EQ(c.personal_savings, 0);
    EXPECT_EQ(c.rating_favour, 50);
    EXPECT_EQ(scenario_start_favour, 50);
    EXPECT_EQ(tutorial_fire_done, 1);
    EXPECT_EQ(tutorial_pottery_done, 1);
    EXPECT_EQ(c.tutorial_fire_stage_done, 1);
    EXPECT_EQ(c.tutorial_health_stage_done, 1);

    struct Rank {
        int16_t start_rank;
        int32_t salary_rank, salary;
    };
    // The pay of every salary rank, and ranks above 10 paid as 10.
    const Rank ranks[] = {{0, 0, 0},    {1, 1, 2},     {2, 2, 5},     {3, 3, 8},    {4, 4, 12},
                          {5, 5, 20},   {6, 6, 30},    {7, 7, 40},    {8, 8, 60},   {9, 9, 80},
                          {10, 10, 100}, {11, 10, 100}, {-4, -4, 0}};
    for (const Rank& r : ranks) {
        std::strcpy(name, "rome");
        write_map("rome.map", r.start_rank);
        scenario_start(name, sizeof name);
        EXPECT_EQ(c.salary_rank, r.salary_rank) << r.start_rank;
        EXPECT_EQ(c.salary_amount, r.salary) << r.start_rank;  // a rank from a damaged map pays rank 0
    }
}

// A map started for play shows its entry and exit flags: the entry left unset
// sits in the middle of the east edge, the exit on the north edge. Each flag
// is the first bare tile of the square around its point, read in rows.
TEST_F(StartTest, APlayedMapShowsItsEntryAndExitFlags) {
    test_new_map(2);  // all plain land
    scenario_map_settings.exit_x = 30;
    scenario_map_settings.exit_y = 0;
    ASSERT_EQ(mapfile_save("flags.map"), 0);
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    char name[64] = "flags";
    scenario_start(name, sizeof name);

    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    ASSERT_EQ(scenario_settings.entry_x, w - 1);
    ASSERT_EQ(scenario_settings.entry_y, h / 2);
    const int32_t entry = map_grid_offset(w - 2, h / 2 - 1), exit = map_grid_offset(29, 0);
    EXPECT_EQ(entry_flag_grid_offset, entry);
    EXPECT_EQ(exit_flag_grid_offset, exit);
    EXPECT_EQ(map_terrain[entry], TERRAIN_ROCK);
    EXPECT_EQ(map_terrain[exit], TERRAIN_ROCK);
    // East edge (6) and north edge (0) seen from orientation 0.
    EXPECT_EQ(map_images[entry], image_group_start[240] + 3);
    EXPECT_EQ(map_images[exit], image_group_start[240] + 4 + 0);
    // The walkers go round them.
    EXPECT_EQ(route_grid_citizen[entry], 255);
}

// Plaza tiles are laid out again when a map is read: four plaza tiles that
// came without pictures become one 2x2 block.
TEST_F(StartTest, AMapsPlazasAreLaidOutAgain) {
    test_new_map(2);
    constexpr int32_t X = 20, Y = 30;
    for (int32_t dy = 0; dy < 2; dy++)
        for (int32_t dx = 0; dx < 2; dx++) {
            const int32_t o = map_grid_offset(X + dx, Y + dy);
            map_terrain[o] = TERRAIN_ROAD;
            map_tile_bits[o] = TILE_PLAZA_OR_CRACK;
            map_images[o] = 0;
        }
    ASSERT_EQ(mapfile_save("plaza.map"), 0);
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    char name[64] = "plaza";
    scenario_start(name, sizeof name);

    const int32_t block = map_images[map_grid_offset(X, Y)] - image_group_start[58];
    EXPECT_TRUE(block == 6 || block == 7) << block;
    EXPECT_EQ(map_tile_bits[map_grid_offset(X, Y)] & 0x0F, 1);  // the 2x2 size code
}

TEST_F(StartTest, AMissingMapOrMissionChangesNothing) {
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    building_records[5].state = BUILDING_STATE_IN_USE;
    ui_window_id = 9;
    ui_redraw = 0;
    char name[64] = "nowhere";
    scenario_start(name, sizeof name);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(ui_redraw, 1);
    EXPECT_EQ(building_records[5].state, BUILDING_STATE_IN_USE);

    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_rank = 3;
    std::remove("mission1.pak");  // the kit's own campaign is not here
    scenario_start(name, sizeof name);
    EXPECT_EQ(building_records[5].state, BUILDING_STATE_IN_USE);
    EXPECT_EQ(scenario_rank, 3);
    building_records[5] = {};
}

TEST_F(StartTest, MapFileTestsTheMapExtensionAndDropsAnyExtension) {
    test_write_file("north.map", "m");
    test_write_file("my.city.map", "m");
    struct Case {
        const char* name;
        int exists;
        const char* left;
    };
    const Case cases[] = {
        {"north.sav", 1, "north"}, {"north", 1, "north"}, {"north.map", 1, "north"},
        {"south.sav", 0, "south"}, {"", 0, ""},
        // A name keeps its dots: only the extension a dialog gave it goes.
        {"my.city", 1, "my.city"}, {"my.city.MAP", 1, "my.city"}, {"my", 0, "my"},
    };
    for (const Case& c : cases) {
        char name[64];
        std::strcpy(name, c.name);
        EXPECT_EQ(mapfile_exists(name, sizeof name), c.exists) << c.name;
        EXPECT_STREQ(name, c.left) << c.name;
    }
    char unterminated[4] = {'n', 'o', 'r', 't'};
    EXPECT_EQ(mapfile_exists(unterminated, sizeof unterminated), 0);
}

}  // namespace

namespace {

// A mission pack whose first index entry (mission 0) holds the current game.
void write_mission_pack() {
    map_geometry_set_size(80, 80);
    scenario_settings.map_width = map_geometry.map_width;
    scenario_settings.map_height = map_geometry.map_height;
    scenario_settings.map_start_offset = map_geometry.map_start_offset;
    scenario_settings.map_row_skip = map_geometry.map_row_skip;
    savegame_save("m.sav");
    std::string pack(64, '\0');
    int32_t at = 64;
    std::memcpy(&pack[0], &at, 4);
    test_write_file("mission1.pak", pack + test_read_file("m.sav"));
}

TEST_F(StartTest, ACampaignMissionSetsTheTutorialStagesOfItsRank) {
    editor_mode = 0;
    write_mission_pack();
    scenario_mission_index = 0;
    ASSERT_EQ(savegame_load_mission(0), 1) << test_read_file("status.txt");
    struct Case {
        int32_t rank;
        int fire, riot, granary, population_250, pottery, outbreak, fire_stage, health_stage;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1, 0, 1},
        {1, 1, 1, 0, 0, 0, 1, 1, 1},
        {2, 1, 1, 1, 1, 1, 0, 1, 0},
        {3, 1, 1, 1, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_mission_index = 0;
        scenario_rank = c.rank;
        scenario_savings_by_rank[c.rank] = 700 + c.rank;
        char name[64] = "";
        scenario_start(name, sizeof name);
        const CityRecord& city = city_records[CITY_PLAYER];
        EXPECT_EQ(tutorial_fire_done, c.fire) << c.rank;
        EXPECT_EQ(tutorial_riot_done, c.riot) << c.rank;
        EXPECT_EQ(tutorial_collapse_done, c.fire) << c.rank;
        EXPECT_EQ(tutorial_granary_done, c.granary) << c.rank;
        EXPECT_EQ(tutorial_population_250_done, c.population_250) << c.rank;
        EXPECT_EQ(tutorial_population_450_done, c.population_250) << c.rank;
        EXPECT_EQ(tutorial_pottery_done, c.pottery) << c.rank;
        EXPECT_EQ(tutorial_outbreak_done, c.outbreak) << c.rank;
        EXPECT_EQ(city.tutorial_fire_stage_done, c.fire_stage) << c.rank;
        EXPECT_EQ(city.tutorial_health_stage_done, c.health_stage) << c.rank;
        EXPECT_EQ(city.rating_favour, 50) << c.rank;
        EXPECT_EQ(city.player_rank, c.rank);
        EXPECT_EQ(city.personal_savings, c.rank == 0 ? 0 : 700 + c.rank) << c.rank;
        EXPECT_EQ(scenario_rank, c.rank);
    }
}

}  // namespace

namespace {

// The debug check that drawing leaves the random generators alone lets a
// frame through only when something in it replaced their states: a start, a
// map or a saved game read; a tick, a save or a failed read is no reason.
TEST_F(StartTest, StartsAndLoadsCountAsReplacingTheRandomStates) {
    ASSERT_EQ(test_save_new_map("r.map", 2), 0);
    scenario_settings = scenario_map_settings;
    ASSERT_EQ(savegame_save("r.sav"), 0);
    struct Case {
        const char* what;
        int (*step)();
        int replaces;
    } cases[] = {
        {"a tick's step", [] { rand_next(); return 0; }, 0},
        {"a saved game written", [] { return savegame_save("s.sav"); }, 0},
        {"a missing map", [] { return mapfile_load("none.map") == 0 ? 1 : 0; }, 0},
        {"a missing saved game", [] { return savegame_load("none.sav") == 0 ? 1 : 0; }, 0},
        {"a map read", [] { return mapfile_load("r.map"); }, 1},
        {"a saved game read", [] { return savegame_load("r.sav"); }, 1},
        {"a new map", [] { scenario_init(nullptr, 1); return 0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t before = rand_states_replaced;
        EXPECT_EQ(c.step(), 0);
        EXPECT_EQ(rand_states_replaced != before, c.replaces != 0);
    }
}

}  // namespace
