// Text drawing and measuring in the sprite fonts. Owns the running text state
// (advance, line height, wrap height, caret capture); called by every window
// that shows text, by the text-input fields and by the status displays.
#pragma once
#include <cstdint>

#include "graphics/font.h"
#include "shell/text_groups.h"

inline constexpr int TEXT_MEASURE_LIMIT = 10000;  // characters text_width looks at
inline constexpr int TEXT_WORD_LIMIT = 1999;      // characters one word may hold
inline constexpr int TEXT_WRAP_LINES = 99;
inline constexpr int TEXT_WRAP_LINE_BYTES = 200;  // the wrapped drawer's line buffer

extern int32_t text_advance;       // running x advance; callers reset it
extern int32_t text_line_height;   // of the font of the last text_draw
extern int32_t text_wrap_height;   // running y advance of wrapped text; callers reset it
extern int32_t text_wrap_widest;   // widest wrapped line so far
// Caret capture for the active text field.
extern int32_t text_char_count;
extern int32_t text_caret_found;
extern int32_t text_caret_x;
extern int32_t text_caret_y;
extern int32_t text_caret_width;

// Drawing: y is the top of the line; each drawer adds its advance plus one
// drawn blank to text_advance.
void text_draw(const char* string, int32_t x, int32_t y, Font font, int32_t colour);
void text_draw_centred(const char* string, int32_t x, int32_t y, int32_t box_width, Font font, int32_t colour);
void text_draw_string(int32_t group, int32_t item, int32_t x, int32_t y, Font font, int32_t colour);
void text_draw_string_centred(int32_t group, int32_t item, int32_t x, int32_t y, int32_t box_width, Font font,
                              int32_t colour);
void text_draw_number(int32_t value, char prefix, const char* suffix, int32_t x, int32_t y, Font font,
                      int32_t colour);
void text_draw_number_centred(int32_t value, char prefix, const char* suffix, int32_t x, int32_t y,
                              int32_t box_width, Font font, int32_t colour);
void text_draw_count(int32_t group, int32_t item, int32_t value, int32_t x, int32_t y, Font font, int32_t colour);
// kind 1 and 2 pull the era label of a year before 0 closer by 8 or 11 px.
void text_draw_year(int32_t kind, int32_t year, int32_t x, int32_t y, Font font, int32_t colour);
void text_draw_wrapped(int32_t group, int32_t item, int32_t x, int32_t y, int32_t width, Font font,
                       int32_t colour);
void text_draw_wrapped_str(const char* string, int32_t x, int32_t y, int32_t width, Font font, int32_t colour);

// Measuring: no pixels are touched.
int32_t text_width(const char* string, Font font);
int32_t text_string_width(int32_t group, int32_t item, Font font);
int32_t text_char_width(uint8_t character, Font font);
// Measured width of the word at string; its length in characters goes to *length.
int32_t text_measure_word(const char* string, Font font, int32_t* length);
// Fills line (line_size bytes, zero-terminated) with the next wrapped line of
// string for the width; returns the position after it and sets *last when the
// string ends with this line. A word too long for the buffer is cut.
const char* text_wrap_line(const char* string, int32_t width, Font font, char* line, int32_t line_size,
                           int* last);
