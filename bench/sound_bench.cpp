// Mixer cost: one second of output with eight effects and both streamed
// channels playing, and one WAV part read for a stream refill.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_dirs.h"
#include "platform/mixer.h"
#include "platform/wav.h"

namespace {

// Derives the two dependent header fields: 2 channels of 16 bits at 22050 Hz give a block of 4
// bytes and 88200 bytes a second.
WavFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
    uint16_t block = uint16_t(channels * bits / 8);
    return WavFormat{1, channels, rate, rate * block, block, bits, 0};
}

void BM_MixOneSecond(benchmark::State& state) {
    mixer_open(22050);
    for (int slot = 1; slot <= 8; slot++) {
        uint32_t capacity = 0;
        uint8_t* dest = mixer_effect_reserve(&capacity);
        // 44100 bytes are 22050 mono samples: odd slots, at 22050 Hz, last one second and even
        // slots, at 11025 Hz, two.
        std::memset(dest, slot * 9, 44100);
        mixer_effect_commit(slot, pcm(1, 11025 * (1 + slot % 2), 16), 44100);
        mixer_effect_set_volume(slot, -600);
    }
    // A part holds 10584 stereo frames, 0.48 s at 22050 Hz; each ring is set up for eight.
    std::vector<uint8_t> part(42336, 0x40);
    for (int ring = 0; ring < 2; ring++) {
        mixer_ring_setup(ring, pcm(2, 22050, 16), 8 * 42336);
        mixer_ring_play(ring);
    }
    std::vector<int16_t> out(2 * 1024);
    for (auto _ : state) {
        // Effects that ran out in the previous iteration start again before any mixing.
        for (int slot = 1; slot <= 8; slot++)
            if (!mixer_effect_playing(slot)) mixer_effect_play(slot);
        // 22 chunks of 1024 frames make 22528, just over a second at 22050 Hz.
        for (int chunk = 0; chunk < 22; chunk++) {
            // Topping up the rings before each chunk is part of the measured time.
            for (int ring = 0; ring < 2; ring++)
                while (mixer_ring_free(ring) >= part.size()) mixer_ring_write(ring, part.data(), uint32_t(part.size()));
            mixer_mix(out.data(), 1024);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 22 * 1024);
}
BENCHMARK(BM_MixOneSecond);

void BM_WavReadPart(benchmark::State& state) {
    bench_enter_scratch_dir();
    const std::string path = "s.wav";
    std::vector<uint8_t> file(44 + 22050 * 4 * 5, 0);
    // The length is given as 40 because the header text contains zero bytes, which would end a
    // string copy early.
    std::memcpy(file.data(), "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0\x04\0\x10\0data", 40);
    // The RIFF size leaves out its own first 8 bytes: 44 + data - 8.
    uint32_t data = 22050 * 4 * 5, riff = data + 36;
    std::memcpy(&file[4], &riff, 4);
    std::memcpy(&file[40], &data, 4);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    WavFile wav;
    WavFormat format;
    if (wav_open(path.c_str(), &wav, &format) || wav_start_data(&wav)) return;
    std::vector<uint8_t> part(42336);
    for (auto _ : state) {
        uint32_t got = 0;
        wav_read(&wav, uint32_t(part.size()), part.data(), &got);
        // The 441000 data bytes give ten full parts; the eleventh read comes up short and sends
        // the file back to its start.
        if (got < part.size()) wav_start_data(&wav);
        benchmark::DoNotOptimize(part.data());
    }
    wav_close(&wav);
    unlink(path.c_str());
}
BENCHMARK(BM_WavReadPart);

}  // namespace
