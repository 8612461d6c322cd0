#include "ui/textinput.h"

// stub: replaced when its module is built
int32_t textinput_active;
int32_t textinput_cursor[TEXTINPUT_SLOTS];
uint8_t textinput_insert_mode = 1;

int32_t textinput_active_cursor() {
    if (textinput_active <= 0 || textinput_active >= TEXTINPUT_SLOTS) return textinput_cursor[0];
    return textinput_cursor[textinput_active];
}

// stub: replaced when its module is built
void textinput_type_char(uint8_t) {}
void textinput_key_backspace() {}
void textinput_key_enter() {}
void textinput_key_delete() {}
void textinput_cursor_end() {}
void textinput_cursor_home() {}
void textinput_cursor_left() {}
void textinput_cursor_right() {}
void textinput_toggle_insert() {}
void textinput_register(int32_t, char*, int32_t, int32_t, int32_t, int32_t) {}  // stub: replaced when its module is built
