/*
 * Keeps one fixed buffer of 16-bit pixels, the globals that describe its geometry and format, and
 * the path by which it reaches the window. window_init sets the geometry first, creates the window
 * at that size, then calls dd_start_display, which runs gfxBegin, dd_enable, dd_create_surfaces
 * and dd_clear in turn. A restart takes the same route, with display_suspended holding back
 * screen_present until it is done. The geometry and format change with the mode, while the pixel
 * memory stays put.
 */
#include "shell/display.h"

#include <unistd.h>

#include <array>

#include "platform/clock.h"
#include "platform/window.h"
#include "shell/app_state.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/shell_hooks.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "shell/warning_post.h"
#include "shell/window_id.h"

namespace {
// The largest mode's worth: the buffer never moves or goes away, whatever the
// display does, so drawing into it is always safe.
std::array<uint16_t, SCREEN_MAX_WIDTH * SCREEN_MAX_HEIGHT> back_buffer;
int32_t dd_object;  // 1 once the window system's display side is up
// clock_ms() at the last screen_present call that was not suspended, whether or not that call
// showed anything.
uint32_t present_last_ms;
}  // namespace

uint16_t* screen_pixels = back_buffer.data();
int32_t screen_width = 640;
int32_t screen_height = 480;
int32_t screen_mode_width = 640;
int32_t screen_mode_height = 480;
// Bytes per row, not pixels: 640 pixels of 2 bytes give 1280.
int32_t screen_pitch = 1280;
int32_t screen_buffer_bytes = 1280 * 480;
int32_t screen_ui_x;
int32_t screen_ui_y;
int32_t screen_clip_left;
int32_t screen_clip_right = 640;
int32_t screen_clip_top;
int32_t screen_clip_bottom = 480;
int32_t screen_pixel_format = PIXEL_FORMAT_565;
int32_t screen_pixel_format_code = 0x565;

int32_t display_started;
int32_t display_suspended;
// Set to 1 to let the next screen_present skip the 50 ms wait; cleared when the picture is handed
// over.
uint8_t screen_present_request;
int32_t present_accum_ms;
int32_t desktop_width;
int32_t desktop_height;
ScreenRect window_client_rect;
int32_t timing_calibration_ms;
int32_t display_request_555;

// Sets the globals that depend on the size together, so they cannot disagree. The size must stay
// within SCREEN_MAX_WIDTH x SCREEN_MAX_HEIGHT, which is all the back buffer holds. For 800 x 600
// the pitch is 1600, the picture takes 960000 bytes and the dialog origin is (80, 60).
void screen_set_geometry(int32_t width, int32_t height) {
    screen_width = width;
    screen_height = height;
    screen_mode_width = width;
    screen_mode_height = height;
    screen_pitch = width * 2;
    screen_buffer_bytes = screen_pitch * height;
    screen_ui_x = (width - 640) / 2;
    screen_ui_y = (height - 480) / 2;
    screen_clip_left = 0;
    screen_clip_top = 0;
    screen_clip_right = width;
    screen_clip_bottom = height;
}

static void geometry_from_resolution(int32_t resolution) {
    if (resolution == RESOLUTION_800X600) {
        screen_set_geometry(800, 600);
    } else if (resolution == RESOLUTION_1024X768) {
        screen_set_geometry(1024, 768);
    } else {
        screen_set_geometry(640, 480);
    }
}

void window_client_rect_update() {
    int32_t x, y, w, h;
    platform_window_client_rect(&x, &y, &w, &h);
    if (w <= 0 || h <= 0) {
        // No window system geometry (not yet shown): the back buffer's own.
        x = 0;
        y = 0;
        w = screen_width;
        h = screen_height;
    }
    // Stored as edges, with right and bottom one past the last pixel: 640 x 480 at (100, 50) gives
    // right 740 and bottom 530.
    window_client_rect = {x, y, x + w, y + h};
}

int window_init() {
    // Has to run before anything changes directory, because file_dir_restore goes back to the
    // folder recorded here.
    file_remember_start_dir();
    rand_seed();
    geometry_from_resolution(settings_resolution);
    log_line("Debug and status report on ", nullptr, 0);
    if (!platform_video_start()) return 0;
    platform_desktop_size(&desktop_width, &desktop_height);
    text_select(TEXT_GROUP_DEFAULT_NAMES, 8);
    if (!platform_window_create(text_current ? text_current : "", screen_width, screen_height)) return 0;
    platform_cursor_arrow();
    dd_object = 0;
    return dd_start_display();
}

void window_set_resolution(int32_t resolution) {
    if (resolution < RESOLUTION_640X480 || resolution > RESOLUTION_1024X768) return;
    settings_resolution = resolution;
    geometry_from_resolution(resolution);
    if (!settings_fullscreen) platform_window_place(0, screen_width, screen_height);
    window_client_rect_update();
}

// On failure display_suspended stays 1, so screen_present shows nothing until a later start
// succeeds.
int dd_start_display() {
    display_suspended = 1;
    dd_end_display(0);
    display_started = gfxBegin();
    if (!display_started) {
        log_line("ERR:gfxBegin failed.", nullptr, 0);
        return 0;
    }
    dd_clear();
    display_suspended = 0;
    app_active = 1;
    ui_redraw = 1;
    return 1;
}

void dd_end_display(int release_object) {
    if (display_started == 1) {
        dd_release(release_object);
        display_started = 0;
    }
}

int gfxBegin() {
    if (!dd_enable()) {
        log_line("ERR:GFX DirectDraw not enabled.", nullptr, 0);
        return 0;
    }
    log_line("OK :GFX DirectDraw enabled.", nullptr, 0);
    if (!dd_create_surfaces()) {
        log_line("ERR:GFX could't create flipping surface.", nullptr, 0);
        // Clears dd_object as well, so the next attempt checks again that the window exists.
        dd_release(1);
        return 0;
    }
    return 1;
}

