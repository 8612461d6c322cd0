// The PKWARE Data Compression Library format: implode (binary literals, 4096-byte
// dictionary), explode of any binary-mode stream, and the library's CRC-32.
// Called by the compressed chunks of saved games; works on caller buffers only.
#pragma once
#include <cstddef>
#include <cstdint>

enum PkwareStatus {
    PKWARE_OK = 0,
    PKWARE_OUTPUT_FULL = 1,  // the result did not fit the output buffer
    PKWARE_CORRUPT = 2,      // bad header, distance before the output's start, unknown mode
    PKWARE_TRUNCATED = 3,    // the stream ended before its end code
};

// Longest stream implode can make from n input bytes (every byte a literal).
constexpr size_t pkware_implode_bound(size_t n) { return 2 + (n * 9 + 16 + 7) / 8; }

// Compresses in[0..in_len) into out (capacity out_cap). On PKWARE_OK *out_len is the
// stream's length (the bytes after it, up to out_cap, may have been written over); on
// PKWARE_OUTPUT_FULL out holds exactly out_cap bytes of a cut stream.
PkwareStatus pkware_implode(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_cap,
                            size_t* out_len);

// Expands a stream into out (capacity out_cap); never writes past out_cap and never
// reads past in_len. On PKWARE_OK *out_len is the expanded length; on an error *out_len
// counts the bytes written before it.
PkwareStatus pkware_explode(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_cap,
                            size_t* out_len);

// Running CRC-32 (polynomial 0xEDB88320) as the library keeps it: start with
// 0xFFFFFFFF, feed the blocks, and complement the result.
uint32_t pkware_crc32(const uint8_t* data, size_t n, uint32_t crc);
