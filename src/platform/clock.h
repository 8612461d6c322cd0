// The millisecond clock. Read by the frame driver, the presentation and the
// status of timed windows; the replay driver and tests switch it to a fake
// clock that only moves when told.
#pragma once
#include <cstdint>

// Milliseconds since an arbitrary start; wraps like a 32-bit counter.
uint32_t clock_ms();
// on 1: clock_ms returns the fake time from now on (starting at start_ms).
void clock_use_fake(int on, uint32_t start_ms);
void clock_advance_fake(uint32_t ms);
void clock_sleep_ms(uint32_t ms);
