// The kit's spoken lines: every mission's briefing and result narration and
// every phrase a figure can be given is a file of the kit that our own WAV
// reader opens in the speech channel's format, long enough to hold words,
// loud enough to be heard, and heard as speech: gaps between the words and a
// pitch that moves, where a held tone has neither. The words themselves come
// from espeak-ng, whose bytes no test relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/savegame.h"
#include "test_dir.h"
#include "wav_fixture.h"
#include "figures/speech.h"
#include "platform/wav.h"
#include "shell/text.h"
#include "ui/mission_screens.h"

namespace {

struct Heard {
    int opened = 0;
    double seconds = 0;
    double rms = 0;  // of the samples, 0..1
    int bits = 0, channels = 0;
    uint32_t rate = 0;
    // Between the first and the last sound: the gaps of near silence that
    // words and breaths leave (PAUSE_MS or longer).
    int pauses = 0;
    // The voice's pitch over the loud parts: the ratio of a high one (90th
    // percentile) to a low one (10th), 1 for a held note; 0 when no part had one.
    double pitch_range = 0;
};

constexpr double FRAME_S = 0.01;      // the loudness is followed in 10 ms frames
constexpr double QUIET_SHARE = 0.1;   // of the loudest frame's level
constexpr int PAUSE_MS = 60;
constexpr double PITCH_WINDOW_S = 0.04;
constexpr double VOICED_SHARE = 0.3;  // windows this loud carry a pitch
constexpr double LOWEST_HZ = 50, HIGHEST_HZ = 500;

double level(const std::vector<double>& x, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = from; i < from + n; i++) sum += x[i] * x[i];
    return std::sqrt(sum / double(n));
}

int count_pauses(const std::vector<double>& x, uint32_t rate) {
    const size_t frame = size_t(rate * FRAME_S);
    std::vector<double> levels;
    for (size_t i = 0; frame && i + frame <= x.size(); i += frame) levels.push_back(level(x, i, frame));
    if (levels.empty()) return 0;
    const double quiet = QUIET_SHARE * *std::max_element(levels.begin(), levels.end());
    const int frames_for_pause = int(PAUSE_MS / (1000 * FRAME_S));
    int pauses = 0, run = 0, sounded = 0;
    for (double l : levels) {
        if (l < quiet) {
            run++;
            continue;
        }
        if (sounded && run >= frames_for_pause) pauses++;
        sounded = 1;
        run = 0;
    }
    return pauses;
}

// The period of a window: the shortest lag whose self-similarity is a peak
// near the best one, so that a held note never reads as an octave below.
double window_pitch(const std::vector<double>& x, size_t from, size_t n, uint32_t rate) {
    const size_t lo = size_t(rate / HIGHEST_HZ), hi = size_t(rate / LOWEST_HZ);
    if (hi + 1 >= n) return 0;
    double mean = 0;
    for (size_t i = from; i < from + n; i++) mean += x[i];
    mean /= double(n);
    std::vector<double> ac(hi + 2, 0);
    for (size_t lag = 0; lag <= hi + 1; lag++)
        for (size_t i = from; i + lag < from + n; i++) ac[lag] += (x[i] - mean) * (x[i + lag] - mean);
    if (ac[0] <= 0) return 0;
    double best = 0;
    for (size_t lag = lo; lag <= hi; lag++) best = std::max(best, ac[lag] / ac[0]);
    if (best < 0.5) return 0;  // no steady period: a hiss or a click
    for (size_t lag = lo; lag <= hi; lag++)
        if (ac[lag] >= ac[lag - 1] && ac[lag] >= ac[lag + 1] && ac[lag] / ac[0] >= 0.9 * best)
            return double(rate) / double(lag);
    return 0;
}

