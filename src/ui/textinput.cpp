#include "ui/textinput.h"

// stub: replaced when its module is built
int32_t textinput_active;
int32_t textinput_cursor[TEXTINPUT_SLOTS];
uint8_t textinput_insert_mode = 1;

int32_t textinput_active_cursor() {
    if (textinput_active <= 0 || textinput_active >= TEXTINPUT_SLOTS) return textinput_cursor[0];
    return textinput_cursor[textinput_active];
}
