/*
 * Reads Windows BMP pictures from memory or a file, reverses their row order and draws a decoded
 * one scaled down. bmp_read_info only copies header fields; bmp_flip_rows and bmp_decode check
 * them before touching pixels. Both leave the picture's size in the bmp_ globals, even when they
 * then refuse it. bmp_draw_fitted takes size and depth from those globals, so it has to follow the
 * bmp_decode of the same picture with no other decode or flip between.
 */
#include "graphics/bmp.h"

#include <cstdlib>
#include <cstring>

#include "graphics/blit_pixels.h"
#include "graphics/image_index.h"
#include "shell/bytes.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"

int32_t bmp_width;
int32_t bmp_height;
// After a flip, the header's image size field; after a decode, 3 bytes per pixel, capped at
// 0x7FFFFFFF.
int32_t bmp_pixel_bytes;
int32_t bmp_bit_count;

// Values are passed on unchecked and may be zero or negative; 1 only means that the 54 header
// bytes were there.
int bmp_read_info(const uint8_t* file, size_t size, BmpInfo* info) {
    if (!file || size < size_t(BMP_HEADER_BYTES)) return 0;
    info->data_offset = bytes_i32(file + 10);
    info->width = bytes_i32(file + 18);
    info->height = bytes_i32(file + 22);
    info->bit_count = bytes_u16(file + 28);
    info->image_bytes = bytes_i32(file + 34);
    return 1;
}

int32_t bmp_data_offset(const uint8_t* file, size_t size) {
    int32_t v = 0;
    return bytes_get(&v, file, size, 10) ? v : 0;
}

namespace {

// 1 when bytes of pixel data from the data offset lie inside the file image.
int data_inside(const BmpInfo& b, size_t size, int64_t bytes) {
    // Summed in 64 bits, so a large offset cannot wrap round and pass.
    return b.data_offset >= BMP_HEADER_BYTES && bytes >= 0 && int64_t(b.data_offset) + bytes <= int64_t(size);
}

}  // namespace

int bmp_flip_rows(uint8_t* file, size_t size) {
    BmpInfo b;
    if (!bmp_read_info(file, size, &b)) {
        log_line("ERR:BMP picture too short for its headers.", nullptr, 0);
        return 0;
    }
    bmp_width = b.width;
    bmp_height = b.height;
    bmp_pixel_bytes = b.image_bytes;
    // The product must equal the size field exactly: a 10 x 4 picture padded to 12-byte rows says
    // 48, not 40, and is refused.
    if (b.bit_count != 8 || b.width <= 0 || b.height <= 0 || int64_t(b.width) * b.height != b.image_bytes ||
        !data_inside(b, size, b.image_bytes)) {
        log_line("ERR:BMP picture is not unpadded 8-bit rows inside its file.", nullptr, 0);
        return 0;
    }
    uint8_t* temp = static_cast<uint8_t*>(std::malloc(size_t(b.image_bytes)));
    if (!temp) return 0;
    uint8_t* data = file + b.data_offset;
    for (int32_t r = 0; r < b.height; r++)
        std::memcpy(temp + size_t(r) * size_t(b.width), data + size_t(b.height - 1 - r) * size_t(b.width),
                    size_t(b.width));
    std::memcpy(data, temp, size_t(b.image_bytes));
    std::free(temp);
    return 1;
}

