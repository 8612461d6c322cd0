#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using TextMeasure = TextTest;

struct WidthCase {
    const char* text;
    Font font;
    int32_t width;
};

TEST_F(TextMeasure, WidthFollowsBlanksSpacingAndGlyphs) {
    const WidthCase cases[] = {
        {"", FONT_NORMAL_BODY, 0},
        {"ab", FONT_NORMAL_BODY, 10},
        {"a b", FONT_SMALL, 5 + 1 + 4 + 5 + 1},
        {"a b", FONT_NORMAL_SPACED, 6 + 6 + 6},
        {"a a", FONT_LARGE_TITLE, 6 + 10 + 6},  // measured wider than drawn
        {"  ", FONT_LARGE_TALL, 20},
        {"mi", FONT_NORMAL_BODY, 10},
        {"a#b", FONT_NORMAL_BODY, 10},           // '#' has no glyph
        {"a@b", FONT_NORMAL_BODY, 10},
        {"a_b", FONT_NORMAL_BODY, 15},           // '_' counts its own glyph
        {"a$b<>{}", FONT_NORMAL_BODY, 10},
        {"\xe9t\xe9", FONT_NORMAL_BODY, 15},     // accented bytes have glyphs
        {"\x81\xa4\xbf", FONT_SMALL, 18},        // DOS letters too
        {"\x01\x1f" "a", FONT_NORMAL_BODY, 5},   // control bytes count nothing
        {"\x04", FONT_NORMAL_BODY, 5},           // ...except code 4, mapped to a glyph
        {"\xa9\xff", FONT_NORMAL_BODY, 5},       // no glyph for the copyright sign
        {nullptr, FONT_NORMAL_BODY, 0},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(text_width(c.text, c.font), c.width) << (c.text ? c.text : "(null)") << " font " << c.font;
}

TEST_F(TextMeasure, WidthStopsAfterTenThousandCharacters) {
    std::string s(12000, 'a');
    EXPECT_EQ(text_width(s.c_str(), FONT_NORMAL_BODY), 5 * TEXT_MEASURE_LIMIT);
}

TEST_F(TextMeasure, CharWidthIsTheSimpleMeasure) {
    EXPECT_EQ(text_char_width(0, FONT_LARGE_TITLE), 0);
    EXPECT_EQ(text_char_width(' ', FONT_LARGE_TITLE), 4);
    EXPECT_EQ(text_char_width('m', FONT_NORMAL_BODY), 9);
    EXPECT_EQ(text_char_width('#', FONT_NORMAL_BODY), 0);
    EXPECT_EQ(text_char_width(0xe9, FONT_SMALL), 6);
}

struct WordCase {
    const char* text;
    int32_t width;
    int32_t length;
};

TEST_F(TextMeasure, WordsCarryTheirLeadingBlanksAndBreakAtDollar) {
    const WordCase cases[] = {
        {"abc def", 18, 3},
        {"  abc def", 4 + 4 + 18, 5},
        {"$abc$def", 18, 4},
        {"\x01" "ab cd", 12, 3},
        {"ab\x02" "c d", 18, 4},
        {"", 0, 0},
        {"   ", 12, 3},
    };
    for (const WordCase& c : cases) {
        int32_t length = -1;
        EXPECT_EQ(text_measure_word(c.text, FONT_NORMAL_BODY, &length), c.width) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
}

// Runs the line breaker to the end of the string.
std::vector<std::string> wrap_all(const char* text, int32_t width, int line_size = TEXT_WRAP_LINE_BYTES) {
    std::vector<std::string> lines;
    std::vector<char> line(line_size);
    int last = 0;
    for (int i = 0; i < TEXT_WRAP_LINES && !last; i++) {
        text = text_wrap_line(text, width, FONT_NORMAL_BODY, line.data(), line_size, &last);
        lines.emplace_back(line.data());
    }
    return lines;
}

struct WrapCase {
    const char* text;
    int32_t width;
    std::vector<std::string> lines;
};

TEST_F(TextMeasure, WrapBreaksBeforeTheWordThatReachesTheWidth) {
    // Letters measure 6, blanks 4: "aaaa" is 24, " bbbb" 28.
    const WrapCase cases[] = {
        {"aaaa bbbb cccc", 100, {"aaaa bbbb cccc"}},
        {"aaaa bbbb cccc", 80, {"aaaa bbbb", "cccc"}},  // 80 reaches the width
        {"aaaa bbbb cccc", 81, {"aaaa bbbb cccc"}},
        {"aaaa bbbb cccc", 60, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 30, {"aaaa", "bbbb", "cccc"}},
        {"   aaaa", 100, {"aaaa"}},                      // blanks at a line start go
        {"aaaa$bbbb$cccc", 60, {"aaaa$bbbb", "$cccc"}},  // '$' breaks and measures 0
        {"\xe9t\xe9 d\xe9j\xe0", 40, {"\xe9t\xe9", "d\xe9j\xe0"}},
        {"", 100, {""}},
        {"aaaa", 0, {""}},
        {"aaaa", -5, {""}},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(wrap_all(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST_F(TextMeasure, WordLongerThanTheLineNeverFits) {
    std::vector<std::string> lines = wrap_all("aaaaaaaaaaaaaaaaaaaa bb", 100);
    ASSERT_EQ(lines.size(), static_cast<size_t>(TEXT_WRAP_LINES));
    for (const std::string& l : lines) EXPECT_EQ(l, "");
}

TEST_F(TextMeasure, LongLinesStayInsideTheLineBuffer) {
    // 150 words of "ab " on a line wide enough for all: the buffer ends lines at a word.
    std::string words;
    for (int i = 0; i < 150; i++) words += i ? " ab" : "ab";
    std::vector<std::string> lines = wrap_all(words.c_str(), 100000);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(l.size(), static_cast<size_t>(TEXT_WRAP_LINE_BYTES - 1));
        EXPECT_EQ(l.substr(l.size() - 2), "ab") << l;
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, words);

    // One word of 300 letters is cut at the buffer and goes on on the next line.
    std::string word(300, 'x');
    lines = wrap_all(word.c_str(), 100000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(199, 'x'));
    EXPECT_EQ(lines[1], std::string(101, 'x'));
}

}  // namespace
