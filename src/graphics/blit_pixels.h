// Inline access to back-buffer rows and to unaligned 16-bit image pixels,
// shared by the blitters of this folder only.
#pragma once
#include <cstdint>
#include <cstring>

#include "graphics/blit.h"
#include "shell/display.h"

// The wide copies (masked moves, and the kept sprites' blends) use the
// x86-64 intrinsics of GCC and clang, each behind a target attribute and a
// check of the processor; elsewhere the plain copies alone are built.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZV_MASKED_MOVES 1
#endif

inline uint16_t* blit_row(int32_t y) {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(screen_pixels) + int64_t(y) * screen_pitch);
}
inline uint16_t blit_src(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
// Copies an even count of bytes (2 or more) with fixed-size moves, the last
// one overlapping, in place of a call for a variable count: short runs and
// diamond rows.
inline void blit_copy_span(uint16_t* to, const uint8_t* s, size_t n) {
    uint8_t* d = reinterpret_cast<uint8_t*>(to);
    if (n >= 16) {
        for (size_t i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        std::memcpy(d, s, 2);
    }
}
// 1 when the processor has the 64-byte masked moves (AVX-512 BW and VL with BMI2)
// that the fastest copies of this folder use; they fall back to plain moves.
int blit_masked_moves();
// 1 when it has the 32-byte moves (AVX2), the next fastest.
int blit_blended_moves();

inline int blit_on_screen(int32_t x, int32_t y) {
    return screen_pixels && x >= 0 && y >= 0 && x < screen_mode_width && y < screen_mode_height &&
           x < screen_pitch / 2 && y < screen_height;
}

inline BlitBounds blit_bounds() {
    BlitBounds b{screen_clip_left, screen_clip_right, screen_clip_top, screen_clip_bottom};
    if (b.left < 0) b.left = 0;
    if (b.top < 0) b.top = 0;
    // The back buffer holds screen_height rows of screen_pitch bytes.
    int32_t width = screen_mode_width < screen_pitch / 2 ? screen_mode_width : screen_pitch / 2;
    int32_t height = screen_mode_height < screen_height ? screen_mode_height : screen_height;
    if (b.right > width) b.right = width;
    if (b.bottom > height) b.bottom = height;
    if (!screen_pixels) b.right = b.left;
    return b;
}
