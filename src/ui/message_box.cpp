#include "ui/message_box.h"

#include "graphics/text.h"
#include "scenario/editor_file_menu.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/button.h"
#include "shell/frame.h"
#include "ui/window.h"
#include "ui/panel.h"

namespace {

constexpr int32_t TEXT_GROUP_QUESTIONS = 146;

int32_t save_question_hover;

// Choosing an empire before the save: the empire window of the mode.
void map_save_question_empire_click() {
    ui_window_id = editor_mode ? WINDOW_EMPIRE_EDITOR : WINDOW_EMPIRE;
    ui_redraw = 1;
}

constexpr DialogRow save_question_rows[] = {
    {64, 80, 352, 32, editor_save_map_anyway, 0, 0},
    {64, 120, 352, 32, map_save_question_empire_click, 0, 0},
};

}  // namespace

int32_t dialog_row_at(int32_t x0, int32_t y0, const DialogRow* rows, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const DialogRow& r = rows[i];
        const int32_t x = x0 + r.x, y = y0 + r.y;
        if (mouse_x >= x && mouse_x < x + r.width && mouse_y >= y && mouse_y < y + r.height) return i + 1;
    }
    return 0;
}

int32_t dialog_rows_mouse(int32_t x0, int32_t y0, const DialogRow* rows, int32_t count) {
    if (!mouse_left_pressed && !mouse_left_clicked) return 0;
    int32_t hit = dialog_row_at(x0, y0, rows, count);
    if (!hit) return 0;
    const DialogRow& r = rows[hit - 1];
    button_param1 = r.param1;
    button_param2 = r.param2;
    if (r.on_click) r.on_click();
    return hit;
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
    save_question_hover = dialog_row_at(x0, y0, save_question_rows, 2);
    dialog_rows_mouse(x0, y0, save_question_rows, 2);
}
