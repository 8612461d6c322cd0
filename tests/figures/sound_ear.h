// Every effect slot given a short sound of its own on the null audio device,
// so that a test hears which slots a call started. Lives in a start
// directory of its own; the sound settings come back when it ends.
#pragma once
#include <cstdint>
#include <vector>

#include "test_dir.h"

struct SoundEar {
    TestDir dir;
    int32_t saved[4];
    SoundEar();
    ~SoundEar();
    SoundEar(const SoundEar&) = delete;
    SoundEar& operator=(const SoundEar&) = delete;
    // The slots playing now, in slot order; all of them stopped again.
    std::vector<int32_t> heard();
};
