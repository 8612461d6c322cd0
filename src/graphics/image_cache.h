// External pictures kept in memory. Each is read from its pixel file on its
// first draw, converted for the display and kept until the graphics index or the
// display's pixel format changes, so redrawing a panel or a button never touches
// the disc. Filled by image drawing; cleared by the index loader.
#pragma once
#include <cstdint>

struct ImageRecord;

inline constexpr int32_t IMAGE_CACHE_BYTES = 32 * 1024 * 1024;

// The pixels of external image id (record r) as the display wants them, with
// their byte count in *bytes; nullptr when its file cannot be read. A picture
// wider than the display is its whole file.
const uint8_t* image_cache_data(int32_t id, const ImageRecord& r, int32_t* bytes);
// 1 when the kept pixels of id, read by image_cache_data, hold no key-colour
// pixel: such a picture comes out the same copied row by row.
int image_cache_opaque(int32_t id);
void image_cache_clear();
// Times a pixel file was read since start-up, for tests and benchmarks.
extern int32_t image_cache_file_reads;
