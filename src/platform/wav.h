// Our own RIFF/WAVE reader: checks a file's chunk structure once at opening and
// then reads its sample data part by part. Used by the effect loader and the
// streamed channels (src/shell/sound.cpp) and by nothing else.
#pragma once
#include <cstddef>
#include <cstdint>

// The file's format block as stored in the "fmt " chunk (the first 16 bytes of
// the chunk plus the size of any extra bytes, which this reader skips).
struct WavFormat {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t samples_per_sec;
    uint32_t avg_bytes_per_sec;
    uint16_t block_align;
    uint16_t bits_per_sample;
    uint16_t extra_size;
};

inline constexpr uint16_t WAV_FORMAT_PCM = 1;

// An open WAV file. data_left counts the bytes of the "data" chunk still to
// read from the current position.
struct WavFile {
    int fd = -1;            // -1 when closed
    uint32_t data_offset;   // file offset of the first data byte (0: no data chunk)
    uint32_t data_size;     // whole bytes of sample frames in the data chunk
    uint32_t data_left;
    uint32_t position;      // file offset of the next byte to read
};

// Error numbers of wav_open: 1 missing, 2 no RIFF chunk, 3 not "WAVE",
// 4 no "fmt " chunk, 5 "fmt " shorter than 16 bytes, 6 a chunk larger than
// the file holds, 7 an impossible format block.
int wav_open(const char* name, WavFile* file, WavFormat* format);
// Positions at the first data byte: 0, or 1 (logged) when there is no
// "data" chunk.
int wav_start_data(WavFile* file);
// Reads min(wanted, data_left) bytes. 0 with *count set, 3 when the file ends early.
int wav_read(WavFile* file, uint32_t wanted, uint8_t* dest, uint32_t* count);
// Moves to byte offset of the data chunk (clamped to its end); 0 ok.
int wav_seek_data(WavFile* file, uint32_t offset);
void wav_close(WavFile* file);
// Loads the whole sample data into dest of capacity bytes: 0 ok, 1 open,
// 2 no data chunk, 3 too large for dest, 4 read.
int wav_load(const char* name, uint32_t* size, WavFormat* format, uint8_t* dest,
             uint32_t capacity);

// 1 for the PCM formats the mixer plays: 1 or 2 channels of 8 or 16 bits at
// 4000..48000 samples per second.
int wav_format_playable(const WavFormat& format);
