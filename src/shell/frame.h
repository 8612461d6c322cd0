// The frame driver: clocks and counters, the speed and scroll gates, the
// simulation tick and the dispatch of the current window's passes. frame_run
// is called by the message loop whenever no message waits.
#pragma once
#include <array>
#include <cstdint>

extern int32_t frame_count;
extern uint32_t frame_now_ms;
extern int32_t frame_tick_count;
extern uint8_t frame_tick_burst;
extern uint32_t frame_last_tick_ms;
extern uint32_t frame_last_scroll_ms;
extern int32_t editor_mode;  // 1 while the editor runs, 0 in game mode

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
// Counters and clocks back to their start (a new run in the same process).
void frame_reset();
