// The display: the program-owned 16-bit back buffer every software drawer
// writes into, its geometry, pixel format and clip rectangle, its start,
// restart and presentation. Set up by window_init at start-up, restarted by
// the window procedure on F6 to F9 and activation; read by every drawer.
#pragma once
#include <cstdint>

enum PixelFormat : int32_t {
    PIXEL_FORMAT_555 = 0,
    PIXEL_FORMAT_556 = 1,
    PIXEL_FORMAT_565 = 2,
    PIXEL_FORMAT_655 = 3,
};

enum Resolution : int32_t {
    RESOLUTION_640X480 = 1,
    RESOLUTION_800X600 = 2,
    RESOLUTION_1024X768 = 3,
};

struct ScreenRect {
    int32_t left, top, right, bottom;
};

inline constexpr int32_t SCREEN_MAX_WIDTH = 1024;
inline constexpr int32_t SCREEN_MAX_HEIGHT = 768;

// Always the program's own back buffer, screen_pitch bytes per row; it lives
// for the whole run, so a drawer is never left with a freed buffer.
extern uint16_t* screen_pixels;
extern int32_t screen_width;
extern int32_t screen_height;
extern int32_t screen_mode_width;
extern int32_t screen_mode_height;
extern int32_t screen_pitch;
extern int32_t screen_buffer_bytes;
extern int32_t screen_ui_x;  // origin of the centred 640 x 480 dialog area
extern int32_t screen_ui_y;
extern int32_t screen_clip_left;
extern int32_t screen_clip_right;
extern int32_t screen_clip_top;
extern int32_t screen_clip_bottom;
extern int32_t screen_pixel_format;       // PixelFormat
extern int32_t screen_pixel_format_code;  // 0x555 or 0x565

extern int32_t display_started;
extern int32_t display_suspended;  // 1 while the display restarts: nothing is shown
extern uint8_t screen_present_request;
extern int32_t present_accum_ms;
extern int32_t desktop_width;
extern int32_t desktop_height;
extern ScreenRect window_client_rect;  // in desktop coordinates
extern int32_t timing_calibration_ms;
// Set before window_init to draw in 5-5-5 whatever the screen's layout.
extern int32_t display_request_555;

// Start directory, random seeds, geometry, window and display; 1 ok, 0 failed.
int window_init();
// window_client_rect from the window's place and size.
void window_client_rect_update();
// Resolution 1..3; other values change nothing.
void window_set_resolution(int32_t resolution);
// The geometry table of screen_width x screen_height, and the clip reset.
void screen_set_geometry(int32_t width, int32_t height);
int gfxBegin();
int dd_start_display();
void dd_end_display(int release_object);
int dd_enable();
int dd_create_surfaces();
void dd_release(int release_object);
int dd_clear();
// Shows the back buffer, at most every 50 ms unless forced or requested.
void screen_present(int force);
// 1 when the shown picture could be kept or rebuilt.
int display_restore_surfaces();
// 1 when the window system lost the picture's surfaces.
int display_surfaces_lost();
void app_pause();
void app_resume_if_foreground();
// After a resolution change: the screen-sized buffers and layouts follow.
void display_layout_update();
void app_exit();
void timing_calibrate();
int64_t memory_available();
