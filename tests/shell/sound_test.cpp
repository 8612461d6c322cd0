/*
 * Exercises effects and streamed channels by writing small WAV files, playing them and inspecting
 * the mixed samples. On the null backend, time passes just when a test calls mixer_mix, and a
 * stream is topped up when the test calls sound_stream_refill, so results are exact and
 * repeatable. The settings globals gate the calls and set the volumes; messages are read back from
 * status.txt. Sound must be started before anything is loaded or played, and shut down before the
 * next start. Note the opposite return values: effect calls give 1 for played, while
 * sound_stream_play gives 0 unless it refuses the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "info/info_buildings.h"
#include "platform/audio.h"
#include "platform/mixer.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "test_dir.h"
#include "wav_fixture.h"

namespace {

// Sound up on the null backend: the mixer runs without a device and the test
// calls the refill itself, at the times its simulated clock says.
struct SoundUp {
    // Declared as a member so that it exists before sound_init runs and is still there while
    // sound_shutdown runs.
    TestDir dir;
    SoundUp() {
        // The backend has to be chosen before sound_init, which starts it. The settings are
        // globals that an earlier test may have switched off, so all of them are set again.
        audio_use_null_backend(1);
        settings_effects_on = settings_city_sounds_on = settings_music_on = settings_speech_on = 1;
        settings_effects_volume = settings_city_sounds_volume = 100;
        settings_music_volume = settings_speech_volume = 100;
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(sound_init(), 1);
    }
    ~SoundUp() {
        sound_shutdown();
        audio_use_null_backend(0);
    }
};

// Reads the log afresh at each call, so it sees messages written since the last one.
bool logged(const char* text) { return test_read_file("status.txt").find(text) != std::string::npos; }

// A sawtooth that climbs from -16000 by step and starts over every 4000 samples. With step 7 it
// peaks at 3999 * 7 - 16000 = 11993; steps above 12 would leave the 16-bit range.
std::vector<int16_t> ramp(size_t n, int step) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; i++) s[i] = int16_t(int(i % 4000) * step - 16000);
    return s;
}

TEST(Sound, VolumeRule) {
    // Hundredths of a decibel. Volume 1 is still -3000 while 0 drops straight to -10000, and
    // values outside 0..100 count as the nearer end.
    const int32_t cases[][2] = {{0, -10000}, {100, 0}, {50, -1500}, {1, -3000}, {-5, -10000}, {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(sound_volume_hundredths(c[0]), c[1]) << c[0];
}

// The lists count from 0 but effect ids from 1, so entry 157 is id 158. "null.wav" marks a slot
// without a sound and keeps the later ids in place.
TEST(Sound, EffectNameLists) {
    EXPECT_STREQ(sound_effect_names_full[0], "wavs\\panel1.wav");
    EXPECT_STREQ(sound_effect_names_full[9], "wavs\\arrow.wav");
    EXPECT_STREQ(sound_effect_names_full[10], "null.wav");
    EXPECT_STREQ(sound_effect_names_full[157], "wavs\\formation_shield.wav");
    EXPECT_STREQ(sound_effect_names_interface[6], "wavs\\fanfare2.wav");
    EXPECT_STREQ(sound_effect_names_interface[9], "null.wav");
    EXPECT_STREQ(sound_effect_names_interface[157], "null.wav");
}

TEST(Sound, StartAndShutdownCloseNoDescriptorTheyDidNotOpen) {
    int saved = dup(0);
    int null_fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(null_fd, 0);
    // Puts a known open file on descriptor 0, the number a zero-filled handle would name. If
    // shutdown closed a handle that was never opened, the fcntl check below would fail.
    ASSERT_EQ(dup2(null_fd, 0), 0);
    {
        SoundUp up;
    }
    EXPECT_NE(fcntl(0, F_GETFD), -1);
    // Gives the process its own standard input back for the tests that follow.
    dup2(saved, 0);
    close(saved);
    close(null_fd);
}

TEST(Sound, WithoutTheDeviceEveryCallDoesNothing) {
    TestDir dir;
    test_write_file("wavs/panel1.wav", wav_pcm(1, 22050, 16, {1, 2}));
    // The precondition: sound has not been started, or an earlier test has shut it down. The file
    // exists, so the calls do nothing for want of a device and not for want of a file.
    ASSERT_EQ(sound_direct_sound, 0);
    EXPECT_EQ(sound_effects_load(sound_effect_names_interface, SOUND_EFFECT_LIST), 0);
    EXPECT_EQ(sound_effect_play(1), 0);
    EXPECT_EQ(sound_effect_play_panned(1, 0), 0);
    EXPECT_EQ(sound_effect_restart(1), 0);
    EXPECT_EQ(sound_stream_play("wavs\\panel1.wav", 0, 1), 0);
    sound_stream_stop(0);
    EXPECT_EQ(test_read_file("status.txt"), "");
}

TEST(Sound, EffectsLoadPlayAndGate) {
    SoundUp up;
    test_write_file("wavs/panel1.wav", wav_pcm(1, 22050, 16, ramp(100, 1)));
    test_write_file("wavs/Icon1.wav", wav_pcm(2, 11025, 8, ramp(100, 1)));
    std::string adpcm = wav_riff(wav_chunk("fmt ", wav_fmt_body(2, 1, 22050, 4, 256)) +
                                 wav_chunk("data", std::string(512, '\1')));
    test_write_file("wavs/panel3.wav", adpcm);
    // The load returns 1 although most files are missing and one has a refused format; those slots
    // are logged and left empty.
    EXPECT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    EXPECT_EQ(sound_effect_is_loaded(1), 1);
    EXPECT_EQ(sound_effect_is_loaded(2), 0);  // a format we cannot play stays empty
    EXPECT_EQ(sound_effect_is_loaded(3), 1);
    EXPECT_EQ(sound_effect_is_loaded(8), 0);  // "null.wav"
    EXPECT_TRUE(logged("ERR:Loading WAV file :wavs\\panel3.wav"));
    EXPECT_TRUE(logged("ERR:Not found file :wavs\\build1.wav"));
    EXPECT_FALSE(logged("null.wav"));

    // No mixing happens between these calls, so effect 1 is still at its start and playing. A
    // second play is turned down, while a restart is accepted.
    EXPECT_EQ(sound_effect_play(1), 1);
    EXPECT_EQ(sound_effect_play(1), 0);  // already playing
    EXPECT_EQ(sound_effect_restart(1), 1);
    EXPECT_EQ(sound_effect_play(2), 0);
    settings_effects_on = 0;
    EXPECT_EQ(sound_effect_play(3), 0);
    EXPECT_EQ(sound_effect_play_panned(3, 0), 1);  // gated by the city sounds
    settings_city_sounds_on = 0;
    EXPECT_EQ(sound_effect_play_panned(1, 4), 0);
    sound_effect_release(1);
    EXPECT_EQ(sound_effect_is_loaded(1), 0);
}

TEST(Sound, AnEffectThatCannotBeHeldLeavesItsSlotEmptyAndTheLaterOnesLoad) {
    SoundUp up;
    // A sound larger than all the room the effects have.
    test_write_file("wavs/panel1.wav", wav_pcm(1, 22050, 16, std::vector<int16_t>(MIXER_POOL_BYTES / 2 + 1, 1)));
    test_write_file("wavs/icon1.wav", wav_pcm(1, 22050, 16, ramp(100, 1)));
    test_write_file("wavs/formation_shield.wav", wav_pcm(1, 22050, 16, ramp(100, 1)));
    // Unlike a missing or unplayable file, a sound that finds no room makes the whole load return
    // 0, yet loading goes on to the last slot.
    EXPECT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 0);  // not all were held
    EXPECT_EQ(sound_effect_is_loaded(1), 0);
    EXPECT_EQ(sound_effect_is_loaded(3), 1);
    EXPECT_EQ(sound_effect_is_loaded(158), 1);
    EXPECT_TRUE(logged("ERR:Loading WAV file :wavs\\panel1.wav"));
}

TEST(Sound, TheSoundsAtTheEndOfTheListFollowTheCitySoundsVolume) {
    SoundUp up;
    for (const char* name : {"wavs/Sword.wav", "wavs/die5.wav", "wavs/formation_shield.wav"})
        test_write_file(name, wav_pcm(1, 22050, 16, {10000, 10000}));
    // Set before the load, which applies it. The interface volume stays at 100, so an id counted
    // in the wrong group would be heard at the full 10000.
    settings_city_sounds_volume = 50;
    ASSERT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    const double half = mixer_gain(-1500), none = mixer_gain(-10000);
    for (int32_t id : {140, 151, 158}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(sound_effect_play_panned(id, 2), 1);
        int16_t out[2];
        mixer_mix(out, 1);
        EXPECT_NEAR(out[0], 10000 * half, 1.0);
        // Empties the slot, which is why the list is loaded again before the volume control is
        // tried.
        sound_effect_release(id);
    }
    // The volume control reaches them too.
    ASSERT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    sound_effects_set_city_volume(0);
    ASSERT_EQ(sound_effect_play_panned(158, 2), 1);
    int16_t out[2];
    mixer_mix(out, 1);
    EXPECT_NEAR(out[0], 10000 * none, 1.0);
}

// The small houses' ambient sound stands in the last interface slot's place but
// is played from the city's sounds, so it follows their volume; the slot
// before it stays with the interface.
TEST(Sound, TheSmallHousesSoundFollowsTheCitySoundsVolume) {
    SoundUp up;
    test_write_file("wavs/Javelin.wav", wav_pcm(1, 22050, 16, {10000, 10000}));
    test_write_file("wavs/ambient_houses.wav", wav_pcm(1, 22050, 16, {10000, 10000}));
    settings_effects_volume = 100;
    settings_city_sounds_volume = 50;
    ASSERT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    const double full = mixer_gain(0), half = mixer_gain(-1500), none = mixer_gain(-10000);
    // Plays an effect in the centre, takes the left sample of one frame and stops it. The file
    // holds two samples, so without the stop the effect would still be playing at the next call.
    auto heard = [](int32_t id) {
        EXPECT_EQ(sound_effect_play_panned(id, 2), 1);
        int16_t out[2];
        mixer_mix(out, 1);
        mixer_effect_stop(id);
        return double(out[0]);
    };
    EXPECT_NEAR(heard(24), 10000 * full, 1.0);
    EXPECT_NEAR(heard(30), 10000 * half, 1.0);
    // The controls: the interface volume leaves it, the city sounds volume turns it down.
    sound_effects_set_interface_volume(0);
    EXPECT_NEAR(heard(30), 10000 * half, 1.0);
    EXPECT_NEAR(heard(24), 10000 * none, 1.0);
    sound_effects_set_city_volume(0);
    EXPECT_NEAR(heard(30), 10000 * none, 1.0);
}

// Position 0 is heard on the left alone and 4 on the right alone, while 1 and 2 reach both sides
// at the same gain; the arrays give the expected gain for each position in turn.
TEST(Sound, PannedPositionsAndVolumeSettings) {
    SoundUp up;
    test_write_file("wavs/panel1.wav", wav_pcm(1, 22050, 16, {10000, 10000}));
    settings_effects_volume = 50;
    ASSERT_EQ(sound_effects_load(sound_effect_names_interface, SOUND_EFFECT_LIST), 1);
    const double g = mixer_gain(-1500);
    const int32_t positions[] = {0, 2, 4, 1};
    const double left[] = {g, g, 0, g};
    const double right[] = {0, g, g, g};
    for (int i = 0; i < 4; i++) {
        ASSERT_EQ(sound_effect_play_panned(1, positions[i]), 1);
        // Two frames play the two-sample sound to its end, so it is free to start again at the
        // next position.
        int16_t out[4];
        mixer_mix(out, 2);
        EXPECT_NEAR(out[0], 10000 * left[i], 1.0) << positions[i];
        EXPECT_NEAR(out[1], 10000 * right[i], 1.0) << positions[i];
    }
}

TEST(Sound, OneSecondFileDrainsAndStops) {
    SoundUp up;
    // 44100 samples over two channels are 22050 frames, one second. The stream does not loop, so
    // the first fill already reaches the end of the file.
    test_write_file("wavs/one.wav", wav_pcm(2, 22050, 8, std::vector<int16_t>(44100, 0x1000)));
    ASSERT_EQ(sound_stream_play("wavs\\one.wav", 1, 0), 0);
    StreamChannel& s = sound_channels[1];
    EXPECT_EQ(s.ended, 1);
    EXPECT_EQ(s.parts_left, 2u);
    EXPECT_EQ(s.buffer_bytes % 8, 0u);
    std::vector<int16_t> out(2 * 22050 / 2);
    // Each round plays half a second and then refills, as the timer would. Six rounds allow three
    // seconds for the stream to stop by itself.
    for (int half = 0; half < 6 && !s.stopped; half++) {
        mixer_mix(out.data(), 22050 / 2);
        sound_stream_refill(1);
    }
    EXPECT_EQ(s.stopped, 1);
    EXPECT_EQ(mixer_ring_playing(1), 0);
    // The stream has stopped by now, but the timer is still checked after an explicit stop, which
    // must work on a finished channel too.
    sound_stream_stop(1);
    EXPECT_EQ(sound_stream_timer[1], 0u);
}

TEST(Sound, LoopingFileShorterThanAPartFillsByRewinding) {
    SoundUp up;
    test_write_file("wavs/short.wav", wav_pcm(1, 22050, 16, {100, 200, 300}));
    ASSERT_EQ(sound_stream_play("wavs\\short.wav", 0, 1), 0);
    std::vector<int16_t> out(2 * 30000);
    mixer_mix(out.data(), 30000);
    // Three samples repeated without a gap: output 0, 1, 2, 3 must be 100, 200, 300, 100. No
    // refill is called, so the first fill alone has rewound the file thousands of times.
    for (int i = 0; i < 30000; i++) ASSERT_EQ(out[2 * i], 100 * (i % 3 + 1)) << i;
}

TEST(Sound, RefusedStreamsAreLogged) {
    SoundUp up;
    test_write_file("wavs/adpcm.wav", wav_riff(wav_chunk("fmt ", wav_fmt_body(2, 1, 22050, 4, 256)) +
                                                wav_chunk("data", std::string(512, '\1'))));
    test_write_file("wavs/empty.wav", wav_riff(wav_chunk("fmt ", wav_fmt_body(1, 1, 22050, 16)) +
                                               wav_chunk("data", "")));
    // The data chunk declares 1000000 bytes but carries two, so the size in the header cannot be
    // taken at its word.
    test_write_file("wavs/liar.wav", wav_riff(wav_chunk("fmt ", wav_fmt_body(1, 1, 22050, 16)) +
                                              wav_chunk("data", "ab", 1000000)));
    const char* names[] = {"wavs\\adpcm.wav", "wavs\\empty.wav", "wavs\\liar.wav", "wavs\\gone.wav"};
    for (const char* name : names) {
        EXPECT_EQ(sound_stream_play(name, 0, 1), 1) << name;
        EXPECT_TRUE(logged((std::string("ERR:Cannot setup stream ") + name).c_str())) << name;
        EXPECT_EQ(sound_stream_timer[0], 0u);
    }
}

TEST(Sound, SwitchedOffChannelLeavesTheOtherAlone) {
    SoundUp up;
    test_write_file("wavs/a.wav", wav_pcm(1, 22050, 16, ramp(5000, 3)));
    ASSERT_EQ(sound_stream_play("wavs\\a.wav", 1, 1), 0);
    // Channel 0 follows the music setting. Switched off, the call still returns 0, as that is no
    // error, but no timer is started.
    settings_music_on = 0;
    EXPECT_EQ(sound_stream_play("wavs\\a.wav", 0, 1), 0);
    EXPECT_EQ(sound_stream_timer[0], 0u);
    EXPECT_NE(sound_stream_timer[1], 0u);
    EXPECT_EQ(mixer_ring_playing(1), 1);
}

TEST(Sound, LaterStreamInAnotherFormatKeepsItsPitch) {
    SoundUp up;
    test_write_file("wavs/a.wav", wav_pcm(1, 22050, 8, ramp(30000, 1)));
    test_write_file("wavs/b.wav", wav_pcm(2, 11025, 16, ramp(60000, 1)));
    ASSERT_EQ(sound_stream_play("wavs\\a.wav", 0, 1), 0);
    ASSERT_EQ(sound_stream_play("wavs\\b.wav", 0, 1), 0);
    // Stereo 16-bit at 11025 Hz is 44100 bytes a second. Times 3.84 that is 169344, split into
    // eight parts of 21168 bytes, each 480 ms long; the buffer has to be sized anew for the second
    // file.
    EXPECT_EQ(sound_channels[0].buffer_bytes, 8u * (11025u * 4 * 384 / 100 / 8));
    std::vector<int16_t> out(2 * 22050);
    mixer_mix(out.data(), 22050);
    EXPECT_EQ(mixer_ring_played(0), 11025u * 4);  // one second of the new file
    EXPECT_EQ(out[0], -16000);
    EXPECT_EQ(out[2 * 2], out[2 * 3]);  // each source frame heard twice
}

// Hours of play on a simulated clock: the timer is often late, sometimes
// skipped, sometimes finds the lock taken, and once an hour stalls for ten
// seconds. After every refill the ring is full to within one part; the heard
// sample is always the file's sample for that moment, or silence where a gap
// outlasted the data written ahead.
TEST(Sound, StreamKeepsRealTimeWithLateAndSkippedTimers) {
    SoundUp up;
    const uint32_t rate = 4000;
    const std::vector<int16_t> samples = ramp(rate * 5 + 7, 7);
    test_write_file("wavs/loop.wav", wav_pcm(1, rate, 16, samples));
    // Opens the mixer at the file's own rate, so one output frame is one file sample and the two
    // can be compared by index.
    mixer_open(int32_t(rate));
    ASSERT_EQ(sound_stream_play("wavs\\loop.wav", 0, 1), 0);
    const StreamChannel& s = sound_channels[0];
    uint64_t seed = 12345;
    // A fixed seed makes each run the same. The upper bits are used because the low bits of such a
    // generator repeat after short periods.
    auto next = [&seed](uint32_t n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t((seed >> 33) % n);
    };
    const uint64_t hours = 3, end_ms = hours * 3600 * 1000;
    uint64_t now_ms = 0, heard = 0, silent = 0, mismatched = 0, refills = 0;
    std::vector<int16_t> out(2 * rate * 12);
    // One tick is the length of one part, 480 ms.
    for (uint64_t tick = 480; tick < end_ms; tick += 480) {
        uint64_t fire = tick;
        uint32_t roll = next(100);
        if (roll < 10) continue;                       // skipped
        if (roll < 30) fire += next(2400);             // late
        if (tick % 3600000 < 480) fire += 10000;       // a long stall once an hour
        // After a late firing the next ticks may already lie in the past; the clock stands still
        // for them and does not run backwards.
        if (fire <= now_ms) fire = now_ms;
        // At 4000 Hz a millisecond is exactly four frames, so the clock gathers no rounding error
        // over the hours.
        uint32_t frames = uint32_t((fire - now_ms) * rate / 1000);
        now_ms += uint64_t(frames) * 1000 / rate;
        ASSERT_LE(frames, rate * 12);
        // Only what outlasts the data written ahead may fall silent.
        uint64_t lead = (mixer_ring_written(0) - mixer_ring_played(0)) / 2;
        uint64_t block_silent = 0;
        mixer_mix(out.data(), int32_t(frames));
        // heard also counts silent frames. After a gap the stream must therefore go on where the
        // file would be by now, and not where it broke off.
        for (uint32_t i = 0; i < frames; i++, heard++) {
            int16_t want = samples[heard % samples.size()];
            if (out[2 * i] == want) continue;
            // Zero can be told from music because this ramp never contains it: 16000 is not a
            // multiple of 7.
            if (out[2 * i] == 0 && i >= lead) block_silent++;
            else mismatched++;
        }
        ASSERT_EQ(block_silent, frames > lead ? frames - lead : 0) << now_ms;
        silent += block_silent;
        // Rolls 10 to 34 find the lock taken, the late firings among them. The refill has to give
        // up without waiting, and a later one makes up for what was missed.
        if (roll < 35) {
            sound_timer_lock = 1;  // the other channel is refilling
            sound_stream_refill(0);
            sound_timer_lock = 0;
            continue;
        }
        sound_stream_refill(0);
        refills++;
        // However many parts were used up, a single refill must write them all; less than one part
        // may remain free.
        ASSERT_LT(mixer_ring_free(0), s.part_bytes);
    }
    // About 65 of 100 ticks reach a refill: 22499 ticks give some 14600. The bound shows that the
    // checks above really ran.
    EXPECT_GT(refills, 14000u);
    EXPECT_EQ(mismatched, 0u);
    EXPECT_GT(silent, 0u);  // the stalls did outlast the ring
}

TEST(Sound, StopWaitsForARefillInProgress) {
    SoundUp up;
    test_write_file("wavs/a.wav", wav_pcm(1, 22050, 16, ramp(5000, 3)));
    ASSERT_EQ(sound_stream_play("wavs\\a.wav", 1, 1), 0);
    std::atomic<int> refill_done{0};
    // Set by hand before the thread starts, so that the stop finds a refill under way; the thread
    // plays the part of that refill.
    sound_stream_in_refill[1] = 1;
    std::thread refill([&] {
        // Finishes only once the stop has begun, then lets it go on.
        while (!sound_channels[1].stopped) std::this_thread::yield();
        for (int i = 0; i < 1000; i++) std::this_thread::yield();
        // Must come before the flag is cleared: the stop may return as soon as it sees the flag at
        // 0, and the test then expects refill_done to be 1.
        refill_done = 1;
        sound_stream_in_refill[1] = 0;
    });
    sound_stream_stop(1);
    EXPECT_EQ(refill_done.load(), 1);
    EXPECT_EQ(sound_stream_timer[1], 0u);
    refill.join();
    // A refill after the stop touches nothing.
    sound_stream_refill(1);
    EXPECT_EQ(sound_stream_in_refill[1], 0);
    EXPECT_EQ(sound_timer_lock, 0);
}

TEST(Sound, RealTimerThreadStartsAndStops) {
    TestDir dir;
    test_write_file("wavs/a.wav", wav_pcm(1, 22050, 16, ramp(5000, 3)));
    // No SoundUp here, so the null backend stays off and refills are left to the real timer.
    ASSERT_EQ(sound_init(), 1);
    EXPECT_EQ(sound_stream_play("wavs\\a.wav", 0, 1), 0);
    // Starts a stream on a channel that is already playing, so the running timer has to be
    // replaced and not doubled.
    EXPECT_EQ(sound_stream_play("wavs\\a.wav", 0, 0), 0);
    sound_stream_stop(0);
    EXPECT_EQ(sound_stream_timer[0], 0u);
    EXPECT_EQ(sound_shutdown(), 1);
    EXPECT_TRUE(logged("OK :DS Released."));
}

}  // namespace

namespace {

TEST(Sound, KitSoundsLoadAndTheTitleMusicStreams) {
    SoundUp up;
    test_copy_kit();
    ASSERT_EQ(sound_effects_load(sound_effect_names_interface, SOUND_EFFECT_LIST), 1);
    for (int32_t id = 1; id <= 7; id++) EXPECT_EQ(sound_effect_is_loaded(id), 1) << id;
    EXPECT_FALSE(logged("ERR:"));
    EXPECT_EQ(sound_effect_play(SOUND_EFFECT_ICON1), 1);
    ASSERT_EQ(sound_stream_play("wavs\\rome1.wav", SOUND_CHANNEL_MUSIC, 1), 0);
    std::vector<int16_t> out(2 * 22050);
    mixer_mix(out.data(), 22050);
    int32_t loudest = 0;
    // The sample is widened to int before abs, so -32768 gives 32768 and does not overflow.
    for (int16_t s : out) loudest = std::max<int32_t>(loudest, std::abs(s));
    EXPECT_GT(loudest, 4000);
}

TEST(Sound, KitHoldsEverySoundOfTheCityItsFiguresAndItsMusic) {
    SoundUp up;
    test_copy_kit();
    ASSERT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    int32_t named = 0;
    for (int32_t id = 1; id <= SOUND_EFFECT_LIST; id++) {
        if (!std::strcmp(sound_effect_names_full[id - 1], "null.wav")) continue;
        named++;
        EXPECT_EQ(sound_effect_is_loaded(id), 1) << sound_effect_names_full[id - 1];
    }
    // Keeps the loop above from passing on a list that is nearly all "null.wav".
    EXPECT_GT(named, 80);
    EXPECT_FALSE(logged("ERR:"));
    // The streamed pieces: the city's music by size and danger, the armies'
    // signals and the war cries.
    const char* streams[] = {
        "wavs\\rome1.wav",        "wavs\\rome2.wav",          "wavs\\rome3.wav",
        "wavs\\rome4.wav",        "wavs\\rome5.wav",          "wavs\\Combat_Long.wav",
        "wavs\\Combat_short.wav", "wavs\\Army_war_cry.wav",   "wavs\\barbarian_war_cry.wav",
        "wavs\\drums.wav",        "wavs\\horn1.wav",          "wavs\\horn2.wav",
        "wavs\\cohort1.wav",      "wavs\\cohort5.wav",        "wavs\\Fanfare_Nu1.wav",
        "wavs\\Fanfare_Nu5.wav",
    };
    for (const char* file : streams) {
        std::string path = file;
        // Index 4 is the backslash after "wavs". The program's calls take such names as they are,
        // but the test reads the file itself and needs a slash.
        path[4] = '/';
        EXPECT_EQ(test_read_file(path).substr(0, 4), "RIFF") << file;
        EXPECT_EQ(sound_stream_play(file, SOUND_CHANNEL_MUSIC, 0), 0) << file;
        sound_stream_stop(SOUND_CHANNEL_MUSIC);
    }
    // The sound each building's information window plays as it opens.
    for (int32_t type = 0; type < 116; type++) {
        const char* file = info_building_window(type).sound;
        // A building without a sound has a null name here and is passed over.
        if (!file) continue;
        std::string path = file;
        path[4] = '/';
        EXPECT_EQ(test_read_file(path).substr(0, 4), "RIFF") << type << " " << file;
    }
}

}  // namespace
