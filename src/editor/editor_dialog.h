// What the editor's scenario dialogs share: switching windows, marking the
// map unsaved, the highlighted button frames of their rows, the yes/no and
// year texts, and the input pass of a table of rows. Positions are relative
// to the dialog origin (screen_ui_x, screen_ui_y).
#pragma once
#include <cstdint>

#include "graphics/font.h"
#include "editor/empire_editor.h"  // empire_builder_mode: demand changes and open play
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/popup_action.h"

inline constexpr int32_t TEXT_HINT_BACK = 3;
inline constexpr int32_t TEXT_OK = 3;  // of TEXT_GROUP_ANSWERS
inline constexpr uint16_t EDITOR_RED = 0xF800;
inline constexpr uint16_t EDITOR_GREEN = 0x07E0;


// A row button of the given size at (x, y) that calls on_click with param.
constexpr TextButton editor_row(int32_t x, int32_t y, int32_t w, int32_t h, ButtonCallback on_click,
                                int32_t param = 0) {
    return {static_cast<int16_t>(x),     static_cast<int16_t>(y), static_cast<int16_t>(x + w),
            static_cast<int16_t>(y + h), on_click,                ui_callback_none,
            0,                           TEXT_BUTTON_LEFT,        param,
            0};
}

// Opens the window with a full redraw.
void editor_dialog_open(uint8_t window);
// A field of the editor's scenario copy changed.
void editor_dialog_changed();
// The frame of a row button, lit while button_hover_text is row (1-based).
void editor_dialog_frame(const TextButton& b, int32_t row);
// The frames of a whole table, row numbers from 1.
void editor_dialog_frames(const TextButton* rows, int32_t count);
// Item of a text group centred in a row button, 8 px down.
void editor_dialog_text_in(const TextButton& b, int32_t group, int32_t item, Font font);
// "No" or "Yes" centred in a row button.
void editor_dialog_yes_no_in(const TextButton& b, int32_t value);
// A year column: "+offset" at (x, y), then start year + offset with its era.
void editor_dialog_draw_year_offset(int32_t offset, int32_t x, int32_t y, Font font);
// The resource's picture at (x, y).
void editor_dialog_draw_resource(int32_t resource, int32_t x, int32_t y);
// The hint under a dialog, centred in width from (x, y).
void editor_dialog_draw_hint(int32_t x, int32_t y, int32_t width);
// A dialog's input: a right press runs back, else the rows hover and fire.
void editor_dialog_input(TextButton* rows, int32_t count, void (*back)());
// The back step of most dialogs: the city view, still on the scenario page.
void editor_dialog_back_to_city();

// The value popups on a field of the scenario copy, at a screen position.
void editor_popup_number(int32_t x, int32_t y, uint8_t* target, int32_t digits, int32_t max_value);
void editor_popup_number(int32_t x, int32_t y, int16_t* target, int32_t digits, int32_t max_value);
void editor_popup_number(int32_t x, int32_t y, int32_t* target, int32_t digits, int32_t max_value);
void editor_popup_list(int32_t x, int32_t y, int32_t count, int32_t group, uint8_t* target);
void editor_popup_list(int32_t x, int32_t y, int32_t count, int32_t group, int16_t* target);
// Every list popup of the editor: popup_list_open with the empire window's
// input delay; after runs on a pick.
void editor_list_open(int32_t x, int32_t y, int32_t count, int32_t group, uint8_t* target8, int16_t* target16,
                      int32_t* target32, int32_t width, PopupAction after);
