// Number texts. Owns text_number_buffer; written by the text drawers, the
// status log and every window that shows a value.
#pragma once
#include <cstdint>

extern char text_number_buffer[100];

// Clears the buffer and writes value from position on ('-' for negatives, '+'
// when force_plus); returns the position after the last digit. Magnitudes above
// 999999999 write no digits.
int text_format_int(int32_t value, int position, int force_plus);
