// Windows BMP pictures held whole in memory: the data offset and the row flip
// of the 8-bit terrain template picture, and the decoder of BMP files into
// display pixels. Called by the terrain templates; the decoder by bmp_load_file.
// The fitted drawing of a decoded picture has no caller among the screens.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t BMP_HEADER_BYTES = 54;

extern int32_t bmp_width;
extern int32_t bmp_height;
extern int32_t bmp_pixel_bytes;
extern int32_t bmp_bit_count;

// The header fields the routines read, taken from a file image of size bytes.
struct BmpInfo {
    int32_t data_offset;
    int32_t width;
    int32_t height;
    int32_t bit_count;
    int32_t image_bytes;
};
// 1 when the file image holds both headers.
int bmp_read_info(const uint8_t* file, size_t size, BmpInfo* info);

// The data offset field, or 0 when the file image is too short to hold it.
int32_t bmp_data_offset(const uint8_t* file, size_t size);
// Reverses the row order of the 8-bit pixel data in place (applying it twice
// restores the file). 1 done; 0 no memory, or a header that does not describe
// unpadded 8-bit rows lying inside the file image (logged).
int bmp_flip_rows(uint8_t* file, size_t size);
// Converts 8-, 16- or 24-bit pictures into top-down rows of display pixels
// (8-bit as bytes). 1 done, 0 refused (too large for capacity, bad depth or header).
int bmp_decode(const uint8_t* file, size_t size, uint8_t* destination, size_t capacity);
// Reads a BMP file and decodes it into destination (capacity bytes, at most
// 3,000,000 used). 0 done, 3 no scratch memory, 6 unreadable or refused.
int bmp_load_file(const char* name, uint8_t* destination, size_t capacity);
// Draws a picture decoded by bmp_decode from 16 or 24 bits (bmp_width x
// bmp_height display pixels, top-down, in size bytes) at (x, y), taking every
// sx-th column and sy-th row, each the smallest step of 1 or more that brings
// the picture within the box: (bmp_width / sx) x (bmp_height / sy) pixels, cut
// at the clip rectangle. 1 drawn; 0 no box, or no such picture in the bytes.
int bmp_draw_fitted(const uint8_t* picture, size_t size, int32_t x, int32_t y, int32_t box_width, int32_t box_height);
