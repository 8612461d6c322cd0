// The headless replay driver: runs the real program (app_main and its message
// loop) with SDL's dummy video and audio drivers, a fake clock that moves
// REPLAY_FRAME_MS per frame, the fixed random seeds of start-up, and a script
// of input instead of the user. Used by the end-to-end tests and by the
// `replay` tool for reproducing a bug.
//
// A script is plain text, one command per line; blank lines and lines
// starting with '#' are skipped:
//   move X Y          the mouse moves to client pixel (X, Y)
//   press left|right  a button goes down at the mouse position
//   release left|right
//   key NAME          a key is pressed and released (names of shell/keys.cpp:
//                     Escape, Enter, F6, Left, Numpad8, ...; "Alt+1" holds Alt)
//   keydown NAME      a key goes down (repeat: a second keydown is a repeat)
//   keyup NAME
//   char C            the character C is typed
//   text WORDS        every character after "text " is typed, spaces too
//   frames N          N idle turns of the loop (a frame each while active)
//   answer yes|no     the answer to the next quit question
//   shot FILE.bmp     the back buffer as a 24-bit BMP, written now
//   step N            calls the test's replay_step_hook with N (skipped when unset)
//   startmenu         the game's start menu opens, as the game's File menu
//                     opens it (from the editor too)
//   loadgame FILE     the saved game FILE (with its extension) is loaded as the
//                     saved-game dialog loads it, and its city shown; a refused
//                     file leaves the screen as it was (status.txt says why)
//   playmap NAME      the map NAME(.map) is played as the start menu's map list
//                     starts it; a missing map leaves the screen as it was
//   mission N         campaign mission N (0..21) at the step that holds it, as
//                     a career reaches it: chosen where the step has a choice,
//                     then its picture and briefing, under which its city is
//                     started from the mission pack; the briefing's start
//                     button (or a click at it) then opens the city
//   exit              the window is closed (also at the end of the script)
// A line that is not understood is logged to status.txt and skipped.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr uint32_t REPLAY_FRAME_MS = 25;

extern int32_t replay_errors;  // lines not understood in the last run
// 1: the window system's own video driver (a real window); 0, the default,
// SDL's dummy driver. Audio always uses the dummy driver.
extern int32_t replay_use_display;
// Set by a test to put the running program into a state that no input
// reaches (a city in game mode, say); the test sets it back to null.
extern void (*replay_step_hook)(int32_t n);
// Called from replay_step_hook: the lines of more run next, before the rest
// of the script, so that a test can choose its next input from what the
// program shows now.
void replay_insert(const char* more);

// Runs the script text in the current directory (which holds the data kit);
// returns the program's exit code.
int replay_run_text(const char* script);
// 1 when the back buffer already shows image id at (x, y): drawing it there
// again changes no pixel of its box (the box is put back either way). For a
// step hook, to see that a window drew the picture it should.
int replay_screen_shows_image(int32_t id, int32_t x, int32_t y);
// FNV-1a (64-bit) of a whole file, for comparing screenshots with a known
// value; 0 when the file cannot be read.
uint64_t replay_hash_file(const char* path);
// FNV-1a (64-bit) of bytes in memory.
uint64_t replay_hash_bytes(const void* data, size_t size);
// The same with the script read from a file; -1 when it cannot be read. A
// script beyond 1 MB is cut there and counts as one error.
int replay_run_file(const char* path);