int bmp_decode(const uint8_t* file, size_t size, uint8_t* destination, size_t capacity) {
    BmpInfo b;
    if (!bmp_read_info(file, size, &b)) return 0;
    bmp_width = b.width;
    bmp_height = b.height;
    bmp_bit_count = b.bit_count;
    // Three bytes per pixel are demanded although at most two are written: 100 x 100 pixels need a
    // capacity of 30000 and fill 20000 at 16 or 24 bits.
    int64_t need = int64_t(b.width) * b.height * 3;
    bmp_pixel_bytes = need > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(need);
    if (b.width <= 0 || b.height <= 0 || need > int64_t(capacity) || !destination) return 0;
    // 8, 16 and 24 bits are decoded; any other depth is refused, not left unwritten.
    if (b.bit_count != 8 && b.bit_count != 16 && b.bit_count != 24) return 0;
    int32_t in_bytes = b.bit_count / 8;
    if (!data_inside(b, size, int64_t(b.width) * b.height * in_bytes)) return 0;
    const uint8_t* data = file + b.data_offset;
    size_t row_in = size_t(b.width) * size_t(in_bytes);
    for (int32_t r = 0; r < b.height; r++) {
        const uint8_t* src = data + size_t(b.height - 1 - r) * row_in;
        // 8- and 16-bit rows only change order; their values are not converted.
        if (b.bit_count != 24) {
            std::memcpy(destination + size_t(r) * row_in, src, row_in);
            continue;
        }
        uint8_t* dst = destination + size_t(r) * size_t(b.width) * 2;
        for (int32_t c = 0; c < b.width; c++) {
            uint32_t blue = src[3 * c], green = src[3 * c + 1], red = src[3 * c + 2];
            uint16_t p;
            // Red 200, green 100, blue 50 shift down to 25, 25, 6 and give 0xCB26 here; below they
            // give 25, 12, 6 and, with the top bit set, 0xE586.
            if (screen_pixel_format_code == 0x565) {
                p = uint16_t(((red >> 3) << 11) + ((green >> 2) << 5) + (blue >> 3));
            } else {
                p = uint16_t(((red >> 3) << 10) + ((green >> 3) << 5) + (blue >> 3)) | 0x8000;
                // Full magenta (red and blue 248 or more, green under 8) is turned into the key
                // colour.
                if (p == 0xFC1F) p = IMAGE_KEY_COLOUR;
            }
            std::memcpy(dst + 2 * c, &p, 2);
        }
    }
    return 1;
}

int bmp_load_file(const char* name, uint8_t* destination, size_t capacity) {
    constexpr size_t scratch_bytes = 3100000;
    uint8_t* scratch = static_cast<uint8_t*>(std::malloc(scratch_bytes));
    if (!scratch) return 3;
    int32_t got = file_read_at(name, scratch, scratch_bytes, 0);
    // At three bytes per pixel this admits 1,000,000 pixels; as a 24-bit file with a 54-byte
    // header that is 3,000,054 bytes, which the scratch buffer still holds.
    size_t limit = capacity < 3000000 ? capacity : 3000000;
    int ok = got > 0 && bmp_decode(scratch, size_t(got), destination, limit);
    std::free(scratch);
    return ok ? 0 : 6;
}

int bmp_draw_fitted(const uint8_t* picture, size_t size, int32_t x, int32_t y, int32_t box_width, int32_t box_height) {
    const int32_t w = bmp_width, h = bmp_height;
    if (!picture || box_width <= 0 || box_height <= 0 || w <= 0 || h <= 0) return 0;
    // An 8-bit picture decodes to palette bytes, not to pixels of the screen.
    if (bmp_bit_count != 16 && bmp_bit_count != 24) return 0;
    if (int64_t(w) * h * 2 > int64_t(size)) return 0;
    // Rounded up so that the result fits the box: 800 x 600 in 320 x 200 gives steps of 3 and 3,
    // so 266 x 200 pixels. The two steps are independent, so proportions can change.
    const int32_t sx = (w + box_width - 1) / box_width, sy = (h + box_height - 1) / box_height;
    const BlitBounds b = blit_bounds();
    for (int32_t i = 0; i < h / sy; i++) {
        const int32_t py = y + i;
        if (py < b.top || py >= b.bottom) continue;
        uint16_t* row = blit_row(py);
        const uint8_t* src = picture + size_t(i) * size_t(sy) * size_t(w) * 2;
        for (int32_t j = 0; j < w / sx; j++) {
            const int32_t px = x + j;
            if (px >= b.left && px < b.right) row[px] = blit_src(src + size_t(j) * size_t(sx) * 2);
        }
    }
    return 1;
}
