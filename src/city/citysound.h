// The city's ambient sounds and its music. The city view counts every
// building it draws toward an ambient channel of its kind; once a frame at
// most one channel whose buildings have been in view long enough plays an
// effect, panned toward where they were. The music follows the city's size,
// or its battles. The channel table is saved with the game but rebuilt after
// every load; the shell's sound module plays what is chosen here.
#pragma once
#include <cstddef>
#include <cstdint>

#include "map/building.h"

inline constexpr int CITY_SOUND_CHANNELS = 70;  // 1..69; 0 unused
inline constexpr int CITY_SOUND_CONFIGURED = 63;
inline constexpr int32_t CITY_SOUND_SIGHTINGS_NEEDED = 200;
inline constexpr int32_t CITY_SOUND_CHANNEL_INTERVAL_MS = 30000;
inline constexpr uint32_t CITY_SOUND_ANY_INTERVAL_MS = 2000;

// Little-endian, 128 bytes, saved whole (70 of them, 8960 bytes).
struct CitySoundChannel {
    int32_t in_view;
    int32_t view_count;
    int32_t view_count_needed;
    int32_t pan_counts[5];  // 0 left, 2 centre, 4 right
    int32_t wav_index;
    int32_t wav_count;
    int32_t wavs[8];  // effect slots
    int32_t enabled;
    int32_t times_played;
    int32_t last_played_ms;
    int32_t min_interval_ms;
    int32_t ready;
    uint8_t reserved_5c[36];
};
static_assert(sizeof(CitySoundChannel) == 128);
static_assert(offsetof(CitySoundChannel, view_count_needed) == 0x08);
static_assert(offsetof(CitySoundChannel, pan_counts) == 0x0c);
static_assert(offsetof(CitySoundChannel, wav_index) == 0x20);
static_assert(offsetof(CitySoundChannel, wavs) == 0x28);
static_assert(offsetof(CitySoundChannel, enabled) == 0x48);
static_assert(offsetof(CitySoundChannel, last_played_ms) == 0x50);
static_assert(offsetof(CitySoundChannel, ready) == 0x58);

extern CitySoundChannel city_sound_channels[CITY_SOUND_CHANNELS];
static_assert(sizeof city_sound_channels == 8960);

// The channel of each building type, 0 silent. One row for every type the
// records can hold, tool codes included.
extern const int32_t (&city_sound_channel_by_type)[BUILDING_TYPE_COUNT];
// The effect slot each configured channel 1..63 plays.
extern const int32_t (&city_sound_channel_effect)[CITY_SOUND_CONFIGURED + 1];

enum CityMusic : int32_t {
    CITY_MUSIC_NONE = 0,
    CITY_MUSIC_ROME1 = 1,
    CITY_MUSIC_ROME2 = 2,
    CITY_MUSIC_ROME3 = 3,
    CITY_MUSIC_ROME4 = 4,
    CITY_MUSIC_ROME5 = 5,
    CITY_MUSIC_COMBAT_LONG = 6,
    CITY_MUSIC_COMBAT_SHORT = 7,
};
extern const char* const city_music_files[8];

extern uint32_t city_sound_last_play_ms;
extern int32_t city_sound_current;
extern int32_t city_music_choice;
extern int32_t city_music_countdown;

// Once a frame, after the city view was drawn.
void citysound_tick();
// Forgets the current city music so the next update starts it afresh.
void citysound_music_reset();
// Chooses and starts the city music when the choice changed (tick 2).
void citysound_music_update();
// The music for enemies e in the city and its population.
int32_t citysound_music_for(int32_t enemies, int32_t population);
// Clears and configures the ambient channels (scenario start, after a load).
void citysound_init();
// Counts one building drawn by the city view toward its ambient channel and
// pan slot 0..4; garden tiles, which have no building, count by their type.
void citysound_count_building(int id, int pan_slot);
void citysound_count_type(int building_type, int pan_slot);
// The pan slot of a play: the centre when seen there more than 10 times, else
// the left, else the right, else the centre.
int32_t citysound_pan(const CitySoundChannel& c);
// After every camera scroll step: the sightings restart from half.
void citysound_halve_counts();
