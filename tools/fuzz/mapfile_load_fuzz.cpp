// A map file load from any bytes written to a file.
#include <cstddef>
#include <cstdint>

#include "scenario/mapfile.h"
#include "shell/file.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int started = (file_remember_start_dir(), 1);
    (void)started;
    log_reset();  // each run starts status.txt afresh instead of growing it
    if (!file_write_whole("fuzz.map", data, size)) return 0;
    mapfile_load("fuzz.map");
    return 0;
}
