// A full city run headless: a 160 x 160 map built with the construction
// tools (about 1200 houses, settled, 100 fountains, 30 warehouses, 20
// granaries, 200 workshops, markets, theatres, temples, schools, prefectures,
// engineers, barbers, doctors and a chain of 10 reservoirs) with about 1000
// live figures,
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
#include <cstdlib>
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
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {

// The kit copied into a folder of its own, set up once for every benchmark
// and removed when the program ends (a copy of the kit is 90 MB). Each
// benchmark enters it again: the one run before may have gone elsewhere.
char kit_copy[] = "/tmp/zvbench.XXXXXX";
bool enter_kit() {
    static const bool ready = [] {
        if (!mkdtemp(kit_copy)) return false;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(kit_copy, ec);
        });
        std::error_code ec;
        std::filesystem::copy(ZV_KIT_DIR, kit_copy, std::filesystem::copy_options::recursive, ec);
        return !ec && chdir(kit_copy) == 0 && headless_setup();
    }();
    if (!ready || chdir(kit_copy) != 0) return false;
    file_remember_start_dir();
    return true;
}

// A plain 160 x 160 map with a pond by its west edge for the first
// reservoir, entry and exit at the west end of the first street.
bool start_plain_map(int32_t entry_y) {
    // The new map's tile randoms come from the generator: the same seeds
    // make the same map each time.
    rand_seed();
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

// Ten bands, each a street, a row of houses and a row of two-tile buildings
// that face the next street: the houses stand one deep, so they never merge
// into blocks, and every workplace lies beside houses its labour seekers
// reach. Cross streets every ten tiles cut the bands into short blocks: a
// walker holds a route on its way to its first roaming point and on its way
// home, and over long blocks those ways grew to 25 steps and more, so that
// the walkers alone held most of the 600 routes.
constexpr int32_t BANDS = 10;
constexpr int32_t LAST_STREET = FIRST_STREET + 4 * BANDS;
constexpr int32_t CROSS_STREETS[] = {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 111, 121, 131, 141, 151, 157};

bool on_cross_street(int32_t x) {
    for (int32_t c : CROSS_STREETS)
        if (x == c) return true;
    return false;
}

// A house row tile by its place in all rows: a fountain, a walker's
// building (prefectures most, whose prefects roam longest and come out
// again the week after they are back), or a house.
int32_t house_row_tool(int32_t i) {
    if (i % 14 == 7) return BUILDING_FOUNTAIN;
    if (i % 11 == 3) {
        static constexpr int32_t services[] = {BUILDING_PREFECTURE, BUILDING_ENGINEER_POST, BUILDING_PREFECTURE,
                                               BUILDING_PREFECTURE, BUILDING_BARBER,        BUILDING_PREFECTURE,
                                               BUILDING_ENGINEER_POST, BUILDING_CLINIC};
        return services[(i / 11) % 8];
    }
    return BUILDING_HOUSE_L0;
}

// The k-th of the two-tile buildings: 8 in 11 workshops (the 200 whose
// carts the cart benchmark sends), then a temple of each god in turn, a
// school (four children a time) and a market or a theatre.
int32_t two_tile_tool(int32_t k) {
    int32_t r = k % 11;
    if (r < 8) return k % 2 ? BUILDING_FURNITURE_WORKSHOP : BUILDING_POTTERY_WORKSHOP;
    if (r == 8) return BUILDING_SMALL_TEMPLE_FARM + (k / 11) % 5;
    if (r == 9) return BUILDING_SCHOOL;
    return (k / 11) % 2 ? BUILDING_MARKET : BUILDING_THEATRE;
}

bool build_full_city() {
    if (!start_plain_map(FIRST_STREET)) return false;
    for (int32_t y = FIRST_STREET; y <= LAST_STREET; y += 4) headless_build(BUILDING_ROAD, 0, y, 157, y);
    for (int32_t x : CROSS_STREETS) headless_build(BUILDING_ROAD, x, FIRST_STREET, x, LAST_STREET);
    int32_t i = 0, slot = 0, placed = 0;
    for (int32_t b = 0; b < BANDS; b++) {
        int32_t y = FIRST_STREET + 4 * b + 1;
        for (int32_t x = 2; x < 157; x++) {
            if (on_cross_street(x)) continue;
            int32_t tool = house_row_tool(i++);
            if (tool != BUILDING_NONE) headless_build(tool, x, y, x, y);
        }
        for (int32_t x = 2; x + 1 < 157; x += 2) {
            if (on_cross_street(x)) x++;
            if (on_cross_street(x + 1)) continue;
            // 4 in 9 of the 620 places, spread along the rows.
            if (slot++ % 9 < 4) headless_build(two_tile_tool(placed++), x, y + 1, x, y + 1);
        }
    }
    // The stores face the last street: 30 warehouses and 20 granaries.
    for (int32_t m = 0; m < 50; m++)
        headless_build(m % 5 == 1 || m % 5 == 3 ? BUILDING_GRANARY : BUILDING_WAREHOUSE, 2 + 3 * m, LAST_STREET + 1,
                       2 + 3 * m, LAST_STREET + 1);
    // Ten reservoirs from the pond, each joined to the last by an aqueduct.
    for (int32_t k = 0; k < 9; k++) headless_build(BUILDING_AQUEDUCT_RESERVOIR, 10 + 8 * k, 150, 18 + 8 * k, 150);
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
// up to the full city's 1000: a labour seeker from every workplace that has
// none out (they roam the streets, a route only on their ways out and home), then goods carts
// walking back from a delivery between two street corners while the route
// pool has room. Topped up outside the timing; they walk as any figure does.
constexpr int32_t FULL_CITY_FIGURES = 1000;
// Routes left to the city's walkers, which need one on their ways out and
// home (a walker that finds none roams from where it stands, or vanishes
// on its way home).
constexpr int32_t ROUTES_KEPT_FREE = 30;
// Carts come out a few a tick, as a city sends them: 450 route searches in
// one tick would be the benchmark's own burst, not the city's.
constexpr int32_t CARTS_PER_TICK = 20;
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
        if (b.state != BUILDING_STATE_IN_USE || b.house_size || b.type == BUILDING_WAREHOUSE_SPACE) continue;
        const FigureRecord* out = figure_get(b.figure_id2);
        if (out && out->state == FIGURE_STATE_ALIVE) continue;
        if (!map_best_road_tile(b.x, b.y, b.size)) continue;
        // A link to a figure gone is cleared by the first call, the seeker sent by the second.
        building_spawn_labour_seeker(id);
        if (!b.figure_id2) building_spawn_labour_seeker(id);
        alive += building_records[id].figure_id2 != 0;
    }
    int32_t routes = 0;
    for (int16_t owner : figure_route_owner) routes += owner != 0;
    // Tiles of the long streets.
    static constexpr int32_t streets[] = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
    constexpr uint32_t STREETS = uint32_t(sizeof streets / sizeof streets[0]);
    for (int32_t sent = 0; sent < CARTS_PER_TICK && alive < FULL_CITY_FIGURES && routes < ROUTE_CAPACITY - ROUTES_KEPT_FREE;
         sent++, alive++, routes++) {
        int32_t x = int32_t(next_random(&top_up_seed) % 158u);
        int32_t y = streets[next_random(&top_up_seed) % STREETS];
        FigureRecord* f = figure_get(figure_create(CITY_PLAYER, FIGURE_CART_PUSHER, x, y, 0));
        if (!f) return;
        f->action_state = ACTION_CART_RETURNING;
        f->resource = 1;
        f->destination_x = uint8_t(next_random(&top_up_seed) % 158u);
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

// The figure counts of a run: the fewest, the most and the mean alive after
// any tick.
struct FigureRange {
    int32_t least = FIGURE_CAPACITY, most = 0;
    double sum = 0, ticks = 0;
    void see() {
        int32_t n = live_figures();
        least = std::min(least, n);
        most = std::max(most, n);
        sum += n;
        ticks++;
    }
    void report(benchmark::State& state) const {
        state.counters["figures_least"] = least;
        state.counters["figures_most"] = most;
        state.counters["figures_mean"] = ticks > 0 ? sum / ticks : 0;
    }
};

using Clock = std::chrono::steady_clock;

int32_t houses_in_use() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records) n += b.state == BUILDING_STATE_IN_USE && b.house_size;
    return n;
}

