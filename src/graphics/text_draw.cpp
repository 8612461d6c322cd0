// Drawing zero-terminated strings: glyph by glyph with image_draw, with the
// running advance, the caret capture of the active text field, numbers,
// centring and word wrapping.
#include <climits>
#include <cstring>

#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "shell/text_format.h"
#include "shell/text.h"
#include "graphics/graphics_hooks.h"

namespace {

// Must run before the character's advance is added, so that x is its left edge. Both positions are
// running offsets, not screen coordinates. Once found is set, later characters leave the capture
// alone until it is cleared.
void caret_capture(int32_t width) {
    text_caret_width = width;
    text_caret_x = text_advance;
    text_caret_y = text_wrap_height;
    text_caret_found = 1;
}

// Accented capitals stand taller than the line and are raised to fit it; the
// cedilla letters hang below instead.
int32_t glyph_raise(uint8_t c, int32_t glyph_height) {
    if (c < 128 || c == 199 || c == 231) return 0;
    // With a line height of 12, a glyph 15 high is raised by 3; one that fits stays where it is.
    int32_t r = glyph_height - text_line_height;
    return r > 0 ? r : 0;
}

}  // namespace

void text_draw(const char* string, int32_t x, int32_t y, Font font, int32_t colour) {
    const FontMetrics& m = font_metrics(font);
    // Set before any glyph is drawn because glyph_raise compares against it; the wrapped drawer
    // also reads it after each line to step down.
    text_line_height = m.line_height;
    image_draw_colour = static_cast<uint16_t>(colour);
    const int32_t caret_at = graphics_hooks.text_caret ? graphics_hooks.text_caret() : 0;
    const auto* s = reinterpret_cast<const uint8_t*>(string ? string : "");
    for (; *s; s++) {
        uint8_t c = *s;
        if (c == '#' || c == '_') c = ' ';
        // Control characters draw nothing and take no room, but are still counted below, so caret
        // indexes count bytes of the string rather than visible glyphs.
        if (c >= 32) {
            // Stays at the blank's width for any character without a glyph.
            int32_t advance = m.drawn_blank;
            int glyph = font_glyph_map[c];
            if (glyph) {
                int32_t id = font_glyph_image(font, glyph);
                image_draw(id, x, y - glyph_raise(c, image_height(id)));
                advance = image_width(id) + m.drawn_spacing;
            }
            if (!text_caret_found && text_char_count == caret_at) caret_capture(advance);
            x += advance;
            text_advance += advance;
        }
        text_char_count++;
    }
    // The caret index was not met in this string, as when it stands behind the last character: the
    // caret goes to the end of the text, 4 pixels wide. Every call therefore leaves a caret
    // captured.
    if (!text_caret_found) caret_capture(4);
    text_advance += m.drawn_blank;
}

void text_draw_centred(const char* string, int32_t x, int32_t y, int32_t box_width, Font font, int32_t colour) {
    // Text 60 wide in a box of 100 starts 20 in; text wider than the box starts at its left edge
    // instead of before it.
    int32_t left = (box_width - text_width(string, font)) / 2;
    text_draw(string, x + (left > 0 ? left : 0), y, font, colour);
}

namespace {

// The number text: prefix at 0, digits from 1, then the suffix at the first 0.
const char* number_text(int32_t value, char prefix, const char* suffix) {
    // The text is built in the shared number buffer, so the returned pointer holds this number
    // only until the buffer is next written.
    text_format_int(value, 1, 0);
    if (prefix) text_number_buffer[0] = prefix;
    size_t end = std::strlen(text_number_buffer);
    // The space left after the digits and the closing zero; a longer suffix is cut to it.
    size_t room = sizeof text_number_buffer - 1 - end;
    if (suffix) std::strncat(text_number_buffer, suffix, room);
    return text_number_buffer;
}

}  // namespace

void text_draw_number(int32_t value, char prefix, const char* suffix, int32_t x, int32_t y, Font font,
                      int32_t colour) {
    text_draw(number_text(value, prefix, suffix), x, y, font, colour);
}

void text_draw_number_centred(int32_t value, char prefix, const char* suffix, int32_t x, int32_t y,
                              int32_t box_width, Font font, int32_t colour) {
    text_draw_centred(number_text(value, prefix, suffix), x, y, box_width, font, colour);
}

void text_draw_wrapped_str(const char* string, int32_t x, int32_t y, int32_t width, Font font, int32_t colour) {
    char line[TEXT_WRAP_LINE_BYTES];
    const char* p = string;
    int last = 0;
    // The line limit also ends the loop for text with a word too wide for the line, where
    // text_wrap_line returns the same position again.
    for (int i = 0; i < TEXT_WRAP_LINES && !last; i++) {
        p = text_wrap_line(p, width, font, line, sizeof line, &last);
        // Reset for each line so that the widest one can be found; afterwards it holds the last
        // line's advance alone.
        text_advance = 0;
        text_draw(line, x, y, font, colour);
        if (text_advance > text_wrap_widest) text_wrap_widest = text_advance;
        y += text_line_height + 5;
        // Grows alongside y but is never reset here, so several texts add up: three lines of
        // height 11 add 48. The step comes after the drawing, so a caret captured in a line gets
        // the height of that line's top.
        text_wrap_height += text_line_height + 5;
    }
}

void text_draw_string(int32_t group, int32_t item, int32_t x, int32_t y, Font font, int32_t colour) {
    text_select(group, item);
    text_draw(text_current, x, y, font, colour);
}

void text_draw_string_centred(int32_t group, int32_t item, int32_t x, int32_t y, int32_t box_width, Font font,
                              int32_t colour) {
    text_select(group, item);
    // The centred text sits 8 pixels further right than text_draw_centred alone would place it.
    text_draw_centred(text_current, x + 8, y, box_width, font, colour);
}

void text_draw_count(int32_t group, int32_t item, int32_t value, int32_t x, int32_t y, Font font, int32_t colour) {
    text_advance = 0;
    if (value < 0)
        text_draw_number(value == INT32_MIN ? INT32_MAX : -value, '-', " ", x, y, font, colour);
    else
        text_draw_number(value, ' ', " ", x, y, font, colour);
    // The plural text must directly follow the singular one in the group. 1 and -1 take the
    // singular, 0 the plural.
    int32_t plural = value == 1 || value == -1 ? 0 : 1;
    text_draw_string(group, item + plural, x + text_advance, y, font, colour);
}

void text_draw_year(int32_t kind, int32_t year, int32_t x, int32_t y, Font font, int32_t colour) {
    text_advance = 0;
    // From year 0 on the era label comes before the number; for earlier years the number comes
    // first, without a sign, so -44 shows as 44 and then the label.
    if (year >= 0) {
        text_draw_string(TEXT_GROUP_ERAS, 1, x, y, font, colour);
        text_draw_number(year, ' ', " ", x + text_advance - 5, y, font, colour);
        return;
    }
    text_draw_number(year == INT32_MIN ? INT32_MAX : -year, ' ', " ", x, y, font, colour);
    // Taken from the running advance itself, so the label and anything the caller places after it
    // both move left.
    if (kind == 1) text_advance -= 8;
    if (kind == 2) text_advance -= 11;
    text_draw_string(TEXT_GROUP_ERAS, 0, x + text_advance, y, font, colour);
}

void text_draw_wrapped(int32_t group, int32_t item, int32_t x, int32_t y, int32_t width, Font font,
                       int32_t colour) {
    text_select(group, item);
    text_draw_wrapped_str(text_current, x, y, width, font, colour);
}
