/*
 * Searches, compares, reads and edits plain byte strings in place. The searches rest on
 * string_length and mem_compare, and nothing here allocates or knows a buffer's size. Callers must
 * therefore pass correct lengths and leave room for edits.
 */
#include "shell/strings.h"

#include "shell/log.h"

int32_t mem_compare(const void* a, const void* b, int32_t length) {
    const uint8_t* pa = static_cast<const uint8_t*>(a);
    const uint8_t* pb = static_cast<const uint8_t*>(b);
    for (int32_t i = 0; i < length; i++)
        if (pa[i] != pb[i]) return i + 1;
    return 0;
}

int32_t mem_find_byte(const void* buffer, int32_t value, int32_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    uint8_t want = uint8_t(value & 0xFF);
    for (int32_t i = 0; i < length; i++)
        if (p[i] == want) return i + 1;
    return 0;
}

int32_t string_length(const char* s) {
    int32_t n = 0;
    while (n < STRING_LENGTH_MAX && s[n]) n++;
    return n;
}

int32_t string_find(const void* buffer, const char* needle, int32_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    int32_t n = string_length(needle);
    if (n == 0) return 0;
    // The bound keeps the whole needle inside the buffer, so mem_compare cannot read past length.
    for (int32_t i = 0; i + n <= length; i++)
        if (p[i] == uint8_t(needle[0]) && mem_compare(p + i, needle, n) == 0) return i;
    return 0;
}

int string_starts_with(const void* buffer, const char* needle, int32_t length) {
    int32_t n = string_length(needle);
    return n <= length && mem_compare(buffer, needle, n) == 0;
}

void string_to_upper(char* s) {
    for (int32_t i = 0; i < STRING_LENGTH_MAX && s[i]; i++)
        if (s[i] >= 'a' && s[i] <= 'z') s[i] = char(s[i] - 32);
}

int32_t string_to_int(const char* s) {
    static constexpr int32_t powers[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    int negative = 0;
    if (*s == '-') {
        negative = 1;
        s++;
    }
    int32_t digits = 0;
    while (s[digits] >= '0' && s[digits] <= '9') digits++;
    if (digits > 8) {
        // The weights stop at 10^7: keep the leading eight digits.
        log_line("ERR:Number with more than 8 digits :", s, 0);
        digits = 8;
    }
    int32_t value = 0;
    // Each digit is weighted by its place: "347" gives 3 * 100 + 4 * 10 + 7. Eight digits reach at
    // most 99999999, which fits in 32 bits.
    for (int32_t i = 0; i < digits; i++) value += (s[i] - '0') * powers[digits - 1 - i];
    return negative ? -value : value;
}

int32_t string_find_number(const char* s) {
    for (int32_t i = 0; i < 999 && s[i]; i++)
        if ((s[i] >= '0' && s[i] <= '9') || s[i] == '-') return i;
    return 999;
}

void string_delete_char(char* position, char* end) {
    for (char* p = position; p < end; p++) p[0] = p[1];
    *end = 0;
}

void string_insert_gap(char* start, char* end) {
    // The NUL moves one place on, so the buffer needs a spare byte after end.
    end[1] = 0;
    // Runs from the end down, so each byte is copied before it is overwritten. "abc" becomes
    // "aabc": the old character stays at start until the caller replaces it.
    for (char* p = end; p > start; p--) p[0] = p[-1];
}
