// The blitters on a 1024 x 768 back buffer: ground diamonds filling the
// screen, run-length sprites and 2x2 to 5x5 footprints, each reported in bytes
// written per second beside memcpy of the same bytes in the same run
// (counter memcpy_pct: our speed as a share of memcpy's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/blit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/iso_blit.h"
#include "graphics/rle.h"
#include "shell/display.h"

namespace {

constexpr int32_t W = 1024, H = 768;

std::vector<uint16_t>& screen() {
    static std::vector<uint16_t> s(size_t(W) * H);
    screen_pixels = s.data();
    screen_width = screen_mode_width = W;
    screen_height = screen_mode_height = H;
    screen_pitch = W * 2;
    screen_clip_left = screen_clip_top = 0;
    screen_clip_right = W;
    screen_clip_bottom = H;
    image_tint_mask = 0;
    return s;
}

int32_t next_offset = 4;

// Puts an image into the index at id with its data, as the loader would.
void put(int32_t id, ImageRecord r, const std::vector<uint8_t>& data) {
    if (!image_pixels) image_pixels = static_cast<uint8_t*>(std::calloc(GFX_PIXELS_BYTES, 1));
    r.offset = next_offset;
    r.length = int32_t(data.size());
    std::memcpy(image_pixels + next_offset, data.data(), data.size());
    next_offset += int32_t(data.size());
    image_records[id] = r;
}

void put_footprint(int32_t id, int n) {
    std::vector<uint8_t> data(size_t(n) * n * ISO_TILE_BYTES);
    for (size_t i = 0; i < data.size(); i++) data[i] = uint8_t(i * 7);
    ImageRecord r{};
    r.kind = IMAGE_KIND_ISOMETRIC;
    r.width = int16_t(60 * n - 2);
    r.height = int16_t(30 * n);
    put(id, r, data);
}

// A 48 x 64 figure-like sprite: an ellipse of opaque pixels; returns its literal bytes.
int64_t put_sprite(int32_t id) {
    constexpr int32_t w = 48, h = 64;
    std::vector<uint16_t> pic(size_t(w) * h, IMAGE_KEY_COLOUR);
    int64_t opaque = 0;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) {
            int32_t dx = 2 * x - w + 1, dy = 2 * y - h + 1;
            if (dx * dx * h * h + dy * dy * w * w <= w * w * h * h) {
                pic[size_t(y * w + x)] = uint16_t(x * 31 + y);
                opaque++;
            }
        }
    std::vector<uint8_t> data(size_t(w) * h * 3);
    data.resize(size_t(rle_encode_rect(pic.data(), data.data(), int32_t(data.size()), w, 0, 0, w, h)));
    ImageRecord r{};
    r.kind = IMAGE_KIND_SPRITE;
    r.rle = 1;
    r.width = w;
    r.height = h;
    put(id, r, data);
    return opaque * 2;
}

// Runs draw for the benchmark's iterations, then memcpy of the same bytes for
// as many rounds, and reports both.
template <typename Draw>
void run(benchmark::State& state, int64_t bytes_per_round, Draw draw) {
    std::vector<uint16_t>& s = screen();
    std::vector<uint8_t> source(size_t(bytes_per_round), 0x5A);
    auto t0 = std::chrono::steady_clock::now();
    int64_t rounds = 0;
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
        rounds++;
    }
    auto t1 = std::chrono::steady_clock::now();
    size_t screen_bytes = s.size() * 2;
    for (int64_t i = 0; i < rounds; i++) {
        for (size_t done = 0; done < size_t(bytes_per_round);) {
            size_t n = std::min(size_t(bytes_per_round) - done, screen_bytes);
            std::memcpy(s.data(), source.data() + done, n);
            done += n;
        }
        benchmark::ClobberMemory();
    }
    auto t2 = std::chrono::steady_clock::now();
    double own = std::chrono::duration<double>(t1 - t0).count();
    double copy = std::chrono::duration<double>(t2 - t1).count();
    state.SetBytesProcessed(rounds * bytes_per_round);
    state.counters["memcpy_bytes_per_second"] = copy > 0 ? double(rounds * bytes_per_round) / copy : 0;
    state.counters["memcpy_pct"] = own > 0 ? 100.0 * copy / own : 0;
}

void BM_DiamondsFillScreen(benchmark::State& state) {
    put_footprint(6, 1);
    int64_t tiles = 0;
    for (int32_t y = 0; y + 30 <= H; y += 15)
        for (int32_t x = (y / 15 % 2) * 30; x + 58 <= W; x += 60) tiles++;
    run(state, tiles * ISO_TILE_BYTES, [] {
        for (int32_t y = 0; y + 30 <= H; y += 15)
            for (int32_t x = (y / 15 % 2) * 30; x + 58 <= W; x += 60) image_draw(6, x, y);
    });
}
BENCHMARK(BM_DiamondsFillScreen);

void BM_RunLengthSprites(benchmark::State& state) {
    int64_t bytes = put_sprite(7);
    constexpr int per_round = 200;
    run(state, bytes * per_round, [] {
        for (int i = 0; i < per_round; i++) image_draw(7, (i * 97) % (W - 48), (i * 61) % (H - 64));
    });
}
BENCHMARK(BM_RunLengthSprites);

void BM_Footprints(benchmark::State& state) {
    int n = int(state.range(0));
    put_footprint(8 + n, n);
    constexpr int per_round = 50;
    run(state, int64_t(per_round) * n * n * ISO_TILE_BYTES, [n] {
        for (int i = 0; i < per_round; i++)
            image_draw(8 + n, 30 * (n - 1) + (i * 37) % (W - 60 * n), (i * 53) % (H - 30 * n));
    });
}
BENCHMARK(BM_Footprints)->DenseRange(2, 5);

}  // namespace
