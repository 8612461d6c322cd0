// A battle on an open 160 x 160 map: about 450 invaders in 29 armies
// against six legions of 16 with four towers and their ballistas. Each
// iteration is one figure tick and one formation pass; the p99 of the
// iterations is reported beside their mean, as wall and processor time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_table.h"
#include "map/routing.h"
#include "tick_times.h"

namespace {

constexpr int32_t SIDE = 160;

// Creates one figure, then overwrites its formation, action state and side. Returns 0 if the new
// id has no record.
int32_t place(int32_t type, int32_t formation, int32_t x, int32_t y, int32_t state, int32_t friendly) {
    int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    f->formation_id = static_cast<int16_t>(formation);
    f->action_state = static_cast<uint8_t>(state);
    f->is_friendly = static_cast<uint8_t>(friendly);
    return id;
}

// Rebuilds the whole battle from cleared tables, so it can run again in mid-benchmark. The map
// size and cleared grids come first, because the route grids are built over them.
void setup_battle() {
    map_geometry_set_size(SIDE, SIDE);
    map_grids_clear();
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
    formation_clear_all();
    formation_invasion_tables_clear();
    city_current = CITY_PLAYER;
    city_records_reset();
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    for (int32_t i = 1; i <= 6; i++) {
        FormationRecord& m = formations[i];
        m.in_use = m.is_legion = 1;
        // i % 3 runs 1, 2, 0, 1, 2, 0, so each of three consecutive figure types gets two legions.
        m.figure_type = static_cast<int16_t>(FIGURE_LEGION_JAVELIN + (i % 3));
        m.layout = FORMATION_LAYOUT_BLOCK;
        m.morale = 80;
        // Legions stand at x = 60 to 110 with their destination on their own tile, all 16 figures
        // stacked there.
        m.destination_x = m.x = static_cast<uint8_t>(50 + 10 * i);
        m.destination_y = m.y = 80;
        for (int32_t k = 0; k < 16; k++) place(m.figure_type, i, m.x, m.y, 83, 1);
    }
    for (int32_t t = 0; t < 4; t++) {
        int32_t tower = building_create(CITY_PLAYER, BUILDING_TOWER, 40 + 25 * t, 70);
        BuildingRecord* b = building_get(tower);
        b->state = BUILDING_STATE_IN_USE;
        b->num_workers = 6;
        b->figure_id = static_cast<int16_t>(place(FIGURE_TOWER_SENTRY, 0, b->x, b->y, 170, 1));
        // Building and figure point at each other: the tower holds the figure's id, the figure
        // holds the tower's.
        figure_get(b->figure_id)->agent_for = static_cast<int16_t>(tower);
        int32_t ballista = place(FIGURE_BALLISTA, 0, b->x, b->y, 180, 1);
        b->figure_id4 = static_cast<int16_t>(ballista);
        figure_get(ballista)->agent_for = static_cast<int16_t>(tower);
    }
    int32_t invaders = 0;
    // 29 armies of 16 would be 464, so the cap bites in the last one: 28 full armies make 448 and
    // the 29th gets 2.
    for (int32_t a = 0; a < 29 && invaders < 450; a++) {
        int32_t type = a % 3 == 0 ? FIGURE_ENEMY_43 : FIGURE_ENEMY_44;
        // Armies 0 to 27 line up at x = 10 to 145 on y = 140; army 28 wraps to x = 10, y = 136.
        int32_t x = 10 + 5 * (a % 28), y = 140 - 4 * (a / 28);
        int32_t f = formation_create(type, FORMATION_LAYOUT_MOB, 0, x, y);
        formation_set_army(f, 2, 0, 5, a / 10, 1 + a / 10);
        for (int32_t k = 0; k < 16 && invaders < 450; k++, invaders++) {
            int32_t id = place(type, f, x, y, 151, 0);
            // Staggers the wait counters 0 to 15 within an army.
            if (FigureRecord* s = figure_get(id)) s->wait_ticks = static_cast<int16_t>(k);
        }
    }
    formation_update_all(0);
}

void BM_BattleTickAndFormationPass(benchmark::State& state) {
    TickTimes times;
    int32_t ticks = 0;
    setup_battle();
    for (auto _ : state) {
        // The first battle lasts 600 iterations; later ones last 601, as the rebuilding iteration
        // still runs its tick with ticks at 0.
        if (++ticks > 600) {
            state.PauseTiming();
            setup_battle();
            ticks = 0;
            state.ResumeTiming();
        }
        times.start();
        figure_update_all();
        // The argument alternates between 1 and 0 from tick to tick.
        formation_update_all(ticks & 1);
        times.stop();
    }
    times.report(state);
    state.counters["figures"] = figure_live_count;
}
// A fixed iteration count makes every repetition cover the same stretch of battle, with rebuilds
// at iterations 601, 1202, 1803 and 2404.
BENCHMARK(BM_BattleTickAndFormationPass)->Iterations(3000)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
