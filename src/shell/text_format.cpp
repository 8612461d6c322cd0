/*
 * Turns one integer into decimal text inside a shared buffer, which each call wipes first.
 */
#include "shell/text_format.h"

#include <cstring>

char text_number_buffer[100];

int text_format_int(int32_t value, int position, int force_plus) {
    std::memset(text_number_buffer, 0, sizeof text_number_buffer);
    if (position < 0 || position > 80) return position;
    // Widened to 64 bits so that negating -2147483648 cannot overflow.
    int64_t v = value;
    if (v < 0) {
        text_number_buffer[position++] = '-';
        v = -v;
    } else if (force_plus) {
        text_number_buffer[position++] = '+';
    }
    int digits = 0;
    // 250 stops at limit 1000 with three digits; 0 still gets one.
    for (int64_t limit = 10; digits < 9; limit *= 10) {
        digits++;
        if (v < limit) break;
    }
    if (v > 999999999) return position;
    for (int i = digits - 1; i >= 0; i--) {
        text_number_buffer[position + i] = char('0' + v % 10);
        v /= 10;
    }
    return position + digits;
}
