// The empire builder's panel in the bottom of the editor's empire window: the
// label, the four page tabs, the save button with the unsaved note, and the
// page shown (empire_editor_page 1..4). Positions are relative to the left
// edge and the bottom of the screen; rows are 20 px high inside the stone
// panel under the map.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t BUILDER_ROW_A = -103;  // tabs and save
inline constexpr int32_t BUILDER_ROW_B = -81;
inline constexpr int32_t BUILDER_ROW_C = -59;
inline constexpr int32_t BUILDER_ROW_D = -37;
inline constexpr int32_t BUILDER_ROW_HEIGHT = 20;
inline constexpr int32_t BUILDER_LEFT = 24;
inline constexpr int32_t BUILDER_RIGHT = 488;  // where the page's column ends

// A button of a page's table at (x, row) relative to the screen's bottom left.
constexpr TextButton builder_button(int32_t x, int32_t row, int32_t w, ButtonCallback on_click, int32_t param = 0) {
    return {static_cast<int16_t>(x),
            static_cast<int16_t>(row),
            static_cast<int16_t>(x + w),
            static_cast<int16_t>(row + BUILDER_ROW_HEIGHT),
            on_click,
            ui_callback_none,
            0,
            TEXT_BUTTON_LEFT,
            param,
            0};
}

// The hovered button of the panel: 100 + n for the tabs and save, the page's
// own rows from 1; a change asks for a redraw of the window.
extern int32_t empire_builder_hover;

void empire_builder_panel_draw();
// Every frame in empire-builder mode; 1 when a button of the panel took the mouse.
int empire_builder_panel_input();

// The frame of button n (1-based) of a page's table, lit while hovered or when lit.
void empire_builder_frame(const TextButton& b, int32_t n, int lit = 0);
// A text centred in a button, a label at (x, row) and a number after a label.
void empire_builder_text_in(const TextButton& b, int32_t group, int32_t item);
void empire_builder_label(int32_t group, int32_t item, int32_t x, int32_t row);
// "Label 12" in a button: the label, then the number with its suffix.
void empire_builder_label_number_in(const TextButton& b, int32_t item, int32_t value, const char* suffix);
// The label of a kind of object.
int32_t empire_builder_kind_text(int32_t kind);
// Hover and clicks of a page's table: 1 when a button took the mouse.
int empire_builder_rows_input(TextButton* rows, int32_t count);

// The pages: 1 the kind and picture of new objects, 2 the selected object,
// 3 the empire's title and description, 4 the empire and its layouts.
void empire_builder_objects_draw();
int empire_builder_objects_input();
void empire_builder_edit_draw();
int empire_builder_edit_input();
void empire_builder_about_draw();
void empire_builder_empire_draw();
int empire_builder_empire_input();
