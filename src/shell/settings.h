// The settings block kept for the whole run and stored in zv.inf. Owned by the
// settings module; read by every subsystem.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
extern uint8_t settings_effects_on;
extern uint8_t settings_music_on;
extern uint8_t settings_speech_on;
extern uint8_t settings_city_sounds_on;
extern int32_t settings_effects_volume;
extern int32_t settings_music_volume;
extern int32_t settings_speech_volume;
extern int32_t settings_city_sounds_volume;
extern int32_t settings_ram_mb;
