// A full city run headless: a 160 x 160 map built with the construction
// tools (1200 house plots, settled, 100 fountains, 30 warehouses, 20
// granaries, 262 workshops, markets, theatres, prefectures and a chain of 10
// reservoirs) with 1000 live figures,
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
#include <ctime>
#include <filesystem>
#include <string>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/figure_spawn.h"
#include "city/population.h"
#include "city/road_network.h"
#include "city/sim_tick.h"
#include "city/water_supply.h"
#include "figures/action_cart.h"
#include "figures/action_migrant.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/route.h"
#include "headless.h"
#include "map/brush.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "map/route_table.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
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
    // Three more streets of workshops, 78 to a street: every workshop's cart
    // can be sent out at once.
    for (int32_t y : {68, 72, 76}) {
        headless_build(BUILDING_ROAD, 0, y, 158, y);
        row(y == 72 ? BUILDING_FURNITURE_WORKSHOP : BUILDING_POTTERY_WORKSHOP, 78, 2, y + 1, 2);
    }
    headless_build(BUILDING_ROAD, 1, 64, 1, 76);
    // The people the immigrants would bring over the first years, in every
    // house at once, so that the city works from its first week.
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& h = building_records[id];
        if (h.state != BUILDING_STATE_FREE && h.house_size)
            population_change(CITY_PLAYER, figure_migrants_move_in(id, 1000, 0));
    }
    return true;
}

// The city's own figures and, where they are fewer, more of the same kinds
// up to the full city's 1000: a labour seeker from every building that has
// none out (they roam the streets, no route needed), then goods carts
// walking back from a delivery between two street corners while the route
// pool has room. Topped up outside the timing; they walk as any figure does.
constexpr int32_t FULL_CITY_FIGURES = 1000;
constexpr int32_t ROUTES_KEPT_FREE = 50;
uint32_t top_up_seed = 11;

uint32_t next_random(uint32_t* r) {
    *r = *r * 1103515245u + 12345u;
    return *r >> 8;
}

int32_t count_alive() {
    int32_t alive = 0;
    for (const FigureRecord& f : figure_records) alive += f.state == FIGURE_STATE_ALIVE;
    return alive;
}

void top_up_figures() {
    int32_t alive = count_alive();
    for (int32_t id = 1; id < BUILDING_CAPACITY && alive < FULL_CITY_FIGURES; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.house_size || b.figure_id2) continue;
        if (!map_best_road_tile(b.x, b.y, b.size)) continue;
        building_spawn_labour_seeker(id);
        alive += building_records[id].figure_id2 != 0;
    }
    int32_t routes = 0;
    for (int16_t owner : figure_route_owner) routes += owner != 0;
    // Street corners of the house bands, the trade streets and the workshop streets.
    static constexpr int32_t streets[] = {4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 60, 64, 68, 72, 76};
    constexpr uint32_t STREETS = uint32_t(sizeof streets / sizeof streets[0]);
    for (; alive < FULL_CITY_FIGURES && routes < ROUTE_CAPACITY - ROUTES_KEPT_FREE; alive++, routes++) {
        int32_t x = 1 + int32_t(next_random(&top_up_seed) % 157u);
        int32_t y = streets[next_random(&top_up_seed) % STREETS];
        FigureRecord* f = figure_get(figure_create(CITY_PLAYER, FIGURE_CART_PUSHER, x, y, 0));
        if (!f) return;
        f->action_state = ACTION_CART_RETURNING;
        f->resource = 1;
        f->destination_x = uint8_t(1 + next_random(&top_up_seed) % 157u);
        f->destination_y = uint8_t(streets[next_random(&top_up_seed) % STREETS]);
    }
}

int32_t records_in_use() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records) n += b.state != BUILDING_STATE_FREE;
    return n;
}

int32_t live_figures() { return count_alive(); }

void report_city(benchmark::State& state) {
    state.counters["buildings"] = records_in_use();
    state.counters["figures"] = live_figures();
    state.counters["population"] = city_records[CITY_PLAYER].population;
    int32_t held = 0;
    for (const FigureRecord& f : figure_records) held += f.state != FIGURE_STATE_FREE;
    state.counters["figure_records_held"] = held;
}

// The figure counts of a run: the fewest and most alive after any tick.
struct FigureRange {
    int32_t least = FIGURE_CAPACITY, most = 0;
    void see() {
        int32_t n = live_figures();
        least = std::min(least, n);
        most = std::max(most, n);
    }
    void report(benchmark::State& state) const {
        state.counters["figures_least"] = least;
        state.counters["figures_most"] = most;
    }
};

using Clock = std::chrono::steady_clock;

