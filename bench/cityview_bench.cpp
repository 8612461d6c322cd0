// The city view's whole frame at 1024 x 768 on a busy 160 x 160 map (trees,
// water, buildings of every size, 800 figures) in each orientation, beside a
// memset of the same back buffer (apart, and in turn within one run), an
// overlay frame of the same view, the side panel's minimap of the whole map,
// and the frames of a construction drag (the price run and the view with its
// ghost); heap allocations per frame are counted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "app/frame.h"
#include "map/building.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/draw_passes.h"
#include "cityview/minimap.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "bench_dirs.h"
#include "map/footprint.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "city/city_update.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/undo.h"
#include "shell/game_mode.h"
#include "shell/display.h"
#include "shell/random.h"

namespace {
std::atomic<int64_t> heap_allocations{0};
}

void* operator new(size_t size) {
    heap_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::abort();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int32_t W = 1024, H = 768;

struct CityViewSetup {
    std::vector<uint16_t> screen = std::vector<uint16_t>(size_t(W) * H);
    int ok = 0;
};

int32_t group(int g) { return image_group_start[g]; }

void busy_map(int32_t orientation) {
    rand_seed();
    building_clear_all();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(160, 160);
    cityview_orientation = orientation;
    map_geometry.map_rotation = orientation;
    map_grids_clear();
    for (int32_t y = 0; y < 160; y++) {
        for (int32_t x = 0; x < 160; x++) {
            size_t g = size_t(map_grid_offset(x, y));
            if ((x / 8 + y / 8) % 3 == 0) {
                map_terrain[g] = TERRAIN_TREE;
                map_images[g] = uint16_t(group(4) + (x + 2 * y) % 32);
            } else if (y % 40 >= 30 && y % 40 < 34) {
                map_terrain[g] = TERRAIN_WATER;
                map_images[g] = uint16_t(group(5) + (x + y) % 6);
            }
        }
    }
    static constexpr struct {
        int16_t type;
        int size, group;
    } kinds[] = {{BUILDING_HOUSE_L0, 1, 26}, {BUILDING_MARKET, 2, 22}, {BUILDING_GRANARY, 3, 99}, {BUILDING_HOUSE_L18, 4, 35}};
    int k = 0;
    for (int32_t y = 2; y + 5 < 160; y += 6) {
        for (int32_t x = 2; x + 5 < 160; x += 6, k++) {
            if ((x / 8 + y / 8) % 3 == 0 || y % 40 >= 26) continue;
            auto& kind = kinds[k % 4];
            int32_t id = building_create(1, kind.type, x, y);
            if (!id) continue;
            building_records[id].state = BUILDING_STATE_IN_USE;
            building_records[id].fire_risk = int16_t(k * 7 % 100);
            building_records[id].house_school = uint8_t(k * 13 % 97);
            map_desirability[size_t(map_grid_offset(x, y))] = int8_t(k % 40 - 15);
            footprint_add(id, x, y, kind.size, kind.size, group(kind.group), TERRAIN_BUILDING);
        }
    }
    // 800 figures, two a tile, all inside the part of the map the camera shows.
    for (int32_t i = 0; i < 800; i++) {
        int32_t f = figure_create(1, FIGURE_PREFECT, 70 + i % 20, 60 + i / 20 % 20, i % 8);
        if (f) figure_records[f].image = int16_t(group(105) + i % 8);
    }
    cityview_build_table(orientation, 0);
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(80, 70));
}

// A mark of the graphics in memory: the pixel buffer, a sample of its bytes
// and every image record.
uint64_t graphics_mark() {
    uint64_t h = 1469598103934665603ull ^ uint64_t(reinterpret_cast<uintptr_t>(image_pixels));
    auto mix = [&h](const uint8_t* p, size_t n, size_t step) {
        for (size_t i = 0; i < n; i += step) h = (h ^ p[i]) * 1099511628211ull;
    };
    if (image_pixels) mix(image_pixels, GFX_PIXELS_BYTES, 61);
    mix(reinterpret_cast<const uint8_t*>(&image_index), sizeof image_index, 1);
    return h;
}

