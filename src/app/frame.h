// The frame driver: clocks and counters, the speed and scroll gates, the
// simulation tick and the dispatch of the current window's passes. frame_run
// is called by the message loop whenever no message waits.
#pragma once
#include <array>
#include <cstdint>

#include "shell/frame_clock.h"
#include "shell/game_mode.h"


// Pause between ticks by speed step, before the 2 ms every step adds.
extern const std::array<int32_t, 10> frame_tick_delays;
// 1 = no simulation tick while that window is current.
extern const std::array<int32_t, 70> window_pauses_sim;

void frame_run();
void sim_tick();
// 0 when no tick is due, else 10000 (the most ticks this frame may run).
int frame_ticks_due();
// 1 when an edge-scroll step is due.
int frame_scroll_due();
void screen_redraw(int force);
void screen_draw_foreground();
void screen_handle_input();
