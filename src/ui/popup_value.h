// The number popup (window 14: a keypad of ten digits, OK and cancel) and the
// list popup (window 15: the items of a text group as rows). Each writes the
// chosen value straight into the u8, i16 or i32 field it was opened on, runs
// the action its opener gave and returns to the window that opened it. What
// the value means (an unsaved map, a template to import, a new map) is the
// opener's action, never the popup's. Fed typed digits and Enter by the
// window procedure.
#pragma once
#include <cstdint>

#include "ui/popup_action.h"

// The rows of a list popup: one per item writing its row number, or the
// first eleven rows writing the values 0..6, 9..12.
enum ListPopupRows : int32_t {
    LIST_ROWS_NUMBERED = 0,
    LIST_ROWS_VALUES = 1,
};
inline constexpr int32_t LIST_PANEL_BLOCKS = 15;  // the usual panel width, 26 for 40 items

struct NumberPopup {
    int32_t x, y;
    int32_t target_width;  // 1, 2 or 4
    uint8_t* target8;
    int16_t* target16;
    int32_t* target32;
    int32_t max_digits;
    int32_t max_value;
    int32_t value;
    int32_t digits;
    PopupAction action;
};

struct ListPopup {
    int32_t x, y;
    int32_t count;
    int32_t text_group;
    uint8_t* target8;
    int16_t* target16;
    int32_t* target32;
    int32_t target_width;
    PopupAction action;
    ListPopupRows rows;
    int32_t panel_blocks;  // width of a list of fewer than 40 items
    // The opener's count of frames its window ignores input, set to 20 on
    // open and on a pick so the click that closes the list does not fall
    // through; null none.
    int32_t* input_delay;
};

extern NumberPopup popup_number;
extern ListPopup popup_list;
extern int32_t popup_number_saved_window;
extern int32_t popup_list_saved_window;
extern int32_t popup_number_hover;  // 1..9 digits, 10 zero, 11 OK, 12 cancel; 0 none
extern int32_t popup_list_hover;    // 1-based row, 0 none

// OK caps the typed value at max_value, stores it in the target of the given
// width with the sign the target had, then runs after(the capped value).
void popup_number_open(int32_t x, int32_t y, int32_t width, uint8_t* target8, int16_t* target16, int32_t* target32,
                       int32_t max_digits, int32_t max_value, PopupAction after = {});
void popup_number_digit();
void popup_number_key(uint8_t c);
void popup_number_enter();
void popup_number_ok();
void popup_number_cancel();
// A pick stores the row's value in the target of the given width, returns
// to the opener's window, then runs after(the value).
void popup_list_open(int32_t x, int32_t y, int32_t count, int32_t text_group, uint8_t* target8, int16_t* target16,
                     int32_t* target32, int32_t width, PopupAction after = {}, ListPopupRows rows = LIST_ROWS_NUMBERED,
                     int32_t panel_blocks = LIST_PANEL_BLOCKS, int32_t* input_delay = nullptr);
void popup_list_pick();

// Window 14 and 15: input every frame, drawing every frame at the popup's place.
void window_number_popup_input();
void window_list_popup_input();
void popup_number_draw(int32_t x, int32_t y);
void popup_list_draw(int32_t x, int32_t y);
void window_number_popup_draw();
void window_list_popup_draw();
