// Pixel-format conversion of image data from 5-5-5 to the display's 5-6-5.
// Called by the graphics loader after each load and by image drawing after an
// external image was read from a ".555" file.
#pragma once
#include <cstdint>

// One 5-5-5 pixel as 5-6-5: red and green move up a bit, bit 15 is dropped.
constexpr uint16_t pixel_555_to_565(uint16_t p) {
    return uint16_t(((p >> 5) << 6) | (p & 0x1F));
}

// Plain pixels in place when the display is 565; the key colour 0xF81F stays.
void pixel_convert_555_to_565(void* buffer, int32_t bytes);
// The literal pixels inside run-length data in place when the display is 565;
// stops at the end of the buffer whatever the counts say.
void pixel_convert_rle_555_to_565(void* buffer, int32_t bytes);
