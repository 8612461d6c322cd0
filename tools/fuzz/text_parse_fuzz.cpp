// The text files read from memory: the first byte picks the text file or the
// message file, the rest is the file; the other one is the kit's. A pair that
// loads has every string of every group and message record read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "shell/log.h"
#include "shell/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::vector<uint8_t>& kit_text = fuzz_kit_file("zv_map.eng");
    static const std::vector<uint8_t>& kit_messages = fuzz_kit_file("zv_map_mm.eng");
    log_reset();
    const uint8_t* file = data + 1;
    size_t n = size - 1;
    int loaded = data[0] & 1
                     ? text_files_load_bytes(kit_text.data(), kit_text.size(), file, n, "zv_map.eng", "fuzz.eng")
                     : text_files_load_bytes(file, n, kit_messages.data(), kit_messages.size(), "fuzz.eng", "zv_map_mm.eng");
    if (loaded) fuzz_walk_texts();
    return 0;
}
