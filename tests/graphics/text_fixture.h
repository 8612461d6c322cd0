// Fonts for the text tests: glyph records with known sizes and no pixels, so
// the measurers and the advance of the drawers can be checked without a kit.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/font.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "ui/textinput.h"

inline constexpr int TEST_FONT_BASE = 1000;

// Every glyph is 5 x 11 except 'i' (2 wide), 'm' (8 wide) and the accented
// e-acute (glyph 86), which stands 14 high.
inline void test_fonts_install() {
    std::memset(image_records, 0, sizeof image_records);
    image_group_start[IMAGE_GROUP_FONTS] = TEST_FONT_BASE;
    for (int f = 0; f < FONT_COUNT; f++) {
        for (int g = 1; g <= FONT_GLYPH_COUNT; g++) {
            ImageRecord& r = image_records[font_glyph_image(static_cast<Font>(f), g)];
            r.width = 5;
            r.height = 11;
        }
        image_records[font_glyph_image(static_cast<Font>(f), font_glyph_map['i'])].width = 2;
        image_records[font_glyph_image(static_cast<Font>(f), font_glyph_map['m'])].width = 8;
        image_records[font_glyph_image(static_cast<Font>(f), 86)].height = 14;
    }
}

inline void test_text_state_reset() {
    text_advance = 0;
    text_wrap_height = 0;
    text_wrap_widest = 0;
    text_char_count = 0;
    text_caret_found = 0;
    text_caret_x = text_caret_y = text_caret_width = 0;
    textinput_active = 0;
    std::memset(textinput_cursor, 0, sizeof textinput_cursor);
}

// Base of the text tests: the test fonts and a clean text state.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_fonts_install();
        test_text_state_reset();
    }
};
