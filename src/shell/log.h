// The status log status.txt. Each call opens, appends one line and closes; the
// first line of a run truncates the file. Called by every subsystem on start-up,
// shutdown and failure.
#pragma once
#include <cstdint>
#include <ctime>

// number is the value plus one; 0 means no number. Returns 0, or -1 when
// status.txt cannot be opened.
int log_line(const char* message, const char* text, int64_t number);
// The number argument for a value: widened first, so a value read from a file at
// INT32_MAX still logs as itself.
constexpr int64_t log_number(int32_t value) { return int64_t(value) + 1; }

// Tests inject a clock; nullptr restores the system clock.
void log_set_clock(time_t (*clock)());
// Starts a new run: the next line truncates the file again.
void log_reset();
