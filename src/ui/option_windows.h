// The display, sound and speed option windows (10, 11, 12): their rows and
// arrows, the settings they change live and the copies their cancel puts
// back. Opened from the options entry of both menu bars; drawn and fed input
// every frame while shown.
#pragma once
#include <cstdint>

struct SoundSettingsCopy {
    uint8_t music_on, speech_on, effects_on, city_sounds_on;
    int32_t music_volume, speech_volume, effects_volume, city_sounds_volume;
};

extern SoundSettingsCopy sound_options_saved;
extern int32_t speed_options_saved_game;
extern int32_t speed_options_saved_scroll;
extern int32_t option_hover_row;  // 1-based, 0 none

// Posts a key press to the window, as the display rows and menu items act
// through the window procedure's keys.
void ui_post_key_down(int32_t key);
void sound_options_remember();
void speed_options_remember();

void display_fullscreen_click();
void display_resolution_click();
void dialog_close_click();
void sound_toggle_click();
void sound_music_volume_click();
void sound_speech_volume_click();
void sound_effects_volume_click();
void sound_city_volume_click();
void sound_options_cancel();
void window_speed_game_step();
void speed_scroll_step_click();
void speed_options_cancel();

void window_display_options_draw();
void window_sound_options_draw();
void window_speed_options_draw();
// The whole dialog with its arrows, every frame.
void window_sound_options_draw_foreground();
void window_speed_options_draw_foreground();
void window_display_options_input();
void window_sound_options_input();
void window_speed_options_input();
