// Builds WAV file bytes for the sound and video tests, good or deliberately
// broken, chunk by chunk.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::string wav_u16(uint16_t v);
std::string wav_u32(uint32_t v);
// One chunk: id, then the size (the true one unless given), the body and a pad
// byte for an odd size.
std::string wav_chunk(const char* id, const std::string& body, int64_t lying_size = -1);
std::string wav_fmt_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                         uint16_t block_align = 0);
// "RIFF" size "WAVE" and the chunks; the RIFF size is the true one unless given.
std::string wav_riff(const std::string& chunks, int64_t lying_size = -1);
// A whole PCM file of the given samples (8-bit stored unsigned, 16-bit signed).
std::string wav_pcm(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<int16_t>& samples);
