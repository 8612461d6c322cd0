// A WAV file from any bytes: loaded whole as the effect loader does, and read
// part by part with seeks as the streamed channels do.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_kit.h"
#include "platform/wav.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_kit_load();
    log_reset();
    if (!fuzz_write("fuzz.wav", data, size)) return 0;
    static std::vector<uint8_t> dest(1 << 20);
    uint32_t got = 0;
    WavFormat format{};
    if (wav_load("fuzz.wav", &got, &format, dest.data(), uint32_t(dest.size())) == 0) wav_format_playable(format);
    WavFile file;
    if (wav_open("fuzz.wav", &file, &format) != 0) return 0;
    if (wav_start_data(&file) == 0) {
        uint8_t part[4096];
        uint32_t count = 0;
        for (int i = 0; i < 64 && wav_read(&file, sizeof part, part, &count) == 0 && count; i++) {
        }
        for (uint32_t offset : {0u, 1u, file.data_size / 2, file.data_size, file.data_size + 1, 0xFFFFFFFFu}) {
            wav_seek_data(&file, offset);
            wav_read(&file, 7, part, &count);
        }
    }
    wav_close(&file);
    return 0;
}