int dd_enable() {
    // Every desktop the window system offers has more than 256 colours.
    settings_colour_depth = 16;
    platform_desktop_size(&desktop_width, &desktop_height);
    // Only the width decides: a 1024 mode on a 1024 desktop goes to full screen, on a 1280 desktop
    // it stays as set. The warning is posted only when this overrides a windowed setting.
    if (screen_width >= desktop_width) {
        if (!settings_fullscreen) warning_post(57);
        settings_fullscreen = 1;
    }
    if (!dd_object) {
        if (!platform_window_exists()) {
            log_line("ERR:DD Enable error level:", nullptr, 1);
            return 0;
        }
        dd_object = 1;
        log_line("OK :DD SetCooperative Level.", nullptr, 0);
    }
    // A desktop-sized full screen scales the picture, so every mode fits and
    // no smaller mode has to be tried.
    platform_window_place(settings_fullscreen, screen_mode_width, screen_mode_height);
    log_line(settings_fullscreen ? "OK :DD Set resolution." : "OK :DD Kept resolution.", nullptr, 0);
    window_client_rect_update();
    return 1;
}

int dd_create_surfaces() {
    log_line(settings_fullscreen ? "OK :DD Creating one Vram only." : "OK :DD Creating one Vram and one system surface.",
             nullptr, 0);
    // The start-up request wins over the platform's own preference. The presenter and the format
    // globals below must agree on the layout, so both follow this one value.
    int use_555 = display_request_555 || platform_prefers_555();
    if (!platform_present_start(screen_mode_width, screen_mode_height, !use_555)) {
        log_line(settings_fullscreen ? "ERR:DD CreateSurface failed2:" : "ERR:DD CreateSurface failed3:", nullptr, 1);
        return 0;
    }
    log_line("OK :DD can lock primary surface ", nullptr, 0);
    screen_pixels = back_buffer.data();
    log_line(settings_fullscreen ? "OK :DD Surface created." : "OK :DD Surfaces created and clipper attached.", nullptr,
             0);
    if (use_555) {
        screen_pixel_format = PIXEL_FORMAT_555;
        screen_pixel_format_code = 0x555;
        log_line("OK :DD surface_format is RGB 555.", nullptr, 0);
    } else {
        screen_pixel_format = PIXEL_FORMAT_565;
        screen_pixel_format_code = 0x565;
        log_line("OK :DD surface_format is RGB 565.", nullptr, 0);
    }
    return 1;
}

void dd_release(int release_object) {
    platform_present_stop();
    if (release_object) {
        dd_object = 0;
        log_line("OK :DD Released.", nullptr, 0);
    }
}

// Blanks the whole buffer, not just the current mode's part. It calls platform_present directly
// because screen_present returns at once while dd_start_display has the display suspended.
int dd_clear() {
    back_buffer.fill(0);
    window_client_rect_update();
    return platform_present(screen_pixels, screen_pitch);
}

void screen_present(int force) {
    if (display_suspended == 1) return;
    uint32_t now = clock_ms();
    // Unsigned subtraction stays right when the 32-bit clock wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    present_accum_ms += static_cast<int32_t>(now - present_last_ms);
    present_last_ms = now;
    if (force == 1) platform_present_expose();
    // 50 is the first value that the test below lets through.
    if (force == 1 || screen_present_request == 1) present_accum_ms = 50;
    // A clock that went backwards counts as due, as a long pause would.
    if (present_accum_ms >= 0 && present_accum_ms < 50) return;
    // Time beyond the 50 ms is dropped, not carried over: a picture shown after 70 ms is still
    // followed by a full wait.
    present_accum_ms = 0;
    screen_present_request = 0;
    platform_present(screen_pixels, screen_pitch);
}

int display_surfaces_lost() { return platform_present_lost(); }

int display_restore_surfaces() {
    if (!platform_present_restore()) {
        log_line("ERR:Can't restore front buffer.  ", nullptr, 0);
        return 0;
    }
    return 1;
}

void app_pause() {
    log_line("OK :Paused.  ", nullptr, 0);
    app_paused = 1;
    screen_present_request = 1;
}

void app_resume_if_foreground() {
    if (platform_window_focused()) app_paused = 0;
}

void display_layout_update() {
    if (shell_hooks.layout_update) shell_hooks.layout_update();
}

void app_exit() {
    platform_video_stop();
    log_line("OK :Exited Normally  ", nullptr, 0);
}

// Times three busy loops and three presents. The presents are forced, since unforced ones so close
// together would return early and add nothing to the measure. Resolutions 1 to 3 use loop counts
// 20, 30 and 40; any other value uses 20.
void timing_calibrate() {
    static constexpr int32_t loops[] = {20, 30, 40};
    int32_t count = loops[settings_resolution >= 1 && settings_resolution <= 3 ? settings_resolution - 1 : 0];
    uint32_t start = clock_ms();
    for (int i = 0; i < 3; i++) cpu_busy_loop(count);
    uint32_t busy = clock_ms() - start;
    start = clock_ms();
    for (int i = 0; i < 3; i++) screen_present(1);
    uint32_t present = clock_ms() - start;
    timing_calibration_ms = static_cast<int32_t>(busy + present);
}

int64_t memory_available() {
    long pages = sysconf(_SC_AVPHYS_PAGES);
    long size = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell, which is reported as no memory. The product
    // below is taken in 64 bits: 2000000 pages of 4096 bytes already exceed 32 bits.
    if (pages < 0 || size < 0) return 0;
    return static_cast<int64_t>(pages) * size;
}
