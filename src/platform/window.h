// The program's one window on the screen: its placement, full screen or
// windowed, the streaming texture the 16-bit back buffer is shown through,
// the cursor and the yes/no message box. Called by the display module
// (shell/display) and the window procedure; nothing else touches it.
#pragma once
#include <cstdint>

// Starts the video subsystem; 1 ok, 0 failed.
int platform_video_start();
void platform_video_stop();
// 1 when the video driver shows nothing (dummy or offscreen): tests, replays.
int platform_headless();
void platform_desktop_size(int32_t* width, int32_t* height);

// Creates the hidden window; 1 ok, 0 failed. title is 8-bit text.
int platform_window_create(const char* title, int32_t width, int32_t height);
void platform_window_destroy();
int platform_window_exists();
// Full screen covers the desktop with the picture scaled; windowed gives a
// window whose client area is width x height, centred on the desktop.
void platform_window_place(int fullscreen, int32_t width, int32_t height);
// The window's client rectangle in desktop coordinates.
void platform_window_client_rect(int32_t* x, int32_t* y, int32_t* width, int32_t* height);
int platform_window_minimised();
int platform_window_focused();

// The texture of width x height 16-bit pixels (565 or 555) the back buffer is
// shown through; 1 ok, 0 failed.
int platform_present_start(int32_t width, int32_t height, int format_565);
void platform_present_stop();
int platform_present_ready();
// 1 when the window system's pixel layout is 5-5-5, so the program draws in it.
int platform_prefers_555();
// Shows the pixels (pitch in bytes) scaled over the client area; 1 ok, 0 failed.
// A picture the same as the one shown last is not sent again.
int platform_present(const uint16_t* pixels, int32_t pitch);
// The window lost its picture (exposed, resized): the next present sends it.
void platform_present_expose();
// One row of 5-6-5 (rgb565 1) or 5-5-5 pixels as 32-bit 8-8-8 (red highest),
// each channel's top bits repeated below so that full intensity is 255: how
// a present widens the picture for a window drawn by the processor.
void platform_widen_row(const uint16_t* src, uint32_t* dst, int32_t count, int rgb565);

// The window system dropped the texture (a render device reset); restoring
// builds it again at the same size.
void platform_present_mark_lost();
int platform_present_lost();
int platform_present_restore();

void platform_cursor_arrow();

// The Yes/No question over the window: 1 yes, 0 no. Headless, or while a
// scripted answer waits, the scripted answer is taken (yes when none waits).
int platform_ask_yes_no(const char* caption, const char* text);
// Queues the answer to the next question (replay scripts). -1 clears the queue.
void platform_answer_next(int yes);
