// The kit's ten fonts as the program loads them: every glyph drawable, cells as
// tall as the font's line, accented capitals taller (the drawer raises them),
// the text-colour fonts single-colour, and texts of sensible widths.
#include <gtest/gtest.h>

#include "graphics/font.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

class KitFonts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
    }
    TestDir dir;
    TestScreen screen;
};

// Which fonts draw in the caller's colour; the others keep their own colours.
constexpr bool in_text_colour[FONT_COUNT] = {true, true, false, false, true, false, false, true, true, false};

TEST_F(KitFonts, EveryGlyphHasACellOfItsLine) {
    for (int f = 0; f < FONT_COUNT; f++) {
        const Font font = static_cast<Font>(f);
        const int32_t line = font_metrics(font).line_height;
        for (int g = 1; g <= FONT_GLYPH_COUNT; g++) {
            const ImageRecord& r = image_records[font_glyph_image(font, g)];
            ASSERT_GT(r.offset, 0) << f << "/" << g;
            EXPECT_GT(r.width, 0) << f << "/" << g;
            EXPECT_EQ(r.kind, in_text_colour[f] ? IMAGE_KIND_COLOUR : IMAGE_KIND_SPRITE) << f << "/" << g;
            EXPECT_EQ(r.rle, 1);
            if (g <= 80) EXPECT_EQ(r.height, line) << f << "/" << g;  // plain letters, digits, signs
            else EXPECT_GE(r.height, line) << f << "/" << g;
        }
        // In the tight normal and small cells A-acute stands above the line and is
        // raised into it; e-acute and c-cedilla fit every cell.
        const int32_t capital = image_records[font_glyph_image(font, font_glyph_map[0xC1])].height;
        if (line <= 11) EXPECT_GT(capital, line) << f;
        else EXPECT_GE(capital, line) << f;
        EXPECT_EQ(image_records[font_glyph_image(font, font_glyph_map[0xE9])].height, line) << f;
        EXPECT_EQ(image_records[font_glyph_image(font, font_glyph_map[0xE7])].height, line) << f;
    }
}

TEST_F(KitFonts, TextsMeasureProportionally) {
    for (int f = 0; f < FONT_COUNT; f++) {
        const Font font = static_cast<Font>(f);
        EXPECT_LT(text_width("iiii", font), text_width("WWWW", font)) << f;
        EXPECT_GT(text_width("0123", font), 0) << f;
    }
    // The line under the title fits its 320-pixel box; large titles are wider than body text.
    EXPECT_LT(text_width("Click to begin a new map", FONT_NORMAL_SPACED), 320);
    EXPECT_GT(text_width("Scenario", FONT_LARGE_TITLE), text_width("Scenario", FONT_NORMAL_BODY) * 3 / 2);
    EXPECT_LT(text_width("Scenario", FONT_SMALL), text_width("Scenario", FONT_NORMAL_BODY));
}

}  // namespace
