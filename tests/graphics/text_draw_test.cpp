/*
 * Draws short texts on a 64 x 48 screen and compares what comes back: the advance, line height,
 * caret and wrap counters the drawers leave in globals, the text in the number buffer, and the
 * pixels lit. The glyphs come from the text fixture, which gives them sizes but no pixels, so most
 * checks are sums of glyph widths. A test that needs to see where a glyph lands first gives that
 * glyph one corner pixel, then draws and reads the screen. Tests of item texts first fill a text
 * group. Since the counters outlive a call, cases clear the ones that could carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/text_format.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "shell/text.h"
#include "text_fixture.h"

namespace {

constexpr int W = 64, H = 48;

class TextDraw : public TextTest {
protected:
    // The screen is filled with zero so that any other value counts as drawn. The base set-up runs
    // last, so that the glyph records it writes are still in place when the test begins.
    void SetUp() override {
        screen_setup(&screen, W, H);
        std::fill(screen_pixels, screen_pixels + W * H, 0);
        images_reset();
        TextTest::SetUp();
    }
    // The guards are checked after every test, so a glyph written outside the screen buffer fails
    // even a test that looks only at counters.
    void TearDown() override { EXPECT_TRUE(screen_guards_intact(screen)); }
    // A single-colour glyph whose only pixel is its top-left corner.
    void glyph_with_corner_pixel(Font font, int glyph) {
        const int32_t id = font_glyph_image(font, glyph);
        const ImageRecord& r = image_records[id];
        // Run-length rows: a count and its pixels, or 255 and a number of clear pixels. A glyph 5
        // wide and 11 high gives 1, 0, 0, 255, 4 and then ten times 255, 5. The height is read
        // here, so a test that wants another height must set it before the call.
        std::vector<uint8_t> rows = {1, 0, 0, 255, static_cast<uint8_t>(r.width - 1)};
        for (int y = 1; y < r.height; y++) rows.insert(rows.end(), {255, static_cast<uint8_t>(r.width)});
        ImageRecord glyph_record = record_of(IMAGE_KIND_COLOUR, r.width, r.height, int32_t(rows.size()));
        glyph_record.rle = 1;
        image_put(id, glyph_record, rows);
    }
    // Items as the text file holds them: NUL-ended strings from the group's offset.
    void text_group(int group, const std::vector<std::string>& items) {
        // Groups are laid one after another: {"aa"} as the first group starts at offset 0 and
        // takes 3 bytes, so the next would start at 3.
        text_group_index[group].offset = strings_used;
        for (const std::string& s : items) {
            std::memcpy(text_strings + strings_used, s.c_str(), s.size() + 1);
            strings_used += static_cast<int32_t>(s.size() + 1);
        }
        text_strings_length = strings_used;
    }
    uint16_t at(int x, int y) const { return screen_pixels[y * W + x]; }
    // Scans row by row from the top, so expected lists are sorted by y first and then by x.
    std::vector<std::pair<int, int>> lit() const {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (at(x, y)) out.emplace_back(x, y);
        return out;
    }
    TestScreen screen;
    // Each test gets a new fixture object, so its groups start at offset 0 again and overwrite
    // those of the test before.
    int32_t strings_used = 0;
};

struct AdvanceCase {
    const char* text;
    Font font;
    int32_t advance;
};

TEST_F(TextDraw, AdvanceAddsGlyphsSpacingAndOneFinalBlank) {
    // In the normal body font a glyph adds its 5 px and a blank 6, with one more blank at the end:
    // "a b" is 5 + 6 + 5 + 6 = 22. The spaced and the small font add 1 px after each glyph, hence
    // 6 for an 'a'.
    const AdvanceCase cases[] = {
        {"", FONT_NORMAL_BODY, 6},
        {"ab", FONT_NORMAL_BODY, 5 + 5 + 6},
        {"a b", FONT_NORMAL_BODY, 5 + 6 + 5 + 6},
        {"a_b", FONT_NORMAL_BODY, 5 + 6 + 5 + 6},  // '_' and '#' draw as blanks
        {"a#b", FONT_NORMAL_BODY, 5 + 6 + 5 + 6},
        {"a@b", FONT_NORMAL_BODY, 5 + 6 + 5 + 6},  // no glyph: one drawn blank
        {"ab", FONT_NORMAL_SPACED, 6 + 6 + 6},
        {"a a", FONT_LARGE_TITLE, 5 + 8 + 5 + 8},  // drawn narrower than measured
        {"a\x01\x02", FONT_SMALL, 6 + 4},          // control bytes advance nothing
    };
    for (const AdvanceCase& c : cases) {
        text_advance = 0;
        text_draw(c.text, 0, 0, c.font, 0);
        EXPECT_EQ(text_advance, c.advance) << c.text;
        EXPECT_EQ(text_line_height, font_metrics(c.font).line_height);
    }
}

TEST_F(TextDraw, CaretIsCapturedAtTheActiveFieldsCursor) {
    // The active field's number picks the entry of textinput_cursor. Cursor 2 stands before 'b',
    // after 'a' (5) and 'm' (8), so the caret is at 13 and as wide as 'b'.
    textinput_active = 2;
    textinput_cursor[2] = 2;
    text_draw("amb", 0, 0, FONT_NORMAL_BODY, 0);
    EXPECT_EQ(text_caret_found, 1);
    EXPECT_EQ(text_caret_x, 5 + 8);
    EXPECT_EQ(text_caret_width, 5);
    EXPECT_EQ(text_char_count, 3);

    // Past the end, and for an empty string, the caret sits at the end with width 4.
    test_text_state_reset();
    textinput_active = 2;
    textinput_cursor[2] = 9;
    // The caret's y follows the wrap height, here 32, although the text is drawn at y 0. Its x is
    // 5 + 5 = 10, without the final blank.
    text_wrap_height = 32;
    text_draw("ab", 0, 0, FONT_NORMAL_BODY, 0);
    EXPECT_EQ(text_caret_x, 10);
    EXPECT_EQ(text_caret_y, 32);
    EXPECT_EQ(text_caret_width, 4);
    test_text_state_reset();
    // The reset has made field 0 active with its cursor at 0, and that is enough for a caret to be
    // found in an empty text.
    text_draw("", 0, 0, FONT_NORMAL_BODY, 0);
    EXPECT_EQ(text_caret_found, 1);
    EXPECT_EQ(text_caret_x, 0);
    EXPECT_EQ(text_caret_width, 4);
}

TEST_F(TextDraw, GlyphsDrawInTheTextColourAndAccentedCapitalsRise) {
    glyph_with_corner_pixel(FONT_NORMAL_BODY, font_glyph_map['a']);
    glyph_with_corner_pixel(FONT_NORMAL_BODY, 86);   // e-acute, 14 high: raised by 3
    image_records[font_glyph_image(FONT_NORMAL_BODY, 101)].height = 14;  // before its data is laid out
    glyph_with_corner_pixel(FONT_NORMAL_BODY, 101);  // c-cedilla, 14 high: hangs below
    // 'a' is at x 10, the blank for '#' takes 15 to 20, e-acute starts at 21 and c-cedilla at 26.
    // Both accented glyphs are 3 px taller than the 11 px line, but only e-acute moves up, from y
    // 20 to 17.
    text_draw("a#\xe9\xe7", 10, 20, FONT_NORMAL_BODY, 0x1234);
    std::vector<std::pair<int, int>> expected = {{21, 17}, {10, 20}, {26, 20}};
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(at(10, 20), 0x1234);
}

TEST_F(TextDraw, CentringNeverMovesLeftOfTheBox) {
    glyph_with_corner_pixel(FONT_NORMAL_BODY, font_glyph_map['a']);
    text_draw_centred("aa", 10, 0, 30, FONT_NORMAL_BODY, 0xFFFF);  // (30 - 10) / 2
    text_draw_centred("aaaaaaaa", 10, 10, 30, FONT_NORMAL_BODY, 0xFFFF);
    EXPECT_EQ(at(20, 0), 0xFFFF);
    EXPECT_EQ(at(10, 10), 0xFFFF);
    text_group(3, {"aa"});
    text_draw_string_centred(3, 0, 10, 20, 30, FONT_NORMAL_BODY, 0xFFFF);  // the box starts 8 px on
    EXPECT_EQ(at(28, 20), 0xFFFF);
}

TEST_F(TextDraw, NumberTextsCarryPrefixAndSuffix) {
    struct Case {
        int32_t value;
        char prefix;
        const char* suffix;
        std::string text;
    };
    // The prefix 2 is a control byte that stays in the buffer; its expected text is split in two
    // literals because "\x025" would be read as a single escape. A value of 1000000000 leaves no
    // digits, only prefix and suffix.
    const Case cases[] = {
        {42, '@', " ", "@42 "},
        {-7, ' ', "Dn", " -7Dn"},
        {5, 2, "", "\x02" "5"},
        {5, 0, "x", "x"},  // without a prefix only the suffix remains
        {1000000000, '(', ")", "()"},
    };
    for (const Case& c : cases) {
        text_advance = 0;
        text_draw_number(c.value, c.prefix, c.suffix, 0, 0, FONT_NORMAL_BODY, 0);
        EXPECT_EQ(std::string(text_number_buffer), c.text);
    }
    // With prefix and digit this makes 302 characters; the text is cut to fill the buffer, its
    // last byte kept for the NUL.
    std::string long_suffix(300, 'x');
    text_draw_number(1, ' ', long_suffix.c_str(), 0, 0, FONT_NORMAL_BODY, 0);
    EXPECT_EQ(std::strlen(text_number_buffer), sizeof text_number_buffer - 1);
}

TEST_F(TextDraw, CountsPickTheSingularForOneAndMinusOne) {
    // The item asked for is the singular and the one after it the plural. They differ by two
    // glyphs, so the advance alone tells which was drawn.
    text_group(8, {"ab", "abcd"});
    const int32_t singular = 6 + 5 + 6 + 6 + (10 + 6);  // " 1 " then "ab"
    // A negative count has no leading blank, so its total is 22 + 16 = 38 against 39 for the
    // singular of 1.
    const int32_t negative = 5 + 5 + 6 + 6 + (10 + 6);  // "-1 ": the sign is a glyph
    const int32_t plural = 6 + 5 + 6 + 6 + (20 + 6);
    const std::pair<int32_t, int32_t> cases[] = {{1, singular}, {-1, negative}, {0, plural}, {2, plural}};
    // The advance is not cleared between cases: each count starts it afresh.
    for (auto [value, advance] : cases) {
        text_draw_count(8, 0, value, 0, 0, FONT_NORMAL_BODY, 0);
        EXPECT_EQ(text_advance, advance) << value;
    }
}

TEST_F(TextDraw, YearsPutTheEraLabelOnTheRightSide) {
    glyph_with_corner_pixel(FONT_NORMAL_BODY, font_glyph_map['a']);
    glyph_with_corner_pixel(FONT_NORMAL_BODY, font_glyph_map['5']);
    text_group(TEXT_GROUP_ERAS, {"a", "a"});
    // " 5 " then the label right after: 6 + 5 + 6 + 6.
    text_draw_year(0, -5, 0, 0, FONT_NORMAL_BODY, 1);
    // With 1 as first argument the label stands 8 px closer to the number, at 15 instead of 23. In
    // both, the year -5 is shown as 5 without a sign.
    text_draw_year(1, -5, 0, 10, FONT_NORMAL_BODY, 1);
    // The label, then the number from advance - 5: 5 + 6 - 5 + 6 = 12.
    text_draw_year(0, 5, 0, 20, FONT_NORMAL_BODY, 1);
    std::vector<std::pair<int, int>> expected = {{6, 0}, {23, 0}, {6, 10}, {15, 10}, {0, 20}, {12, 20}};
    EXPECT_EQ(lit(), expected);
}

TEST_F(TextDraw, WrappedTextStepsOneLineHeightPlusFivePerLine) {
    struct Case {
        const char* text;
        int32_t width;
        int32_t height;
    };
    // A line steps 11 + 5 = 16 px, and even an empty text takes one. At width 60 "aaaa bbbb" fits
    // and "cccc" goes to a second line, giving 32. A word that never fits ends after 99 lines
    // instead of looping forever.
    const Case cases[] = {
        {"", 100, 16},
        {"aaaa bbbb cccc", 60, 32},
        {"aaaaaaaaaaaaaaaaaaaa", 100, 99 * 16},  // the first word never fits
        {"aaaa", 0, 16},
    };
    for (const Case& c : cases) {
        text_wrap_height = 0;
        text_wrap_widest = 0;
        text_draw_wrapped_str(c.text, 0, 0, c.width, FONT_NORMAL_BODY, 0);
        EXPECT_EQ(text_wrap_height, c.height) << c.text;
    }
    text_wrap_widest = 0;
    text_draw_wrapped_str("aaaa bbbb cccc", 0, 0, 60, FONT_NORMAL_BODY, 0);
    // The widest line is "aaaa bbbb": eight glyphs and a blank after each word, 40 + 6 + 6 = 52.
    EXPECT_EQ(text_wrap_widest, 5 * 8 + 6 + 6);
}

}  // namespace
