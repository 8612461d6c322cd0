// A saved game from any bytes, loaded over the data kit as the game's Load
// dialog does (read from memory, then the city rebuilt from it), walked as
// the parse target walks it, then the view drawn and one tick of the city run.
#include <cstddef>
#include <cstdint>

#include "app/frame.h"
#include "app/savegame.h"
#include "cityview/cityview.h"
#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "shell/game_mode.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();  // each run starts status.txt afresh instead of growing it
    editor_mode = 0;
    if (savegame_read_bytes(data, size, "fuzz.sav") != 0) return 0;
    savegame_after_load();
    fuzz_walk_savegame();
    if (!kit) return 0;
    cityview_draw_at_camera();
    sim_tick();
    return 0;
}
