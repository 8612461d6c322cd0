#include "scenario/empire_editor.h"

// stub: replaced when its module is built
int32_t empire_editor_show_markers;
void empire_editor_select_step() {}
void empire_editor_move_object(int32_t, int32_t) {}