double pitch_range(const std::vector<double>& x, uint32_t rate) {
    const size_t window = size_t(rate * PITCH_WINDOW_S);
    if (!window || x.size() < window) return 0;
    double loudest = 0;
    for (size_t i = 0; i + window <= x.size(); i += window) loudest = std::max(loudest, level(x, i, window));
    std::vector<double> pitches;
    for (size_t i = 0; i + window <= x.size(); i += window)
        if (level(x, i, window) >= VOICED_SHARE * loudest)
            if (double hz = window_pitch(x, i, window, rate); hz > 0) pitches.push_back(hz);
    if (pitches.size() < 3) return 0;
    std::sort(pitches.begin(), pitches.end());
    return pitches[pitches.size() * 9 / 10] / pitches[pitches.size() / 10];
}

Heard listen_file(const std::string& path) {
    Heard h;
    WavFile file;
    WavFormat format;
    if (wav_open(path.c_str(), &file, &format) || wav_start_data(&file)) {
        wav_close(&file);
        return h;
    }
    h.opened = wav_format_playable(format);
    h.bits = format.bits_per_sample;
    h.channels = format.channels;
    h.rate = format.samples_per_sec;
    static uint8_t part[65536];
    std::vector<double> samples;
    for (uint32_t got = 1; got;) {
        if (wav_read(&file, sizeof part, part, &got)) break;
        if (format.bits_per_sample == 8) {
            for (uint32_t i = 0; i < got; i++) samples.push_back((part[i] - 128) / 128.0);
        } else {
            for (uint32_t i = 0; i + 1 < got; i += 2) samples.push_back(int16_t(part[i] | part[i + 1] << 8) / 32768.0);
        }
    }
    wav_close(&file);
    if (samples.empty() || !format.samples_per_sec || !format.channels) return h;
    h.seconds = double(samples.size()) / format.channels / format.samples_per_sec;
    h.rms = level(samples, 0, samples.size());
    if (format.channels == 1) {
        h.pauses = count_pauses(samples, format.samples_per_sec);
        h.pitch_range = pitch_range(samples, format.samples_per_sec);
    }
    return h;
}

Heard listen(const std::string& kit_name) { return listen_file(std::string(ZV_KIT_DIR) + "/" + kit_name); }

// Speech rather than a tone or a noise: words apart, and a voice that rises and falls.
constexpr double SPEECH_PITCH_RANGE = 1.08;  // well above the steps of whole-sample periods
bool speech_like(const Heard& h) { return h.pauses >= 1 && h.pitch_range >= SPEECH_PITCH_RANGE; }

// Spoken words: the buildings' format of the speech channel, some words long,
// with the level of a voice rather than of silence or a faint hiss.
void expect_spoken(const std::string& name, double shortest_s) {
    SCOPED_TRACE(name);
    const Heard h = listen(name);
    ASSERT_EQ(h.opened, 1);
    EXPECT_EQ(h.bits, 8);
    EXPECT_EQ(h.channels, 1);
    EXPECT_EQ(h.rate, 11025u);
    EXPECT_GE(h.seconds, shortest_s);
    EXPECT_LT(h.seconds, 120.0);
    EXPECT_GT(h.rms, 0.03);
    EXPECT_TRUE(speech_like(h)) << h.pauses << " pauses, pitch range " << h.pitch_range;
}

TEST(NarrationKit, EveryMissionOfTheKitHasItsBriefingAndResultSpoken) {
    const std::string kit = ZV_KIT_DIR;
    ASSERT_EQ(text_files_load((kit + "/zv_map.eng").c_str(), (kit + "/zv_map_mm.eng").c_str()), 1);
    int briefings = 0;
    char name[32];
    for (int32_t m = 0; m < MISSION_PACK_MISSIONS; m++) {
        // Only a briefing the kit holds can be read aloud; a result text every mission has.
        if (msgwin_string(msgwin_entries[BRIEFING_RECORD_BASE + m].body)[0]) {
            std::snprintf(name, sizeof name, "wavs/%02db.wav", m + 1);
            expect_spoken(name, 10.0);
            briefings++;
        }
        std::snprintf(name, sizeof name, "wavs/%02dw.wav", m + 1);
        expect_spoken(name, 1.5);
    }
    EXPECT_GE(briefings, 20);  // the missions a career reaches
}

