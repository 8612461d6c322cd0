#include "graphics/pixel_convert.h"

#include <cstring>

#include "graphics/image_index.h"
#include "shell/display.h"

void pixel_convert_555_to_565(void* buffer, int32_t bytes) {
    if (screen_pixel_format != PIXEL_FORMAT_565 || !buffer) return;
    uint8_t* p = static_cast<uint8_t*>(buffer);
    int32_t i = 0;
    // Blocks of 16 pixels without a branch, which the compiler turns into
    // vector code: the loader converts megabytes of them at start-up.
    constexpr int32_t BLOCK = 16;
    for (; i + 2 * BLOCK <= bytes; i += 2 * BLOCK) {
        uint16_t v[BLOCK];
        std::memcpy(v, p + i, sizeof v);
        for (int32_t k = 0; k < BLOCK; k++) v[k] = v[k] == IMAGE_KEY_COLOUR ? v[k] : pixel_555_to_565(v[k]);
        std::memcpy(p + i, v, sizeof v);
    }
    for (; i + 1 < bytes; i += 2) {
        uint16_t v;
        std::memcpy(&v, p + i, 2);
        if (v == IMAGE_KEY_COLOUR) continue;
        v = pixel_555_to_565(v);
        std::memcpy(p + i, &v, 2);
    }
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
        int32_t count = int8_t(b);
        for (int32_t i = 0; i < count && at + 1 < bytes; i++, at += 2) {
            uint16_t v;
            std::memcpy(&v, p + at, 2);
            v = pixel_555_to_565(v);
            std::memcpy(p + at, &v, 2);
        }
    }
}
