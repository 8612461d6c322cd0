/*
 * Puts the sound system on the null audio backend, loads a WAV file into each effect slot and
 * reports which slots are playing. The constructor saves four settings before overwriting them,
 * and the destructor restores them after shutting the sound down.
 */
#include "sound_ear.h"

#include <cstdio>
#include <string>

#include "platform/audio.h"
#include "platform/mixer.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "wav_fixture.h"

namespace {

char ear_names[SOUND_EFFECT_LIST][32];

}  // namespace

SoundEar::SoundEar() {
    saved[0] = settings_effects_on;
    saved[1] = settings_city_sounds_on;
    saved[2] = settings_speech_on;
    saved[3] = settings_effects_volume;
    audio_use_null_backend(1);
    settings_effects_on = settings_city_sounds_on = settings_speech_on = 1;
    settings_effects_volume = 100;
    sound_init();
    const std::string sound = wav_pcm(1, 11025, 8, std::vector<int16_t>(2000, 60));
    for (int32_t slot = 1; slot <= SOUND_EFFECT_LIST; slot++) {
        // The slot is named with a backslash, while its file is written with a forward slash. Slot
        // 1 is ear001.wav, kept in ear_names[0].
        std::snprintf(ear_names[slot - 1], sizeof ear_names[0], "wavs\\ear%03d.wav", slot);
        char file[32];
        std::snprintf(file, sizeof file, "wavs/ear%03d.wav", slot);
        test_write_file(file, sound);
    }
    sound_effects_load(ear_names, SOUND_EFFECT_LIST);
}

SoundEar::~SoundEar() {
    sound_shutdown();
    audio_use_null_backend(0);
    settings_effects_on = static_cast<uint8_t>(saved[0]);
    settings_city_sounds_on = static_cast<uint8_t>(saved[1]);
    settings_speech_on = static_cast<uint8_t>(saved[2]);
    settings_effects_volume = saved[3];
}

std::vector<int32_t> SoundEar::heard() {
    std::vector<int32_t> slots;
    for (int32_t slot = 1; slot <= SOUND_EFFECT_LIST; slot++) {
        if (!mixer_effect_playing(slot)) continue;
        slots.push_back(slot);
        // Stopping it keeps the slot out of the next call's list unless it is started again.
        mixer_effect_stop(slot);
    }
    return slots;
}
