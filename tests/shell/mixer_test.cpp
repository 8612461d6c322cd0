/*
 * Checks the software mixer sample by sample, without a sound device: each test opens it at 22050
 * Hz, hands it short sounds and reads the mixed frames from a buffer. Effects go through a shared
 * pool, where a reserve gives the address to fill and a commit ties the bytes to a slot, after
 * which the slot can be played. Rings are set up first, then written and played as a stream.
 * Output is interleaved stereo, so frame i has its left sample at 2 * i and its right one after
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/mixer.h"

namespace {

WavFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes in one frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and so 88200 bytes
    // a second at 22050 Hz.
    uint16_t block = uint16_t(channels * bits / 8);
    return WavFormat{1, channels, rate, rate * block, block, bits, 0};
}

// Loads 16-bit samples into slot 1 through the pool, as the effect loader does.
void load_effect(int slot, const WavFormat& format, const std::vector<int16_t>& samples) {
    uint32_t capacity = 0;
    uint8_t* dest = mixer_effect_reserve(&capacity);
    ASSERT_GE(capacity, samples.size() * 2);
    std::memcpy(dest, samples.data(), samples.size() * 2);
    ASSERT_EQ(mixer_effect_commit(slot, format, uint32_t(samples.size() * 2)), 1);
}

struct PanCase {
    int32_t volume, pan;
    double left, right;  // expected gains
};

TEST(Mixer, EffectAtVolumeAndPanGivesExpectedSamples) {
    // Volume and pan are in hundredths of a decibel, so the gain is 10^(v / 2000): -1500 gives
    // about 0.178. Pan weakens the side it moves away from: 2000 leaves 0.1 on the left and the
    // right untouched.
    const double g50 = std::pow(10.0, -1500 / 2000.0);
    const PanCase cases[] = {
        {0, 0, 1.0, 1.0},
        {-1500, 0, g50, g50},
        {-1500, -10000, g50, 0.0},
        {-1500, 10000, 0.0, g50},
        {0, 2000, 0.1, 1.0},
        {MIXER_SILENT, 0, 0.0, 0.0},
    };
    const std::vector<int16_t> samples = {1000, -2000, 30000, -32768, 7};
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.pan);
        // Opening again for each case frees slot 1; a commit to a slot still taken would be
        // refused.
        mixer_open(22050);
        load_effect(1, pcm(1, 22050, 16), samples);
        mixer_effect_set_volume(1, c.volume);
        mixer_effect_set_pan(1, c.pan);
        ASSERT_EQ(mixer_effect_play(1), 1);
        int16_t out[2 * 8];
        mixer_mix(out, 8);
        for (size_t i = 0; i < samples.size(); i++) {
            EXPECT_NEAR(out[2 * i], samples[i] * c.left, 1.0) << i;
            EXPECT_NEAR(out[2 * i + 1], samples[i] * c.right, 1.0) << i;
        }
        EXPECT_EQ(out[2 * 5], 0);
        EXPECT_EQ(mixer_effect_playing(1), 0);
    }
}

TEST(Mixer, SourcesPlayAtTheirOwnRate) {
    mixer_open(22050);
    // 8-bit stereo at half the output rate: every frame is heard twice.
    uint32_t capacity = 0;
    uint8_t* dest = mixer_effect_reserve(&capacity);
    // 8-bit samples are unsigned with 128 as silence, and widen to 16 bits by a factor of 256: 128
    // + 10 comes out as 2560.
    const uint8_t bytes[] = {128 + 10, 128 - 10, 128 + 20, 128 - 20};
    std::memcpy(dest, bytes, sizeof bytes);
    ASSERT_EQ(mixer_effect_commit(2, pcm(2, 11025, 8), sizeof bytes), 1);
    mixer_effect_play(2);
    int16_t out[2 * 5];
    mixer_mix(out, 5);
    const int16_t want[] = {2560, -2560, 2560, -2560, 5120, -5120, 5120, -5120, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_EQ(out[i], want[i]) << i;
}

TEST(Mixer, VoicesAddAndClip) {
    mixer_open(22050);
    load_effect(1, pcm(1, 22050, 16), {30000, -30000, 100});
    load_effect(2, pcm(1, 22050, 16), {30000, -30000, 200});
    mixer_effect_play(1);
    mixer_effect_play(2);
    int16_t out[6];
    mixer_mix(out, 3);
    // The sum of 60000 must stop at the 16-bit limit; a plain narrowing would wrap it round to
    // -5536.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[4], 300);
}

TEST(Mixer, StoppedEffectResumesAndFinishedEffectRestarts) {
    mixer_open(22050);
    load_effect(1, pcm(1, 22050, 16), {1, 2, 3, 4});
    int16_t out[8];
    mixer_effect_play(1);
    mixer_mix(out, 2);
    mixer_effect_stop(1);
    mixer_mix(out, 1);
    EXPECT_EQ(out[0], 0);
    // Two frames were consumed before the stop and none during the silent mix, so playing goes on
    // with the third sample.
    mixer_effect_play(1);
    mixer_mix(out, 4);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[2], 4);
    EXPECT_EQ(out[4], 0);
    mixer_effect_play(1);
    mixer_mix(out, 1);
    EXPECT_EQ(out[0], 1);
}

TEST(Mixer, PoolRefusesWhatDoesNotFitAndIsReusedAfterRelease) {
    mixer_open(22050);
    uint32_t capacity = 0;
    mixer_effect_reserve(&capacity);
    EXPECT_EQ(capacity, MIXER_POOL_BYTES);
    // Two bytes more make one whole 16-bit sample, so the size alone is the reason for the
    // refusal.
    EXPECT_EQ(mixer_effect_commit(1, pcm(1, 22050, 16), MIXER_POOL_BYTES + 2), 0);
    EXPECT_EQ(mixer_effect_commit(1, pcm(1, 22050, 16), 1000), 1);
    EXPECT_EQ(mixer_effect_commit(1, pcm(1, 22050, 16), 1000), 0);  // slot taken
    // Both ends are outside the range: usable slots run from 1 to MIXER_EFFECTS - 1.
    EXPECT_EQ(mixer_effect_commit(0, pcm(1, 22050, 16), 10), 0);
    EXPECT_EQ(mixer_effect_commit(MIXER_EFFECTS, pcm(1, 22050, 16), 10), 0);
    WavFormat adpcm = pcm(1, 22050, 16);
    adpcm.format_tag = 2;
    EXPECT_EQ(mixer_effect_commit(3, adpcm, 10), 0);
    mixer_effect_release(1);
    mixer_effect_reserve(&capacity);
    EXPECT_EQ(capacity, MIXER_POOL_BYTES);
}

TEST(Mixer, RingPlaysWrittenBytesAndSilenceWhereNothingIsWritten) {
    mixer_open(22050);
    ASSERT_EQ(mixer_ring_setup(0, pcm(1, 22050, 16), 8), 1);
    const int16_t first[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(mixer_ring_write(0, reinterpret_cast<const uint8_t*>(first), 10), 8u);  // ring full
    mixer_ring_play(0);
    int16_t out[2 * 6];
    mixer_mix(out, 6);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[6], 4);
    EXPECT_EQ(out[8], 0);
    EXPECT_EQ(out[10], 0);
    // Playing goes on past the end of the data: six frames take 12 bytes where 8 were written. The
    // missing 4 count as lost, and the write position moves up to 12, so that the next write is
    // heard at once instead of landing behind the play position.
    EXPECT_EQ(mixer_ring_played(0), 12u);
    EXPECT_EQ(mixer_ring_lost(0), 4u);
    EXPECT_EQ(mixer_ring_written(0), 12u);
    const int16_t second[] = {9};
    mixer_ring_write(0, reinterpret_cast<const uint8_t*>(second), 2);
    mixer_mix(out, 2);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(out[2], 0);
}

TEST(Mixer, RingRefusesBadGeometry) {
    mixer_open(22050);
    EXPECT_EQ(mixer_ring_setup(0, pcm(2, 22050, 16), 6), 0);  // not whole frames
    EXPECT_EQ(mixer_ring_setup(0, pcm(2, 22050, 16), 0), 0);
    // The 4 bytes on top are one whole stereo frame, so only the upper limit can refuse this.
    EXPECT_EQ(mixer_ring_setup(0, pcm(2, 22050, 16), MIXER_RING_MAX + 4), 0);
    EXPECT_EQ(mixer_ring_setup(MIXER_RINGS, pcm(2, 22050, 16), 8), 0);
    EXPECT_EQ(mixer_ring_write(1, reinterpret_cast<const uint8_t*>("ab"), 2), 0u);
}

}  // namespace
