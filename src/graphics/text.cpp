// Text measuring and line breaking: the parts of the text module that never
// touch pixels.
#include "graphics/text.h"

#include "graphics/image_index.h"
#include "shell/log.h"
#include "shell/text.h"

int32_t text_advance;
int32_t text_line_height;
int32_t text_wrap_height;
int32_t text_wrap_widest;
// text_draw adds to this for each byte and never resets it, so the caret index can span several
// draws.
int32_t text_char_count;
int32_t text_caret_found;
int32_t text_caret_x;
int32_t text_caret_y;
int32_t text_caret_width;

namespace {

// Keeps the cut-line message to one log entry, as wrapped text may be laid out again and again.
int wrap_cut_logged;

int32_t glyph_width(Font font, uint8_t c) {
    int glyph = font_glyph_map[c];
    // -1 marks a character without a glyph, so that it gets no spacing, while a glyph of width 0
    // still would.
    return glyph ? image_width(font_glyph_image(font, glyph)) : -1;
}

}  // namespace

int32_t text_width(const char* string, Font font) {
    if (!string) return 0;
    const FontMetrics& m = font_metrics(font);
    int32_t width = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(string);
    // Spacing follows every glyph, the last included: two glyphs of width 5 with spacing 1 measure
    // 12.
    for (int i = 0; i < TEXT_MEASURE_LIMIT && s[i]; i++) {
        if (s[i] == ' ') {
            width += m.measured_blank;
            continue;
        }
        int32_t w = glyph_width(font, s[i]);
        if (w >= 0) width += w + m.measured_spacing;
    }
    return width;
}

int32_t text_char_width(uint8_t character, Font font) {
    if (character == 0) return 0;
    // Word wrapping measures with this fixed blank of 4 and spacing of 1 whatever the font,
    // whereas text_width uses the font's own metrics.
    if (character == ' ') return 4;
    int32_t w = glyph_width(font, character);
    return w >= 0 ? w + 1 : 0;
}

int32_t text_measure_word(const char* string, Font font, int32_t* length) {
    const auto* s = reinterpret_cast<const uint8_t*>(string);
    int32_t width = 0;
    int32_t n = 0;
    int begun = 0;
    for (; s && n < TEXT_WORD_LIMIT && s[n]; n++) {
        uint8_t c = s[n];
        if (c == ' ' || c == '$') {
            // Separators before the word belong to it, in width and in length; the first one after
            // it ends it. For " to go" the length is 3 and the width includes the leading blank.
            // Control characters add length but no width.
            if (begun) break;
            width += c == ' ' ? 4 : 0;
        } else if (c >= 32) {
            width += text_char_width(c, font);
            begun = 1;
        }
    }
    if (length) *length = n;
    return width;
}

const char* text_wrap_line(const char* string, int32_t width, Font font, char* line, int32_t line_size,
                           int* last) {
    int32_t used = 0;
    *last = 0;
    const char* p = string ? string : "";
    if (line_size < 2) {  // no room for a single character: nothing can be shown
        if (line_size == 1) line[0] = 0;
        *last = 1;
        return p;
    }
    int32_t w = 0;
    while (w < width) {
        int32_t len = 0;
        w += text_measure_word(p, font, &len);
        // The word that reaches the width is not consumed: p still points at its leading blank,
        // and the next call starts there.
        if (w >= width) break;
        int32_t skip = 0;
        // Blanks are dropped only at the start of a line, though their width has already been
        // counted in w.
        if (used == 0)
            while (skip < len && p[skip] == ' ') skip++;
        // One byte is held back for the terminating zero.
        int32_t room = line_size - 1 - used;
        if (len - skip > room) {
            // The buffer is full: a word that begins mid-line waits for the next
            // line; one that fills a line alone is cut there.
            if (used > 0) break;
            for (int32_t i = 0; i < room; i++) line[used++] = p[skip + i];
            p += skip + room;
            if (!wrap_cut_logged) log_line("Err:Wrapped text line cut at the line buffer", nullptr, 0);
            wrap_cut_logged = 1;
            break;
        }
        for (int32_t i = skip; i < len; i++) line[used++] = p[i];
        p += len;
        // Also reached at once for an empty or null string, which gives one empty line marked as
        // the last.
        if (!*p) {
            *last = 1;
            break;
        }
    }
    line[used] = 0;
    if (width <= 0) *last = 1;  // nothing can ever fit
    return p;
}

int32_t text_string_width(int32_t group, int32_t item, Font font) {
    text_select(group, item);
    return text_width(text_current, font);
}
