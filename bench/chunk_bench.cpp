// Implode of a 600,000-byte saved-game-like buffer, of a busy and of a blank
// 160 x 160 map file and of a saved game's compressed rows, ours beside StormLib's; explode
// of the buffer; a whole saved game written and its rows read back; and ours
// beside StormLib's in one run, alternating, on each saved-game row and on text.
#include <benchmark/benchmark.h>

#include <StormLib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "figures/figure.h"
#include "graphics/image_index.h"
#include "map/brush.h"
#include "map/building.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "app/new_map.h"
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

// A 160 x 160 editor map: bands of forest, water, meadow and rock crossed by
// roads, the images chosen by the editor's refresh from the kit's groups, and
// a town of houses, markets and granaries with walkers on the roads.
void busy_map() {
    static int loaded = bench_kit_graphics_load();
    (void)loaded;
    rand_seed();
    building_clear_all();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(160, 160);
    map_grids_clear();
    for (int32_t y = 0; y < 160; y++) {
        for (int32_t x = 0; x < 160; x++) {
            int32_t k = (x / 11 + 2 * (y / 9)) % 7;
            uint16_t bits = k == 0 ? TERRAIN_TREE : k == 1 ? TERRAIN_WATER : k == 2 ? TERRAIN_MEADOW : k == 3 ? TERRAIN_ROCK : 0;
            if (y % 23 == 5 || x % 31 == 7) bits = TERRAIN_ROAD;
            map_terrain[map_grid_offset(x, y)] = bits;
        }
    }
    editor_refresh_after_height(0, 0, 159, 159);
    static constexpr struct {
        int16_t type;
        int size, group;
    } kinds[] = {{BUILDING_HOUSE_L0, 1, 26}, {BUILDING_MARKET, 2, 22}, {BUILDING_GRANARY, 3, 99}, {BUILDING_HOUSE_L18, 4, 35}};
    int k = 0;
    for (int32_t y = 100; y + 5 < 150; y += 6) {
        for (int32_t x = 10; x + 5 < 150; x += 6, k++) {
            int32_t o = map_grid_offset(x, y);
            if (map_terrain[o] & (TERRAIN_WATER | TERRAIN_ROAD)) continue;
            const auto& kind = kinds[k % 4];
            int32_t id = building_create(1, kind.type, x, y);
            if (!id) continue;
            building_records[id].state = BUILDING_STATE_IN_USE;
            footprint_add(id, x, y, kind.size, kind.size, image_group_start[kind.group], TERRAIN_BUILDING);
        }
    }
    for (int32_t i = 0; i < 300; i++) figure_create(1, FIGURE_PREFECT, 7 + 31 * (i % 5), 10 + i / 5 * 2, i % 8);
}

// The kinds of data the program implodes.
enum DataKind { KIND_SAVE_LIKE, KIND_MAP_FILE, KIND_SAVE_ROWS, KIND_BLANK_MAP_FILE };

// The blocks of one kind, each imploded on its own.
const std::vector<Bytes>& blocks_of(int kind) {
    static std::vector<Bytes> blocks[4];
    std::vector<Bytes>& b = blocks[kind];
    if (!b.empty()) return b;
    if (kind == KIND_SAVE_LIKE) {
        b.push_back(save_like());
        return b;
    }
    // Every saved block from zero, so the data does not depend on what ran before.
    for (const SaveBlockEntry* row = kind == KIND_MAP_FILE ? mapfile_blocks : savegame_blocks; row->length; row++)
        std::memset(row->block, 0, size_t(row->length));
    if (kind == KIND_BLANK_MAP_FILE) {
        static int loaded = bench_kit_graphics_load();
        (void)loaded;
        rand_seed();
        building_clear_all();
        figure_clear_all();
        editor_mode = 1;
        map_new(5);
        editor_mode = 0;
    } else {
        busy_map();
    }
    if (kind == KIND_MAP_FILE || kind == KIND_BLANK_MAP_FILE) {  // the whole file, as the chunked file copy implodes it
        Bytes file(MAPFILE_BYTES + 64);
        size_t n = 0;
        if (save_rows_write(mapfile_blocks, file.data(), file.size(), &n)) file.resize(n);
        b.push_back(file);
        return b;
    }
    for (const SaveBlockEntry* row = savegame_blocks; row->length; row++) {
        if (!row->compressed) continue;
        const uint8_t* p = static_cast<const uint8_t*>(row->block);
        b.emplace_back(p, p + row->length);
    }
    return b;
}

const char* kind_name(int kind) {
    return kind == KIND_SAVE_LIKE       ? "save-like buffer"
           : kind == KIND_MAP_FILE      ? "map file"
           : kind == KIND_BLANK_MAP_FILE ? "blank map file"
                                        : "saved-game rows";
}

