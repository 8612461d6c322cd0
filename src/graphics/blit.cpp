/*
 * Writes 16-bit pixels straight into the back buffer, working from a current blit held in the
 * globals below. The pixel, rectangle and fixed-size routines test positions themselves and skip
 * what lies off the screen. The opaque, keyed and tinted sprite loops make no such test: the
 * position, drawn size and source skip must already be clipped when they are called. Keyed copies
 * pick the widest vector loop the processor offers, and each of those loops must leave the same
 * pixels as the plain one. As the state is global, one blit has to finish before the next is set
 * up.
 */
#include "graphics/blit.h"

#include <cstring>

#include "graphics/blit_pixels.h"
#include "graphics/image_index.h"

int32_t blit_x;
int32_t blit_y;
int16_t blit_width;
int16_t blit_height;
uint8_t blit_kind;
int32_t blit_pixel_offset;
uint8_t blit_clip_x;
uint8_t blit_clip_y;
int32_t blit_skip_left;
int32_t blit_skip_top;
int32_t blit_draw_width;
int32_t blit_draw_rows;
int32_t blit_src_skip;
int32_t blit_dst_skip;
uint16_t image_draw_colour;
uint16_t image_tint_mask;
int16_t blit_plot_colour;
int32_t blit_pixel_read;

// The bounds test is made for each pixel, so the two-pixel routines built on this one still draw
// the half of a pair that is on screen.
void blit_put_pixel(int32_t x, int32_t y, uint16_t colour) {
    if (blit_on_screen(x, y)) blit_row(y)[x] = colour;
}

void blit_put_two_pixels(int32_t x, int32_t y, uint16_t colour) {
    blit_put_pixel(x, y, colour);
    blit_put_pixel(x + 1, y, colour);
}

void blit_and_pixel(int32_t x, int32_t y, uint16_t mask) {
    if (blit_on_screen(x, y)) blit_row(y)[x] &= mask;
}

void blit_or_pixel(int32_t x, int32_t y, uint16_t bits) {
    if (blit_on_screen(x, y)) blit_row(y)[x] |= bits;
}

// Off the screen the result is 0, which a caller cannot tell from a pixel whose masked bits are
// all clear. The result also stays in blit_pixel_read until the next call.
int32_t blit_get_pixel_masked(int32_t x, int32_t y, uint16_t mask) {
    blit_pixel_read = blit_on_screen(x, y) ? int32_t(blit_row(y)[x] & mask) : 0;
    return blit_pixel_read;
}

void blit_fill_two_if_black(int32_t x, int32_t y, uint16_t colour) {
    for (int32_t i = 0; i < 2; i++)
        if (blit_on_screen(x + i, y) && blit_row(y)[x + i] == 0) blit_row(y)[x + i] = colour;
}

void blit_plot_clipped(int32_t x, int32_t y) {
    if (y < screen_mode_height - 32 && blit_on_screen(x, y)) blit_row(y)[x] = uint16_t(blit_plot_colour);
}

void blit_key_to_mask(int32_t x, int32_t y) {
    if (y >= screen_mode_height - 32 || !blit_on_screen(x, y)) return;
    uint16_t& p = blit_row(y)[x];
    p = p == IMAGE_KEY_COLOUR ? 0 : 0xFFFF;
}

void blit_put_pixel_pair(uint32_t value) {
    blit_put_pixel(blit_x, blit_y, uint16_t(value));
    blit_put_pixel(blit_x + 1, blit_y, uint16_t(value >> 16));
}

uint16_t* blit_span(int32_t x, int32_t y, int32_t width) {
    // Testing the two ends is enough because the span stays in one row. On a screen 640 wide, x
    // 636 with width 8 ends at 643 and gives nullptr; the span is not shortened.
    if (width <= 0 || !blit_on_screen(x, y) || !blit_on_screen(x + width - 1, y)) return nullptr;
    return blit_row(y) + x;
}

void blit_copy_pixel_pair(const uint8_t* source) {
    blit_put_pixel(blit_x, blit_y, blit_src(source));
    blit_put_pixel(blit_x + 1, blit_y, blit_src(source + 2));
}

