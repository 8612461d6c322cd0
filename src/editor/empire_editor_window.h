// The editor's empire window (window 21): the map of the chosen empire with
// its cities, the arrows that step through the 40 empires of the working
// file, the selected city's information or the empire's title and
// description, and the close button. Closing stores the choice in the map.
#pragma once
#include <cstdint>

// Frames the empire window waits before it takes input again; the editor's
// list popups set it when they open and when a row is picked.
extern int32_t empire_window_input_delay;

void empire_editor_window_draw();
void empire_editor_window_draw_foreground();
void empire_editor_window_input();
void empire_editor_draw_empire_info();
// Steps to the previous (button_param1 1) or next (0) empire of the file.
void empire_editor_step_empire();
