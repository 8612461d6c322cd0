// A full city run headless: a 160 x 160 map built with the construction
// tools (1200 house plots, 100 fountains, 30 warehouses, 20 granaries,
// workshops, markets, theatres, prefectures and a chain of 10 reservoirs),
// its ticks timed one by one over 100 weeks, its monthly autosave, its tick
// rate beside an empty city's, and the costly corners: a walled-off exit, a
// chain of 50 reservoirs and a road grid of thousands of tiles.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/road_network.h"
#include "city/sim_tick.h"
#include "city/water_supply.h"
#include "figures/figure.h"
#include "headless.h"
#include "map/brush.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"

namespace {

// The kit copied into a folder of its own, set up once for every benchmark.
bool enter_kit() {
    static const bool ready = [] {
        char tmpl[] = "/tmp/zvbench.XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        std::error_code ec;
        std::filesystem::copy(ZV_KIT_DIR, tmpl, std::filesystem::copy_options::recursive, ec);
        return !ec && chdir(tmpl) == 0 && headless_setup();
    }();
    return ready;
}

// A plain 160 x 160 map with a pond by its west edge for the first
// reservoir, entry and exit at the west end of the first street.
bool start_plain_map(int32_t entry_y) {
    editor_mode = 1;
    scenario_init("", 5);
    editor_tool = 0;
    editor_brush_size = 4;
    editor_brush_apply(TOOL_WATER, 4, 150);
    ScenarioSettings& s = scenario_map_settings;
    s.initial_funds = 2000000;
    s.entry_x = s.exit_x = 0;
    s.entry_y = s.exit_y = static_cast<int16_t>(entry_y);
    if (mapfile_save("bench_city.map") != 0) return false;
    std::string error;
    return headless_start("bench_city.map", &error);
}

constexpr int32_t FIRST_STREET = 4;

// A row of buildings of one tool along a street, every step tiles.
void row(int32_t tool, int32_t count, int32_t x0, int32_t y, int32_t step) {
    for (int32_t k = 0; k < count; k++) headless_build(tool, x0 + k * step, y, x0 + k * step, y);
}

bool build_full_city() {
    if (!start_plain_map(FIRST_STREET)) return false;
    // Eight bands of two house rows between nine streets, x 2..76: 1200 plots
    // less the fountains, twelve or thirteen to a band.
    for (int32_t b = 0; b <= 8; b++) headless_build(BUILDING_ROAD, 0, FIRST_STREET + 4 * b, 158, FIRST_STREET + 4 * b);
    for (int32_t b = 0; b < 8; b++) {
        int32_t y = FIRST_STREET + 4 * b + 1;
        for (int32_t k = 0; k < 13 - (b % 2); k++) headless_build(BUILDING_FOUNTAIN, 4 + 6 * k, y + (k % 2), 4 + 6 * k, y + (k % 2));
        headless_build(BUILDING_HOUSE_L0, 2, y, 76, y + 1);
    }
    // Streets of trade below the houses, each with a row of buildings.
    for (int32_t y = 44; y <= 64; y += 4) headless_build(BUILDING_ROAD, 0, y, 158, y);
    headless_build(BUILDING_ROAD, 1, FIRST_STREET, 1, 64);
    headless_build(BUILDING_ROAD, 158, FIRST_STREET, 158, 64);
    row(BUILDING_WAREHOUSE, 30, 2, 45, 4);
    row(BUILDING_POTTERY_WORKSHOP, 9, 122, 45, 4);
    row(BUILDING_GRANARY, 20, 2, 49, 4);
    row(BUILDING_FURNITURE_WORKSHOP, 19, 82, 49, 4);
    row(BUILDING_MARKET, 50, 2, 53, 3);
    row(BUILDING_THEATRE, 50, 2, 57, 3);
    row(BUILDING_PREFECTURE, 75, 2, 61, 2);
    row(BUILDING_ENGINEER_POST, 75, 3, 61, 2);
    // Ten reservoirs from the pond, each joined to the last by an aqueduct.
    for (int32_t k = 0; k < 9; k++) headless_build(BUILDING_AQUEDUCT_RESERVOIR, 10 + 8 * k, 150, 18 + 8 * k, 150);
    return true;
}

int32_t records_in_use() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records) n += b.state != BUILDING_STATE_FREE;
    return n;
}

int32_t live_figures() {
    int32_t n = 0;
    for (const FigureRecord& f : figure_records) n += f.state == FIGURE_STATE_ALIVE;
    return n;
}

