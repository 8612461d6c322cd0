#include "graphics/rle_cache.h"

#include <array>
#include <cstring>

#include "graphics/blit.h"
#include "graphics/blit_pixels.h"
#include "graphics/rle.h"

namespace {

// The frame being drawn, 0 between frames; frames_begun counts them.
uint32_t frame;
uint32_t frames_begun;

}  // namespace

#ifdef ZV_MASKED_MOVES
namespace {

constexpr int32_t SLOT_WIDTH = 32;  // one 32-lane move a row
constexpr int32_t SLOT_ROWS = 64;
constexpr int32_t SLOT_BYTES = 2048;
constexpr size_t SLOT_COUNT = 128;

struct Slot {
    alignas(64) std::array<std::array<uint16_t, SLOT_WIDTH>, SLOT_ROWS> pixels;
    // opaque spread over the lanes (all ones where set), for the blends: a
    // load a row in place of spreading the bits at every draw.
    alignas(64) std::array<std::array<uint16_t, SLOT_WIDTH>, SLOT_ROWS> lanes;
    std::array<uint32_t, SLOT_ROWS> opaque;
    std::array<uint8_t, SLOT_BYTES> runs;  // the bytes it was made from
    const uint8_t* source;                 // nullptr while empty
    const uint8_t* seen;                   // met once: kept when met again
    int32_t width, rows, bytes;
    int32_t first, last;  // the rows holding opaque pixels (last < first: none)
    uint32_t checked;     // the frame in which its bytes were last found unchanged
};

std::array<Slot, SLOT_COUNT> slots;

size_t slot_of(const uint8_t* source) {
    uint64_t p = reinterpret_cast<uintptr_t>(source);
    return size_t((p * 0x9E3779B97F4A7C15ull) >> 57) % SLOT_COUNT;
}

// Decodes rows of width pixels into the slot, reading no further than bytes;
// 0 when they do not fit it or do not add up to the width.
int fill(Slot& s, const uint8_t* source, int32_t bytes, int32_t width, int32_t rows) {
    s.source = nullptr;
    const int32_t limit = bytes < SLOT_BYTES ? bytes : SLOT_BYTES;
    int32_t at = 0;
    for (int32_t r = 0; r < rows; r++) {
        uint32_t opaque = 0;
        int32_t col = 0;
        while (col < width) {
            if (at + 2 > limit) return 0;
            uint8_t b = source[at];
            if (b == RLE_SKIP) {
                col += source[at + 1];
                at += 2;
                continue;
            }
            if (b < 1 || b > RLE_MAX_LITERAL || col + b > width || at + 1 + 2 * b > limit) return 0;
            std::memcpy(&s.pixels[size_t(r)][size_t(col)], source + at + 1, size_t(b) * 2);
            opaque |= uint32_t(((uint64_t(1) << b) - 1) << col);
            col += b;
            at += 1 + 2 * b;
        }
        if (col != width) return 0;
        s.opaque[size_t(r)] = opaque;
        for (int32_t i = 0; i < SLOT_WIDTH; i++) s.lanes[size_t(r)][size_t(i)] = opaque >> i & 1 ? 0xFFFF : 0;
    }
    s.first = rows;
    s.last = -1;
    for (int32_t r = 0; r < rows; r++) {
        if (!s.opaque[size_t(r)]) continue;
        if (s.first > r) s.first = r;
        s.last = r;
    }
    std::memcpy(s.runs.data(), source, size_t(at));
    s.bytes = at;
    s.width = width;
    s.rows = rows;
    s.source = source;
    return 1;
}

// 1 when the slot's bytes are still those at source, bytes of which are readable.
__attribute__((target("avx512f,avx512bw,bmi2"))) inline int same_runs(const Slot& s, const uint8_t* source,
                                                                         int32_t bytes) {
    const int32_t n = s.bytes;
    if (n > bytes) return 0;
    const uint8_t* kept = s.runs.data();
    int32_t i = 0;
    for (; i + 64 <= n; i += 64) {
        if (_mm512_cmpneq_epi8_mask(_mm512_loadu_si512(kept + i), _mm512_loadu_si512(source + i))) return 0;
    }
    if (i < n) {
        __mmask64 m = _bzhi_u64(~0ull, unsigned(n - i));
        __m512i a = _mm512_maskz_loadu_epi8(m, kept + i), b = _mm512_maskz_loadu_epi8(m, source + i);
        if (_mm512_mask_cmpneq_epi8_mask(m, a, b)) return 0;
    }
    return 1;
}

// The slot s (the sprite at source's) holding it decoded, refilled when same
// finds its bytes changed; nullptr the first time a sprite is met or when it
// does not fit a slot.
template <typename Same>
__attribute__((noinline)) Slot* kept_checked(Slot& s, const uint8_t* source, int32_t bytes, int32_t width,
                                             int32_t rows, Same same) {
    if (s.source != source || s.width != width || s.rows != rows || !same(s, source, bytes)) {
        if (s.seen != source) {
            s.seen = source;
            return nullptr;
        }
        if (!fill(s, source, bytes, width, rows)) return nullptr;
    }
    s.checked = frame;
    return &s;
}

// 1 when the slot holds the sprite at source, and it is a main picture
// (Settled) already found unchanged in this frame: taken without a look at
// its bytes, since nothing loads pictures while a frame is drawn. Any other
// case is looked at out of line by kept_checked, so the draws that hit save
// almost no registers.
template <int Settled>
inline int kept_hit(const Slot& s, const uint8_t* source, int32_t bytes, int32_t width, int32_t rows) {
    return Settled && frame && s.checked == frame && s.source == source && s.width == width && s.rows == rows &&
           s.bytes <= bytes;
}

// A sprite a slot can hold: the kept draws' first test.
inline int fits_slot(int32_t bytes, int32_t width, int32_t rows) {
    return width >= 1 && width <= SLOT_WIDTH && rows >= 1 && rows <= SLOT_ROWS && bytes > 0;
}

__attribute__((target("avx512f,avx512bw,avx512vl,bmi2"))) inline void masked_rows(const Slot& s, int32_t x,
                                                                                  int32_t y) {
    const int64_t pitch = screen_pitch;
    // Locals: the stores could alias the slot as far as the compiler knows.
    const int32_t first = s.first, last = s.last;
    uint8_t* row = reinterpret_cast<uint8_t*>(blit_row(y) + x) + first * pitch;
    if (s.width <= 16) {  // half-width moves touch fewer cache lines
        for (int32_t r = first; r <= last; r++, row += pitch)
            _mm256_mask_storeu_epi16(row, static_cast<__mmask16>(s.opaque[size_t(r)]),
                                     _mm256_load_si256(reinterpret_cast<const __m256i*>(s.pixels[size_t(r)].data())));
        return;
    }
    for (int32_t r = first; r <= last; r++, row += pitch)
        _mm512_mask_storeu_epi16(row, static_cast<__mmask32>(s.opaque[size_t(r)]),
                                 _mm512_load_si512(s.pixels[size_t(r)].data()));
}

__attribute__((target("avx512f,avx512bw,avx512vl,bmi2"), noinline)) int draw_masked_looked(
    const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows) {
    const Slot* s = kept_checked(slots[slot_of(source)], source, bytes, width, rows, same_runs);
    if (!s) return 0;
    masked_rows(*s, x, y);
    return 1;
}

template <int Settled>
__attribute__((target("avx512f,avx512bw,avx512vl,bmi2"))) int draw_masked(const uint8_t* source, int32_t bytes,
                                                                          int32_t x, int32_t y, int32_t width,
                                                                          int32_t rows) {
    if (!fits_slot(bytes, width, rows)) return 0;
    const Slot& s = slots[slot_of(source)];
    if (!kept_hit<Settled>(s, source, bytes, width, rows)) return draw_masked_looked(source, bytes, x, y, width, rows);
    masked_rows(s, x, y);
    return 1;
}

// 16 pixels at d become those of kept where lanes are all ones: the others
// are read and written back as they were.
__attribute__((target("avx2"))) inline void blend16(uint8_t* d, const uint16_t* kept, const uint16_t* lanes) {
    __m256i* at = reinterpret_cast<__m256i*>(d);
    _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at),
                                               _mm256_load_si256(reinterpret_cast<const __m256i*>(kept)),
                                               _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes))));
}