namespace {

// 1 when w x h pixels at (x, y) lie wholly on the back buffer.
int rect_on_screen(int32_t x, int32_t y, int64_t w, int64_t h) {
    // Sizes must be positive before the corners are tested, since a width of 0 would put the far
    // corner left of x. The sums are made in 64 bits.
    return w > 0 && h > 0 && blit_on_screen(x, y) && blit_on_screen(int32_t(x + w - 1), int32_t(y + h - 1));
}

template <bool Save>
void move_rect(uint8_t* buffer, int32_t screen_skip, int32_t buffer_skip) {
    // blit_width counts groups of 4 pixels here, 8 bytes each: a width of 4 is 16 pixels or 32
    // bytes, and with a pitch of 1280 the only screen_skip accepted is 1248.
    int32_t row_bytes = blit_width * 8;
    // Each screen row must start one pitch below the previous one, or the
    // rows could leave the rectangle that was checked.
    if (!buffer || !rect_on_screen(blit_x, blit_y, int64_t(blit_width) * 4, blit_height) ||
        screen_skip + row_bytes != screen_pitch || buffer_skip < 0)
        return;
    uint8_t* screen = reinterpret_cast<uint8_t*>(blit_row(blit_y) + blit_x);
    for (int32_t r = 0; r < blit_height; r++) {
        if (Save) std::memcpy(buffer, screen, size_t(row_bytes));
        else std::memcpy(screen, buffer, size_t(row_bytes));
        screen += row_bytes + screen_skip;
        buffer += row_bytes + buffer_skip;
    }
}

}  // namespace

void blit_save_rect(uint8_t* buffer, int32_t screen_skip, int32_t buffer_skip) {
    move_rect<true>(buffer, screen_skip, buffer_skip);
}

void blit_restore_rect(const uint8_t* buffer, int32_t screen_skip, int32_t buffer_skip) {
    // Dropping const is harmless because the false instance only reads from the buffer.
    move_rect<false>(const_cast<uint8_t*>(buffer), screen_skip, buffer_skip);
}

void blit_fill_blocks(int32_t x, int32_t y, uint16_t colour) {
    int32_t w = blit_width * 16;
    if (!rect_on_screen(x, y, w, blit_height)) return;
    for (int32_t r = 0; r < blit_height; r++) {
        uint16_t* d = blit_row(y + r) + x;
        for (int32_t i = 0; i < w; i++) d[i] = colour;
    }
}

namespace {

enum class PlainOp { Keyed, Tint };

// Eight pixels at once: where a source pixel is the key colour the pixel
// under it is written back unchanged, so the row comes out as the pixel by
// pixel copy leaves it.
using Pixels8 = uint16_t __attribute__((vector_size(16)));

inline void keyed_eight(uint16_t* d, const uint8_t* source) {
    const Pixels8 keys = {IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR,
                          IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR};
    Pixels8 s, under;
    // memcpy is used because neither pointer need be aligned to 16 bytes.
    std::memcpy(&s, source, sizeof s);
    std::memcpy(&under, d, sizeof under);
    // The comparison sets a lane to all ones where the source pixel is the key and to 0 elsewhere,
    // so the next line takes each pixel whole from one side.
    const Pixels8 key = reinterpret_cast<Pixels8>(s == keys);
    const Pixels8 out = (under & key) | (s & ~key);
    std::memcpy(d, &out, sizeof out);
}

#ifdef ZV_MASKED_MOVES
// Keyed rows 32 pixels at a time: a masked store writes only the pixels that
// are not the key colour, which is what the pixel by pixel copy does.
__attribute__((target("avx512f,avx512bw,bmi2"))) void keyed_rows_masked(const uint8_t* source, int32_t columns,
                                                                        int32_t skip) {
    const __m512i keys = _mm512_set1_epi16(static_cast<short>(IMAGE_KEY_COLOUR));
    // One bit for each pixel left after the full blocks: 70 columns leave 6, giving 0x3F, and a
    // multiple of 32 gives 0 and skips the tail step.
    const __mmask32 tail = static_cast<__mmask32>(_bzhi_u32(~0u, unsigned(columns % 32)));
    for (int32_t r = 0; r < blit_draw_rows; r++) {
        uint16_t* d = blit_row(blit_y + r) + blit_x;
        int32_t i = 0;
        for (; i + 32 <= columns; i += 32, source += 64) {
            const __m512i s = _mm512_loadu_si512(source);
            _mm512_mask_storeu_epi16(d + i, _mm512_cmpneq_epi16_mask(s, keys), s);
        }
        if (tail) {
            // The masked load does not touch memory beyond the row's last pixel, which may be the
            // end of the source. The masked comparison below then keeps the zeroed lanes from
            // being stored as pixels.
            const __m512i s = _mm512_maskz_loadu_epi16(tail, source);
            _mm512_mask_storeu_epi16(d + i, _mm512_mask_cmpneq_epi16_mask(tail, s, keys), s);
            source += 2 * (columns - i);
        }
        source += skip;
    }
}

// The same 16 pixels at a time on processors with 32-byte moves alone: the
// panels and pictures are mostly opaque, and 16 pixels with no key among
// them are stored without reading what lies under them.
__attribute__((target("avx2"))) void keyed_rows_blended(const uint8_t* source, int32_t columns, int32_t skip) {
    const __m256i keys = _mm256_set1_epi16(static_cast<short>(IMAGE_KEY_COLOUR));
    for (int32_t r = 0; r < blit_draw_rows; r++) {
        uint16_t* d = blit_row(blit_y + r) + blit_x;
        int32_t i = 0;
        for (; i + 16 <= columns; i += 16, source += 32) {
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source));
            const __m256i key = _mm256_cmpeq_epi16(s, keys);
            auto* to = reinterpret_cast<__m256i*>(d + i);
            if (_mm256_testz_si256(key, key)) _mm256_storeu_si256(to, s);
            else _mm256_storeu_si256(to, _mm256_blendv_epi8(s, _mm256_loadu_si256(to), key));
        }
        // What is left is under 16 pixels: a row of 29 goes as 16, then 8, then 5 single ones.
        for (; i + 8 <= columns; i += 8, source += 16) keyed_eight(d + i, source);
        for (; i < columns; i++, source += 2) {
            const uint16_t p = blit_src(source);
            if (p != IMAGE_KEY_COLOUR) d[i] = p;
        }
        source += skip;
    }
}

