// The program's entry and exit: the start-up sequence, the message loop and
// the exit sequence that writes the settings and the map geometry back.
// Called once by main; the start-up benchmark runs its halves on their own.
#pragma once

inline constexpr int APP_EXIT_OK = 0;
inline constexpr int APP_EXIT_FAILED = 1;

// Runs the whole program; returns the process exit code: 0 after a normal
// exit, APP_EXIT_FAILED when start-up failed.
int app_main();

// Start-up up to the message loop. 0 when the loop may run; APP_EXIT_FAILED
// after a failure that passes through the exit sequence (graphics, model);
// -1 after one that ends the program at once (texts, display).
int app_start();

// The first half of the exit sequence: zv.inf, zvmap.inf, the count of
// repaired tiles, the graphics buffers.
void app_exit_save();
