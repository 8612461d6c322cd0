// A saved-game load from any bytes written to a file.
#include <cstddef>
#include <cstdint>

#include "app/savegame.h"
#include "shell/file.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int started = (file_remember_start_dir(), 1);
    (void)started;
    log_reset();  // each run starts status.txt afresh instead of growing it
    if (!file_write_whole("fuzz.sav", data, size)) return 0;
    savegame_load("fuzz.sav");
    return 0;
}
