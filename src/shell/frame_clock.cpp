#include "shell/frame_clock.h"

int32_t frame_count;
uint32_t frame_now_ms;
int32_t frame_tick_count;
uint8_t frame_tick_burst;
uint32_t frame_last_tick_ms;
uint32_t frame_last_scroll_ms;

void frame_reset() {
    frame_count = 0;
    frame_now_ms = 0;
    frame_tick_count = 0;
    frame_tick_burst = 0;
    frame_last_tick_ms = 0;
    frame_last_scroll_ms = 0;
}
