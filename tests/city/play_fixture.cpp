#include "play_fixture.h"

#include <algorithm>
#include <cstring>

#include "app/frame.h"
#include "app/scenario_start.h"
#include "map/building.h"
#include "city/population.h"
#include "city/sim_tick.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "scenario/mapfile.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "shell/settings.h"

std::unique_ptr<TestDir> PlayTest::dir;

namespace {

int32_t next_house_tile;
BuildingModel saved_building_model[MODEL_BUILDING_ROWS];
HouseModel saved_house_model[MODEL_HOUSE_ROWS];

}  // namespace

void PlayTest::SetUpTestSuite() {
    dir = std::make_unique<TestDir>();
    test_copy_kit();
    map_geometry_set_size(60, 60);
    // The map file stores these grids and the random state as they stand: an
    // earlier test's scene (its off-map border, buildings, roads) would become
    // part of the plain map. Saved as a fresh program has them, all zero.
    map_images.fill(0);
    map_footprint_pos.fill(0);
    map_terrain.fill(0);
    map_tile_bits.fill(0);
    map_random.fill(0);
    map_elevation.fill(0);
    rand_state_a = rand_state_b = 0;
    map_geometry.camera_x = map_geometry.camera_y = 0;
    ScenarioSettings& m = scenario_map_settings;
    std::memset(&m, 0, sizeof m);
    m.map_width = map_geometry.map_width;
    m.map_height = map_geometry.map_height;
    m.map_start_offset = map_geometry.map_start_offset;
    m.map_row_skip = map_geometry.map_row_skip;
    m.start_year = -300;
    m.initial_funds = 1000;
    for (int16_t* v : {&m.entry_x, &m.entry_y, &m.exit_x, &m.exit_y, &m.river_entry_x, &m.river_entry_y,
                       &m.river_exit_x, &m.river_exit_y, &m.earthquake_x, &m.earthquake_y})
        *v = -1;
    for (int i = 0; i < 3; i++) m.milestone_years[i] = 10 * (i + 1);
    ASSERT_EQ(mapfile_save("plain.map"), 0);
}

void PlayTest::TearDownTestSuite() { dir.reset(); }

void PlayTest::SetUp() {
    std::memcpy(saved_building_model, building_model, sizeof building_model);
    std::memcpy(saved_house_model, house_model, sizeof house_model);
    std::memset(building_model, 0, sizeof building_model);
    std::memset(house_model, 0, sizeof house_model);
    saved_editor_mode = editor_mode;
    start();
}

void PlayTest::start() {
    editor_mode = 0;
    settings_autosave = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    char name[64] = "plain";
    scenario_start(name, sizeof name);
    ASSERT_EQ(year, -300);
    next_house_tile = 0;
}

void PlayTest::TearDown() {
    editor_mode = saved_editor_mode;
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    std::memcpy(building_model, saved_building_model, sizeof building_model);
    std::memcpy(house_model, saved_house_model, sizeof house_model);
}

int32_t PlayTest::place(int32_t type, int32_t x, int32_t y) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    EXPECT_NE(id, 0);
    building_records[id].state = BUILDING_STATE_IN_USE;
    return id;
}

int32_t PlayTest::house(int32_t level, int32_t people) {
    int32_t n = next_house_tile++;
    int32_t x = 2 + n % 50, y = 2 + 2 * (n / 50);
    int32_t id = place(BUILDING_HOUSE_L0 + level, x, y);
    BuildingRecord& b = building_records[id];
    b.house_population = static_cast<int16_t>(people);
    // A house the weekly passes keep as it is: on its tile, reached from the
    // entry, with room for its people, its site neither good enough to
    // evolve nor poor enough to devolve, and its people in the age table.
    map_building_ids[b.grid_offset] = static_cast<int16_t>(id);
    map_terrain[b.grid_offset] |= TERRAIN_BUILDING;
    b.distance_from_entry = 1;
    HouseModel& row = house_model[level];
    if (row.devolve_desirability == 0 && row.evolve_desirability == 0) {
        row.devolve_desirability = -100;
        row.evolve_desirability = 100;
    }
    row.max_people = std::max(row.max_people, people);
    population_age_add(CITY_PLAYER, people);
    // A road beside it keeps the house in contact with the city's entry.
    map_terrain[map_grid_offset(x, y + 1)] |= TERRAIN_ROAD;
    return id;
}

void PlayTest::run_ticks(int32_t ticks) {
    for (int32_t i = 0; i < ticks; i++) sim_tick();
}
