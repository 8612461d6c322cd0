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
// Milliseconds from stamp to now. A clock that went backwards (or a stamp
// from the future) counts as a long pause, so a gate opens.
inline int32_t frame_elapsed_since(uint32_t now, uint32_t stamp) {
    int32_t elapsed = static_cast<int32_t>(now - stamp);
    return elapsed < 0 ? 10000 : elapsed;
}
// The ms until the next edge-scroll step by the scroll speed setting; 0 when
// due now, -1 when the setting scrolls never.
int32_t frame_scroll_wait_ms(uint32_t now);
// 1 when an edge-scroll step is due (and starts its next period).
int frame_scroll_due();
