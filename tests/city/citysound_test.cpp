// Ambient channels: the type table, sightings, readiness, the choice among
// ready channels, the pan and the halving; the music by dangers and size.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "city/citysound.h"
#include "city_scene.h"
#include "shell/frame_clock.h"
#include "shell/settings.h"

namespace {

// The clock is set before citysound_init, which stamps the channels with the current time as their
// last play. Waiting times in these tests therefore run from 1000 ms.
struct CitySound : ::testing::Test {
    void SetUp() override {
        city_scene(40, 40);
        frame_now_ms = 1000;
        citysound_init();
    }
    // Counts one building and then ticks, n times over, so the channel stays in view throughout.
    // With the default step of 0 the clock stands still and only the number of sightings changes.
    void frames(int32_t n, int32_t id, int slot, uint32_t step_ms = 0) {
        for (int32_t i = 0; i < n; i++) {
            citysound_count_building(id, slot);
            frame_now_ms += step_ms;
            citysound_tick();
        }
    }
    CitySoundChannel& channel(int32_t c) { return city_sound_channels[c]; }
};

TEST_F(CitySound, TypeTableByKindAndSilentTypes) {
    struct Case {
        int32_t type, channel, effect;
    };
    // The effect is the first sound of the channel. Channel 0 means the type is silent, and the
    // rows with neighbouring house levels mark where one channel gives way to the next.
    const Case cases[] = {
        {BUILDING_HOUSE_L0, 1, 30},        {BUILDING_HOUSE_L5, 1, 30},     {BUILDING_HOUSE_L6, 2, 34},
        {BUILDING_HOUSE_L19, 5, 46},       {BUILDING_AMPHITHEATRE, 6, 50}, {BUILDING_CHARIOT_PIT, 13, 57},
        {BUILDING_GARDENS, 14, 58},        {BUILDING_BARBER, 18, 65},      {BUILDING_LIBRARY, 21, 68},
        {BUILDING_TOWER, 24, 74},          {BUILDING_GATEHOUSE, 24, 74},   {BUILDING_SMALL_TEMPLE_WAR, 28, 81},
        {BUILDING_LARGE_TEMPLE_WAR, 28, 81}, {BUILDING_WAREHOUSE, 32, 89}, {BUILDING_WHARF, 35, 95},
        {BUILDING_SENATE_2, 38, 99},       {BUILDING_RESERVOIR, 40, 101},  {BUILDING_MILITARY_ACADEMY, 43, 110},
        {BUILDING_RUINS, 45, 112},         {BUILDING_MEAT_FARM, 51, 118},  {BUILDING_CLAY_PIT, 55, 122},
        {BUILDING_POTTERY_WORKSHOP, 60, 127}, {BUILDING_MISSION_POST, 63, 133},
        {BUILDING_ROAD, 0, 0},             {BUILDING_WELL, 0, 0},          {BUILDING_FOUNTAIN, 0, 0},
        {BUILDING_STATUE_SMALL, 0, 0},     {BUILDING_BARRACKS, 0, 0},      {BUILDING_NATIVE_HUT, 0, 0},
        {BUILDING_TYPE_115, 0, 0},         {125, 0, 0},                    {129, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(city_sound_channel_by_type[c.type], c.channel) << c.type;
        // Silent types have no effect to compare, so the check is skipped for channel 0.
        if (c.channel) {
            EXPECT_EQ(channel(c.channel).wavs[0], c.effect) << c.type;
        }
    }
    EXPECT_EQ(channel(41).wavs[0], 102);
    EXPECT_EQ(channel(62).wavs[0], 132);
    EXPECT_EQ(channel(64).enabled, 0);
    EXPECT_EQ(channel(63).min_interval_ms, 30000);
    EXPECT_EQ(channel(63).view_count_needed, 200);
    EXPECT_EQ(channel(1).last_played_ms, 1000);
}

TEST_F(CitySound, SilentTypesAndClosedVenuesAreNotCounted) {
    int32_t well = city_place(BUILDING_WELL, 2, 2);
    int32_t theatre = city_place(BUILDING_THEATRE, 5, 5);
    int32_t idle = city_place(BUILDING_THEATRE, 10, 5);
    int32_t tool = city_place(BUILDING_HOUSE_L0, 20, 20);
    building_records[tool].type = 127;  // a value only a damaged file would hold
    building_records[theatre].num_workers = 4;
    // While an enemy is about, even the staffed theatre goes uncounted.
    city_records[CITY_PLAYER].figures_enemies_this_tick = 1;
    // The ids 0 and 5000 have no building placed under them and must be ignored without harm to
    // the counts.
    for (int32_t id : {well, theatre, idle, tool, 0, 5000}) citysound_count_building(id, 2);
    for (const CitySoundChannel& c : city_sound_channels) EXPECT_EQ(c.view_count, 0);
    city_records[CITY_PLAYER].figures_enemies_this_tick = 0;
    citysound_count_building(theatre, 2);
    // The theatre without workers adds nothing, so the channel of both theatres ends at 1 and not
    // 2.
    citysound_count_building(idle, 2);
    EXPECT_EQ(channel(7).view_count, 1);
    // Gardens are counted by type here, with no building id.
    citysound_count_type(BUILDING_GARDENS, 2);
    EXPECT_EQ(channel(14).view_count, 1);
}

TEST_F(CitySound, AHouseInViewLongEnoughPlaysOnce) {
    int32_t house = city_place_house(0, 5, 5, 3);
    // The last play was stamped at 1000, so this is 29999 ms later. The 200 sightings that follow
    // are enough in number, but the wait is 1 ms short.
    frame_now_ms = 1000 + 29999;
    frames(200, house, 2);
    EXPECT_EQ(channel(1).ready, 0);  // 30 s not yet passed since the start
    EXPECT_EQ(channel(1).times_played, 0);
    frame_now_ms = 1000 + 30000;
    // The sightings were kept while the channel waited, so a single further frame is enough to
    // play. Playing sets them back to 0 and stamps the time on both the channel and the city.
    frames(1, house, 2);
    EXPECT_EQ(channel(1).times_played, 1);
    EXPECT_EQ(city_sound_current, 30);
    EXPECT_EQ(channel(1).view_count, 0);
    EXPECT_EQ(static_cast<uint32_t>(channel(1).last_played_ms), frame_now_ms);
    EXPECT_EQ(city_sound_last_play_ms, frame_now_ms);
}

TEST_F(CitySound, TwentyHousesNeedTenFrames) {
    int32_t houses[20];
    for (int32_t i = 0; i < 20; i++) houses[i] = city_place_house(0, i, 1, 3);
    frame_now_ms = 40000;
    for (int32_t f = 0; f < 10; f++) {
        for (int32_t id : houses) citysound_count_building(id, 2);
        citysound_tick();
        // Sightings add up over buildings as well as frames: 20 houses over 10 frames make the 200
        // needed, reached at f = 9.
        EXPECT_EQ(channel(1).times_played, f == 9 ? 1 : 0) << f;
    }
}

TEST_F(CitySound, OneFrameOutOfViewForgetsTheSightings) {
    int32_t house = city_place_house(0, 5, 5, 3);
    // 150 sightings stay below the 200 needed, so the later drop to 0 cannot come from a play.
    frames(150, house, 0);
    EXPECT_EQ(channel(1).view_count, 150);
    EXPECT_EQ(channel(1).pan_counts[0], 150);
    // A tick with no sighting since the previous one clears the total and the pan counts.
    citysound_tick();
    EXPECT_EQ(channel(1).view_count, 0);
    EXPECT_EQ(channel(1).pan_counts[0], 0);
}

TEST_F(CitySound, TiesGoToTheLowerChannelAndPlaysAreTwoSecondsApart) {
    int32_t house = city_place_house(0, 5, 5, 3);
    int32_t market = city_place(BUILDING_MARKET, 10, 10);
    frame_now_ms = 50000;
    for (int32_t f = 0; f < 200; f++) {
        // The market is counted first, so the win of channel 1 comes from the channel order and
        // not from the order of counting.
        citysound_count_building(market, 2);
        citysound_count_building(house, 2);
        // The tick of the last frame is held back to the line after the loop, where both channels
        // reach 200 sightings together.
        if (f < 199) citysound_tick();
    }
    citysound_tick();
    EXPECT_EQ(channel(1).times_played, 1);
    EXPECT_EQ(channel(30).times_played, 0);
    EXPECT_EQ(channel(30).ready, 1);
    // The market is still ready but must wait 2 s after any play.
    for (uint32_t ms : {1999u, 2000u}) {
        frame_now_ms = 50000 + ms;
        for (int32_t f = 0; f < 200; f++) citysound_count_building(market, 2);
        // The house channel began again from 0 after its play, so these few sightings cannot make
        // it a rival to the market.
        citysound_count_building(house, 2);
        citysound_tick();
        EXPECT_EQ(channel(30).times_played, ms == 2000u ? 1 : 0) << ms;
    }
}

TEST_F(CitySound, PanFollowsWhereTheBuildingsWere) {
    struct Case {
        int32_t left, centre, right, pan;
    };
    // A slot has to pass 10 sightings to matter. The centre is tried first, then the left, then
    // the right, and the centre is also the answer when none qualifies. So 50, 11, 50 gives 2,
    // while 11, 0, 90 gives 0 although the right has far more.
    const Case cases[] = {{11, 0, 0, 0}, {11, 11, 11, 2}, {10, 10, 11, 4}, {10, 10, 10, 2}, {50, 11, 50, 2}, {11, 0, 90, 0}};
    for (const Case& c : cases) {
        CitySoundChannel ch{};
        ch.pan_counts[0] = c.left;
        ch.pan_counts[2] = c.centre;
        ch.pan_counts[4] = c.right;
        ch.pan_counts[1] = ch.pan_counts[3] = 99;  // never read
        EXPECT_EQ(citysound_pan(ch), c.pan) << c.left << " " << c.centre << " " << c.right;
    }
}

TEST_F(CitySound, ScrollHalvesTheSightings) {
    int32_t house = city_place_house(0, 5, 5, 3);
    for (int32_t i = 0; i < 7; i++) citysound_count_building(house, 4);
    citysound_halve_counts();
    // 7 halves to 3 in whole numbers. The pan counts are cleared instead of halved, since the old
    // positions no longer hold after a scroll, and the channel still counts as in view.
    EXPECT_EQ(channel(1).view_count, 3);
    EXPECT_EQ(channel(1).pan_counts[4], 0);
    EXPECT_EQ(channel(1).in_view, 1);
}

TEST(CityMusic, ChoiceByEnemiesAndPopulation) {
    struct Case {
        int32_t enemies, population, music;
    };
    // Enemies outrank population: 31 of them in a city of 9000 still give the short combat music,
    // and 32 the long one. In peace the music changes at 1000, 2000, 5000 and 7000 people.
    const Case cases[] = {
        {32, 0, CITY_MUSIC_COMBAT_LONG},  {31, 9000, CITY_MUSIC_COMBAT_SHORT}, {1, 0, CITY_MUSIC_COMBAT_SHORT},
        {0, 999, CITY_MUSIC_ROME1},       {0, 1000, CITY_MUSIC_ROME2},         {0, 1999, CITY_MUSIC_ROME2},
        {0, 2000, CITY_MUSIC_ROME3},      {0, 4999, CITY_MUSIC_ROME3},         {0, 5000, CITY_MUSIC_ROME4},
        {0, 6999, CITY_MUSIC_ROME4},      {0, 7000, CITY_MUSIC_ROME5},
    };
    for (const Case& c : cases) EXPECT_EQ(citysound_music_for(c.enemies, c.population), c.music) << c.enemies << " " << c.population;
}

TEST(CityMusic, ChangeHoldsForTenCallsAndMusicOffChangesNothing) {
    city_records_reset();
    CityRecord& city = city_records[CITY_PLAYER];
    // The setting is shared by the whole program, so it is kept here and given back at the end.
    uint8_t music_on = settings_music_on;
    settings_music_on = 1;
    citysound_music_reset();
    city.population = 500;
    city.figures_enemies_this_tick = 20;
    city.figures_imperial_soldiers_this_tick = 12;  // together 32
    // Enemies and imperial soldiers are added together, and 20 + 12 just reaches the limit for the
    // long combat music. The countdown is 0 after the reset, so the choice is made at once.
    citysound_music_update();
    EXPECT_EQ(city_music_choice, CITY_MUSIC_COMBAT_LONG);
    EXPECT_EQ(city_music_countdown, 10);
    city.figures_enemies_this_tick = 0;
    city.figures_imperial_soldiers_this_tick = 0;
    // These ten calls use up the countdown from 10 to 0 without looking at the dangers again, so
    // the combat music stays. The eleventh call makes the new choice.
    for (int32_t i = 0; i < 10; i++) citysound_music_update();
    EXPECT_EQ(city_music_choice, CITY_MUSIC_COMBAT_LONG);
    EXPECT_EQ(city_music_countdown, 0);
    citysound_music_update();
    EXPECT_EQ(city_music_choice, CITY_MUSIC_ROME1);
    // The change to the peaceful music started another countdown of 10, which has to run out
    // before the next call can choose.
    for (int32_t i = 0; i < 10; i++) citysound_music_update();
    citysound_music_update();  // unchanged: looked at again, nothing held
    EXPECT_EQ(city_music_countdown, 0);
    settings_music_on = 0;
    // With music on, 8000 people would select the last of the peaceful pieces, so an unchanged
    // choice shows that the setting is respected.
    city.population = 8000;
    citysound_music_update();
    EXPECT_EQ(city_music_choice, CITY_MUSIC_ROME1);
    EXPECT_EQ(city_music_countdown, 0);
    city_music_countdown = 3;
    citysound_music_update();
    EXPECT_EQ(city_music_countdown, 2);  // the countdown runs even with the music off
    settings_music_on = music_on;
}

}  // namespace
