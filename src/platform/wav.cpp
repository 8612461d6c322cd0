/*
 * Turns a RIFF/WAVE file into a validated format block plus the byte range of its samples, then
 * hands that range out in pieces. wav_open fills the caller's WavFile, which carries all the state
 * between calls. A read cursor exists only after wav_start_data or wav_seek_data has set it; until
 * then wav_read succeeds with zero bytes. wav_load runs the whole sequence in one call.
 */
#include "platform/wav.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform_hooks.h"

namespace {

// Every data byte of a stream passes through wav_read; one copy never asks for
// more than this, which also bounds a hostile chunk's damage.
constexpr uint32_t WAV_MAX_READ = 1u << 26;

// pread may return fewer bytes than asked, so the loop continues until n is used up; end of file
// counts as failure. It ignores the descriptor's own offset, so the seek to the end in wav_open
// needs no undoing.
int read_exact(int fd, uint64_t offset, void* dest, size_t n) {
    uint8_t* p = static_cast<uint8_t*>(dest);
    while (n > 0) {
        ssize_t got = pread(fd, p, n, off_t(offset));
        if (got <= 0) return 0;
        p += got;
        n -= size_t(got);
        offset += uint64_t(got);
    }
    return 1;
}

// Little-endian fields of the RIFF chunks.
uint32_t le_u32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t le_u16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Closes the descriptor on every failed open, so the caller has nothing to release. A missing file
// is not logged; other errors are logged as one more than the returned number.
int refuse(WavFile* file, const char* name, int error) {
    if (error != 1) platform_log("ERR:WAV refused ", name, error + 1);
    if (file->fd >= 0) close(file->fd);
    file->fd = -1;
    return error;
}

}  // namespace

int wav_open(const char* name, WavFile* file, WavFormat* format) {
    *file = WavFile{-1, 0, 0, 0, 0};
    *format = WavFormat{};
    file->fd = platform_open_media(name);
    if (file->fd < 0) return refuse(file, name, 1);
    off_t end = lseek(file->fd, 0, SEEK_END);
    // A failed lseek gives -1 and is refused here too, before the cast to unsigned.
    if (end < 12) return refuse(file, name, 2);
    uint64_t file_size = uint64_t(end);
    uint8_t head[12];
    if (!read_exact(file->fd, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4))
        return refuse(file, name, 2);
    if (std::memcmp(head + 8, "WAVE", 4)) return refuse(file, name, 3);
    // The RIFF size leaves out its own 8-byte header: a field of 136 ends at byte 144. Bytes after
    // that end are ignored.
    uint64_t riff_end = 8 + uint64_t(le_u32(head + 4));
    if (riff_end > file_size) return refuse(file, name, 6);

    int have_format = 0;
    // Each chunk advances at least 8 bytes, so the walk ends within the file.
    for (uint64_t at = 12; at + 8 <= riff_end;) {
        uint8_t chunk[8];
        if (!read_exact(file->fd, at, chunk, sizeof chunk)) return refuse(file, name, 6);
        uint64_t size = le_u32(chunk + 4);
        uint64_t body = at + 8;
        // The loop condition keeps body at or below riff_end, so this subtraction cannot wrap.
        if (size > riff_end - body) return refuse(file, name, 6);
        if (!std::memcmp(chunk, "fmt ", 4) && !have_format) {
            if (size < 16) return refuse(file, name, 5);
            uint8_t f[18] = {};
            // With a 16-byte block the last two bytes of f stay zero.
            if (!read_exact(file->fd, body, f, size >= 18 ? 18 : 16)) return refuse(file, name, 6);
            format->format_tag = le_u16(f);
            format->channels = le_u16(f + 2);
            format->samples_per_sec = le_u32(f + 4);
            format->avg_bytes_per_sec = le_u32(f + 8);
            format->block_align = le_u16(f + 12);
            format->bits_per_sample = le_u16(f + 14);
            // The extra bytes of other formats are skipped with the chunk.
            format->extra_size = format->format_tag == WAV_FORMAT_PCM || size < 18 ? 0 : le_u16(f + 16);
            if (!format->channels || !format->block_align || !format->samples_per_sec)
                return refuse(file, name, 7);
            have_format = 1;
        } else if (!std::memcmp(chunk, "data", 4) && !file->data_offset) {
            file->data_offset = uint32_t(body);
            file->data_size = uint32_t(size);
        }
        // Chunks are padded to even length: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    // Checked after the walk because "fmt " may follow "data"; the trimming below needs its
    // non-zero block_align. With 4-byte frames, 1003 bytes become 1000.
    if (!have_format) return refuse(file, name, 4);
    // A torn last frame is never played.
    file->data_size -= file->data_size % format->block_align;
    return 0;
}

int wav_start_data(WavFile* file) {
    if (file->fd < 0 || !file->data_offset || !file->data_size) {
        platform_log("ERR:WAV start read data.", nullptr, 0);
        return 1;
    }
    file->position = file->data_offset;
    file->data_left = file->data_size;
    return 0;
}

// A failed read leaves the cursor where it was, though dest may be partly written.
int wav_read(WavFile* file, uint32_t wanted, uint8_t* dest, uint32_t* count) {
    *count = 0;
    uint32_t n = wanted < file->data_left ? wanted : file->data_left;
    if (n > WAV_MAX_READ) return 5;
    if (file->fd < 0) return 1;
    if (n && !read_exact(file->fd, file->position, dest, n)) return 3;
    file->position += n;
    file->data_left -= n;
    *count = n;
    return 0;
}

// Seeking to or past the end leaves data_left at 0, so the next read returns 0 bytes without an
// error.
int wav_seek_data(WavFile* file, uint32_t offset) {
    if (file->fd < 0 || !file->data_offset) return 1;
    if (offset > file->data_size) offset = file->data_size;
    file->position = file->data_offset + offset;
    file->data_left = file->data_size - offset;
    return 0;
}

void wav_close(WavFile* file) {
    if (file->fd >= 0) close(file->fd);
    *file = WavFile{-1, 0, 0, 0, 0};
}

// *size stays 0 unless everything was read. Data above WAV_MAX_READ gives 4 even when dest is
// large enough.
int wav_load(const char* name, uint32_t* size, WavFormat* format, uint8_t* dest,
             uint32_t capacity) {
    *size = 0;
    WavFile file;
    if (wav_open(name, &file, format)) return 1;
    int result = 0;
    uint32_t got = 0;
    if (wav_start_data(&file)) result = 2;
    else if (file.data_size > capacity) result = 3;
    else if (wav_read(&file, file.data_size, dest, &got) || got != file.data_size) result = 4;
    wav_close(&file);
    if (!result) *size = got;
    return result;
}

int wav_format_playable(const WavFormat& f) {
    if (f.format_tag != WAV_FORMAT_PCM) return 0;
    if (f.channels < 1 || f.channels > 2) return 0;
    if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return 0;
    // For example, 16-bit stereo needs 2 * 16 / 8 = 4 bytes a frame.
    if (f.block_align != f.channels * f.bits_per_sample / 8) return 0;
    return f.samples_per_sec >= 4000 && f.samples_per_sec <= 48000;
}
