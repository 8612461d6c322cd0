#include "shell/calc.h"

// The products wrap as 32-bit values do; callers keep them in range. Going
// through uint32_t keeps an overflow defined instead of undefined.
static int32_t mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t calc_percent_of(int32_t value, int32_t percent) { return mul32(value, percent) / 100; }

int32_t calc_percentage(int32_t part, int32_t whole) {
    if (whole == 0) return 0;
    int32_t product = mul32(part, 100);
    if (whole == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(product));
    return product / whole;
}

int32_t calc_count_next(int32_t counter) { return counter < INT32_MAX ? counter + 1 : 0; }

int32_t calc_distance_max(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t dx = x1 > x2 ? x1 - x2 : x2 - x1;
    int32_t dy = y1 > y2 ? y1 - y2 : y2 - y1;
    return dx > dy ? dx : dy;
}
