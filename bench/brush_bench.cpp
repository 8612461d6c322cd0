// One frame of an editor drag with the largest brush on a 160 x 160 map: the
// tool applied at the next tile, the images around it refreshed and the city
// view drawn at 1024 x 768; beside it the same refresh over the whole map.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "app/frame.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/gfx_load.h"
#include "bench_dirs.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/editor_tools.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/routing.h"
#include "map/undo.h"
#include "shell/display.h"
#include "shell/random.h"

namespace {

constexpr int32_t W = 1024, H = 768, SIDE = 160;

std::vector<uint16_t>& screen() {
    static std::vector<uint16_t> s(size_t(W) * H);
    return s;
}

int graphics_loaded() {
    static int ok = -1;
    if (ok >= 0) return ok;
    screen_pixels = screen().data();
    screen_set_geometry(W, H);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    ok = bench_kit_graphics_load();
    return ok;
}

// Bands of forest, water, meadow and rock, with their images chosen.
void painted_map() {
    rand_seed();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(SIDE, SIDE);
    map_grids_clear();
    for (int32_t y = 0; y < SIDE; y++) {
        for (int32_t x = 0; x < SIDE; x++) {
            int32_t k = (x / 11 + 2 * (y / 9)) % 7;
            map_terrain[map_grid_offset(x, y)] = k == 0 ? TERRAIN_TREE : k == 1 ? TERRAIN_WATER : k == 2 ? TERRAIN_MEADOW
                                                 : k == 3 ? TERRAIN_ROCK : 0;
        }
    }
    editor_refresh_after_height(0, 0, SIDE - 1, SIDE - 1);
    cityview_orientation = 0;
    map_geometry.map_rotation = 0;
    cityview_build_table(0, 0);
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(80, 80));
    editor_tool = 1;
    editor_brush_size = 4;
}

void BM_BrushDragFrame(benchmark::State& state) {
    if (!graphics_loaded()) {
        state.SkipWithError("kit graphics not loaded");
        return;
    }
    screen_pixels = screen().data();
    screen_set_geometry(W, H);
    painted_map();
    int64_t frame = 0;
    for (auto _ : state) {
        // Back and forth along a row across the view, trees one way, clear land the other.
        int64_t pass = frame / 40;
        build_tool = pass % 2 ? TOOL_GRASS : TOOL_TREES;
        int32_t x = 60 + int32_t(pass % 2 ? 39 - frame % 40 : frame % 40);
        build_editor_tool_apply(x, 80);
        frame_now_ms += 25;
        cityview_draw_at_camera();
        benchmark::DoNotOptimize(screen().data());
        frame++;
    }
}
BENCHMARK(BM_BrushDragFrame)->Unit(benchmark::kMicrosecond);

void BM_BrushRefreshWholeMap(benchmark::State& state) {
    painted_map();
    for (auto _ : state) {
        editor_refresh_after_trees(0, 0, SIDE - 1, SIDE - 1);
        benchmark::DoNotOptimize(map_images[map_grid_offset(80, 80)]);
    }
}
BENCHMARK(BM_BrushRefreshWholeMap)->Unit(benchmark::kMicrosecond);

// The map work of a stroke without drawing: each drag step paints the brush
// and refreshes around it; the press takes the undo copy and the release
// rebuilds the four routing grids.
void BM_BrushStrokeMapWork(benchmark::State& state) {
    painted_map();
    editor_brush_size = 2;
    int64_t stroke = 0;
    for (auto _ : state) {
        build_tool = stroke % 2 ? TOOL_GRASS : TOOL_TREES;
        undo_snapshot();
        for (int32_t step = 0; step < 4; step++) build_editor_tool_apply(40 + int32_t(stroke % 80), 40 + 3 * step);
        route_grid_build_water();
        route_grid_build_citizen();
        route_grid_build_noncitizen();
        route_grid_build_walls();
        benchmark::DoNotOptimize(route_grid_citizen[map_grid_offset(80, 80)]);
        stroke++;
    }
}
BENCHMARK(BM_BrushStrokeMapWork)->Unit(benchmark::kMicrosecond);

void BM_RoutingGridsRebuild(benchmark::State& state) {
    painted_map();
    for (auto _ : state) {
        route_grid_build_water();
        route_grid_build_citizen();
        route_grid_build_noncitizen();
        route_grid_build_walls();
        benchmark::DoNotOptimize(route_grid_citizen[map_grid_offset(80, 80)]);
    }
}
BENCHMARK(BM_RoutingGridsRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
