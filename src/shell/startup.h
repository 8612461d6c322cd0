// The program's entry and exit: start-up sequence, message loop and the exit
// sequence that writes the settings back. Called once by main.
#pragma once

// Runs the whole program; returns the process exit code.
int app_main();
