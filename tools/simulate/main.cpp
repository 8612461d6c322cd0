// simulate FILE MONTHS [--save-at TICK OUT.sav]: runs a map file or saved game
// of the current directory headless and prints its monthly trace as CSV.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "headless.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: simulate FILE MONTHS [--save-at TICK OUT.sav]\n");
    return SIMULATE_USAGE;
}

bool read_count(const char* text, long max, long* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end || v < 0 || v > max) return false;
    *out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) return usage();
    SimulateRun run;
    run.file = argv[1];
    long months = 0, at = -1;
    if (!read_count(argv[2], 100000, &months)) return usage();
    run.months = static_cast<int32_t>(months);
    if (argc == 6) {
        if (std::strcmp(argv[3], "--save-at") != 0 || !read_count(argv[4], 0x7FFFFFFF, &at)) return usage();
        run.save_at_tick = static_cast<int32_t>(at);
        run.save_name = argv[5];
    }
    if (!headless_setup()) {
        std::fprintf(stderr, "simulate: the model file cannot be read here\n");
        return SIMULATE_REFUSED;
    }
    std::string trace, error;
    int code = simulate_run(run, &trace, &error);
    std::fputs(trace.c_str(), stdout);
    std::fputs(error.c_str(), stderr);
    return code;
}
