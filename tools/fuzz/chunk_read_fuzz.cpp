// A chunk read into a tile-grid-sized block; the first byte picks the block length.
#include <cstddef>
#include <cstdint>

#include "scenario/chunk.h"
#include "shell/log.h"

static uint8_t chunk_out[52488];

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const size_t lengths[4] = {4, 1200, 26244, 52488};
    log_reset();  // each run starts status.txt afresh instead of growing it
    size_t pos = 1;
    chunk_read(data, size, &pos, chunk_out, lengths[data[0] & 3]);
    return 0;
}