// Every tick timed on its own over 100 weeks: the slowest of each tick index
// 0..49, and the slowest tick that steps no week (the ordinary ticks).
void BM_FullCityTicksByIndex(benchmark::State& state) {
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    std::array<double, 50> slowest{};
    // Wall time per tick index, and the process CPU time of the slowest
    // ordinary tick: on a loaded machine the wall time also holds the waits.
    double ordinary = 0, ordinary_cpu = 0, cpu_total = 0;
    FigureRange range;
    for (auto _ : state) {
        for (int32_t t = 0; t < 100 * 50; t++) {
            top_up_figures();
            int32_t index = tick;
            auto start = Clock::now();
            std::clock_t cpu = std::clock();
            headless_tick();
            double cpu_us = double(std::clock() - cpu) * 1e6 / CLOCKS_PER_SEC;
            cpu_total += cpu_us;
            double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            slowest[size_t(index)] = std::max(slowest[size_t(index)], us);
            if (index != 49) {
                ordinary = std::max(ordinary, us);
                ordinary_cpu = std::max(ordinary_cpu, cpu_us);
            }
            range.see();
        }
    }
    for (size_t i = 0; i < slowest.size(); i++) {
        char name[24];
        std::snprintf(name, sizeof name, "max_us_tick_%02zu", i);
        state.counters[name] = slowest[i];
    }
    state.counters["max_us_ordinary_tick"] = ordinary;
    state.counters["max_cpu_us_ordinary_tick"] = ordinary_cpu;
    state.counters["cpu_us_per_tick"] = cpu_total / (100 * 50);
    range.report(state);
    report_city(state);
}
BENCHMARK(BM_FullCityTicksByIndex)->Iterations(1)->Unit(benchmark::kMillisecond);

// The month's autosave: every row gathered, the chunks compressed, the file written.
void BM_FullCityAutosave(benchmark::State& state) {
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    for (int32_t t = 0; t < 16 * 50; t++) {
        top_up_figures();
        headless_tick();
    }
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
    for (int32_t t = 0; t < 4 * 16 * 50; t++) {  // the first months run
        if (full) top_up_figures();
        headless_tick();
    }
    FigureRange range;
    for (auto _ : state) {
        if (full) {
            state.PauseTiming();
            top_up_figures();
            state.ResumeTiming();
        }
        headless_tick();
        if (full) range.see();
    }
    state.SetItemsProcessed(state.iterations());
    if (full) range.report(state);
    report_city(state);
}
BENCHMARK(BM_TickRate)->ArgName("full")->Arg(0)->Arg(1)->MeasureProcessCPUTime();

// Every workshop's cart waiting at its door with its load, all ready to look
// for a warehouse, granary or workshop in the same tick: one figure tick of
// the city with 200 such searches (carts 1) and with the carts just waiting
// (carts 0).
void BM_CartsSearchingInOneTick(benchmark::State& state) {
    const bool searching = state.range(0) == 1;
    if (!enter_kit() || !build_full_city()) {
        state.SkipWithError("the city could not be built");
        return;
    }
    // A week for the buildings to go into use.
    for (int32_t t = 0; t < 50; t++) headless_tick();
    std::array<int16_t, 200> homes{};
    std::array<int16_t, 200> loads{};
    size_t n = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY && n < homes.size(); id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || !map_best_road_tile(b.x, b.y, b.size)) continue;
        if (b.type != BUILDING_POTTERY_WORKSHOP && b.type != BUILDING_FURNITURE_WORKSHOP) continue;
        loads[n] = int16_t(b.type == BUILDING_POTTERY_WORKSHOP ? RESOURCE_POTTERY : RESOURCE_FURNITURE);
        homes[n++] = int16_t(id);
    }
    if (n < homes.size()) {
        char why[64];
        std::snprintf(why, sizeof why, "only %zu workshops by a road", n);
        state.SkipWithError(why);
        return;
    }
    std::array<int16_t, 200> carts{};
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t k = 0; k < homes.size(); k++) {
            BuildingRecord& b = building_records[homes[k]];
            FigureRecord* f = figure_get(carts[k]);
            if (!f || f->state != FIGURE_STATE_ALIVE || f->type != FIGURE_CART_PUSHER || b.figure_id != carts[k]) {
                if (!map_best_road_tile(b.x, b.y, b.size)) continue;
                carts[k] = int16_t(figure_create(CITY_PLAYER, FIGURE_CART_PUSHER, map_result_x, map_result_y, 0));
                f = figure_get(carts[k]);
                if (!f) continue;
                f->agent_for = homes[k];
                f->resource = uint8_t(loads[k]);
                b.figure_id = carts[k];
            }
            figure_release_route(carts[k]);
            f->action_state = ACTION_CART_WAITING;
            f->wait_ticks = int16_t(searching ? 30 : 0);
        }
        state.ResumeTiming();
        figure_update_all();
    }
    state.counters["carts"] = double(homes.size());
    report_city(state);
}
BENCHMARK(BM_CartsSearchingInOneTick)->ArgName("carts")->Arg(0)->Arg(1);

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
