// The question before the first save of a map without an empire (window
// 69): save anyway, or choose an empire first. Drawn and fed input every
// frame while shown.
#pragma once
#include <cstdint>

#include "ui/button.h"

// Opens the question; save_anyway is what its first row runs.
void window_map_save_question_open(ButtonCallback save_anyway);
// The question before the first save of a map without an empire (window 69).
void window_map_save_question_draw();
void window_map_save_question_draw_buttons();
void window_map_save_question_input();
