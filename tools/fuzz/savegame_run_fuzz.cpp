// A saved game loaded from any bytes and, when the load takes it, played for
// 50 ticks: whatever the checks let through must run without a fault.
#include <cstddef>
#include <cstdint>

#include "app/floor_hooks.h"
#include "app/frame.h"
#include "app/savegame.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int started = (file_remember_start_dir(), floor_hooks_install(), 1);
    (void)started;
    log_reset();
    settings_autosave = 0;  // no last.sav written each month
    if (!file_write_whole("fuzz.sav", data, size)) return 0;
    if (savegame_load("fuzz.sav") != 0) return 0;
    editor_mode = 0;
    for (int t = 0; t < 50; t++) sim_tick();
    return 0;
}
