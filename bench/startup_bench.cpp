// Start-up on the default kit: settings, texts, display, graphics, model and
// sound up to the point where the message loop would start; and the whole
// program started as a process up to its message loop, beside a plain SDL2
// program that does the least such a program must.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench_x11.h"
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

double seconds_now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// 1 once status.txt in the current directory holds the message loop's line.
int loop_started() {
    int fd = open("status.txt", O_RDONLY);
    if (fd < 0) return 0;
    static char text[1 << 16];
    ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0) return 0;
    text[got] = 0;
    return std::strstr(text, "Launching game loop") != nullptr;
}

// Runs program in a copy of the kit until it says its message loop started,
// then asks it to quit as the window system would (SIGTERM, which SDL turns
// into a quit message). The time of each repetition is the child's processor
// time, user and system, from its exec (the dynamic loader included) to its
// exit: what a user's machine spends to bring the program to its title.
// While the child runs on the processors the benchmark was given (taskset),
// this one watches from the others: on the same processor the child's first
// frames would run on until the watcher got its turn.
struct WatchElsewhere {
    cpu_set_t given;
    int moved = 0;
    WatchElsewhere() {
        if (sched_getaffinity(0, sizeof given, &given) != 0) return;
        cpu_set_t others;
        CPU_ZERO(&others);
        long count = sysconf(_SC_NPROCESSORS_ONLN);
        for (int cpu = 0; cpu < count && cpu < CPU_SETSIZE; cpu++)
            if (!CPU_ISSET(cpu, &given)) CPU_SET(cpu, &others);
        moved = CPU_COUNT(&others) > 0 && sched_setaffinity(0, sizeof others, &others) == 0;
    }
    ~WatchElsewhere() {
        if (moved) sched_setaffinity(0, sizeof given, &given);
    }
    WatchElsewhere(const WatchElsewhere&) = delete;
    WatchElsewhere& operator=(const WatchElsewhere&) = delete;
};

// The environment of the children: this one's with the given settings in
// place of its own. Made before the fork: between fork and exec only system
// calls are safe in a program with threads.
struct ChildEnv {
    std::vector<std::string> settings;
    std::vector<char*> env;
    explicit ChildEnv(const std::vector<std::string>& given) : settings(given) {
        for (char** e = environ; *e; e++) {
            int replaced = 0;
            for (const std::string& g : given)
                replaced |= std::strncmp(*e, g.c_str(), g.find('=') + 1) == 0;
            if (!replaced) settings.emplace_back(*e);
        }
        for (std::string& setting : settings) env.push_back(setting.data());
        env.push_back(nullptr);
    }
};

// One start of program in the current directory (a copy of the kit): 1 with
// its processor time in *cpu, its page faults and the wall time to its loop.
struct OneStart {
    double cpu, faults, wall;
};
int start_once(const char* program, const ChildEnv& env, const cpu_set_t& given, OneStart* out,
               const char* option = nullptr) {
    std::string name = program, opt = option ? option : "";
    char* argv[] = {name.data(), option ? opt.data() : nullptr, nullptr};
    unlink("status.txt");
    double start = seconds_now();
    pid_t child = fork();
    if (child == 0) {
        sched_setaffinity(0, sizeof given, &given);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execve(program, argv, const_cast<char* const*>(env.env.data()));
        _exit(127);
    }
    if (child < 0) return 0;
    int started = 0, exited = 0, status = 0;
    rusage usage{};
    while (!(started = loop_started()) && seconds_now() - start < 20) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            exited = 1;
            break;
        }
        usleep(200);
    }
    double seen = seconds_now();
    if (!exited) {
        // Asked to quit, then killed if it has not within five seconds, so
        // a program that sleeps through the request cannot hold the run.
        kill(child, SIGTERM);
        double asked = seconds_now();
        while (wait4(child, &status, WNOHANG, &usage) != child) {
            if (seconds_now() - asked > 5) {
                kill(child, SIGKILL);
                wait4(child, &status, 0, &usage);
                break;
            }
            usleep(1000);
        }
    }
    out->cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    out->faults = double(usage.ru_minflt);
    out->wall = seen - start;
    return started;
}

