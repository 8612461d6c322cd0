/*
 * Packs and unpacks blocks with PKWARE implode, either as chunks inside a larger buffer or as
 * whole files. chunk_write and chunk_read mirror each other over a cursor that moves only on
 * success, so a caller can stop at the first 0. chunk_write and both file functions use the one
 * shared chunk_buffer as scratch: its contents do not outlive the next such call, and two of them
 * must not overlap in time.
 */
#include "scenario/chunk.h"

#include <cstring>

#include "platform/pkware.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"

std::array<uint8_t, CHUNK_BUFFER_SIZE> chunk_buffer;

int chunk_compress(size_t* out_size, const uint8_t* input, uint8_t* output, size_t length) {
    *out_size = 0;
    // The capacity is one byte under the input, so a 100-byte block must implode to 99 bytes or
    // fewer. A zero length gives capacity 0 instead of wrapping round.
    size_t cap = length > 0 ? length - 1 : 0;
    size_t n = 0;
    PkwareStatus st = pkware_implode(input, length, output, cap, &n);
    if (st != PKWARE_OK) {
        log_line(n >= cap ? "ERR:COMP2 Out of buffer space." : "ERR:COMP1 Corrupt.", nullptr, 0);
        log_line("ERR:COMP Error occurred while compressing.", nullptr, 0);
        return 0;
    }
    *out_size = n;
    return 1;
}

int chunk_expand(const uint8_t* input, size_t input_length, uint8_t* output, size_t capacity,
                 size_t* expanded) {
    PkwareStatus st = pkware_explode(input, input_length, output, capacity, expanded);
    if (st == PKWARE_OK) return 1;
    if (st == PKWARE_OUTPUT_FULL) log_line("ERR:COMP2 Out of buffer space.", nullptr, 0);
    log_line("ERR:COMP Error uncompressing.", nullptr, 0);
    return 0;
}

int chunk_write(uint8_t* out, size_t out_size, size_t* pos, const void* data, size_t length) {
    if (length > CHUNK_MAX) return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    size_t n = 0;
    uint32_t stored = CHUNK_RAW;
    const uint8_t* body = bytes;
    size_t body_len = length;
    // A 0 here is no error for the caller: the raw settings above stay in force and the block is
    // stored as it is. Imploded sizes stay below CHUNK_MAX, so none can be mistaken for CHUNK_RAW.
    if (chunk_compress(&n, bytes, chunk_buffer.data(), length)) {
        stored = static_cast<uint32_t>(n);
        body = chunk_buffer.data();
        body_len = n;
    }
    // Testing *pos first keeps the unsigned subtraction from wrapping.
    if (*pos > out_size || out_size - *pos < 4 + body_len) return 0;
    std::memcpy(out + *pos, &stored, 4);
    if (body_len) std::memcpy(out + *pos + 4, body, body_len);
    *pos += 4 + body_len;
    return 1;
}

int chunk_read(const uint8_t* in, size_t in_size, size_t* pos, void* data, size_t length) {
    if (length > CHUNK_MAX) return 0;
    uint32_t stored = 0;
    if (!bytes_get(&stored, in, in_size, *pos)) return 0;
    size_t body = *pos + 4;
    uint8_t* out = static_cast<uint8_t*>(data);
    if (stored == CHUNK_RAW) {
        if (length && !bytes_read(out, in, in_size, body, length)) return 0;
        if (body > in_size || length > in_size - body) return 0;
        *pos = body + length;
        return 1;
    }
    // Our writer only implodes a block into fewer bytes than the block itself.
    if (stored > length || stored > in_size - body) {
        log_line("ERR:COMP Error uncompressing.", nullptr, 0);
        return 0;
    }
    size_t expanded = 0;
    if (!chunk_expand(in + body, stored, out, length, &expanded)) return 0;
    if (expanded != length) {
        log_line("ERR:COMP Error uncompressing.", nullptr, 0);
        return 0;
    }
    *pos = body + stored;
    return 1;
}

int chunk_compress_file(const char* source, const char* destination) {
    int32_t size = file_size(source);
    if (size <= 0 || size_t(size) > CHUNK_FILE_MAX) return 0;
    if (!file_read_whole(source, chunk_buffer.data(), CHUNK_FILE_MAX)) return 0;
    uint8_t* out = chunk_buffer.data() + CHUNK_FILE_MAX;
    // The output part has 614400 - 300000 - 4 = 314396 bytes, so a file at the 300000 limit that
    // grows a little when imploded still fits. Unlike in chunk_compress, growth is accepted.
    size_t room = CHUNK_BUFFER_SIZE - CHUNK_FILE_MAX - 4;
    size_t n = 0;
    if (pkware_implode(chunk_buffer.data(), size_t(size), out + 4, room, &n) != PKWARE_OK) {
        log_line("ERR:COMP Error occurred while compressing.", nullptr, 0);
        return 0;
    }
    uint32_t len = uint32_t(size);
    std::memcpy(out, &len, 4);
    return file_write_replace(destination, out, n + 4);
}

int chunk_decompress_file(const char* source, const char* destination) {
    // The compressed file goes in front, the expanded data in the last CHUNK_FILE_MAX bytes.
    constexpr size_t room = CHUNK_BUFFER_SIZE - CHUNK_FILE_MAX;
    int32_t size = file_size(source);
    // Four bytes or fewer leave no imploded data after the length field.
    if (size <= 4 || size_t(size) > room) return 0;
    if (!file_read_whole(source, chunk_buffer.data(), room)) return 0;
    uint32_t len = bytes_u32(chunk_buffer.data());
    if (len > CHUNK_FILE_MAX) return 0;
    size_t expanded = 0;
    uint8_t* out = chunk_buffer.data() + room;
    if (!chunk_expand(chunk_buffer.data() + 4, size_t(size) - 4, out, len, &expanded) ||
        expanded != len)
        return 0;
    return file_write_replace(destination, out, len);
}
