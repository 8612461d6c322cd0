// The win criteria: the four rating targets, the time limit or the survival
// time (one excludes the other), and the population target, each with its
// switch and its value. An open-play map shows every switch as off.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t WIN_CRITERIA_ROWS = 7;

// Switches (param1 = row 0..6), then values, then the open-play pair.
extern TextButton editor_win_criteria_buttons[2 * WIN_CRITERIA_ROWS + 2];

// Sets the rows' places for the mode (under the open-play row in the
// builder's mode, in its place otherwise); drawing and input call it first.
void editor_win_criteria_place_rows();
void editor_win_criteria_draw();
void window_win_criteria_input();
// button_param1: the row 0..6.
void editor_win_switch_click();
void editor_win_value_click();
void editor_open_play_click();
void editor_open_play_text_click();
