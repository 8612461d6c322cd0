/*
 * Writes status.txt one line at a time, opening and closing the file in each call, so no handle
 * stays open between lines. While log_started is 0, a call truncates the file and writes a heading
 * with a dashed rule; after that, calls append the time, the message and the optional parts.
 * log_reset brings the heading back.
 */
#include "shell/log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/text_format.h"

namespace {

int log_started = 0;
time_t (*log_clock)() = nullptr;

// The standard 24-character date and time text: "Tue Dec 15 06:03:13 2026".
void log_time_text(char* out) {
    time_t now = log_clock ? log_clock() : time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    static constexpr const char* days[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The column widths matter: log_line takes characters 0 to 9 as the date and 10 to 19 as the
    // time with its spaces.
    std::snprintf(out, 40, "%s %s %2d %02d:%02d:%02d %4d", days[local.tm_wday % 7],
                  months[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_year + 1900);
}

// Adds no terminator; the caller keeps the length, and its buffer must hold the sum of the limits
// passed.
size_t append_bounded(char* line, size_t len, const char* s, size_t max) {
    for (size_t i = 0; i < max && s[i]; i++) line[len++] = s[i];
    return len;
}

}  // namespace

void log_set_clock(time_t (*clock)()) { log_clock = clock; }
void log_reset() { log_started = 0; }

int log_line(const char* message, const char* text, int64_t number) {
    char stamp[40];
    log_time_text(stamp);
    char line[10 + 2 + 100 + 100 + 2 + 100 + 2 + 2 + 8];
    size_t len = 0;
    if (!log_started) {
        // The heading holds just the message and the date; text and number are not written by this
        // call.
        len = append_bounded(line, len, message ? message : "", 100);
        len = append_bounded(line, len, stamp, 10);
        line[len++] = '\r';
        line[len++] = '\n';
        FILE* f = std::fopen("status.txt", "wb");
        // log_started is still 0 here, so the next call tries the heading again.
        if (!f) return -1;
        std::fwrite(line, 1, len, f);
        char rule[62];
        std::memset(rule, '-', 60);
        rule[60] = '\r';
        rule[61] = '\n';
        std::fwrite(rule, 1, sizeof rule, f);
        std::fclose(f);
        log_started = 1;
        return 0;
    }
    len = append_bounded(line, len, stamp + 10, 10);
    len = append_bounded(line, len, "  ", 2);
    len = append_bounded(line, len, message ? message : "", 100);
    if (text) {
        len = append_bounded(line, len, text, 100);
        len = append_bounded(line, len, "  ", 2);
    }
    if (number) {
        // Takes off the one that log_number added, so 1 logs the value 0; the clamp keeps a wide
        // number from wrapping in 32 bits.
        text_format_int(int32_t(std::clamp<int64_t>(number - 1, INT32_MIN, INT32_MAX)), 0, 0);
        len = append_bounded(line, len, text_number_buffer, 20);
        len = append_bounded(line, len, "  ", 2);
    }
    line[len++] = '\r';
    line[len++] = '\n';
    FILE* f = std::fopen("status.txt", "ab");
    if (!f) return -1;
    std::fwrite(line, 1, len, f);
    std::fclose(f);
    return 0;
}
