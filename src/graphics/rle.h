// Run-length rows of images: byte 255 + count n for n transparent pixels, or a
// count c of 1..16 followed by c pixels. Checked by the graphics loader before
// any drawer walks them; the encoder serves the data kit's image writer.
#pragma once
#include <cstdint>

inline constexpr uint8_t RLE_SKIP = 255;
inline constexpr int RLE_MAX_LITERAL = 16;

// Walks rows of run-length data of the given width inside data[0..bytes).
// Returns the bytes the rows take, or -1 when a row does not add up to exactly
// width pixels, a literal count lies outside 1..16 or the data ends early.
int32_t rle_rows_check(const uint8_t* data, int32_t bytes, int32_t width, int32_t rows);

// Encodes the w x h rectangle at (x, y) of a picture picture_width pixels wide;
// 0xF81F pixels become transparent runs. Returns the bytes written, or 0 when
// they would not fit into capacity.
int32_t rle_encode_rect(const uint16_t* picture, uint8_t* out, int32_t capacity,
                        int32_t picture_width, int32_t x, int32_t y, int32_t w, int32_t h);
