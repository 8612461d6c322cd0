#include "graphics/pixel_convert.h"

#include <cstring>

#include "graphics/image_index.h"
#include "shell/display.h"

namespace {

// n pixels at p, eight at a time in vector registers: the loader converts
// megabytes of them at start-up. KeepKey: the key colour stays as it is.
template <bool KeepKey>
void convert_pixels(uint8_t* p, int32_t n) {
    using Pixels8 = uint16_t __attribute__((vector_size(16)));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        Pixels8 v;
        std::memcpy(&v, p + 2 * i, sizeof v);
        Pixels8 out = ((v >> 5) << 6) | (v & 0x1F);
        if (KeepKey) {
            Pixels8 key = (Pixels8)(v == IMAGE_KEY_COLOUR);
            out = (v & key) | (out & ~key);
        }
        std::memcpy(p + 2 * i, &out, sizeof out);
    }
    for (; i < n; i++) {
        uint16_t v;
        std::memcpy(&v, p + 2 * i, 2);
        if (KeepKey && v == IMAGE_KEY_COLOUR) continue;
        v = pixel_555_to_565(v);
        std::memcpy(p + 2 * i, &v, 2);
    }
}

}  // namespace

void pixel_convert_555_to_565(void* buffer, int32_t bytes) {
    if (screen_pixel_format != PIXEL_FORMAT_565 || !buffer || bytes < 2) return;
    convert_pixels<true>(static_cast<uint8_t*>(buffer), bytes / 2);
}

void pixel_convert_rle_555_to_565(void* buffer, int32_t bytes) {
    if (screen_pixel_format != PIXEL_FORMAT_565 || !buffer) return;
    uint8_t* p = static_cast<uint8_t*>(buffer);
    int32_t at = 0;
    while (at < bytes) {
        uint8_t b = p[at];
        if (b == 255) {
            at += 2;
            continue;
        }
        at++;
        // A literal count is a signed byte; negative counts convert nothing.
        // The last pixel must lie wholly inside the buffer.
        int32_t count = int8_t(b), room = (bytes - at) / 2;
        int32_t n = count < 0 ? 0 : count < room ? count : room;
        convert_pixels<false>(p + at, n);
        at += 2 * n;
    }
}
