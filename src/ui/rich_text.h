// The rich text of the message file: paragraphs ("@P"), line breaks ("@L"),
// pictures ("@G" and a number) and links ("@" and a record number before a
// word), laid out line by line in a scrolled text area. Owns the layout state
// of the text area and its link rectangles; drawn by the message window, the
// mission briefing and the long tooltips.
#pragma once
#include <cstdint>

#include "graphics/font.h"
#include "graphics/image_groups.h"

inline constexpr int32_t RICH_LINE_BYTES = 200;
inline constexpr int32_t RICH_LINES_MAX = 999;
inline constexpr int32_t RICH_LINE_STEP = 16;
inline constexpr int32_t RICH_PARAGRAPH_INDENT = 50;
inline constexpr int32_t RICH_WORD_LIMIT = 1999;
inline constexpr int32_t MSGWIN_LINKS_MAX = 50;
inline constexpr int32_t MESSAGE_PICTURE_COUNT = 26;  // pictures 1..26 of the group

struct MsgwinLink {
    int32_t left, right, top, bottom;
    int32_t target;  // message record
};

// The text area the layout fills: first visible line, lines it shows, its
// width in 16-px blocks (pictures centre on it) and the measured line count
// (0 = measure again).
extern int32_t msgwin_scroll;
extern int32_t msgwin_visible_lines;
extern int32_t msgwin_text_width;
extern int32_t msgwin_line_count;
extern MsgwinLink msgwin_links[MSGWIN_LINKS_MAX];
extern int32_t msgwin_link_count;
// Characters the last msgwin_measure_word consumed.
extern int32_t msgwin_word_length;

// Image id of message picture n (1-based), 0 for a number outside the group.
int32_t msgwin_picture_image(int32_t n);

void msgwin_links_clear();
// Ignored once 50 are stored.
void msgwin_link_add(int32_t target, int32_t x_left, int32_t x_right, int32_t y);
// The target record of the link under the mouse in a frame with a left press, else -1.
int32_t msgwin_link_hit();

// Width of the next word in FONT_NORMAL_TEXT with the blanks before it; a
// markup code before the word consumes its characters and gives width 0.
int32_t msgwin_measure_word(const char* text);
// Width of the glyph of code in the font; drawn at (x, y) unless measuring.
int32_t msgwin_draw_glyph(Font font, uint8_t code, int32_t x, int32_t y, int measure_only);
// One laid-out line: link words in FONT_NORMAL_LINK (adding their rectangles), the rest in FONT_NORMAL_TEXT.
void msgwin_draw_rich_line(const char* line, int32_t x, int32_t y, int measure_only);
// Lays out text in width px from (x, y). Measuring sets msgwin_line_count and
// returns it; drawing draws the visible lines and pictures and returns the y
// advance of the drawn lines.
int32_t msgwin_draw_rich_text(const char* text, int32_t x, int32_t y, int32_t width, int measure_only);
