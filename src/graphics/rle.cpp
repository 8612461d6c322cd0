/*
 * Checks and writes the run-length rows of images. Both functions work row by row and let no run
 * cross a row's end, so rows the encoder has written pass the check at the same width.
 */
#include "graphics/rle.h"

#include <cstring>

#include "graphics/image_index.h"

int32_t rle_rows_check(const uint8_t* data, int32_t bytes, int32_t width, int32_t rows) {
    if (!data || bytes < 0 || width < 0 || rows < 0) return -1;
    int32_t at = 0;
    for (int32_t r = 0; r < rows; r++) {
        int32_t col = 0;
        while (col < width) {
            if (at >= bytes) return -1;
            uint8_t b = data[at];
            if (b == RLE_SKIP) {
                if (at + 1 >= bytes) return -1;
                col += data[at + 1];
                at += 2;
            } else {
                if (b < 1 || b > RLE_MAX_LITERAL) return -1;
                // A literal of 3 takes 1 + 2 * 3 = 7 bytes, all of which must be present.
                if (int64_t(at) + 1 + 2 * int64_t(b) > bytes) return -1;
                col += b;
                at += 1 + 2 * b;
            }
        }
        // The last run may overshoot: at width 20, a skip of 18 and a literal of 3 end at 21.
        if (col != width) return -1;
    }
    return at;
}

int32_t rle_encode_rect(const uint16_t* picture, uint8_t* out, int32_t capacity,
                        int32_t picture_width, int32_t x, int32_t y, int32_t w, int32_t h) {
    int32_t at = 0;
    for (int32_t r = 0; r < h; r++) {
        const uint16_t* row = picture + int64_t(y + r) * picture_width + x;
        int32_t c = 0;
        while (c < w) {
            int32_t n = 1;
            // Runs are split at 255 transparent or 16 literal pixels: 20 opaque pixels become
            // counts of 16 and 4, 42 bytes in all.
            if (row[c] == IMAGE_KEY_COLOUR) {
                while (c + n < w && n < 255 && row[c + n] == IMAGE_KEY_COLOUR) n++;
                if (at + 2 > capacity) return 0;
                out[at++] = RLE_SKIP;
                out[at++] = uint8_t(n);
            } else {
                while (c + n < w && n < RLE_MAX_LITERAL && row[c + n] != IMAGE_KEY_COLOUR) n++;
                if (at + 1 + 2 * n > capacity) return 0;
                out[at++] = uint8_t(n);
                std::memcpy(out + at, row + c, size_t(2 * n));
                at += 2 * n;
            }
            c += n;
        }
    }
    return at;
}