// Ours (0) or StormLib's (1) implode of every block of a kind.
void BM_Implode(benchmark::State& state) {
    int kind = int(state.range(0)), storm = int(state.range(1));
    const std::vector<Bytes>& blocks = blocks_of(kind);
    size_t in_bytes = 0, largest = 0;
    for (const Bytes& b : blocks) {
        in_bytes += b.size();
        largest = std::max(largest, b.size());
    }
    Bytes in(largest);
    Bytes out(pkware_implode_bound(largest) + 64);
    size_t out_bytes = 0;
    for (auto _ : state) {
        out_bytes = 0;
        for (const Bytes& b : blocks) {
            if (storm) {
                std::copy(b.begin(), b.end(), in.begin());  // StormLib's takes a writable source
                int n = int(out.size());
                SCompImplode(out.data(), &n, in.data(), int(b.size()));
                out_bytes += size_t(n);
            } else {
                size_t n = 0;
                pkware_implode(b.data(), b.size(), out.data(), out.size(), &n);
                out_bytes += n;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Ours beside StormLib's in size: over the kind's blocks, and the block
    // that comes out largest against StormLib's.
    if (!storm) {
        size_t storm_bytes = 0;
        double worst = 0;
        for (const Bytes& b : blocks) {
            std::copy(b.begin(), b.end(), in.begin());
            int n = int(out.size());
            SCompImplode(out.data(), &n, in.data(), int(b.size()));
            size_t ours = 0;
            pkware_implode(b.data(), b.size(), out.data(), out.size(), &ours);
            storm_bytes += size_t(n);
            worst = std::max(worst, double(ours) / double(n));
        }
        state.counters["size_vs_stormlib"] = double(out_bytes) / double(storm_bytes);
        state.counters["worst_block_vs_stormlib"] = worst;
    }
    state.counters["bytes_in"] = double(in_bytes);
    state.counters["bytes_out"] = double(out_bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in_bytes));
    state.SetLabel(std::string(kind_name(kind)) + (storm ? ", StormLib" : ", ours"));
}

// Ours beside StormLib's on one input, in one run: each iteration implodes it
// with both, one after the other, and the counters are the medians of the
// pairs' time ratios and the ratio of the sizes.
struct Pair {
    double ours, storm;
};
void implode_beside_stormlib(benchmark::State& state, const Bytes& data, const std::string& label) {
    Bytes in(data.size());
    Bytes out(pkware_implode_bound(data.size()) + 64);
    size_t ours_bytes = 0;
    int storm_bytes = 0;
    std::vector<double> ratios;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        pkware_implode(data.data(), data.size(), out.data(), out.size(), &ours_bytes);
        benchmark::DoNotOptimize(out.data());
        auto t1 = Clock::now();
        std::copy(data.begin(), data.end(), in.begin());  // StormLib's takes a writable source
        auto t2 = Clock::now();
        storm_bytes = int(out.size());
        SCompImplode(out.data(), &storm_bytes, in.data(), int(data.size()));
        benchmark::DoNotOptimize(out.data());
        auto t3 = Clock::now();
        ratios.push_back(std::chrono::duration<double>(t3 - t2).count() /
                         std::max(1e-9, std::chrono::duration<double>(t1 - t0).count()));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["speed_vs_stormlib"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["size_vs_stormlib"] = double(ours_bytes) / double(std::max(1, storm_bytes));
    state.counters["bytes_in"] = double(data.size());
    state.counters["bytes_out"] = double(ours_bytes);
    state.SetLabel(label);
}

// Every compressed row of the busy map's saved game on its own.
void BM_ImplodeRowBesideStormLib(benchmark::State& state) {
    const std::vector<Bytes>& rows = blocks_of(KIND_SAVE_ROWS);
    size_t k = size_t(state.range(0));
    if (k >= rows.size()) {
        state.SkipWithError("no such row");
        return;
    }
    // The row's place in the saved-game table.
    int table_row = 0;
    for (size_t seen = 0; savegame_blocks[table_row].length; table_row++)
        if (savegame_blocks[table_row].compressed && seen++ == k) break;
    implode_beside_stormlib(state, rows[k], "saved-game row " + std::to_string(table_row));
}

// Prose, source text and the kit's model table.
const char* const text_files[] = {ZV_SOURCE_DIR "/README.md", ZV_SOURCE_DIR "/TESTING.md",
                                  ZV_SOURCE_DIR "/src/platform/pkware.cpp",
                                  ZV_SOURCE_DIR "/src/city/figure_spawn.cpp", ZV_KIT_DIR "/zv_model.txt"};

void BM_ImplodeTextBesideStormLib(benchmark::State& state) {
    const char* path = text_files[state.range(0)];
    Bytes data(size_t(std::max<int64_t>(0, file_size(path))));
    if (data.empty() || file_read_at(path, data.data(), data.size(), 0) != int32_t(data.size())) {
        state.SkipWithError("text file missing");
        return;
    }
    implode_beside_stormlib(state, data, std::filesystem::path(path).filename().string());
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
BENCHMARK(BM_Implode)
    ->ArgsProduct({{KIND_SAVE_LIKE, KIND_MAP_FILE, KIND_SAVE_ROWS, KIND_BLANK_MAP_FILE}, {0, 1}})->Unit(benchmark::kMillisecond);
// The saved game has 27 compressed rows.
BENCHMARK(BM_ImplodeRowBesideStormLib)->DenseRange(0, 26)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImplodeTextBesideStormLib)->DenseRange(0, int(std::size(text_files)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExplodeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeStormLib)->Unit(benchmark::kMillisecond);
