// A city of many goods carts: a 160 x 160 grid of streets every eighth row
// and column, with 100 to 500 carts walking between street corners, and one
// figure tick of all of them per iteration. Carts that arrive are replaced
// outside the timing, so the city keeps its number of carts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "figures/action_cart.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_table.h"
#include "map/routing.h"
#include "map/terrain.h"

namespace {

constexpr int32_t SIDE = 160;
constexpr int32_t BLOCK = 8;

uint32_t lcg(uint32_t* r) {
    *r = *r * 1103515245u + 12345u;
    return *r >> 8;
}

void streets() {
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
    map_geometry_set_size(SIDE, SIDE);
    map_terrain.fill(0);
    map_mark_off_map();
    for (int32_t y = 0; y < SIDE; y++)
        for (int32_t x = 0; x < SIDE; x++)
            if (x % BLOCK == 0 || y % BLOCK == 0) map_terrain[map_grid_offset(x, y)] |= TERRAIN_ROAD;
    map_figure_ids.fill(0);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
}

// A cart on its way back from a delivery, from one street corner to another.
void send_cart(uint32_t* r) {
    int32_t corners = SIDE / BLOCK;
    int32_t x = int32_t(lcg(r) % uint32_t(corners)) * BLOCK, y = int32_t(lcg(r) % uint32_t(corners)) * BLOCK;
    int32_t id = figure_create(city_current, FIGURE_CART_PUSHER, x, y, 0);
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->action_state = ACTION_CART_RETURNING;
    f->resource = 1;
    f->destination_x = uint8_t(int32_t(lcg(r) % uint32_t(corners)) * BLOCK);
    f->destination_y = uint8_t(int32_t(lcg(r) % uint32_t(corners)) * BLOCK);
}

int32_t live_carts() {
    int32_t n = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        n += figure_records[id].state == FIGURE_STATE_ALIVE && figure_records[id].type == FIGURE_CART_PUSHER;
    return n;
}

void BM_CartsWalkingOneTick(benchmark::State& state) {
    int32_t carts = int32_t(state.range(0));
    streets();
    uint32_t r = 11;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t n = live_carts(); n < carts; n++) send_cart(&r);
        state.ResumeTiming();
        figure_update_all();
    }
    state.SetItemsProcessed(state.iterations() * carts);
    figure_clear_all();
    figure_route_pool_clear();
}
BENCHMARK(BM_CartsWalkingOneTick)->Arg(100)->Arg(300)->Arg(500);

}  // namespace
