// Start-up on the default kit: settings, texts, display, graphics, model and
// sound up to the point where the message loop would start.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "app/window_proc.h"
#include "platform/events.h"
#include "shell/log.h"

namespace {

// Closes the window the way the window system would and takes the quit
// message out of the queue, so the next start-up begins from scratch.
void close_program() {
    PlatEvent close{};
    close.type = PLAT_EV_CLOSE;
    window_proc(close);
    PlatEvent event;
    while (events_poll(&event))
        if (event.type == PLAT_EV_QUIT) break;
    app_exit_save();
}

void BM_StartupToMessageLoop(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char tmpl[] = "/tmp/zvbench.XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::filesystem::copy(ZV_KIT_DIR, dir, std::filesystem::copy_options::recursive);
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    for (auto _ : state) {
        log_reset();
        window_proc_reset();
        if (app_start() != APP_EXIT_OK) {
            state.SkipWithError("start-up failed; see status.txt");
            break;
        }
        state.PauseTiming();
        close_program();
        state.ResumeTiming();
    }
    std::filesystem::current_path(previous);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StartupToMessageLoop)->Unit(benchmark::kMillisecond);

}  // namespace
