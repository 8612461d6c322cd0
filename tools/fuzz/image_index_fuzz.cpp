// The graphics index of a climate, damaged: the input is a list of patches
// (3-byte offset, 1-byte length, that many bytes) laid over the kit's index of
// the northern climate, so that a few changed records sit among sound ones.
// The index is loaded with its pixel file as a climate change loads it; when it
// is accepted, the changed records' images are drawn, at the edges and inside.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_kit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "shell/file.h"
#include "shell/log.h"

namespace {

std::vector<uint8_t> kit_index;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();
    if (kit_index.empty()) {
        kit_index.assign(sizeof(ImageIndexBlock), 0);
        file_read_at(gfx_index_file_names[2], kit_index.data(), kit_index.size(), 0);
    }
    std::vector<uint8_t> index = kit_index;
    std::vector<int32_t> touched;
    size_t pos = 0;
    // A last patch that runs past the end cuts the file there: the truncations.
    while (pos + 4 <= size) {
        size_t at = size_t(data[pos]) | size_t(data[pos + 1]) << 8 | size_t(data[pos + 2]) << 16;
        size_t n = data[pos + 3];
        pos += 4;
        if (at >= index.size()) at %= index.size();
        if (pos + n > size) {
            index.resize(at);
            break;
        }
        size_t fit = at + n <= index.size() ? n : index.size() - at;
        std::memcpy(index.data() + at, data + pos, fit);
        pos += n;
        if (at >= offsetof(ImageIndexBlock, records))
            touched.push_back(int32_t((at - offsetof(ImageIndexBlock, records)) / sizeof(ImageRecord)));
    }
    if (!fuzz_write(gfx_index_file_names[2], index.data(), index.size())) return 0;
    gfx_climate_loaded = 0;
    if (gfx_load_climate(1) != 0 || !kit) return 0;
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
