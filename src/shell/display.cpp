// stub: replaced when its module is built
#include "shell/display.h"

uint16_t* screen_pixels;
int32_t screen_width = 640;
int32_t screen_height = 480;
int32_t screen_mode_width = 640;
int32_t screen_mode_height = 480;
int32_t screen_pitch = 1280;
int32_t screen_clip_left;
int32_t screen_clip_right = 640;
int32_t screen_clip_top;
int32_t screen_clip_bottom = 480;
int32_t screen_pixel_format = PIXEL_FORMAT_555;
int32_t screen_pixel_format_code = 0x555;

void screen_present(int) {}
