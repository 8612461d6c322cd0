/*
 * Pins the exact bytes of the status file: with a fixed clock installed and the log reset over an
 * old file, five lines are written and the whole result is compared as one string.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/log.h"
#include "test_dir.h"

namespace {

time_t fixed_clock() {
    struct tm t = {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    // A negative value lets mktime decide on daylight saving itself, so 07:08:09 stays the local
    // time in whatever zone the test runs.
    t.tm_isdst = -1;
    return mktime(&t);
}

TEST(StatusLog, FirstLineTruncatesAndLaterLinesCarryTimeTextAndNumber) {
    TestDir dir;
    test_write_file("status.txt", "old contents\n");
    log_set_clock(fixed_clock);
    log_reset();
    EXPECT_EQ(log_line("OK :Game text loaded.", "ignored", 5), 0);
    EXPECT_EQ(log_line("OK :Direct draw initialised.", nullptr, 0), 0);
    EXPECT_EQ(log_line("ERR:Loading WAV file :", "wavs\\a.wav", 0), 0);
    EXPECT_EQ(log_line("MEM:", nullptr, 1), 0);
    // A nonzero number is printed less one: 1 gives 0 and -41 gives -42.
    EXPECT_EQ(log_line("MEM:", nullptr, -41), 0);
    log_set_clock(nullptr);
    std::string expected = "OK :Game text loaded.Sat Dec  5\r\n" + std::string(60, '-') + "\r\n" +
                           " 07:08:09   OK :Direct draw initialised.\r\n"
                           " 07:08:09   ERR:Loading WAV file :wavs\\a.wav  \r\n"
                           " 07:08:09   MEM:0  \r\n"
                           " 07:08:09   MEM:-42  \r\n";
    EXPECT_EQ(test_read_file("status.txt"), expected);
}

}  // namespace
