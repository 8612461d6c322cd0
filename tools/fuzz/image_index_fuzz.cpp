// The graphics index of a climate, damaged (patches laid over the kit's index
// of the northern climate, see fuzz_patch_index) and loaded from memory with
// the kit's pixel file as a climate change loads the two; when it is accepted,
// the changed records' images are drawn, at the edges and inside.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_kit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    static const std::vector<uint8_t>& pixels = fuzz_kit_file(gfx_pixel_file_names[0][2]);
    log_reset();
    static std::vector<uint8_t> index;
    static std::vector<int32_t> touched;
    fuzz_patch_index(data, size, &index, &touched);
    gfx_climate_loaded = 0;
    if (gfx_load_climate_bytes(1, index.data(), index.size(), pixels.data(), int32_t(pixels.size())) != 0 || !kit)
        return 0;
    for (int32_t id : touched) {
        for (int32_t d = -1; d <= 1; d++) {
            image_draw(id + d, 100, 100);
            image_draw(id + d, -20, 470);
            image_draw(id + d, 630, -10);
            image_draw_top(id + d, 300, 200);
            image_draw_tinted(id + d, 50, 50, 0x1F);
            uint16_t left = 0, right = 0;
            image_pixel_pair(id + d, &left, &right);
        }
    }
    return 0;
}