#endif

// Keyed rows of `columns` pixels from source, stepping `skip` source bytes
// after each row.
template <PlainOp Op>
void plain_rows(const uint8_t* source, int32_t columns, int32_t skip, uint16_t mask) {
#ifdef ZV_MASKED_MOVES
    // The widest loop is tried first. Tinting has to combine with the pixel underneath, so it
    // passes both tests and uses the loop at the end.
    if (Op == PlainOp::Keyed && blit_masked_moves()) {
        keyed_rows_masked(source, columns, skip);
        return;
    }
    if (Op == PlainOp::Keyed && blit_blended_moves()) {
        keyed_rows_blended(source, columns, skip);
        return;
    }
#endif
    for (int32_t r = 0; r < blit_draw_rows; r++) {
        uint16_t* d = blit_row(blit_y + r) + blit_x;
        int32_t i = 0;
        if (Op == PlainOp::Keyed)
            for (; i + 8 <= columns; i += 8, source += 16) keyed_eight(d + i, source);
        for (; i < columns; i++, source += 2) {
            uint16_t p = blit_src(source);
            if (p == IMAGE_KEY_COLOUR) continue;
            if (Op == PlainOp::Keyed) d[i] = p;
            else d[i] &= mask;
        }
        source += skip;
    }
}

}  // namespace

int blit_masked_moves() {
#ifdef ZV_MASKED_MOVES
    // Asked once and kept. The functions marked with a target attribute may run only after this
    // check, as their instructions would fault on a processor without them.
    static const int has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
    return has;
#else
    return 0;
#endif
}

int blit_blended_moves() {
#ifdef ZV_MASKED_MOVES
    static const int has = __builtin_cpu_supports("avx2");
    return has;
#else
    return 0;
#endif
}

// No key test, so each source pixel is stored. The skip is in bytes: drawing 58 pixels of a
// 60-pixel row steps 116 bytes plus a skip of 4.
void blit_copy_opaque(const uint8_t* source) {
    size_t bytes = size_t(blit_draw_width) * 2;
    for (int32_t r = 0; r < blit_draw_rows; r++) {
        std::memcpy(blit_row(blit_y + r) + blit_x, source, bytes);
        source += bytes + size_t(blit_src_skip);
    }
}

// The uncut form takes full rows with no skip, but its row count is still blit_draw_rows, which
// must be set and may be less than blit_height.
void blit_copy_keyed(const uint8_t* source) { plain_rows<PlainOp::Keyed>(source, blit_width, 0, 0); }
void blit_copy_keyed_cut(const uint8_t* source) {
    plain_rows<PlainOp::Keyed>(source, blit_draw_width, blit_src_skip, 0);
}
void blit_tint_keyed(const uint8_t* source, uint16_t mask) {
    plain_rows<PlainOp::Tint>(source, blit_width, 0, mask);
}
void blit_tint_keyed_cut(const uint8_t* source, uint16_t mask) {
    plain_rows<PlainOp::Tint>(source, blit_draw_width, blit_src_skip, mask);
}

void blit_fixed_kind2(const uint8_t* source) {
    blit_put_pixel(blit_x, blit_y, blit_src(source));
    blit_put_pixel(blit_x + 1, blit_y, blit_src(source + 2));
    blit_put_pixel(blit_x, blit_y + 1, blit_src(source + 2));
}

namespace {
template <int N>
void fixed_block(const uint8_t* source) {
    // Drawn whole or not at all, with no key test. Rows are packed without gaps: for N = 24, row 1
    // starts at byte 48.
    if (!rect_on_screen(blit_x, blit_y, N, N)) return;
    for (int r = 0; r < N; r++) std::memcpy(blit_row(blit_y + r) + blit_x, source + r * N * 2, N * 2);
}
}  // namespace

void blit_fixed_16(const uint8_t* source) { fixed_block<16>(source); }
void blit_fixed_24(const uint8_t* source) { fixed_block<24>(source); }
void blit_fixed_32(const uint8_t* source) { fixed_block<32>(source); }
