#include "editor/editor_popups.h"

#include <cstdint>

#include "graphics/gfx_load.h"
#include "map/grid.h"
#include "map/terrain_template.h"
#include "editor/editor_file_menu.h"
#include "scenario/empire.h"
#include "scenario/mapfile.h"
#include "shell/log.h"

namespace {
constexpr int32_t TEMPLATE_COUNT = 34;
constexpr int32_t MAP_SIZE_PRESETS = 6;
constexpr int32_t INVASION_KIND_ROW_THIRD = 3;
constexpr int16_t INVASION_KIND_STORED_FOR_THIRD = 4;
}  // namespace

void editor_value_changed(int32_t, void*) { mapfile_saved = 0; }

void editor_template_chosen(int32_t, void* arg) {
    if (int32_t* typed = static_cast<int32_t*>(arg)) {
        const int32_t index = *typed - 1;
        *typed = index;
        if (index >= 0 && index < TEMPLATE_COUNT) {
            map_geometry.map_template_index = index;
            map_import_template(index);
            map_geometry.camera_x = 76;
            map_geometry.camera_y = 152;
        }
    }
    mapfile_saved = 0;
}

void editor_empire_chosen(int32_t number, void*) {
    empire_copy_from(number - 1);
    mapfile_saved = 0;
}

// The size list changes nothing until the map is made, so it leaves the
// unsaved mark alone.
void editor_map_size_chosen(int32_t, void* arg) {
    const int32_t* size = static_cast<const int32_t*>(arg);
    if (size && *size >= 0 && *size < MAP_SIZE_PRESETS) editor_new_map_make(*size);
}

void editor_invasion_kind_chosen(int32_t row, void* arg) {
    mapfile_saved = 0;
    if (int16_t* kind = static_cast<int16_t*>(arg); kind && row == INVASION_KIND_ROW_THIRD)
        *kind = INVASION_KIND_STORED_FOR_THIRD;
}

void editor_enemy_chosen(int32_t row, void*) {
    mapfile_saved = 0;
    // A nation without a set of its own keeps the pictures loaded before (the load logs it).
    gfx_load_enemy_nation(row);
}
