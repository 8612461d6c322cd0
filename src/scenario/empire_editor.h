// The editor's empire window: object selection and moving by keys. Driven by
// the window procedure's ',', '.', arrow and Ctrl+A keys.
#pragma once
#include <cstdint>

extern int32_t empire_editor_show_markers;

void empire_editor_select_step();
void empire_editor_move_object(int32_t direction, int32_t step);
