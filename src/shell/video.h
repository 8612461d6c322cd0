// Video playback inside the program's own frames: the logo, intro and credits
// at start-up, the victory scenes and the message window's videos. The callers
// set video_request and call video_play; the video window (19) calls
// video_frame every frame and video_stop on a click; the main window's
// destruction calls video_close.
#pragma once
#include <cstdint>

inline constexpr uint32_t VIDEO_FORMAT_555 = 0x80000000u;
inline constexpr uint32_t VIDEO_FORMAT_565 = 0xC0000000u;

extern int32_t video_request;     // 0 none, 1 play, 2 play and redraw the return window after
extern int32_t video_playing;
extern int32_t video_handle;      // 1 while a file is open
extern int32_t video_x, video_y;  // top-left in the back buffer
extern char video_name[64];
extern int32_t video_found_here;  // 0 when opened from the disc folder
extern uint32_t video_buffer_format;
extern uint8_t video_saved_window;
extern int32_t video_sound_attached;

// 1 playing (the current window is then 19), 0 not.
int video_play(const char* name, int32_t x, int32_t y, int32_t flags, uint8_t return_window);
int video_open(const char* name, int32_t x, int32_t y, int32_t flags);
void video_frame();
int video_stop();
void video_close();