TEST(NarrationKit, EveryPhraseAFigureCanBeGivenIsSpoken) {
    // The city's mood (phrases 0..6) in every voice group, and the phrases of
    // the figures' own situations, by the voice groups that say them.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> own = {
        {1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},  // prefect
        {2, {7, 8, 9, 10, 11}},                      // legions and tower sentries
        {3, {7, 8}},         {4, {7, 8, 9}},         {5, {7, 8, 9}},  {6, {7, 8, 9}},
        {7, {7, 8, 9, 10, 11}}, {8, {7, 8, 9, 10, 11}},              // caravan, ship
        {16, {7}},           {17, {7, 8, 9}},        {21, {7, 8, 9}}, {22, {7, 8}},
        {24, {7, 8, 9, 10, 11}}, {25, {7, 8}},       {31, {7, 8, 9}}, {32, {7, 8, 9}},
    };
    for (int32_t g = 1; g < PHRASE_GROUPS; g++)
        for (int32_t p = 0; p <= 6; p++) expect_spoken(std::string("wavs/") + phrase_files[g][p], 0.5);
    for (const auto& [g, phrases] : own)
        for (int32_t p : phrases) expect_spoken(std::string("wavs/") + phrase_files[g][p], 0.5);
}

// Sounds made here, 8-bit at the speech channel's rate: a part of length
// seconds whose pitch moves from hz_from to hz_to, followed by silence.
struct Sound {
    std::vector<int16_t> samples;
    double phase = 0;
    void note(double seconds, double hz_from, double hz_to) {
        const int n = int(seconds * 11025);
        for (int i = 0; i < n; i++) {
            phase += 2 * std::numbers::pi * (hz_from + (hz_to - hz_from) * i / n) / 11025;
            samples.push_back(int16_t(16000 * std::sin(phase)));
        }
    }
    void silence(double seconds) { samples.insert(samples.end(), size_t(seconds * 11025), 0); }
    // Ten notes of 0.2 s, each followed by 0.1 s of silence.
    void ten_apart(double hz_from, double hz_to) {
        for (int i = 0; i < 10; i++) {
            note(0.2, hz_from, hz_to);
            silence(0.1);
        }
    }
    Heard heard() const {
        test_write_file("made.wav", wav_pcm(1, 11025, 8, samples));
        return listen_file("made.wav");
    }
};

TEST(NarrationKit, AHeldToneIsNoSpeech) {
    TestDir dir;
    Sound tone;
    tone.note(3.0, 440, 440);
    const Heard h = tone.heard();
    // It has the speech channel's format, length and loudness...
    ASSERT_EQ(h.opened, 1);
    EXPECT_NEAR(h.seconds, 3.0, 0.001);
    EXPECT_GT(h.rms, 0.03);
    // ...but no gap and one pitch throughout: 11025 / 25 samples a period.
    EXPECT_EQ(h.pauses, 0);
    EXPECT_DOUBLE_EQ(h.pitch_range, 1.0);
    EXPECT_FALSE(speech_like(h));
}

TEST(NarrationKit, BeepsOrAGlideAloneAreNoSpeechEither) {
    TestDir dir;
    // Ten beeps with nine gaps between them (the last silence ends the sound).
    Sound beeps;
    beeps.ten_apart(440, 440);
    const Heard b = beeps.heard();
    EXPECT_EQ(b.pauses, 9);
    EXPECT_DOUBLE_EQ(b.pitch_range, 1.0);
    EXPECT_FALSE(speech_like(b));
    // A siren from 120 to 240 Hz: a rising pitch, never a gap.
    Sound glide;
    glide.note(3.0, 120, 240);
    const Heard g = glide.heard();
    EXPECT_EQ(g.pauses, 0);
    EXPECT_GT(g.pitch_range, 1.5);
    EXPECT_FALSE(speech_like(g));
    // Syllables that rise from 120 to 180 Hz, apart: as speech is heard.
    Sound syllables;
    syllables.ten_apart(120, 180);
    const Heard s = syllables.heard();
    EXPECT_EQ(s.pauses, 9);
    EXPECT_GT(s.pitch_range, SPEECH_PITCH_RANGE);
    EXPECT_TRUE(speech_like(s));
}

}  // namespace
