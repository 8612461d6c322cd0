// Bounded little-endian access to byte buffers read from files. Every record
// that is a file format is read and written through these, never by casting a
// pointer into a buffer of unknown length.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies n bytes at offset off of a buffer of size bytes into dst; 0 (and dst
// untouched) when the range does not lie inside the buffer.
inline int bytes_read(void* dst, const uint8_t* src, size_t size, size_t off, size_t n) {
    if (off > size || n > size - off) return 0;
    std::memcpy(dst, src + off, n);
    return 1;
}

inline int bytes_write(uint8_t* dst, size_t size, size_t off, const void* src, size_t n) {
    if (off > size || n > size - off) return 0;
    std::memcpy(dst + off, src, n);
    return 1;
}

template <typename T>
inline int bytes_get(T* out, const uint8_t* src, size_t size, size_t off) {
    return bytes_read(out, src, size, off, sizeof(T));
}

inline int32_t bytes_i32(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
inline uint32_t bytes_u32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
inline int16_t bytes_i16(const uint8_t* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
inline uint16_t bytes_u16(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }

// Copies a fixed-width string field and always terminates it inside dst.
inline void bytes_copy_string(char* dst, size_t dst_size, const char* src, size_t src_size) {
    if (dst_size == 0) return;
    size_t n = 0;
    while (n + 1 < dst_size && n < src_size && src[n]) { dst[n] = src[n]; n++; }
    dst[n] = 0;
}

// Copies a text into a fixed-width field and zeroes the rest of the field,
// so every byte of it is defined when the field is saved.
inline void bytes_copy_string_padded(char* dst, size_t dst_size, const char* src) {
    if (dst_size == 0) return;
    size_t n = 0;
    while (n + 1 < dst_size && src[n]) { dst[n] = src[n]; n++; }
    std::memset(dst + n, 0, dst_size - n);
}
