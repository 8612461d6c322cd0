// The graphics index of a climate, damaged (patches laid over the kit's index
// of the northern climate, as the image_index target lays them) and checked
// from memory against the kit's pixel file of that climate, as a climate
// change checks the two before it takes them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_kit.h"
#include "graphics/gfx_load.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t>& pixels = fuzz_kit_file(gfx_pixel_file_names[0][2]);
    log_reset();
    static std::vector<uint8_t> index;
    static std::vector<int32_t> touched;
    fuzz_patch_index(data, size, &index, &touched);
    gfx_check_climate_bytes(1, index.data(), index.size(), pixels.data(), int32_t(pixels.size()));
    return 0;
}
