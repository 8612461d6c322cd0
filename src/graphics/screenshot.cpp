#include "graphics/screenshot.h"

#include <cstdlib>
#include <cstring>

#include "graphics/bmp.h"
#include "shell/display.h"
#include "shell/file.h"

namespace {

void put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
void put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

// Blue, green, red bytes of a back-buffer pixel in the display's own format.
void expand(uint16_t p, uint8_t* out) {
    if (screen_pixel_format == PIXEL_FORMAT_565) {
        out[0] = uint8_t((p & 0x1F) << 3);
        out[1] = uint8_t(((p & 0x07E0) >> 5) << 2);
        out[2] = uint8_t(((p & 0xF800) >> 11) << 3);
    } else {
        out[0] = uint8_t((p & 0x1F) << 3);
        out[1] = uint8_t(((p >> 5) & 0x1F) << 3);
        out[2] = uint8_t(((p >> 10) & 0x1F) << 3);
    }
}

}  // namespace

int screenshot_save(const char* name) {
    if (!screen_pixels || screen_width <= 0 || screen_height <= 0 || screen_pitch < screen_width * 2) return 0;
    uint32_t image = uint32_t(screen_width) * uint32_t(screen_height) * 3;
    uint32_t total = image + BMP_HEADER_BYTES;
    uint8_t* out = static_cast<uint8_t*>(std::calloc(total, 1));
    if (!out) return 0;
    out[0] = 'B';
    out[1] = 'M';
    put32(out + 2, total);
    put32(out + 10, BMP_HEADER_BYTES);
    put32(out + 14, 40);
    put32(out + 18, uint32_t(screen_width));
    put32(out + 22, uint32_t(screen_height));
    put16(out + 26, 1);
    put16(out + 28, 24);
    put32(out + 34, image);
    uint8_t* d = out + BMP_HEADER_BYTES;
    for (int32_t y = screen_height - 1; y >= 0; y--) {
        const uint16_t* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(screen_pixels) +
                                                                int64_t(y) * screen_pitch);
        for (int32_t x = 0; x < screen_width; x++, d += 3) expand(row[x], d);
    }
    // Written beside the target and renamed over it only when whole: a full
    // disk leaves no cut-short picture, and an older one stays as it was.
    const int written = file_write_replace(name, out, total);
    std::free(out);
    return written;
}
