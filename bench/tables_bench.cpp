// Speed of the saved tables' hot paths: a week of the tick schedule, the
// creation scan of a nearly full building array, crowded tile lists and the
// model file parser.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "map/building.h"
#include "city/city_update.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "map/grid.h"
#include "map/model.h"
#include "shell/settings.h"

namespace {

// The map is set up once, so each iteration simulates the week after the previous one, not the
// same week again.
void BM_WeekOfTicks(benchmark::State& state) {
    map_geometry_set_size(160, 160);
    city_records_reset();
    building_clear_all();
    // Spreads 1499 wells over ten rows, each on its own tile: i = 151 lands on (1, 1).
    for (int i = 1; i < 1500; i++) building_create(CITY_PLAYER, BUILDING_WELL, i % 150, i / 150);
    sim_clock_reset();
    settings_autosave = 0;  // no saved game at the month changes
    for (auto _ : state) {
        for (int t = 0; t < SIM_TICKS_PER_WEEK; t++) sim_tick_run();
    }
    benchmark::DoNotOptimize(week);
}
BENCHMARK(BM_WeekOfTicks);

void BM_BuildingCreateNearlyFull(benchmark::State& state) {
    map_geometry_set_size(160, 160);
    building_clear_all();
    // Asks for BUILDING_CAPACITY - 2 roads on one tile, so the creation timed below has to find
    // one of the last free records.
    for (int i = 1; i < BUILDING_CAPACITY - 1; i++) building_create(CITY_PLAYER, BUILDING_ROAD, 1, 1);
    for (auto _ : state) {
        int32_t id = building_create(CITY_PLAYER, BUILDING_WELL, 2, 2);
        // Giving the record back keeps the array equally full for the next iteration.
        building_free(id);
    }
}
BENCHMARK(BM_BuildingCreateNearlyFull);

void BM_FigureLinkOnCrowdedTile(benchmark::State& state) {
    map_geometry_set_size(160, 160);
    // Tile lists left by an earlier benchmark would name figures that the next call clears.
    map_figure_ids.fill(0);
    figure_clear_all();
    for (int i = 0; i < state.range(0); i++) figure_create(CITY_PLAYER, FIGURE_PREFECT, 5, 5, 0);
    int32_t id = figure_create(CITY_PLAYER, FIGURE_PREFECT, 5, 5, 0);
    for (auto _ : state) {
        // Unlinking before linking leaves the tile with the same number of figures after every
        // iteration.
        figure_tile_unlink(id);
        figure_tile_link(id);
    }
}
// With the measured figure added, the tile is asked to hold 21 and 999.
BENCHMARK(BM_FigureLinkOnCrowdedTile)->Arg(20)->Arg(998);

// The file is read before the loop, so only parsing is timed.
void BM_ModelParse(benchmark::State& state) {
    std::ifstream in(std::string(ZV_KIT_DIR) + "/zv_model.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    for (auto _ : state) benchmark::DoNotOptimize(model_parse(text.data(), text.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ModelParse);

}  // namespace
