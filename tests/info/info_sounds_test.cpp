// The sounds the information windows play once as they open: every file a
// building, terrain or legion window names is in the kit, a short playable
// sound of its own, kept small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "info/info_buildings.h"
#include "platform/wav.h"
#include "test_dir.h"

namespace {

// The windows the terrain and the legions open, which have no building type.
constexpr const char* other_windows[] = {
    "wavs\\park.wav",    "wavs\\plaza.wav",   "wavs\\wall.wav",    "wavs\\aquaduct.wav", "wavs\\ruin.wav",
    "wavs\\empty_land.wav", "wavs\\cohort1.wav", "wavs\\cohort2.wav", "wavs\\cohort3.wav", "wavs\\cohort4.wav",
    "wavs\\cohort5.wav",
};

TEST(InfoSounds, RowsOfTheTableNameTheBuildingsOwnSound) {
    struct Row {
        int32_t type;
        const char* sound;
    };
    constexpr Row rows[] = {
        {10, "wavs\\housing.wav"},      {29, "wavs\\housing.wav"},     {30, "wavs\\ampitheatre.wav"},
        {33, "wavs\\colloseum.wav"},    {56, "wavs\\statue.wav"},      {54, "wavs\\fort.wav"},
        {65, "wavs\\temple_farm.wav"},  {69, "wavs\\temple_love.wav"}, {73, "wavs\\warehouse.wav"},
        {79, "wavs\\gov_palace.wav"},   {90, "wavs\\resevoir.wav"},    {93, "wavs\\empty_land.wav"},
        {114, "wavs\\pottery_workshop.wav"},
    };
    for (const Row& r : rows) EXPECT_STREQ(info_building_window(r.type).sound, r.sound) << r.type;
    // Types without a window play nothing.
    EXPECT_EQ(info_building_window(0).sound, nullptr);
    EXPECT_EQ(info_building_window(116).sound, nullptr);
}

TEST(InfoSounds, EveryWindowsSoundIsAShortSmallSoundOfItsOwn) {
    TestDir dir;
    test_copy_kit();
    std::set<std::string> names(std::begin(other_windows), std::end(other_windows));
    for (int32_t type = 0; type < 116; type++)
        if (const char* s = info_building_window(type).sound) names.insert(s);
    // Every window family of the table: houses, venues, services, temples,
    // storage, trade, farms, raw materials and workshops.
    EXPECT_EQ(names.size(), 69u);

    std::map<std::string, std::string> owner_of_samples;
    static uint8_t samples[200000];
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        uint32_t size = 0;
        WavFormat format{};
        ASSERT_EQ(wav_load(name.c_str(), &size, &format, samples, sizeof samples), 0);
        EXPECT_EQ(wav_format_playable(format), 1);
        EXPECT_EQ(format.channels, 1);
        EXPECT_EQ(format.bits_per_sample, 8);
        EXPECT_EQ(format.samples_per_sec, 11025u);
        // Between half a second and a second and a half: at 11025 bytes a second.
        EXPECT_GE(size, 11025u / 2);
        EXPECT_LE(size, 11025u * 3 / 2);
        int32_t peak = 0;
        for (uint32_t i = 0; i < size; i++) peak = std::max(peak, std::abs(int32_t(samples[i]) - 128));
        EXPECT_GT(peak, 40);  // heard, not silence
        const std::string bytes(reinterpret_cast<const char*>(samples), size);
        auto [it, fresh] = owner_of_samples.emplace(bytes, name);
        EXPECT_TRUE(fresh) << "the same sound as " << it->second;
    }
}

}  // namespace
