// The editor's empire window: object selection and moving by keys. Driven by
// the window procedure's ',', '.', arrow and Ctrl+A keys.
#pragma once
#include <cstdint>

extern int32_t empire_editor_show_markers;  // Ctrl+A: landing points and battle markers shown
extern int32_t empire_editor_selected;      // the object the ',' and '.' keys step through
extern int32_t empire_editor_image;         // its picture, for the builder
extern int32_t empire_editor_page;          // the builder's page
extern int32_t empire_builder_mode;         // the builder's panel (empire_builder_panel.h); nothing sets it

void empire_editor_select_step();
void empire_editor_move_object(int32_t direction, int32_t step);
