/*
 * Returns SDL's tick count or, with the fake clock on, a stored time that clock_advance_fake and
 * clock_sleep_ms add to, so a fake sleep returns at once.
 */
#include "platform/clock.h"

#include <SDL.h>

namespace {
int clock_fake_on;
uint32_t clock_fake_now;
}  // namespace

uint32_t clock_ms() { return clock_fake_on ? clock_fake_now : static_cast<uint32_t>(SDL_GetTicks64()); }

void clock_use_fake(int on, uint32_t start_ms) {
    clock_fake_on = on;
    clock_fake_now = start_ms;
}

void clock_advance_fake(uint32_t ms) { clock_fake_now += ms; }

void clock_sleep_ms(uint32_t ms) {
    if (clock_fake_on) {
        clock_fake_now += ms;
        return;
    }
    SDL_Delay(ms);
}
