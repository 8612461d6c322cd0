/*
 * Asks whether a newly chosen resolution should stay and undoes it when no click comes in time.
 * Opening starts the clock, input checks first the button and then the clock, and both outcomes
 * end in window_back_to_city. Keeping also moves the confirmed mark that decides whether a later
 * change asks again.
 */
#include "ui/resolution_confirm.h"

#include "graphics/shapes.h"
#include "graphics/text.h"
#include "platform/clock.h"
#include "shell/display.h"
#include "platform/keys.h"
#include "shell/settings.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/option_windows.h"
#include "ui/panel.h"
#include "ui/window.h"

uint32_t resolution_confirm_time;

namespace {

constexpr uint32_t CONFIRM_MS = 10000;
TextButton keep_row[] = {{160, 112, 320, 144, resolution_keep_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};
int32_t keep_hover;

}  // namespace

void window_resolution_confirm_open() {
    // Values 0 and 1 never ask, nor does one at or below the confirmed mark: with 3 confirmed, 2
    // opens nothing.
    if (settings_resolution <= settings_resolution_confirmed || settings_resolution <= 1) return;
    resolution_confirm_time = clock_ms();
    ui_window_id = WINDOW_RESOLUTION_CONFIRM;
    ui_redraw = 1;
}

void resolution_keep_click() {
    settings_resolution_confirmed = settings_resolution;
    window_back_to_city();
}

void window_resolution_revert() {
    ui_post_key_down(KEY_F7);
    window_back_to_city();
}

void window_resolution_confirm_draw() {
    screen_clear();
    ui_draw_panel(screen_ui_x + 80, screen_ui_y + 64, 30, 10);
    text_draw_wrapped(TEXT_GROUP_QUESTIONS, 0, screen_ui_x + 112, screen_ui_y + 94, 416, FONT_NORMAL_BODY, 0);
}

void window_resolution_confirm_draw_button() {
    // The same rectangle as keep_row, which counts from the panel's corner: 80 + 160 = 240 and 64
    // + 112 = 176. Move both together.
    ui_draw_button_frame(0, screen_ui_x + 240, screen_ui_y + 176, 160, 32, keep_hover);
    text_draw_string_centred(TEXT_GROUP_ANSWERS, 3, screen_ui_x + 240, screen_ui_y + 187, 160, FONT_NORMAL_BODY, 0);
}

void window_resolution_confirm_input() {
    const int32_t x0 = screen_ui_x + 80, y0 = screen_ui_y + 64;
    keep_hover = button_text_hit(x0, y0, keep_row, 1) != 0;
    if (button_text_mouse(x0, y0, keep_row, 1)) return;
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512
    // ms.
    if (clock_ms() - resolution_confirm_time > CONFIRM_MS) window_resolution_revert();
}
