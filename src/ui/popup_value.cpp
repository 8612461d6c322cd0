/*
 * Runs two small input windows that change a field of the opener's through a pointer. Opening one
 * fills its global state, remembers the current window and takes its place. Input then finds the
 * button under the mouse, and that button's callback reads button_param1, which is why typed keys
 * set it too. Accepting a value goes through write_target, then runs the action and returns to the
 * saved window, in a different order for the two popups. A right press leaves without writing. The
 * target must stay valid for as long as the popup is open.
 */
#include "ui/popup_value.h"

#include <array>

#include "graphics/shapes.h"
#include "graphics/text.h"
#include "shell/text_format.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/sound.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

NumberPopup popup_number;
ListPopup popup_list;
int32_t popup_number_saved_window;
int32_t popup_list_saved_window;
int32_t popup_number_hover;
int32_t popup_list_hover;

namespace {

constexpr int32_t TEXT_POPUP_OK = 16;
constexpr int32_t TEXT_POPUP_CANCEL = 17;
constexpr uint16_t COLOUR_HOVER = 0x02BF;
constexpr int32_t NUMBER_DIGITS_LIMIT = 9;  // more would overflow the value
constexpr int32_t LIST_ROWS = 40;
constexpr int32_t LIST_VALUE_ROWS = 11;

// Digits 1..9, 0, OK, cancel: the order of the hover numbers.
std::array<TextButton, 12> keypad_rows = {{
    {5, 35, 30, 60, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {35, 35, 60, 60, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 2, 0},
    {65, 35, 90, 60, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 3, 0},
    {5, 65, 30, 90, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 4, 0},
    {35, 65, 60, 90, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 5, 0},
    {65, 65, 90, 90, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 6, 0},
    {5, 95, 30, 120, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 7, 0},
    {35, 95, 60, 120, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 8, 0},
    {65, 95, 90, 120, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 9, 0},
    {5, 125, 30, 150, popup_number_digit, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {35, 125, 90, 150, popup_number_ok, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {5, 155, 120, 180, popup_number_cancel, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
}};

// Row n writes list_values[n] and not n: row 7 writes 9, because 7 and 8 are left out.
constexpr std::array<int32_t, LIST_VALUE_ROWS> list_values = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12};

// A 190 x 18 row of the list at (x, y) that writes value.
constexpr TextButton list_row(int x, int y, int32_t value) {
    // The casts are needed because brace initialisation refuses to narrow an int to a 16-bit
    // coordinate.
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + 190), static_cast<int16_t>(y + 18),
            popup_list_pick, ui_callback_none, 0, TEXT_BUTTON_LEFT, value, 0};
}

constexpr std::array<TextButton, LIST_VALUE_ROWS> make_value_rows() {
    std::array<TextButton, LIST_VALUE_ROWS> rows{};
    for (int n = 0; n < LIST_VALUE_ROWS; n++) rows[n] = list_row(5, 4 + 20 * n, list_values[n]);
    return rows;
}

constexpr std::array<TextButton, LIST_ROWS> make_plain_rows() {
    std::array<TextButton, LIST_ROWS> rows{};
    // Two columns of 20 rows: row 23 lies at x 205 and y 4 + 20 * 3 = 64, and writes 23.
    for (int n = 0; n < LIST_ROWS; n++) rows[n] = list_row(n < 20 ? 5 : 205, 4 + 20 * (n % 20), n);
    return rows;
}

std::array<TextButton, LIST_VALUE_ROWS> list_value_rows = make_value_rows();
std::array<TextButton, LIST_ROWS> list_plain_rows = make_plain_rows();

TextButton* list_rows(int32_t* count) {
    // The value table has 11 rows, so a longer count is cut to that. The plain table relies on
    // popup_list_open having kept count within 40.
    if (popup_list.rows == LIST_ROWS_VALUES) {
        *count = popup_list.count < LIST_VALUE_ROWS ? popup_list.count : LIST_VALUE_ROWS;
        return list_value_rows.data();
    }
    *count = popup_list.count;
    return list_plain_rows.data();
}

// Writes v into the target of the given width, within what that target holds.
void write_target(int32_t width, uint8_t* t8, int16_t* t16, int32_t* t32, int32_t v) {
    // The pointer belonging to the width must be set; the other two are ignored. Only the upper
    // end is capped, as typed digits and row values start at 0: 300 becomes 255 in an 8-bit
    // target. A mismatch is logged and changes no target, and the caller still runs its action.
    if (width == 1 && t8) {
        *t8 = static_cast<uint8_t>(v > 255 ? 255 : v);
    } else if (width == 2 && t16) {
        *t16 = static_cast<int16_t>(v > 32767 ? 32767 : v);
    } else if (width == 4 && t32) {
        *t32 = v;
    } else {
        log_line("ERR:Popup without a target of its width ", nullptr, log_number(width));
    }
}

void delay_input(int32_t* delay) {
    if (delay) *delay = 20;
}

void close_to(int32_t window) {
    ui_window_id = static_cast<uint8_t>(window);
    ui_redraw = 1;
}

}  // namespace

void popup_number_open(int32_t x, int32_t y, int32_t width, uint8_t* target8, int16_t* target16, int32_t* target32,
                       int32_t max_digits, int32_t max_value, PopupAction after) {
    // Nine digits reach at most 999999999, which fits a signed 32-bit value; ten could pass
    // 2147483647.
    if (max_digits > NUMBER_DIGITS_LIMIT) max_digits = NUMBER_DIGITS_LIMIT;
    // Filled by position, so the order must match the fields of NumberPopup. The two zeros are the
    // value and the digit count: typing starts from nothing, not from the number in the target.
    popup_number = {x, y, width, target8, target16, target32, max_digits, max_value, 0, 0, after};
    popup_number_saved_window = ui_window_id;
    popup_number_hover = 0;
    ui_window_id = WINDOW_NUMBER_POPUP;
    ui_redraw = 1;
}

void popup_number_digit() {
    if (popup_number.digits >= popup_number.max_digits) return;
    // Typing 4, 0, 7 gives 4, 40, 407. A leading zero uses up a digit: 0 then 5 is the value 5
    // with two digits.
    popup_number.value = popup_number.value * 10 + button_param1;
    popup_number.digits++;
    ui_redraw = 1;
    sound_effect_restart(4);
}

void popup_number_key(uint8_t c) {
    if (ui_window_id != WINDOW_NUMBER_POPUP || c < '0' || c > '9') return;
    // popup_number_digit takes its digit from button_param1, as after a click on the keypad.
    button_param1 = c - '0';
    popup_number_digit();
}

void popup_number_enter() {
    if (ui_window_id != WINDOW_NUMBER_POPUP) return;
    button_param1 = 1;
    popup_number_ok();
}

void popup_number_ok() {
    NumberPopup& p = popup_number;
    // The sign must be read before write_target overwrites it, since the keypad has no minus. With
    // -30 in a 16-bit target, 500 typed and a max_value of 300, the target becomes 300 and then
    // -300, while the action receives 300. OK with nothing typed stores 0.
    int32_t sign = 1;
    if ((p.target_width == 2 && p.target16 && *p.target16 < 0) || (p.target_width == 4 && p.target32 && *p.target32 < 0))
        sign = -1;
    int32_t value = p.value > p.max_value ? p.max_value : p.value;
    write_target(p.target_width, p.target8, p.target16, p.target32, value);
    if (sign < 0) {
        if (p.target_width == 2 && p.target16) *p.target16 = static_cast<int16_t>(-*p.target16);
        if (p.target_width == 4 && p.target32) *p.target32 = -*p.target32;
    }
    // Runs before the close, the reverse of popup_list_pick, so the window shown afterwards is the
    // saved one even if the action set another.
    popup_action_run(p.action, value);
    close_to(popup_number_saved_window);
}

// Leaves the target as it was and runs no action.
void popup_number_cancel() { close_to(popup_number_saved_window); }

void popup_list_open(int32_t x, int32_t y, int32_t count, int32_t text_group, uint8_t* target8, int16_t* target16,
                     int32_t* target32, int32_t width, PopupAction after, ListPopupRows rows, int32_t panel_blocks,
                     int32_t* input_delay) {
    // The plain table has 40 rows and a larger count would read past its end, so 55 becomes 40 and
    // -3 becomes 0.
    if (count < 0 || count > LIST_ROWS) {
        log_line("ERR:List popup item count out of range ", nullptr, log_number(count));
        count = count < 0 ? 0 : LIST_ROWS;
    }
    popup_list = {x, y, count, text_group, target8, target16, target32, width, after, rows, panel_blocks, input_delay};
    // When a pick's action opens the next list, popup_list_pick has already restored the window,
    // so the first opener is recorded again and not the list popup.
    popup_list_saved_window = ui_window_id;
    popup_list_hover = 0;
    delay_input(input_delay);
    ui_window_id = WINDOW_LIST_POPUP;
    ui_redraw = 1;
}

void popup_list_pick() {
    // A copy: the action may open the next list.
    const ListPopup p = popup_list;
    // Taken once, so the target and the action work from the same value whatever happens to
    // button_param1 in between.
    const int32_t v = button_param1;
    write_target(p.target_width, p.target8, p.target16, p.target32, v);
    // Back first: an action that opens a window (or makes a new map) must
    // not leave the popup showing.
    close_to(popup_list_saved_window);
    popup_action_run(p.action, v);
    // Set again after the action and through the copy, so the opener of this list waits even if
    // popup_list now describes another one.
    delay_input(p.input_delay);
}

void window_number_popup_input() {
    if (mouse_right_pressed) {
        popup_number_cancel();
        return;
    }
    // The hover is found before the click is handled, because a click on OK or cancel leaves this
    // window.
    popup_number_hover = button_text_hit(popup_number.x, popup_number.y, keypad_rows.data(), keypad_rows.size());
    button_text_mouse(popup_number.x, popup_number.y, keypad_rows.data(), keypad_rows.size());
}

void window_list_popup_input() {
    if (mouse_right_pressed) {
        close_to(popup_list_saved_window);
        return;
    }
    int32_t count = 0;
    // One lookup serves both calls, so hover and click agree on the rows. A pick may refill
    // popup_list, so nothing is read from it after button_text_mouse.
    TextButton* rows = list_rows(&count);
    popup_list_hover = button_text_hit(popup_list.x, popup_list.y, rows, count);
    button_text_mouse(popup_list.x, popup_list.y, rows, count);
}

void popup_number_draw(int32_t x, int32_t y) {
    // The panel begins 16 px left of and above (x, y) and covers 8 * 16 = 128 by 14 * 16 = 224 px.
    ui_draw_panel(x - 16, y - 16, 8, 14);
    shape_fill_rect(x, y, 96, 30, 0);
    // Tests the digit count and not the value, so a typed 0 is shown while an untouched field
    // stays empty.
    if (popup_number.digits > 0) {
        text_format_int(popup_number.value, 0, 0);
        text_draw_centred(text_number_buffer, x - 8, y + 3, 96, FONT_LARGE_SPACED, 0xF800);
    }
    for (size_t i = 0; i < keypad_rows.size(); i++) {
        const TextButton& r = keypad_rows[i];
        const uint16_t colour = popup_number_hover == static_cast<int32_t>(i + 1) ? COLOUR_HOVER : 0;
        const int32_t rx = x + r.x1, ry = y + r.y1;
        if (i < 10) {
            shape_draw_rect(rx, ry, 25, 25, colour);
            // The label comes from param1 and not from i, because the tenth row stands for 0.
            const char digit[2] = {static_cast<char>('0' + r.param1), 0};
            text_draw_centred(digit, rx, ry + 5, 25, FONT_LARGE_SPACED, colour);
        } else {
            const int32_t w = i == 10 ? 55 : 85;
            shape_draw_rect(rx, ry, w, 25, colour);
            text_draw_string_centred(TEXT_GROUP_SCENARIO, i == 10 ? TEXT_POPUP_OK : TEXT_POPUP_CANCEL, rx, ry + 6, w,
                                     FONT_NORMAL_SPACED, colour);
        }
    }
}

void popup_list_draw(int32_t x, int32_t y) {
    const int32_t n = popup_list.count;
    if (n == LIST_ROWS) {
        ui_draw_panel(x, y, 26, 26);
        for (int32_t i = 0; i < n; i++) {
            const int32_t cx = x + (i < 20 ? 5 : 205), row = i % 20;
            const uint16_t colour = popup_list_hover == i + 1 ? COLOUR_HOVER : 0;
            shape_draw_rect(cx, y + 6 + 20 * row, 196, 18, colour);
            text_draw_string_centred(popup_list.text_group, i, cx, y + 9 + 20 * row, 196, FONT_NORMAL_SPACED, colour);
        }
        return;
    }
    // Turns rows of 20 px into blocks of 16: 6 items give 144 / 16 = 9, and 11 items give 244 / 16
    // = 15, rounded down.
    ui_draw_panel(x, y, popup_list.panel_blocks, (20 * n + 24) / 16);
    for (int32_t i = 0; i < n; i++) {
        const uint16_t colour = popup_list_hover == i + 1 ? COLOUR_HOVER : 0;
        text_draw_string_centred(popup_list.text_group, i, x + 5, y + 11 + 20 * i, 196, FONT_NORMAL_SPACED, colour);
    }
}

void window_number_popup_draw() { popup_number_draw(popup_number.x, popup_number.y); }
void window_list_popup_draw() { popup_list_draw(popup_list.x, popup_list.y); }
