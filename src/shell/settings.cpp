#include "shell/settings.h"

// stub: replaced when its module is built
uint8_t settings_effects_on = 1;
uint8_t settings_music_on = 1;
uint8_t settings_speech_on = 1;
uint8_t settings_city_sounds_on = 1;
int32_t settings_effects_volume = 100;
int32_t settings_music_volume = 80;
int32_t settings_speech_volume = 100;
int32_t settings_city_sounds_volume = 100;
int32_t settings_ram_mb = 15;
