#include "shell/mem.h"

#include <cstring>

// The block loops go through memcpy of whole words so that no alignment is
// needed and no pointer is type-punned; the compiler turns them into moves.

int32_t mem_fill(void* dest, int32_t length, int32_t value) {
    auto* d = static_cast<uint8_t*>(dest);
    int32_t blocks = length > 0 ? length / 64 : 0;
    for (int32_t b = 0; b < blocks; b++, d += 64) {
        for (int w = 0; w < 16; w++) std::memcpy(d + w * 4, &value, 4);
    }
    for (int32_t i = blocks * 64; i < length; i++) *d++ = static_cast<uint8_t>(value);
    return value;
}

void mem_copy(const void* src, void* dest, int32_t length) {
    if (length <= 0) return;
    // 64-byte blocks, then bytes: the same result as one forward copy.
    std::memcpy(dest, src, static_cast<size_t>(length));
}

void mem_copy_words(const void* src, void* dest, int32_t length) { mem_copy(src, dest, length); }

void mem_copy_bytes(const void* src, void* dest, int32_t length) {
    const auto* s = static_cast<const uint8_t*>(src);
    auto* d = static_cast<uint8_t*>(dest);
    for (int32_t i = 0; i < length; i++) d[i] = s[i];
}

void mem_and_bytes(void* dest, int32_t length, uint8_t mask) {
    auto* d = static_cast<uint8_t*>(dest);
    for (int32_t i = 0; i < length; i++) d[i] &= mask;
}

void mem_and_words(void* dest, int32_t count, uint16_t mask) {
    auto* d = static_cast<uint8_t*>(dest);
    for (int32_t i = 0; i < count; i++, d += 2) {
        uint16_t word;
        std::memcpy(&word, d, 2);
        word &= mask;
        std::memcpy(d, &word, 2);
    }
}
