// A map file from any bytes, loaded as the editor's File menu loads one: read
// and checked from memory, then committed and rebuilt over the data kit by the
// editor's whole load (which finds the checked file waiting), walked as the
// parse target walks it, and the view drawn.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/new_map.h"
#include "cityview/cityview.h"
#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "ui/file_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();  // each run starts status.txt afresh instead of growing it
    if (mapfile_read_bytes(data, size, "fuzz.map") != 0) return 0;
    editor_mode = 1;
    std::memset(mapfile_name_field, 0, sizeof mapfile_name_field);
    std::strcpy(mapfile_name_field, "fuzz");
    if (!map_load_and_rebuild()) return 0;
    fuzz_walk_map();
    if (kit) cityview_draw_at_camera();
    return 0;
}
