// The number popup (window 14: a keypad of ten digits, OK and cancel) and the
// list popup (window 15: the items of a text group as rows). Each writes the
// chosen value straight into the u8, i16 or i32 field it was opened on and
// returns to the window that opened it, then runs the action it was given.
// Opened by the editor's dialogs and the new-map command; fed typed digits
// and Enter by the window procedure.
#pragma once
#include <cstdint>

// What a popup runs once it has written its value: run(value, arg). The
// opener gives it (popup_*_set_action after opening); a popup opened in one
// of the modes below takes the action its opener's floor set for that mode.
struct PopupAction {
    void (*run)(int32_t value, void* arg);
    void* arg;
};

// Number popup modes 1 (a map template number: the 1-based number typed is
// stored 0-based and the action gets it) and 2 (an empire number: the action
// gets the number typed); list mode 2 (the new map's size: the action gets
// the row, its arg the opener's size field). Set by the top floor at start-up.
extern void (*popup_number_mode_actions[3])(int32_t value, void* arg);
extern void (*popup_list_mode_actions[4])(int32_t value, void* arg);

struct NumberPopup {
    int32_t x, y;
    int32_t target_width;  // 1, 2 or 4
    uint8_t* target8;
    int16_t* target16;
    int32_t* target32;
    int32_t mode;  // 0 plain, 1 map template number, 2 empire number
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
    int32_t mode;  // 0 plain, 1 rows with the value table, 2 new map, 3 choice 3 stored as 4
    int32_t target_width;
    PopupAction action;
};

extern NumberPopup popup_number;
extern ListPopup popup_list;
extern int32_t popup_number_saved_window;
extern int32_t popup_list_saved_window;
extern int32_t empire_window_input_delay;
extern int32_t popup_number_hover;  // 1..9 digits, 10 zero, 11 OK, 12 cancel; 0 none
extern int32_t popup_list_hover;    // 1-based row, 0 none

void popup_number_open(int32_t x, int32_t y, int32_t width, uint8_t* target8, int16_t* target16, int32_t* target32,
                       int32_t mode, int32_t max_digits, int32_t max_value);
// Replaces the action of the popup just opened.
void popup_number_set_action(void (*run)(int32_t value, void* arg), void* arg);
void popup_number_digit();
void popup_number_key(uint8_t c);
void popup_number_enter();
void popup_number_ok();
void popup_number_cancel();
void popup_list_open(int32_t x, int32_t y, int32_t count, int32_t text_group, uint8_t* target8, int16_t* target16,
                     int32_t* target32, int32_t mode, int32_t width);
void popup_list_set_action(void (*run)(int32_t value, void* arg), void* arg);
void popup_list_pick();

// Window 14 and 15: input every frame, drawing every frame at the popup's place.
void window_number_popup_input();
void window_list_popup_input();
void popup_number_draw(int32_t x, int32_t y);
void popup_list_draw(int32_t x, int32_t y);
void window_number_popup_draw();
void window_list_popup_draw();
