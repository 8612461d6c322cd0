/*
 * Edits the text of whichever field is active, in place in its owner's buffer. A slot is
 * registered with its buffer and limits, then activated, which counts the text and pulls the
 * cursor into range; the typing and cursor functions then act on that slot alone and do nothing
 * when there is none. Cursor and length are kept in step with the buffer on every edit, so code
 * that rewrites a buffer from outside must activate the slot again before the next edit.
 */
#include "ui/textinput.h"

#include <cstring>

#include "graphics/text.h"
#include "shell/log.h"
#include "shell/mouse.h"

char* textinput_buffer[TEXTINPUT_SLOTS];
int32_t textinput_cursor[TEXTINPUT_SLOTS];
int32_t textinput_length[TEXTINPUT_SLOTS];
int32_t textinput_max_chars[TEXTINPUT_SLOTS];
int32_t textinput_max_width[TEXTINPUT_SLOTS];
uint8_t textinput_file_name_flag[TEXTINPUT_SLOTS];
int32_t textinput_font[TEXTINPUT_SLOTS];
int32_t textinput_edits[TEXTINPUT_SLOTS];

int32_t textinput_active;
uint8_t textinput_insert_mode = 1;
uint8_t textinput_entered;
int32_t textinput_status;

namespace {

// The active slot, or 0 when none is active or its slot was never registered.
int32_t active_slot() {
    int32_t s = textinput_active;
    if (s <= 0 || s >= TEXTINPUT_SLOTS || !textinput_buffer[s]) return 0;
    return s;
}

}  // namespace

// Asks only for a slot number in range, not for a registered buffer, so it can be called while
// drawing whatever the active slot holds.
int32_t textinput_active_cursor() {
    const int32_t s = textinput_active;
    return s > 0 && s < TEXTINPUT_SLOTS ? textinput_cursor[s] : 0;
}

// Does not look at the text already in the buffer: the length stays 0 until textinput_activate
// counts it. A negative limit becomes 0, a field that takes no characters.
void textinput_register(int32_t slot, char* buffer, int32_t max_chars, int32_t max_width, int32_t file_name_flag,
                        int32_t font) {
    if (slot <= 0 || slot >= TEXTINPUT_SLOTS) return;
    textinput_buffer[slot] = buffer;
    textinput_cursor[slot] = 0;
    textinput_length[slot] = 0;
    textinput_max_chars[slot] = max_chars > 0 ? max_chars : 0;
    textinput_max_width[slot] = max_width;
    textinput_file_name_flag[slot] = file_name_flag ? 1 : 0;
    textinput_font[slot] = font;
    textinput_status = 0;
    text_caret_y = 0;
}

void textinput_activate(int32_t slot) {
    textinput_active = slot;
    int32_t s = active_slot();
    if (!s) return;
    const char* text = textinput_buffer[s];
    // The count runs to max inclusive, so the buffer needs max + 1 bytes. With max 5, "ABCDE"
    // stops at n = 5 and is kept; a sixth character brings n to 6, and the text is cut back to
    // five.
    const int32_t max = textinput_max_chars[s];
    int32_t n = 0;
    while (n <= max && text[n]) n++;
    if (n > max) {
        // A text longer than its field (a hostile file, a long listed name)
        // is cut at the field's limit so that every edit stays inside it.
        textinput_buffer[s][max] = 0;
        n = max;
        log_line("ERR:Text field too long, cut ", nullptr, log_number(s));
    }
    textinput_length[s] = n;
    // The text may have become shorter since the cursor was last set, so the cursor is brought
    // back onto it; otherwise it is left where the player put it.
    if (textinput_cursor[s] > n) textinput_cursor[s] = n;
    if (textinput_cursor[s] < 0) textinput_cursor[s] = 0;
}

void textinput_activate_at_end(int32_t slot) {
    textinput_activate(slot);
    if (int32_t s = active_slot()) textinput_cursor[s] = textinput_length[s];
}

int textinput_click(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!mouse_left_pressed || !mouse_in_rect(x, y, width, height)) return 0;
    textinput_activate_at_end(slot);
    return 1;
}

void textinput_reset_state() {
    text_caret_found = 0;
    text_char_count = 0;
    text_caret_width = 0;
    text_advance = 0;
    text_wrap_height = 0;
}

