// Reads a little-endian field of a saved record by its byte offset, so layout
// tests compare what the code wrote with the offsets of the file format.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// width 1, 2 or 4; the value is read as signed.
inline int64_t record_read_le(const void* record, size_t offset, int width) {
    uint8_t b[4] = {};
    std::memcpy(b, static_cast<const uint8_t*>(record) + offset, width);
    uint32_t u = b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
    if (width == 1) return int8_t(u);
    if (width == 2) return int16_t(u);
    return int32_t(u);
}

struct RecordByteCase {
    size_t offset;
    int width;
    int64_t value;
};