// Runs in a fresh copy of the kit, left and removed on destruction.
struct KitCopy {
    std::string dir, previous;
    KitCopy() {
        char tmpl[] = "/tmp/zvbench.XXXXXX";
        dir = mkdtemp(tmpl);
        std::filesystem::copy(ZV_KIT_DIR, dir, std::filesystem::copy_options::recursive);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    ~KitCopy() {
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    KitCopy(const KitCopy&) = delete;
    KitCopy& operator=(const KitCopy&) = delete;
};

void run_whole_process(benchmark::State& state, const char* program) {
    KitCopy kit;
    double faults = 0, wall = 0;
    cpu_set_t given;
    if (sched_getaffinity(0, sizeof given, &given) != 0) CPU_ZERO(&given);
    WatchElsewhere watcher;
    ChildEnv env({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    for (auto _ : state) {
        OneStart one{};
        if (!start_once(program, env, given, &one)) {
            state.SkipWithError("the program did not reach its message loop; see status.txt");
            break;
        }
        state.SetIterationTime(one.cpu);
        faults += one.faults;
        wall += one.wall;
    }
    state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.counters["wall_to_loop_ms"] = benchmark::Counter(wall * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StartupWholeProcess(benchmark::State& state) {
    run_whole_process(state, ZV_PROGRAM);
    state.SetLabel("zvmap");
}
BENCHMARK(BM_StartupWholeProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StartupWholeProcessPlainSdl(benchmark::State& state) {
    run_whole_process(state, ZV_PLAIN_SDL_PROGRAM);
    state.SetLabel("plain SDL2");
}
BENCHMARK(BM_StartupWholeProcessPlainSdl)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The programs brought to their first frame in an X11 window, on SDL's
// software renderer, in turn: each iteration starts the editor, the plain
// program through a renderer and a texture, and the plain program drawing
// into the window's framebuffer as the editor does there. The iteration's
// time is the editor's processor time; the counters are the medians of each
// and of the ratios to each plain start.
void BM_StartupX11BesidePlainSdl(benchmark::State& state) {
    if (!bench_x_display()) {
        state.SkipWithError("no X display and no Xvfb to start");
        return;
    }
    KitCopy kit;
    cpu_set_t given;
    if (sched_getaffinity(0, sizeof given, &given) != 0) CPU_ZERO(&given);
    WatchElsewhere watcher;
    ChildEnv env({"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                  "SDL_AUDIODRIVER=dummy"});
    std::vector<double> ours, plain, surface, ratios, surface_ratios;
    for (auto _ : state) {
        OneStart a{}, b{}, c{};
        if (!start_once(ZV_PROGRAM, env, given, &a) || !start_once(ZV_PLAIN_SDL_PROGRAM, env, given, &b) ||
            !start_once(ZV_PLAIN_SDL_PROGRAM, env, given, &c, "--window-surface")) {
            state.SkipWithError("a program did not reach its message loop; see status.txt");
            break;
        }
        state.SetIterationTime(a.cpu);
        ours.push_back(a.cpu);
        plain.push_back(b.cpu);
        surface.push_back(c.cpu);
        ratios.push_back(a.cpu / std::max(1e-6, b.cpu));
        surface_ratios.push_back(a.cpu / std::max(1e-6, c.cpu));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["zvmap_cpu_ms"] = median(ours) * 1000;
    state.counters["plain_cpu_ms"] = median(plain) * 1000;
    state.counters["plain_surface_cpu_ms"] = median(surface) * 1000;
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_to_surface"] = median(surface_ratios);
}
BENCHMARK(BM_StartupX11BesidePlainSdl)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
