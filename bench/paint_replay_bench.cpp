// The whole editor through the headless replay driver: 200 strokes of the
// trees brush dragged over the map, beside the same script with the button
// never pressed, so that both draw the same frames and only the painting
// differs. The two run in turn, and the counters are the medians of the
// pairs' ratios of processor and wall time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "replay.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "replay_lines.h"
#include "test_dir.h"

namespace {

constexpr int STROKES = 200;
constexpr int STEPS_PER_STROKE = 3;

// painting 0: the same moves and frames with no press and no release.
std::string paint_script(bool painting) {
    std::string s = std::string(replay_enter_editor_middle) + replay_to_1024 + replay_click(904, 304, 2, 2);  // the trees tool
    auto line = [&s](const std::string& l) { s += l + "\n"; };
    for (int i = 0; i < STROKES; i++) {
        // Spread over the map view left of the panel, each stroke a short
        // diagonal drag.
        int x = 40 + (i * 53) % 720, y = 60 + (i * 37) % 640;
        line("move " + std::to_string(x) + " " + std::to_string(y));
        line("frames 1");
        if (painting) line("press left");
        for (int step = 1; step <= STEPS_PER_STROKE; step++) {
            line("move " + std::to_string(x + 12 * step) + " " + std::to_string(y + 6 * step));
            line("frames 1");
        }
        if (painting) line("release left");
        line("frames 1");
    }
    // Leaving with unsaved changes asks first.
    if (painting) line("answer yes");
    return s;
}

double now_s(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct RunTimes {
    double cpu, wall;
};

// Each run starts from the kit as it was built, without the start-up videos
// (their first click would end a video, not reach the editor's map): the
// settings an earlier run saved (the screen size among them) would change
// what the script clicks.
void fresh_kit() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> written;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::current_path(), ec)) written.push_back(e.path());
    for (const fs::path& w : written) fs::remove_all(w, ec);
    test_copy_kit();
}

// The trees the painting run left on the map: none means the strokes missed
// the editor and the ratio would measure nothing.
int32_t tree_tiles() {
    int32_t n = 0;
    for (uint16_t t : map_terrain) n += (t & TERRAIN_TREE) != 0;
    return n;
}

int run_once(const std::string& script, RunTimes* out) {
    fresh_kit();
    double c0 = now_s(CLOCK_PROCESS_CPUTIME_ID), w0 = now_s(CLOCK_MONOTONIC);
    int code = replay_run_text(script.c_str());
    out->cpu = now_s(CLOCK_PROCESS_CPUTIME_ID) - c0;
    out->wall = now_s(CLOCK_MONOTONIC) - w0;
    return code == 0 && replay_errors == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Run it pinned (taskset) with 11 iterations: each is one pair.
void BM_PaintStrokesBesideNoPainting(benchmark::State& state) {
    TestDir dir;
    const std::string painting = paint_script(true), idle = paint_script(false);
    std::vector<double> cpu_ratios, wall_ratios, paint_cpu, idle_cpu;
    int pair = 0;
    for (auto _ : state) {
        RunTimes p{}, q{};
        // The order alternates, so that neither always runs on a warmed cache.
        bool first = pair++ % 2 == 0;
        int32_t trees = 0;
        auto paint = [&] {
            int done = run_once(painting, &p);
            trees = tree_tiles();
            return done;
        };
        int ok = first ? paint() && run_once(idle, &q) : run_once(idle, &q) && paint();
        if (!ok) {
            state.SkipWithError("a replay failed; see status.txt");
            break;
        }
        if (trees == 0) {
            state.SkipWithError("the strokes painted no tree");
            break;
        }
        cpu_ratios.push_back(p.cpu / std::max(1e-9, q.cpu));
        wall_ratios.push_back(p.wall / std::max(1e-9, q.wall));
        paint_cpu.push_back(p.cpu * 1e3);
        idle_cpu.push_back(q.cpu * 1e3);
    }
    state.counters["cpu_vs_no_painting"] = median(cpu_ratios);
    state.counters["wall_vs_no_painting"] = median(wall_ratios);
    state.counters["cpu_ms_painting"] = median(paint_cpu);
    state.counters["cpu_ms_no_painting"] = median(idle_cpu);
}
BENCHMARK(BM_PaintStrokesBesideNoPainting)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
