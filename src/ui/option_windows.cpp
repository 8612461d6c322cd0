/*
 * Runs three option dialogs that lead back to the city window. Each frame the shared input routine
 * finds the hovered row and hands clicks to the rows first, then to the arrows; the click handlers
 * tell their entries apart through button_param1. Sound and speed handlers write straight into the
 * settings, so closing a dialog keeps the changes, while the cancel handlers copy back what the
 * remember functions stored, which have to run before the first change. Display rows post function
 * keys instead.
 */
#include "ui/option_windows.h"

#include "city/citysound.h"
#include "graphics/text.h"
#include "platform/events.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "platform/keys.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"
#include "ui/window_frame.h"

// The sound and speed copies start as zeros, so a cancel without a remember beforehand would write
// zeros into the settings.
SoundSettingsCopy sound_options_saved;
int32_t speed_options_saved_game;
int32_t speed_options_saved_scroll;
int32_t option_hover_row;

namespace {

constexpr uint16_t COLOUR_ROW = 0x02BF;
constexpr uint16_t COLOUR_ROW_HOVER = 0xFAC1;

// Corners are relative to the dialog origin, and the second number from the end reaches the
// handler as button_param1. Rows 2 to 4 share one handler, which picks the resolution key by that
// number.
TextButton display_rows[] = {
    {144, 136, 336, 156, display_fullscreen_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {144, 160, 336, 180, display_resolution_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {144, 184, 336, 204, display_resolution_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 2, 0},
    {144, 208, 336, 228, display_resolution_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 3, 0},
    {144, 232, 336, 252, dialog_close_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};
TextButton sound_rows[] = {
    {64, 162, 288, 182, sound_toggle_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {64, 192, 288, 212, sound_toggle_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 2, 0},
    {64, 222, 288, 242, sound_toggle_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 3, 0},
    {64, 252, 288, 272, sound_toggle_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 4, 0},
    {144, 296, 336, 316, dialog_close_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {144, 326, 336, 346, sound_options_cancel, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};
// Relative to origin + (208, 60): one lower (param1 1) at x 112, one higher at x 136.
ArrowButton sound_arrows[] = {
    {112, 100, ARROW_IMAGE_DOWN, 24, sound_music_volume_click, 0, 0, 0, 4, 1, 0},
    {136, 100, ARROW_IMAGE_UP, 24, sound_music_volume_click, 0, 0, 0, 4, 0, 0},
    {112, 130, ARROW_IMAGE_DOWN, 24, sound_speech_volume_click, 0, 0, 0, 4, 1, 0},
    {136, 130, ARROW_IMAGE_UP, 24, sound_speech_volume_click, 0, 0, 0, 4, 0, 0},
    {112, 160, ARROW_IMAGE_DOWN, 24, sound_effects_volume_click, 0, 0, 0, 4, 1, 0},
    {136, 160, ARROW_IMAGE_UP, 24, sound_effects_volume_click, 0, 0, 0, 4, 0, 0},
    {112, 190, ARROW_IMAGE_DOWN, 24, sound_city_volume_click, 0, 0, 0, 4, 1, 0},
    {136, 190, ARROW_IMAGE_UP, 24, sound_city_volume_click, 0, 0, 0, 4, 0, 0},
};
TextButton speed_rows[] = {
    {144, 232, 336, 252, dialog_close_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {144, 262, 336, 282, speed_options_cancel, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};
// Relative to origin + (128, 40).
ArrowButton speed_arrows[] = {
    {112, 100, ARROW_IMAGE_DOWN, 24, window_speed_game_step, 0, 0, 0, 4, 1, 0},
    {136, 100, ARROW_IMAGE_UP, 24, window_speed_game_step, 0, 0, 0, 4, 0, 0},
    {112, 136, ARROW_IMAGE_DOWN, 24, speed_scroll_step_click, 0, 0, 0, 4, 1, 0},
    {136, 136, ARROW_IMAGE_UP, 24, speed_scroll_step_click, 0, 0, 0, 4, 0, 0},
};

// Clamps after stepping, so a value off the step grid still ends on the limit: 95 raised by 10
// gives 105 and becomes 100, and the next lowering gives 90. Any nonzero lower means down.
int32_t step_within(int32_t value, int32_t lower, int32_t step, int32_t low, int32_t high) {
    value += lower ? -step : step;
    return value < low ? low : value > high ? high : value;
}

// Expects settings_music_on to hold its new value already. Switching on resets the city music
// before updating it; switching off stops stream 0, which carries the music.
void music_follow_switch() {
    if (settings_music_on) {
        citysound_music_reset();
        citysound_music_update();
    } else {
        sound_stream_stop(0);
    }
}

// Needed when the volumes are replaced together, as by cancel; each volume arrow passes on its own
// value. Stream 1 is speech.
void volumes_apply() {
    sound_stream_set_volume(settings_music_volume, 0);
    sound_stream_set_volume(settings_speech_volume, 1);
    sound_effects_set_interface_volume(settings_effects_volume);
    sound_effects_set_city_volume(settings_city_sounds_volume);
}


uint16_t row_colour(int32_t row) { return option_hover_row == row ? COLOUR_ROW_HOVER : COLOUR_ROW; }

// Rows first, then the arrows; a right release returns to the map view.
void options_input(TextButton* rows, int32_t count, ArrowButton* arrows, int32_t arrow_count, int32_t ax, int32_t ay) {
    // Leaving this way does not go through a cancel handler, so changed settings stay.
    if (mouse_right_released) {
        window_back_to_city();
        return;
    }
    option_hover_row = button_text_hit(screen_ui_x, screen_ui_y, rows, count);
    if (button_text_mouse(screen_ui_x, screen_ui_y, rows, count)) return;
    // The arrows have their own origin, shifted by ax and ay. These have to equal the offsets used
    // to draw them, or clicks land beside the pictures.
    if (arrows) button_arrow_mouse(screen_ui_x + ax, screen_ui_y + ay, arrows, arrow_count);
}

}  // namespace

void ui_post_key_down(int32_t key) {
    PlatEvent e{};
    e.type = PLAT_EV_KEY_DOWN;
    e.key = static_cast<uint8_t>(key);
    events_post(&e);
}

// The values are listed in the member order of SoundSettingsCopy, four switches and then four
// volumes. Swapping two alike would still compile, and cancel would restore the wrong setting.
void sound_options_remember() {
    sound_options_saved = {settings_music_on,    settings_speech_on,    settings_effects_on,
                           settings_city_sounds_on, settings_music_volume, settings_speech_volume,
                           settings_effects_volume, settings_city_sounds_volume};
}

void speed_options_remember() {
    speed_options_saved_game = settings_game_speed;
    speed_options_saved_scroll = settings_scroll_speed;
}

void display_fullscreen_click() {
    ui_post_key_down(KEY_F6);
    window_back_to_city();
}

void display_resolution_click() {
    // Maps 1 to F7, 2 to F8 and 3 to F9, which relies on the three key codes being consecutive.
    // Another number posts no key, yet the dialog still closes.
    if (button_param1 >= 1 && button_param1 <= 3) ui_post_key_down(KEY_F7 + button_param1 - 1);
    ui_window_id = WINDOW_CITY;
}

void dialog_close_click() { window_back_to_city(); }

void sound_toggle_click() {
    switch (button_param1) {
    case 1:
        settings_music_on = settings_music_on ? 0 : 1;
        music_follow_switch();
        break;
    case 2:
        settings_speech_on = settings_speech_on ? 0 : 1;
        // Cuts off speech that is playing; switching speech on again starts nothing here.
        if (!settings_speech_on) sound_stream_stop(1);
        break;
    case 3: settings_effects_on = settings_effects_on ? 0 : 1; break;
    case 4: settings_city_sounds_on = settings_city_sounds_on ? 0 : 1; break;
    default: break;
    }
    ui_redraw = 1;
}

// Moves one percent per step and passes the result on at once, so the change takes effect while
// the dialog is open.
void sound_music_volume_click() {
    settings_music_volume = step_within(settings_music_volume, button_param1, 1, 0, 100);
    sound_stream_set_volume(settings_music_volume, 0);
    ui_redraw = 1;
}

void sound_speech_volume_click() {
    settings_speech_volume = step_within(settings_speech_volume, button_param1, 1, 0, 100);
    sound_stream_set_volume(settings_speech_volume, 1);
    ui_redraw = 1;
}

void sound_effects_volume_click() {
    settings_effects_volume = step_within(settings_effects_volume, button_param1, 1, 0, 100);
    sound_effects_set_interface_volume(settings_effects_volume);
    ui_redraw = 1;
}

void sound_city_volume_click() {
    settings_city_sounds_volume = step_within(settings_city_sounds_volume, button_param1, 1, 0, 100);
    sound_effects_set_city_volume(settings_city_sounds_volume);
    ui_redraw = 1;
}

// Undoes live changes in two stages: first the eight settings, then the sound output, which reads
// them and so has to follow. With music on, the city music is reset even if nothing was changed.
void sound_options_cancel() {
    const SoundSettingsCopy& s = sound_options_saved;
    settings_music_on = s.music_on;
    settings_speech_on = s.speech_on;
    settings_effects_on = s.effects_on;
    settings_city_sounds_on = s.city_sounds_on;
    settings_music_volume = s.music_volume;
    settings_speech_volume = s.speech_volume;
    settings_effects_volume = s.effects_volume;
    settings_city_sounds_volume = s.city_sounds_volume;
    music_follow_switch();
    volumes_apply();
    window_back_to_city();
}

// Has no effect in the editor, though the scroll arrows still work there. The floor is 10, not 0:
// lowering 10 gives 0, which is clamped back to 10.
void window_speed_game_step() {
    if (editor_mode) return;
    settings_game_speed = step_within(settings_game_speed, button_param1, 10, 10, 100);
    ui_redraw = 1;
}

void speed_scroll_step_click() {
    settings_scroll_speed = step_within(settings_scroll_speed, button_param1, 10, 0, 100);
    ui_redraw = 1;
}

// Writing the two numbers back is all that is undone, since the speed arrows pass nothing on to
// other code.
void speed_options_cancel() {
    settings_game_speed = speed_options_saved_game;
    settings_scroll_speed = speed_options_saved_scroll;
    window_back_to_city();
}

void window_display_options_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 96, y0 + 80, 18, 12);
    // The bars have to sit on the entries of display_rows: i = 0 gives y 136 and i = 4 gives 232,
    // the tops of the first and last entry.
    for (int32_t i = 0; i < 5; i++) ui_draw_bar_row(2, x0 + 128, y0 + 136 + 24 * i, 14, 1, option_hover_row == i + 1 ? 1 : 2);
    text_draw_string_centred(TEXT_GROUP_DISPLAY_OPTIONS, 0, x0 + 128, y0 + 94, 224, FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_DISPLAY_OPTIONS, settings_fullscreen ? 2 : 1, x0 + 128, y0 + 140, 224, FONT_NORMAL_PANEL, row_colour(1));
    for (int32_t i = 0; i < 4; i++)
        text_draw_string_centred(TEXT_GROUP_DISPLAY_OPTIONS, 3 + i, x0 + 128, y0 + 164 + 24 * i, 224, FONT_NORMAL_PANEL, row_colour(2 + i));
    ui_clip_reset();
    window_open_anim[2] = 50;
}

void window_sound_options_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 48, y0 + 80, 24, 18);
    for (int32_t i = 0; i < 4; i++) ui_draw_bar_row(3, x0 + 64, y0 + 162 + 30 * i, 15, 0, option_hover_row == i + 1 ? 1 : 2);
    ui_draw_bar_row(3, x0 + 144, y0 + 296, 12, 0, option_hover_row == 5 ? 1 : 2);
    ui_draw_bar_row(3, x0 + 144, y0 + 326, 12, 0, option_hover_row == 6 ? 1 : 2);
    text_draw_string_centred(TEXT_GROUP_SOUND_OPTIONS, 0, x0 + 96, y0 + 92, 288, FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_SOUND_OPTIONS, 12, x0 + 128, y0 + 300, 224, FONT_NORMAL_PANEL, row_colour(5));
    text_draw_string_centred(TEXT_GROUP_SOUND_OPTIONS, 9, x0 + 128, y0 + 330, 224, FONT_NORMAL_PANEL, row_colour(6));
    text_draw_string(TEXT_GROUP_SOUND_OPTIONS, 10, x0 + 112, y0 + 142, FONT_SMALL, 0);
    text_draw_string(TEXT_GROUP_SOUND_OPTIONS, 11, x0 + 336, y0 + 142, FONT_SMALL, 0);
    // Both arrays keep the row order of sound_rows, because i also picks the text and the hover
    // colour.
    const uint8_t on[4] = {settings_music_on, settings_speech_on, settings_effects_on, settings_city_sounds_on};
    const int32_t volume[4] = {settings_music_volume, settings_speech_volume, settings_effects_volume,
                               settings_city_sounds_volume};
    for (int32_t i = 0; i < 4; i++) {
        const int32_t y = y0 + 166 + 30 * i;
        // Each switch has two neighbouring texts, off before on: music uses 1 and 2, city sounds
        // (i = 3) use 7 and 8.
        text_draw_string_centred(TEXT_GROUP_SOUND_OPTIONS, 2 * i + (on[i] ? 2 : 1), x0 + 69, y, 224, FONT_NORMAL_PANEL, row_colour(i + 1));
        text_draw_number(volume[i], '@', "%", x0 + 374, y, FONT_NORMAL_SPACED, 0);
    }
    ui_clip_reset();
    window_open_anim[3] = 50;
}

void window_speed_options_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 96, y0 + 80, 18, 14);
    ui_draw_bar_row(4, x0 + 144, y0 + 232, 12, 0, option_hover_row == 1 ? 1 : 2);
    ui_draw_bar_row(4, x0 + 144, y0 + 262, 12, 0, option_hover_row == 2 ? 1 : 2);
    text_draw_string_centred(TEXT_GROUP_SPEED_OPTIONS, 0, x0 + 128, y0 + 92, 224, FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_SPEED_OPTIONS, 4, x0 + 128, y0 + 236, 224, FONT_NORMAL_PANEL, row_colour(1));
    text_draw_string_centred(TEXT_GROUP_SPEED_OPTIONS, 1, x0 + 128, y0 + 266, 224, FONT_NORMAL_PANEL, row_colour(2));
    text_draw_string(TEXT_GROUP_SPEED_OPTIONS, 2, x0 + 144, y0 + 146, FONT_NORMAL_SPACED, 0);
    text_draw_number(settings_game_speed, '@', "%", x0 + 296, y0 + 146, FONT_NORMAL_SPACED, 0);
    text_draw_string(TEXT_GROUP_SPEED_OPTIONS, 3, x0 + 144, y0 + 182, FONT_NORMAL_SPACED, 0);
    text_draw_number(settings_scroll_speed, '@', "%", x0 + 296, y0 + 182, FONT_NORMAL_SPACED, 0);
    ui_clip_reset();
    window_open_anim[4] = 50;
}

void window_sound_options_draw_foreground() {
    window_sound_options_draw();
    // Drawn after the panel so that it does not cover the arrows. The offsets put the first arrow
    // at x 320, y 160, next to the music row whose bar starts at y 162.
    if (window_open_anim[3] > 20) button_arrow_draw(screen_ui_x + 208, screen_ui_y + 60, sound_arrows, 8);
}

void window_speed_options_draw_foreground() {
    window_speed_options_draw();
    // Puts the game speed arrows at y 140 and the scroll arrows at 176, each six pixels above its
    // text line.
    if (window_open_anim[4] > 20) button_arrow_draw(screen_ui_x + 128, screen_ui_y + 40, speed_arrows, 4);
}

void window_display_options_input() { options_input(display_rows, 5, nullptr, 0, 0, 0); }
void window_sound_options_input() { options_input(sound_rows, 6, sound_arrows, 8, 208, 60); }
void window_speed_options_input() { options_input(speed_rows, 2, speed_arrows, 4, 128, 40); }
