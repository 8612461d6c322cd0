// A saved game read from memory (any bytes): staged, checked and, when taken,
// committed, without the rebuild of the city a load then makes; walked: the
// city's cross-checks and the table row of every record.
#include <cstddef>
#include <cstdint>

#include "app/savegame.h"
#include "fuzz_walk.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    log_reset();
    if (savegame_read_bytes(data, size, "fuzz.sav") != 0) return 0;
    fuzz_walk_savegame();
    return 0;
}
