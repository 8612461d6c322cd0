/*
 * Shows a question with two button rows and runs the choice. The opener hands over the action for
 * the first row, which is kept until that row is pressed; the second row opens the empire window.
 * Frames and click areas are set separately and must be moved together.
 */
#include "ui/message_box.h"

#include "graphics/text.h"
#include "shell/display.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

ButtonCallback save_anyway_action;

// The row table needs a fixed function, so this one looks up the current action at the time of the
// click.
void save_map_anyway() {
    if (save_anyway_action) save_anyway_action();
}

int32_t save_question_hover;

// Relative to the panel corner at (32, 128): 64 + 32 = 96 and 80 + 128 = 208, where the first
// frame is drawn, 416 - 64 = 352 wide.
TextButton save_question_rows[] = {
    {64, 80, 416, 112, save_map_anyway, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {64, 120, 416, 152, window_empire_open, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};

}  // namespace

void window_map_save_question_open(ButtonCallback save_anyway) {
    save_anyway_action = save_anyway;
    ui_window_id = WINDOW_MAP_SAVE_QUESTION;
    ui_redraw = 1;
}

void window_map_save_question_draw() {
    ui_draw_panel(screen_ui_x + 32, screen_ui_y + 128, 30, 11);
    text_draw_string_centred(TEXT_GROUP_QUESTIONS, 1, screen_ui_x + 32, screen_ui_y + 148, 480, FONT_LARGE_TITLE, 0);
}

void window_map_save_question_draw_buttons() {
    for (int32_t i = 0; i < 2; i++) {
        const int32_t y = 208 + 40 * i;
        ui_draw_button_frame(0, screen_ui_x + 96, screen_ui_y + y, 352, 32, save_question_hover == i + 1);
        text_draw_string_centred(TEXT_GROUP_QUESTIONS, 2 + i, screen_ui_x + 96, screen_ui_y + y + 11, 352,
                                 FONT_NORMAL_BODY, 0);
    }
}

void window_map_save_question_input() {
    const int32_t x0 = screen_ui_x + 32, y0 = screen_ui_y + 128;
    // Numbered from 1, 0 for none, which is why the drawing compares it with i + 1.
    save_question_hover = button_text_hit(x0, y0, save_question_rows, 2);
    button_text_mouse(x0, y0, save_question_rows, 2);
}
