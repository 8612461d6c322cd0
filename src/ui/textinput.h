// Text-input fields: the registered slots, the active one and the edit mode.
// Owned by the text-input module; the window procedure edits the active field,
// text drawing reads its cursor to capture the caret.
#pragma once
#include <cstdint>

inline constexpr int TEXTINPUT_SLOTS = 7;  // slots 1..6; 0 means none

extern int32_t textinput_active;
extern int32_t textinput_cursor[TEXTINPUT_SLOTS];
extern uint8_t textinput_insert_mode;  // 1 insert, 0 overwrite

// Cursor of the active field (0 when none is active).
int32_t textinput_active_cursor();

// Keys and characters the window procedure hands to the active field.
void textinput_type_char(uint8_t c);
void textinput_key_backspace();
void textinput_key_enter();
void textinput_key_delete();
void textinput_cursor_end();
void textinput_cursor_home();
void textinput_cursor_left();
void textinput_cursor_right();
void textinput_toggle_insert();
// Fills a slot: its buffer, limits and font; cursor and length 0.
void textinput_register(int32_t slot, char* buffer, int32_t max_chars, int32_t max_width, int32_t file_name_flag, int32_t font);