// This thread's processor time: the waits of a loaded machine do not count.
double thread_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Every tick timed on its own over 100 weeks: the slowest of each tick index
// 0..49 in processor time, and the slowest tick that steps no week (the
// ordinary ticks) in processor and wall time. The city's first week runs
// before: its buildings go into use, the figures are sent out for the
// first time and, in the first run, every table is touched for the first
// time in the process; its slowest tick is reported on its own. The run is the same each time
// (fixed seeds): it is made three times and each tick keeps its fastest
// time, so that a tick the machine's other load interrupted does not stand
// for the city; ticks_differing counts the ticks whose figure count was not
// the same in every run (0 when the runs were one city).
constexpr int32_t MEASURED_TICKS = 100 * 50;
constexpr int32_t RUNS = 3;

void BM_FullCityTicksByIndex(benchmark::State& state) {
    static std::array<double, MEASURED_TICKS> cpu_best, wall_best;
    static std::array<int32_t, MEASURED_TICKS> index_of, alive_after;
    cpu_best.fill(1e12);
    wall_best.fill(1e12);
    double first_week = 0;
    int32_t differing = 0;
    FigureRange range;
    for (auto _ : state) {
        for (int32_t run = 0; run < RUNS; run++) {
            top_up_seed = 11;
            if (!enter_kit() || !build_full_city()) {
                state.SkipWithError("the city could not be built");
                return;
            }
            double week_max = 0;
            for (int32_t t = 0; t < 50; t++) {
                top_up_figures();
                double cpu = thread_us();
                headless_tick();
                week_max = std::max(week_max, thread_us() - cpu);
            }
            first_week = std::max(first_week, week_max);
            state.counters["houses_start"] = houses_in_use();
            state.counters["population_start"] = city_records[CITY_PLAYER].population;
            for (int32_t t = 0; t < MEASURED_TICKS; t++) {
                top_up_figures();
                index_of[size_t(t)] = tick;
                auto start = Clock::now();
                double cpu = thread_us();
                headless_tick();
                double cpu_us = thread_us() - cpu;
                double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                cpu_best[size_t(t)] = std::min(cpu_best[size_t(t)], cpu_us);
                wall_best[size_t(t)] = std::min(wall_best[size_t(t)], us);
                int32_t alive = live_figures();
                if (run == 0) alive_after[size_t(t)] = alive;
                else differing += alive != alive_after[size_t(t)];
                range.see();
            }
        }
    }
    std::array<double, 50> slowest{};
    double ordinary = 0, ordinary_cpu = 0, cpu_total = 0;
    for (size_t t = 0; t < cpu_best.size(); t++) {
        size_t index = size_t(index_of[t]);
        slowest[index] = std::max(slowest[index], cpu_best[t]);
        cpu_total += cpu_best[t];
        if (index != 49) {
            ordinary = std::max(ordinary, wall_best[t]);
            ordinary_cpu = std::max(ordinary_cpu, cpu_best[t]);
        }
    }
    for (size_t i = 0; i < slowest.size(); i++) {
        char name[32];
        std::snprintf(name, sizeof name, "max_cpu_us_tick_%02zu", i);
        state.counters[name] = slowest[i];
    }
    state.counters["max_us_ordinary_tick"] = ordinary;
    state.counters["max_cpu_us_ordinary_tick"] = ordinary_cpu;
    state.counters["max_cpu_us_first_week"] = first_week;
    state.counters["cpu_us_per_tick"] = cpu_total / MEASURED_TICKS;
    state.counters["ticks_differing"] = differing;
    state.counters["houses_end"] = houses_in_use();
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
    // The first save implodes every chunk row; each later one follows a
    // month of play, as the autosave does, and re-implodes what it changed.
    double first = thread_us();
    savegame_save("last.sav");
    state.counters["cpu_ms_first_save"] = (thread_us() - first) / 1e3;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t t = 0; t < 16 * 50; t++) {
            top_up_figures();
            headless_tick();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(savegame_save("last.sav"));
    }
    report_city(state);
}
BENCHMARK(BM_FullCityAutosave)->Iterations(12)->Unit(benchmark::kMillisecond);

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
