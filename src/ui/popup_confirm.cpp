/*
 * Shows one question or note at a time, with its whole state in the globals below. Opening it
 * records the current window and switches to the popup; drawing and mouse handling work from that
 * state until a button or a right click leads to answer, which restores the window and runs the
 * opener's action. Only one level is remembered, so it must not be opened while it is itself the
 * current window.
 */
#include "ui/popup_confirm.h"

#include "graphics/image_groups.h"
#include "graphics/text.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/window.h"

int32_t popup_confirm_message;
PopupAction popup_confirm_callback;
int32_t popup_confirm_buttons;
uint8_t popup_confirm_answer;
int32_t popup_confirm_saved_window;
int32_t popup_confirm_x;
int32_t popup_confirm_y;

inline constexpr int32_t POPUP_BOX = 480;
inline constexpr int32_t POPUP_WRAP = 420;

static void answer(uint8_t value) {
    popup_confirm_answer = value;
    // Restored before the action runs, so that a popup opened by the action records the opener's
    // window and not this one.
    ui_window_id = static_cast<uint8_t>(popup_confirm_saved_window);
    // The action may open the next window itself.
    popup_action_run(popup_confirm_callback, value);
    ui_redraw = 1;
}

static void popup_yes() { answer(1); }
static void popup_no() { answer(0); }

ImageButton popup_confirm_button_table[2] = {
    {192, 110, 34, 34, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 0, popup_yes, ui_callback_none, 1, 0, 0, 1, 0},
    {256, 110, 34, 34, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 4, popup_no, ui_callback_none, 1, 0, 0, 0, 0},
};

void popup_confirm_open(int32_t message, PopupAction answered, int32_t buttons) {
    popup_confirm_saved_window = ui_window_id;
    ui_window_id = WINDOW_POPUP_CONFIRM;
    popup_confirm_answer = 0;
    popup_confirm_x = screen_ui_x + 80;
    popup_confirm_y = screen_ui_y + 80;
    popup_confirm_message = message;
    popup_confirm_callback = answered;
    // Anything but 2 becomes 0, the note form; drawing and mouse handling tell the two forms apart
    // by this count.
    popup_confirm_buttons = buttons == 2 ? 2 : 0;
    ui_redraw = 1;
}

void popup_confirm_draw_background() {
    int32_t x = popup_confirm_x, y = popup_confirm_y, n = popup_confirm_message;
    ui_draw_panel(x, y, 30, 10);
    text_draw_string_centred(TEXT_GROUP_CONFIRM, n, x, y + 20, POPUP_BOX, FONT_LARGE_TITLE, 0);
    // 420 is the 480 px box less 30 on each side. A body 419 wide stays on one centred line, one
    // of 420 is wrapped.
    if (text_string_width(TEXT_GROUP_CONFIRM, n + 1, FONT_NORMAL_BODY) >= POPUP_WRAP)
        text_draw_wrapped(TEXT_GROUP_CONFIRM, n + 1, x + 30, y + 60, POPUP_WRAP, FONT_NORMAL_BODY, 0);
    else
        text_draw_string_centred(TEXT_GROUP_CONFIRM, n + 1, x, y + 60, POPUP_BOX, FONT_NORMAL_BODY, 0);
}

void popup_confirm_draw_foreground() {
    if (popup_confirm_buttons)
        button_image_draw(popup_confirm_x, popup_confirm_y, popup_confirm_button_table, popup_confirm_buttons);
    else
        text_draw_string_centred(TEXT_GROUP_TITLE, 1, popup_confirm_x, popup_confirm_y + 128, POPUP_BOX, FONT_NORMAL_BODY, 0);
}

void popup_confirm_mouse() {
    ui_buttons_redraw = 1;
    // Returns once a button was handled: its action may have opened a note, which the right click
    // test below must not close.
    if (button_image_mouse(popup_confirm_x, popup_confirm_y, popup_confirm_button_table, popup_confirm_buttons)) return;
    if (popup_confirm_buttons == 0 && mouse_right_released) answer(0);
}
