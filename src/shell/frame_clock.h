// The frame clock and counters: written by the frame driver once a frame and
// once a tick, read by every layer that animates, times or counts.
#pragma once
#include <cstdint>

extern int32_t frame_count;
extern uint32_t frame_now_ms;
extern int32_t frame_tick_count;
extern uint8_t frame_tick_burst;
extern uint32_t frame_last_tick_ms;
extern uint32_t frame_last_scroll_ms;

// Counters and clocks back to their start (a new run in the same process).
void frame_reset();