// The kit's graphics, loaded again whenever a benchmark run since the last
// load put pictures of its own in their place (the sprite benchmarks) or
// freed them (the start-up): a frame over pictures that are not the kit's
// walks run-length data that is not there, thousands of times slower.
CityViewSetup& setup() {
    static CityViewSetup s;
    static uint64_t loaded_mark = 0;
    if (s.ok && graphics_mark() == loaded_mark) return s;
    screen_pixels = s.screen.data();
    screen_set_geometry(W, H);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    s.ok = bench_kit_graphics_load();
    loaded_mark = graphics_mark();
    return s;
}

// The back buffer and the busy map in the orientation; nullptr (the run
// skipped) without the kit's graphics.
CityViewSetup* busy_view(benchmark::State& state, int32_t orientation) {
    CityViewSetup& s = setup();
    if (!s.ok) {
        state.SkipWithError("kit graphics not loaded");
        return nullptr;
    }
    screen_pixels = s.screen.data();
    screen_set_geometry(W, H);
    busy_map(orientation);
    return &s;
}

void BM_CityViewFrame(benchmark::State& state) {
    CityViewSetup* view = busy_view(state, int32_t(state.range(0)));
    if (!view) return;
    CityViewSetup& s = *view;
    int64_t before = heap_allocations.load();
    for (auto _ : state) {
        frame_now_ms += 25;
        cityview_draw_at_camera();
        benchmark::DoNotOptimize(s.screen.data());
    }
    state.counters["allocs_per_frame"] =
        double(heap_allocations.load() - before) / double(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_CityViewFrame)->Arg(0)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

// The same frame in turn with a memset of the back buffer, each timed on its
// own: "ratio" is the frame's time over the memset's within one run, which a
// loaded machine moves less than two separate figures.
void BM_CityViewFrameBesideMemset(benchmark::State& state) {
    CityViewSetup* view = busy_view(state, 0);
    if (!view) return;
    CityViewSetup& s = *view;
    double frame_s = 0, memset_s = 0;
    for (auto _ : state) {
        auto a = std::chrono::steady_clock::now();
        std::memset(s.screen.data(), 0, s.screen.size() * 2);
        benchmark::ClobberMemory();
        auto b = std::chrono::steady_clock::now();
        frame_now_ms += 25;
        cityview_draw_at_camera();
        benchmark::ClobberMemory();
        auto c = std::chrono::steady_clock::now();
        double f = std::chrono::duration<double>(c - b).count();
        frame_s += f;
        memset_s += std::chrono::duration<double>(b - a).count();
        state.SetIterationTime(f);
    }
    state.counters["memset_us"] = state.iterations() ? 1e6 * memset_s / double(state.iterations()) : 0;
    state.counters["ratio"] = memset_s > 0 ? frame_s / memset_s : 0;
}
BENCHMARK(BM_CityViewFrameBesideMemset)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The passes of that frame, each timed on its own beside a memset of the
// back buffer in turn: "ground", "rows" and "late" are each pass's share of
// one memset, so a change to one pass shows apart from the others. The
// clip is set as a frame sets it; the animations are held still.
void BM_CityViewFramePasses(benchmark::State& state) {
    CityViewSetup* view = busy_view(state, 0);
    if (!view) return;
    CityViewSetup& s = *view;
    double ground_s = 0, rows_s = 0, late_s = 0, memset_s = 0;
    auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        std::memset(s.screen.data(), 0, s.screen.size() * 2);
        benchmark::ClobberMemory();
        memset_s += since(t);
        frame_now_ms += 25;
        ViewGeometry& v = view_geometry;
        v.draw_col = map_geometry.camera_x;
        v.draw_row = map_geometry.camera_y;
        v.anim_step = 0;
        screen_clip_left = v.origin_x;
        screen_clip_right = v.clip_right;
        screen_clip_top = v.origin_y;
        screen_clip_bottom = v.clip_bottom;
        t = std::chrono::steady_clock::now();
        cityview_draw_ground();
        benchmark::ClobberMemory();
        ground_s += since(t);
        t = std::chrono::steady_clock::now();
        cityview_draw_rows(CITYVIEW_FIGURES_ALL);
        benchmark::ClobberMemory();
        rows_s += since(t);
        t = std::chrono::steady_clock::now();
        cityview_draw_late(CITYVIEW_FIGURES_ALL);
        benchmark::ClobberMemory();
        late_s += since(t);
        screen_clip_left = screen_clip_top = 0;
        screen_clip_right = screen_width;
        screen_clip_bottom = screen_height;
    }
    double m = memset_s > 0 ? memset_s : 1;
    state.counters["memset_us"] = state.iterations() ? 1e6 * memset_s / double(state.iterations()) : 0;
    state.counters["ground"] = ground_s / m;
    state.counters["rows"] = rows_s / m;
    state.counters["late"] = late_s / m;
}
BENCHMARK(BM_CityViewFramePasses)->Unit(benchmark::kMicrosecond);

