// The editor's empire window (window 21): the map of the chosen empire with
// its cities, the arrows that step through the 40 empires of the working
// file, the selected city's information or the empire's title and
// description, and the close button. Closing stores the choice in the map.
#pragma once
#include <cstdint>

void empire_editor_window_draw();
void empire_editor_window_draw_foreground();
void empire_editor_window_input();
void empire_editor_draw_empire_info();
// Steps to the previous (button_param1 1) or next (0) empire of the file.
void empire_editor_step_empire();
