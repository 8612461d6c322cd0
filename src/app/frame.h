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
// 1 = the window draws a box over the full-screen window it opened from.
extern const std::array<uint8_t, 70> window_is_box;

void frame_run();
void sim_tick();
// 0 when no tick is due, else 10000 (the most ticks this frame may run).
int frame_ticks_due();
// The shortest pause between two frames: the period of the fastest timed
// animations, so frames beyond it would show nothing new.
inline constexpr int32_t FRAME_PERIOD_MS = 20;
// The ms until the next frame is due: the frame period since the last frame,
// or sooner when a tick or a scroll step falls due first; 0 when due now.
int32_t frame_ms_until_due();
void screen_redraw(int force);
// A whole window as a full redraw draws it, background and foreground, for a
// window drawn over it.
void screen_paint_window(uint8_t window);
void screen_draw_foreground();
void screen_handle_input();
