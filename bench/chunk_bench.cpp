// Implode and explode of a 600,000-byte saved-game-like buffer, ours beside StormLib's,
// and a whole saved game written and its rows read back.
#include <benchmark/benchmark.h>

#include <StormLib.h>

#include <cstdint>
#include <vector>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/savegame.h"
#include "platform/pkware.h"
#include "bench_dirs.h"
#include "shell/file.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t bench_random(uint32_t* s) {
    *s ^= *s << 13;
    *s ^= *s >> 17;
    *s ^= *s << 5;
    return *s;
}

// Runs of tile values, zero stretches, repeated records and low-entropy noise, in the
// proportions of a city a few years old.
const Bytes& save_like() {
    static Bytes b = [] {
        Bytes v(600000);
        uint32_t seed = 12345;
        size_t i = 0;
        while (i < v.size()) {
            uint32_t r = bench_random(&seed);
            size_t run = 1 + (r >> 8) % 300;
            uint8_t kind = r & 3;
            for (size_t k = 0; k < run && i < v.size(); k++, i++) {
                if (kind == 0) v[i] = 0;
                else if (kind == 1) v[i] = static_cast<uint8_t>(0x40 + (k & 7));
                else if (kind == 2) v[i] = i >= 128 ? v[i - 128] : 7;
                else v[i] = static_cast<uint8_t>(bench_random(&seed) & 0x0F);
            }
        }
        return v;
    }();
    return b;
}

void BM_ImplodeOurs(benchmark::State& state) {
    const Bytes& in = save_like();
    Bytes out(pkware_implode_bound(in.size()));
    size_t n = 0;
    for (auto _ : state) {
        pkware_implode(in.data(), in.size(), out.data(), out.size(), &n);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_out"] = double(n);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

void BM_ImplodeStormLib(benchmark::State& state) {
    Bytes in = save_like();
    Bytes out(pkware_implode_bound(in.size()) + 64);
    int n = 0;
    for (auto _ : state) {
        n = int(out.size());
        SCompImplode(out.data(), &n, in.data(), int(in.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_out"] = double(n);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

// Both explodes read the same stream, written by StormLib.
void BM_ExplodeOurs(benchmark::State& state) {
    Bytes in = save_like();
    Bytes z(pkware_implode_bound(in.size()) + 64);
    int zn = int(z.size());
    SCompImplode(z.data(), &zn, in.data(), int(in.size()));
    Bytes out(in.size());
    size_t n = 0;
    for (auto _ : state) {
        pkware_explode(z.data(), size_t(zn), out.data(), out.size(), &n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

void BM_ExplodeStormLib(benchmark::State& state) {
    Bytes in = save_like();
    Bytes z(pkware_implode_bound(in.size()) + 64);
    int zn = int(z.size());
    SCompImplode(z.data(), &zn, in.data(), int(in.size()));
    Bytes out(in.size());
    for (auto _ : state) {
        int n = int(out.size());
        SCompExplode(out.data(), &n, z.data(), zn);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

// A whole saved game of save-like rows, written to and read from a temporary folder.
void fill_save_rows() {
    const Bytes& like = save_like();
    Bytes rows(SAVEGAME_BLOCK_BYTES);
    for (size_t i = 0; i < rows.size(); i++) rows[i] = like[i % like.size()];
    save_rows_commit(savegame_blocks, rows.data(), rows.size());
}

void BM_SavegameSave(benchmark::State& state) {
    bench_enter_scratch_dir();
    fill_save_rows();
    for (auto _ : state) savegame_save("bench.sav");
    state.counters["file_bytes"] = double(file_size("bench.sav"));
}

void BM_SavegameRowsRead(benchmark::State& state) {
    bench_enter_scratch_dir();
    fill_save_rows();
    savegame_save("bench.sav");
    static Bytes file(SAVEGAME_FILE_MAX), stage(SAVEGAME_BLOCK_BYTES);
    int32_t n = file_read_at("bench.sav", file.data(), file.size(), 0);
    for (auto _ : state) {
        size_t pos = 0;
        save_rows_read(savegame_blocks, file.data(), size_t(n), &pos, stage.data(), stage.size());
        benchmark::DoNotOptimize(stage.data());
    }
}

}  // namespace

BENCHMARK(BM_SavegameSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavegameRowsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeStormLib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeStormLib)->Unit(benchmark::kMillisecond);
