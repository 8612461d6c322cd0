// An empire working file from any bytes (its header and the first empire's
// objects): loaded over the kit as a map load loads it, walked as the parse
// target walks it, and the empire window and the editor's empire window drawn.
#include <cstddef>
#include <cstdint>

#include "editor/empire_editor_window.h"
#include "editor/empire_window.h"
#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "map/city_record.h"
#include "scenario/empire.h"
#include "shell/game_mode.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();
    city_current = 1;
    empire_current = 0;
    empire_load_bytes(data, size, EMPIRE_WORKING_FILE);
    fuzz_walk_empire();
    if (!kit) return 0;
    editor_mode = 0;
    empire_window_draw();
    empire_window_draw_foreground();
    editor_mode = 1;
    empire_editor_window_draw();
    empire_editor_window_draw_foreground();
    return 0;
}
