// Per-iteration times of a tick benchmark, kept both as wall time and as
// this thread's processor time: under the load of other builds the wall
// figures swell while the processor figures hold. Reported as counters:
// mean_ms and p99_ms (wall) beside cpu_mean_ms and cpu_p99_ms.
#pragma once
#include <benchmark/benchmark.h>

#include <vector>

class TickTimes {
public:
    void start();
    void stop();
    void report(benchmark::State& state);

private:
    double wall0_ = 0, cpu0_ = 0;
    std::vector<double> wall_, cpu_;
};
