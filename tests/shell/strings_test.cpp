/*
 * Calls the helpers of shell/strings.h directly on short literals and compares their results,
 * including the values that stand for "not found". Most cases need no set-up, but the over-long
 * number is reported through the log, so that test works inside a TestDir and reads status.txt
 * back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/strings.h"
#include "test_dir.h"

namespace {

TEST(Strings, FindAndCompare) {
    const char text[] = "RAM=32 CDDrive=E";
    EXPECT_EQ(string_find(text, "RAM", 16), 0);
    // A miss returns 0, the same as a match at the start, so string_find alone cannot tell the two
    // apart.
    EXPECT_EQ(string_find("no key here", "RAM", 11), 0);
    EXPECT_EQ(string_find(text, "CDDrive", 16), 7);
    EXPECT_EQ(string_find(text, "CDDrive", 13), 0);  // does not fit in the first 13 bytes
    EXPECT_TRUE(string_starts_with(text, "RAM", 16));
    EXPECT_FALSE(string_starts_with("no key", "RAM", 6));
    EXPECT_EQ(mem_find_byte(text, '=', 16), 4);
    EXPECT_EQ(mem_find_byte(text, 0x100 + '=', 16), 4);
    EXPECT_EQ(mem_find_byte(text, '#', 16), 0);
    EXPECT_EQ(mem_compare("abcd", "abcd", 4), 0);
    // The first difference is at index 2 and gives 3, which leaves 0 free to mean equal.
    EXPECT_EQ(mem_compare("abcd", "abxd", 4), 3);
}

TEST(Strings, Numbers) {
    struct Case { const char* text; int32_t value; };
    const Case cases[] = {
        {"-123abc", -123}, {"abc", 0}, {"-", 0}, {"42", 42}, {"0007", 7}, {"99999999", 99999999},
    };
    for (const Case& c : cases) EXPECT_EQ(string_to_int(c.text), c.value) << c.text;
    EXPECT_EQ(string_find_number("abc42"), 3);
    EXPECT_EQ(string_find_number("x-1"), 1);
    EXPECT_EQ(string_find_number("no digits"), 999);
}

TEST(Strings, NineDigitsKeepTheFirstEightAndLog) {
    TestDir dir;
    EXPECT_EQ(string_to_int("123456789"), 12345678);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Number with more than 8 digits"), std::string::npos);
}

TEST(Strings, LengthUpperAndInPlaceEdits) {
    char s[16] = "abz{AZ";
    EXPECT_EQ(string_length(s), 6);
    string_to_upper(s);
    EXPECT_STREQ(s, "ABZ{AZ");
    char word[16] = "abcdef";
    string_delete_char(word + 2, word + 5);  // end is the last character
    EXPECT_STREQ(word, "abdef");
    char gap[16] = "abcd";
    // The gap end is the terminator's position, so the buffer needs a spare byte.
    string_insert_gap(gap + 1, gap + 4);
    gap[1] = 'X';
    EXPECT_STREQ(gap, "aXbcd");
}

}  // namespace
