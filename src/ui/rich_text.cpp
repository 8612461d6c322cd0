/*
 * Breaks marked-up message text into lines and draws those scrolled into view. next_token cuts the
 * text into words and codes: @P ends a paragraph, @L a line, @G with a number places a picture,
 * and @ with digits makes the next word a link. msgwin_draw_rich_text fills one line buffer at a
 * time and hands visible lines to msgwin_draw_rich_line, which records the link rectangles that
 * msgwin_link_hit searches. Scroll, visible lines and text width must be set before drawing; a
 * measuring call needs none of them.
 */
#include "ui/rich_text.h"

#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "shell/mouse.h"
#include "shell/text.h"

int32_t msgwin_scroll;
int32_t msgwin_visible_lines;
int32_t msgwin_text_width;
int32_t msgwin_line_count;
MsgwinLink msgwin_links[MSGWIN_LINKS_MAX];
int32_t msgwin_link_count;
int32_t msgwin_word_length;

namespace {

constexpr int32_t BLANK_WIDTH = 4;
constexpr int32_t NO_GLYPH_WIDTH = 6;

int is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the decimal number at *p (at most 5 digits, the rest skipped) and moves past it.
int32_t read_number(const char** p) {
    int32_t n = 0, digits = 0;
    while (is_digit(**p)) {
        if (digits++ < 5) n = n * 10 + (**p - '0');
        (*p)++;
    }
    return n;
}

// '_' joins the words of a link and is shown as a blank.
uint8_t shown(char c) { return c == '_' ? uint8_t(' ') : uint8_t(c); }

// What one character takes in the line, the same whether drawn or measured.
int32_t char_advance(Font font, uint8_t c) {
    if (c == ' ') return BLANK_WIDTH;
    if (!font_glyph_map[c]) return NO_GLYPH_WIDTH;
    // The extra 1 is the gap after a glyph: one 7 px wide takes 8.
    return msgwin_draw_glyph(font, c, 0, 0, 1) + 1;
}

int32_t draw_char(Font font, uint8_t c, int32_t x, int32_t y, int measure_only) {
    if (c != ' ' && font_glyph_map[c] && !measure_only) msgwin_draw_glyph(font, c, x, y, 0);
    return char_advance(font, c);
}

int ends_word(char c) { return c == 0 || c == ' ' || c == '@'; }

enum TokenKind { TOKEN_END, TOKEN_WORD, TOKEN_PARAGRAPH, TOKEN_BREAK, TOKEN_PICTURE };

struct Token {
    TokenKind kind = TOKEN_END;
    int32_t blanks = 0;           // blanks before a word
    const char* word = nullptr;   // a word's first byte, its link code included
    int32_t bytes = 0;            // a word's bytes from word
    const char* shown_from = nullptr;  // first byte that is drawn
    int32_t width = 0;            // drawn width of the word, blanks excluded
    int32_t picture = 0;
    const char* next = nullptr;
};

// Each token but TOKEN_END moves next forward, which the loops calling this need in order to
// finish. For the text @123 Wheat_farm, bytes is 15 with the code included, while width covers the
// ten characters of the word.
Token next_token(const char* p) {
    Token t;
    while (*p == ' ' && t.blanks < RICH_WORD_LIMIT) {
        t.blanks++;
        p++;
    }
    while (*p == ' ') p++;
    if (*p == 0) {
        t.next = p;
        return t;
    }
    if (p[0] == '@' && (p[1] == 'P' || p[1] == 'L')) {
        t.kind = p[1] == 'P' ? TOKEN_PARAGRAPH : TOKEN_BREAK;
        t.next = p + 2;
        return t;
    }
    if (p[0] == '@' && p[1] == 'G') {
        p += 2;
        t.kind = TOKEN_PICTURE;
        t.picture = read_number(&p);
        t.next = p;
        return t;
    }
    t.kind = TOKEN_WORD;
    t.word = p;
    Font font = FONT_NORMAL_TEXT;
    if (p[0] == '@' && is_digit(p[1])) {
        p++;
        read_number(&p);
        // One blank after the number belongs to the code. Left in place, it would end the word
        // before its first character.
        if (*p == ' ') p++;
        font = FONT_NORMAL_LINK;
    } else if (p[0] == '@') {
        p++;  // a lone '@' shows as itself
        t.width += char_advance(font, '@');
    }
    t.shown_from = t.word[0] == '@' && font == FONT_NORMAL_LINK ? p : t.word;
    // A word longer than RICH_WORD_LIMIT comes back in several tokens; the later ones have no
    // blanks before them, so they join on without a gap.
    for (int32_t n = 0; !ends_word(*p) && n < RICH_WORD_LIMIT; n++, p++) t.width += char_advance(font, shown(*p));
    t.bytes = int32_t(p - t.word);
    t.next = p;
    return t;
}

}  // namespace

