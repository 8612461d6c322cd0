// One idle frame of an empty window, and presenting the 1024 x 768 back
// buffer beside a plain memcpy of the same bytes, on SDL's dummy driver
// unless another video driver is chosen.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/frame.h"
#include "bench_dirs.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "shell/display.h"
#include "shell/settings.h"
#include "ui/window.h"

namespace {

// The display at 1024 x 768 (again after a benchmark that took it down), in
// a scratch folder for its log.
void display_up() {
    // Up once per run, or again after a benchmark that took the display down.
    if (platform_present_ready()) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    bench_enter_scratch_dir();
    settings_resolution = RESOLUTION_1024X768;
    settings_fullscreen = 1;
    if (!window_init()) std::abort();
}

void BM_IdleFrame(benchmark::State& state) {
    display_up();
    ui_window_id = WINDOW_39;  // draws nothing and runs the simulation
    for (auto _ : state) frame_run();
}
BENCHMARK(BM_IdleFrame);

void BM_Present1024x768(benchmark::State& state) {
    display_up();
    for (auto _ : state) screen_present(1);
    state.SetBytesProcessed(int64_t(state.iterations()) * screen_buffer_bytes);
}
BENCHMARK(BM_Present1024x768);

void BM_Memcpy1024x768(benchmark::State& state) {
    display_up();
    std::vector<uint16_t> dest(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT);
    for (auto _ : state) {
        std::memcpy(dest.data(), screen_pixels, size_t(screen_buffer_bytes));
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * screen_buffer_bytes);
}
BENCHMARK(BM_Memcpy1024x768);

}  // namespace
