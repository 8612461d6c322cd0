// Text-input fields: the six registered slots (player name, the two file
// names, the scenario name and description), the active one, the edit mode
// and the Enter flag. Registered at start-up and after a map load; the window
// procedure edits the active field, the window showing it activates it each
// frame, and text drawing reads its cursor to capture the caret.
#pragma once
#include <cstdint>

inline constexpr int TEXTINPUT_SLOTS = 7;  // slots 1..6; 0 means none
inline constexpr int32_t SCENARIO_NAME_SLOT = 5;
inline constexpr int32_t SCENARIO_DESCRIPTION_SLOT = 6;

// Per slot; the buffer belongs to whoever holds the text (at least max + 1 bytes).
extern char* textinput_buffer[TEXTINPUT_SLOTS];
extern int32_t textinput_cursor[TEXTINPUT_SLOTS];
extern int32_t textinput_length[TEXTINPUT_SLOTS];
extern int32_t textinput_max_chars[TEXTINPUT_SLOTS];
extern int32_t textinput_max_width[TEXTINPUT_SLOTS];
extern uint8_t textinput_file_name_flag[TEXTINPUT_SLOTS];  // 1 refuses ' , . ? !
extern int32_t textinput_font[TEXTINPUT_SLOTS];
// Characters typed or deleted in each slot so far, for owners that track changes.
extern int32_t textinput_edits[TEXTINPUT_SLOTS];

extern int32_t textinput_active;
extern uint8_t textinput_insert_mode;  // 1 insert, 0 overwrite
extern uint8_t textinput_entered;      // set by Enter; polled and cleared by the owner
extern int32_t textinput_status;       // last limit check: 0 fine, 1 cursor was past the end, 2 full

// Cursor of the active field (0 when none is active).
int32_t textinput_active_cursor();

// Fills a slot: its buffer, limits and font; cursor and length 0.
void textinput_register(int32_t slot, char* buffer, int32_t max_chars, int32_t max_width, int32_t file_name_flag,
                        int32_t font);
// Makes the slot the active field and counts its length; the cursor stays.
void textinput_activate(int32_t slot);
// Activates the slot with its cursor after the last character.
void textinput_activate_at_end(int32_t slot);
// A left press inside the field's box (x, y, width, height) puts the slot's
// caret after its last character, where typing goes on; 1 when it did.
int textinput_click(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height);
// Clears the caret capture and the running text state before a field is drawn.
void textinput_reset_state();
void textinput_check();
// 1 when the field's filter lets the character in.
int textinput_accepts(uint8_t c, int file_name_flag);
void textinput_insert_char(uint8_t c);
void textinput_delete_at_cursor();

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
