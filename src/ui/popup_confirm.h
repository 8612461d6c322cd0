// The confirmation popup (WINDOW_POPUP_CONFIRM): a titled question with yes
// and no buttons, or a note closed by a right click. It returns to the window
// that opened it and runs the action its opener gave with the answer (also
// left in popup_confirm_answer).
#pragma once
#include <cstdint>

#include "ui/button.h"
#include "ui/popup_action.h"

extern int32_t popup_confirm_message;  // title: item n of text group 5, body item n + 1
extern PopupAction popup_confirm_callback;
extern int32_t popup_confirm_buttons;  // 0 or 2
extern uint8_t popup_confirm_answer;   // 1 yes, 0 no
extern int32_t popup_confirm_saved_window;
extern int32_t popup_confirm_x;
extern int32_t popup_confirm_y;
extern ImageButton popup_confirm_button_table[2];

// answered runs with 1 for yes, 0 for no or a closed note.
void popup_confirm_open(int32_t message, PopupAction answered, int32_t buttons);
void popup_confirm_draw_background();
void popup_confirm_draw_foreground();
void popup_confirm_mouse();
