// A saved game from any bytes, loaded over the data kit as the game's Load
// dialog does, then the view drawn and one tick of the city run.
#include <cstddef>
#include <cstdint>

#include "app/frame.h"
#include "app/savegame.h"
#include "cityview/cityview.h"
#include "fuzz_kit.h"
#include "shell/game_mode.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();  // each run starts status.txt afresh instead of growing it
    if (!fuzz_write("fuzz.sav", data, size)) return 0;
    editor_mode = 0;
    if (savegame_load("fuzz.sav") != 0 || !kit) return 0;
    cityview_draw_at_camera();
    sim_tick();
    return 0;
}
