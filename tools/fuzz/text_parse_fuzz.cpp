// The text files read from memory: the first byte picks the text file or the
// message file, the rest is the file; the other one is the kit's. A pair that
// loads has every string of every group and message record read.
#include <cstddef>
#include <cstdint>

#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    log_reset();
    if (fuzz_load_text_pair(data, size)) fuzz_walk_texts();
    return 0;
}
