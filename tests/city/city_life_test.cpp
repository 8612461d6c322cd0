// A city run headless from a map: a road to the entry, two streets of vacant
// plots with water and food, immigrants walking in from the map entry, and the
// houses filling and evolving over a few months while the people counted in
// the age table stay the people living in houses.
#include <gtest/gtest.h>

#include <string>

#include "app/new_map.h"
#include "map/building.h"
#include "city/city_update.h"
#include "city/house.h"
#include "city/population.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "house_scene.h"
#include "map/build_tools.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "scenario/mapfile.h"
#include "map/model.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

// What the road network, the water supply, the markets, the prefects and the
// engineers give the houses every tick, until those parts of the city run on
// their own.
void serve_houses() {
    for (BuildingRecord& b : building_records) {
        if (!b.house_size || b.state == BUILDING_STATE_FREE) continue;
        b.distance_from_entry = 5;
        b.has_water_access = 1;
        b.house_food[0] = 50;
        b.fire_risk = b.damage_risk = 0;
    }
}

int32_t age_table_sum() {
    int32_t n = 0;
    for (int16_t cell : city_current_record().population_at_age) n += cell;
    return n;
}

TEST(CityLife, ImmigrantsFillAndEvolveTheHouses) {
    TestDir dir;
    test_copy_kit();
    std::string model = test_read_file("zv_model.txt");
    ASSERT_EQ(model_parse(model.data(), model.size()), 1);
    building_clear_all();
    figure_clear_all();
    city_records_reset();
    map_new(1);
    ASSERT_EQ(mapfile_save("street.map"), 0);
    int32_t mode = editor_mode, game_type = scenario_game_type;
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;  // no campaign cap on the population
    scenario_start_from_map("street.map");
    sim_clock_reset();

    for (int32_t x = 10; x < map_geometry.map_width; x++) map_terrain[map_grid_offset(x, 30)] |= TERRAIN_ROAD;
    build_houses(0, 40, 28, 56, 29);
    build_houses(0, 40, 31, 56, 32);
    route_grid_build_citizen();

    int32_t weeks = 0, level_2 = 0;
    for (int32_t t = 0; t < 3 * 16 * 50; t++) {
        serve_houses();
        sim_tick_run();
        figure_update_all();
        if (tick != 0) continue;
        weeks++;
        const CityRecord& c = city_current_record();
        ASSERT_EQ(c.population, age_table_sum()) << "week " << weeks;
        ASSERT_EQ(c.population, people_in_houses()) << "week " << weeks;
        ASSERT_EQ(c.homeless_count, 0);
    }
    const CityRecord& c = city_current_record();
    EXPECT_GT(c.population, 150);
    int32_t houses = 0, below_1 = 0;
    for (const BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE || !b.house_size) continue;
        houses++;
        // A tent with people stays a tent only on a site too poor to evolve.
        if (house_level(b) == 0 && b.house_population > 0)
            below_1 += b.desirability >= house_model[0].evolve_desirability;
        level_2 += house_level(b) == 2;
        EXPECT_LE(b.house_population, house_capacity(b));
    }
    EXPECT_GT(houses, 0);
    EXPECT_EQ(below_1, 0);  // water lifts every tent on a fair site
    EXPECT_GT(level_2, 0);  // and food the shacks
    editor_mode = mode;
    scenario_game_type = game_type;
}

}  // namespace