void report_city(benchmark::State& state) {
    state.counters["buildings"] = records_in_use();
    state.counters["figures"] = live_figures();
    state.counters["population"] = city_records[CITY_PLAYER].population;
}

using Clock = std::chrono::steady_clock;

// Every tick timed on its own over 100 weeks: the slowest of each tick index
// 0..49, and the slowest tick that steps no week (the ordinary ticks).
void BM_FullCityTicksByIndex(benchmark::State& state) {
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    std::array<double, 50> slowest{};
    double ordinary = 0;
    for (auto _ : state) {
        for (int32_t t = 0; t < 100 * 50; t++) {
            int32_t index = tick;
            auto start = Clock::now();
            headless_tick();
            double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            slowest[size_t(index)] = std::max(slowest[size_t(index)], us);
            if (index != 49) ordinary = std::max(ordinary, us);
        }
    }
    for (size_t i = 0; i < slowest.size(); i++) {
        char name[24];
        std::snprintf(name, sizeof name, "max_us_tick_%02zu", i);
        state.counters[name] = slowest[i];
    }
    state.counters["max_us_ordinary_tick"] = ordinary;
    report_city(state);
}
BENCHMARK(BM_FullCityTicksByIndex)->Iterations(1)->Unit(benchmark::kMillisecond);

// The month's autosave: every row gathered, the chunks compressed, the file written.
void BM_FullCityAutosave(benchmark::State& state) {
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    for (int32_t t = 0; t < 16 * 50; t++) headless_tick();
    for (auto _ : state) benchmark::DoNotOptimize(savegame_save("last.sav"));
    report_city(state);
}
BENCHMARK(BM_FullCityAutosave)->Unit(benchmark::kMillisecond);

// Ticks a second with nothing drawn, the full city beside an empty map.
void BM_TickRate(benchmark::State& state) {
    bool full = state.range(0) == 1;
    if (!enter_kit() || !(full ? build_full_city() : start_plain_map(FIRST_STREET))) {
        state.SkipWithError("the city could not be built");
        return;
    }
    for (int32_t t = 0; t < 4 * 16 * 50; t++) headless_tick();  // the first immigrants in
    for (auto _ : state) headless_tick();
    state.SetItemsProcessed(state.iterations());
    report_city(state);
}
BENCHMARK(BM_TickRate)->ArgName("full")->Arg(0)->Arg(1);

// The entry walled off from the houses: every immigrant's route search fails.
void BM_WalledOffExit(benchmark::State& state) {
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    headless_build(BUILDING_CLEAR_LAND, 0, 0, 1, 159);
    headless_build(BUILDING_WALL, 0, 0, 0, 159);
    for (auto _ : state) headless_tick();
    state.SetItemsProcessed(state.iterations());
    report_city(state);
}
BENCHMARK(BM_WalledOffExit);

// The weekly water pass over a chain of 50 reservoirs, each filled by the last.
void BM_ReservoirChainOf50(benchmark::State& state) {
    if (!enter_kit() || !start_plain_map(FIRST_STREET)) {
        state.SkipWithError("the map could not be started");
        return;
    }
    // Two rows of 25 joined at the east end, the first beside the pond.
    for (int32_t k = 0; k < 24; k++) headless_build(BUILDING_AQUEDUCT_RESERVOIR, 10 + 6 * k, 150, 16 + 6 * k, 150);
    headless_build(BUILDING_AQUEDUCT_RESERVOIR, 154, 150, 154, 144);
    for (int32_t k = 24; k > 0; k--) headless_build(BUILDING_AQUEDUCT_RESERVOIR, 10 + 6 * k, 144, 4 + 6 * k, 144);
    for (auto _ : state) building_update_water_supply();
    report_city(state);
}
BENCHMARK(BM_ReservoirChainOf50);

// The road networks numbered afresh over a grid of roads every other row
// and column: far more than 1000 tiles queued at once.
void BM_RoadGridNetworks(benchmark::State& state) {
    if (!enter_kit() || !start_plain_map(FIRST_STREET)) {
        state.SkipWithError("the map could not be started");
        return;
    }
    for (int32_t y = 2; y < 158; y += 4) headless_build(BUILDING_ROAD, 1, y, 158, y);
    for (int32_t x = 1; x < 158; x += 4) headless_build(BUILDING_ROAD, x, 2, x, 154);
    for (auto _ : state) network_update_roads();
    report_city(state);
}
BENCHMARK(BM_RoadGridNetworks);

}  // namespace
