// Image refreshes of a 160 x 160 map: the whole map of water, of trees and of
// mixed terrain, and the refresh after one 41-tile brush stroke beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"

namespace {

enum class Fill { Water, Trees, Mixed };

// The test map's image groups stand in for the kit's during one benchmark
// only: the kit's are put back for the benchmarks that draw.
class TestGroupStarts {
public:
    TestGroupStarts() {
        std::memcpy(saved_, image_group_start, sizeof saved_);
        for (int g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(6 + 30 * g);
    }
    ~TestGroupStarts() { std::memcpy(image_group_start, saved_, sizeof saved_); }
    TestGroupStarts(const TestGroupStarts&) = delete;
    TestGroupStarts& operator=(const TestGroupStarts&) = delete;

private:
    int16_t saved_[IMAGE_GROUP_COUNT];
};

void new_map(Fill fill) {
    map_geometry_set_size(160, 160);
    map_grids_clear();
    uint32_t r = 99;
    for (int32_t y = 0; y < 160; y++)
        for (int32_t x = 0; x < 160; x++) {
            r = r * 1103515245u + 12345u;
            int32_t o = map_grid_offset(x, y);
            map_random[o] = static_cast<uint8_t>(r >> 16);
            uint16_t bits = fill == Fill::Water ? TERRAIN_WATER : fill == Fill::Trees ? TERRAIN_TREE : 0;
            if (fill == Fill::Mixed) {
                int k = ((x / 9) * 7 + (y / 7) * 3 + (r >> 28)) % 6;
                bits = k == 0 ? TERRAIN_WATER : k == 1 ? TERRAIN_TREE : k == 2 ? TERRAIN_ROCK : k == 3 ? TERRAIN_MEADOW : 0;
                if (y % 23 == 5) bits = TERRAIN_ROAD;
                if (x >= 120 && x < 150 && y >= 20 && y < 50) {  // a raised plateau with its slopes
                    map_elevation[o] = 1;
                    if (x == 120 || x == 149 || y == 20 || y == 49) bits |= TERRAIN_CLIFF;
                }
            }
            map_terrain[o] = bits;
        }
}

// The image rebuild of a loaded map, with the trees a brush would redo.
void refresh_whole_map() {
    terrain_patterns_reset_all();
    terrain_refresh_elevation(0, 0, 158, 158);
    terrain_refresh_water(0, 0, 159, 159);
    terrain_refresh_cracks(0, 0, 159, 159);
    terrain_refresh_rocks();
    terrain_refresh_trees(0, 0, 159, 159);
    terrain_refresh_grass(0, 0, 159, 159);
    terrain_refresh_meadow(0, 0, 159, 159);
    terrain_refresh_roads();
    terrain_refresh_walls();
    terrain_refresh_aqueducts(0, 0, 159, 159, 0);
}

void BM_RefreshWholeMap(benchmark::State& state) {
    TestGroupStarts groups;
    new_map(static_cast<Fill>(state.range(0)));
    for (auto _ : state) {
        refresh_whole_map();
        benchmark::DoNotOptimize(map_images[map_grid_offset(80, 80)]);
    }
}
BENCHMARK(BM_RefreshWholeMap)->Arg(int(Fill::Water))->Arg(int(Fill::Trees))->Arg(int(Fill::Mixed))->Unit(benchmark::kMillisecond);

// The largest brush (41 tiles) of trees refreshes the 11 x 11 square around
// its centre; the rock blocks are always redone over the whole map.
void BM_RefreshBrushArea(benchmark::State& state) {
    TestGroupStarts groups;
    new_map(static_cast<Fill>(state.range(0)));
    refresh_whole_map();
    for (auto _ : state) {
        terrain_patterns_reset(terrain_patterns_water);
        terrain_patterns_reset(terrain_patterns_crack);
        terrain_refresh_water(75, 75, 85, 85);
        terrain_refresh_cracks(75, 75, 85, 85);
        terrain_refresh_rocks();
        terrain_refresh_trees(75, 75, 85, 85);
        benchmark::DoNotOptimize(map_images[map_grid_offset(80, 80)]);
    }
}
BENCHMARK(BM_RefreshBrushArea)->Arg(int(Fill::Water))->Arg(int(Fill::Trees))->Arg(int(Fill::Mixed))->Unit(benchmark::kMillisecond);

}  // namespace
