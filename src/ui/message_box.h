// The question before the first save of a map without an empire (window
// 69): save anyway, or choose an empire first. Opened by the editor's Save
// map; drawn and fed input every frame while shown.
#pragma once
#include <cstdint>

// The question before the first save of a map without an empire (window 69).
void window_map_save_question_draw();
void window_map_save_question_draw_buttons();
void window_map_save_question_input();