__attribute__((target("avx2"))) inline __m256i load32(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// 1 when the slot's bytes are still those at source, bytes of which are
// readable: 32 bytes a compare, the last one overlapping, in place of a call
// to the byte compare.
__attribute__((target("avx2"))) inline int same_runs_wide(const Slot& k, const uint8_t* source, int32_t bytes) {
    const int32_t n = k.bytes;
    if (n > bytes) return 0;
    const uint8_t* kept = k.runs.data();
    if (n < 32) return !std::memcmp(kept, source, size_t(n));
    __m256i diff = _mm256_xor_si256(load32(kept + n - 32), load32(source + n - 32));
    for (int32_t i = 0; i + 32 < n; i += 32)
        diff = _mm256_or_si256(diff, _mm256_xor_si256(load32(kept + i), load32(source + i)));
    return _mm256_testz_si256(diff, diff);
}

__attribute__((target("avx2"))) inline void blended_rows(const Slot& s, int32_t x, int32_t y) {
    const int64_t pitch = screen_pitch;
    const int32_t first = s.first, last = s.last;
    uint8_t* row = reinterpret_cast<uint8_t*>(blit_row(y) + x) + first * pitch;
    if (s.width <= 16) {
        for (int32_t r = first; r <= last; r++, row += pitch)
            blend16(row, s.pixels[size_t(r)].data(), s.lanes[size_t(r)].data());
        return;
    }
    for (int32_t r = first; r <= last; r++, row += pitch) {
        const uint16_t* pixels = s.pixels[size_t(r)].data();
        const uint16_t* mask = s.lanes[size_t(r)].data();
        blend16(row, pixels, mask);
        blend16(row + 32, pixels + 16, mask + 16);
    }
}

__attribute__((target("avx2"), noinline)) int draw_blended_looked(const uint8_t* source, int32_t bytes, int32_t x,
                                                                  int32_t y, int32_t width, int32_t rows) {
    const Slot* s = kept_checked(slots[slot_of(source)], source, bytes, width, rows, same_runs_wide);
    if (!s) return 0;
    blended_rows(*s, x, y);
    return 1;
}

// Without masked moves, each row is a load, blend and store of the 16 or 32
// pixels from the sprite's left edge, so they must all lie in the back
// buffer's row.
template <int Settled>
__attribute__((target("avx2"))) int draw_blended(const uint8_t* source, int32_t bytes, int32_t x, int32_t y,
                                                 int32_t width, int32_t rows) {
    if (!fits_slot(bytes, width, rows)) return 0;
    const int32_t lanes = width <= 16 ? 16 : 32;
    if (2 * (int64_t(x) + lanes) > screen_pitch) return 0;
    const Slot& s = slots[slot_of(source)];
    if (!kept_hit<Settled>(s, source, bytes, width, rows)) return draw_blended_looked(source, bytes, x, y, width, rows);
    blended_rows(s, x, y);
    return 1;
}

using KeptDraw = int (*)(const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows);

int draw_none(const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }

// The kept sprites' draws with the moves this processor has: each pointer
// starts at its chooser, which sets it at the first draw, so a draw is one
// jump with no test of whether the choice is made.
template <int Settled>
int choose_draw(const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows);
KeptDraw draw_blit = choose_draw<0>;
KeptDraw draw_main = choose_draw<1>;

template <int Settled>
int choose_draw(const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows) {
    KeptDraw d = blit_masked_moves() ? draw_masked<Settled> : blit_blended_moves() ? draw_blended<Settled> : draw_none;
    (Settled ? draw_main : draw_blit) = d;
    return d(source, bytes, x, y, width, rows);
}

}  // namespace

int rle_cache_draw(const uint8_t* source, int32_t bytes) {
    if (blit_skip_top != 0) return 0;
    return draw_blit(source, bytes, blit_x, blit_y, blit_width, blit_draw_rows);
}

int rle_cache_draw_main(const uint8_t* source, int32_t bytes, int32_t x, int32_t y, int32_t width, int32_t rows) {
    return draw_main(source, bytes, x, y, width, rows);
}
#else
int rle_cache_draw(const uint8_t*, int32_t) { return 0; }
int rle_cache_draw_main(const uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }
#endif

void rle_cache_frame_begin() {
    if (++frames_begun == 0) frames_begun = 1;
    frame = frames_begun;
}

void rle_cache_frame_end() { frame = 0; }

void rle_cache_clear() {
#ifdef ZV_MASKED_MOVES
    for (Slot& s : slots) s.source = s.seen = nullptr;
#endif
}
