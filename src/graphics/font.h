// The ten sprite fonts: their numbering, metrics and the glyph map from
// character codes to glyph images of the font image group. Read by the text
// drawers and measurers (text.h) and by the text-input fields.
#pragma once
#include <array>
#include <cstdint>

#include "graphics/image_groups.h"

inline constexpr int FONT_COUNT = 10;
inline constexpr int FONT_GLYPH_COUNT = 134;

// The normal spaced, body and panel fonts, the large spaced font and the small
// font are single-colour glyphs drawn in the caller's colour (0 is black); the
// text, link, large title, large tall and list fonts carry their own colours.
enum Font : int32_t {
    FONT_NORMAL_SPACED = 0,
    FONT_NORMAL_BODY = 1,
    FONT_NORMAL_TEXT = 2,
    FONT_NORMAL_LINK = 3,
    FONT_LARGE_SPACED = 4,
    FONT_LARGE_TITLE = 5,
    FONT_LARGE_TALL = 6,
    FONT_SMALL = 7,
    FONT_NORMAL_PANEL = 8,
    FONT_NORMAL_9 = 9,
};

struct FontMetrics {
    int32_t drawn_blank;       // advance of a blank or a glyph-less code when drawn
    int32_t drawn_spacing;     // added to each glyph's width when drawn
    int32_t measured_blank;    // text_width's blank
    int32_t measured_spacing;  // text_width's spacing per glyph
    int32_t line_height;
};

// Metrics by Font value; a value outside 0..9 measures like the plain normal fonts.
extern const std::array<FontMetrics, FONT_COUNT> font_metrics_table;
// Character code -> glyph number 1..134, 0 for a code without a glyph.
extern const std::array<uint8_t, 256> font_glyph_map;

const FontMetrics& font_metrics(Font font);
// Image id of the font's first glyph: image_group_start[IMAGE_GROUP_FONTS] + 134 x value.
int32_t font_first_image(Font font);
// Image id of glyph g (1..134) of the font.
inline int32_t font_glyph_image(Font font, int glyph) { return font_first_image(font) + glyph - 1; }
