// A map file from any bytes, loaded as the editor's File menu loads one: read,
// checked, committed and rebuilt over the data kit, then the view drawn.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/new_map.h"
#include "cityview/cityview.h"
#include "fuzz_kit.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "ui/file_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();  // each run starts status.txt afresh instead of growing it
    if (!fuzz_write("fuzz.map", data, size)) return 0;
    // The plain read of the map layer, then the editor's whole load.
    mapfile_load("fuzz.map");
    editor_mode = 1;
    std::memset(mapfile_name_field, 0, sizeof mapfile_name_field);
    std::strcpy(mapfile_name_field, "fuzz");
    if (map_load_and_rebuild() && kit) cityview_draw_at_camera();
    return 0;
}
