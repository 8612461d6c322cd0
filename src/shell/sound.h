// Sound effects by slot and the two streamed channels (music; speech, narration
// and building sounds). Start-up calls sound_init and sound_effects_load, the
// window's destruction sound_shutdown; widgets, screens and the city play
// effects and streams. The stream refill runs on its timer's own thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/wav.h"

inline constexpr int SOUND_EFFECT_SLOTS = 160;
inline constexpr int SOUND_EFFECT_LIST = 158;
// The interface's effects follow the effects volume; every later slot, from
// the small houses' ambient sound on to the battle and death sounds at the end
// of the list, the city sounds volume.
inline constexpr int SOUND_INTERFACE_LAST = 29;
inline constexpr int SOUND_CITY_FIRST = 30;
inline constexpr uint32_t sound_stream_period_ms = 480;
inline constexpr uint32_t sound_timer_resolution = 10;
inline constexpr uint32_t sound_stream_parts = 8;
inline constexpr uint32_t SOUND_WAIT_LIMIT = 100000000;

enum SoundEffect : int32_t {
    SOUND_EFFECT_PANEL1 = 1,
    SOUND_EFFECT_PANEL3 = 2,
    SOUND_EFFECT_ICON1 = 3,
    SOUND_EFFECT_BUILD1 = 4,
    SOUND_EFFECT_EXPLOD1 = 5,
    SOUND_EFFECT_FANFARE = 6,
    SOUND_EFFECT_FANFARE2 = 7,
    SOUND_EFFECT_ARROW = 10,
    SOUND_EFFECT_AXE = 12,
    SOUND_EFFECT_CLUB = 16,
    SOUND_EFFECT_CAMEL1 = 17,
    SOUND_EFFECT_ELEPHANT = 18,
    SOUND_EFFECT_ELEPHANT_DIE = 20,
    SOUND_EFFECT_SWORD = 140,
    SOUND_EFFECT_SWORD_SWING = 141,
    SOUND_EFFECT_SWORD_LIGHT = 142,
    SOUND_EFFECT_SPEAR_ATTACK = 143,
    SOUND_EFFECT_WOLF_ATTACK = 144,
    SOUND_EFFECT_WOLF_DIE = 145,
    SOUND_EFFECT_DIE1 = 146,  // soldiers' cries 146..149
    SOUND_EFFECT_DIE3 = 150,  // citizens' cries 150..153
    SOUND_EFFECT_SHEEP_DIE = 154,
    SOUND_EFFECT_ZEBRA_DIE = 155,
    SOUND_EFFECT_FIRE_SPLASH = 157,
};

enum SoundChannel : int32_t {
    SOUND_CHANNEL_MUSIC = 0,
    SOUND_CHANNEL_SPEECH = 1,
};

// One streamed channel. The refill thread works on it only while its timer
// runs; stopped is also written by the main thread.
struct StreamChannel {
    WavFormat format;
    WavFile file;
    uint32_t buffer_bytes;
    uint32_t part_bytes;
    uint32_t write_position;
    std::atomic<uint8_t> stopped;
    uint8_t loop;
    uint8_t ended;
    uint32_t parts_left;
    uint64_t end_at;     // ring byte total at which the file's data ended
    uint64_t lost_seen;  // ring bytes the mixer skipped, already skipped in the file
};

// The two lists handed to sound_effects_load: the full list and the interface
// list (only slots 1..7 name a file).
extern const char (&sound_effect_names_full)[SOUND_EFFECT_LIST][32];
extern const char (&sound_effect_names_interface)[SOUND_EFFECT_LIST][32];

extern int32_t sound_direct_sound;  // 1 while the audio device is up
extern StreamChannel sound_channels[2];
extern std::atomic<uint32_t> sound_stream_timer[2];
extern int32_t sound_stream_buffers[2];
extern std::atomic<int32_t> sound_stream_in_refill[2];
extern std::atomic<int32_t> sound_stream_stop_request[2];
extern char sound_stream_names[2][64];
extern std::atomic<int32_t> sound_timer_lock;
extern std::atomic<int32_t> was_in_int;
extern std::atomic<int32_t> was_in_set;
extern int32_t sound_wait_rounds;
extern int32_t sound_last_result;

// Hundredths of a decibel for a volume percent: 0 is silence.
int32_t sound_volume_hundredths(int32_t percent);

int sound_init();
int sound_shutdown();
// Loads every slot it can: 1 when each named sound was held, 0 when one could
// not be (logged, its slot empty) or there is no sound. Missing files are
// logged and leave their slots empty.
int sound_effects_load(const char (*names)[32], int32_t count);
int sound_effect_play(int32_t id);
int sound_effect_play_panned(int32_t id, int32_t position);
// Stop, then play on from where the sound stood: a burst of restarts (the
// number keys) lets the one sound run rather than stutter from its start.
int sound_effect_restart(int32_t id);
int sound_effect_is_loaded(int32_t id);
void sound_effect_release(int32_t id);
void sound_effects_set_volume(int32_t percent, int32_t first, int32_t last);
// The effects volume on the interface's slots, the city sounds volume on the rest.
void sound_effects_set_city_volume(int32_t percent);
void sound_effects_set_interface_volume(int32_t percent);

// 0 started (or refused silently), 1 cannot set up, 2 cannot start.
int sound_stream_play(const char* file, int32_t channel, int32_t loop);
void sound_stream_stop(int32_t channel);
void sound_stream_set_volume(int32_t percent, int32_t channel);
int sound_stream_setup(int32_t channel, int32_t loop);
int sound_stream_start(int32_t channel);
// The timer callback; also run directly by tests with the null backend.
void sound_stream_refill(uint32_t channel);
