// A Smacker (SMK2) writer for the kit's videos: 8-bit frames with a palette
// of their own per frame, and an optional mono 16-bit PCM sound track.
// Blocks that did not change since the last frame are skipped, one-colour
// blocks are solid, two-colour ones mono, the rest full; the four Huffman
// trees are built from the whole file's counts.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// One palette: 256 entries of 8-bit red, green and blue.
using SmackerPalette = std::array<uint8_t, 768>;

struct SmackerMovie {
    int32_t width = 0, height = 0;  // multiples of 4
    int32_t frame_ms = 100;         // the length of one frame in milliseconds
    std::vector<std::vector<uint8_t>> frames;  // width x height palette indices each
    std::vector<SmackerPalette> palettes;      // one per frame
    int32_t audio_rate = 0;                    // 0: no sound track
    std::vector<int16_t> audio;                // mono samples at audio_rate
};

// The whole file into out; 0 for a movie that is not well formed (sizes not
// multiples of 4, no frames, a frame or palette missing).
int smacker_write(const SmackerMovie& movie, std::vector<uint8_t>* out);

// The value a 6-bit palette component is shown as, and the 6-bit component
// written for an 8-bit one.
inline constexpr uint8_t smacker_expand6(uint8_t c) { return uint8_t((c << 2) | (c >> 4)); }
inline constexpr uint8_t smacker_reduce8(uint8_t v) { return uint8_t((v * 63 + 127) / 255); }