int32_t msgwin_picture_image(int32_t n) {
    // Pictures are numbered from 1. The result 0 means no picture, and also covers @G without
    // digits, which reads as number 0.
    if (n < 1 || n > MESSAGE_PICTURE_COUNT) return 0;
    return image_group_start[IMAGE_GROUP_MESSAGE_PICTURES] + n - 1;
}

// Links pile up until this is called, so drawing again without it would add the same ones twice.
void msgwin_links_clear() { msgwin_link_count = 0; }

void msgwin_link_add(int32_t target, int32_t x_left, int32_t x_right, int32_t y) {
    // Links beyond the table's size are dropped: the word is still drawn but takes no click. A
    // word from x 100 to 150 at y 40 takes clicks from 98 to 152 and from 39 to 53.
    if (msgwin_link_count >= MSGWIN_LINKS_MAX) return;
    msgwin_links[msgwin_link_count++] = {x_left - 2, x_right + 2, y - 1, y + 13, target};
}

// Returns -1 for no link, as 0 is a valid target. Where rectangles overlap, the link added first
// wins.
int32_t msgwin_link_hit() {
    if (!mouse_left_pressed) return -1;
    for (int32_t i = 0; i < msgwin_link_count; i++) {
        const MsgwinLink& l = msgwin_links[i];
        if (mouse_x >= l.left && mouse_x <= l.right && mouse_y >= l.top && mouse_y <= l.bottom) return l.target;
    }
    return -1;
}

int32_t msgwin_measure_word(const char* text) {
    Token t = next_token(text);
    // Counts the bytes up to the next token, leading blanks and link code included, and is set
    // even when the width returned is 0.
    msgwin_word_length = int32_t(t.next - text);
    return t.kind == TOKEN_WORD ? t.blanks * BLANK_WIDTH + t.width : 0;
}

int32_t msgwin_draw_glyph(Font font, uint8_t code, int32_t x, int32_t y, int measure_only) {
    int glyph = font_glyph_map[code];
    if (!glyph) return 0;
    int32_t id = font_glyph_image(font, glyph);
    int32_t h = image_height(id);
    if (!measure_only) {
        // Taller glyphs from code 128 on are lifted by what exceeds 11 px, so one 14 high starts 3
        // px above y and its lower edge stays in line. Codes 199 and 231 are not lifted.
        int32_t raise = code >= 128 && h > 10 && code != 199 && code != 231 ? h - 11 : 0;
        image_draw(id, x, y - raise);
    }
    return image_width(id);
}

void msgwin_draw_rich_line(const char* line, int32_t x, int32_t y, int measure_only) {
    const char* p = line;
    while (*p) {
        if (p[0] == '@' && is_digit(p[1])) {
            p++;
            int32_t target = read_number(&p);
            if (*p == ' ') p++;
            const char* word = p;
            int32_t width = 0;
            // Measured in a loop of its own, because the link needs both edges before the drawing
            // loop moves x.
            for (; !ends_word(*p); p++) width += char_advance(FONT_NORMAL_LINK, shown(*p));
            // A target outside the message file stays plain text.
            if (target >= 0 && target < MESSAGE_COUNT) msgwin_link_add(target, x, x + width, y);
            for (; word < p; word++) x += draw_char(FONT_NORMAL_LINK, shown(*word), x, y, measure_only);
            continue;
        }
        x += draw_char(FONT_NORMAL_TEXT, shown(*p), x, y, measure_only);
        p++;
    }
}

