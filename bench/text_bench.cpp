// A 1024 x 768 screen of word-wrapped small text beside the same glyphs blitted
// straight with image_draw: what measuring, breaking and the running advance
// cost over the blits themselves. Uses the kit's fonts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "bench_dirs.h"
#include "shell/display.h"

namespace {

constexpr int32_t W = 1024, H = 768, MARGIN = 4;

const char* const words[] = {"the", "governor", "of", "this", "province", "asks", "for", "more", "grain,",
                             "marble", "and", "wine;", "forum", "taxes", "rise", "while", "the", "r\xe9sum\xe9",
                             "of", "caf\xe9s", "grows", "1234", "denarii."};

struct Setup {
    std::vector<uint16_t> screen = std::vector<uint16_t>(size_t(W) * H);
    std::string text;  // enough words to fill the screen
    int ok = 0;
};

Setup& setup() {
    static Setup s;
    static int done = 0;
    if (done) return s;
    done = 1;
    screen_pixels = s.screen.data();
    screen_width = screen_mode_width = W;
    screen_height = screen_mode_height = H;
    screen_pitch = 2 * W;
    screen_clip_left = screen_clip_top = 0;
    screen_clip_right = W;
    screen_clip_bottom = H;
    screen_pixel_format = PIXEL_FORMAT_555;
    s.ok = bench_kit_graphics_load();
    // 54 lines of 14 px fill 768 rows; a line of small text holds about 200 characters.
    for (size_t i = 0; s.text.size() < 54 * 200; i++) s.text += std::string(words[i % (sizeof words / sizeof *words)]) + " ";
    return s;
}

void BM_WrappedSmallTextScreen(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("kit graphics not loaded");
        return;
    }
    int64_t glyphs = 0;
    for (auto _ : state) {
        text_wrap_height = 0;
        text_draw_wrapped_str(s.text.c_str(), MARGIN, 0, W - 2 * MARGIN, FONT_SMALL, 0x7FFF);
        benchmark::DoNotOptimize(s.screen.data());
    }
    for (char c : s.text) glyphs += font_glyph_map[uint8_t(c)] != 0;
    state.SetItemsProcessed(state.iterations() * glyphs);
}
BENCHMARK(BM_WrappedSmallTextScreen);

// The same glyphs, each one image_draw at a running position, no text code.
void BM_DirectGlyphBlits(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("kit graphics not loaded");
        return;
    }
    const int32_t first = font_first_image(FONT_SMALL);
    std::vector<int32_t> ids;
    for (char c : s.text)
        if (font_glyph_map[uint8_t(c)]) ids.push_back(first + font_glyph_map[uint8_t(c)] - 1);
    for (auto _ : state) {
        int32_t x = MARGIN, y = 0;
        for (int32_t id : ids) {
            const int32_t w = image_records[id].width + 1;
            if (x + w > W - MARGIN) x = MARGIN, y += 14;
            image_draw(id, x, y);
            x += w;
        }
        benchmark::DoNotOptimize(s.screen.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
}
BENCHMARK(BM_DirectGlyphBlits);

}  // namespace
