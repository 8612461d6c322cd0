// Display state: the back buffer every software drawer writes into, its size,
// pixel format and the image clip rectangle. Owned by the display module, set
// up at start-up and on a resolution change; read by every drawing routine.
#pragma once
#include <cstdint>

enum PixelFormat : int32_t {
    PIXEL_FORMAT_555 = 0,
    PIXEL_FORMAT_556 = 1,
    PIXEL_FORMAT_565 = 2,
    PIXEL_FORMAT_655 = 3,
};

extern uint16_t* screen_pixels;  // the back buffer, screen_pitch bytes per row
extern int32_t screen_width;
extern int32_t screen_height;
extern int32_t screen_mode_width;
extern int32_t screen_mode_height;
extern int32_t screen_pitch;
extern int32_t screen_clip_left;
extern int32_t screen_clip_right;
extern int32_t screen_clip_top;
extern int32_t screen_clip_bottom;
extern int32_t screen_pixel_format;       // PixelFormat
extern int32_t screen_pixel_format_code;  // 0x555 or 0x565

// Copies the back buffer to the screen (at most every 50 ms unless forced).
void screen_present(int force);