int32_t msgwin_draw_rich_text(const char* text, int32_t x, int32_t y, int32_t width, int measure_only) {
    const char* p = text ? text : "";
    int32_t lines = 0, advance = 0, indent = 0, picture_lines = 0;
    int done = 0;
    while (lines < RICH_LINES_MAX) {
        // Lines covered by a picture hold no text but still count, so scrolling and the line total
        // include them.
        if (picture_lines > 0) {
            if (!measure_only && lines >= msgwin_scroll && lines < msgwin_scroll + msgwin_visible_lines) {
                advance += RICH_LINE_STEP;
                text_wrap_height += RICH_LINE_STEP;
            }
            picture_lines--;
            lines++;
            continue;
        }
        // Looking ahead here keeps trailing blanks from producing an empty last line.
        if (done || next_token(p).kind == TOKEN_END) break;
        char line[RICH_LINE_BYTES] = {};
        // used starts at the indent, so an indented first line wraps earlier by the same amount
        // that drawing shifts it.
        int32_t length = 0, used = indent, line_indent = indent;
        int has_words = 0;
        indent = 0;
        for (;;) {
            Token t = next_token(p);
            if (t.kind == TOKEN_END) {
                p = t.next;
                done = 1;
                break;
            }
            if (t.kind == TOKEN_PARAGRAPH || t.kind == TOKEN_BREAK) {
                p = t.next;
                if (t.kind == TOKEN_PARAGRAPH) indent = RICH_PARAGRAPH_INDENT;
                break;
            }
            if (t.kind == TOKEN_PICTURE) {
                p = t.next;
                int32_t id = msgwin_picture_image(t.picture);
                if (!id) continue;  // a picture the group does not hold is left out
                // The picture starts below a line that holds words, else on this line.
                int32_t first = has_words ? lines + 1 : lines;
                // There is no test against the scrolled top: a picture that starts above it may
                // still reach into view.
                if (!measure_only && first < msgwin_scroll + msgwin_visible_lines) {
                    // msgwin_text_width counts 16 px units. With 30 of them and an image 200 wide,
                    // (480 - 200 - 4) / 2 - 4 puts it 134 px from x.
                    int32_t px = x + (16 * msgwin_text_width - image_width(id) - 4) / 2 - 4;
                    int32_t py = y + (first - msgwin_scroll) * RICH_LINE_STEP + 8;
                    image_draw(id, px, py);
                }
                // An image 10 line steps high reserves 12 lines after a line with words. Without
                // words it reserves 11, because the current line already counts as the first.
                picture_lines = image_height(id) / RICH_LINE_STEP + 2 - (has_words ? 0 : 1);
                break;
            }
            // Blanks before the first word of a line are dropped, so wrapped lines start flush.
            int32_t blanks = has_words ? t.blanks : 0;
            int32_t need = blanks * BLANK_WIDTH + t.width;
            // Both limits are strict. At width 200 with 150 used, one blank and a word of 45 make
            // 199 and fit; a word of 46 does not. The byte limit leaves room for the final zero.
            if (used + need < width && length + blanks + t.bytes < RICH_LINE_BYTES) {
                for (int32_t i = 0; i < blanks; i++) line[length++] = ' ';
                for (int32_t i = 0; i < t.bytes; i++) line[length++] = t.word[i];
                used += need;
                has_words = 1;
                p = t.next;
                continue;
            }
            if (has_words) break;  // the word starts the next line
            // Starts behind a link code, so a link too wide for a line is shown as plain text.
            const char* q = t.shown_from;
            if (ends_word(*q)) {  // a link code without its word
                p = t.next;
                continue;
            }
            // A word wider than the whole line (or its buffer) is broken where it stops fitting.
            int32_t w = char_advance(FONT_NORMAL_TEXT, shown(*q));
            // Takes one character before testing the width, so even a very narrow column makes
            // progress.
            do {
                line[length++] = *q;
                used += w;
                q++;
                w = ends_word(*q) ? 0 : char_advance(FONT_NORMAL_TEXT, shown(*q));
            } while (w && used + w < width && length < RICH_LINE_BYTES - 1);
            p = q;
            has_words = 1;
            break;
        }
        if (!measure_only && lines >= msgwin_scroll && lines < msgwin_scroll + msgwin_visible_lines) {
            msgwin_draw_rich_line(line, x + line_indent, y + advance, 0);
            advance += RICH_LINE_STEP;
            text_wrap_height += RICH_LINE_STEP;
        }
        if (used > text_wrap_widest) text_wrap_widest = used;
        lines++;
    }
    // The result has two units: lines when measuring, pixels of height when drawing.
    if (measure_only) {
        msgwin_line_count = lines;
        return lines;
    }
    return advance;
}
