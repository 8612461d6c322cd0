// The run-length decoders: draw, tint or fill the literal pixels of rows that
// the loader has checked to add up to blit_width each.
#include <algorithm>
#include <cstring>

#include "graphics/blit.h"
#include "graphics/blit_pixels.h"
#include "graphics/rle.h"

namespace {

enum class RleOp { Copy, Tint, Fill };

template <RleOp Op>
inline void literal(uint16_t* d, const uint8_t* s, int32_t n, uint16_t value) {
    if (Op == RleOp::Copy) {
        std::memcpy(d, s, size_t(n) * 2);
    } else if (Op == RleOp::Tint) {
        for (int32_t i = 0; i < n; i++) d[i] &= value;
    } else {
        for (int32_t i = 0; i < n; i++) d[i] = value;
    }
}

// Walks one checked row of width pixels, handing each literal run (its first
// column, pixels and count) to on_literal; returns the next row's start.
template <typename Literal>
inline const uint8_t* rle_row(const uint8_t* source, int32_t width, Literal on_literal) {
    int32_t col = 0;
    while (col < width) {
        uint8_t b = *source;
        if (b == RLE_SKIP) {
            col += source[1];
            source += 2;
            continue;
        }
        on_literal(col, source + 1, b);
        col += b;
        source += 1 + 2 * b;
    }
    return source;
}

template <RleOp Op>
void rle_whole(const uint8_t* source, uint16_t value) {
    source = rle_skip_rows(source);
    // Locals: the globals could alias the pixels being written.
    const int32_t width = blit_width, rows = blit_draw_rows;
    uint8_t* row = reinterpret_cast<uint8_t*>(blit_row(blit_y) + blit_x);
    const int64_t pitch = screen_pitch;
    // The hot loop of sprite drawing: by pointer rather than through rle_row.
    for (int32_t r = 0; r < rows; r++, row += pitch) {
        uint16_t* d = reinterpret_cast<uint16_t*>(row);
        uint16_t* const end = d + width;
        while (d < end) {
            uint8_t b = *source;
            if (b == RLE_SKIP) {
                d += source[1];
                source += 2;
                continue;
            }
            // Full runs step by a constant, so the next token's address does
            // not wait for this count to load.
            if (b == RLE_MAX_LITERAL) {
                if (Op == RleOp::Copy) std::memcpy(d, source + 1, 2 * RLE_MAX_LITERAL);
                else literal<Op>(d, source + 1, RLE_MAX_LITERAL, value);
                d += RLE_MAX_LITERAL;
                source += 1 + 2 * RLE_MAX_LITERAL;
                continue;
            }
            if (Op == RleOp::Copy && b < RLE_MAX_LITERAL) blit_copy_span(d, source + 1, size_t(b) * 2);
            else literal<Op>(d, source + 1, b, value);
            d += b;
            source += 1 + 2 * b;
        }
    }
}

#ifdef ZV_MASKED_MOVES
// The same walk where the processor has 16-bit masked moves: each literal of
// 1..16 pixels is one masked load and store of its exact pixels, so no branch
// depends on the run's length. Masked-off lanes are neither read nor written.
__attribute__((target("avx512bw,avx512vl,bmi2"))) void rle_whole_copy_masked(const uint8_t* source) {
    const int32_t width = blit_width, rows = blit_draw_rows;
    uint8_t* row = reinterpret_cast<uint8_t*>(blit_row(blit_y) + blit_x);
    const int64_t pitch = screen_pitch;
    for (int32_t r = 0; r < rows; r++, row += pitch) {
        uint16_t* d = reinterpret_cast<uint16_t*>(row);
        uint16_t* const end = d + width;
        while (d < end) {
            uint32_t b = *source;
            if (b == RLE_SKIP) {
                d += source[1];
                source += 2;
                continue;
            }
            if (b == RLE_MAX_LITERAL) {  // full runs: a plain move, the next token a constant step on
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 1)));
                d += RLE_MAX_LITERAL;
                source += 1 + 2 * RLE_MAX_LITERAL;
                continue;
            }
            __mmask16 m = static_cast<__mmask16>(_bzhi_u32(0xFFFFu, b));
            _mm256_mask_storeu_epi16(d, m, _mm256_maskz_loadu_epi16(m, source + 1));
            d += b;
            source += 1 + 2 * b;
        }
    }
}

