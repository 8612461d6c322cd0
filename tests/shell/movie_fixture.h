// The fixture of the tests that play videos through the program's player:
// a start directory of their own, the fake clock and the null sound device
// with the mixer running, all given back at the end. Skips where the FFmpeg
// libraries the player loads are not installed.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "shell/sound.h"
#include "shell/video.h"
#include "test_dir.h"

struct MovieFixture : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        if (std::system("ldconfig -p 2>/dev/null | grep -q libavcodec") != 0) GTEST_SKIP() << "no FFmpeg libraries";
        clock_use_fake(1, 1000);
        audio_use_null_backend(1);
        sound_init();
    }
    void TearDown() override {
        video_close();
        movie_close();
        sound_shutdown();
        audio_use_null_backend(0);
        clock_use_fake(0, 0);
    }
};