// The same frame in an overlay view: fire (columns on every building), water
// (range colours), desirability (a band on every tile) and school.
void BM_CityViewOverlayFrame(benchmark::State& state) {
    CityViewSetup* view = busy_view(state, 0);
    if (!view) return;
    CityViewSetup& s = *view;
    map_style = int32_t(state.range(0));
    for (auto _ : state) {
        frame_now_ms += 25;
        cityview_draw_at_camera();
        benchmark::DoNotOptimize(s.screen.data());
    }
    map_style = 0;
}
BENCHMARK(BM_CityViewOverlayFrame)
    ->Arg(OVERLAY_FIRE)->Arg(OVERLAY_WATER)->Arg(OVERLAY_DESIRABILITY)->Arg(OVERLAY_SCHOOL)
    ->Unit(benchmark::kMicrosecond);

// The side panel's minimap (73 x 111 cells) of the whole busy map.
void BM_Minimap160(benchmark::State& state) {
    CityViewSetup* view = busy_view(state, 0);
    if (!view) return;
    CityViewSetup& s = *view;
    for (auto _ : state) {
        minimap_draw(846, 59, 73, 111);
        benchmark::DoNotOptimize(s.screen.data());
    }
}
BENCHMARK(BM_Minimap160)->Unit(benchmark::kMicrosecond);

// One frame of a drag as the player sees it: the price run of the tool from
// the press tile to the tile under the mouse, then the view with its ghost.
void ghost_frames(benchmark::State& state, int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CityViewSetup* view = busy_view(state, 0);
    if (!view) return;
    CityViewSetup& s = *view;
    editor_mode = 0;
    city_records_reset();
    city_current_record().treasury = 100000;
    if (tool == BUILDING_AQUEDUCT)
        for (int32_t x = 0; x < 160; x++) map_terrain[size_t(map_grid_offset(x, y1))] = 0;
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    build_tool = tool;
    undo_snapshot();
    if (tool == BUILDING_AQUEDUCT) route_flood_construction(x1, y1, ROUTE_CONSTRUCTION_AQUEDUCT);
    building_in_progress = 1;
    map_geometry.cursor_grid_offset = map_grid_offset(80, 70);
    map_geometry.cursor_x = 80;
    map_geometry.cursor_y = 70;
    for (auto _ : state) {
        frame_now_ms += 25;
        build_estimate_cost(x1, y1, x2, y2, tool);
        cityview_draw_at_camera();
        benchmark::DoNotOptimize(s.screen.data());
    }
    building_in_progress = 0;
    build_tool = 0;
    map_geometry.cursor_grid_offset = 0;
}

// Clear land dragged over the whole map.
void BM_GhostFrameClearLandWholeMap(benchmark::State& state) { ghost_frames(state, BUILDING_CLEAR_LAND, 0, 0, 159, 159); }
BENCHMARK(BM_GhostFrameClearLandWholeMap)->Unit(benchmark::kMicrosecond);

// An aqueduct of 150 tiles along a cleared row through the view.
void BM_GhostFrameAqueduct150(benchmark::State& state) { ghost_frames(state, BUILDING_AQUEDUCT, 5, 70, 154, 70); }
BENCHMARK(BM_GhostFrameAqueduct150)->Unit(benchmark::kMicrosecond);

void BM_CityViewBackBufferMemset(benchmark::State& state) {
    CityViewSetup& s = setup();
    for (auto _ : state) {
        std::memset(s.screen.data(), 0, s.screen.size() * 2);
        benchmark::DoNotOptimize(s.screen.data());
    }
}
BENCHMARK(BM_CityViewBackBufferMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
