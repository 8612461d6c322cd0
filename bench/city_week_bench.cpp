// The weekly jobs of a big city: on a 160 x 160 map, 1500 houses with
// people between roads every 4 rows, and 200 staffed prefectures beside the
// roads further east. Measured: the house evolve pass, the room count with
// migration and eviction, the buildings' figure generation, and a whole week
// of ticks with the figures walking.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/new_map.h"
#include "city/city_update.h"
#include "city/figure_spawn.h"
#include "city/house_evolve.h"
#include "city/migration.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "map/build_tools.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "shell/game_mode.h"

namespace {

constexpr int32_t SIDE = 160;

int load_model() {
    std::ifstream in(std::string(ZV_KIT_DIR) + "/zv_model.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    return model_parse(text.data(), text.size());
}

// What the water, the markets and the roads give every house in this city.
void serve_houses() {
    for (BuildingRecord& b : building_records) {
        if (!b.house_size || b.state == BUILDING_STATE_FREE) continue;
        b.distance_from_entry = 5;
        b.has_water_access = 1;
        b.house_food[0] = 50;
        if (b.house_population == 0) b.house_population = 4;
    }
}

double houses() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records) n += b.house_size && b.state == BUILDING_STATE_IN_USE;
    return n;
}

int lay_out_city() {
    if (!load_model()) return 0;
    editor_mode = 1;
    map_new(5);
    editor_mode = 0;
    building_clear_all();
    figure_clear_all();
    city_records_reset();
    city_current_record().treasury = 10000000;
    for (int32_t y = 0; y < SIDE; y += 4) {
        for (int32_t x = 0; x < SIDE; x++) map_terrain[map_grid_offset(x, y)] |= TERRAIN_ROAD;
    }
    // 1500 house plots: 12 bands of 3 rows of 42 tiles less some.
    for (int32_t band = 0; band < 12; band++) build_houses(0, 0, 4 * band + 1, 41, 4 * band + 3);
    for (int32_t y = 1; y <= 5; y += 4) {
        for (int32_t x = 60; x < SIDE; x++) build_place(city_current, 0, x, y, x, y, BUILDING_PREFECTURE);
    }
    for (BuildingRecord& b : building_records) {
        if (b.state == BUILDING_STATE_FREE) continue;
        b.state = BUILDING_STATE_IN_USE;
        if (b.type == BUILDING_PREFECTURE) {
            b.num_workers = static_cast<int16_t>(building_model_row(b.type).laborers);
            b.houses_covered = 100;
        }
    }
    route_grid_build_citizen();
    serve_houses();
    return 1;
}

void BM_HouseEvolvePass(benchmark::State& state) {
    if (!lay_out_city()) return state.SkipWithError("no model in the kit");
    for (auto _ : state) house_evolve_all();
    state.counters["houses"] = houses();
}

void BM_HouseRoomMigrationEviction(benchmark::State& state) {
    if (!lay_out_city()) return state.SkipWithError("no model in the kit");
    for (auto _ : state) {
        house_update_room();
        migration_update();
        house_evict_overcrowded();
        state.PauseTiming();
        figure_clear_all();
        serve_houses();
        state.ResumeTiming();
    }
    state.counters["houses"] = houses();
}

void BM_FigureGeneration(benchmark::State& state) {
    if (!lay_out_city()) return state.SkipWithError("no model in the kit");
    for (auto _ : state) {
        building_generate_figures();
        state.PauseTiming();
        figure_clear_all();
        state.ResumeTiming();
    }
}

// A week: 50 city ticks, each followed by the figures' tick.
void BM_CityWeekWithWalkers(benchmark::State& state) {
    if (!lay_out_city()) return state.SkipWithError("no model in the kit");
    sim_clock_reset();
    for (auto _ : state) {
        for (int32_t t = 0; t < SIM_TICKS_PER_WEEK; t++) {
            sim_tick_run();
            figure_update_all();
        }
        state.PauseTiming();
        serve_houses();
        state.ResumeTiming();
    }
    int32_t figures = 0;
    for (const FigureRecord& f : figure_records) figures += f.state != FIGURE_STATE_FREE;
    state.counters["figures"] = figures;
}

BENCHMARK(BM_HouseEvolvePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseRoomMigrationEviction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FigureGeneration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityWeekWithWalkers)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
