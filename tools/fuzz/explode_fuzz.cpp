// Explode of any stream into a block-sized buffer.
#include <cstddef>
#include <cstdint>

#include "platform/pkware.h"

static uint8_t explode_out[26244];

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t n = 0;
    pkware_explode(data, size, explode_out, sizeof explode_out, &n);
    return 0;
}
