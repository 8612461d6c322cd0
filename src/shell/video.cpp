/*
 * Plays one video at a time inside the normal frame loop. video_play needs a non-zero
 * video_request; it notes the window to return to, and video_open opens the movie and shows its
 * first frame at once. Later video_frame calls each draw and advance a frame until the movie runs
 * out. The natural end and a user's stop both close the movie first and then restore the window,
 * while video_close only closes it.
 */
#include "shell/video.h"

#include <cstdint>

#include "platform/video.h"
#include "shell/bytes.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/shell_hooks.h"
#include "shell/sound.h"
#include "shell/window_id.h"

int32_t video_request;
int32_t video_playing;
int32_t video_handle;
int32_t video_x, video_y;
char video_name[64];
int32_t video_found_here;
uint32_t video_buffer_format;
uint8_t video_saved_window;
int32_t video_sound_attached;

namespace {

void log_memory() {
    // The status log shows at most nine digits.
    int64_t free_bytes = memory_available() + 1;
    if (free_bytes > 999999999) free_bytes = 999999999;
    log_line("MEM:Max alloc after = ", nullptr, log_number(int32_t(free_bytes)));
}

// The window is restored before the hook runs, so a window set by the hook stands. The request is
// cleared last because the value 2 is still needed for the redraw.
void video_finish() {
    video_playing = 0;
    ui_window_id = video_saved_window;
    if (shell_hooks.video_finished) shell_hooks.video_finished();
    if (video_request == 2) ui_redraw = 1;
    video_request = 0;
}

void video_release() {
    movie_close();
    video_handle = 0;
    file_dir_restore();
}

}  // namespace

int video_play(const char* name, int32_t x, int32_t y, int32_t flags, uint8_t return_window) {
    if (!video_request) return 0;
    // Stored before opening: video_open picks the sound by it, and a one-frame video already
    // returns to it from there.
    video_saved_window = return_window;
    if (video_open(name, x, y, flags)) {
        // A one-frame video may already have finished and returned.
        if (video_playing) ui_window_id = WINDOW_VIDEO;
        return 1;
    }
    ui_window_id = return_window;
    if (video_request == 2) ui_redraw = 1;
    return 0;
}

int video_open(const char* name, int32_t x, int32_t y, int32_t) {
    video_playing = 0;
    // The mixer is the video's sound device from the first video on.
    video_sound_attached = 1;
    log_line("OK :SMK starting smack ", name, 0);
    video_x = x;
    video_y = y;
    video_buffer_format = screen_pixel_format_code == 0x565 ? VIDEO_FORMAT_565 : VIDEO_FORMAT_555;
    bytes_copy_string(video_name, sizeof video_name, name, sizeof video_name);
    video_found_here = file_exists(name);
    if (!video_found_here) file_cd_root(name);
    // The editor title and the credits keep their sound even when effects are switched off; other
    // videos follow the setting.
    int with_sound = sound_direct_sound &&
                     (video_saved_window == WINDOW_EDITOR_TITLE || video_saved_window == WINDOW_VIDEO_CREDITS ||
                      settings_effects_on);
    char path[512];
    file_resolve(name, path, sizeof path);
    if (!movie_open(path, video_buffer_format == VIDEO_FORMAT_565, with_sound)) {
        file_dir_restore();
        log_line("ERR:SMK Could not open ", name, 0);
        log_memory();
        return 0;
    }
    video_handle = 1;
    sound_stream_stop(SOUND_CHANNEL_MUSIC);
    sound_stream_stop(SOUND_CHANNEL_SPEECH);
    screen_present(1);
    // Must be set before the first video_frame, which does nothing while it is 0.
    video_playing = 1;
    video_frame();
    file_dir_restore();
    return 1;
}

void video_frame() {
    // No frame due yet means nothing is drawn or advanced in this call.
    if (!video_playing || !movie_wait()) return;
    // The size is read each frame, so a resolution change never writes past
    // the new back buffer.
    if (screen_pixels)
        movie_to_buffer(screen_pixels, screen_pitch, screen_width, screen_height, video_x, video_y);
    if (movie_next_frame()) return;
    video_release();
    log_line("OK :SMK natural end of ", video_name, 0);
    log_memory();
    video_finish();
}

int video_stop() {
    if (!video_playing) return 0;
    video_release();
    log_line("OK :SMK user ends ", video_name, 0);
    log_memory();
    video_finish();
    return 1;
}

// Unlike video_stop, this leaves the window, the request and the hook alone.
void video_close() {
    if (!video_playing) return;
    video_release();
    video_playing = 0;
}
