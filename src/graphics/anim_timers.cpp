#include "graphics/anim_timers.h"

#include "shell/frame_clock.h"

int32_t anim_timer_stamps[ANIM_SPEED_CLASSES];
uint8_t anim_timer_due[ANIM_SPEED_CLASSES];

void anim_timers_update() {
    int32_t now = static_cast<int32_t>(frame_now_ms);
    for (int i = 0; i < ANIM_SPEED_CLASSES; i++) {
        anim_timer_due[i] = 0;
        // A due class restarts its period now: after a long frame it advances
        // once rather than catching up.
        if (now >= anim_timer_stamps[i] + 20 * i) {
            anim_timer_due[i] = 1;
            anim_timer_stamps[i] = now;
        }
    }
}

void anim_timers_reset() {
    for (int i = 0; i < ANIM_SPEED_CLASSES; i++) {
        anim_timer_stamps[i] = 0;
        anim_timer_due[i] = 0;
    }
}
