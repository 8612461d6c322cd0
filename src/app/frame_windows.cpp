#include "app/frame_windows.h"

#include "app/frame.h"
#include "app/scenario_start.h"
#include "app/window_proc.h"
#include "city/victory.h"
#include "graphics/shapes.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/video.h"
#include "ui/message_window.h"
#include "ui/window.h"

// Each start-up video is centred; a missing file moves on to the next window
// at once (video_play switches to it).
static void start_video(const char* name, int32_t width, int32_t height, uint8_t next) {
    video_request = 2;
    screen_clear();
    video_play(name, (screen_width - width) / 2, (screen_height - height) / 2, 1, next);
}

void window_video_logo_input() { start_video("map_logo.smk", 500, 292, WINDOW_VIDEO_INTRO); }
void window_video_intro_input() { start_video("map_intro.smk", 640, 480, WINDOW_VIDEO_CREDITS); }
void window_video_credits_input() { start_video("map_credits.smk", 640, 480, WINDOW_EDITOR_TITLE); }

// A city message's video plays inside the message window, whose buttons stay
// drawn and live over it; a click elsewhere does not end that video.
void window_video_foreground() {
    video_frame();
    if (msgwin_video_layout) msgwin_draw_foreground();
}

void window_video_input() {
    if (msgwin_video_layout) {
        msgwin_mouse();
        return;
    }
    if (mouse_right_released || mouse_left_released) video_stop();
}

void window_editor_title_input() {
    if (!mouse_right_released && !mouse_left_released) return;
    ui_window_id = WINDOW_CITY;
    editor_mode = 1;
    scenario_game_type = GAME_TYPE_EDITOR;
    victory_career_reset();
    scenario_init(nullptr, 2);
    ui_redraw = 1;
}

// The exit pictures go on at a right release or a left press; the last one
// ends the program.
static int exit_picture_clicked() { return mouse_right_released || mouse_left_pressed; }

void window_exit_picture_1_input() {
    if (!exit_picture_clicked()) return;
    ui_window_id = WINDOW_EXIT_PICTURE_2;
    ui_redraw = 1;
}

void window_exit_picture_2_input() {
    if (!exit_picture_clicked()) return;
    ui_window_id = WINDOW_EXIT_PICTURE_3;
    ui_redraw = 1;
}

void window_exit_picture_3_input() {
    if (exit_picture_clicked()) app_quit_request = 1;
}

void window_58_input() {
    if (!exit_picture_clicked()) return;
    ui_window_id = WINDOW_START_MENU;
    ui_redraw = 1;
}
