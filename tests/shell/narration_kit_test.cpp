// The kit's spoken lines: every mission's briefing and result narration and
// every phrase a figure can be given is a file of the kit that our own WAV
// reader opens in the speech channel's format, long enough to hold words and
// loud enough to be heard. The words themselves come from espeak-ng, whose
// bytes no test relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/savegame.h"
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
};

Heard listen(const std::string& kit_name) {
    Heard h;
    const std::string path = std::string(ZV_KIT_DIR) + "/" + kit_name;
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
    double sum = 0;
    uint64_t samples = 0;
    for (uint32_t got = 1; got;) {
        if (wav_read(&file, sizeof part, part, &got)) break;
        if (format.bits_per_sample == 8) {
            for (uint32_t i = 0; i < got; i++, samples++) sum += std::pow((part[i] - 128) / 128.0, 2);
        } else {
            for (uint32_t i = 0; i + 1 < got; i += 2, samples++)
                sum += std::pow(int16_t(part[i] | part[i + 1] << 8) / 32768.0, 2);
        }
    }
    wav_close(&file);
    if (samples && format.samples_per_sec) {
        h.seconds = double(samples) / format.channels / format.samples_per_sec;
        h.rms = std::sqrt(sum / double(samples));
    }
    return h;
}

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

}  // namespace
