/*
 * Collects a wall time and a thread processor time for each start and stop pair, then turns the
 * samples into benchmark counters. start() must come before each stop(), which measures from the
 * last stored readings; report() leaves the samples in place.
 */
#include "tick_times.h"

#include <time.h>

#include <algorithm>
#include <chrono>

namespace {

double wall_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// This thread's processor time: the machine's other load does not count.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Takes a copy because it sorts: of 1500 samples it returns index 1485.
double p99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

}  // namespace

void TickTimes::start() {
    wall0_ = wall_ms();
    cpu0_ = thread_ms();
}

// Reads the clocks in the reverse order of start(), so the processor interval lies inside the wall
// one.
void TickTimes::stop() {
    cpu_.push_back(thread_ms() - cpu0_);
    wall_.push_back(wall_ms() - wall0_);
}

void TickTimes::report(benchmark::State& state) {
    state.counters["mean_ms"] = mean(wall_);
    state.counters["p99_ms"] = p99(wall_);
    state.counters["cpu_mean_ms"] = mean(cpu_);
    state.counters["cpu_p99_ms"] = p99(cpu_);
}
