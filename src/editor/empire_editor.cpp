/*
 * Holds the selection and page state of the editor's empire window and carries out its key
 * commands. Stepping walks empire_editor_selected, which counts from 0, while moving acts on
 * empire_selected_object, which counts from 1 with 0 for none. Both follow the layout flag in
 * scenario_map_settings.
 */
#include "editor/empire_editor.h"

#include "editor/empire_builder.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "ui/button.h"
#include "ui/window.h"

int32_t empire_editor_show_markers;
int32_t empire_editor_selected;
int32_t empire_editor_image;
int32_t empire_editor_page = 4;
int32_t empire_builder_mode;

void empire_editor_select_step() {
    if (ui_window_id != WINDOW_EMPIRE_EDITOR) return;
    // A nonzero parameter steps back. The ends hold rather than wrap: with 5 objects, a step on
    // from 4 gives 5 and is cut back to 4.
    empire_editor_selected += button_param1 ? -1 : 1;
    if (empire_editor_selected > empire_object_count - 1) empire_editor_selected = empire_object_count - 1;
    // An empire without objects keeps the selection at 0 and reads no slot.
    if (empire_editor_selected < 0) empire_editor_selected = 0;
    const EmpireObject& o = empire_objects[size_t(empire_editor_selected)];
    if (empire_object_count > 0 && o.in_use)
        empire_editor_image = scenario_map_settings.empire_second_layout ? o.second_image_id : o.image_id;
    ui_redraw = 1;
}

// Directions are 0 up, 2 right, 4 down and 6 left. The object needs an in_use of at least 2.
void empire_editor_move_object(int32_t direction, int32_t step) {
    if (ui_window_id != WINDOW_EMPIRE_EDITOR || !empire_builder_mode || empire_editor_page != 2) return;
    const int32_t i = empire_selected_object - 1;
    if (i < 0 || i >= EMPIRE_OBJECT_COUNT || empire_objects[size_t(i)].in_use < 2) return;
    EmpireObject& o = empire_objects[size_t(i)];
    const int32_t dx = direction == 2 ? step : direction == 6 ? -step : 0;
    const int32_t dy = direction == 4 ? step : direction == 0 ? -step : 0;
    // References to the shown layout's fields, so the other layout's position stays unchanged.
    int16_t& x = scenario_map_settings.empire_second_layout ? o.second_x : o.x;
    int16_t& y = scenario_map_settings.empire_second_layout ? o.second_y : o.y;
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
    empire_builder_object_edited();
}
