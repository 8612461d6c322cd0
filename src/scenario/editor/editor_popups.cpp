/*
 * Binds three editor actions to slots of the popup action tables, so that confirming a value popup
 * in one of those modes runs the matching action.
 */
#include "scenario/editor/editor_popups.h"

#include <cstdint>

#include "map/grid.h"
#include "map/terrain_template.h"
#include "scenario/editor/editor_file_menu.h"
#include "scenario/empire.h"
#include "ui/popup_value.h"

namespace {

void template_chosen(int32_t index, void*) {
    if (index < 0 || index > 33) return;
    map_geometry.map_template_index = index;
    map_import_template(index);
    map_geometry.camera_x = 76;
    map_geometry.camera_y = 152;
}

// The popup's number counts from 1 and empire_copy_from from 0, so 1 copies empire 0.
void empire_chosen(int32_t number, void*) { empire_copy_from(number - 1); }

void map_size_chosen(int32_t, void* arg) {
    const int32_t* size = static_cast<const int32_t*>(arg);
    if (size && *size >= 0 && *size <= 5) editor_new_map_make(*size);
}

}  // namespace

void editor_popup_actions_install() {
    popup_number_mode_actions[1] = template_chosen;
    popup_number_mode_actions[2] = empire_chosen;
    popup_list_mode_actions[2] = map_size_chosen;
}
