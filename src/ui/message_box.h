// Small dialog pieces shared by the value popups, the file and option dialogs
// and the map-save question: hot rectangles over text (rows), their hit test
// and firing, and the question shown before a map is saved without an empire.
// The dialogs' input and draw steps call them every frame.
#pragma once
#include <cstdint>

struct DialogRow {
    int16_t x, y, width, height;  // relative to the dialog's origin
    void (*on_click)();
    int32_t param1;
    int32_t param2;
};

// 1-based index of the row under the mouse, 0 none; fires nothing.
int32_t dialog_row_at(int32_t x0, int32_t y0, const DialogRow* rows, int32_t count);
// On a left press or click over a row: its params into button_param1 and
// button_param2, its callback runs; returns its 1-based index, else 0.
int32_t dialog_rows_mouse(int32_t x0, int32_t y0, const DialogRow* rows, int32_t count);

// The question before the first save of a map without an empire (window 69).
void window_map_save_question_draw();
void window_map_save_question_draw_buttons();
void window_map_save_question_input();
