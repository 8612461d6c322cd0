/*
 * Assembles little-endian WAV bytes from the inside out: numbers into chunk bodies, bodies into
 * chunks, chunks into a RIFF file. Either size field can be overridden without changing the bytes
 * that follow it.
 */
#include "wav_fixture.h"

std::string wav_u16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }

std::string wav_u32(uint32_t v) { return wav_u16(uint16_t(v & 0xFFFF)) + wav_u16(uint16_t(v >> 16)); }

std::string wav_chunk(const char* id, const std::string& body, int64_t lying_size) {
    uint32_t size = lying_size >= 0 ? uint32_t(lying_size) : uint32_t(body.size());
    std::string out = std::string(id, 4) + wav_u32(size) + body;
    // The pad byte follows the body but is not counted in the size field: a 3-byte body says 3 and
    // takes 4.
    if (body.size() & 1) out += '\0';
    return out;
}

std::string wav_fmt_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                         uint16_t block_align) {
    // Zero derives the block: 2 channels of 16 bits give 4 bytes.
    uint16_t block = block_align ? block_align : uint16_t(channels * bits / 8);
    return wav_u16(tag) + wav_u16(channels) + wav_u32(rate) + wav_u32(rate * block) +
           wav_u16(block) + wav_u16(bits);
}

std::string wav_riff(const std::string& chunks, int64_t lying_size) {
    uint32_t size = lying_size >= 0 ? uint32_t(lying_size) : uint32_t(4 + chunks.size());
    return "RIFF" + wav_u32(size) + "WAVE" + chunks;
}

std::string wav_pcm(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<int16_t>& samples) {
    std::string data;
    for (int16_t s : samples) {
        // Keeps the high byte and moves it to unsigned: -32768 becomes 0, 0 becomes 128, 32767
        // becomes 255.
        if (bits == 8) data += char(uint8_t((s >> 8) + 128));
        else data += wav_u16(uint16_t(s));
    }
    return wav_riff(wav_chunk("fmt ", wav_fmt_body(1, channels, rate, bits)) + wav_chunk("data", data));
}
