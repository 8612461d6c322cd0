// One preview frame of a clear-land drag over the whole 160 x 160 map and of
// a 150-tile aqueduct drag (the count-only run that every frame of a drag
// makes), and the undo snapshot a press takes.
#include <benchmark/benchmark.h>

#include "map/building.h"
#include "city/city_update.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/undo.h"
#include "shell/game_mode.h"

namespace {

// Both drags depend on this size: the clear-land one ends at SIDE - 1, and the aqueduct's columns
// 5 to 154 in row 80 have to fit inside it.
constexpr int32_t SIDE = 160;

// The route grids are built last so that they follow the finished terrain. As 7 and 11 share no
// factor, each row gets a tree on every eleventh tile: row 0 at x = 0, 11, 22 and on to 154.
void open_map() {
    map_geometry_set_size(SIDE, SIDE);
    map_grids_clear();
    building_clear_all();
    city_records_reset();
    city_current_record().treasury = 100000;
    editor_mode = 0;
    for (int32_t y = 0; y < SIDE; y++)
        for (int32_t x = 0; x < SIDE; x++)
            if ((x * 7 + y * 3) % 11 == 0) map_terrain[map_grid_offset(x, y)] = TERRAIN_TREE;
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
}

void BM_PreviewClearLandWholeMap(benchmark::State& state) {
    open_map();
    build_tool = BUILDING_CLEAR_LAND;
    undo_snapshot();
    for (auto _ : state) {
        build_estimate_cost(0, 0, SIDE - 1, SIDE - 1, BUILDING_CLEAR_LAND);
        benchmark::DoNotOptimize(build_price);
    }
}
BENCHMARK(BM_PreviewClearLandWholeMap)->Unit(benchmark::kMillisecond);

void BM_PreviewAqueduct150Tiles(benchmark::State& state) {
    open_map();
    // Row 80 would otherwise have a tree on the drag's first tile, as 5 * 7 + 80 * 3 = 275 = 25 *
    // 11. The citizen grid was built with those trees, so it is built again.
    for (int32_t x = 0; x < SIDE; x++) map_terrain[map_grid_offset(x, 80)] = 0;
    route_grid_build_citizen();
    build_tool = BUILDING_AQUEDUCT;
    undo_snapshot();
    // Flooded once, ahead of the timed loop, so only the estimate is measured.
    route_flood_construction(5, 80, ROUTE_CONSTRUCTION_AQUEDUCT);
    building_in_progress = 1;
    for (auto _ : state) {
        build_estimate_cost(5, 80, 154, 80, BUILDING_AQUEDUCT);
        benchmark::DoNotOptimize(build_price);
    }
    // The flag is global and would carry over into the next benchmark.
    building_in_progress = 0;
}
BENCHMARK(BM_PreviewAqueduct150Tiles)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshotOnPress(benchmark::State& state) {
    open_map();
    for (auto _ : state) benchmark::DoNotOptimize(undo_snapshot());
}
BENCHMARK(BM_UndoSnapshotOnPress)->Unit(benchmark::kMicrosecond);

}  // namespace
