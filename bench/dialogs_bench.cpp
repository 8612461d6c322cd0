// Typing into the longest text field (the 500-character scenario description),
// where every character measures the whole text against the field's width,
// and checking a typed file name before a save.
#include <benchmark/benchmark.h>

#include <cstring>

#include "graphics/font.h"
#include "ui/file_dialog.h"
#include "ui/textinput.h"

namespace {

void BM_TypeDescription(benchmark::State& state) {
    static char text[600];
    for (auto _ : state) {
        std::memset(text, 0, sizeof text);
        textinput_register(6, text, 500, 1 << 30, 0, FONT_NORMAL_SPACED);
        textinput_activate(6);
        for (int i = 0; i < 500; i++) textinput_type_char(static_cast<uint8_t>('a' + i % 26));
        benchmark::DoNotOptimize(text[499]);
    }
    textinput_active = 0;
}
BENCHMARK(BM_TypeDescription);

void BM_FileNameCheck(benchmark::State& state) {
    const char* names[] = {"dune", "Nile delta 2", "../x", "abcdefghijklmnopqrstuvwxyz012345", "   "};
    for (auto _ : state) {
        int ok = 0;
        for (const char* n : names) ok += file_dialog_name_valid(n);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_FileNameCheck);

}  // namespace