// The lanes of one literal run inside columns first .. end - 1, for rle_row
// in the masked cut below: one masked load and store, so a run crossing the
// cut costs no more than one wholly inside. row is where column 0 of the
// image's row would land; the store's address may lie left of the window,
// where its lanes are masked off and touch nothing.
struct MaskedCutRun {
    uintptr_t row;
    int32_t first, end;
    __attribute__((target("avx512bw,avx512vl,bmi2"))) void operator()(int32_t col, const uint8_t* s, int32_t n) const {
        const uint32_t from = uint32_t(std::clamp(first - col, 0, n)), to = uint32_t(std::clamp(end - col, 0, n));
        const __mmask16 m = static_cast<__mmask16>(_bzhi_u32(0xFFFFu, to) & ~_bzhi_u32(0xFFFFu, from));
        if (m)
            _mm256_mask_storeu_epi16(reinterpret_cast<void*>(row + 2 * uintptr_t(int64_t(col))), m,
                                     _mm256_maskz_loadu_epi16(m, s));
    }
};

// The masked walk cut to columns first .. first + count - 1 of the image,
// whose column `first` lands at blit_x. Flattened: the run's move is built
// for AVX-512, so it goes inline only into a caller built for it, which
// rle_row on its own is not.
__attribute__((target("avx512bw,avx512vl,bmi2"), flatten)) void rle_window_copy_masked(const uint8_t* source,
                                                                                       int32_t first, int32_t count) {
    MaskedCutRun run{reinterpret_cast<uintptr_t>(blit_row(blit_y) + blit_x) - 2 * uintptr_t(int64_t(first)), first,
                     first + count};
    const int32_t width = blit_width, rows = blit_draw_rows;
    const uintptr_t pitch = uintptr_t(int64_t(screen_pitch));
    for (int32_t r = 0; r < rows; r++, run.row += pitch) source = rle_row(source, width, run);
}
#endif

// Rows drawn only in columns first .. first + count - 1 of the image, whose
// column `first` lands at blit_x.
template <RleOp Op>
void rle_window(const uint8_t* source, int32_t first, int32_t count, uint16_t value) {
    source = rle_skip_rows(source);
    const int32_t width = blit_width, rows = blit_draw_rows, end = first + count;
    for (int32_t r = 0; r < rows; r++) {
        uint16_t* d = blit_row(blit_y + r) + blit_x;
        source = rle_row(source, width, [=](int32_t col, const uint8_t* s, int32_t n) {
            int32_t from = col > first ? col : first;
            int32_t to = col + n < end ? col + n : end;
            if (from >= to) return;
            if (Op == RleOp::Copy) blit_copy_span(d + (from - first), s + 2 * (from - col), size_t(to - from) * 2);
            else literal<Op>(d + (from - first), s + 2 * (from - col), to - from, value);
        });
    }
}

}  // namespace

const uint8_t* rle_skip_rows(const uint8_t* source) {
    for (int32_t r = 0; r < blit_skip_top; r++) source = rle_row(source, blit_width, [](int32_t, const uint8_t*, int32_t) {});
    return source;
}

void blit_rle(const uint8_t* source) {
#ifdef ZV_MASKED_MOVES
    if (blit_masked_moves()) {
        rle_whole_copy_masked(rle_skip_rows(source));
        return;
    }
#endif
    rle_whole<RleOp::Copy>(source, 0);
}
// A sprite cut by the clip's left or right edge: columns first .. first +
// count - 1 of its rows.
static void rle_cut_copy(const uint8_t* source, int32_t first, int32_t count) {
#ifdef ZV_MASKED_MOVES
    if (blit_masked_moves()) {
        rle_window_copy_masked(rle_skip_rows(source), first, count);
        return;
    }
#endif
    rle_window<RleOp::Copy>(source, first, count, 0);
}
void blit_rle_cut_left(const uint8_t* source) { rle_cut_copy(source, blit_skip_left, blit_draw_width); }
void blit_rle_cut_right(const uint8_t* source) { rle_cut_copy(source, 0, blit_draw_width); }
void blit_rle_tint(const uint8_t* source, uint16_t mask) { rle_whole<RleOp::Tint>(source, mask); }
void blit_rle_tint_cut_left(const uint8_t* source, uint16_t mask) {
    rle_window<RleOp::Tint>(source, blit_skip_left, blit_draw_width, mask);
}
void blit_rle_tint_cut_right(const uint8_t* source, uint16_t mask) {
    rle_window<RleOp::Tint>(source, 0, blit_draw_width, mask);
}
void blit_rle_fill(const uint8_t* source) { rle_whole<RleOp::Fill>(source, image_draw_colour); }
void blit_rle_fill_cut_left(const uint8_t* source) {
    rle_window<RleOp::Fill>(source, blit_skip_left, blit_draw_width, image_draw_colour);
}
void blit_rle_fill_cut_right(const uint8_t* source) {
    rle_window<RleOp::Fill>(source, 0, blit_draw_width, image_draw_colour);
}
