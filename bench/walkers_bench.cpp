// The figure tick with the figure array full: on a 160 x 160 map with a
// road every 8 tiles, the editor's 25 map flags and 20 river drifters, and
// either 954 priests roaming the roads from their temples (the array full),
// or as many immigrants as the route pool holds routes (599) walking from
// the map's corner to houses across the map (roamers route their first leg,
// so they would take routes from the same pool). Each benchmark
// iteration is one tick; the p99 of the ticks is reported beside the mean,
// as wall time and as processor time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "figures/action_migrant.h"
#include "figures/action_service.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/figure_tick.h"
#include "figures/movement.h"
#include "city/city_update.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_table.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "shell/game_mode.h"
#include "tick_times.h"

namespace {

constexpr int32_t SIDE = 160;
constexpr int32_t STREET = 8;  // a road every 8 tiles both ways
constexpr int32_t SCENE_TICKS = 300;  // ticks measured before the scene is laid out again

uint32_t lcg(uint32_t* r) {
    *r = *r * 1103515245u + 12345u;
    return *r >> 8;
}

void lay_out_map() {
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
    city_records_reset();
    map_geometry_set_size(SIDE, SIDE);
    map_terrain.fill(0);
    // The figure array is cleared, so are the tiles' lists of it: lists left
    // by the benchmark before would name figures that are no more.
    map_figure_ids.fill(0);
    for (int32_t y = 0; y < SIDE; y++) {
        for (int32_t x = 0; x < SIDE; x++) {
            if (x % STREET == 0 || y % STREET == 0) map_terrain[map_grid_offset(x, y)] = TERRAIN_ROAD;
        }
    }
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    // The editor's figures: 25 flags (off the map until points are set) and
    // the river drifters, which the editor always has.
    figure_reset_for_new_map();
    int32_t mode = editor_mode;
    editor_mode = 1;
    figure_create_map_start(1, 1, 1);
    editor_mode = mode;
}

// A building record standing by the road at (x, y) with one walker of it.
int32_t home_at(int32_t type, int32_t x, int32_t y) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    if (BuildingRecord* b = building_get(id)) b->state = BUILDING_STATE_IN_USE;
    return id;
}

void add_priest(uint32_t* r) {
    int32_t street = static_cast<int32_t>(lcg(r) % (SIDE / STREET)) * STREET;
    int32_t along = 1 + static_cast<int32_t>(lcg(r) % (SIDE - 2));
    int32_t temple = home_at(BUILDING_SMALL_TEMPLE_FARM, along, street + 1);
    int32_t id = figure_create(CITY_PLAYER, FIGURE_PRIEST, along, street, 0);
    FigureRecord* f = figure_get(id);
    if (!f || !temple) return;
    f->agent_for = static_cast<int16_t>(temple);
    f->action_state = ACTION_ROAMING;
    building_records[temple].figure_id = static_cast<int16_t>(id);
    figure_current_id = id;
    figure_roam_start(id);
}

// An immigrant from the corner to a house at the far side of the map,
// leaving after a delay as migration staggers them.
void add_immigrant(uint32_t* r) {
    // Beside one of the five streets nearest the far edge, in the lower half.
    int32_t street = SIDE - STREET - STREET * static_cast<int32_t>(lcg(r) % 5);
    int32_t y = SIDE / 2 + static_cast<int32_t>(lcg(r) % (SIDE / 2 - 2));
    if (y % STREET == 0) y++;
    int32_t house = home_at(BUILDING_HOUSE_L0, street + 1, y);
    BuildingRecord* h = building_get(house);
    int32_t id = figure_create(CITY_PLAYER, FIGURE_IMMIGRANT, 0, 0, 0);
    FigureRecord* f = figure_get(id);
    if (!f || !h) return;
    h->house_size = h->size = 1;
    f->action_state = ACTION_IMMIGRANT_CREATED;
    f->immigrant_to = static_cast<int16_t>(house);
    f->people = 4;
    // Each takes its route on the tick its walk starts: the starts spread
    // over 128 ticks as the houses' random delays spread them.
    f->wait_ticks = static_cast<int16_t>(1 + lcg(r) % 128);
    h->immigrant_figure_id = static_cast<int16_t>(id);
}

int32_t figures_alive() {
    int32_t n = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) n += figure_records[id].state != FIGURE_STATE_FREE;
    return n;
}

void lay_out(int routed) {
    lay_out_map();
    uint32_t r = 11;
    int32_t walkers_routed = routed ? ROUTE_CAPACITY - 1 : 0;
    for (int32_t i = 0; i < walkers_routed; i++) add_immigrant(&r);
    // Roamers route their first leg too: with the pool given to the
    // immigrants, the routed scene has them alone.
    if (!routed) {
        while (figures_alive() < FIGURE_CAPACITY - 1) add_priest(&r);
    }
}

void run(benchmark::State& state, int routed) {
    TickTimes times;
    lay_out(routed);
    int32_t tick_in_scene = 0;
    for (auto _ : state) {
        if (tick_in_scene == SCENE_TICKS) {
            state.PauseTiming();
            lay_out(routed);
            tick_in_scene = 0;
            state.ResumeTiming();
        }
        times.start();
        figure_update_all();
        times.stop();
        tick_in_scene++;
    }
    times.report(state);
    state.counters["figures"] = figure_live_count;
    int32_t immigrants = 0;
    for (const FigureRecord& f : figure_records) immigrants += f.state && f.type == FIGURE_IMMIGRANT;
    state.counters["immigrants"] = immigrants;
}

void BM_FigureTickRoamingWalkers(benchmark::State& state) { run(state, 0); }
void BM_FigureTickRoutedWalkers(benchmark::State& state) { run(state, 1); }

BENCHMARK(BM_FigureTickRoamingWalkers)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(3);
BENCHMARK(BM_FigureTickRoutedWalkers)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(3);

}  // namespace
