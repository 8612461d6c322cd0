/*
 * Keeps the frame counters and clocks, and spaces edge-scroll steps by comparing the stamp of the
 * last step with a period taken from the scroll speed.
 */
#include "shell/frame_clock.h"

#include "platform/clock.h"
#include "shell/settings.h"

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

int32_t frame_scroll_wait_ms(uint32_t now) {
    // Speed 70 gives step 3, a period of 38 ms; speed 0 gives step 10, which never scrolls.
    int32_t step = (100 - settings_scroll_speed) / 10;
    if (step >= 10) return -1;
    int32_t wait = step * 12 + 2 - frame_elapsed_since(now, frame_last_scroll_ms);
    return wait > 0 ? wait : 0;
}

int frame_scroll_due() {
    uint32_t now = clock_ms();
    if (frame_scroll_wait_ms(now) != 0) return 0;
    frame_last_scroll_ms = now;
    return 1;
}
