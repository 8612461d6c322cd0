// Compressed chunks: a block stored as its 32-bit imploded size and the imploded
// bytes, or as 0x80000000 and the raw block when imploding would not shrink it.
// Owns the chunk buffer; the saved-game reader and writer call it for their large rows.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t CHUNK_MAX = 600000;
inline constexpr uint32_t CHUNK_RAW = 0x80000000u;
// Screen-sized work space for compressed data (640 x 480 x 2 bytes).
inline constexpr size_t CHUNK_BUFFER_SIZE = 614400;
// The whole-file variant keeps its source in the first part of the buffer.
inline constexpr size_t CHUNK_FILE_MAX = 300000;

extern std::array<uint8_t, CHUNK_BUFFER_SIZE> chunk_buffer;

// Implodes length bytes of input into output (capacity length - 1, so that only a
// block that shrinks is stored imploded); 1 with the imploded size in *out_size.
// A block that does not fit logs why and returns 0.
int chunk_compress(size_t* out_size, const uint8_t* input, uint8_t* output, size_t length);

// Explodes input_length bytes into output (capacity bytes); 1 with the expanded size
// in *expanded, 0 with "ERR:COMP Error uncompressing." logged on a bad stream.
int chunk_expand(const uint8_t* input, size_t input_length, uint8_t* output, size_t capacity,
                 size_t* expanded);

// Appends the chunk of data[0..length) at out[*pos] and advances *pos. 0 when length
// exceeds CHUNK_MAX or out (out_size bytes) has no room; then nothing is written.
int chunk_write(uint8_t* out, size_t out_size, size_t* pos, const void* data, size_t length);

// Reads the chunk at in[*pos] into data, which it must fill exactly (length bytes),
// and advances *pos. 0 on a size field or stream that does not fit the block, a
// truncated input or a length above CHUNK_MAX; data may then be partly written.
int chunk_read(const uint8_t* in, size_t in_size, size_t* pos, void* data, size_t length);

// Whole-file variant: a 4-byte expanded length, then the imploded data. 1 on success.
int chunk_compress_file(const char* source, const char* destination);
int chunk_decompress_file(const char* source, const char* destination);
