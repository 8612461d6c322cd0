// Video files decoded with FFmpeg, one at a time: each frame converted to the
// back buffer's 16-bit format, the sound sent to the mixer's video ring. The
// video module (src/shell/video.cpp) drives it from the video window's frames.
#pragma once
#include <cstdint>

inline constexpr int32_t MOVIE_MAX_WIDTH = 1024;
inline constexpr int32_t MOVIE_MAX_HEIGHT = 768;

// The video libraries' file names, loaded in this order when the first
// video opens. While one of them cannot be loaded every video fails to open,
// with a line in status.txt naming it.
inline constexpr int MOVIE_LIBRARY_COUNT = 5;
extern const char* movie_library_names[MOVIE_LIBRARY_COUNT];
// Closes any video and lets the libraries go; the next video loads them again.
void movie_libraries_unload();

// Opens the file at path (already resolved) for frames in 5-6-5 (rgb565 1) or
// 5-5-5; with_sound plays its first sound track. Decodes the first frame.
// 1 ok, 0 when the file cannot be opened or decoded (nothing stays open).
int movie_open(const char* path, int rgb565, int with_sound);
void movie_close();
int movie_is_open();
// 1 when the current frame's time has come by the program's clock (clock_ms).
int movie_wait();
// Copies the current frame clipped into a 16-bit buffer of width x height
// pixels, pitch bytes a row, with its top-left at (x, y).
void movie_to_buffer(uint16_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t x, int32_t y);
// Decodes the next frame: 1, or 0 at the end of the video.
int movie_next_frame();
int32_t movie_width();
int32_t movie_height();
int32_t movie_frame_number();
