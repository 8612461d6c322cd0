// A map file read from memory (any bytes), checked and, when taken, committed
// as the map layer's plain load commits it, then walked: the picture of every
// tile and the schedules of its scenario block set up as a play start does.
#include <cstddef>
#include <cstdint>

#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "scenario/mapfile.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_kit_load();  // the tiles' pictures come from the kit's graphics index
    log_reset();
    if (mapfile_read_bytes(data, size, "fuzz.map") != 0) return 0;
    mapfile_commit();
    fuzz_walk_map();
    return 0;
}
