// A city run headless: a map file or saved game started in game mode with no
// drawing, its calendar run tick by tick, a CSV row of the city's records at
// the end of every month and the weekly invariants checked. Called by the
// simulate tool, the kit generator's demo city and the end-to-end tests.
#pragma once
#include <cstdint>
#include <string>

// Hooks, graphics index and model for a headless run in the current
// directory (the kit folder). 0 when the graphics or the model cannot be read.
int headless_setup();
// Starts FILE (a map file *.map or a saved game *.sav) for play. 0 with a
// line in error for a missing, unknown or refused file.
int headless_start(const char* file, std::string* error);
// One placement with the construction tool, as a drag from (x1, y1) to
// (x2, y2) that the player lets go: the tool chosen, the cost shown, then
// placed and paid for. 0 when nothing was paid for (the tool refused).
int headless_build(int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// One simulation tick as the frame driver runs it.
void headless_tick();

// The CSV header and the row of the city as it stands.
std::string trace_header();
std::string trace_row();

struct SimulateRun {
    const char* file = nullptr;
    int32_t months = 0;
    int32_t save_at_tick = -1;  // ticks run before the save, -1 none
    const char* save_name = nullptr;
};

inline constexpr int SIMULATE_OK = 0;
inline constexpr int SIMULATE_REFUSED = 1;   // missing or refused file, save failed
inline constexpr int SIMULATE_USAGE = 2;
inline constexpr int SIMULATE_BROKEN = 3;    // a weekly invariant failed

// Runs the months: the trace (header and a row a month) in trace, messages in
// error. One of the SIMULATE_ codes.
int simulate_run(const SimulateRun& run, std::string* trace, std::string* error);