// Pulls the cursor back into range and records in the status whether the field can take more. A
// later finding overrides an earlier one, so 2 wins over 1.
void textinput_check() {
    textinput_status = 0;
    int32_t s = active_slot();
    if (!s) return;
    int32_t& cursor = textinput_cursor[s];
    const int32_t width = text_width(textinput_buffer[s], static_cast<Font>(textinput_font[s]));
    // The caret sits at most on the terminator, never past it.
    if (cursor > textinput_length[s]) {
        cursor = textinput_length[s];
        textinput_status = 1;
    }
    if (cursor >= textinput_max_chars[s]) {
        cursor = textinput_max_chars[s];
        textinput_status = 2;
    }
    // The pixel width is a limit of its own: a text of wide letters can fill the field before its
    // character count does.
    if (width >= textinput_max_width[s]) textinput_status = 2;
    if (cursor < 0) cursor = 0;
}

// Takes the character unsigned, so codes above 127 compare as positive numbers. The ranges leave
// out 208, 215, 221, 222, 247, 248 and everything from 253 up.
int textinput_accepts(uint8_t c, int file_name_flag) {
    if (c == ' ' || c == '-') return 1;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 1;
    if (c == 140 || c == 156 || c == 161) return 1;
    if ((c >= 191 && c <= 207) || (c >= 209 && c <= 214) || (c >= 216 && c <= 220)) return 1;
    if ((c >= 223 && c <= 246) || (c >= 249 && c <= 252)) return 1;
    if (c == '\'' || c == ',' || c == '.' || c == '?' || c == '!') return file_name_flag ? 0 : 1;
    return 0;
}

// With "ROME" and the cursor at 1, insert mode moves four bytes ("OME" and the terminator) one
// place right, writes at 1 and leaves length 5, cursor 2. Overwrite mode would replace the O and
// keep length 4.
void textinput_insert_char(uint8_t c) {
    int32_t s = active_slot();
    if (!s) return;
    textinput_check();
    if (textinput_status == 2) return;
    char* text = textinput_buffer[s];
    int32_t& cursor = textinput_cursor[s];
    int32_t& length = textinput_length[s];
    if (textinput_insert_mode) {
        // The check above compares the cursor, not the length, with the limit, so a full text with
        // the cursor in its middle gets past it and must be stopped here.
        if (length >= textinput_max_chars[s]) return;
        // The terminator moves along with the characters after the cursor.
        std::memmove(text + cursor + 1, text + cursor, static_cast<size_t>(length - cursor + 1));
        text[cursor] = static_cast<char>(c);
        length++;
    } else {
        // Overwriting at the end lengthens the text, so the terminator is written first. The
        // status check has left the cursor below the limit, which keeps cursor + 1 inside the
        // buffer.
        if (cursor == length) {
            text[cursor + 1] = 0;
            length++;
        }
        text[cursor] = static_cast<char>(c);
    }
    cursor++;
    textinput_edits[s]++;
    // The length is kept exact, so that several characters typed within one
    // frame still meet the field's limit.
}

void textinput_delete_at_cursor() {
    int32_t s = active_slot();
    if (!s) return;
    char* text = textinput_buffer[s];
    int32_t cursor = textinput_cursor[s];
    int32_t& length = textinput_length[s];
    if (cursor >= 0 && cursor < length) {
        // The count takes the terminator along: in "ROME" with the cursor at 1, three bytes ("ME"
        // and the terminator) move down, giving "RME".
        std::memmove(text + cursor, text + cursor + 1, static_cast<size_t>(length - cursor));
        length--;
        textinput_edits[s]++;
    }
    textinput_check();
}

void textinput_type_char(uint8_t c) {
    int32_t s = active_slot();
    if (!s || !textinput_accepts(c, textinput_file_name_flag[s])) return;
    textinput_insert_char(c);
    textinput_check();
}

// Steps back first and then deletes under the cursor, so at position 0 it must stop before the
// step.
void textinput_key_backspace() {
    int32_t s = active_slot();
    if (!s || textinput_cursor[s] <= 0) return;
    textinput_cursor[s]--;
    textinput_delete_at_cursor();
}

void textinput_key_delete() { textinput_delete_at_cursor(); }

void textinput_key_enter() { textinput_entered = 1; }

void textinput_toggle_insert() { textinput_insert_mode = static_cast<uint8_t>(1 - textinput_insert_mode); }

void textinput_cursor_left() {
    if (int32_t s = active_slot(); s && textinput_cursor[s] > 0) textinput_cursor[s]--;
}

void textinput_cursor_right() {
    if (int32_t s = active_slot(); s && textinput_cursor[s] < textinput_length[s]) textinput_cursor[s]++;
}

void textinput_cursor_home() {
    if (int32_t s = active_slot()) textinput_cursor[s] = 0;
}

void textinput_cursor_end() {
    if (int32_t s = active_slot()) textinput_cursor[s] = textinput_length[s];
}
