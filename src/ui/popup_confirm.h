// The confirmation popup (WINDOW_POPUP_CONFIRM): a titled question with yes
// and no buttons, or a note closed by a right click. Opened by the quit
// question and the dialogs; it returns to the window that opened it and
// calls the opener's callback with the answer in popup_confirm_answer.
#pragma once
#include <cstdint>

#include "ui/button.h"

extern int32_t popup_confirm_message;  // title: item n of text group 5, body item n + 1
extern ButtonCallback popup_confirm_callback;
extern int32_t popup_confirm_buttons;  // 0 or 2
extern uint8_t popup_confirm_answer;   // 1 yes, 0 no
extern int32_t popup_confirm_saved_window;
extern int32_t popup_confirm_x;
extern int32_t popup_confirm_y;
extern ImageButton popup_confirm_button_table[2];

void popup_confirm_open(int32_t message, ButtonCallback callback, int32_t buttons);
void popup_confirm_draw_background();
void popup_confirm_draw_foreground();
void popup_confirm_mouse();
